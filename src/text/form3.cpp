#include "form3.h"

#include "datafiles.h"
#include "languages.h"
#include "loadtextfile.h"

namespace {
const QString aboutFile = QStringLiteral("ZORV.ABT");
}

Form3::Form3()
    //: "ZORV 2.1" is the product's short name and version: keep it as it stands.
    : Form({.caption = tr("ZORV 2.1 About"),
            .border = BorderStyle::FixedDialog,
            .controlBox = false,
            .showInTaskbar = false,
            .clientTwips = QRect(1350, 1515, 9405, 5985)}),
      Frame1(new Frame(
          //: "Zorvelle" is the product's name: keep it as it stands.
          tr("Zorvelle  Version 2.0"), this)),
      Text1(new TextBox(Frame1)), Command1(new CommandButton(
                                      //: Closes this window ("Close"); the program goes on.
                                      tr("Done"), this)),
      m_reading(new BackgroundRead(this)) {
    setObjectName(QStringLiteral("Form3"));
    define(Frame1, "Frame1", 120, 120, 9255, 5175);
    define(Text1, "Text1", 120, 240, 9015, 4815);
    define(Command1, "Command1", 8400, 5400, 855, 495);
    // Set after the frame's, which would otherwise pass on to the text inside it.
    Frame1->setFont(namedFont(QStringLiteral("MS Sans Serif"), 8.25, true, false));
    Text1->setFont(namedFont(QStringLiteral("Courier"), 9.75, false, true));
    setFocusOrder({Frame1, Text1, Command1});
    Frame1->setAccessibleName(tr("About Zorvelle"));
    Text1->setAccessibleName(TextOfFileName(aboutFile));

    // The window has no close button: Escape is its "Done".
    setCancelButton(Command1);

    onEvent(Command1, &QPushButton::clicked, &Form3::Command1_Click);
    onEvent(m_reading, &BackgroundRead::finished, &Form3::Reading_Finished);
}

// The about file lies in the current directory, which may be on a volume that hangs: it is read
// off the window's thread, and the window shows meanwhile. A ZORV.ABT there wins; the program's
// own copies come in the interface language (about/ZORV_de.ABT), else in English.
void Form3::Form_Load() {
    const QStringList folders = dataFolders();
    const QStringList local = localNames(QStringLiteral("about/ZORV"), QStringLiteral(".ABT"));
    m_reading->start(aboutFile, [folders, local] {
        return LoadTextFile(findDataFile(aboutFile, folders, local));
    });
}

void Form3::Reading_Finished() {
    Text1->setText(m_reading->takeText());
    m_read = true;
}

void Form3::showEvent(QShowEvent *event) {
    // A reading that failed is tried again at the next "About".
    if (!m_read && !m_reading->isReading())
        Form_Load();
    Form::showEvent(event);
}

void Form3::Command1_Click() {
    Hide();
}
