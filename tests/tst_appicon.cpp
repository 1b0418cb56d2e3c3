/*
 * Checks that applicationIcon, given the src folder of a temporary build tree, gathers the PNG
 * icons rendered under data/icons/NxN/apps beside it. Each row renders a set of square images, and
 * the icon's available sizes must then match those sizes in the same order. When no size was
 * rendered, the icon must be null.
 */
#include "appicon.h"

#include <QDir>
#include <QImage>
#include <QTemporaryDir>
#include <QTest>

// The program's icon when it is not installed: the sizes rendered in the build tree, found from
// the program's folder.
class TestAppIcon : public QObject {
    Q_OBJECT
  private slots:
    void fromTheBuildTree_data() {
        QTest::addColumn<QList<int>>("rendered");
        QTest::newRow("every size") << QList<int>{16, 32, 48, 64, 128, 256};
        QTest::newRow("one size") << QList<int>{48};
        QTest::newRow("none") << QList<int>{};
    }
    void fromTheBuildTree() {
        QFETCH(QList<int>, rendered);
        QTemporaryDir build;
        // The program's folder sits beside data, so icons are found from the program's folder
        // rather than inside it.
        QVERIFY(QDir(build.path()).mkdir(QStringLiteral("src")));
        for (const int size : rendered) {
            const QString folder =
                build.filePath(QStringLiteral("data/icons/%1x%1/apps").arg(size));
            QVERIFY(QDir().mkpath(folder));
            QImage image(size, size, QImage::Format_ARGB32);
            image.fill(Qt::darkCyan);
            QVERIFY(image.save(folder + QStringLiteral("/org.zorvelle.Zorvelle.png")));
        }
        const QIcon icon = applicationIcon(build.filePath(QStringLiteral("src")));
        QCOMPARE(icon.isNull(), rendered.isEmpty());
        QList<int> sizes;
        // Only widths are kept because every rendered image is square; QCOMPARE on the lists also
        // checks the order.
        for (const QSize &size : icon.availableSizes())
            sizes.append(size.width());
        QCOMPARE(sizes, rendered);
    }
};

QTEST_MAIN(TestAppIcon)
#include "tst_appicon.moc"
