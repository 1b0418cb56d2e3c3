#pragma once

#include "controls.h"
#include "form.h"
#include "textbox.h"

// The text-file reader.
class Form2 : public Form {
    Q_OBJECT
  public:
    Form2();

    CommandButton *Command1; // "Done"
    TextBox *Text1;
    CommandButton *Command2; // "Print"

  signals:
    void fileDropped(const QString &path); // a file to view as "View Text File" views one

  private:
    void Command1_Click();
    void Command2_Click();
};
