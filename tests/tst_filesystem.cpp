/*
 * Checks the file-system helpers against fixed text and against the running machine. Mount tables
 * written as text go through parseMountInfo, and are then narrowed to the volumes a user would
 * pick (userVolumes), matched to a path (volumeOf), or searched for the mount that serves a path
 * (mountHolding). followLinks resolves links inside real temporary folders and asks a callback at
 * each directory whether to read on or stop. readDirectory lists a folder's entries by kind, and
 * decodeFileName, encodeFileName and displayFileName carry name bytes to text and back.
 */
#include "error.h"
#include "filenames.h"
#include "filesystem.h"

#include <QDir>
#include <QFile>
#include <QTemporaryDir>
#include <QTest>

#include <unistd.h>

class TestFileSystem : public QObject {
    Q_OBJECT
  private slots:
    // Each row gives a table in the layout of /proc/self/mountinfo, together with the volumes
    // expected from it. The layout is: mount ID, parent ID, major:minor, root within the file
    // system, mount point, then after " - " the type and the source.
    void volumes_data() {
        QTest::addColumn<QByteArray>("mountInfo");
        QTest::addColumn<QStringList>("expected");
        // The expected list shows what is left out: the proc, sysfs, devtmpfs and cgroup2 mounts,
        // the bind of the single file /etc/hosts, the second mount of the root's device 254:0 at
        // /srv/again, the read-only squashfs and the tmpfs under /run/user. /tmp stays although it
        // is tmpfs. The escape \040 comes back as a space, and the list is in code-point order, so
        // "/Data" comes before "/home/ann/archive".
        QTest::newRow("Debian, ext4")
            << QByteArray("22 28 0:21 / /proc rw - proc proc rw\n"
                          "23 28 0:22 / /sys rw - sysfs sysfs rw\n"
                          "24 28 0:6 / /dev rw - devtmpfs devtmpfs rw\n"
                          "28 1 254:0 / / rw - ext4 /dev/vda rw\n"
                          "29 28 254:0 /etc/hosts /etc/hosts rw - ext4 /dev/vda rw\n"
                          "30 28 254:0 / /srv/again rw - ext4 /dev/vda rw\n"
                          "31 28 8:17 / /media/usb\\040stick rw - vfat /dev/sdb1 rw\n"
                          "32 28 8:33 / /Data rw - ext4 /dev/sdc1 rw\n"
                          "33 28 7:3 / /snap/core/123 ro - squashfs /dev/loop3 ro\n"
                          "34 28 0:40 / /tmp rw - tmpfs tmpfs rw\n"
                          "35 28 0:41 / /run/user/1000 rw - tmpfs tmpfs rw\n"
                          "36 28 0:42 / /home/ann/archive rw shared:5 - fuse.sshfs host:/ rw\n"
                          "37 32 0:30 / /sys/fs/cgroup rw - cgroup2 cgroup2 rw\n")
            << QStringList{"/", "/Data", "/home/ann/archive", "/media/usb stick", "/tmp"};
        // All btrfs mounts share device 0:26, yet /home and /srv/projects are expected as volumes
        // of their own. /mnt/bound is not expected: its root /@/srv/data lies inside the subvolume
        // already mounted at /. The vfat /boot/efi is not expected either.
        QTest::newRow("Ubuntu, btrfs subvolumes")
            << QByteArray("29 1 0:26 /@ / rw - btrfs /dev/nvme0n1p2 rw,ssd,subvolid=256,subvol=/@\n"
                          "30 29 0:26 /@home /home rw - btrfs /dev/nvme0n1p2 "
                          "rw,ssd,subvolid=257,subvol=/@home\n"
                          "31 29 0:26 /@projects /srv/projects rw - btrfs /dev/nvme0n1p2 "
                          "rw,subvolid=260,subvol=/@projects\n"
                          "32 29 0:26 /@/srv/data /mnt/bound rw - btrfs /dev/nvme0n1p2 "
                          "rw,subvolid=256,subvol=/@\n"
                          "33 29 259:1 / /boot/efi rw - vfat /dev/nvme0n1p1 rw\n"
                          "34 29 0:50 / /media/u/STICK rw - vfat /dev/sdb1 rw\n")
            << QStringList{"/", "/home", "/media/u/STICK", "/srv/projects"};
        // The tmpfs /run is left out while the stick mounted beneath it is kept, and the gvfs FUSE
        // mount is dropped. The subvolume /root still lists as "/".
        QTest::newRow("Fedora, btrfs and /run/media")
            << QByteArray(
                   "60 1 0:32 /root / rw - btrfs /dev/vda3 rw,subvolid=256,subvol=/root\n"
                   "61 60 0:32 /home /home rw - btrfs /dev/vda3 rw,subvolid=258,subvol=/home\n"
                   "62 60 0:33 / /run rw - tmpfs tmpfs rw\n"
                   "63 62 8:17 / /run/media/u/STICK rw - exfat /dev/sdb1 rw\n"
                   "64 62 0:45 / /run/user/1000/gvfs rw - fuse.gvfsd-fuse gvfsd-fuse rw\n")
            << QStringList{"/", "/home", "/run/media/u/STICK"};
        // Network and SSH-backed FUSE mounts count as user volumes just as local disks do.
        QTest::newRow("network file systems")
            << QByteArray("1 0 8:1 / / rw - ext4 /dev/sda1 rw\n"
                          "2 1 0:60 / /mnt/nas rw - nfs4 nas:/export rw,vers=4.2\n"
                          "3 1 0:61 / /mnt/share rw - cifs //srv/share rw\n"
                          "4 1 0:62 / /mnt/remote rw - fuse.sshfs u@host:/ rw\n")
            << QStringList{"/", "/mnt/nas", "/mnt/remote", "/mnt/share"};
    }
    void volumes() {
        QFETCH(QByteArray, mountInfo);
        QFETCH(QStringList, expected);
        QCOMPARE(userVolumes(parseMountInfo(mountInfo)), expected);
    }

    void volumeOfPath() {
        const QStringList volumes{"/", "/home", "/home/ann/archive", "/media/usb"};
        // The deepest containing volume wins: "/home/ann/archive/x" lies under "/", "/home" and
        // "/home/ann/archive", and the last of these is returned.
        QCOMPARE(volumeOf("/home/ann/archive/x", volumes), QStringLiteral("/home/ann/archive"));
        QCOMPARE(volumeOf("/home/ann", volumes), QStringLiteral("/home"));
        // A volume matches only at a component boundary, so "/homework", which begins with
        // "/home", falls back to "/".
        QCOMPARE(volumeOf("/homework", volumes), QStringLiteral("/"));
        // A path equal to a volume counts as inside it.
        QCOMPARE(volumeOf("/media/usb", volumes), QStringLiteral("/media/usb"));
    }

    // The mount a path reaches: a deeper mount is seen inside the one above it, and a later
    // mount on a parent folder hides what was mounted under it before, however long its path.
    void mountThatAPathReaches_data() {
        QTest::addColumn<QByteArray>("mountInfo");
        QTest::addColumn<QString>("path");
        QTest::addColumn<QString>("device");
        // Each mount stacks on the one before it: mount 3 has parent 2, and mount 2 has parent 1,
        // the root. The device is compared as the major:minor field.
        const QByteArray nested("1 0 8:1 / / rw - ext4 /dev/sda1 rw\n"
                                "2 1 0:60 / /mnt/nas rw - nfs4 nas:/export rw\n"
                                "3 2 0:61 / /mnt/nas/deep rw - fuse.sshfs u@h:/ rw\n");
        QTest::newRow("deeper mount") << nested << "/mnt/nas/deep/x"
                                      << "0:61";
        // "/mnt/nas/deeper" shares characters with "/mnt/nas/deep" but not a component, so it
        // stays on 0:60.
        QTest::newRow("beside the deeper") << nested << "/mnt/nas/deeper"
                                           << "0:60";
        // /mnt is a plain folder of the root, not a mount point, so it is served by the root's
        // 8:1.
        QTest::newRow("the root") << nested << "/mnt"
                                  << "8:1";
        // Mount 4 covers /mnt with the root as parent. It comes after mounts 2 and 3, so it hides
        // them.
        const QByteArray hidden = nested + "4 1 0:70 / /mnt rw - tmpfs tmpfs rw\n";
        // Although "/mnt/nas/deep" is the longer matching mount point, the path reaches the tmpfs
        // 0:70 that now covers /mnt.
        QTest::newRow("hidden by a later mount over its parent") << hidden << "/mnt/nas/deep/x"
                                                                 << "0:70";
        // Mount 5 has mount 3 as its parent and the same folder, so it sits on top, and the path
        // reaches 0:80.
        QTest::newRow("mounted again on the same folder")
            << nested + "5 3 0:80 / /mnt/nas/deep rw - tmpfs tmpfs rw\n"
            << "/mnt/nas/deep"
            << "0:80";
        // The table's order is not the order of mounting: "/" after what is mounted on it.
        const QByteArray rootLater("21 27 0:20 / /proc rw - proc proc rw\n"
                                   "25 23 0:23 / /dev/shm rw - tmpfs tmpfs rw\n"
                                   "23 27 0:6 / /dev rw - devtmpfs devtmpfs rw\n"
                                   "27 1 254:0 / / rw - ext4 /dev/vda rw\n"
                                   "30 25 0:27 / /dev/shm rw - tmpfs tmpfs rw\n");
        // The root (27) is listed after /proc (21, parent 27), yet /proc is still found beneath
        // it.
        QTest::newRow("root listed last") << rootLater << "/proc/self"
                                          << "0:20";
        // "/procx" is not under /proc, so it reaches the root's 254:0.
        QTest::newRow("beside a mount") << rootLater << "/procx"
                                        << "254:0";
        // Mount 30 has mount 25, on the same /dev/shm, as parent, so it is on top: 0:27, not 0:23.
        QTest::newRow("stacked, the root listed last") << rootLater << "/dev/shm/x"
                                                       << "0:27";
    }
    void mountThatAPathReaches() {
        QFETCH(QByteArray, mountInfo);
        QFETCH(QString, path);
        QFETCH(QString, device);
        const QList<Mount> mounts = parseMountInfo(mountInfo);
        // The result is an index into mounts, checked to be non-negative before it is used.
        const qsizetype i = mountHolding(mounts, path);
        QVERIFY(i >= 0);
        QCOMPARE(mounts[i].device, device);
    }

    // Links are followed one component at a time, relative and absolute, through "..", and a
    // walk told to stop keeps the rest as written; a loop and a missing name end the walk.
    void linksFollowed() {
        QTemporaryDir dir;
        // Canonical, so that no link in the temporary folder's own path shows up in the results
        // compared below.
        const QString d = QFileInfo(dir.path()).canonicalFilePath();
        QVERIFY(QDir(d).mkpath(QStringLiteral("real/sub")));
        QVERIFY(QFile::link(d + "/real", d + "/abs"));                      // absolute
        QVERIFY(::symlink("real/sub", QFile::encodeName(d + "/rel")) == 0); // relative
        // From d/real/sub, "../../abs" climbs to d and reaches abs, which leads back to d/real.
        QVERIFY(::symlink("../../abs", QFile::encodeName(d + "/real/sub/up")) == 0);
        // A link that names itself, so that following it is a loop.
        QVERIFY(::symlink("loop", QFile::encodeName(d + "/loop")) == 0);
        QStringList asked;
        // Lets every directory be read, and records each directory it is asked about.
        const auto all = [&](const QString &directory, const QString &) {
            asked.append(directory);
            return LinkStep::Read;
        };
        // abs becomes d/real, and x, which does not exist, is kept as written.
        QCOMPARE(followLinks(d + "/abs/sub/x", all), d + "/real/sub/x");
        // rel becomes d/real/sub, and up then leads through ../../abs to d/real. After that,
        // "sub/../sub" settles on d/real/sub.
        QCOMPARE(followLinks(d + "/rel/up/sub/../sub", all), d + "/real/sub");
        // The loop ends the walk, and the path comes back exactly as given.
        QCOMPARE(followLinks(d + "/loop/x", all), d + "/loop/x");
        // missing does not exist, so the walk ends there and the ".." after it is not applied: the
        // whole path is returned unchanged.
        QCOMPARE(followLinks(d + "/missing/../abs", all), d + "/missing/../abs");
        asked.clear();
        const auto stopInReal = [&](const QString &directory, const QString &) {
            asked.append(directory);
            return directory != d + "/real" ? LinkStep::Read : LinkStep::Stop;
        };
        // abs leads to d/real, where the callback says stop. "sub/up" is therefore kept as
        // written, and up's link is never followed.
        QCOMPARE(followLinks(d + "/abs/sub/up", stopInReal), d + "/real/sub/up");
        QCOMPARE(asked.last(), d + "/real"); // and nothing after it
        QCOMPARE(asked.count(d + "/real"), 1);
    }

    void thisMachineHasARoot() {
        // Reads this machine's mounts, so the full list depends on where the test runs. Only a
        // root listed first and no /proc are required.
        const QStringList volumes = mountedVolumes();
        QVERIFY(!volumes.isEmpty());
        QCOMPARE(volumes.first(), QStringLiteral("/"));
        QVERIFY(!volumes.contains(QStringLiteral("/proc")));
    }

    void directoryEntries() {
        QTemporaryDir dir;
        for (const char *name : {"b.txt", "A.txt", "c.TXT", ".hidden", "ünï.txt"}) {
            QFile f(dir.filePath(QString::fromUtf8(name)));
            QVERIFY(f.open(QIODevice::WriteOnly));
        }
        QVERIFY(QDir(dir.path()).mkdir(QStringLiteral("Zeta")));
        QVERIFY(QDir(dir.path()).mkdir(QStringLiteral("alpha")));
        QVERIFY(QDir(dir.path()).mkdir(QStringLiteral(".git")));
        QVERIFY(QFile::link(dir.filePath(QStringLiteral("alpha")),
                            dir.filePath(QStringLiteral("link-dir"))));
        QVERIFY(QFile::link(dir.filePath(QStringLiteral("b.txt")),
                            dir.filePath(QStringLiteral("link-file"))));
        QVERIFY(QFile::link(dir.filePath(QStringLiteral("gone")),
                            dir.filePath(QStringLiteral("dangling"))));
        // Hidden entries such as .git are left out, and a link to a directory counts as a
        // directory. Order ignores case, so "Zeta" comes after "link-dir".
        QCOMPARE(readDirectory(dir.path(), EntryKind::Directories),
                 (QStringList{"alpha", "link-dir", "Zeta"}));
        // The link to a file joins the files, and the dangling link is in neither list. "c.TXT"
        // sorts between "b.txt" and "link-file", and the non-ASCII name comes last.
        QCOMPARE(
            readDirectory(dir.path(), EntryKind::Files),
            (QStringList{"A.txt", "b.txt", "c.TXT", "link-file", QString::fromUtf8("ünï.txt")}));
    }

    // Any bytes a name may hold come back as the same bytes; valid UTF-8 reads as itself.
    void fileNameBytes_data() {
        QTest::addColumn<QByteArray>("bytes");
        QTest::addColumn<QString>("shown");
        QTest::newRow("ASCII") << QByteArray("notes.txt") << "notes.txt";
        QTest::newRow("UTF-8") << QByteArray("\xc3\xbcn\xc3\xaf") << QString::fromUtf8("ünï");
        QTest::newRow("emoji") << QByteArray("\xf0\x9f\x98\x80") << QString::fromUtf8("😀");
        // Each byte outside valid UTF-8 shows as its own U+FFFD, so two bad bytes give two
        // replacement characters.
        QTest::newRow("0xff 0xfe")
            << QByteArray("\xff\xfe.txt") << QString::fromUtf16(u"\xfffd\xfffd.txt");
        QTest::newRow("Latin-1") << QByteArray("caf\xe9") << QString::fromUtf16(u"caf\xfffd");
        // A lead byte with nothing after it is a single bad byte.
        QTest::newRow("cut sequence") << QByteArray("a\xc3") << QString::fromUtf16(u"a\xfffd");
        QTest::newRow("encoded surrogate")
            << QByteArray("\xed\xa0\x80") << QString::fromUtf16(u"\xfffd\xfffd\xfffd");
        // Found by fuzz_filenames: a byte-order mark after an escaped byte was dropped.
        QTest::newRow("byte-order mark")
            << QByteArray("\xef\xbb\xbfname") << QChar(0xFEFF) + QStringLiteral("name");
        // The bad byte 0xA0 shows as U+FFFD, and the byte-order mark after it still reads as
        // U+FEFF.
        QTest::newRow("byte-order mark after a bad byte")
            << QByteArray("\xa0\xef\xbb\xbf")
            << QString(QChar::ReplacementCharacter) + QChar(0xFEFF);
        QTest::newRow("overlong slash")
            << QByteArray("\xc0\xaf") << QString::fromUtf16(u"\xfffd\xfffd");
        // Overlong forms and surrogates at both ends of their ranges: each byte stands for itself.
        const QString threeBad = QString::fromUtf16(u"a\xfffd\xfffd\xfffd");
        // Row names are the bytes in hex, such as "e0 80 80". Each row puts "a" before three bad
        // bytes and expects "a" followed by three replacement characters.
        for (const char *lead : {"\xe0\x80\x80", "\xe0\x9f\xbf", "\xed\xa0\x80", "\xed\xbf\xbf",
                                 "\xc1\xbf\xbf", "\xc0\x80\x80"})
            QTest::addRow("%s", QByteArray(lead).toHex(' ').constData())
                << "a" + QByteArray(lead) << threeBad;
        // These four-byte forms give four replacement characters after "a", one for each byte.
        for (const char *lead : {"\xf0\x80\x80\x80", "\xf0\x8f\xbf\xbf", "\xf4\x90\x80\x80"})
            QTest::addRow("%s", QByteArray(lead).toHex(' ').constData())
                << "a" + QByteArray(lead) << threeBad + QChar(QChar::ReplacementCharacter);
        // Their neighbours that are valid read as themselves.
        QTest::newRow("e0 a0 80") << QByteArray("\xe0\xa0\x80") << QString(QChar(0x800));
        QTest::newRow("ed 9f bf") << QByteArray("\xed\x9f\xbf") << QString(QChar(0xD7FF));
        // A four-byte character comes out as a surrogate pair in the QString.
        QTest::newRow("f0 90 80 80")
            << QByteArray("\xf0\x90\x80\x80") << QString::fromUtf16(u"\xd800\xdc00");
        QTest::newRow("f4 8f bf bf")
            << QByteArray("\xf4\x8f\xbf\xbf") << QString::fromUtf16(u"\xdbff\xdfff");
        // Explicit bidi controls show as boxes, not obeyed: "invoice<RLO>fdp.sh" would read as
        // "invoicehs.pdf". The marks stay, as they only place a name's own punctuation.
        QTest::newRow("override and embeddings")
            << QByteArray("invoice\u202e"
                          "fdp.sh \u202a\u202b\u202c\u202d")
            << QString::fromUtf16(u"invoice\u25af"
                                  u"fdp.sh \u25af\u25af\u25af\u25af");
        // Isolates are hidden the same way, each shown as U+25AF.
        QTest::newRow("isolates") << QByteArray("\u2066\u2067\u2068\u2069")
                                  << QString::fromUtf16(u"\u25af\u25af\u25af\u25af");
        // The left-to-right, right-to-left and Arabic letter marks pass through unchanged.
        QTest::newRow("marks stay")
            << QByteArray("a\u200e\u200f\u061c") << QString::fromUtf16(u"a\u200e\u200f\u061c");
    }
    void fileNameBytes() {
        QFETCH(QByteArray, bytes);
        QFETCH(QString, shown);
        const QString name = decodeFileName(bytes);
        // decodeFileName must keep every byte recoverable, because "\xff\xfe", which displays as
        // two identical replacement characters, must still encode back to its own two bytes.
        // Replacement and box characters therefore appear only in the displayed form.
        QCOMPARE(encodeFileName(name), bytes);
        QCOMPARE(displayFileName(name), shown);
    }

    void unreadableDirectory() {
        // A directory that cannot be opened raises RuntimeError instead of giving an empty list.
        QVERIFY_THROWS_EXCEPTION(RuntimeError,
                                 readDirectory(QStringLiteral("/no/such/dir"), EntryKind::Files));
    }
};

QTEST_GUILESS_MAIN(TestFileSystem)
#include "tst_filesystem.moc"
