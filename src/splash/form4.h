#pragma once

#include "controls.h"
#include "form.h"

// The splash window shown while the program starts.
class Form4 : public Form {
    Q_OBJECT
  public:
    Form4();

    PictureBox *Picture1;
    Label *Label1; // "Zorvelle"
    Label *Label2; // "Version 2.1"

    // The picture the window carries before its Load replaces it.
    static QPixmap builtInPicture();

  protected:
    void Form_Load() override;
};
