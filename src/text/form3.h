#pragma once

#include "backgroundread.h"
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
    void showEvent(QShowEvent *event) override;

  private:
    void Command1_Click();
    void Reading_Finished();

    BackgroundRead *m_reading;
    bool m_read = false; // the about text is there
};
