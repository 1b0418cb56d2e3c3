#include "windowfocus.h"

#include <QApplication>
#include <QEvent>
#include <QPointer>
#include <QTimer>
#include <QWidget>

#include <vector>

namespace {
class FocusReturn : public QObject {
  public:
    bool eventFilter(QObject *object, QEvent *event) override {
        if (!object->isWidgetType())
            return false;
        auto *window = static_cast<QWidget *>(object);
        if (!window->isWindow())
            return false;
        switch (event->type()) {
        case QEvent::Show:
            remember(window);
            break;
        case QEvent::WindowActivate:
            m_lastActive = window;
            break;
        case QEvent::Hide:
            if (isActive(window))
                activateOpenerOf(window);
            break;
        default:
            break;
        }
        return false;
    }

  private:
    struct Opened {
        QPointer<QWidget> window;
        QPointer<QWidget> opener;
    };

    // A window shown while another of ours is active was opened from that one.
    void remember(QWidget *window) {
        std::erase_if(m_opened,
                      [window](const Opened &o) { return !o.window || o.window == window; });
        QWidget *opener = QApplication::activeWindow();
        if (!opener)
            opener = m_lastActive;
        if (opener && opener != window)
            m_opened.push_back({window, opener});
    }

    // Hiding the active window leaves the application without one. A window destroyed by
    // another client may have lost the focus already; then it counts if it was the last one.
    bool isActive(QWidget *window) const {
        QWidget *active = QApplication::activeWindow();
        return active == window || (!active && m_lastActive == window);
    }

    QWidget *openerOf(QWidget *window) const {
        for (const Opened &o : m_opened) {
            if (o.window == window)
                return o.opener;
        }
        return nullptr;
    }

    void activateOpenerOf(QWidget *window) {
        // Activated once the window is gone, so that the window system takes the request after
        // the hiding. An opener that is hidden itself hands on to its own opener.
        QTimer::singleShot(
            0, this,
            [this, gone = QPointer<QWidget>(window), opener = QPointer<QWidget>(openerOf(window))] {
                QWidget *next = opener;
                for (int depth = 0; next && !next->isVisible() && depth < 16; ++depth)
                    next = openerOf(next);
                if (!next || !next->isVisible() || (gone && gone->isVisible()))
                    return;
                QWidget *active = QApplication::activeWindow();
                if (active && active != gone)
                    return; // the user has gone on to another window of ours meanwhile
                next->raise();
                next->activateWindow();
            });
    }

    std::vector<Opened> m_opened;
    QPointer<QWidget> m_lastActive;
};
} // namespace

void returnFocusToOpeners() {
    static FocusReturn *filter = nullptr;
    if (filter || !qApp)
        return;
    filter = new FocusReturn;
    filter->setParent(qApp);
    qApp->installEventFilter(filter);
}
