#pragma once

#include <QString>

#include <functional>

// The one place where failures reach the user. By default a non-modal message box, so that a
// report never blocks start-up or the handler that raised it; tests install a hook instead.
using ReportHook = std::function<void(const QString &caption, const QString &message)>;

void setReportHook(ReportHook hook); // an empty hook restores the message box
void reportError(const QString &caption, const QString &message);
// Closes every message box still shown; the program's end does this with its windows.
void closeAllReports();
