#pragma once

// What screen readers see of the text box: editable text (its whole content, caret, selection
// and changes, through Qt's accessible text interfaces). The application installs it, as Qt's
// own widgets' interfaces are installed by QApplication; safe to call often.
void installTextBoxAccessibility();
