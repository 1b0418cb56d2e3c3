#include "launch.h"

#include "error.h"
#include "filenames.h"
#include "offthread.h"

#include <QCoreApplication>

#include <cerrno>
#include <fcntl.h>
#include <sys/resource.h>
#include <sys/stat.h>
#include <sys/wait.h>
#include <unistd.h>
#include <vector>

#include <algorithm>
#include <utility>

namespace {
bool hasSeparator(QStringView text) {
    return text.contains(u'/');
}

// A descriptor that closes itself.
class FileHandle {
  public:
    explicit FileHandle(int fd = -1) : m_fd(fd) {}
    FileHandle(FileHandle &&other) noexcept : m_fd(std::exchange(other.m_fd, -1)) {}
    FileHandle &operator=(FileHandle &&other) noexcept {
        std::swap(m_fd, other.m_fd);
        return *this;
    }
    ~FileHandle() {
        if (m_fd >= 0)
            ::close(m_fd);
    }
    int fd() const { return m_fd; }

  private:
    int m_fd;
};

// The program to start: its path exactly as checked, and the file opened at that path. The
// checks ask the descriptor, and the exec starts the descriptor's file, so a path that names
// another file by then (renamed, replaced, a link moved) changes nothing.
struct ProgramFile {
    QByteArray path;
    FileHandle file;
    struct stat status {};
};

// Opens `path` as the kernel resolves it (relative to the current directory, `..` after the
// links before it); the reason in errno when it fails. O_PATH needs no read permission, as
// exec does not.
bool openProgram(const QByteArray &path, ProgramFile *program) {
    FileHandle file(::open(path.constData(), O_PATH | O_CLOEXEC));
    if (file.fd() < 0 || ::fstat(file.fd(), &program->status) != 0)
        return false;
    program->path = path;
    program->file = std::move(file);
    return true;
}

bool mayExecute(const ProgramFile &program) {
    return ::faccessat(program.file.fd(), "", X_OK, AT_EMPTY_PATH) == 0;
}

// The first executable regular file called `name` in the absolute entries of PATH. An entry
// that is empty, "." or relative names the current directory or a folder below it, and the
// program is never looked for there: a file planted in a directory the user merely visits
// must not run in place of a system program.
bool findOnSearchPath(const QByteArray &name, ProgramFile *program) {
    const char *variable = ::getenv("PATH");
    // Without PATH, the C library's default search path, as execvp uses it.
    QByteArray search = variable ? QByteArray(variable) : QByteArray("/bin:/usr/bin");
    for (const QByteArray &entry : search.split(':')) {
        if (!entry.startsWith('/'))
            continue;
        QByteArray candidate = entry;
        if (!candidate.endsWith('/'))
            candidate += '/';
        candidate += name;
        ProgramFile found;
        if (openProgram(candidate, &found) && S_ISREG(found.status.st_mode) && mayExecute(found)) {
            *program = std::move(found);
            return true;
        }
    }
    return false;
}

// True when the words of `text` cannot fit the room the kernel gives a program's arguments and
// environment: a quarter of the stack limit, never more than 6 MiB. Each character other than
// a space or a quote takes at least a byte there, so this refuses only what the kernel would,
// and spares splitting megabytes into words that could never be passed.
bool certainlyTooLongForExec(QStringView text) {
    constexpr rlim_t kernelMost = 6 * 1024 * 1024;
    rlimit stack{};
    rlim_t room = kernelMost;
    if (::getrlimit(RLIMIT_STACK, &stack) == 0 && stack.rlim_cur != RLIM_INFINITY)
        room = std::min(stack.rlim_cur / 4, kernelMost);
    if (static_cast<rlim_t>(text.size()) <= room)
        return false;
    rlim_t bytes = 0;
    for (QChar c : text)
        bytes += c != u'"' && !c.isSpace();
    return bytes > room;
}

// Starts `program` with `arguments`, all as the system's bytes, in a new session that is not
// our child: the first child forks the program and ends at once, and is reaped here. Returns
// the program's process id, or -1 with the reason in `error` (errno of the failed step).
qint64 spawnDetached(const ProgramFile &program, const QList<QByteArray> &arguments, int *error) {
    std::vector<QByteArray> storage{program.path};
    storage.insert(storage.end(), arguments.begin(), arguments.end());
    std::vector<char *> argv;
    for (QByteArray &a : storage)
        argv.push_back(a.data());
    argv.push_back(nullptr);
    const int programFd = program.file.fd();
    const char *programPath = program.path.constData();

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
        const pid_t started = ::fork();
        if (started == 0) {
            ::execveat(programFd, "", argv.data(), environ, AT_EMPTY_PATH);
            // A script cannot be started from a descriptor that closes on exec (its
            // interpreter would open /dev/fd/N, gone by then): ENOENT. Keeping the descriptor
            // open would hand it to the program, so a script is started by the very path that
            // was checked. FIXME: that path could name another file by now.
            if (errno == ENOENT)
                ::execv(programPath, argv.data());
            const int failed = errno;
            (void)!::write(execPipe[1], &failed, sizeof failed);
            ::_exit(127);
        }
        const qint64 pid = started;
        (void)!::write(idPipe[1], &pid, sizeof pid);
        ::_exit(started < 0 ? 1 : 0);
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
            ++i;
            continue;
        }
        // Ordinary characters up to the next quote, or space outside quotes, in one piece.
        qsizetype end = i + 1;
        while (end < text.size() && text[end] != u'"' && (inQuote || !text[end].isSpace()))
            ++end;
        word += text.sliced(i, end - i);
        inWord = true;
        i = end;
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
    if (certainlyTooLongForExec(commandLine))
        throw RuntimeError(QCoreApplication::translate("Launch", "Cannot start %1: %2.")
                               .arg(quoted(commandLine), systemReason(E2BIG)));
    const LaunchCommand command = parseCommandLine(commandLine);
    const auto cannotStart = [&](const QString &reason) {
        QString message = QCoreApplication::translate("Launch", "Cannot start %1: %2.")
                              .arg(quoted(commandLine), reason);
        if (command.unclosedQuote)
            message += QCoreApplication::translate(
                "Launch",
                " A double quote is not closed, so the quoted part runs to the end of the line.");
        return message;
    };
    if (command.blank)
        throw RuntimeError(
            cannotStart(QCoreApplication::translate("Launch", "the command line is empty")));
    if (command.program.isEmpty())
        throw RuntimeError(
            cannotStart(QCoreApplication::translate("Launch", "the program's name is empty")));

    // The name goes to the system as the bytes it stands for (filenames.h), unchanged: a
    // relative path stays relative and `..` is left to the kernel, so the file checked is the
    // file the kernel finds, and the current directory is never spelled out by this program.
    const QByteArray name = encodeFileName(command.program);
    ProgramFile program;
    if (hasSeparator(command.program)) {
        // A NUL would end the name early: the system would see another file.
        if (name.contains('\0') || !openProgram(name, &program)) {
            const int failed = name.contains('\0') ? ENOENT : errno;
            if (failed == ENOENT || failed == ENOTDIR)
                throw RuntimeError(
                    cannotStart(QCoreApplication::translate("Launch", "%1 does not exist")
                                    .arg(quoted(command.program))));
            throw RuntimeError(cannotStart(systemReason(failed)));
        }
        if (S_ISDIR(program.status.st_mode))
            throw RuntimeError(
                cannotStart(QCoreApplication::translate("Launch", "%1 is a directory")
                                .arg(quoted(command.program))));
        if (!mayExecute(program))
            throw RuntimeError(cannotStart(
                QCoreApplication::translate("Launch", "%1 is not executable (permission denied)")
                    .arg(quoted(command.program))));
    } else if (name.contains('\0') || !findOnSearchPath(name, &program)) {
        throw RuntimeError(cannotStart(
            QCoreApplication::translate("Launch", "no program %1 on the search path (PATH)")
                .arg(quoted(command.program))));
    }

    QList<QByteArray> arguments;
    for (const QString &argument : command.arguments)
        arguments.append(encodeFileName(argument));
    int error = 0;
    const qint64 pid = spawnDetached(program, arguments, &error);
    if (pid < 0)
        throw RuntimeError(cannotStart(systemReason(error)));
    return pid;
}

namespace {
// Where a command line's look-up goes first, by its text alone (nothing is looked up on the
// window's thread): a program named by a path is found on that path's volume, one looked up on
// PATH on the root's.
QString lookedUpOn(const QString &commandLine) {
    const QString first = commandLine.trimmed().section(u' ', 0, 0).remove(u'"');
    return hasSeparator(first) ? first : QStringLiteral("/");
}
} // namespace

void ShellOffThread(QObject *receiver, const QString &commandLine,
                    std::function<void(const QString &message)> failed) {
    // The same command line asked again while its look-up hangs waits for that one: clicking
    // on while nothing seems to happen starts it once, and costs no more threads.
    runOffThread<bool>(
        receiver,
        {.path = lookedUpOn(commandLine),
         .kind = QStringLiteral("program"),
         .shared = true,
         .detail = commandLine,
         .description =
             QCoreApplication::translate("OffThread", "Starting %1").arg(quoted(commandLine))},
        [commandLine] { return Shell(commandLine) > 0; }, [](bool) {}, std::move(failed));
}
