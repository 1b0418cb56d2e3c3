#include "launch.h"

#include "error.h"

#include <QDir>
#include <QFileInfo>
#include <QProcess>
#include <QStandardPaths>

namespace {
bool hasSeparator(const QString &text) {
    return text.contains(u'/') || text.contains(QDir::separator());
}

QString cannotStart(const QString &commandLine, const QString &reason) {
    return QStringLiteral("Cannot start %1: %2.").arg(quoted(commandLine), reason);
}
} // namespace

LaunchCommand parseCommandLine(const QString &commandLine) {
    if (hasSeparator(commandLine) && QFileInfo::exists(commandLine))
        return {commandLine, {}};
    QStringList words = QProcess::splitCommand(commandLine);
    if (words.isEmpty())
        return {};
    const QString program = words.takeFirst();
    return {program, words};
}

qint64 Shell(const QString &commandLine, WindowStyle) {
    // The started program's window opening normal and focused is the window manager's default
    // for a new application here, so the style needs no further work.
    const LaunchCommand command = parseCommandLine(commandLine);
    if (command.program.isEmpty())
        throw RuntimeError(cannotStart(commandLine, QStringLiteral("the command line is empty")));

    QString program = command.program;
    if (hasSeparator(program)) {
        const QFileInfo info(program);
        if (!info.exists())
            throw RuntimeError(
                cannotStart(commandLine, QStringLiteral("%1 does not exist").arg(quoted(program))));
        if (info.isDir())
            throw RuntimeError(
                cannotStart(commandLine, QStringLiteral("%1 is a directory").arg(quoted(program))));
        if (!info.isExecutable())
            throw RuntimeError(cannotStart(
                commandLine,
                QStringLiteral("%1 is not executable (permission denied)").arg(quoted(program))));
    } else {
        program = QStandardPaths::findExecutable(program);
        if (program.isEmpty())
            throw RuntimeError(
                cannotStart(commandLine, QStringLiteral("no program %1 on the search path (PATH)")
                                             .arg(quoted(command.program))));
    }

    QProcess process;
    process.setProgram(program);
    process.setArguments(command.arguments);
    qint64 pid = 0;
    if (!process.startDetached(&pid))
        throw RuntimeError(cannotStart(commandLine, process.errorString()));
    return pid;
}
