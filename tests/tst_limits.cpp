// The limits the system sets on the program, said in words when they are reached: the open
// files a process may have (RLIMIT_NOFILE, `prlimit --nofile`), lowered in this test process to
// the descriptors it has open, and put back after each test. (The windows are left out: a thread
// that Qt starts to draw needs a pipe for its event loop, and GLib ends the process when it gets
// none.)

#include "error.h"
#include "launch.h"
#include "loadtextfile.h"
#include "testsupport.h"

#include <QFile>
#include <QTemporaryDir>
#include <QTest>

#include <fcntl.h>
#include <sys/resource.h>

namespace {
// The lowest descriptor number that is free: the kernel gives that one next, and refuses it
// (EMFILE) when the limit is not above it.
int lowestFreeDescriptor() {
    int fd = 0;
    while (::fcntl(fd, F_GETFD) != -1)
        ++fd;
    return fd;
}

// No descriptor more can be opened while it lives.
struct NoMoreDescriptors {
    rlimit before{};
    rlim_t limit = 0;
    NoMoreDescriptors() {
        ::getrlimit(RLIMIT_NOFILE, &before);
        rlimit tight = before;
        tight.rlim_cur = limit = static_cast<rlim_t>(lowestFreeDescriptor());
        ::setrlimit(RLIMIT_NOFILE, &tight);
    }
    ~NoMoreDescriptors() { ::setrlimit(RLIMIT_NOFILE, &before); }
};
} // namespace

class TestLimits : public QObject {
    Q_OBJECT
    QTemporaryDir dir;

  private slots:
    // "View Text File" and About read a file, "Execute Program" opens the program and a pipe:
    // with no descriptor left, each says so in one message that names the limit and its number.
    void noDescriptorLeftNamesTheLimit_data() {
        QTest::addColumn<bool>("program");
        QTest::newRow("a text file read") << false;
        QTest::newRow("a program started") << true;
    }
    void noDescriptorLeftNamesTheLimit() {
#if defined(__SANITIZE_ADDRESS__)
        QSKIP("the sanitizers' own checks open pipes: without a descriptor they fail");
#elif defined(__has_feature)
#if __has_feature(address_sanitizer) || __has_feature(undefined_behavior_sanitizer)
        QSKIP("the sanitizers' own checks open pipes: without a descriptor they fail");
#endif
#endif
        QFETCH(bool, program);
        const QString path =
            dir.filePath(program ? QStringLiteral("program.sh") : QStringLiteral("text.txt"));
        writeFixture(path, program ? "#!/bin/sh\ntouch started\n" : "text\n");
        QFile::setPermissions(path, QFileDevice::ReadOwner | QFileDevice::ExeOwner);
        QString message;
        rlim_t limit = 0;
        {
            const NoMoreDescriptors none;
            limit = none.limit;
            try {
                if (program)
                    Shell(path);
                else
                    LoadTextFile(path);
            } catch (const RuntimeError &e) {
                message = e.message();
            }
        }
        QVERIFY2(message.contains(QStringLiteral("limit of %1 open files").arg(limit)),
                 qPrintable(message));
        QVERIFY2(message.contains(QStringLiteral("program.sh")) ||
                     message.contains(QStringLiteral("text.txt")),
                 qPrintable(message));
        QVERIFY(!QFile::exists(dir.filePath(QStringLiteral("started"))));
    }
};

QTEST_GUILESS_MAIN(TestLimits)
#include "tst_limits.moc"
