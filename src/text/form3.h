#pragma once

#include "controls.h"
#include "form.h"
#include "textbox.h"

// The About window.
class Form3 : public Form {
    Q_OBJECT
  public:
    Form3();

    Frame *Frame1;
    TextBox *Text1;          // inside Frame1
    CommandButton *Command1; // "Done"

  protected:
    void Form_Load() override;

  private:
    void Command1_Click();
};
