/*
 * Checks the program's answers to its command line in two ways. answerCommandLine is called
 * directly and its CommandLineAnswer fields are compared. The built program, whose path comes from
 * ZORV_PROGRAM, is also run as a child process with no display, and its exit code and output
 * streams are compared. An empty expected text requires that stream to be empty, while any other
 * text need only begin it. A last test runs the program under other locales and expects translated
 * texts.
 */
#include "commandline.h"

#include <QProcess>
#include <QProcessEnvironment>
#include <QTest>

using namespace Qt::StringLiterals;

class TestCommandLine : public QObject {
    Q_OBJECT

    // The real program, with no display at all: these answers must come before any window. It
    // answers in English unless a language is given.
    static QProcess *run(const QStringList &arguments, const QString &lang = u"C.UTF-8"_s) {
        auto *process = new QProcess;
        QProcessEnvironment env = QProcessEnvironment::systemEnvironment();
        // Clearing the display variables leaves the program no window to open. Clearing LANGUAGE,
        // LC_ALL and LC_MESSAGES, which would take precedence over LANG, lets the inserted LANG
        // alone choose the language.
        for (const char *name : {"DISPLAY", "WAYLAND_DISPLAY", "QT_QPA_PLATFORM", "LANGUAGE",
                                 "LC_ALL", "LC_MESSAGES", "ZORV_PSEUDO_LOCALE"})
            env.remove(QString::fromLatin1(name));
        env.insert(u"LANG"_s, lang);
        process->setProcessEnvironment(env);
        process->start(qEnvironmentVariable("ZORV_PROGRAM"), arguments);
        // The wait is capped at 30 seconds and its result is not checked, so a hang shows up as
        // failing comparisons in the caller.
        process->waitForFinished(30000);
        // The caller owns the returned process; the tests hold it in a unique_ptr.
        return process;
    }

  private slots:
    void answers_data() {
        QTest::addColumn<QStringList>("arguments");
        QTest::addColumn<bool>("startWindows");
        QTest::addColumn<int>("status");
        QTest::addColumn<QString>("output");
        QTest::addColumn<QString>("error");
        // With no arguments nothing is answered: windows start, the status is 0 and both texts are
        // empty.
        QTest::newRow("none") << QStringList() << true << 0 << ""
                              << "";
        QTest::newRow("--help") << QStringList{"--help"} << false << 0 << "Usage: zorv"
                                << "";
        QTest::newRow("-h") << QStringList{"-h"} << false << 0 << "Usage: zorv"
                            << "";
        QTest::newRow("--version") << QStringList{"--version"} << false << 0 << "zorv 2.1\n"
                                   << "";
        // An unknown option gives exit status 2 and an error, and opens no window.
        QTest::newRow("unknown") << QStringList{"--frobnicate"} << false << 2 << ""
                                 << "zorv: unknown option --frobnicate\nUsage: zorv";
        // "-style" takes "fusion" as its value and is passed over, so the error names the later
        // "-x".
        QTest::newRow("unknown after Qt's")
            << QStringList{"-style", "fusion", "-x"} << false << 2 << ""
            << "zorv: unknown option -x\n";
        // Qt's options and their values are passed over. "--help" here is the value of
        // "-qwindowtitle", so it is not answered and windows start.
        QTest::newRow("Qt's options") << QStringList{"-platform", "offscreen",     "--style=fusion",
                                                     "-reverse",  "-qwindowtitle", "--help"}
                                      << true << 0 << ""
                                      << "";
        // After "--", "--help" is an operand and not an option, so windows start.
        QTest::newRow("after --") << QStringList{"--", "--help"} << true << 0 << ""
                                  << "";
        QTest::newRow("operand") << QStringList{"notes.txt"} << true << 0 << ""
                                 << "";
    }
    void answers() {
        QFETCH(QStringList, arguments);
        QFETCH(bool, startWindows);
        QFETCH(int, status);
        QFETCH(QString, output);
        QFETCH(QString, error);
        const CommandLineAnswer answer = answerCommandLine(arguments);
        QCOMPARE(answer.startWindows, startWindows);
        QCOMPARE(answer.exitStatus, status);
        QVERIFY2(output.isEmpty() ? answer.output.isEmpty() : answer.output.startsWith(output),
                 qPrintable(answer.output));
        QVERIFY2(error.isEmpty() ? answer.error.isEmpty() : answer.error.startsWith(error),
                 qPrintable(answer.error));
        // section(u'\n', 1) gives everything after the first newline, so the usage text must begin
        // on the second line.
        if (!answer.error.isEmpty()) // one line of error, then the usage
            QVERIFY(answer.error.section(u'\n', 1).startsWith(u"Usage: zorv"));
    }

    void theProgramAnswersWithoutADisplay_data() {
        QTest::addColumn<QStringList>("arguments");
        QTest::addColumn<int>("status");
        QTest::addColumn<QByteArray>("out");
        QTest::addColumn<QByteArray>("err");
        QTest::newRow("--help") << QStringList{"--help"} << 0 << QByteArray("Usage: zorv")
                                << QByteArray();
        QTest::newRow("--version")
            << QStringList{"--version"} << 0 << QByteArray("zorv 2.1\n") << QByteArray();
        QTest::newRow("unknown") << QStringList{"--bogus"} << 2 << QByteArray()
                                 << QByteArray("zorv: unknown option --bogus\nUsage: zorv");
        // Without an option to answer, it goes on to the windows and finds no display.
        QTest::newRow("no option")
            << QStringList() << 1 << QByteArray() << QByteArray("zorv: no display");
    }
    void theProgramAnswersWithoutADisplay() {
        QFETCH(QStringList, arguments);
        QFETCH(int, status);
        QFETCH(QByteArray, out);
        QFETCH(QByteArray, err);
        std::unique_ptr<QProcess> process(run(arguments));
        // A normal exit rules out a crash before the exit code is compared.
        QCOMPARE(process->exitStatus(), QProcess::NormalExit);
        QCOMPARE(process->exitCode(), status);
        const QByteArray stdoutText = process->readAllStandardOutput();
        const QByteArray stderrText = process->readAllStandardError();
        QVERIFY2(out.isEmpty() ? stdoutText.isEmpty() : stdoutText.startsWith(out), stdoutText);
        QVERIFY2(err.isEmpty() ? stderrText.isEmpty() : stderrText.startsWith(err), stderrText);
    }

    // The terminal's answers come in the user's language, as the windows' texts do.
    void theProgramAnswersInTheUsersLanguage_data() {
        QTest::addColumn<QString>("lang");
        QTest::addColumn<QStringList>("arguments");
        QTest::addColumn<QByteArray>("out");
        QTest::addColumn<QByteArray>("err");
        QTest::newRow("--help, German")
            << u"de_DE.UTF-8"_s << QStringList{"--help"}
            << QByteArray("Aufruf: zorv [--help | --version]\n") << QByteArray();
        QTest::newRow("unknown option, French")
            << u"fr_FR.UTF-8"_s << QStringList{"--bogus"} << QByteArray()
            << QByteArray("zorv\u00a0: option inconnue --bogus\nUtilisation\u00a0: zorv");
        QTest::newRow("no display, Japanese")
            << u"ja_JP.UTF-8"_s << QStringList() << QByteArray()
            << QByteArray("zorv: ウィンドウを表示するディスプレイがありません");
    }
    // Only the two streams are compared here; the exit codes are checked by the test above.
    void theProgramAnswersInTheUsersLanguage() {
        QFETCH(QString, lang);
        QFETCH(QStringList, arguments);
        QFETCH(QByteArray, out);
        QFETCH(QByteArray, err);
        std::unique_ptr<QProcess> process(run(arguments, lang));
        const QByteArray stdoutText = process->readAllStandardOutput();
        const QByteArray stderrText = process->readAllStandardError();
        QVERIFY2(out.isEmpty() ? stdoutText.isEmpty() : stdoutText.startsWith(out), stdoutText);
        QVERIFY2(err.isEmpty() ? stderrText.isEmpty() : stderrText.startsWith(err), stderrText);
    }
};

QTEST_GUILESS_MAIN(TestCommandLine)
#include "tst_commandline.moc"
