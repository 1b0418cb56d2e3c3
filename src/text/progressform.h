#pragma once

#include "controls.h"
#include "form.h"

#include <QPointer>

class BackgroundRead;

// The progress of a file read that takes long: the file's name, the bytes read so far, and a
// button that cancels the read.
class ProgressForm : public Form {
    Q_OBJECT
  public:
    ProgressForm();

    Label *Label1;           // the file's name
    Label *Label2;           // the bytes read
    CommandButton *Command1; // "Cancel"

    // Shows how `read` goes on, until it stops.
    void follow(BackgroundRead *read);

  private:
    void Command1_Click();

    QPointer<BackgroundRead> m_read;
};
