#pragma once

// What screen readers see of the text box: editable text (its content, caret, selection and
// changes, through Qt's accessible text interfaces; a window of the text around the caret when it
// is longer than those can count). The application installs it, as Qt's own widgets'
// interfaces are installed by QApplication; safe to call often.
void installTextBoxAccessibility();
