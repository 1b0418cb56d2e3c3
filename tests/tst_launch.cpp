#include "error.h"
#include "launch.h"
#include "testsupport.h"

#include <QFile>
#include <QTemporaryDir>
#include <QTest>

#include <QDir>
#include <QScopeGuard>

#include <atomic>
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
    file.write("#!/bin/sh\necho run >> '" + QFile::encodeName(marker) +
               "'\nfor a in \"$@\"; do echo \"$a\" >> '" + QFile::encodeName(marker) + "'; done\n");
    file.close();
    file.setPermissions(QFileDevice::ReadOwner | QFileDevice::WriteOwner | QFileDevice::ExeOwner);
    return path;
}

// Shell's process id, or -1 with the message shown when it raises an error.
qint64 started(const QString &commandLine) {
    try {
        return Shell(commandLine);
    } catch (const RuntimeError &e) {
        qWarning("%s", qPrintable(e.message()));
        return -1;
    }
}

// Sets an environment variable for one test, and back afterwards.
struct Environment {
    const char *name;
    QByteArray previous;
    bool wasSet;
    Environment(const char *n, const QByteArray &value)
        : name(n), previous(qgetenv(n)), wasSet(qEnvironmentVariableIsSet(n)) {
        qputenv(name, value);
    }
    ~Environment() {
        if (wasSet)
            qputenv(name, previous);
        else
            qunsetenv(name);
    }
};

// The processes started with `arguments` after the program's name (each followed by a NUL byte,
// as the kernel keeps them) that have not ended: ended ones not reaped yet are left out.
QList<pid_t> processesRunning(const QByteArray &arguments) {
    QList<pid_t> found;
    for (const QString &entry : QDir(QStringLiteral("/proc")).entryList(QDir::Dirs)) {
        bool isNumber = false;
        const pid_t pid = entry.toInt(&isNumber);
        if (!isNumber)
            continue;
        QFile cmdline(QStringLiteral("/proc/%1/cmdline").arg(pid));
        QFile stat(QStringLiteral("/proc/%1/stat").arg(pid));
        if (!cmdline.open(QIODevice::ReadOnly) || !stat.open(QIODevice::ReadOnly))
            continue;
        const QByteArray words = cmdline.readAll();
        if (words.mid(words.indexOf('\0') + 1) != arguments)
            continue;
        const QByteArray line = stat.readAll();
        const qsizetype end = line.lastIndexOf(')'); // after the name, which may hold anything
        if (end >= 0 && end + 2 < line.size() && line[end + 2] != 'Z' && line[end + 2] != 'X')
            found.append(pid);
    }
    return found;
}
} // namespace

class TestLaunch : public QObject {
    Q_OBJECT
  private slots:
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
        QTest::newRow("triple quote is a quote") << R"(echo """hi""")"
                                                 << "echo" << QStringList{R"("hi")"};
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
        QTest::newRow("lone quote: an empty word") << "\""
                                                   << "" << QStringList{};
        QTest::newRow("unclosed quote runs to the end") << "prog \"a  b"
                                                        << "prog" << QStringList{"a  b"};
        QTest::newRow("quotes inside a word join it") << "a\"\"b \"c\"d"
                                                      << "ab" << QStringList{"cd"};
        QTest::newRow("four quotes: a quote, then quoted") << "echo \"\"\"\" x\""
                                                           << "echo" << QStringList{"\" x"};
    }
    void parse() {
        QFETCH(QString, commandLine);
        QFETCH(QString, program);
        QFETCH(QStringList, arguments);
        const LaunchCommand command = parseCommandLine(commandLine);
        QCOMPARE(command.program, program);
        QCOMPARE(command.arguments, arguments);
    }

    void existingPathWithSpacesIsTheProgram() {
        QTemporaryDir dir;
        const QString marker = dir.filePath(QStringLiteral("marker"));
        const QString script = writeScript(dir, QStringLiteral("my tool.sh"), marker);
        // A prefix of the path that is also a program must never be started instead.
        writeScript(dir, QStringLiteral("my"), dir.filePath(QStringLiteral("wrong")));
        QCOMPARE(parseCommandLine(script).program, script);
        QVERIFY(Shell(script) > 0);
        QVERIFY(Shell(script) > 0);
        QTRY_COMPARE(readLines(marker), (QStringList{"run", "run"}));
        QVERIFY(!QFile::exists(dir.filePath(QStringLiteral("wrong"))));
    }

    void argumentsReachTheProgram() {
        QTemporaryDir dir;
        const QString marker = dir.filePath(QStringLiteral("marker"));
        const QString script = writeScript(dir, QStringLiteral("args.sh"), marker);
        Shell(script + R"( "two words" $HOME;x """q""")");
        QTRY_COMPARE(readLines(marker), (QStringList{"run", "two words", "$HOME;x", R"("q")"}));
    }

    // The program runs in the launcher's current directory, and the launcher keeps no child.
    void startedDetachedInTheCurrentDirectory() {
        QTemporaryDir dir;
        const QString marker = dir.filePath(QStringLiteral("marker"));
        const QString script = dir.filePath(QStringLiteral("where.sh"));
        writeFixture(script, "#!/bin/sh\npwd > '" + QFile::encodeName(marker) + "'\n");
        QFile::setPermissions(script, QFileDevice::ReadOwner | QFileDevice::ExeOwner);
        const CurrentDirectory inside(dir.path());
        QVERIFY(Shell(script) > 0);
        QTRY_COMPARE(readLines(marker), QStringList{QDir(dir.path()).canonicalPath()});
        errno = 0;
        QCOMPARE(::waitpid(-1, nullptr, WNOHANG), -1);
        QCOMPARE(errno, ECHILD);
    }

    // Programs beside the current directory, in it and in a relative folder, are never looked
    // up: only the absolute entry of PATH gives the program.
    void searchPathSkipsRelativeEntries_data() {
        QTest::addColumn<QByteArray>("entries"); // before the absolute entry
        QTest::newRow("dot") << QByteArray(".");
        QTest::newRow("relative folder") << QByteArray("bin");
        QTest::newRow("dot-slash folder") << QByteArray("./bin");
        QTest::newRow("empty entry") << QByteArray("");
        QTest::newRow("all of them") << QByteArray(".::bin:./bin");
    }
    void searchPathSkipsRelativeEntries() {
        QFETCH(QByteArray, entries);
        QTemporaryDir dir;
        const QString marker = dir.filePath(QStringLiteral("marker"));
        QVERIFY(QDir(dir.path()).mkpath(QStringLiteral("cwd/bin")));
        QVERIFY(QDir(dir.path()).mkpath(QStringLiteral("system")));
        writeScript(dir, QStringLiteral("cwd/t3a-prog"), dir.filePath(QStringLiteral("decoy")));
        writeScript(dir, QStringLiteral("cwd/bin/t3a-prog"), dir.filePath(QStringLiteral("decoy")));
        writeScript(dir, QStringLiteral("system/t3a-prog"), marker);
        const CurrentDirectory inside(dir.filePath(QStringLiteral("cwd")));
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
            QVERIFY2(e.message().contains(QStringLiteral("search path")), qPrintable(e.message()));
        }
        QTest::qWait(200);
        QVERIFY(!QFile::exists(dir.filePath(QStringLiteral("decoy"))));
    }

    // A/link points to ../B/sub, so A/link/../prog is B/prog to the kernel (and to a shell);
    // a textual clean-up of the path would make it A/prog. A script and a compiled program
    // take different roads to exec, so both are tried.
    void dotDotAfterALinkIsTheKernels_data() {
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
        const QString program = relative ? QStringLiteral("A/link/../prog")
                                         : dir.filePath(QStringLiteral("A/link/../prog"));
        QVERIFY(started(script ? program : program + u' ' + marker) > 0);
        QTRY_VERIFY(QFile::exists(marker));
        QTest::qWait(100);
        QVERIFY(!QFile::exists(dir.filePath(QStringLiteral("decoy"))));
    }

    // The current directory's name is not UTF-8; a path relative to it still starts the file.
    void currentDirectoryOfAnyBytes() {
        QTemporaryDir dir;
        const QString marker = dir.filePath(QStringLiteral("marker"));
        const QByteArray odd = QFile::encodeName(dir.path()) + "/odd\xff\xfe";
        QCOMPARE(::mkdir(odd.constData(), 0700), 0);
        const QByteArray script = odd + "/prog";
        const QByteArray text = "#!/bin/sh\necho run >> '" + QFile::encodeName(marker) + "'\n";
        const int fd = ::open(script.constData(), O_WRONLY | O_CREAT | O_CLOEXEC, 0700);
        QVERIFY(fd >= 0);
        QCOMPARE(::write(fd, text.constData(), text.size()), text.size());
        ::close(fd);
        const CurrentDirectory back(QDir::currentPath());
        QCOMPARE(::chdir(odd.constData()), 0);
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
        const QByteArray seconds = "1000." + QByteArray::number(::getpid());
        std::atomic<qint64> pid = 0;
        std::thread shell([&] { pid = started(QStringLiteral("sleep ") + seconds); });
        const auto endProgram = qScopeGuard([&] {
            for (pid_t running : processesRunning(seconds + '\0'))
                ::kill(running, SIGKILL);
            shell.join();
        });
        QTRY_VERIFY2_WITH_TIMEOUT(pid != 0, "Shell has not come back while the program runs",
                                  15000);
        QVERIFY(pid > 0);
        QCOMPARE(processesRunning(seconds + '\0'), QList<pid_t>{static_cast<pid_t>(pid.load())});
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
        QTest::newRow("not on PATH") << "nopath"
                                     << "search path";
        QTest::newRow("empty program name") << "emptyname"
                                            << "the program's name is empty.";
        QTest::newRow("lone quote") << "lonequote"
                                    << "A double quote is not closed";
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
        } else if (kind == u"plain") {
            commandLine = dir.filePath(QStringLiteral("data.txt"));
            QFile file(commandLine);
            QVERIFY(file.open(QIODevice::WriteOnly));
        } else if (kind == u"nopath") {
            commandLine = QStringLiteral("zorv-no-such-program-anywhere --help");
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
            QVERIFY2(e.message().contains(reason), qPrintable(e.message()));
        }
    }
};

QTEST_GUILESS_MAIN(TestLaunch)
#include "tst_launch.moc"
