#include "channels.h"
#include "error.h"
#include "followread.h"
#include "loadtextfile.h"
#include "wholefile.h"

#include <QElapsedTimer>
#include <QFile>
#include <QRandomGenerator>
#include <QScopeGuard>
#include <QStringDecoder>
#include <QTemporaryDir>
#include <QTest>

#include <atomic>
#include <fcntl.h>
#include <sys/resource.h>
#include <sys/socket.h>
#include <sys/stat.h>
#include <sys/syscall.h>
#include <sys/un.h>
#include <thread>
#include <unistd.h>

namespace {
QString writeFile(const QTemporaryDir &dir, const QString &name, const QByteArray &bytes) {
    const QString path = dir.filePath(name);
    QFile file(path);
    if (!file.open(QIODevice::WriteOnly) || file.write(bytes) != bytes.size())
        qFatal("cannot write fixture %s", qPrintable(path));
    return path;
}

// The file must give the text, and lines that agree with it.
void expectLoaded(const QString &path, const QString &expected) {
    const PieceTable text = LoadTextFile(path);
    QCOMPARE(text.toString(), expected);
    QCOMPARE(text.lineCount(), expected.count(QStringLiteral("\r\n")) + 1);
}

// Expects LoadTextFile to fail at once with a message naming the path, and channel 1 free.
void expectFailure(const QString &path, const QString &reason) {
    QElapsedTimer timer;
    timer.start();
    try {
        LoadTextFile(path);
        QFAIL("no error was raised");
    } catch (const RuntimeError &e) {
        QVERIFY2(path.isEmpty() || e.message().contains(path), qPrintable(e.message()));
        QVERIFY2(e.message().contains(reason, Qt::CaseInsensitive), qPrintable(e.message()));
    }
    QVERIFY2(timer.elapsed() < 2000, "the failure was not prompt");
    // The channel was closed again: it can be opened at once.
    OpenForInput(1, QStringLiteral("/proc/self/stat"));
    Close(1);
}
} // namespace

class TestLoadTextFile : public QObject {
    Q_OBJECT
  private slots:
    void text_data() {
        QTest::addColumn<QByteArray>("bytes");
        QTest::addColumn<QString>("expected");
        QTest::newRow("two lines") << QByteArray("a\r\nb\r\n") << "a\r\nb\r\n";
        QTest::newRow("empty file") << QByteArray() << "";
        QTest::newRow("no final line end") << QByteArray("a\r\nb") << "a\r\nb\r\n";
        QTest::newRow("LF") << QByteArray("a\nb\n") << "a\r\nb\r\n";
        QTest::newRow("lone CR") << QByteArray("a\rb\r") << "a\r\nb\r\n";
        QTest::newRow("mixed ends") << QByteArray("a\r\n\nb\rc") << "a\r\n\r\nb\r\nc\r\n";
        QTest::newRow("CR LF CR") << QByteArray("a\r\r\nb") << "a\r\n\r\nb\r\n";
        QTest::newRow("only a line end") << QByteArray("\n") << "\r\n";
        QTest::newRow("only CR LF") << QByteArray("\r\n") << "\r\n";
        QTest::newRow("UTF-8") << QByteArray("gr\xc3\xbc\xc3\x9f dich\n")
                               << QString::fromUtf8("grüß dich\r\n");
        QTest::newRow("UTF-8 BOM dropped") << QByteArray("\xef\xbb\xbfx\n") << "x\r\n";
        // Only at the file's start is it a mark; elsewhere it is a character of the text.
        QTest::newRow("UTF-8 BOM kept after the start")
            << QByteArray("QQ\r\xef\xbb\xbf\"Q\r") << QString::fromUtf16(u"QQ\r\n\xfeff\"Q\r\n");
        QTest::newRow("UTF-16 LE") << QByteArray("\xff\xfe"
                                                 "a\0\r\0\n\0\xe9\0",
                                                 10)
                                   << QString::fromUtf8("a\r\né\r\n");
        QTest::newRow("UTF-16 BE") << QByteArray("\xfe\xff\0a\0\n\0b", 8) << "a\r\nb\r\n";
        QTest::newRow("UTF-16 LE, every line end, a pair and a lone surrogate")
            << QByteArray("\xff\xfe"
                          "a\0\r\0\n\0b\0\r\0\r\0\n\0\x3d\xd8\x00\xde\n\0\x00\xdc\r\0",
                          26)
            << QString::fromUtf16(u"a\r\nb\r\n\r\n\xd83d\xde00\r\n\xfffd\r\n"); // no UTF-8 for it
        QTest::newRow("UTF-16 BE, CR before the odd byte")
            << QByteArray("\xfe\xff\0\r\x41", 5) << QString::fromUtf16(u"\r\n\xfffd\r\n");
        // An odd byte at the end is half a character: shown, not dropped.
        QTest::newRow("UTF-16 LE, odd byte at the end")
            << QByteArray("\xff\xfe\xe2\xe2\xe2") << QString::fromUtf16(u"\xe2e2\xfffd\r\n");
        QTest::newRow("UTF-16 BE, odd byte at the end")
            << QByteArray("\xfe\xff\0\x41\x42", 5) << QString::fromUtf16(u"A\xfffd\r\n");
        QTest::newRow("UTF-16 LE, odd byte after a line end")
            << QByteArray("\xff\xfe\x61\0\n\0\x62", 7) << QString::fromUtf16(u"a\r\n\xfffd\r\n");
        QTest::newRow("invalid UTF-8 read as Latin-1")
            << QByteArray("caf\xe9\n\xff\x80") << QString::fromLatin1("caf\xe9\r\n\xff\x80\r\n");
        QTest::newRow("overlong UTF-8 is invalid")
            << QByteArray("\xc0\xaf") << QString::fromLatin1("\xc0\xaf\r\n");
        QTest::newRow("overlong three bytes")
            << QByteArray("\xe0\x80\xaf\n") << QString::fromLatin1("\xe0\x80\xaf\r\n");
        QTest::newRow("overlong four bytes")
            << QByteArray("x\xf0\x8f\xbf\xbf") << QString::fromLatin1("x\xf0\x8f\xbf\xbf\r\n");
        QTest::newRow("two, three and four bytes, every line end")
            << QByteArray("\xc3\xa9\r\n\xe2\x82\xac\r\xf0\x9f\x98\x80\n\r\n\xc3\xa9")
            << QString::fromUtf8("é\r\n€\r\n😀\r\n\r\né\r\n");
        QTest::newRow("UTF-8 surrogate is invalid")
            << QByteArray("a\xed\xa0\x80") << QString::fromLatin1("a\xed\xa0\x80\r\n");
        QTest::newRow("above U+10FFFF is invalid")
            << QByteArray("\xf4\x90\x80\x80\n") << QString::fromLatin1("\xf4\x90\x80\x80\r\n");
        QTest::newRow("lone continuation byte")
            << QByteArray("ab\x80") << QString::fromLatin1("ab\x80\r\n");
        QTest::newRow("NUL and control bytes kept")
            << QByteArray("a\0b\x01\n\x7f", 6) << QString::fromLatin1("a\0b\x01\r\n\x7f\r\n", 9);
    }
    // Read in the usual pieces and in pieces so small that they end at every place of the
    // text: inside a character, between CR and LF, inside a byte-order mark; and kept in the
    // document's pieces of a few bytes, cut at every place they may be.
    void text() {
        QFETCH(QByteArray, bytes);
        QFETCH(QString, expected);
        QTemporaryDir dir;
        const QString path = writeFile(dir, QStringLiteral("f.txt"), bytes);
        const auto usual = qScopeGuard([] {
            setInputPieceBytesForTesting(0);
            PieceTable::setMaxPieceBytesForTesting(0);
        });
        for (const qint64 documentPiece : {0, 4}) {
            PieceTable::setMaxPieceBytesForTesting(documentPiece);
            for (const qsizetype piece : {0, 4, 5, 6, 7}) {
                setInputPieceBytesForTesting(piece);
                expectLoaded(path, expected);
            }
        }
    }

    // Line ends and multi-byte characters that straddle the reader's and the document's pieces.
    void largeFileAcrossPieces() {
        QTemporaryDir dir;
        QByteArray bytes;
        QString expected;
        for (int i = 0; bytes.size() < 3 * 1024 * 1024 + 17; ++i) {
            const QByteArray line =
                QByteArray::number(i) + " \xc3\xa9t\xc3\xa9" + QByteArray(i % 97, 'x');
            bytes += line + (i % 3 == 0 ? "\r\n" : i % 3 == 1 ? "\n" : "\r");
            expected += QString::fromUtf8(line) + QStringLiteral("\r\n");
        }
        expectLoaded(writeFile(dir, QStringLiteral("big.txt"), bytes), expected);
    }

    // A file read as UTF-8 for megabytes that turns out not to be is read again as Latin-1 as
    // a whole: nothing of the first reading stays, by lines or by views of them.
    void notUtf8AfterAll_data() {
        QTest::addColumn<QByteArray>("tail");
        QTest::newRow("a Latin-1 byte after the first pieces") << QByteArray("caf\xe9\n");
        QTest::newRow("a sequence cut off at the very end") << QByteArray("end \xc3");
        QTest::newRow("valid to the end") << QByteArray("fin \xc3\xa9\n");
    }
    void notUtf8AfterAll() {
        QFETCH(QByteArray, tail);
        QTemporaryDir dir;
        QByteArray bytes;
        for (int i = 0; bytes.size() < 600 * 1024; ++i)
            bytes += "line " + QByteArray::number(i) + " \xc3\xa9t\xc3\xa9\n";
        bytes += tail;
        QStringDecoder check(QStringConverter::Utf8, QStringConverter::Flag::Stateless);
        const QString asUtf8 = check.decode(bytes);
        const QString decoded = check.hasError() ? QString::fromLatin1(bytes) : asUtf8;
        QString expected;
        for (const QString &line : decoded.split(u'\n', Qt::SkipEmptyParts))
            expected += line + QStringLiteral("\r\n");
        const QString path = writeFile(dir, QStringLiteral("mixed.txt"), bytes);
        expectLoaded(path, expected);

        OpenForInput(1, path);
        const ChannelCloser closer(1);
        QString byViews;
        while (!Eof(1))
            byViews += LineInput(1).toString() + QStringLiteral("\r\n");
        QCOMPARE(byViews, expected);
        Close(1);

        // Asked whether a line is left, the channel has decoded its first piece already; the
        // lines appended after it are decoded the same way.
        OpenForInput(1, path);
        QVERIFY(!Eof(1));
        QCOMPARE(LineInputAll(1).toString(), expected);
    }

    void longSingleLine() {
        QTemporaryDir dir;
        const QByteArray line(10'000'000, 'q');
        const QString text =
            LoadTextFile(writeFile(dir, QStringLiteral("long.txt"), line)).toString();
        QCOMPARE(text.size(), line.size() + 2);
        QVERIFY(text.endsWith(u"q\r\n"));
    }

    void procFileReadToItsEnd() {
        // /proc reports a size of 0 for files that have content.
        const QString text = LoadTextFile(QStringLiteral("/proc/self/status")).toString();
        QVERIFY(text.startsWith(u"Name:"));
        QVERIFY(text.contains(u"\r\nPid:"));
    }

    void badInput_data() {
        QTest::addColumn<QString>("kind");
        QTest::addColumn<QString>("reason");
        QTest::newRow("empty path") << "empty"
                                    << "path is empty";
        QTest::newRow("missing file") << "missing"
                                      << "No such file or directory";
        QTest::newRow("directory") << "directory"
                                   << "directory";
        QTest::newRow("FIFO") << "fifo"
                              << "FIFO";
        QTest::newRow("socket") << "socket"
                                << "socket";
        QTest::newRow("endless device") << "device"
                                        << "device";
        QTest::newRow("more than the memory free")
            << "large"
            << "needs 3.91 KiB of memory, more than the 1,000 bytes that is free";
    }
    void badInput() {
        QFETCH(QString, kind);
        QFETCH(QString, reason);
        QTemporaryDir dir;
        QString path;
        int socketFd = -1;
        if (kind == u"missing") {
            path = dir.filePath(QStringLiteral("nothing here.txt"));
        } else if (kind == u"directory") {
            path = dir.path();
        } else if (kind == u"fifo") {
            path = dir.filePath(QStringLiteral("pipe"));
            QCOMPARE(::mkfifo(QFile::encodeName(path).constData(), 0600), 0);
        } else if (kind == u"socket") {
            path = dir.filePath(QStringLiteral("sock"));
            socketFd = ::socket(AF_UNIX, SOCK_STREAM, 0);
            sockaddr_un address{};
            address.sun_family = AF_UNIX;
            qstrncpy(address.sun_path, QFile::encodeName(path).constData(),
                     sizeof address.sun_path);
            QCOMPARE(::bind(socketFd, reinterpret_cast<sockaddr *>(&address), sizeof address), 0);
        } else if (kind == u"device") {
            path = QStringLiteral("/dev/zero");
        } else if (kind == u"large") {
            path = writeFile(dir, QStringLiteral("huge.txt"), QByteArray(4000, 'x'));
            setAvailableMemoryForTesting(1000);
        }
        const auto usual = qScopeGuard([] { setAvailableMemoryForTesting(0); });
        expectFailure(path, reason);
        if (socketFd >= 0)
            ::close(socketFd);
    }

    // Under a limit of the address space (prlimit --as) a little above what the program has
    // mapped, a file larger than what the limit leaves is refused naming that limit, never the
    // memory the machine has free (gigabytes, which would contradict the refusal).
    void addressSpaceLimitIsNamed() {
#if defined(__SANITIZE_ADDRESS__) || defined(__SANITIZE_THREAD__)
        QSKIP("a sanitizer maps terabytes of shadow memory: no address-space limit fits");
#elif defined(__has_feature)
#if __has_feature(address_sanitizer) || __has_feature(thread_sanitizer)
        QSKIP("a sanitizer maps terabytes of shadow memory: no address-space limit fits");
#endif
#endif
        QTemporaryDir dir;
        const QString path = dir.filePath(QStringLiteral("sparse.txt"));
        QFile file(path);
        QVERIFY(file.open(QIODevice::WriteOnly));
        QVERIFY(file.resize(200LL * 1024 * 1024)); // sparse: no disk taken
        file.close();
        QFile statm(QStringLiteral("/proc/self/statm"));
        QVERIFY(statm.open(QIODevice::ReadOnly));
        const qint64 mapped =
            statm.readLine().split(' ').front().toLongLong() * ::sysconf(_SC_PAGESIZE);
        rlimit before{};
        QCOMPARE(::getrlimit(RLIMIT_AS, &before), 0);
        rlimit tight = before;
        tight.rlim_cur = static_cast<rlim_t>(mapped + 64LL * 1024 * 1024);
        QCOMPARE(::setrlimit(RLIMIT_AS, &tight), 0);
        const auto restore = qScopeGuard([&] { ::setrlimit(RLIMIT_AS, &before); });
        QString message;
        try {
            LoadTextFile(path);
        } catch (const RuntimeError &e) {
            message = e.message();
        }
        QVERIFY2(message.contains(QStringLiteral("needs 200")), qPrintable(message));
        QVERIFY2(message.contains(QStringLiteral("address-space limit of")), qPrintable(message));
        QVERIFY2(!message.contains(QStringLiteral("free")), qPrintable(message));
    }

    // Refused without being opened: a writer waiting for a reader must go on waiting (opening
    // the FIFO, even without blocking, would let it write into nothing).
    void fifoWithWaitingWriterStaysUnopened() {
        QTemporaryDir dir;
        const QByteArray fifo = QFile::encodeName(dir.filePath(QStringLiteral("pipe")));
        QCOMPARE(::mkfifo(fifo.constData(), 0600), 0);
        std::atomic<pid_t> writerTask = 0;
        std::atomic<bool> writerOpened = false;
        std::thread writer([&] {
            writerTask = static_cast<pid_t>(::syscall(SYS_gettid));
            const int fd = ::open(fifo.constData(), O_WRONLY | O_CLOEXEC);
            writerOpened = true;
            if (fd >= 0)
                ::close(fd);
        });
        const auto release = qScopeGuard([&] {
            const int reader = ::open(fifo.constData(), O_RDONLY | O_NONBLOCK | O_CLOEXEC);
            writer.join();
            ::close(reader);
        });
        // The writer is inside open() when the system says so.
        const auto inSystemCall = [&] {
            QFile call(QStringLiteral("/proc/self/task/%1/syscall").arg(writerTask.load()));
            return writerTask != 0 && call.open(QIODevice::ReadOnly) &&
                   call.readAll().split(' ').first() == QByteArray::number(SYS_openat);
        };
        QTRY_VERIFY(inSystemCall());
        expectFailure(QFile::decodeName(fifo), QStringLiteral("FIFO"));
        QTest::qWait(200);
        QVERIFY(!writerOpened);
        QVERIFY(inSystemCall());
    }

    void channelRules() {
        QTemporaryDir dir;
        const QString path = writeFile(dir, QStringLiteral("f.txt"), "one\n");
        OpenForInput(1, path);
        QVERIFY_THROWS_EXCEPTION(RuntimeError, OpenForInput(1, path));
        QVERIFY(!Eof(1));
        QCOMPARE(LineInput(1).toString(), QStringLiteral("one"));
        QVERIFY(Eof(1));
        QVERIFY_THROWS_EXCEPTION(RuntimeError, LineInput(1));
        Close(1);
        QVERIFY_THROWS_EXCEPTION(RuntimeError, Eof(1));
        // Channel 1 being taken makes LoadTextFile fail without disturbing the open file.
        OpenForInput(1, path);
        QVERIFY_THROWS_EXCEPTION(RuntimeError, LoadTextFile(path));
        QCOMPARE(LineInput(1).toString(), QStringLiteral("one"));
        Close(1);
    }

    // A file that grows or shrinks between opening and reading (a log being written) is read
    // as it is then: the size given at opening only guides the reading.
    void fileChangesAfterOpening_data() {
        QTest::addColumn<QByteArray>("after");
        QTest::newRow("grows") << QByteArray("line \xc3\xa9\n").repeated(10000);
        QTest::newRow("shrinks") << QByteArray("short\r\n");
    }
    void fileChangesAfterOpening() {
        QFETCH(QByteArray, after);
        QTemporaryDir dir;
        const QString path =
            writeFile(dir, QStringLiteral("f.txt"), QByteArray("x\n").repeated(20000));
        OpenForInput(1, path);
        const ChannelCloser closer(1);
        writeFile(dir, QStringLiteral("f.txt"), after);
        QCOMPARE(LineInputAll(1).toString(),
                 QString::fromUtf8(after)
                     .replace(QStringLiteral("\r\n"), QStringLiteral("\n"))
                     .replace(u'\n', QStringLiteral("\r\n")));
    }

    // A file written in parts, followed part by part (each read of growth at most `limit`
    // bytes), reads as the whole file read at once: whatever the parts cut (a character, a
    // CR LF, a last line), and only the new bytes read each time.
    void followedPartsAddUpToTheWholeFile_data() {
        QTest::addColumn<QByteArray>("content");
        QTest::addColumn<qint64>("limit");
        const QByteArray mixed = "plain\r\nlone CR\r\xc3\xa9t\xc3\xa9 \xe4\xb8\x96\xe7\x95\x8c\n"
                                 "\xf0\x9f\x98\x80 smile\r\n\r\n\n\rend without a line end";
        QTest::newRow("UTF-8") << mixed << followedReadLimit;
        QTest::newRow("UTF-8, reads of 3 bytes") << mixed << qint64(3);
        QTest::newRow("Latin-1") << QByteArray("\xe9t\xe9 caf\xe9\r\nna\xefve\rfin\n\xff")
                                 << followedReadLimit;
    }
    void followedPartsAddUpToTheWholeFile() {
        QFETCH(QByteArray, content);
        QFETCH(qint64, limit);
        QTemporaryDir dir;
        QRandomGenerator random(7);
        for (int round = 0; round < 40; ++round) {
            // The first part holds a byte or more (the Latin-1 row's first byte is not UTF-8),
            // and whole characters: a file read while a character is cut is not UTF-8.
            qsizetype first = 1 + random.bounded(content.size() - 1);
            while (first < content.size() && (uchar(content[first]) & 0xC0) == 0x80)
                ++first;
            QList<qsizetype> cuts{first};
            for (int i = 0; i < 4; ++i)
                cuts.append(cuts.last() + random.bounded(content.size() - cuts.last() + 1));
            cuts.append(content.size());
            const QString path =
                writeFile(dir, QStringLiteral("parts.txt"), content.first(cuts[0]));
            FileOrigin origin;
            PieceTable text = LoadTextFile(path, &origin);
            for (qsizetype i = 1; i < cuts.size(); ++i) {
                QFile file(path);
                QVERIFY(file.open(QIODevice::Append));
                file.write(content.mid(cuts[i - 1], cuts[i] - cuts[i - 1]));
                file.close();
                for (;;) {
                    const qint64 before = origin.bytes;
                    const FollowedRead read = readFollowed(path, origin, true, limit);
                    if (read.kind == FollowedRead::Kind::Unchanged)
                        break;
                    QCOMPARE(read.kind, FollowedRead::Kind::Grew);
                    QVERIFY(read.origin.bytes - before <= limit); // only the new bytes
                    if (read.replacesLineEnd)
                        text.replace(text.size() - 2, 2, read.text);
                    else
                        text.append(read.text);
                    origin = read.origin;
                }
            }
            QCOMPARE(text.toString(), LoadTextFile(path).toString());
            QCOMPARE(text.lineCount(), LoadTextFile(path).lineCount());
        }
    }

    // What became of a followed file.
    void followedFileKinds() {
        QTemporaryDir dir;
        const QString path = writeFile(dir, QStringLiteral("f.txt"), "one\ntwo\n");
        FileOrigin origin;
        LoadTextFile(path, &origin);
        QCOMPARE(origin.bytes, qint64(8));
        using Kind = FollowedRead::Kind;
        QCOMPARE(readFollowed(path, origin, true).kind, Kind::Unchanged);
        // Written in place, the same size, later.
        QTest::qWait(20);
        writeFile(dir, QStringLiteral("f.txt"), "ONE\nTWO\n");
        QCOMPARE(readFollowed(path, origin, true).kind, Kind::Changed);
        writeFile(dir, QStringLiteral("f.txt"), "one\n");
        QCOMPARE(readFollowed(path, origin, true).kind, Kind::Shortened);
        // Not UTF-8 where it grew, though the rest was: only a whole read shows it.
        writeFile(dir, QStringLiteral("f.txt"), "one\ntwo\n\xff\n");
        QCOMPARE(readFollowed(path, origin, true).kind, Kind::Unfollowable);
        // Without reading the growth, it is only told.
        const FollowedRead told = readFollowed(path, origin, false);
        QCOMPARE(told.kind, Kind::Grew);
        QVERIFY(told.text.isEmpty());
        QCOMPARE(told.origin.bytes, origin.bytes);
        const QString moved = path + QStringLiteral(".1");
        QVERIFY(QFile::rename(path, moved));
        QCOMPARE(readFollowed(path, origin, true).kind, Kind::Gone);
        writeFile(dir, QStringLiteral("f.txt"), "one\ntwo\nthree\n");
        QCOMPARE(readFollowed(path, origin, true).kind, Kind::Replaced);
        // A UTF-16 file is read again whole when it grows.
        writeFile(dir, QStringLiteral("u.txt"),
                  QByteArray("\xff\xfe"
                             "a\0\n\0",
                             6));
        const QString utf16 = dir.filePath(QStringLiteral("u.txt"));
        LoadTextFile(utf16, &origin);
        QFile file(utf16);
        QVERIFY(file.open(QIODevice::Append));
        file.write(QByteArray("b\0\n\0", 4));
        file.close();
        QCOMPARE(readFollowed(utf16, origin, true).kind, Kind::Unfollowable);
    }

    // Run by ctest without the capabilities that let root read any file.
    void unreadableFile() {
        QTemporaryDir dir;
        const QString path = writeFile(dir, QStringLiteral("secret.txt"), "hidden\n");
        QVERIFY(QFile::setPermissions(path, QFileDevice::WriteOwner));
        if (::access(QFile::encodeName(path).constData(), R_OK) == 0)
            QSKIP("this process may read any file; ctest runs this case under setpriv");
        expectFailure(path, QStringLiteral("Permission denied"));
    }
};

QTEST_GUILESS_MAIN(TestLoadTextFile)
#include "tst_loadtextfile.moc"
