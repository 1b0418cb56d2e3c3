/*
 * Lets a widget take a dropped file by installing an event filter that handles drags carrying a
 * text/uri-list. Drag enter and move are accepted whenever the list has an entry. On drop, only
 * the first URL is turned into a local path and passed to the callback. The filter has the target
 * as its QObject parent, so it is deleted with the widget.
 */
#include "filedrop.h"

#include "error.h"
#include "fileurl.h"
#include "form.h"
#include "report.h"

#include <QCoreApplication>
#include <QDropEvent>
#include <QMimeData>

namespace {
constexpr auto uriListType = "text/uri-list";

// The URLs as the dragging program wrote them: their bytes, not Qt's reading of them as UTF-8,
// which would turn a name's bytes that are not UTF-8 into U+FFFD.
QList<QByteArray> droppedUrls(const QMimeData *data) {
    // A missing payload or one without a URI list yields no entries, and the drag is then left to
    // the widget.
    if (!data || !data->hasFormat(QString::fromLatin1(uriListType)))
        return {};
    return uriListEntries(data->data(QString::fromLatin1(uriListType)));
}

class FileDropFilter : public QObject {
  public:
    FileDropFilter(QWidget *target, std::function<void(const QString &)> dropped)
        : QObject(target), m_target(target), m_dropped(std::move(dropped)) {}

  protected:
    bool eventFilter(QObject *watched, QEvent *event) override {
        // Events for other objects pass through untouched.
        if (watched != m_target)
            return false;
        switch (event->type()) {
        case QEvent::DragEnter:
        case QEvent::DragMove: {
            auto *drag = static_cast<QDragMoveEvent *>(event);
            // Returning false leaves the event to the widget's own handling, such as a drag of
            // plain text.
            if (droppedUrls(drag->mimeData()).isEmpty())
                return false;
            drag->acceptProposedAction();
            return true;
        }
        case QEvent::Drop: {
            auto *drop = static_cast<QDropEvent *>(event);
            const QList<QByteArray> urls = droppedUrls(drop->mimeData());
            if (urls.isEmpty())
                return false;
            drop->acceptProposedAction();
            take(urls.first());
            return true;
        }
        default:
            return false;
        }
    }

  private:
    void take(const QByteArray &url) {
        const std::optional<QString> path = localPathOfUrl(url);
        if (!path) {
            // A URL with no local path, such as a web address or another host's file, is reported
            // with its bytes shown as UTF-8.
            reportError(m_target,
                        QCoreApplication::translate(
                            "FileDrop", "Cannot take %1: only files on this computer can be "
                                        "dropped here.")
                            .arg(quoted(QString::fromUtf8(url))));
            return;
        }
        // Inside a Form, the callback goes through the form's runHandler; in any other window it
        // is called directly.
        if (auto *form = qobject_cast<Form *>(m_target->window()))
            form->runHandler([this, &path] { m_dropped(*path); });
        else
            m_dropped(*path);
    }

    QWidget *m_target;
    std::function<void(const QString &)> m_dropped;
};
} // namespace

void acceptFileDrops(QWidget *target, std::function<void(const QString &path)> dropped) {
    target->setAcceptDrops(true);
    target->installEventFilter(new FileDropFilter(target, std::move(dropped)));
}
