// Work off the window's thread: who gets an answer, how many threads a volume that does not
// answer may cost, and what the user is told when no thread or no memory can be had. Held work
// waits at a gate of the test's own, as a call held in the kernel waits for its volume.

#include "backgroundread.h"
#include "error.h"
#include "offthread.h"
#include "testsupport.h"

#include <QApplication>
#include <QSignalSpy>
#include <QStorageInfo>
#include <QTemporaryDir>
#include <QTest>
#include <QThread>

#include <atomic>
#include <condition_variable>
#include <dlfcn.h>
#include <mutex>
#include <new>

namespace {
// Work that waits here until the gate opens; bounded, so that a fault fails the test rather
// than hangs it.
struct Gate {
    std::mutex mutex;
    std::condition_variable opened;
    bool open = false;
    std::atomic<int> entered = 0;
    std::atomic<int> waiting = 0;

    void pass() {
        ++entered;
        ++waiting;
        std::unique_lock lock(mutex);
        opened.wait_for(lock, std::chrono::seconds(20), [this] { return open; });
        --waiting;
    }
    void release() {
        {
            const std::lock_guard lock(mutex);
            open = true;
        }
        opened.notify_all();
    }
};

bool onWindowThread() {
    return QThread::currentThread() == QCoreApplication::instance()->thread();
}

const QString kind = QStringLiteral("test");

// A readlink of a path under this one waits at `readlinkGate`, as a call held in the kernel by
// a volume that does not answer.
std::mutex readlinkMutex;
QByteArray holdReadlinksUnder;
Gate *readlinkGate = nullptr;
} // namespace

// The hardened headers declare readlink inline, and clang takes a definition of the same name
// for a second one: the interposer is a function of its own name that takes the symbol's name.
extern "C" ssize_t interposedReadlink(const char *, char *, size_t) __asm__("readlink");

extern "C" ssize_t interposedReadlink(const char *path, char *buffer, size_t size) {
    static const auto next =
        reinterpret_cast<ssize_t (*)(const char *, char *, size_t)>(::dlsym(RTLD_NEXT, "readlink"));
    Gate *gate = nullptr;
    {
        const std::lock_guard lock(readlinkMutex);
        const QByteArrayView p(path);
        if (!holdReadlinksUnder.isEmpty() &&
            (p == holdReadlinksUnder || p.startsWith(holdReadlinksUnder + '/')))
            gate = readlinkGate;
    }
    if (gate)
        gate->pass();
    return next(path, buffer, size);
}

class TestOffThread : public QObject {
    Q_OBJECT
    QTemporaryDir dir;
    std::unique_ptr<Gate> gate;

    // A path on the temporary folder's volume.
    QString onVolume(int n = 0) const { return dir.filePath(QString::number(n)); }
    // Waits until every piece of test work has handed its answer over, and takes the answers.
    void settle() {
        QTRY_COMPARE(offThreadWorkForTesting(kind), 0);
        QCoreApplication::processEvents(); // the answers, posted before the count went down
    }
    // Waits until the threads of earlier work have ended, so that a test starts with none.
    void noThreadsLeft() {
        setOffThreadLimitsForTesting({.idleEndSeconds = 0});
        QTRY_COMPARE(offThreadThreadsForTesting(), 0);
    }

  private slots:
    void init() {
        gate = std::make_unique<Gate>();
        setOffThreadLimitsForTesting({});
        setNoThreadsForTesting(false);
    }
    void cleanup() {
        {
            const std::lock_guard lock(readlinkMutex);
            holdReadlinksUnder.clear();
        }
        gate->release();
        setNoThreadsForTesting(false);
        settle();
        setOffThreadLimitsForTesting({});
    }

    // Only the latest request of a line is answered; the older one is asked to stop, and its
    // answer, when it comes at last, is dropped.
    void newerRequestVoidsTheOlderAnswer() {
        QObject receiver;
        OffThreadLine line(&receiver);
        QStringList answers;
        bool olderStopped = false;
        const auto answer = [&](const QString &text) { answers.append(text); };
        const auto failed = [&](const QString &message) { answers.append(message); };
        line.run<QString>(
            {.path = onVolume(1), .kind = kind, .stop = [&] { olderStopped = true; }},
            [g = gate.get()] {
                g->pass();
                return QStringLiteral("older");
            },
            answer, failed);
        QTRY_COMPARE(gate->waiting.load(), 1);
        line.run<QString>(
            {.path = onVolume(2), .kind = kind}, [] { return QStringLiteral("newer"); }, answer,
            failed);
        QTRY_COMPARE(answers, QStringList{"newer"});
        QVERIFY(olderStopped);
        QVERIFY(!line.isWaiting());
        gate->release();
        settle();
        QCOMPARE(answers, QStringList{"newer"});
    }

    // The same shared work asked again while it hangs is not asked anew: every asker waits for
    // the one answer, and a line asking it again keeps it going rather than stopping it.
    void sharedWorkIsAskedOnce() {
        setOffThreadLimitsForTesting({.heldAfterSeconds = 0});
        QObject receiver;
        OffThreadLine line(&receiver);
        int answers = 0;
        bool stopped = false;
        const auto ask = [&](QObject *to) {
            return runOffThread<int>(
                to,
                {.path = onVolume(), .kind = kind, .shared = true, .stop = [&] { stopped = true; }},
                [g = gate.get()] {
                    g->pass();
                    return 7;
                },
                [&](int n) { answers += n; }, [](const QString &) {});
        };
        std::vector<OffThreadRequest> requests{ask(&receiver)};
        QTRY_COMPARE(gate->waiting.load(), 1);
        for (int i = 1; i < 20; ++i)
            requests.push_back(ask(&receiver));
        for (int i = 0; i < 3; ++i)
            line.run<int>(
                {.path = onVolume(), .kind = kind, .shared = true}, [] { return -1000; },
                [&](int n) { answers += n; }, [](const QString &) {});
        QVERIFY(!stopped);
        gate->release();
        QTRY_COMPARE(answers, 21 * 7);
        QCOMPARE(gate->entered.load(), 1);
        settle();
        QCOMPARE(answers, 21 * 7);
    }

    // Shared work that answers as usual is asked anew: the second answer is as new as its asking
    // (a file changed meanwhile), and a program started twice starts twice.
    void sharedWorkAnsweringAsUsualIsAskedAgain() {
        setOffThreadLimitsForTesting({.heldAfterSeconds = 1000});
        int answers = 0;
        const auto ask = [&] {
            runOffThread<int>(
                nullptr, {.path = onVolume(), .kind = kind, .shared = true},
                [g = gate.get()] {
                    g->pass();
                    return 1;
                },
                [&](int n) { answers += n; }, [](const QString &) {});
        };
        ask();
        QTRY_COMPARE(gate->waiting.load(), 1);
        ask();
        QTRY_COMPARE(gate->waiting.load(), 2);
        gate->release();
        QTRY_COMPARE(answers, 2);
    }

    // A receiver deleted while its work runs gets nothing, neither the answer nor the failure.
    void receiverGoneBeforeItsAnswer_data() {
        QTest::addColumn<bool>("fails");
        QTest::newRow("answer") << false;
        QTest::newRow("failure") << true;
    }
    void receiverGoneBeforeItsAnswer() {
        QFETCH(bool, fails);
        auto *receiver = new QObject;
        bool told = false;
        runOffThread<QString>(
            receiver, {.path = onVolume(), .kind = kind},
            [g = gate.get(), fails] {
                g->pass();
                if (fails)
                    throw RuntimeError(QStringLiteral("failed"));
                return QStringLiteral("answer");
            },
            [&](const QString &) { told = true; }, [&](const QString &) { told = true; });
        QTRY_COMPARE(gate->waiting.load(), 1);
        delete receiver;
        gate->release();
        settle();
        QVERIFY(!told);
    }

    // A hundred pieces of work held on one volume take a few threads; work on another volume
    // still runs, also when the shared limit is smaller than what the held volume took.
    void heldVolumeLeavesTheOthersRunning_data() {
        QTest::addColumn<int>("sharedThreads");
        QTest::newRow("shared limit above the volume's") << 8;
        QTest::newRow("shared limit below the volume's") << 2;
    }
    void heldVolumeLeavesTheOthersRunning() {
        QFETCH(int, sharedThreads);
        noThreadsLeft();
        setOffThreadLimitsForTesting({.threadsPerVolume = 3,
                                      .sharedThreads = sharedThreads,
                                      .heldAfterSeconds = 0.2,
                                      .silentAfterSeconds = 1000});
        QVERIFY(QStorageInfo(dir.path()).device() !=
                QStorageInfo(QStringLiteral("/proc")).device());
        int held = 0;
        for (int i = 0; i < 100; ++i)
            runOffThread<int>(
                nullptr, {.path = onVolume(i), .kind = kind},
                [g = gate.get()] {
                    g->pass();
                    return 1;
                },
                [&](int n) { held += n; }, [](const QString &) {});
        QTRY_COMPARE(gate->waiting.load(), 3);
        bool otherDone = false;
        runOffThread<bool>(
            nullptr, {.path = QStringLiteral("/proc/self/status"), .kind = kind},
            [] { return !onWindowThread(); }, [&](bool offThread) { otherDone = offThread; },
            [](const QString &) {});
        QTRY_VERIFY(otherDone);
        QCOMPARE(gate->entered.load(), 3); // the held volume took no more threads
        QCOMPARE(held, 0);
        gate->release();
        QTRY_COMPARE(held, 100);
    }

    // Links on one volume into another (the temporary folder and /dev/shm): work is the
    // volume's its path leads to. Held work through the links holds that volume alone, the
    // message names it, and work beside the links runs; more work through them waits in that
    // volume's queue.
    void workThroughALinkIsTheVolumesItLeadsTo() {
        QTemporaryDir other(QStringLiteral("/dev/shm/zorv-XXXXXX"));
        if (!other.isValid() ||
            QStorageInfo(other.path()).device() == QStorageInfo(dir.path()).device())
            QSKIP("no second writable volume at /dev/shm");
        noThreadsLeft();
        setOffThreadLimitsForTesting(
            {.threadsPerVolume = 3, .heldAfterSeconds = 0.2, .silentAfterSeconds = 0.5});
        QVERIFY(QFile::link(other.path(), dir.filePath(QStringLiteral("link"))));
        ReportCapture capture;
        int throughLink = 0;
        bool beside = false;
        const auto throughTheLink = [&](int i) {
            runOffThread<int>(
                nullptr, {.path = dir.filePath(QStringLiteral("link/%1").arg(i)), .kind = kind},
                [g = gate.get(), i] {
                    if (i < 3)
                        g->pass();
                    return 1;
                },
                [&](int n) { throughLink += n; }, [](const QString &) {});
        };
        for (int i = 0; i < 3; ++i)
            throughTheLink(i);
        QTRY_COMPARE(gate->waiting.load(), 3);
        throughTheLink(3);
        runOffThread<bool>(
            nullptr, {.path = dir.filePath(QStringLiteral("beside")), .kind = kind},
            [] { return true; }, [&](bool b) { beside = b; }, [](const QString &) {});
        QTRY_VERIFY(beside);
        QTRY_COMPARE(capture.reports.size(), 1);
        const QString message = capture.reports[0].second;
        QVERIFY2(message.contains(quoted(QStorageInfo(other.path()).rootPath())),
                 qPrintable(message));
        QCOMPARE(throughLink, 0); // the fourth waits behind the three held
        gate->release();
        QTRY_COMPARE(throughLink, 4);
        QFile::remove(dir.filePath(QStringLiteral("link")));
    }

    // A volume that holds even the reading of a link: the walk that asked it is named as held
    // work of that volume; a later path through it is not walked into it again (no second
    // thread held there) but waits in its queue; work elsewhere runs.
    void heldReadlinkHoldsOnlyItsVolume() {
        QTemporaryDir other(QStringLiteral("/dev/shm/zorv-XXXXXX"));
        if (!other.isValid() ||
            QStorageInfo(other.path()).device() == QStorageInfo(dir.path()).device())
            QSKIP("no second writable volume at /dev/shm");
        QVERIFY(QDir(other.path()).mkpath(QStringLiteral("in")));
        noThreadsLeft();
        setOffThreadLimitsForTesting(
            {.threadsPerVolume = 3, .heldAfterSeconds = 0.2, .silentAfterSeconds = 0.5});
        QVERIFY(QFile::link(other.path(), dir.filePath(QStringLiteral("into"))));
        Gate readlinks;
        {
            const std::lock_guard lock(readlinkMutex);
            holdReadlinksUnder = QFile::encodeName(other.path());
            readlinkGate = &readlinks;
        }
        ReportCapture capture;
        int answers = 0;
        const auto ask = [&](const QString &path) {
            runOffThread<int>(
                nullptr, {.path = path, .kind = kind}, [] { return 1; },
                [&](int n) { answers += n; }, [](const QString &) {});
        };
        ask(dir.filePath(QStringLiteral("into/in/first")));
        QTRY_COMPARE(readlinks.waiting.load(), 1);
        QTRY_COMPARE(capture.reports.size(), 1);
        const QString message = capture.reports[0].second;
        QVERIFY2(message.contains(quoted(QStorageInfo(other.path()).rootPath())),
                 qPrintable(message));
        ask(dir.filePath(QStringLiteral("into/in/second")));
        ask(dir.filePath(QStringLiteral("beside")));
        QTRY_COMPARE(answers, 2); // the second and the one beside
        QCOMPARE(readlinks.entered.load(), 1);
        readlinks.release();
        QTRY_COMPARE(answers, 3);
        {
            const std::lock_guard lock(readlinkMutex);
            holdReadlinksUnder.clear();
            readlinkGate = nullptr;
        }
        QFile::remove(dir.filePath(QStringLiteral("into")));
    }

    // No thread to be had: the asker gets a message naming the work and the reason; the work
    // is not done at all, least of all on the window's thread. Once threads can be had again,
    // work runs as before.
    void noThreadGivesAMessage() {
        noThreadsLeft();
        setNoThreadsForTesting(true);
        const FailureText what{QStringLiteral("The directory %1 could not be read: %2."),
                               QStringLiteral("“/x%2”")};
        bool ran = false;
        QString message;
        runOffThread<int>(
            nullptr, {.path = onVolume(), .kind = kind, .failure = what},
            [&] {
                ran = true;
                return 1;
            },
            [](int) {}, [&](const QString &m) { message = m; });
        QTRY_VERIFY(!message.isEmpty());
        QVERIFY(!ran);
        // One whole sentence; a "%2" in the path is not taken for the reason's place.
        QCOMPARE(message, QStringLiteral("The directory “/x%2” could not be read: no thread could "
                                         "be started for it (%1).")
                              .arg(systemReason(EAGAIN)));

        setNoThreadsForTesting(false);
        bool offThread = false;
        runOffThread<bool>(
            nullptr, {.path = onVolume(), .kind = kind}, [] { return !onWindowThread(); },
            [&](bool answer) { offThread = answer; }, [](const QString &) {});
        QTRY_VERIFY(offThread);
    }

    // "View Text File" with no thread to be had: a message naming the file, and no reading on
    // the window's thread.
    void noThreadForAReadGivesAMessage() {
        noThreadsLeft();
        setNoThreadsForTesting(true);
        BackgroundRead read;
        QSignalSpy finished(&read, &BackgroundRead::finished);
        bool ran = false;
        const QString path = onVolume();
        read.start(path, [&] {
            ran = true;
            return ReadText();
        });
        QTRY_COMPARE(finished.count(), 1);
        QVERIFY(!ran);
        try {
            read.takeText();
            QFAIL("no failure");
        } catch (const RuntimeError &e) {
            QVERIFY2(e.message().contains(path), qPrintable(e.message()));
        }
    }

    // Memory running out inside the work: a message naming the work, and the program goes on.
    void badAllocInTheWorkGivesAMessage() {
        const FailureText what{QStringLiteral("The file %1 could not be read: %2."),
                               QStringLiteral("“/big”")};
        QString message;
        runOffThread<int>(
            nullptr, {.path = onVolume(), .kind = kind, .failure = what},
            []() -> int { throw std::bad_alloc(); }, [](int) {},
            [&](const QString &m) { message = m; });
        QTRY_VERIFY(!message.isEmpty());
        QCOMPARE(message, QStringLiteral("The file “/big” could not be read: there was not enough "
                                         "memory."));
    }

    // A volume that does not answer for a while is named to the user once, through the one
    // reporting path, however much more work waits on it.
    void silentVolumeIsNamedOnce() {
        setOffThreadLimitsForTesting({.heldAfterSeconds = 0.1, .silentAfterSeconds = 0.3});
        ReportCapture capture;
        const auto ask = [&](int n) {
            runOffThread<int>(
                nullptr, {.path = onVolume(n), .kind = kind},
                [g = gate.get()] {
                    g->pass();
                    return 1;
                },
                [](int) {}, [](const QString &) {});
        };
        ask(1);
        ask(2);
        QTRY_COMPARE(capture.reports.size(), 1);
        const QString message = capture.reports[0].second;
        QVERIFY2(message.contains(QStringLiteral("does not answer")), qPrintable(message));
        QVERIFY2(message.contains(quoted(QStorageInfo(dir.path()).rootPath())),
                 qPrintable(message));
        ask(3);
        QTRY_COMPARE(gate->waiting.load(), 3);
        QTest::qWait(600); // twice the time after which it would be named again
        QCOMPARE(capture.reports.size(), 1);
    }
};

QTEST_MAIN(TestOffThread)
#include "tst_offthread.moc"
