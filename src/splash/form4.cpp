#include "form4.h"

#include "datafiles.h"
#include "error.h"
#include "offthread.h"
#include "report.h"

Form4::Form4()
    // The product's short name and version are the same in every language: not translated.
    : Form({.caption = QStringLiteral("ZORV 2.1"),
            .border = BorderStyle::FixedDialog,
            .controlBox = false,
            .showInTaskbar = false,
            .clientTwips = QRect(2730, 3330, 6255, 3195)}),
      Picture1(new PictureBox(this)), Label1(new Label(QStringLiteral("Zorvelle"), this)),
      Label2(new Label(tr("Version 2.1"), this)) {
    setObjectName(QStringLiteral("Form4"));
    define(Picture1, "Picture1", 0, 0, 2415, 2055);
    define(Label1, "Label1", 2520, 120, 3615, 255);
    define(Label2, "Label2", 2520, 360, 3495, 255);
    Picture1->setPicture(builtInPicture());
    Picture1->setAccessibleName(tr("The Zorvelle emblem"));
}

QPixmap Form4::builtInPicture() {
    return QPixmap(QStringLiteral(":/zorv/splash-builtin.bmp"));
}

namespace {
struct PictureRead {
    QImage image;
    QString error;
};
} // namespace

// The picture lies in the current directory, which may be on a volume that hangs: it is read off
// the window's thread, and the splash shows its own picture meanwhile. A missing picture is
// reported, and the splash keeps its own picture: start-up goes on.
void Form4::Form_Load() {
    m_loadingPicture = true;
    runOffThread<PictureRead>(
        this,
        [folders = dataFolders()] {
            try {
                return PictureRead{ReadPicture(findDataFile(QStringLiteral("zorv.bmp"), folders)),
                                   {}};
            } catch (const RuntimeError &error) {
                return PictureRead{{}, error.message()};
            }
        },
        [this](const PictureRead &read) {
            m_loadingPicture = false;
            if (!read.error.isEmpty())
                reportError(this, read.error);
            else if (!m_pictureDropped)
                Picture1->setPicture(QPixmap::fromImage(read.image));
        });
}

void Form4::dropPicture() {
    m_pictureDropped = true;
    Picture1->setPicture(QPixmap());
}
