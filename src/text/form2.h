#pragma once

#include "controls.h"
#include "form.h"
#include "statusline.h"
#include "textbox.h"

// The text-file reader.
class Form2 : public Form {
    Q_OBJECT
  public:
    Form2();

    CommandButton *Command1; // "Done"
    TextBox *Text1;
    CommandButton *Command2; // "Print"
    // Where the caret is, left of the buttons: the table's controls keep their places.
    StatusLine *statusLine;

  signals:
    void fileDropped(const QString &path); // a file to view as "View Text File" views one
    void reloadAsked();                    // F5: the file shown, read again

  private:
    void Command1_Click();
    void Command2_Click();
};
