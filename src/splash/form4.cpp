#include "form4.h"

#include "datafiles.h"
#include "error.h"
#include "offthread.h"
#include "report.h"

#include <QCoreApplication>
#include <QDir>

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

// The picture lies in the current directory, which may be on a volume that hangs: it is read off
// the window's thread, and the splash shows its own picture meanwhile. A missing picture is
// reported, and the splash keeps its own picture: start-up goes on.
void Form4::Form_Load() {
    m_loadingPicture = true;
    const QString name = QStringLiteral("zorv.bmp");
    runOffThread<QImage>(
        this,
        {.path = QDir::current().absoluteFilePath(name),
         .kind = QStringLiteral("picture"),
         .shared = true,
         .failure = {QCoreApplication::translate("OffThread",
                                                 "The picture %1 could not be read: %2."),
                     quoted(name)}},
        [name, folders = dataFolders()] { return ReadPicture(findDataFile(name, folders)); },
        [this](const QImage &image) {
            m_loadingPicture = false;
            if (!m_pictureDropped)
                Picture1->setPicture(QPixmap::fromImage(image));
        },
        [this](const QString &message) {
            m_loadingPicture = false;
            reportError(this, message);
        });
}

void Form4::dropPicture() {
    m_pictureDropped = true;
    Picture1->setPicture(QPixmap());
}
