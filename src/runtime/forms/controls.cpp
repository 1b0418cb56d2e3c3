#include "controls.h"

#include "error.h"

#include <QFileInfo>
#include <QImageReader>
#include <QKeyEvent>
#include <QStyleOptionButton>
#include <QStylePainter>

CommandButton::CommandButton(const QString &caption, QWidget *parent)
    : QPushButton(caption, parent) {}

void CommandButton::paintEvent(QPaintEvent *) {
    QStylePainter painter(this);
    QStyleOptionButton option;
    initStyleOption(&option);
    const QString caption = option.text;
    option.text.clear();
    painter.drawControl(QStyle::CE_PushButton, option);
    const QRect area = rect().adjusted(3, 2, -3, -2);
    style()->drawItemText(&painter, area, Qt::AlignCenter | Qt::TextWordWrap | Qt::TextShowMnemonic,
                          palette(), isEnabled(), caption, QPalette::ButtonText);
}

void CommandButton::keyPressEvent(QKeyEvent *event) {
    const bool enter = event->key() == Qt::Key_Return || event->key() == Qt::Key_Enter;
    if (enter && (event->modifiers() & ~Qt::KeypadModifier) == Qt::NoModifier) {
        // A held key presses once, as a held Space does: the window a press opens would
        // otherwise take the repeats on its own focused button.
        if (!event->isAutoRepeat())
            click();
        return;
    }
    QPushButton::keyPressEvent(event);
}

TextField::TextField(QWidget *parent) : QLineEdit(parent) {
    // Paths and command lines may be long; the default cap of 32767 characters would cut them.
    setMaxLength(std::numeric_limits<int>::max());
}

PictureBox::PictureBox(QWidget *parent) : QLabel(parent) {
    setAlignment(Qt::AlignLeft | Qt::AlignTop);
    setFrameShape(QFrame::Box);
}

void PictureBox::setPicture(const QPixmap &picture) {
    setPixmap(picture);
}

QPixmap LoadPicture(const QString &fileName) {
    QImageReader reader(fileName);
    const QImage image = reader.read();
    if (image.isNull()) {
        const QFileInfo info(fileName);
        QString reason;
        if (!info.exists())
            reason = QStringLiteral("the file does not exist");
        else if (!info.isReadable())
            reason = QStringLiteral("the file cannot be read (permission denied)");
        else
            reason = QStringLiteral("it is not a picture this program can read (%1)")
                         .arg(reader.errorString());
        throw RuntimeError(
            QStringLiteral("Cannot load the picture %1: %2.").arg(quoted(fileName), reason));
    }
    return QPixmap::fromImage(image);
}
