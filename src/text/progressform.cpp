/*
 * Shows a BackgroundRead's file name and bytes read, with a Cancel button. follow() can be called
 * again and again for the same read: it connects once, refreshes both labels and shows the form,
 * which hides itself when the read sends stopped.
 */
#include "progressform.h"

#include "backgroundread.h"
#include "bidi.h"

#include <QFileInfo>
#include <QLocale>

ProgressForm::ProgressForm()
    : Form({.caption = tr("ZORV 2.1 Reading"),
            .border = BorderStyle::FixedDialog,
            .controlBox = false,
            .showInTaskbar = false,
            .clientTwips = QRect(3810, 3900, 4710, 1455)}),
      Label1(new Label(this)), Label2(new Label(this)),
      Command1(new CommandButton(tr("Cancel"), this)) {
    setObjectName(QStringLiteral("ProgressForm"));
    define(Label1, "Label1", 120, 120, 4470, 285);
    define(Label2, "Label2", 120, 480, 4470, 285);
    define(Command1, "Command1", 3720, 840, 855, 495);
    setFocusOrder({Command1});

    onEvent(Command1, &QPushButton::clicked, &ProgressForm::Command1_Click);
}

void ProgressForm::follow(BackgroundRead *read) {
    // Only a new read is connected, so repeated calls add no second connection to stopped; the
    // previous read's connections to this form are cut first.
    if (m_read != read) {
        if (m_read)
            disconnect(m_read, nullptr, this, nullptr);
        m_read = read;
        connect(read, &BackgroundRead::stopped, this, &ProgressForm::Hide);
    }
    const QString name = QFileInfo(read->path()).fileName();
    Label1->setText(Label1->fontMetrics().elidedText(tr("Reading %1").arg(isolated(name)),
                                                     Qt::ElideMiddle, Label1->width()));
    Label1->setToolTip(read->path());
    Label2->setText(tr("%1 bytes read").arg(QLocale().toString(read->bytesRead())));
    if (!isVisible())
        Show();
}

void ProgressForm::Command1_Click() {
    // m_read is a QPointer, so it is null once the read object is destroyed, and Cancel then does
    // nothing.
    if (m_read)
        m_read->cancel();
}
