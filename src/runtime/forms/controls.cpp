#include "controls.h"

#include "bidi.h"

#include "bitmapcheck.h"
#include "captionlayout.h"
#include "error.h"
#include "filenames.h"
#include "twips.h"

#include <QBuffer>
#include <QCoreApplication>
#include <QFileInfo>
#include <QImageReader>
#include <QKeyEvent>
#include <QStyleOptionButton>
#include <QStyleOptionGroupBox>
#include <QStylePainter>

#include <algorithm>
#include <cerrno>
#include <cmath>
#include <fcntl.h>
#include <sys/stat.h>
#include <unistd.h>

CommandButton::CommandButton(const QString &caption, QWidget *parent)
    : QPushButton(caption, parent) {}

QRect CommandButton::captionArea() const {
    return rect().adjusted(3, 2, -3, -2);
}

QFont CommandButton::ownCaptionFont() const {
    return fittingCaptionFont(text(), font(), captionArea());
}

QFont CommandButton::captionFont() const {
    QFont font = ownCaptionFont();
    if (!parentWidget())
        return font;
    for (const CommandButton *other :
         parentWidget()->findChildren<CommandButton *>(Qt::FindDirectChildrenOnly)) {
        if (other == this || other->y() != y() || other->height() != height())
            continue;
        const QFont needed = other->ownCaptionFont();
        if (needed.pointSizeF() < font.pointSizeF())
            font.setPointSizeF(needed.pointSizeF());
    }
    return font;
}

QString CommandButton::captionText() const {
    return layOutCaption(text(), captionFont(), captionArea()).text;
}

void CommandButton::paintEvent(QPaintEvent *) {
    QStylePainter painter(this);
    QStyleOptionButton option;
    initStyleOption(&option);
    option.text.clear();
    painter.drawControl(QStyle::CE_PushButton, option);
    painter.setFont(captionFont());
    style()->drawItemText(&painter, captionArea(), captionFlags, palette(), isEnabled(),
                          captionText(), QPalette::ButtonText);
}

Frame::Frame(const QString &caption, QWidget *parent)
    : QGroupBox(caption, parent), m_captionFont(font()) {}

QRect Frame::captionRect() const {
    QStyleOptionGroupBox option;
    initStyleOption(&option);
    return style()->subControlRect(QStyle::CC_GroupBox, &option, QStyle::SC_GroupBoxLabel, this);
}

void Frame::changeEvent(QEvent *event) {
    QGroupBox::changeEvent(event);
    if (event->type() == QEvent::FontChange && !m_fitting) {
        m_captionFont = font();
        fitCaption();
    }
}

void Frame::resizeEvent(QResizeEvent *event) {
    QGroupBox::resizeEvent(event);
    fitCaption();
}

void Frame::fitCaption() {
    // The style measures the caption in the frame's own font (some styles make it bold), so the
    // frame takes each smaller size in turn until the style's caption rectangle fits.
    m_fitting = true;
    QFont font = m_captionFont;
    setFont(font);
    const qreal smallest = font.pointSizeF() * 0.6;
    while (!rect().contains(captionRect()) && font.pointSizeF() - 0.25 >= smallest) {
        font.setPointSizeF(font.pointSizeF() - 0.25);
        setFont(font);
    }
    m_fitting = false;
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

namespace {
bool hasBidiControl(const QString &text) {
    return std::any_of(text.cbegin(), text.cend(), isExplicitBidiControl);
}
} // namespace

TextField::TextField(QWidget *parent) : QLineEdit(parent) {
    // Paths and command lines may be long; the default cap of 32767 characters would cut them.
    setMaxLength(std::numeric_limits<int>::max());
    connect(this, &QLineEdit::textChanged, this, &TextField::takeEdit);
}

void TextField::setText(const QString &text) {
    m_text = text;
    m_textHasControls = hasBidiControl(text);
    remember(text);
    QLineEdit::setText(withVisibleBidiControls(text));
}

void TextField::remember(const QString &text) {
    if (!hasBidiControl(text))
        return;
    const QString shown = withVisibleBidiControls(text);
    m_withControls.removeIf([&](const auto &known) { return known.first == shown; });
    m_withControls.emplace_back(shown, text);
    if (m_withControls.size() > 20)
        m_withControls.removeFirst();
}

void TextField::takeEdit() {
    const QString shown = QLineEdit::text();
    // Without a control, the text is its own shown form: an edit of a command line of megabytes
    // then makes no copy of it.
    const QString before = m_textHasControls ? withVisibleBidiControls(m_text) : m_text;
    if (shown == before)
        return; // as setText() showed it
    const auto known = std::find_if(m_withControls.cbegin(), m_withControls.cend(),
                                    [&](const auto &pair) { return pair.first == shown; });
    if (known != m_withControls.cend()) {
        m_text = known->second; // undone or redone to a text with controls
    } else if (!m_textHasControls) {
        m_text = shown;
    } else {
        // One edit: what lies before and after it is still the exact text's, place for place.
        const qsizetype most = std::min(before.size(), shown.size());
        qsizetype head = 0;
        while (head < most && before[head] == shown[head])
            ++head;
        qsizetype tail = 0;
        while (tail < most - head &&
               before[before.size() - 1 - tail] == shown[shown.size() - 1 - tail])
            ++tail;
        m_text =
            m_text.left(head) + shown.mid(head, shown.size() - head - tail) + m_text.right(tail);
    }
    m_textHasControls = hasBidiControl(m_text);
    remember(m_text);
    if (hasBidiControl(shown)) {
        // A control typed or pasted: kept in the text, shown as a box as any other.
        const int cursor = cursorPosition();
        QLineEdit::setText(withVisibleBidiControls(m_text));
        setCursorPosition(cursor);
    }
}

PictureBox::PictureBox(QWidget *parent) : QLabel(parent) {
    setAlignment(Qt::AlignLeft | Qt::AlignTop);
    setFrameShape(QFrame::Box);
}

void PictureBox::setPicture(const QPixmap &picture) {
    m_picture = picture;
    showPicture();
}

void PictureBox::resizeEvent(QResizeEvent *event) {
    QLabel::resizeEvent(event);
    showPicture();
}

void PictureBox::showPicture() {
    const qreal scale = interfaceScale();
    if (m_picture.isNull() || scale == 1.0) {
        setPixmap(m_picture);
        return;
    }
    // Only the part the box shows is scaled: a picture far larger than the box (up to the
    // bitmap check's limit) would take long to scale whole, only to be clipped.
    QPixmap part = m_picture;
    const QSize room = contentsRect().size();
    if (!room.isEmpty()) {
        part = m_picture.copy(
            0, 0, std::min(m_picture.width(), int(std::ceil(room.width() / scale)) + 1),
            std::min(m_picture.height(), int(std::ceil(room.height() / scale)) + 1));
    }
    setPixmap(part.scaled(QSize(qRound(part.width() * scale), qRound(part.height() * scale)),
                          Qt::KeepAspectRatio, Qt::SmoothTransformation));
}

namespace {
// The whole file, read once, so that the bytes checked are the bytes decoded; an empty reason
// when that worked. Only regular files of a picture's size are read: a FIFO or a device would
// block or never end.
QString readPictureFile(const QString &fileName, QByteArray *bytes) {
    constexpr qint64 largest = bitmapPixelBudget * 4 + 1024 * 1024;
    const int fd =
        ::open(encodeFileName(fileName).constData(), O_RDONLY | O_NONBLOCK | O_CLOEXEC | O_NOCTTY);
    if (fd < 0) {
        if (errno == ENOENT)
            return QCoreApplication::translate("Pictures", "the file does not exist");
        if (errno == EACCES)
            return QCoreApplication::translate("Pictures",
                                               "the file cannot be read (permission denied)");
        return systemReason(errno);
    }
    struct stat st {};
    QString reason;
    if (::fstat(fd, &st) != 0 || !S_ISREG(st.st_mode))
        reason = QCoreApplication::translate(
            "Pictures", "it is not a picture this program can read (not a file)");
    else if (st.st_size > largest)
        reason = QCoreApplication::translate(
            "Pictures", "it is not a picture this program can read (it is too large)");
    else {
        bytes->resize(st.st_size);
        qint64 done = 0;
        while (done < st.st_size) {
            const ssize_t n = ::read(fd, bytes->data() + done, size_t(st.st_size - done));
            if (n < 0 && errno == EINTR)
                continue;
            if (n <= 0) {
                reason = n < 0 ? systemReason(errno)
                               : QCoreApplication::translate(
                                     "Pictures", "the file changed while it was being read");
                break;
            }
            done += n;
        }
    }
    ::close(fd);
    return reason;
}
} // namespace

QImage ReadPicture(const QString &fileName) {
    const auto cannotLoad = [&](const QString &reason) {
        return RuntimeError(
            QCoreApplication::translate("Pictures", "Cannot load the picture %1: %2.")
                .arg(quoted(fileName), reason));
    };
    QByteArray bytes;
    if (const QString reason = readPictureFile(fileName, &bytes); !reason.isEmpty())
        throw cannotLoad(reason);
    // Qt's reader trusts the file's sizes and offsets, and leaves pixels that the file does not
    // give as the memory held them; such files are refused before it sees them.
    QString problem = bitmapProblem(bytes);
    QImage image;
    if (problem.isEmpty()) {
        QBuffer buffer(&bytes);
        buffer.open(QIODevice::ReadOnly);
        QImageReader reader(&buffer, "bmp");
        image = reader.read();
        if (image.isNull())
            problem = reader.errorString();
    }
    if (image.isNull())
        throw cannotLoad(QCoreApplication::translate(
                             "Pictures", "it is not a picture this program can read (%1)")
                             .arg(problem));
    return image;
}

QPixmap LoadPicture(const QString &fileName) {
    return QPixmap::fromImage(ReadPicture(fileName));
}
