/*
 * Tests two path helpers with rows of data. ComposePath joins a directory and a file name with one
 * separator, and DirectoryOfPath gives the directory a path lies in. The rows cover the root,
 * where no second separator is added, long names, spaces and non-ASCII text, which must pass
 * through unchanged.
 */
#include "composepath.h"

#include <QTest>

class TestComposePath : public QObject {
    Q_OBJECT
  private slots:
    void compose_data() {
        QTest::addColumn<QString>("directory");
        QTest::addColumn<QString>("name");
        QTest::addColumn<QString>("expected");
        const QString long45 = QString(45, u'n');
        QTest::newRow("below the root") << "/home/ann"
                                        << "notes.txt"
                                        << "/home/ann/notes.txt";
        QTest::newRow("at the root") << "/"
                                     << "notes.txt"
                                     << "/notes.txt";
        // Long names stay whole at the root too: a cut name would be another file.
        QTest::newRow("45 characters at the root") << "/" << long45 << "/" + long45;
        // The same 45-character name one level down, which must also stay whole after "/data/".
        QTest::newRow("45 characters one level down") << "/data" << long45 << "/data/" + long45;
        QTest::newRow("spaces") << "/my files"
                                << "read me.txt"
                                << "/my files/read me.txt";
        QTest::newRow("non-ASCII") << "/home/zoë"
                                   << "Ærø–日本.txt"
                                   << "/home/zoë/Ærø–日本.txt";
    }
    void compose() {
        QFETCH(QString, directory);
        QFETCH(QString, name);
        QFETCH(QString, expected);
        QCOMPARE(ComposePath(directory, name), expected);
    }

    // The directory the lists open for a file dropped on the path field.
    void directoryOf_data() {
        QTest::addColumn<QString>("path");
        QTest::addColumn<QString>("expected");
        QTest::newRow("file") << "/home/ann/notes.txt"
                              << "/home/ann";
        QTest::newRow("file at the root") << "/notes.txt"
                                          << "/";
        // The separator at the end does not count, so "/home/ann/letters/" gives its parent
        // "/home/ann", not "letters" itself.
        QTest::newRow("directory with a separator at its end") << "/home/ann/letters/"
                                                               << "/home/ann";
        // The root has no parent and is returned as its own directory.
        QTest::newRow("root") << "/"
                              << "/";
        QTest::newRow("spaces") << "/my files/read me.txt"
                                << "/my files";
    }
    void directoryOf() {
        QFETCH(QString, path);
        QFETCH(QString, expected);
        QCOMPARE(DirectoryOfPath(path), expected);
    }
};

QTEST_GUILESS_MAIN(TestComposePath)
#include "tst_composepath.moc"
