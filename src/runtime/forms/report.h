#pragma once

#include <QString>
#include <QtGlobal>

#include <functional>

class QWidget;

// The one place where failures reach the user. By default a message box, centred over the
// window the failure concerns and carrying that window's caption, never larger than the screen;
// it does not block start-up or the handler that raised it. Tests install a hook instead.
using ReportHook = std::function<void(const QString &caption, const QString &message)>;

void setReportHook(ReportHook hook); // an empty hook restores the message box
// A failure in `window` (a control's window stands for it). Null: no window is concerned.
void reportError(const QWidget *window, const QString &message);
// The same over the active window, under `caption`.
void reportError(const QString &caption, const QString &message);
// Closes every message box still shown; the program's end does this with its windows.
void closeAllReports();
// Another client destroyed a window on the X server (x11.h): a message box among them counts as
// dismissed, so nothing waits for it any more.
void reportWindowDestroyed(quintptr windowId);
