#pragma once

#include "error.h"
#include "report.h"

#include <QAbstractButton>
#include <QPointer>
#include <QRect>
#include <QTimer>
#include <QWidget>

#include <functional>
#include <memory>

enum class BorderStyle {
    FixedDialog, // the user cannot resize the window
    Sizable,
};

template <class T> T &form();

struct FormStyle {
    QString caption;
    BorderStyle border = BorderStyle::Sizable;
    bool controlBox = true; // system menu with close, minimize and maximize
    bool showInTaskbar = true;
    QRect clientTwips; // left and top of the window, size of its client area
};

// A top-level window of the program. Subclasses build their controls in the constructor and
// bind each control event to one handler with onEvent(); Form_Load runs once when the window
// is created, before it is first shown. Windows are reached through form<T>() only.
class Form : public QWidget {
    Q_OBJECT
  public:
    explicit Form(const FormStyle &style);

    void Show(); // modeless; other windows stay usable
    void Hide(); // invisible, kept with its contents

    // Runs a piece of work as an event handler does: a RuntimeError stops it, is reported
    // under this window's caption, and the program goes on. Any other exception (no memory
    // left, say) is reported too, in the sentence `failure` gives ("The file %1 could not be
    // shown: %2."); without one, as a command that failed, named by the caption of the control
    // whose event it handles, or else of the window.
    void runHandler(const std::function<void()> &handler,
                    const std::function<FailureText()> &failure = {});

    // Another client destroyed the window on the X server.
    void windowDestroyedByOthers();

    const FormStyle &formStyle() const { return m_style; }
    bool isStartUpWindow() const { return m_startUpWindow; }

  protected:
    virtual void Form_Load() {}

    template <class Sender, class Signal, class Derived>
    void onEvent(Sender *sender, Signal signal, void (Derived::*handler)()) {
        connect(sender, signal, this, [this, handler, control = QPointer<QObject>(sender)] {
            runHandler([this, handler] { (static_cast<Derived *>(this)->*handler)(); },
                       [this, control] { return commandFailure(control); });
        });
    }

    // Gives a control its name (tests and accessibility tools find it by that) and its place in
    // twips within its parent.
    // Right to left, the place is mirrored within the parent.
    static void define(QWidget *control, const char *name, int left, int top, int width,
                       int height);
    // The first control that can take the focus has it when the window is first shown; Tab
    // follows the list.
    static void setFocusOrder(std::initializer_list<QWidget *> controls);
    // Escape anywhere in the window presses `button`, as in a dialog.
    void setCancelButton(QAbstractButton *button);

    void closeEvent(QCloseEvent *event) override;
    void showEvent(QShowEvent *event) override;
    void moveEvent(QMoveEvent *event) override;
    void changeEvent(QEvent *event) override;
    void keyPressEvent(QKeyEvent *event) override;

  private:
    // The work of a control's event, named for a message: its caption, or its accessible name,
    // in quotes; the window's caption for anything else.
    QString actionName(const QObject *control) const;
    FailureText commandFailure(const QObject *control) const;
    template <class T> friend T &form();
    template <class T> friend void startApplication();
    void load() { Form_Load(); }
    static int parentWidthTwips(const QWidget *control);
    void keepOnScreen();

    FormStyle m_style;
    bool m_startUpWindow = false;
    QPointer<QAbstractButton> m_cancelButton;
    // Shown, but its frame not yet known: placed again once the window manager has framed it.
    bool m_frameUnknown = false;
    QTimer m_frameSettled;
};

namespace formsDetail {
void track(Form *form);
}

// The one instance of window T, created (and its Form_Load run) on first use. A window that
// the user closed from its title bar is gone, so the next use creates it afresh. When Form_Load
// fails, the window is discarded and the error goes to the caller.
template <class T> T &form() {
    static QPointer<T> instance;
    if (instance.isNull()) {
        auto created = std::make_unique<T>();
        instance = created.get();
        formsDetail::track(created.get());
        created->load();
        created.release();
    }
    return *instance;
}

// Creates the start-up window, runs its Form_Load, then shows it.
template <class T> void startApplication() {
    T &window = form<T>();
    window.m_startUpWindow = true;
    window.Show();
}

// Ends the application: every window closes at once, no question asked, and the event loop
// returns 0.
void End();

// Destroys every window; used when the event loop has returned, and by tests between cases.
void unloadAllForms();
