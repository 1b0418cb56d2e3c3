/*
 * Shows an error through the hook set by setReportHook when one is set; otherwise in a critical
 * message box that is shown without waiting and deletes itself once closed.
 */
#include "report.h"

#include <QMessageBox>

namespace {
ReportHook &hook() {
    static ReportHook current;
    return current;
}
} // namespace

void setReportHook(ReportHook newHook) {
    hook() = std::move(newHook);
}

void reportError(const QString &caption, const QString &message) {
    if (hook()) {
        hook()(caption, message);
        return;
    }
    auto *box = new QMessageBox(QMessageBox::Critical, caption, message, QMessageBox::Ok);
    box->setObjectName(QStringLiteral("ErrorMessage"));
    box->setAttribute(Qt::WA_DeleteOnClose);
    box->show();
}
