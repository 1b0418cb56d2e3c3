#include "launch.h"

#include "error.h"
#include "filenames.h"

#include <QDir>
#include <QStandardPaths>

#include <cerrno>
#include <fcntl.h>
#include <sys/wait.h>
#include <unistd.h>
#include <vector>

#include <utility>

namespace {
bool hasSeparator(const QString &text) {
    return text.contains(u'/') || text.contains(QDir::separator());
}

// Starts `program` with `arguments`, all as the system's bytes, in a new session that is not
// our child: the first child forks the program and ends at once, and is reaped here. Returns
// the program's process id, or -1 with the reason in `error` (errno of the failed step).
qint64 spawnDetached(const QByteArray &program, const QList<QByteArray> &arguments, int *error) {
    std::vector<QByteArray> storage{program};
    storage.insert(storage.end(), arguments.begin(), arguments.end());
    std::vector<char *> argv;
    for (QByteArray &a : storage)
        argv.push_back(a.data());
    argv.push_back(nullptr);

    // Two pipes: the first child says the program's id on one; the program says why its exec
    // failed on the other, which closes by itself when the exec succeeds. One pipe for both
    // could interleave them.
    int idPipe[2];
    int execPipe[2];
    if (::pipe2(idPipe, O_CLOEXEC) != 0) {
        *error = errno;
        return -1;
    }
    if (::pipe2(execPipe, O_CLOEXEC) != 0) {
        *error = errno;
        ::close(idPipe[0]);
        ::close(idPipe[1]);
        return -1;
    }
    const pid_t child = ::fork();
    if (child == 0) {
        // Only async-signal-safe calls from here on.
        ::setsid();
        const pid_t program = ::fork();
        if (program == 0) {
            ::execv(argv[0], argv.data());
            const int failed = errno;
            (void)!::write(execPipe[1], &failed, sizeof failed);
            ::_exit(127);
        }
        const qint64 pid = program;
        (void)!::write(idPipe[1], &pid, sizeof pid);
        ::_exit(program < 0 ? 1 : 0);
    }
    ::close(idPipe[1]);
    ::close(execPipe[1]);
    const auto receive = [](int fd, void *into, size_t size) { // one small write: whole or none
        ssize_t n;
        while ((n = ::read(fd, into, size)) < 0 && errno == EINTR) {
        }
        ::close(fd);
        return n;
    };
    if (child < 0) {
        *error = errno;
        ::close(idPipe[0]);
        ::close(execPipe[0]);
        return -1;
    }
    while (::waitpid(child, nullptr, 0) < 0 && errno == EINTR) {
    }
    qint64 pid = -1;
    const ssize_t idBytes = receive(idPipe[0], &pid, sizeof pid);
    int failed = 0;
    const ssize_t execBytes = receive(execPipe[0], &failed, sizeof failed);
    if (idBytes != sizeof pid || pid < 0) {
        *error = idBytes == sizeof pid ? EAGAIN : ECHILD;
        return -1;
    }
    if (execBytes == sizeof failed) {
        *error = failed;
        return -1;
    }
    return pid;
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
        if (text[i] == u'"') {
            qsizetype run = 0;
            for (; i < text.size() && text[i] == u'"'; ++i)
                ++run;
            word += QString(run / 3, u'"');
            if (run % 3 == 1)
                inQuote = !inQuote;
            inWord = true;
            continue;
        }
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
    if (hasSeparator(commandLine) && pathExists(commandLine))
        return {commandLine, {}, false, false};
    return splitCommandLine(commandLine);
}

qint64 Shell(const QString &commandLine, WindowStyle) {
    // The started program's window opening normal and focused is the window manager's default
    // for a new application here, so the style needs no further work.
    const LaunchCommand command = parseCommandLine(commandLine);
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
    if (hasSeparator(program)) {
        if (!pathExists(program))
            throw RuntimeError(
                cannotStart(QStringLiteral("%1 does not exist").arg(quoted(program))));
        if (isDirectoryPath(program))
            throw RuntimeError(
                cannotStart(QStringLiteral("%1 is a directory").arg(quoted(program))));
        if (!isExecutablePath(program))
            throw RuntimeError(cannotStart(
                QStringLiteral("%1 is not executable (permission denied)").arg(quoted(program))));
        program = QDir::cleanPath(QDir::current().absoluteFilePath(program));
    } else {
        program = QStandardPaths::findExecutable(program);
        if (program.isEmpty())
            throw RuntimeError(
                cannotStart(QStringLiteral("no program %1 on the search path (PATH)")
                                             .arg(quoted(command.program))));
    }

    // Names and arguments go to the system as the bytes they stand for (filenames.h).
    QList<QByteArray> arguments;
    for (const QString &argument : command.arguments)
        arguments.append(encodeFileName(argument));
    int error = 0;
    const qint64 pid = spawnDetached(encodeFileName(program), arguments, &error);
    if (pid < 0)
        throw RuntimeError(cannotStart(systemReason(error)));
    return pid;
}
