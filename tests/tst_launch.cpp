/*
 * Checks how a command line becomes a started program. parseCommandLine splits the line into
 * words, and only double quotes group them. Shell and ShellInTerminal find the program, start it
 * detached and return its process id, or raise RuntimeError with a message that quotes the line as
 * typed. The anonymous-namespace helpers write executable scripts that log each run and its
 * arguments to a marker file, and scan /proc for live processes by their arguments. Early-end
 * reports come through an EndedEarly hook that EarlyEnds collects from the watch's thread, and
 * watchedProgramsForTesting shows when every watch has finished.
 */
#include "error.h"
#include "launch.h"
#include "testsupport.h"

#include <QFile>
#include <QTemporaryDir>
#include <QTest>

#include <QDir>
#include <QScopeGuard>

#include <atomic>
#include <mutex>
#include <thread>

#include <cerrno>
#include <csignal>
#include <fcntl.h>
#include <sys/stat.h>
#include <sys/wait.h>
#include <unistd.h>

namespace {
// A script that appends its arguments, one per line, to `marker`.
QString writeScript(const QTemporaryDir &dir, const QString &name, const QString &marker) {
    const QString path = dir.filePath(name);
    QFile file(path);
    file.open(QIODevice::WriteOnly);
    // Each start appends the line "run" and then each argument on its own line. A marker read
    // after two starts therefore holds two such blocks, as in {"run", "run"}.
    file.write("#!/bin/sh\necho run >> '" + QFile::encodeName(marker) +
               "'\nfor a in \"$@\"; do echo \"$a\" >> '" + QFile::encodeName(marker) + "'; done\n");
    file.close();
    // Owner-only read, write and execute bits. Without the execute bit the file would fall under
    // the "not executable" failure instead of running.
    file.setPermissions(QFileDevice::ReadOwner | QFileDevice::WriteOwner | QFileDevice::ExeOwner);
    return path;
}

// Shell's process id, or -1 with the message shown when it raises an error.
qint64 started(const QString &commandLine) {
    try {
        // The RuntimeError message is logged before returning -1, so a failing
        // QVERIFY(started(...) > 0) still shows why Shell refused.
        return Shell(commandLine);
    } catch (const RuntimeError &e) {
        qWarning("%s", qPrintable(e.message()));
        return -1;
    }
}

// The processes started with `arguments` after the program's name (each followed by a NUL byte,
// as the kernel keeps them) that have not ended: ended ones not reaped yet are left out.
QList<pid_t> processesRunning(const QByteArray &arguments) {
    QList<pid_t> found;
    for (const QString &entry : QDir(QStringLiteral("/proc")).entryList(QDir::Dirs)) {
        bool isNumber = false;
        // Entries such as "self" or "sys" are not numbers and are skipped.
        const pid_t pid = entry.toInt(&isNumber);
        if (!isNumber)
            continue;
        QFile cmdline(QStringLiteral("/proc/%1/cmdline").arg(pid));
        QFile stat(QStringLiteral("/proc/%1/stat").arg(pid));
        // A process can end between the directory listing and these opens, and such entries are
        // skipped.
        if (!cmdline.open(QIODevice::ReadOnly) || !stat.open(QIODevice::ReadOnly))
            continue;
        const QByteArray words = cmdline.readAll();
        // cmdline holds NUL-terminated words. Everything past the first NUL is compared, so
        // "sleep\0" followed by "1000.4321\0" leaves "1000.4321\0", and callers must pass that
        // trailing NUL. With no NUL, indexOf gives -1 and the whole content is compared.
        if (words.mid(words.indexOf('\0') + 1) != arguments)
            continue;
        const QByteArray line = stat.readAll();
        // stat reads "pid (name) S ...", so the state letter sits two characters after the last
        // ')'. Searching from the end keeps a ')' inside the name from misleading it.
        const qsizetype end = line.lastIndexOf(')'); // after the name, which may hold anything
        // State Z (zombie) or X (dead) means the process has ended but has not been reaped, and it
        // is left out.
        if (end >= 0 && end + 2 < line.size() && line[end + 2] != 'Z' && line[end + 2] != 'X')
            found.append(pid);
    }
    return found;
}
// The messages of early ends, as the watch tells them from its own thread.
class EarlyEnds {
  public:
    // The callable captures this, so the EarlyEnds object must outlive every call the watch makes
    // through it.
    EndedEarly hook() {
        return [this](const QString &message) {
            // The lock orders the watch thread's append against messages() calls from the test
            // thread.
            const std::lock_guard lock(m_mutex);
            m_messages.append(message);
        };
    }
    QStringList messages() {
        const std::lock_guard lock(m_mutex);
        // Returns a copy made under the lock, so the caller may use it after the lock is released.
        return m_messages;
    }

  private:
    std::mutex m_mutex;
    QStringList m_messages;
};

// Unlike writeScript, the file is left read and execute for the owner only, with the given text as
// its whole content.
QString writeExecutable(const QTemporaryDir &dir, const QString &name, const QByteArray &text) {
    const QString path = dir.filePath(name);
    writeFixture(path, text);
    QFile::setPermissions(path, QFileDevice::ReadOwner | QFileDevice::ExeOwner);
    return path;
}

// This process's resident memory in kB.
qint64 residentKilobytes() {
    QFile status(QStringLiteral("/proc/self/status"));
    status.open(QIODevice::ReadOnly);
    for (const QByteArray &line : status.readAll().split('\n'))
        if (line.startsWith("VmRSS:"))
            return line.mid(6).trimmed().split(' ').value(0).toLongLong();
    // Returns -1 when no VmRSS line is read.
    return -1;
}

// Every program's watch is over: its output ended, its early time passed.
bool allWatchesOver() {
    // Polls for up to 30 seconds while processing events, and returns false if a watch is still
    // counted then.
    return QTest::qWaitFor([] { return watchedProgramsForTesting() == 0; }, 30000);
}
} // namespace

// Each private slot is a test. A slot named X_data supplies the rows for X, and X reads them with
// QFETCH column by column.
class TestLaunch : public QObject {
    Q_OBJECT
  private slots:
    // A program that fails later than this has run as a program does.
    void initTestCase() { setEarlyEndSecondsForTesting(3); }

    void parse_data() {
        QTest::addColumn<QString>("commandLine");
        QTest::addColumn<QString>("program");
        QTest::addColumn<QStringList>("arguments");
        QTest::newRow("bare name") << "ls"
                                   << "ls" << QStringList{};
        QTest::newRow("arguments") << "ls -l /tmp"
                                   << "ls" << QStringList{"-l", "/tmp"};
        QTest::newRow("double quotes group") << R"(prog "two words" x)"
                                             << "prog" << QStringList{"two words", "x"};
        // Three quotes in a row give one literal quote, so """hi""" becomes the word "hi" with its
        // quotes kept.
        QTest::newRow("triple quote is a quote") << R"(echo """hi""")"
                                                 << "echo" << QStringList{R"("hi")"};
        // No shell runs, so ;, |, $, backquotes and > stay plain characters inside words.
        QTest::newRow("no shell") << "echo a;rm -rf x | y $HOME `z` > f"
                                  << "echo" << QStringList{"a;rm",  "-rf", "x", "|", "y",
                                                           "$HOME", "`z`", ">", "f"};
        QTest::newRow("single quotes are plain") << "echo 'a b'"
                                                 << "echo" << QStringList{"'a", "b'"};
        QTest::newRow("empty") << ""
                               << "" << QStringList{};
        QTest::newRow("blank") << "   "
                               << "" << QStringList{};
        QTest::newRow("quoted empty argument") << "prog \"\" x"
                                               << "prog" << QStringList{"", "x"};
        QTest::newRow("empty argument at the end") << "prog \"\""
                                                   << "prog" << QStringList{""};
        QTest::newRow("empty program name") << "\"\" x"
                                            << "" << QStringList{"x"};
        // A lone quote opens a word that is empty when the line ends, so there is neither a
        // program name nor arguments.
        QTest::newRow("lone quote: an empty word") << "\""
                                                   << "" << QStringList{};
        QTest::newRow("unclosed quote runs to the end") << "prog \"a  b"
                                                        << "prog" << QStringList{"a  b"};
        // Quoted and unquoted parts that touch form one word, so a""b is ab and "c"d is cd.
        QTest::newRow("quotes inside a word join it") << "a\"\"b \"c\"d"
                                                      << "ab" << QStringList{"cd"};
        // The first three quotes give a literal quote and the fourth opens a quoted part holding "
        // x". The result is the single word " x with the space kept.
        QTest::newRow("four quotes: a quote, then quoted") << "echo \"\"\"\" x\""
                                                           << "echo" << QStringList{"\" x"};
    }
    void parse() {
        QFETCH(QString, commandLine);
        QFETCH(QString, program);
        QFETCH(QStringList, arguments);
        // Only parses the line, and nothing is started.
        const LaunchCommand command = parseCommandLine(commandLine);
        QCOMPARE(command.program, program);
        QCOMPARE(command.arguments, arguments);
    }

    void existingPathWithSpacesIsTheProgram() {
        QTemporaryDir dir;
        const QString marker = dir.filePath(QStringLiteral("marker"));
        // The path holds a space. Plain splitting would make dir/my the program and tool.sh its
        // argument.
        const QString script = writeScript(dir, QStringLiteral("my tool.sh"), marker);
        // A prefix of the path that is also a program must never be started instead.
        writeScript(dir, QStringLiteral("my"), dir.filePath(QStringLiteral("wrong")));
        // The whole unquoted line is taken as the program because that path exists as written.
        QCOMPARE(parseCommandLine(script).program, script);
        // Started twice, and each Shell call returns without waiting, so the marker must end with
        // two runs.
        QVERIFY(Shell(script) > 0);
        QVERIFY(Shell(script) > 0);
        // QTRY polls because the detached program writes after Shell has returned.
        QTRY_COMPARE(readLines(marker), (QStringList{"run", "run"}));
        // Only the "my" script writes to "wrong", so its absence shows that the prefix was never
        // started.
        QVERIFY(!QFile::exists(dir.filePath(QStringLiteral("wrong"))));
    }

    void argumentsReachTheProgram() {
        QTemporaryDir dir;
        const QString marker = dir.filePath(QStringLiteral("marker"));
        const QString script = writeScript(dir, QStringLiteral("args.sh"), marker);
        // Arguments go straight to the program without a shell, so $HOME;x arrives unexpanded and
        // the triple quotes give the literal "q".
        Shell(script + R"( "two words" $HOME;x """q""")");
        QTRY_COMPARE(readLines(marker), (QStringList{"run", "two words", "$HOME;x", R"("q")"}));
    }

    // The program runs in the launcher's current directory, and the launcher keeps no child.
    void startedDetachedInTheCurrentDirectory() {
        QTemporaryDir dir;
        const QString marker = dir.filePath(QStringLiteral("marker"));
        const QString script = dir.filePath(QStringLiteral("where.sh"));
        // The sixth field of its stat is its session.
        writeFixture(script, "#!/bin/sh\npwd > '" + QFile::encodeName(marker) +
                                 "'\ncut -d' ' -f6 /proc/$$/stat >> '" + QFile::encodeName(marker) +
                                 "'\n");
        QFile::setPermissions(script, QFileDevice::ReadOwner | QFileDevice::ExeOwner);
        // Makes the temporary directory current while Shell runs, and the script's pwd then
        // records where it started.
        const CurrentDirectory inside(dir.path());
        const qint64 pid = Shell(script);
        QVERIFY(pid > 0);
        QTRY_COMPARE(readLines(marker).size(), 2);
        // Compared with the canonical path, so a symbolic link in the temporary path does not
        // change the result.
        QCOMPARE(readLines(marker)[0], QDir(dir.path()).canonicalPath());
        // A session of its own, led by the child that watched it for its first seconds.
        QVERIFY(readLines(marker)[1].toLongLong() != ::getsid(0));
        QVERIFY(readLines(marker)[1].toLongLong() != pid);
        // That child is gone once the program has ended.
        QTRY_VERIFY(::waitpid(-1, nullptr, WNOHANG) == -1 && errno == ECHILD);
    }

    // Programs beside the current directory, in it and in a relative folder, are never looked
    // up: only the absolute entry of PATH gives the program.
    void searchPathSkipsRelativeEntries_data() {
        QTest::addColumn<QByteArray>("entries"); // before the absolute entry
        QTest::newRow("dot") << QByteArray(".");
        QTest::newRow("relative folder") << QByteArray("bin");
        QTest::newRow("dot-slash folder") << QByteArray("./bin");
        // An empty entry, which a PATH search would otherwise treat as the current directory.
        QTest::newRow("empty entry") << QByteArray("");
        // Dot, empty, bin and ./bin together, all before the absolute entry.
        QTest::newRow("all of them") << QByteArray(".::bin:./bin");
    }
    void searchPathSkipsRelativeEntries() {
        QFETCH(QByteArray, entries);
        QTemporaryDir dir;
        const QString marker = dir.filePath(QStringLiteral("marker"));
        QVERIFY(QDir(dir.path()).mkpath(QStringLiteral("cwd/bin")));
        QVERIFY(QDir(dir.path()).mkpath(QStringLiteral("system")));
        // Both copies beside the current directory write to "decoy". Only the one in system writes
        // the marker.
        writeScript(dir, QStringLiteral("cwd/t3a-prog"), dir.filePath(QStringLiteral("decoy")));
        writeScript(dir, QStringLiteral("cwd/bin/t3a-prog"), dir.filePath(QStringLiteral("decoy")));
        writeScript(dir, QStringLiteral("system/t3a-prog"), marker);
        const CurrentDirectory inside(dir.filePath(QStringLiteral("cwd")));
        // PATH is the row's entries followed by the absolute system folder.
        const Environment path("PATH", entries + ':' + QFile::encodeName(dir.filePath("system")));
        QVERIFY(started(QStringLiteral("t3a-prog x")) > 0);
        QTRY_COMPARE(readLines(marker), (QStringList{"run", "x"}));
        QVERIFY(!QFile::exists(dir.filePath(QStringLiteral("decoy"))));

        // With no absolute entry that holds it, the program is not found at all.
        const Environment relativeOnly("PATH", entries.isEmpty() ? QByteArray(":") : entries);
        try {
            Shell(QStringLiteral("t3a-prog"));
            QFAIL("a program beside the current directory was started");
        } catch (const RuntimeError &e) {
            // The error is raised before anything is started, and it names the search path.
            QVERIFY2(e.message().contains(QStringLiteral("search path")), qPrintable(e.message()));
        }
        // Gives a wrongly started decoy time to create its file before the check below.
        QTest::qWait(200);
        QVERIFY(!QFile::exists(dir.filePath(QStringLiteral("decoy"))));
    }

    // A/link points to ../B/sub, so A/link/../prog is B/prog to the kernel (and to a shell);
    // a textual clean-up of the path would make it A/prog. A script and a compiled program
    // take different roads to exec, so both are tried.
    void dotDotAfterALinkIsTheKernels_data() {
        // When true, a script that writes "decoy" sits where a textual clean-up of the path would
        // lead.
        QTest::addColumn<bool>("decoy"); // A/prog exists
        QTest::addColumn<bool>("relative");
        QTest::addColumn<bool>("script");
        QTest::newRow("decoy, absolute") << true << false << true;
        QTest::newRow("decoy, relative") << true << true << true;
        QTest::newRow("no decoy, absolute") << false << false << true;
        QTest::newRow("no decoy, relative") << false << true << true;
        QTest::newRow("decoy, compiled program") << true << false << false;
    }
    void dotDotAfterALinkIsTheKernels() {
        QFETCH(bool, decoy);
        QFETCH(bool, relative);
        QFETCH(bool, script);
        QTemporaryDir dir;
        const QString marker = dir.filePath(QStringLiteral("marker"));
        QVERIFY(QDir(dir.path()).mkpath(QStringLiteral("A")));
        QVERIFY(QDir(dir.path()).mkpath(QStringLiteral("B/sub")));
        // The link target is relative and is resolved from A, so A/link is dir/B/sub.
        QVERIFY(QFile::link(QStringLiteral("../B/sub"), dir.filePath(QStringLiteral("A/link"))));
        if (decoy)
            writeScript(dir, QStringLiteral("A/prog"), dir.filePath(QStringLiteral("decoy")));
        if (script) {
            writeScript(dir, QStringLiteral("B/prog"), marker);
        } else {
            // A copy of `touch` creates the marker file.
            QVERIFY(QFile::copy(QStringLiteral("/usr/bin/touch"), dir.filePath("B/prog")));
            QFile::setPermissions(dir.filePath("B/prog"),
                                  QFileDevice::ReadOwner | QFileDevice::ExeOwner);
        }
        const CurrentDirectory inside(dir.path());
        // The relative form is resolved against the current directory set just above.
        const QString program = relative ? QStringLiteral("A/link/../prog")
                                         : dir.filePath(QStringLiteral("A/link/../prog"));
        // The copy of touch gets the marker as its argument and creates it, while a script writes
        // the marker itself.
        QVERIFY(started(script ? program : program + u' ' + marker) > 0);
        QTRY_VERIFY(QFile::exists(marker));
        // A short wait so that a decoy started as well would have had time to write its file.
        QTest::qWait(100);
        QVERIFY(!QFile::exists(dir.filePath(QStringLiteral("decoy"))));
    }

    // The current directory's name is not UTF-8; a path relative to it still starts the file.
    void currentDirectoryOfAnyBytes() {
        QTemporaryDir dir;
        const QString marker = dir.filePath(QStringLiteral("marker"));
        // The folder name is kept as bytes because it cannot pass through QString unchanged.
        const QByteArray odd = QFile::encodeName(dir.path()) + "/odd\xff\xfe";
        QCOMPARE(::mkdir(odd.constData(), 0700), 0);
        const QByteArray script = odd + "/prog";
        const QByteArray text = "#!/bin/sh\necho run >> '" + QFile::encodeName(marker) + "'\n";
        // Created with raw open and mode 0700, so Qt's encoding of file names never touches the
        // odd path.
        const int fd = ::open(script.constData(), O_WRONLY | O_CREAT | O_CLOEXEC, 0700);
        QVERIFY(fd >= 0);
        QCOMPARE(::write(fd, text.constData(), text.size()), text.size());
        ::close(fd);
        // Holds the starting directory, taken before chdir moves into the odd folder.
        const CurrentDirectory back(QDir::currentPath());
        QCOMPARE(::chdir(odd.constData()), 0);
        // The relative ./prog must be found under the byte-exact current directory.
        QVERIFY(started(QStringLiteral("./prog")) > 0);
        QTRY_COMPARE(readLines(marker), QStringList{"run"});
        ::unlink(script.constData()); // QTemporaryDir removes only names it can spell
        ::chdir(QFile::encodeName(dir.path()).constData());
        QCOMPARE(::rmdir(odd.constData()), 0);
    }

    // Shell returns while the program runs: it waits for the exec, never for the program. The
    // program here runs until this test ends it; a number of seconds of this test's own tells
    // it from any other program.
    void returnsWhileTheProgramRuns() {
        // For pid 4321 this gives "1000.4321", a duration that only this run uses, so
        // processesRunning matches this program alone.
        const QByteArray seconds = "1000." + QByteArray::number(::getpid());
        std::atomic<qint64> pid = 0;
        // Shell runs on its own thread, so a Shell that waited for the program would leave pid at
        // 0 and fail the check below.
        std::thread shell([&] { pid = started(QStringLiteral("sleep ") + seconds); });
        // Kills the sleep before join, so a Shell still waiting on it can return. This also runs
        // when a check fails.
        const auto endProgram = qScopeGuard([&] {
            for (pid_t running : processesRunning(seconds + '\0'))
                ::kill(running, SIGKILL);
            shell.join();
        });
        // Allows Shell 15 seconds to come back.
        QTRY_VERIFY2_WITH_TIMEOUT(pid != 0, "Shell has not come back while the program runs",
                                  15000);
        QVERIFY(pid > 0);
        // Exactly one live process has these arguments, and its id is the one Shell returned.
        QCOMPARE(processesRunning(seconds + '\0'), QList<pid_t>{static_cast<pid_t>(pid.load())});
    }

    // A program that fails at once is told of, with the last lines it wrote: status or signal.
    void earlyEndsAreTold_data() {
        QTest::addColumn<QByteArray>("script");
        QTest::addColumn<QStringList>("said");
        QTest::addColumn<QStringList>("unsaid");
        QTest::newRow("status 3") << QByteArray("echo 'cannot find config' >&2\nexit 3\n")
                                  << QStringList{"ended with status 3.", "cannot find config"}
                                  << QStringList{};
        // kill -SEGV $$ sends the shell itself SIGSEGV, so it ends by a signal and the message
        // gives that signal's description.
        QTest::newRow("a crash") << QByteArray("echo 'about to crash' >&2\nkill -SEGV $$\n")
                                 << QStringList{"was ended by a signal: Segmentation fault.",
                                                "about to crash"}
                                 << QStringList{};
        // The last 4 kB only, whole lines, at most ten of them.
        QTest::newRow("long output")
            << QByteArray("i=0; while [ $i -lt 3000 ]; do echo \"line $i\" >&2; i=$((i+1)); "
                          "done\nexit 1\n")
            << QStringList{"ended with status 1.", "line 2990\nline 2991", "line 2999"}
            << QStringList{"line 2989", "line 1\n"};
        // The escape bytes around the text must be removed, while the words "red alert" remain.
        QTest::newRow("terminal escapes")
            << QByteArray("printf '\\033[31mred alert\\033[0m\\n' >&2\n"
                          "exit 4\n")
            << QStringList{"ended with status 4.", "red alert"} << QStringList{"\x1b", "[31m"};
        // With nothing written, no "last lines" part appears.
        QTest::newRow("no output") << QByteArray("exit 2\n") << QStringList{"ended with status 2."}
                                   << QStringList{"last lines"};
        // This row is added only when the test's own standard output is not a terminal.
        if (!::isatty(STDOUT_FILENO))
            QTest::newRow("standard output too")
                << QByteArray("echo 'to the output'\nexit 5\n")
                << QStringList{"ended with status 5.", "to the output"} << QStringList{};
    }
    void earlyEndsAreTold() {
        QFETCH(QByteArray, script);
        QFETCH(QStringList, said);
        QFETCH(QStringList, unsaid);
        QTemporaryDir dir;
        const QString program =
            writeExecutable(dir, QStringLiteral("fails.sh"), "#!/bin/sh\n" + script);
        EarlyEnds ends;
        // The hook is the path the watch's report takes. The argument checks that the message
        // quotes the whole line, not just the program.
        QVERIFY(Shell(program + QStringLiteral(" an-argument"), WindowStyle::NormalFocus,
                      ends.hook()) > 0);
        // Polls because the report arrives from the watch's thread after Shell has returned.
        QTRY_COMPARE(ends.messages().size(), 1);
        const QString message = ends.messages()[0];
        // The message opens with the quote and isolate marks and then the line exactly as typed.
        QVERIFY2(message.startsWith(QString::fromUtf16(u"\u201C\u2068") + program +
                                    QStringLiteral(" an-argument")),
                 qPrintable(message));
        for (const QString &part : said)
            QVERIFY2(message.contains(part), qPrintable(message));
        for (const QString &part : unsaid)
            QVERIFY2(!message.contains(part), qPrintable(message));
        // The size stays bounded even for the row that writes 3000 lines.
        QVERIFY(message.size() < 1500);
        QVERIFY(allWatchesOver());
        // Checked again after every watch is over, so the same early end is never reported twice.
        QCOMPARE(ends.messages().size(), 1);
    }

    // A compiled program whose shared library is missing: the loader's own line says which.
    void missingLibraryIsNamed() {
        QFile grep(QStringLiteral("/usr/bin/grep"));
        QVERIFY(grep.open(QIODevice::ReadOnly));
        QByteArray bytes = grep.readAll();
        // The replacement name has the same 15 characters, which keeps the binary's string offsets
        // intact while naming a library that is not there.
        const QByteArray needed = "libpcre2-8.so.0"; // a name of the same length, not there:
        // The name must be present with its terminating NUL, or the test is skipped.
        if (!bytes.contains(needed + '\0'))
            QSKIP("grep here needs no libpcre2-8.so.0");
        bytes.replace(needed + '\0', QByteArray("libzorv-miss.so") + '\0');
        QTemporaryDir dir;
        const QString program = writeExecutable(dir, QStringLiteral("needs-a-library"), bytes);
        EarlyEnds ends;
        QVERIFY(Shell(program + QStringLiteral(" x"), WindowStyle::NormalFocus, ends.hook()) > 0);
        QTRY_COMPARE(ends.messages().size(), 1);
        const QString message = ends.messages()[0];
        // Status 127 and the "error while loading shared libraries" line come from the dynamic
        // loader, which fails before the program's own code runs.
        QVERIFY2(message.contains(QStringLiteral("ended with status 127.")), qPrintable(message));
        QVERIFY2(message.contains(QStringLiteral("error while loading shared libraries: "
                                                 "libzorv-miss.so")),
                 qPrintable(message));
    }

    // Ending well, or failing after its first seconds, says nothing.
    void quietEnds_data() {
        QTest::addColumn<QByteArray>("script");
        QTest::newRow("ends well") << QByteArray("echo 'a warning' >&2\nexit 0\n");
        // sleep 5 outlasts the 3-second early window set in initTestCase, so the status 1 arrives
        // late.
        QTest::newRow("fails late") << QByteArray("echo 'late' >&2\nsleep 5\nexit 1\n");
    }
    void quietEnds() {
        QFETCH(QByteArray, script);
        QTemporaryDir dir;
        const QString program =
            writeExecutable(dir, QStringLiteral("quiet.sh"), "#!/bin/sh\n" + script);
        EarlyEnds ends;
        QVERIFY(Shell(program, WindowStyle::NormalFocus, ends.hook()) > 0);
        // Waits until the watch has begun or already reported, so allWatchesOver cannot pass
        // before the watch starts.
        QTRY_VERIFY(watchedProgramsForTesting() > 0 || ends.messages().size() > 0);
        QVERIFY(allWatchesOver());
        QCOMPARE(ends.messages(), QStringList{});
    }

    // 100 MB on standard error, then on running: never held up, the memory kept bounded, and
    // nothing said once its first seconds are over.
    void muchOutputNeverBlocks() {
        QTemporaryDir dir;
        const QString marker = dir.filePath(QStringLiteral("written"));
        // The extra 1 keeps this duration apart from returnsWhileTheProgramRuns: pid 4321 gives
        // 1000.43211.
        const QByteArray seconds = "1000." + QByteArray::number(::getpid()) + "1";
        // Writes 100 MiB of zeros and then a newline to standard error, touches the marker, and
        // execs sleep. The sleep keeps the same process and the same standard error.
        const QString program = writeExecutable(
            dir, QStringLiteral("chatty.sh"),
            "#!/bin/sh\ndd if=/dev/zero bs=1M count=100 status=none >&2\necho x | tr x '\\n' "
            ">&2\ntouch '" +
                QFile::encodeName(marker) + "'\nexec sleep " + seconds + "\n");
        const auto endProgram = qScopeGuard([&] {
            for (pid_t running : processesRunning(seconds + '\0'))
                ::kill(running, SIGKILL);
        });
        const qint64 before = residentKilobytes();
        EarlyEnds ends;
        QVERIFY(Shell(program, WindowStyle::NormalFocus, ends.hook()) > 0);
        // Up to 60 seconds. If the output were not read, dd would block on a full pipe and the
        // marker would never appear.
        QTRY_VERIFY_WITH_TIMEOUT(QFile::exists(marker), 60000);
        // One process runs the sleep once the shell has exec'd into it.
        QTRY_COMPARE(processesRunning(seconds + '\0').size(), 1);
        // 3.5 seconds takes the program past the 3-second early window.
        QTest::qWait(3500); // past its first seconds
        QCOMPARE(ends.messages(), QStringList{});
        const qint64 grown = residentKilobytes() - before;
        qInfo("memory grew by %lld kB while 100 MB were read", grown);
        // Growth under 20 MB while 100 MB went through shows that the output is not kept whole.
        QVERIFY(grown < 20 * 1024);
        // The sleep still holds the standard error pipe open, so its watch goes on reading.
        QCOMPARE(watchedProgramsForTesting(), 1); // its output is still read
        // Killing the sleep closes the pipe and ends the watch. A death by signal after the window
        // must still say nothing.
        for (pid_t running : processesRunning(seconds + '\0'))
            ::kill(running, SIGKILL);
        QVERIFY(allWatchesOver());
        QCOMPARE(ends.messages(), QStringList{});
    }

    // A file that is there but cannot be started says why, not that it is missing.
    void execFailuresNameTheCause_data() {
        QTest::addColumn<QByteArray>("text");
        QTest::addColumn<QStringList>("said");
        // The file exists but its interpreter does not, and the message names the interpreter
        // rather than calling the file missing.
        QTest::newRow("bad interpreter")
            << QByteArray("#!/usr/bin/nonexistent-interp -x\necho hi\n")
            << QStringList{"the interpreter", "/usr/bin/nonexistent-interp",
                           "named on its first line does not exist (bad interpreter)."};
        // No #! line, so the kernel refuses to exec the file as a program.
        QTest::newRow("no #! line (ENOEXEC)")
            << QByteArray("echo this is no program\n")
            << QStringList{"it is not a program the system can start"};
        QTest::newRow("a document marked executable")
            << QByteArray("%PDF-1.4 not a program\x01\x02")
            << QStringList{"it is not a program the system can start"};
    }
    void execFailuresNameTheCause() {
        QFETCH(QByteArray, text);
        QFETCH(QStringList, said);
        QTemporaryDir dir;
        // The name holds a space, and the whole absolute path is the command line.
        const QString program = writeExecutable(dir, QStringLiteral("odd file"), text);
        const CurrentDirectory inside(dir.path());
        try {
            Shell(program);
            QFAIL("no error was raised");
        } catch (const RuntimeError &e) {
            for (const QString &part : said)
                QVERIFY2(e.message().contains(part), qPrintable(e.message()));
        }
        // No watch may remain for a start that failed.
        QVERIFY(allWatchesOver());
    }

    // Started in the user's terminal: TERMINAL (with its own words), else x-terminal-emulator
    // on the search path, given -e, the program's path as looked up, and its arguments.
    void inATerminal_data() {
        QTest::addColumn<QByteArray>("terminal"); // TERMINAL, where "@" stands for the folder
        QTest::addColumn<bool>("fallback");       // an x-terminal-emulator on PATH
        QTest::addColumn<QStringList>("arguments");
        const QStringList command{"-e", "@/prog", "two words", "$HOME;x"};
        // TERMINAL's own words are split like a command line, so "a title" stays one argument. The
        // fallback is present but unused.
        QTest::newRow("TERMINAL with options")
            << QByteArray("@/term --title \"a title\"") << true
            << QStringList{"term", "--title", "a title"} + command;
        // A bare name in TERMINAL is looked up on PATH, and with no fallback present the term
        // script must be the one started.
        QTest::newRow("TERMINAL by name on PATH")
            << QByteArray("term") << false << QStringList{"term"} + command;
        QTest::newRow("x-terminal-emulator")
            << QByteArray() << true << QStringList{"x-terminal-emulator"} + command;
        // A TERMINAL that names nothing found falls back to x-terminal-emulator.
        QTest::newRow("TERMINAL names none") << QByteArray("no-such-terminal") << true
                                             << QStringList{"x-terminal-emulator"} + command;
        // With neither, ShellInTerminal raises and nothing starts.
        QTest::newRow("no terminal at all") << QByteArray() << false << QStringList{};
    }
    void inATerminal() {
        QFETCH(QByteArray, terminal);
        QFETCH(bool, fallback);
        QFETCH(QStringList, arguments);
        QTemporaryDir dir;
        const QString marker = dir.filePath(QStringLiteral("marker"));
        // A stand-in terminal writes its name and arguments, one a line.
        const QByteArray records = "#!/bin/sh\necho \"${0##*/}\" >> '" + QFile::encodeName(marker) +
                                   "'\nfor a in \"$@\"; do echo \"$a\" >> '" +
                                   QFile::encodeName(marker) + "'; done\n";
        writeExecutable(dir, QStringLiteral("term"), records);
        if (fallback)
            writeExecutable(dir, QStringLiteral("x-terminal-emulator"), records);
        // An empty script that the terminal is asked to run.
        writeExecutable(dir, QStringLiteral("prog"), "#!/bin/sh\n");
        const QByteArray folder = QFile::encodeName(dir.path());
        const Environment path("PATH", folder); // the system's own terminal is not looked at
        // Each '@' is replaced with the folder in place, so "@/term" becomes the script's absolute
        // path.
        const Environment named("TERMINAL", terminal.replace('@', folder));
        const QString commandLine = QStringLiteral(R"(prog "two words" $HOME;x)");
        EarlyEnds ends;
        if (arguments.isEmpty()) {
            try {
                ShellInTerminal(commandLine, ends.hook());
                QFAIL("started without a terminal");
            } catch (const RuntimeError &e) {
                QVERIFY2(e.message().contains(QStringLiteral("no terminal was found")),
                         qPrintable(e.message()));
            }
            return;
        }
        QVERIFY(ShellInTerminal(commandLine, ends.hook()) > 0);
        // The expected "@/prog" becomes the absolute path, because the program is passed as found
        // on PATH.
        arguments.replaceInStrings(QStringLiteral("@"), dir.path());
        QTRY_COMPARE(readLines(marker), arguments);
        QVERIFY(allWatchesOver());
        // The recording script ends at once with status 0, so nothing is reported.
        QCOMPARE(ends.messages(), QStringList{});
    }

    void failures_data() {
        QTest::addColumn<QString>("kind");
        QTest::addColumn<QString>("reason");
        QTest::newRow("empty") << "empty"
                               << "empty";
        QTest::newRow("missing program") << "missing"
                                         << "does not exist";
        QTest::newRow("directory") << "directory"
                                   << "is a directory";
        QTest::newRow("not executable") << "plain"
                                        << "not executable";
        QTest::newRow("not executable, a space in its name") << "plain with space"
                                                             << "not executable";
        QTest::newRow("not on PATH") << "nopath"
                                     << "search path";
        QTest::newRow("not on PATH, alone") << "nopath alone"
                                            << "search path";
        // An empty quoted pair as the first word leaves the program's name empty.
        QTest::newRow("empty program name") << "emptyname"
                                            << "the program's name is empty.";
        QTest::newRow("lone quote") << "lonequote"
                                    << "A double quote is not closed";
        // The unclosed quote is reported even though the program is also unknown.
        QTest::newRow("unclosed quote, unknown program") << "unclosed"
                                                         << "A double quote is not closed";
    }
    void failures() {
        QFETCH(QString, kind);
        QFETCH(QString, reason);
        QTemporaryDir dir;
        QString commandLine;
        if (kind == u"missing") {
            commandLine = dir.filePath(QStringLiteral("absent")) + QStringLiteral(" arg");
        } else if (kind == u"directory") {
            commandLine = dir.path();
        } else if (kind.startsWith(u"plain")) {
            // Creates an empty file without the execute bit. The spaced name checks that the path
            // is still taken whole.
            commandLine = dir.filePath(kind.endsWith(u"space") ? QStringLiteral("data file.txt")
                                                               : QStringLiteral("data.txt"));
            QFile file(commandLine);
            // Opening for writing creates the file, and QFile closes it when it goes out of scope.
            QVERIFY(file.open(QIODevice::WriteOnly));
        } else if (kind.startsWith(u"nopath")) {
            commandLine = QStringLiteral("zorv-no-such-program-anywhere");
            // Without " --help" the unknown name is the whole line, which checks that the line is
            // still named only once.
            if (!kind.endsWith(u"alone"))
                commandLine += QStringLiteral(" --help");
        } else if (kind == u"emptyname") {
            commandLine = QStringLiteral("\"\" x");
        } else if (kind == u"lonequote") {
            commandLine = QStringLiteral("\"");
        } else if (kind == u"unclosed") {
            commandLine = QStringLiteral("zorv-no-such-program \"x");
        }
        try {
            Shell(commandLine);
            QFAIL("no error was raised");
        } catch (const RuntimeError &e) {
            // The line as typed, isolated within its quotes.
            QVERIFY2(e.message().contains(QString::fromUtf16(u"\u201C\u2068") + commandLine +
                                          QString::fromUtf16(u"\u2069\u201D")),
                     qPrintable(e.message()));
            // The row's reason must appear next to the quoted line.
            QVERIFY2(e.message().contains(reason), qPrintable(e.message()));
            // Named once: a program alone on the line is the line.
            if (!commandLine.isEmpty())
                QVERIFY2(e.message().count(commandLine) == 1, qPrintable(e.message()));
        }
    }
};

// Runs every slot under a QCoreApplication with no GUI. The moc include supplies the Q_OBJECT code
// for this class, which is defined in a .cpp file.
QTEST_GUILESS_MAIN(TestLaunch)
#include "tst_launch.moc"
