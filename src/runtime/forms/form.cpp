#include "form.h"

#include "fonts.h"
#include "placement.h"
#include "twips.h"
#include "windowfocus.h"
#include "x11.h"

#include <QAccessibleWidget>
#include <QApplication>
#include <QCloseEvent>
#include <QKeyEvent>
#include <QScreen>

#include <vector>

namespace {
// Screen readers see a window that stands for the program (in the task bar, or the start-up
// window) as a window, and the others as dialogs, named by their captions.
class FormAccessible : public QAccessibleWidget {
  public:
    explicit FormAccessible(Form *form) : QAccessibleWidget(form, QAccessible::Window) {}
    QAccessible::Role role() const override {
        const auto *form = static_cast<const Form *>(widget());
        return form->isStartUpWindow() || form->formStyle().showInTaskbar ? QAccessible::Window
                                                                          : QAccessible::Dialog;
    }
};

QAccessibleInterface *accessibleFactory(const QString &className, QObject *object) {
    if (className == u"Form" && object && object->isWidgetType())
        return new FormAccessible(static_cast<Form *>(object));
    return nullptr;
}

std::vector<QPointer<Form>> &allForms() {
    static std::vector<QPointer<Form>> forms;
    return forms;
}

Qt::WindowFlags flagsFor(const FormStyle &style) {
    if (style.controlBox)
        return Qt::Window;
    // Title bar only: no system menu, no close, minimize or maximize button.
    return Qt::Window | Qt::CustomizeWindowHint | Qt::WindowTitleHint;
}

// The frame a window manager puts around windows, as last seen on one of ours: a window not yet
// framed (before it is first mapped, on X11) is assumed to get the same.
QMargins &lastKnownFrame() {
    static QMargins margins;
    return margins;
}

// The widths of the frame around the client area; null while the window manager has not framed
// the window yet, or is in the middle of it.
QMargins frameOf(const QWidget *window) {
    const QRect frame = window->frameGeometry();
    const QRect client = window->geometry();
    if (!frame.contains(client))
        return {};
    return {client.left() - frame.left(), client.top() - frame.top(),
            frame.right() - client.right(), frame.bottom() - client.bottom()};
}

void windowDestroyed(quintptr windowId) {
    for (const QPointer<Form> &f : allForms()) {
        if (f && f->internalWinId() == windowId)
            f->windowDestroyedByOthers();
    }
}
} // namespace

void formsDetail::track(Form *form) {
    watchDestroyedWindows(windowDestroyed);
    auto &forms = allForms();
    std::erase_if(forms, [](const QPointer<Form> &f) { return f.isNull(); });
    forms.emplace_back(form);
}

Form::Form(const FormStyle &style) : QWidget(nullptr, flagsFor(style)), m_style(style) {
    m_frameSettled.setSingleShot(true);
    m_frameSettled.setInterval(100);
    connect(&m_frameSettled, &QTimer::timeout, this, [this] {
        if (m_frameUnknown && isVisible() && !frameOf(this).isNull())
            keepOnScreen();
    });
    static const bool accessibleInstalled = (QAccessible::installFactory(accessibleFactory), true);
    Q_UNUSED(accessibleInstalled);
    returnFocusToOpeners();
    // Set on the window itself, so that a desktop theme that sets the program's font later on
    // (qt6ct does) leaves the captions in the size the window was scaled for.
    setFont(defaultControlFont());
    setWindowTitle(style.caption);
    // A window closed from its title bar is destroyed; form<T>() then makes a new one.
    setAttribute(Qt::WA_DeleteOnClose, style.controlBox);
    const QRect r = twipsRect(style.clientTwips.left(), style.clientTwips.top(),
                              style.clientTwips.width(), style.clientTwips.height());
    if (style.border == BorderStyle::FixedDialog)
        setFixedSize(r.size());
    else
        resize(r.size());
    move(r.topLeft());
}

void Form::Show() {
    // Placed before it is shown: moved once shown, a window is framed where it stood first.
    if (!isVisible())
        keepOnScreen();
    show();
    raise();
    activateWindow();
}

void Form::Hide() {
    hide();
}

void Form::runHandler(const std::function<void()> &handler,
                      const std::function<FailureText()> &failure) {
    const auto failureText = [&] { return failure ? failure() : commandFailure(nullptr); };
    try {
        handler();
    } catch (const RuntimeError &error) {
        reportError(this, error.message());
    } catch (const std::exception &error) {
        reportError(this, failedMessage(failureText(), &error));
    } catch (...) {
        reportError(this, failedMessage(failureText(), nullptr));
    }
}

FailureText Form::commandFailure(const QObject *control) const {
    //: %1 is a button's caption (or the window's) in quotes, %2 why it failed.
    return {tr("The command %1 failed: %2."), actionName(control)};
}

QString Form::actionName(const QObject *control) const {
    QString name;
    if (const auto *button = qobject_cast<const QAbstractButton *>(control)) {
        // The caption as read: "&&" is an ampersand, another '&' marks the mnemonic, and the
        // zero-width spaces it may wrap at are left out.
        const QString caption = button->text();
        for (qsizetype i = 0; i < caption.size(); ++i) {
            if (caption[i] == u'&' && ++i == caption.size())
                break;
            if (caption[i] != QChar(0x200B))
                name += caption[i];
        }
    } else if (const auto *widget = qobject_cast<const QWidget *>(control)) {
        name = widget->accessibleName();
    }
    return quoted(name.isEmpty() ? windowTitle() : name);
}

void Form::define(QWidget *control, const char *name, int left, int top, int width, int height) {
    control->setObjectName(QString::fromLatin1(name));
    // Right to left, the window is mirrored as Qt's layouts mirror theirs: a control at `left`
    // goes as far from its parent's right edge. Done in twips, so that the mirrored place is
    // the table's own place reflected, whatever the rounding to pixels.
    if (control->isRightToLeft())
        left = parentWidthTwips(control) - left - width;
    control->setProperty("twips", QRect(left, top, width, height));
    control->setGeometry(twipsRect(left, top, width, height));
}

int Form::parentWidthTwips(const QWidget *control) {
    const QWidget *parent = control->parentWidget();
    if (const auto *form = qobject_cast<const Form *>(parent))
        return form->formStyle().clientTwips.width();
    return parent->property("twips").toRect().width(); // a control defined before its children
}

void Form::setFocusOrder(std::initializer_list<QWidget *> controls) {
    QWidget *previous = nullptr;
    for (QWidget *control : controls) {
        if (previous)
            QWidget::setTabOrder(previous, control);
        previous = control;
    }
    for (QWidget *control : controls) {
        if (control->focusPolicy() != Qt::NoFocus) {
            control->setFocus();
            break;
        }
    }
}

void Form::setCancelButton(QAbstractButton *button) {
    m_cancelButton = button;
}

void Form::keyPressEvent(QKeyEvent *event) {
    // Reaches the window when the focused control leaves the key unused, as in a dialog.
    if (event->key() == Qt::Key_Escape && event->modifiers() == Qt::NoModifier && m_cancelButton &&
        m_cancelButton->isEnabled()) {
        m_cancelButton->click();
        return;
    }
    QWidget::keyPressEvent(event);
}

void Form::closeEvent(QCloseEvent *event) {
    // A window without a control box cannot be closed by the user (Alt+F4, the window list).
    if (m_style.controlBox)
        event->accept();
    else
        event->ignore();
}

void Form::windowDestroyedByOthers() {
    // The window cannot come back on the screen, so it goes as if closed from its title bar:
    // its contents are freed and the next use creates it afresh. Without the start-up window
    // nothing would be left to end the program with, so that one ends it.
    if (m_startUpWindow)
        End();
    else
        deleteLater();
}

void Form::changeEvent(QEvent *event) {
    // Some window managers draw a minimize button whatever the hints say. A window without a
    // control box is also left out of the task bar, so once minimized it could not be found
    // again: bring it straight back.
    if (event->type() == QEvent::WindowStateChange && !m_style.controlBox && isMinimized())
        QMetaObject::invokeMethod(this, &QWidget::showNormal, Qt::QueuedConnection);
    QWidget::changeEvent(event);
}

void Form::showEvent(QShowEvent *event) {
    // Set before the window is mapped, so the window manager sees it from the start.
    if (!m_style.showInTaskbar)
        keepOutOfTaskbar(this);
    if (m_frameUnknown)
        m_frameSettled.start();
    QWidget::showEvent(event);
}

void Form::moveEvent(QMoveEvent *event) {
    // The window manager frames the window after it is shown, moving it about on the way (some
    // first put the frame at 0, 0): once the moves have settled, the place is checked again
    // with the frame as it is.
    if (m_frameUnknown)
        m_frameSettled.start();
    QWidget::moveEvent(event);
}

void Form::keepOnScreen() {
    // pos() is where the frame's top left corner is, or is to be.
    QMargins frame = frameOf(this);
    m_frameUnknown = frame.isNull();
    if (m_frameUnknown)
        frame = lastKnownFrame();
    else
        lastKnownFrame() = frame;
    const QRect outer(pos(), size().grownBy(frame));
    const QScreen *on = QGuiApplication::screenAt(outer.center());
    if (!on)
        on = screen();
    if (!on)
        return;
    const QPoint placed = placedOnScreen(outer, on->availableGeometry());
    if (placed != outer.topLeft())
        move(placed);
}

void End() {
    for (const QPointer<Form> &f : allForms()) {
        if (f)
            f->hide();
    }
    QCoreApplication::exit(0);
}

void unloadAllForms() {
    auto forms = std::move(allForms());
    allForms().clear();
    for (const QPointer<Form> &f : forms)
        delete f.data();
    closeAllReports();
}
