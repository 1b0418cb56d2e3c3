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
    // Whether the picture file is still being read.
    bool isLoadingPicture() const { return m_loadingPicture; }
    // Lets the picture go once the splash is no longer wanted; one read later is not shown.
    void dropPicture();

  protected:
    void Form_Load() override;

  private:
    bool m_loadingPicture = false;
    bool m_pictureDropped = false;
};
