#include "report.h"

#include "error.h"
#include "offthread.h"
#include "placement.h"
#include "x11.h"

#include <QApplication>
#include <QMessageBox>
#include <QPointer>
#include <QScreen>
#include <QTextBoundaryFinder>

#include <vector>

namespace {
ReportHook &hook() {
    static ReportHook current;
    return current;
}

// No message needs more than this many characters; quoted() keeps paths and command lines far
// shorter. Laying out a text of megabytes would stall the window for seconds.
constexpr qsizetype messageLengthLimit = 2000;

// Qt's message box wraps its text at spaces only, and a longer run of characters widens it up
// to the whole screen, past it once the window's frame is added. A zero-width space after
// every slash and every 30th character of a long run lets the line break there, unseen. It goes
// only between characters as the user sees them (grapheme clusters): never before an accent or
// beside a zero-width joiner, where a screen reader or a copy would get broken text.
QString breakable(const QString &text) {
    constexpr qsizetype longRun = 30;
    QString out;
    out.reserve(text.size() + text.size() / longRun);
    QTextBoundaryFinder clusters(QTextBoundaryFinder::Grapheme, text);
    qsizetype run = 0;
    qsizetype start = 0;
    for (qsizetype end = clusters.toNextBoundary(); end > 0; end = clusters.toNextBoundary()) {
        const QStringView cluster = QStringView(text).sliced(start, end - start);
        start = end;
        out += cluster;
        const QChar c = cluster.front();
        run = c.isSpace() || c == QChar(0x200B) ? 0 : run + 1;
        if (run >= 8 && (cluster == u"/" || run >= longRun)) {
            out += QChar(0x200B);
            run = 0;
        }
    }
    return out;
}

// A message box that stays on the screen, over the window its failure concerns.
class ReportBox : public QMessageBox {
  public:
    ReportBox(const QWidget *concerned, const QString &caption, const QString &message)
        : QMessageBox(QMessageBox::Critical, caption,
                      breakable(elidedMiddle(message, messageLengthLimit)), QMessageBox::Ok,
                      const_cast<QWidget *>(concerned)),
          m_concerned(concerned) {
        setObjectName(QStringLiteral("ErrorMessage"));
        setAttribute(Qt::WA_DeleteOnClose);
    }

  protected:
    void showEvent(QShowEvent *event) override {
        QMessageBox::showEvent(event); // sizes the box for its text
        const QRect screen = availableArea();
        // A message longer than the screen can take is cut further; the box follows its text.
        for (int i = 0; i < 8 && height() > screen.height() && text().size() > 40; ++i)
            setText(elidedMiddle(text(), text().size() / 2));
        placeOver(screen);
    }

  private:
    QRect availableArea() const {
        const QScreen *on = m_concerned ? m_concerned->screen() : screen();
        return on ? on->availableGeometry() : QRect();
    }

    // Centred over the concerned window (where it is to be shown, if it is not yet), moved as
    // little as needed to lie on the screen.
    void placeOver(const QRect &screen) {
        if (screen.isEmpty())
            return;
        const QRect over = !m_concerned               ? screen
                           : m_concerned->isVisible() ? m_concerned->frameGeometry()
                                                      : m_concerned->geometry();
        QRect box(QPoint(), frameGeometry().size());
        box.moveCenter(over.center());
        move(placedOnScreen(box, screen));
    }

    QPointer<const QWidget> m_concerned;
};

// The message boxes still open. One without a window it concerns has no parent, so nothing else
// would delete it when the program ends.
std::vector<QPointer<QMessageBox>> &openBoxes() {
    static std::vector<QPointer<QMessageBox>> boxes;
    return boxes;
}

void show(const QWidget *concerned, const QString &caption, const QString &message) {
    watchDestroyedWindows(reportWindowDestroyed);
    auto *box = new ReportBox(concerned, caption, message);
    std::erase_if(openBoxes(), [](const QPointer<QMessageBox> &b) { return b.isNull(); });
    openBoxes().emplace_back(box);
    box->show();
}
} // namespace

void setReportHook(ReportHook newHook) {
    hook() = std::move(newHook);
}

void reportError(const QWidget *window, const QString &message) {
    const QWidget *concerned = window ? window->window() : nullptr;
    const QString caption = concerned ? concerned->windowTitle() : QApplication::applicationName();
    if (hook())
        hook()(caption, message);
    else
        show(concerned, caption, message);
}

void reportError(const QString &caption, const QString &message) {
    if (hook())
        hook()(caption, message);
    else
        show(QApplication::activeWindow(), caption, message);
}

void closeAllReports() {
    auto boxes = std::move(openBoxes());
    openBoxes().clear();
    for (const QPointer<QMessageBox> &box : boxes)
        delete box.data();
}

void reportWindowDestroyed(quintptr windowId) {
    for (const QPointer<QMessageBox> &box : openBoxes()) {
        // Its window cannot come back; deleting the box ends its modality as OK would.
        if (box && box->internalWinId() == windowId)
            box->deleteLater();
    }
}

namespace {
// Work off the window's thread names the volumes that do not answer through here too.
[[maybe_unused]] const bool volumeNoticesReported =
    (setOffThreadNotice(
         [](const QString &message) { reportError(QApplication::activeWindow(), message); }),
     true);
} // namespace
