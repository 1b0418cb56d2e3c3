#include "report.h"

#include <QMessageBox>
#include <QPointer>

#include <vector>

namespace {
ReportHook &hook() {
    static ReportHook current;
    return current;
}

// The message boxes still open. They have no parent window, so nothing else would delete them
// when the program ends.
std::vector<QPointer<QMessageBox>> &openBoxes() {
    static std::vector<QPointer<QMessageBox>> boxes;
    return boxes;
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
    std::erase_if(openBoxes(), [](const QPointer<QMessageBox> &b) { return b.isNull(); });
    openBoxes().emplace_back(box);
    box->show();
}

void closeAllReports() {
    auto boxes = std::move(openBoxes());
    openBoxes().clear();
    for (const QPointer<QMessageBox> &box : boxes)
        delete box.data();
}
