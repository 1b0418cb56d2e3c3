/*
 * Checks the two helpers that turn text dropped from other programs into file names.
 * localPathOfUrl gives a path only for a file URL naming this machine, and encodeFileName must
 * turn that path back into the file's exact bytes. uriListEntries splits a text/uri-list payload
 * into its raw entries.
 */
#include "filenames.h"
#include "fileurl.h"

#include <QSysInfo>
#include <QTest>

// URLs dropped from other programs, turned into the program's file names.
class TestFileUrl : public QObject {
    Q_OBJECT
  private slots:
    void localPath_data() {
        QTest::addColumn<QByteArray>("url");
        QTest::addColumn<bool>("local");
        // Left empty on rows that are not local.
        QTest::addColumn<QByteArray>("pathBytes"); // as the system knows the file
        QTest::newRow("plain") << QByteArray("file:///home/ann/notes.txt") << true
                               << QByteArray("/home/ann/notes.txt");
        QTest::newRow("escaped space") << QByteArray("file:///home/ann/my%20notes.txt") << true
                                       << QByteArray("/home/ann/my notes.txt");
        // A space that was never escaped is accepted as it is.
        QTest::newRow("literal space") << QByteArray("file:///home/ann/my notes.txt") << true
                                       << QByteArray("/home/ann/my notes.txt");
        // Escapes become bytes, not characters, so a multibyte UTF-8 character is rebuilt from its
        // separate escapes.
        QTest::newRow("UTF-8 escaped") << QByteArray("file:///home/zo%C3%AB/%E6%97%A5.txt") << true
                                       << QByteArray("/home/zo\xC3\xAB/\xE6\x97\xA5.txt");
        QTest::newRow("UTF-8 as it is")
            << QByteArray("file:///home/zo\xC3\xAB") << true << QByteArray("/home/zo\xC3\xAB");
        // "%FF" gives the single byte 0xFF, which is not UTF-8. The path must still round-trip to
        // it through decodeFileName and encodeFileName.
        QTest::newRow("byte 0xFF, not UTF-8") << QByteArray("file:///tmp/a%FFb") << true
                                              << QByteArray("/tmp/a\xFF"
                                                            "b");
        QTest::newRow("lower-case escapes") << QByteArray("file:///tmp/a%ffb%c3%a9") << true
                                            << QByteArray("/tmp/a\xFF"
                                                          "b\xC3\xA9");
        QTest::newRow("escaped percent")
            << QByteArray("file:///tmp/100%25") << true << QByteArray("/tmp/100%");
        // A "%" that is not followed by two hex digits stays literal, both in "%-o" and in the
        // trailing "%2".
        QTest::newRow("percent without hex digits")
            << QByteArray("file:///tmp/50%-off%2") << true << QByteArray("/tmp/50%-off%2");
        // Escaped "#" and "?" are part of the name. In the next row, unescaped ones start a query
        // or fragment, which is dropped.
        QTest::newRow("escaped hash and question mark")
            << QByteArray("file:///tmp/a%23b%3Fc") << true << QByteArray("/tmp/a#b?c");
        QTest::newRow("query and fragment left out")
            << QByteArray("file:///tmp/a.txt?x=1#top") << true << QByteArray("/tmp/a.txt");
        QTest::newRow("scheme in capitals")
            << QByteArray("FILE:///tmp/a") << true << QByteArray("/tmp/a");
        QTest::newRow("one slash") << QByteArray("file:/tmp/a") << true << QByteArray("/tmp/a");
        // The host may be empty, "localhost" in any letter case, or this machine's own host name.
        QTest::newRow("localhost")
            << QByteArray("file://localhost/tmp/a") << true << QByteArray("/tmp/a");
        QTest::newRow("LOCALHOST")
            << QByteArray("file://LOCALHOST/tmp/a") << true << QByteArray("/tmp/a");
        QTest::newRow("this machine's name")
            << "file://" + QSysInfo::machineHostName().toUtf8() + "/tmp/a" << true
            << QByteArray("/tmp/a");
        QTest::newRow("root") << QByteArray("file:///") << true << QByteArray("/");
        // Any other host, with or without a path, is not this machine.
        QTest::newRow("another host")
            << QByteArray("file://fileserver/share/a.txt") << false << QByteArray();
        QTest::newRow("host only") << QByteArray("file://fileserver") << false << QByteArray();
        QTest::newRow("http") << QByteArray("http://example.org/a.txt") << false << QByteArray();
        QTest::newRow("sftp") << QByteArray("sftp://host/tmp/a") << false << QByteArray();
        // "file:" without a slash names no absolute path.
        QTest::newRow("relative") << QByteArray("file:notes.txt") << false << QByteArray();
        QTest::newRow("no path") << QByteArray("file://") << false << QByteArray();
        // Without a scheme, even an absolute path is refused.
        QTest::newRow("a plain path is no URL") << QByteArray("/tmp/a") << false << QByteArray();
        // An escaped NUL cannot be part of a file name, so the URL is refused.
        QTest::newRow("NUL byte") << QByteArray("file:///tmp/a%00b") << false << QByteArray();
        QTest::newRow("empty") << QByteArray() << false << QByteArray();
    }
    void localPath() {
        QFETCH(QByteArray, url);
        QFETCH(bool, local);
        QFETCH(QByteArray, pathBytes);
        const std::optional<QString> path = localPathOfUrl(url);
        // The optional is empty exactly on the rows marked not local.
        QCOMPARE(path.has_value(), local);
        if (local) {
            QCOMPARE(*path, decodeFileName(pathBytes));
            // Also compared as bytes, since two strings that look alike as text could encode to
            // different files.
            QCOMPARE(encodeFileName(*path), pathBytes); // names that very file
        }
    }

    void uriList_data() {
        QTest::addColumn<QByteArray>("list");
        QTest::addColumn<QList<QByteArray>>("entries");
        QTest::newRow("one, CR LF")
            << QByteArray("file:///a\r\n") << QList<QByteArray>{"file:///a"};
        // The last line needs no line end.
        QTest::newRow("one, no end") << QByteArray("file:///a") << QList<QByteArray>{"file:///a"};
        QTest::newRow("two, LF") << QByteArray("file:///a\nfile:///b\n")
                                 << QList<QByteArray>{"file:///a", "file:///b"};
        // Lines that start with "#", and blank or whitespace-only lines, are skipped.
        QTest::newRow("comments and blank lines")
            << QByteArray("# from a file manager\r\n\r\nfile:///a\r\n  \r\nfile:///b%FF\r\n")
            << QList<QByteArray>{"file:///a", "file:///b%FF"};
        // Entries are kept as raw bytes: escapes like "%FF" are not decoded, and a raw 0xFF byte
        // is not checked for UTF-8.
        QTest::newRow("raw bytes kept")
            << QByteArray("file:///a\xFF\r\n") << QList<QByteArray>{"file:///a\xFF"};
        QTest::newRow("empty") << QByteArray() << QList<QByteArray>{};
    }
    void uriList() {
        QFETCH(QByteArray, list);
        QFETCH(QList<QByteArray>, entries);
        QCOMPARE(uriListEntries(list), entries);
    }
};

QTEST_GUILESS_MAIN(TestFileUrl)
#include "tst_fileurl.moc"
