/*
 * Splits a command line into a program and its arguments and starts it detached with QProcess.
 * parseCommandLine takes the whole line as the program when it contains a separator and names an
 * existing file, so such a path is not split at its spaces. Shell then resolves the program,
 * either by checking the given path or by searching PATH, and returns the started process id. Each
 * failure throws RuntimeError with the command line and the reason.
 */
#include "launch.h"

#include "error.h"

#include <QDir>
#include <QFileInfo>
#include <QProcess>
#include <QStandardPaths>

#include <utility>

namespace {
bool hasSeparator(const QString &text) {
    // QDir::separator() is '/' on Unix and '\\' on Windows, so a backslash counts only on Windows.
    return text.contains(u'/') || text.contains(QDir::separator());
}

// Splits at white space. A run of double quotes gives one literal quote for every three; one
// left over opens or closes a quoted part, two left over are an empty quoted part.
LaunchCommand splitCommandLine(QStringView text) {
    LaunchCommand command;
    QStringList words;
    QString word;
    bool inWord = false;
    bool inQuote = false;
    for (qsizetype i = 0; i < text.size();) {
        // The quote run decides both text and state: 3 quotes give one literal quote with no
        // toggle, 4 give one quote and toggle, 2 give nothing and no toggle.
        if (text[i] == u'"') {
            qsizetype run = 0;
            for (; i < text.size() && text[i] == u'"'; ++i)
                ++run;
            word += QString(run / 3, u'"');
            if (run % 3 == 1)
                inQuote = !inQuote;
            // Marks a word even if no character was added, so a lone pair "" gives one empty word.
            inWord = true;
            continue;
        }
        // Inside quotes white space is kept as part of the word.
        if (!inQuote && text[i].isSpace()) {
            if (inWord)
                words.append(std::exchange(word, QString()));
            inWord = false;
        } else {
            word += text[i];
            inWord = true;
        }
        ++i;
    }
    if (inWord)
        words.append(word);
    // A line of only "" is not blank but has an empty program, which Shell reports with a message
    // of its own.
    command.blank = words.isEmpty();
    command.unclosedQuote = inQuote;
    if (!words.isEmpty()) {
        command.program = words.takeFirst();
        command.arguments = words;
    }
    return command;
}
} // namespace

LaunchCommand parseCommandLine(const QString &commandLine) {
    if (hasSeparator(commandLine) && QFileInfo::exists(commandLine))
        return {commandLine, {}, false, false};
    return splitCommandLine(commandLine);
}

qint64 Shell(const QString &commandLine, WindowStyle) {
    // The started program's window opening normal and focused is the window manager's default
    // for a new application here, so the style needs no further work.
    const LaunchCommand command = parseCommandLine(commandLine);
    // Every failure message gets the unclosed-quote note when the quote was left open.
    const auto cannotStart = [&](const QString &reason) {
        QString message = QStringLiteral("Cannot start %1: %2.").arg(quoted(commandLine), reason);
        if (command.unclosedQuote)
            message += QStringLiteral(" A double quote is not closed, so the quoted part runs to "
                                      "the end of the line.");
        return message;
    };
    if (command.blank)
        throw RuntimeError(cannotStart(QStringLiteral("the command line is empty")));
    if (command.program.isEmpty())
        throw RuntimeError(cannotStart(QStringLiteral("the program's name is empty")));

    QString program = command.program;
    // The path checks run in this order so that the message names the first failing one.
    if (hasSeparator(program)) {
        const QFileInfo info(program);
        if (!info.exists())
            throw RuntimeError(
                cannotStart(QStringLiteral("%1 does not exist").arg(quoted(program))));
        if (info.isDir())
            throw RuntimeError(
                cannotStart(QStringLiteral("%1 is a directory").arg(quoted(program))));
        if (!info.isExecutable())
            throw RuntimeError(cannotStart(
                QStringLiteral("%1 is not executable (permission denied)").arg(quoted(program))));
    } else {
        // findExecutable returns an absolute path, or an empty string when PATH has no such
        // program.
        program = QStandardPaths::findExecutable(program);
        if (program.isEmpty())
            throw RuntimeError(
                cannotStart(QStringLiteral("no program %1 on the search path (PATH)")
                                             .arg(quoted(command.program))));
    }

    QProcess process;
    process.setProgram(program);
    process.setArguments(command.arguments);
    qint64 pid = 0;
    // The started program keeps running after process goes out of scope; on failure errorString()
    // gives the reason.
    if (!process.startDetached(&pid))
        throw RuntimeError(cannotStart(process.errorString()));
    return pid;
}
