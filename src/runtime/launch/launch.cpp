#include "launch.h"

#include "bidi.h"
#include "error.h"
#include "filenames.h"
#include "offthread.h"

#include <QCoreApplication>

#include <QPointer>
#include <QRegularExpression>

#include <atomic>
#include <cerrno>
#include <chrono>
#include <fcntl.h>
#include <memory>
#include <mutex>
#include <poll.h>
#include <signal.h>
#include <sys/eventfd.h>
#include <sys/resource.h>
#include <sys/stat.h>
#include <sys/wait.h>
#include <thread>
#include <time.h>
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

// How long after its start a program's failure is still told: one that ends later has run as
// a program does, and its end is its user's business.
std::atomic<double> earlyEndSeconds = 5.0;

// What the watching process says of the program: whether it ended within the early time, and
// its wait status then.
struct EarlyEnd {
    int ended = 0;
    int status = 0;
};

// A descriptor at 3 or above, so that it cannot be the standard input, output or error it is
// put in the place of.
int aboveStandard(int fd) {
    if (fd > 2)
        return fd;
    const int moved = ::fcntl(fd, F_DUPFD_CLOEXEC, 3);
    ::close(fd);
    return moved;
}

bool makePipe(int ends[2]) {
    if (::pipe2(ends, O_CLOEXEC) != 0)
        return false;
    ends[0] = aboveStandard(ends[0]);
    ends[1] = aboveStandard(ends[1]);
    if (ends[0] >= 0 && ends[1] >= 0)
        return true;
    const int failed = errno;
    for (int i : {0, 1})
        if (ends[i] >= 0)
            ::close(ends[i]);
    errno = failed;
    return false;
}

// Closes every descriptor from 3 on but the given ones (in rising order).
void closeAllBut(std::initializer_list<int> kept) {
    unsigned first = 3;
    for (int fd : kept) {
        if (static_cast<unsigned>(fd) > first)
            ::close_range(first, fd - 1, 0);
        first = std::max<unsigned>(first, fd + 1);
    }
    ::close_range(first, ~0U, 0);
}

// Starts `program` with `arguments`, all as the system's bytes, in a new session that is not
// our child for long: the first child (the session's leader) forks the program, watches it for
// the early time and ends, and is reaped by the watch. The program's standard error, and its
// output when ours is not a terminal, go to `output` (the write end of the watch's pipe); all
// else it inherits as before. Returns the program's process id and the first child's, or -1
// with the reason in `error` (errno of the failed step).
qint64 spawnDetached(const ProgramFile &program, const QList<QByteArray> &arguments, int output,
                     int statusWrite, pid_t *watcher, int *error) {
    std::vector<QByteArray> storage{program.path};
    storage.insert(storage.end(), arguments.begin(), arguments.end());
    std::vector<char *> argv;
    for (QByteArray &a : storage)
        argv.push_back(a.data());
    argv.push_back(nullptr);
    const int programFd = program.file.fd();
    const char *programPath = program.path.constData();
    const bool outputToo = !::isatty(STDOUT_FILENO);
    const auto early = std::chrono::nanoseconds(static_cast<qint64>(earlyEndSeconds.load() * 1e9));

    // Two pipes: the first child says the program's id on one; the program says why its exec
    // failed on the other, which closes by itself when the exec succeeds. One pipe for both
    // could interleave them.
    int idPipe[2];
    int execPipe[2];
    if (!makePipe(idPipe)) {
        *error = errno;
        return -1;
    }
    if (!makePipe(execPipe)) {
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
            ::dup2(output, STDERR_FILENO);
            if (outputToo)
                ::dup2(output, STDOUT_FILENO);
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
        // The watching child holds nothing of ours but its end of the status pipe: not the
        // program's output (its end would come late), not a file or a volume of ours.
        closeAllBut({statusWrite});
        // Nobody may be left to read its word: that is no reason to die by a signal.
        struct sigaction ignore {};
        ignore.sa_handler = SIG_IGN;
        ::sigaction(SIGPIPE, &ignore, nullptr);
        if (started < 0)
            ::_exit(1);
        timespec begun{};
        ::clock_gettime(CLOCK_MONOTONIC, &begun);
        EarlyEnd end;
        for (;;) {
            const pid_t waited = ::waitpid(started, &end.status, WNOHANG);
            if (waited == started) {
                end.ended = 1;
                break;
            }
            timespec now{};
            ::clock_gettime(CLOCK_MONOTONIC, &now);
            const auto gone = std::chrono::seconds(now.tv_sec - begun.tv_sec) +
                              std::chrono::nanoseconds(now.tv_nsec - begun.tv_nsec);
            if (waited < 0 || gone >= early)
                break; // it runs on, detached, as the session's only member
            ::poll(nullptr, 0, 10);
        }
        (void)!::write(statusWrite, &end, sizeof end);
        ::_exit(0);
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
    *watcher = child;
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

// The last lines a program wrote, for a message: the bytes as UTF-8, without terminal escapes
// or other controls, bidi controls shown as boxes, at most some ten lines of a sentence's length.
QString lastLines(QByteArray bytes, bool cut) {
    if (cut && bytes.contains('\n'))
        bytes.remove(0, bytes.indexOf('\n') + 1); // the first line is not whole
    QString text = QString::fromUtf8(bytes);
    static const QRegularExpression escapes(QStringLiteral("\x1b\\[[0-?]*[ -/]*[@-~]"));
    text.remove(escapes);
    text.removeIf(
        [](QChar c) { return c.category() == QChar::Other_Control && c != u'\n' && c != u'\t'; });
    QStringList lines = text.split(u'\n', Qt::SkipEmptyParts);
    QStringList kept;
    qsizetype length = 0;
    while (!lines.isEmpty() && kept.size() < 10) {
        QString line = elidedMiddle(lines.takeLast().trimmed(), 200);
        if (line.isEmpty())
            continue;
        length += line.size();
        if (length > 800 && !kept.isEmpty())
            break;
        kept.prepend(withVisibleBidiControls(line));
    }
    return kept.join(u'\n');
}

// A started program whose output and early end are watched.
struct Watch {
    QString commandLine;
    EndedEarly endedEarly;
    pid_t watcher = -1;
    int output = -1; // the read end of the program's standard error
    int status = -1; // the read end of the watching child's word
    QByteArray kept; // the last bytes it wrote
    bool cut = false;
};

// The programs' output is read on one thread of the launch's own, whatever their number: a pipe
// never hangs as a volume may, and a program may write for hours, which the work off the
// window's thread (offthread.h) would take for a volume that does not answer.
class Watching {
  public:
    static Watching &instance() {
        static Watching *one = new Watching; // the thread may outlive the statics
        return *one;
    }

    void add(std::unique_ptr<Watch> watch) {
        const std::lock_guard lock(m_mutex);
        m_incoming.push_back(std::move(watch));
        ++m_count;
        if (m_running) {
            const std::uint64_t one = 1;
            (void)!::write(m_wake, &one, sizeof one);
            return;
        }
        m_running = true;
        std::thread([this] { run(); }).detach();
    }

    int watched() {
        const std::lock_guard lock(m_mutex);
        return m_count;
    }

  private:
    Watching() : m_wake(::eventfd(0, EFD_CLOEXEC | EFD_NONBLOCK)) {}

    void run() {
        std::vector<std::unique_ptr<Watch>> watches;
        std::vector<char> buffer(64 * 1024);
        for (;;) {
            {
                const std::lock_guard lock(m_mutex);
                for (auto &w : m_incoming)
                    watches.push_back(std::move(w));
                m_incoming.clear();
                if (watches.empty()) {
                    m_running = false;
                    return;
                }
            }
            std::vector<pollfd> polled{{m_wake, POLLIN, 0}};
            for (const auto &w : watches) {
                polled.push_back({w->output, POLLIN, 0}); // -1 is left out by poll
                polled.push_back({w->status, POLLIN, 0});
            }
            if (::poll(polled.data(), polled.size(), -1) < 0)
                continue; // EINTR
            std::uint64_t wakes;
            (void)!::read(m_wake, &wakes, sizeof wakes);
            for (std::size_t i = 0; i < watches.size(); ++i) {
                Watch &w = *watches[i];
                if (polled[1 + 2 * i].revents)
                    drain(w, buffer);
                if (polled[2 + 2 * i].revents)
                    ended(w, buffer);
            }
            const auto over = std::erase_if(
                watches, [](const auto &w) { return w->output < 0 && w->status < 0; });
            const std::lock_guard lock(m_mutex);
            m_count -= static_cast<int>(over);
        }
    }

    // Reads what the program wrote until there is no more for now, keeping the last bytes.
    void drain(Watch &w, std::vector<char> &buffer) {
        if (w.output < 0)
            return;
        for (;;) {
            const ssize_t n = ::read(w.output, buffer.data(), buffer.size());
            if (n < 0 && errno == EINTR)
                continue;
            if (n < 0 && errno == EAGAIN)
                return;
            if (n <= 0) {
                ::close(std::exchange(w.output, -1));
                return;
            }
            w.kept.append(buffer.data(), n);
            if (w.kept.size() > keptOutputBytes) {
                w.kept.remove(0, w.kept.size() - keptOutputBytes);
                w.cut = true;
            }
        }
    }

    void ended(Watch &w, std::vector<char> &buffer) {
        EarlyEnd end;
        ssize_t n;
        while ((n = ::read(w.status, &end, sizeof end)) < 0 && errno == EINTR) {
        }
        ::close(std::exchange(w.status, -1));
        while (::waitpid(w.watcher, nullptr, 0) < 0 && errno == EINTR) {
        }
        if (n != sizeof end || !end.ended)
            return;
        const bool failed =
            WIFSIGNALED(end.status) || (WIFEXITED(end.status) && WEXITSTATUS(end.status) != 0);
        if (!failed || !w.endedEarly)
            return;
        // The program has ended: all it wrote is in the pipe by now.
        drain(w, buffer);
        QString message =
            WIFSIGNALED(end.status)
                ? QCoreApplication::translate("Launch", "%1 was ended by a signal: %2.")
                      .arg(quoted(w.commandLine), signalName(WTERMSIG(end.status)))
                : QCoreApplication::translate("Launch", "%1 ended with status %2.")
                      .arg(quoted(w.commandLine))
                      .arg(WEXITSTATUS(end.status));
        const QString lines = lastLines(w.kept, w.cut);
        if (!lines.isEmpty())
            message += QStringLiteral("\n\n") +
                       QCoreApplication::translate("Launch", "The last lines it wrote:") + u'\n' +
                       lines;
        w.endedEarly(message);
    }

    std::mutex m_mutex;
    std::vector<std::unique_ptr<Watch>> m_incoming;
    bool m_running = false;
    int m_count = 0; // watches asked for and not over
    const int m_wake;
};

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

namespace {
// A message that a command cannot start, with a note when a double quote was left open.
QString withQuoteNote(QString message, const LaunchCommand &command) {
    if (command.unclosedQuote)
        message += QCoreApplication::translate(
            "Launch",
            " A double quote is not closed, so the quoted part runs to the end of the line.");
    return message;
}

QString cannotStartMessage(const QString &commandLine, const LaunchCommand &command,
                           const QString &reason) {
    return withQuoteNote(QCoreApplication::translate("Launch", "Cannot start %1: %2.")
                             .arg(quoted(commandLine), reason),
                         command);
}

// The program a command names, checked; raises RuntimeError saying why not.
ProgramFile findProgram(const QString &commandLine, const LaunchCommand &command) {
    const auto cannotStart = [&](const QString &reason) {
        return RuntimeError(cannotStartMessage(commandLine, command, reason));
    };
    // A program alone on the line is named once, as the line, in a sentence of its own; with
    // arguments the reason names the word taken for the program.
    const auto programFault = [&](const QString &alone, const QString &withArguments) {
        if (command.arguments.isEmpty())
            return RuntimeError(withQuoteNote(alone.arg(quoted(commandLine)), command));
        return cannotStart(withArguments.arg(quoted(command.program)));
    };
    if (command.blank)
        throw cannotStart(QCoreApplication::translate("Launch", "the command line is empty"));
    if (command.program.isEmpty())
        throw cannotStart(QCoreApplication::translate("Launch", "the program's name is empty"));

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
                throw programFault(
                    QCoreApplication::translate("Launch", "Cannot start %1: it does not exist."),
                    QCoreApplication::translate("Launch", "%1 does not exist"));
            throw cannotStart(systemReason(failed));
        }
        if (S_ISDIR(program.status.st_mode))
            throw programFault(
                QCoreApplication::translate("Launch", "Cannot start %1: it is a directory."),
                QCoreApplication::translate("Launch", "%1 is a directory"));
        if (!mayExecute(program))
            throw programFault(
                QCoreApplication::translate(
                    "Launch", "Cannot start %1: it is not executable (permission denied)."),
                QCoreApplication::translate("Launch", "%1 is not executable (permission denied)"));
    } else if (name.contains('\0') || !findOnSearchPath(name, &program)) {
        throw programFault(
            QCoreApplication::translate(
                "Launch", "Cannot start %1: there is no such program on the search path (PATH)."),
            QCoreApplication::translate("Launch", "no program %1 on the search path (PATH)"));
    }
    return program;
}

// The interpreter a script names on its first line ("#!/usr/bin/python3 -u" names
// "/usr/bin/python3"), or nothing.
QByteArray interpreterOf(const ProgramFile &program) {
    if (!S_ISREG(program.status.st_mode))
        return {};
    const QByteArray reopened = "/proc/self/fd/" + QByteArray::number(program.file.fd());
    const FileHandle file(::open(reopened.constData(), O_RDONLY | O_CLOEXEC | O_NOCTTY));
    char head[256];
    ssize_t n = -1;
    while (file.fd() >= 0 && (n = ::read(file.fd(), head, sizeof head)) < 0 && errno == EINTR) {
    }
    if (n < 2 || head[0] != '#' || head[1] != '!')
        return {};
    QByteArray line(head + 2, n - 2);
    line.truncate(line.indexOf('\n') < 0 ? line.size() : line.indexOf('\n'));
    line = line.trimmed();
    for (qsizetype i = 0; i < line.size(); ++i)
        if (line[i] == ' ' || line[i] == '\t')
            return line.left(i);
    return line;
}

// Why the exec of a program that is there failed, in the user's words: the kernel's ENOENT
// for a script whose interpreter is missing would say the script itself does not exist.
QString execFailure(int error, const ProgramFile &program) {
    if (error == ENOEXEC)
        // Not started with /bin/sh either, as a shell would: a file of any other kind (a
        // document marked executable, a program of another system) must not run as commands.
        return QCoreApplication::translate("Launch",
                                           "it is not a program the system can start (a script "
                                           "must name its interpreter on a first line beginning "
                                           "with #!)");
    if (error == ENOENT) {
        const QByteArray interpreter = interpreterOf(program);
        if (!interpreter.isEmpty() && ::access(interpreter.constData(), F_OK) != 0)
            return QCoreApplication::translate("Launch", "the interpreter %1 named on its first "
                                                         "line does not exist (bad interpreter)")
                .arg(quoted(decodeFileName(interpreter)));
    }
    return systemReason(error);
}

// Starts the program, its output and early end watched; raises RuntimeError when it cannot.
qint64 startWatched(const ProgramFile &program, const QList<QByteArray> &arguments,
                    const QString &commandLine, const LaunchCommand &command,
                    EndedEarly endedEarly) {
    int outputPipe[2];
    int statusPipe[2];
    int error = 0;
    if (!makePipe(outputPipe))
        throw RuntimeError(cannotStartMessage(commandLine, command, systemReason(errno)));
    if (!makePipe(statusPipe)) {
        error = errno;
        ::close(outputPipe[0]);
        ::close(outputPipe[1]);
        throw RuntimeError(cannotStartMessage(commandLine, command, systemReason(error)));
    }
    ::fcntl(outputPipe[0], F_SETFL, O_NONBLOCK); // the program's end stays blocking
    pid_t watcher = -1;
    const qint64 pid =
        spawnDetached(program, arguments, outputPipe[1], statusPipe[1], &watcher, &error);
    ::close(outputPipe[1]);
    ::close(statusPipe[1]);
    if (pid < 0) {
        // The watching child ends as soon as the program that could not start has; its word is
        // not wanted, but its pipe stays open until then.
        while (watcher > 0 && ::waitpid(watcher, nullptr, 0) < 0 && errno == EINTR) {
        }
        ::close(outputPipe[0]);
        ::close(statusPipe[0]);
        throw RuntimeError(cannotStartMessage(commandLine, command, execFailure(error, program)));
    }
    auto watch = std::make_unique<Watch>();
    watch->commandLine = commandLine;
    watch->endedEarly = std::move(endedEarly);
    watch->watcher = watcher;
    watch->output = outputPipe[0];
    watch->status = statusPipe[0];
    Watching::instance().add(std::move(watch));
    return pid;
}

QList<QByteArray> encodedArguments(const QStringList &arguments) {
    QList<QByteArray> encoded;
    for (const QString &argument : arguments)
        encoded.append(encodeFileName(argument));
    return encoded;
}

void refuseWhenTooLong(const QString &commandLine) {
    if (certainlyTooLongForExec(commandLine))
        throw RuntimeError(QCoreApplication::translate("Launch", "Cannot start %1: %2.")
                               .arg(quoted(commandLine), systemReason(E2BIG)));
}

// The user's terminal, as Debian finds it: TERMINAL (split into words as a command line is),
// else x-terminal-emulator on the search path. False when there is none.
bool findTerminal(ProgramFile *terminal, QStringList *options) {
    const QString variable = qEnvironmentVariable("TERMINAL");
    const LaunchCommand named = splitCommandLine(variable);
    if (!named.blank && !named.program.isEmpty()) {
        const QByteArray name = encodeFileName(named.program);
        const bool found = !name.contains('\0') &&
                           (hasSeparator(named.program)
                                ? openProgram(name, terminal) &&
                                      S_ISREG(terminal->status.st_mode) && mayExecute(*terminal)
                                : findOnSearchPath(name, terminal));
        if (found) {
            *options = named.arguments;
            return true;
        }
    }
    options->clear();
    return findOnSearchPath("x-terminal-emulator", terminal);
}
} // namespace

qint64 Shell(const QString &commandLine, WindowStyle, EndedEarly endedEarly) {
    // The started program's window opening normal and focused is the window manager's default
    // for a new application here, so the style needs no further work.
    refuseWhenTooLong(commandLine);
    const LaunchCommand command = parseCommandLine(commandLine);
    const ProgramFile program = findProgram(commandLine, command);
    return startWatched(program, encodedArguments(command.arguments), commandLine, command,
                        std::move(endedEarly));
}

qint64 ShellInTerminal(const QString &commandLine, EndedEarly endedEarly) {
    refuseWhenTooLong(commandLine);
    const LaunchCommand command = parseCommandLine(commandLine);
    // The program is found here, as Shell finds it, and handed to the terminal by its path:
    // the terminal's own search would take it from the current directory too.
    const ProgramFile program = findProgram(commandLine, command);
    ProgramFile terminal;
    QStringList options;
    if (!findTerminal(&terminal, &options))
        throw RuntimeError(cannotStartMessage(
            commandLine, command,
            QCoreApplication::translate("Launch",
                                        "no terminal was found to start it in (TERMINAL names "
                                        "none, and there is no x-terminal-emulator on the "
                                        "search path)")));
    QList<QByteArray> arguments = encodedArguments(options);
    arguments << QByteArrayLiteral("-e") << program.path;
    arguments += encodedArguments(command.arguments);
    return startWatched(terminal, arguments, commandLine, command, std::move(endedEarly));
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
                    std::function<void(const QString &message)> failed, bool inTerminal) {
    // An early end is told on the window's thread, as a failure to start is, and only while
    // the receiver is there.
    EndedEarly tell = [guard = QPointer<QObject>(receiver), hasReceiver = receiver != nullptr,
                       failed](const QString &message) {
        QMetaObject::invokeMethod(
            QCoreApplication::instance(),
            [=] {
                if (guard || !hasReceiver)
                    failed(message);
            },
            Qt::QueuedConnection);
    };
    // The same command line asked again while its look-up hangs waits for that one: clicking
    // on while nothing seems to happen starts it once, and costs no more threads.
    runOffThread<bool>(
        receiver,
        {.path = lookedUpOn(commandLine),
         .kind = inTerminal ? QStringLiteral("program in a terminal") : QStringLiteral("program"),
         .shared = true,
         .detail = commandLine,
         .failure = {QCoreApplication::translate("Launch", "Cannot start %1: %2."),
                     quoted(commandLine)}},
        [commandLine, inTerminal, tell] {
            return (inTerminal ? ShellInTerminal(commandLine, tell)
                               : Shell(commandLine, WindowStyle::NormalFocus, tell)) > 0;
        },
        [](bool) {}, std::move(failed));
}

void setEarlyEndSecondsForTesting(double seconds) {
    earlyEndSeconds = seconds;
}

int watchedProgramsForTesting() {
    return Watching::instance().watched();
}
