#include "error.h"
#include "launch.h"
#include "testsupport.h"

#include <QFile>
#include <QTemporaryDir>
#include <QTest>

#include <cerrno>
#include <sys/wait.h>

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
            QVERIFY2(e.message().contains(u'\u201C' + commandLine + u'\u201D'),
                     qPrintable(e.message()));
            QVERIFY2(e.message().contains(reason), qPrintable(e.message()));
        }
    }
};

QTEST_GUILESS_MAIN(TestLaunch)
#include "tst_launch.moc"
