#include "controls.h"
#include "datafiles.h"
#include "error.h"
#include "findbar.h"
#include "fonts.h"
#include "form1.h"
#include "form2.h"
#include "form3.h"
#include "form4.h"
#include "languages.h"
#include "loadtextfile.h"
#include "pseudolocale.h"
#include "startsupport.h"
#include "testsupport.h"
#include "twips.h"

#include <QCheckBox>
#include <QDialogButtonBox>
#include <QDir>
#include <QGroupBox>
#include <QLibraryInfo>
#include <QLineEdit>
#include <QMenu>
#include <QPushButton>
#include <QTemporaryDir>
#include <QTest>
#include <QTimer>
#include <QTranslator>

#include <clocale>

namespace {
const QString qmFolder = QStringLiteral(ZORV_TRANSLATIONS_DIR);

// The window tables: each control's place in twips, and the width of what it stands in.
struct Place {
    const char *form;
    const char *control;
    QRect twips;
    int parentWidth;
};
const Place places[] = {
    {"Form1", "Drive1", {120, 120, 1935, 315}, 4710},
    {"Form1", "Dir1", {120, 600, 1935, 2340}, 4710},
    {"Form1", "File1", {2280, 600, 2295, 2430}, 4710},
    {"Form1", "Command1", {120, 3120, 855, 615}, 4710},
    {"Form1", "Text1", {2280, 120, 2295, 285}, 4710},
    {"Form1", "Command2", {1320, 3120, 855, 615}, 4710},
    {"Form1", "Command3", {3720, 3120, 855, 615}, 4710},
    {"Form1", "Command4", {2520, 3120, 855, 615}, 4710},
    {"Form2", "Command1", {8280, 5040, 735, 495}, 9090},
    {"Form2", "Text1", {120, 120, 8895, 4815}, 9090},
    {"Form2", "Command2", {7440, 5040, 735, 495}, 9090},
    {"Form3", "Frame1", {120, 120, 9255, 5175}, 9405},
    {"Form3", "Text1", {120, 240, 9015, 4815}, 9255}, // within the frame
    {"Form3", "Command1", {8400, 5400, 855, 495}, 9405},
    {"Form4", "Picture1", {0, 0, 2415, 2055}, 6255},
    {"Form4", "Label1", {2520, 120, 3615, 255}, 6255},
    {"Form4", "Label2", {2520, 360, 3495, 255}, 6255},
};

// What each window shows, in English (the tables), German and Arabic. An empty control is the
// window's caption; the lists and the path field are read by their accessible names.
struct Caption {
    const char *form;
    const char *control;
    const char *text[3];
};
const Caption captions[] = {
    {"Form1", "", {"ZORV 2.1", "ZORV 2.1", "ZORV 2.1"}},
    {"Form1", "Command1", {"Execute Program", "Programm starten", "تشغيل البرنامج"}},
    {"Form1", "Command2", {"View Text File", "Textdatei anzeigen", "عرض ملف نصي"}},
    {"Form1", "Command3", {"Done", "Beenden", "خروج"}},
    {"Form1", "Command4", {"About", "Info", "حول"}},
    {"Form1", "Drive1", {"Drives", "Laufwerke", "الأقراص"}},
    {"Form1", "Dir1", {"Directories", "Verzeichnisse", "المجلدات"}},
    {"Form1", "File1", {"Files", "Dateien", "الملفات"}},
    {"Form1", "Text1", {"Path", "Pfad", "المسار"}},
    {"Form2",
     "",
     {"ZORV 2.1 Textfile Reader", "ZORV 2.1 Textdatei-Betrachter", "ZORV 2.1 قارئ الملفات النصية"}},
    {"Form2", "Command1", {"Done", "Schließen", "إغلاق"}},
    {"Form2", "Command2", {"Print", "Drucken", "طباعة"}},
    {"Form3", "", {"ZORV 2.1 About", "ZORV 2.1 Info", "ZORV 2.1 حول"}},
    {"Form3",
     "Frame1",
     {"Zorvelle  Version 2.0", "Zorvelle  Version 2.0", "Zorvelle  الإصدار 2.0"}},
    {"Form3", "Command1", {"Done", "Schließen", "إغلاق"}},
    {"Form4", "", {"ZORV 2.1", "ZORV 2.1", "ZORV 2.1"}},
    {"Form4", "Label1", {"Zorvelle", "Zorvelle", "Zorvelle"}},
    {"Form4", "Label2", {"Version 2.1", "Version 2.1", "الإصدار 2.1"}},
};

void createAllForms() {
    mainWindow();
    form<Form2>();
    form<Form3>();
    form<Form4>();
}

QWidget *window(const char *name) {
    for (QWidget *w : QApplication::topLevelWidgets()) {
        if (w->objectName() == QLatin1String(name))
            return w;
    }
    return nullptr;
}

QWidget *control(const char *formName, const char *name) {
    QWidget *w = window(formName);
    return w ? w->findChild<QWidget *>(QLatin1String(name)) : nullptr;
}

// The text a control shows: a button's or label's caption, a frame's title, or else the name
// a screen reader reads.
QString shownText(QWidget *w) {
    if (auto *button = qobject_cast<QAbstractButton *>(w))
        return button->text();
    if (auto *frame = qobject_cast<QGroupBox *>(w))
        return frame->title();
    if (auto *label = qobject_cast<QLabel *>(w))
        return label->text();
    return w->accessibleName();
}

QString messageOf(const std::function<void()> &step) {
    try {
        step();
    } catch (const RuntimeError &error) {
        return error.message();
    }
    return {};
}

// The items of a menu as they read: text with mnemonic and shortcut, separators and submenus left
// out.
QStringList itemsOf(const QMenu &menu) {
    QStringList items;
    for (const QAction *action : menu.actions()) {
        if (!action->isSeparator() && !action->menu())
            items.append(action->text());
    }
    return items;
}

// The items of the context menu that a right click on `w` opens.
QStringList contextMenuItems(QWidget *w) {
    QStringList items;
    QTimer poll;
    QObject::connect(&poll, &QTimer::timeout, [&] {
        if (auto *menu = qobject_cast<QMenu *>(QApplication::activePopupWidget())) {
            items = itemsOf(*menu);
            menu->close();
        }
    });
    poll.start(10);
    QContextMenuEvent event(QContextMenuEvent::Mouse, QPoint(5, 5), w->mapToGlobal(QPoint(5, 5)));
    QApplication::sendEvent(w, &event);
    return items;
}

// Whether `lines` is `caption` broken only where it has a space or a zero-width space, with no
// line that is a lone letter.
bool breaksBetweenWords(const QString &caption, const QString &lines) {
    qsizetype i = 0;
    for (QChar c : lines) {
        if (c == u'\n') {
            if (i >= caption.size() || (caption[i] != u' ' && caption[i] != QChar(0x200B)))
                return false;
            while (i < caption.size() && (caption[i] == u' ' || caption[i] == QChar(0x200B)))
                ++i;
            continue;
        }
        if (i >= caption.size() || caption[i] != c)
            return false;
        ++i;
    }
    if (i != caption.size())
        return false;
    if (!lines.contains(u'\n'))
        return true;
    for (QString line : lines.split(u'\n')) {
        line.remove(u'&');
        if (line.trimmed().size() == 1 && line.trimmed().front().isLetter())
            return false;
    }
    return true;
}

QString cancelText() {
    QDialogButtonBox box(QDialogButtonBox::Cancel);
    return box.button(QDialogButtonBox::Cancel)->text().remove(u'&');
}
} // namespace

class TestI18n : public QObject {
    Q_OBJECT
    QTemporaryDir dir;
    std::unique_ptr<CurrentDirectory> cwd;
    std::unique_ptr<ReportCapture> reports;

  private slots:
    void initTestCase() {
        useInstantClock();
        writeFixture(dir.filePath(QStringLiteral("ZORV.ABT")), "about\n");
        cwd = std::make_unique<CurrentDirectory>(dir.path());
        reports = std::make_unique<ReportCapture>(); // the splash picture is missing here
    }
    void cleanup() {
        unloadAllForms();
        removeTranslations();
        setInterfaceScale(1.0);
        qunsetenv("ZORV_PSEUDO_LOCALE");
    }
    void cleanupTestCase() { cwd.reset(); }

    // Every language of the build is there and loads, and the locale's languages pick it.
    void everyTranslationLoads() {
        const QStringList expected = QStringLiteral(ZORV_LANGUAGES).split(u',');
        QCOMPARE(availableLanguages(qmFolder), expected);
        for (const QString &language : expected) {
            QTranslator translator;
            QVERIFY2(translator.load(QStringLiteral("zorv_") + language, qmFolder),
                     qPrintable(language));
            QVERIFY(!translator.isEmpty());
            QVERIFY2(!installTranslations(QLocale(language), qmFolder).isEmpty(),
                     qPrintable(language));
            QVERIFY2(QCoreApplication::translate("Form1", "Done") != u"Done", qPrintable(language));
            // "Done" ends the program in the main window and closes the reader and About.
            for (const char *closes : {"Form2", "Form3"}) {
                QVERIFY2(QCoreApplication::translate("Form1", "Done") !=
                             QCoreApplication::translate(closes, "Done"),
                         qPrintable(language + u' ' + QLatin1String(closes)));
            }
        }
    }

    void captionsAndPlaces_data() {
        QTest::addColumn<QString>("locale");
        QTest::addColumn<int>("column");
        QTest::addColumn<QString>("cancel"); // Qt's own text, in the same language
        QTest::newRow("C") << QStringLiteral("C") << 0 << QStringLiteral("Cancel");
        QTest::newRow("en_US") << QStringLiteral("en_US") << 0 << QStringLiteral("Cancel");
        QTest::newRow("de_DE") << QStringLiteral("de_DE") << 1 << QStringLiteral("Abbrechen");
        QTest::newRow("ar_EG") << QStringLiteral("ar_EG") << 2 << QStringLiteral("ألغِ");
    }
    // Each caption read from its control is the table's under English, the translation
    // otherwise; Qt's own texts follow; right to left, every control stands mirrored.
    void captionsAndPlaces() {
        QFETCH(QString, locale);
        QFETCH(int, column);
        QFETCH(QString, cancel);
        installTranslations(QLocale(locale), qmFolder);
        createAllForms();
        for (const Caption &c : captions) {
            QWidget *w = *c.control ? control(c.form, c.control) : window(c.form);
            QVERIFY2(w, c.control);
            QCOMPARE(*c.control ? shownText(w) : w->windowTitle(),
                     QString::fromUtf8(c.text[column]));
        }
        QCOMPARE(cancelText(), cancel);

        const bool rtl = column == 2;
        QCOMPARE(QGuiApplication::layoutDirection(), rtl ? Qt::RightToLeft : Qt::LeftToRight);
        for (const Place &p : places) {
            QWidget *w = control(p.form, p.control);
            QVERIFY2(w, p.control);
            const int left =
                rtl ? p.parentWidth - p.twips.left() - p.twips.width() : p.twips.left();
            QCOMPARE(w->geometry(),
                     twipsRect(left, p.twips.top(), p.twips.width(), p.twips.height()));
            QCOMPARE(w->isRightToLeft(), rtl);
        }
    }

    void captionsFit_data() {
        QTest::addColumn<QString>("language");
        QTest::addColumn<qreal>("points");
        QStringList languages = availableLanguages(qmFolder);
        languages << QStringLiteral("C") << QStringLiteral("pseudo");
        for (const QString &language : languages) {
            for (qreal points : {9.0, 14.0}) {
                QTest::addRow("%s %gpt", qPrintable(language), points) << language << points;
            }
        }
    }
    // Every button, frame and label caption lies inside its control, in every language, at the
    // default font and at a desktop font of 14 points. A button's caption breaks only between
    // words and never leaves a word of one letter alone on a line, and the buttons of a row
    // share one size.
    void captionsFit() {
        QFETCH(QString, language);
        QFETCH(qreal, points);
        if (language == u"pseudo")
            qputenv("ZORV_PSEUDO_LOCALE", "1");
        installTranslations(QLocale(language), qmFolder);
        QFont desktop(QStringLiteral("DejaVu Sans"));
        desktop.setPointSizeF(points);
        setInterfaceScale(scaleForDesktopFont(desktop));
        createAllForms();
        const qreal smallest = defaultControlFont().pointSizeF() * 0.6;
        for (const char *name : {"Form1", "Form2", "Form3", "Form4"}) {
            QWidget *w = window(name);
            QMap<int, qreal> rowSize; // the caption size of the buttons at each top
            for (CommandButton *button : w->findChildren<CommandButton *>()) {
                const QFont font = button->captionFont();
                const QRect area = button->captionArea();
                const QString lines = button->captionText();
                const QRect drawn =
                    QFontMetrics(font).boundingRect(area, CommandButton::captionFlags, lines);
                const QString what = QStringLiteral("%1.%2 \"%3\" as \"%4\": %5 pt")
                                         .arg(name, button->objectName(), button->text(), lines)
                                         .arg(font.pointSizeF());
                QVERIFY2(area.contains(drawn) && font.pointSizeF() >= smallest, qPrintable(what));
                QVERIFY2(breaksBetweenWords(button->text(), lines), qPrintable(what));
                QVERIFY2(rowSize.value(button->y(), font.pointSizeF()) == font.pointSizeF(),
                         qPrintable(what));
                rowSize[button->y()] = font.pointSizeF();
            }
            for (Frame *frame : w->findChildren<Frame *>()) {
                QVERIFY2(frame->rect().contains(frame->captionRect()), qPrintable(frame->title()));
            }
            for (QLabel *label : w->findChildren<QLabel *>()) {
                if (label->text().isEmpty() || !label->isVisibleTo(w))
                    continue; // the picture, and the find bar's labels while it is closed
                if (label->wordWrap()) { // on as many lines as it takes, all of them seen
                    QVERIFY2(label->heightForWidth(label->width()) <= label->height(),
                             qPrintable(label->text()));
                    continue;
                }
                QVERIFY2(label->fontMetrics().horizontalAdvance(label->text()) <= label->width(),
                         qPrintable(label->text()));
            }
        }
    }

    void readerStatusNeverCut_data() {
        QTest::addColumn<QString>("language");
        QStringList languages = availableLanguages(qmFolder);
        languages << QStringLiteral("C") << QStringLiteral("pseudo");
        for (const QString &language : languages)
            QTest::newRow(qPrintable(language)) << language;
    }
    // The reader's status line and its find bar's count never show a figure cut short, in every
    // language (also on a 700 x 500 screen, tst_i18n_700x500): of the wordings, fullest first,
    // the first that fits its room is shown, measured here against the label's room; the find
    // bar's parts give way whole, the least important first. What went wrong is shown whole.
    void readerStatusNeverCut() {
        QFETCH(QString, language);
        if (language == u"pseudo")
            qputenv("ZORV_PSEUDO_LOCALE", "1");
        installTranslations(QLocale(language), qmFolder);
        Form2 &r = form<Form2>();
        // 100,000 lines: figures of six digits.
        QString text;
        for (int i = 0; i < 100'000; ++i)
            text += QStringLiteral("x\r\n");
        r.Text1->setText(text);
        r.Show();
        QVERIFY(QTest::qWaitForWindowExposed(&r));
        QCOMPARE(r.size(), QSize(9090 / 15, 5595 / 15)); // the table's size on any screen
        const QLocale locale;
        const auto number = [&](qint64 n) { return locale.toString(n); };
        const auto tr = [](const char *context, const char *source) {
            return QCoreApplication::translate(context, source);
        };
        const auto fits = [](const QLabel *label, const QString &wording) {
            return label->fontMetrics().horizontalAdvance(wording) <=
                   label->contentsRect().width() - 2 * label->margin();
        };
        // The first wording that fits, else the last, which is then whole on lines of its own.
        const auto shownRight = [&](const QLabel *label, const QStringList &wordings) {
            for (const QString &wording : wordings) {
                if (fits(label, wording))
                    return label->text() == wording;
            }
            return label->text() == wordings.last() && label->wordWrap() &&
                   label->heightForWidth(label->width()) <= label->height();
        };

        const QLabel *status = r.statusLine;
        QVERIFY(status->isVisible());
        QVERIFY(r.rect().contains(status->geometry()));
        QVERIFY(!status->geometry().intersects(r.Command2->geometry()));
        QVERIFY(!status->geometry().intersects(r.Text1->geometry()));
        r.Text1->setSelection(1, r.Text1->lines().lineStart(99'999) + 1);
        const QStringList where{
            tr("StatusLine", "Line %1 of %2, column %3, %4 selected")
                .arg(number(100'000), number(100'001), number(2), number(299'997)),
            tr("StatusLine", "Line %1, column %2, %3 selected")
                .arg(number(100'000), number(2), number(299'997)),
            tr("StatusLine", "Line %1, column %2").arg(number(100'000), number(2))};
        QVERIFY2(shownRight(status, where), qPrintable(status->text()));

        // Every match of 100,000, round the start.
        r.Text1->setSelection(r.Text1->textSize(), r.Text1->textSize());
        r.Text1->findBar()->openFind();
        auto *field = r.Text1->findChild<QLineEdit *>(QStringLiteral("FindText"));
        QTest::keyClicks(field, QStringLiteral("x"));
        const auto *count = r.Text1->findChild<QLabel *>(QStringLiteral("FindStatus"));
        const QString first = tr("FindBar", "%1 of %2").arg(number(1), number(100'000));
        const QString round = tr("FindBar", "went round to the start");
        QTRY_COMPARE(count->accessibleDescription(), first + QStringLiteral(" · ") + round);
        QVERIFY2(shownRight(count, {first + QStringLiteral(" · ") + round, first, QString()}),
                 qPrintable(count->text()));

        // A faulty expression and a line number not understood are said whole.
        const auto *message = r.Text1->findChild<QLabel *>(QStringLiteral("FindMessage"));
        const auto wholeInView = [&] {
            return message->isVisible() &&
                   message->heightForWidth(message->width()) <= message->height() &&
                   r.Text1->rect().contains(message->geometry().translated(
                       message->parentWidget()->geometry().topLeft()));
        };
        r.Text1->findChild<QCheckBox *>(QStringLiteral("Expression"))->setChecked(true);
        field->setText(QString());
        QTest::keyClicks(field, QStringLiteral("(x"));
        QTRY_VERIFY(message->text().startsWith(
            tr("FindBar", "Expression not valid at character %1: %2").section(u'%', 0, 0)));
        QVERIFY(message->text().contains(tr("FindBar", "a ( is not closed")));
        QVERIFY2(wholeInView(), qPrintable(message->text()));
        r.Text1->findBar()->openGoToLine();
        auto *line = r.Text1->findChild<QLineEdit *>(QStringLiteral("GoToLine"));
        line->setText(QStringLiteral("a line"));
        QTest::keyClick(line, Qt::Key_Return);
        QTRY_COMPARE(message->text(), tr("FindBar", "Type a line number, or line:column"));
        QVERIFY2(wholeInView(), qPrintable(message->text()));
    }

    void textBoxMenu_data() {
        QTest::addColumn<QString>("language");
        for (const char *language : {"C", "de", "fr", "es", "ja", "ru", "ar", "zh_CN"})
            QTest::newRow(language) << QString::fromLatin1(language);
    }
    // The text box's context menu reads as Qt's own menu in the path field does: the same
    // words, mnemonics and shortcuts, in the order of Qt's menu.
    void textBoxMenu() {
        QFETCH(QString, language);
        installTranslations(QLocale(language), qmFolder);
        QLineEdit field;
        const std::unique_ptr<QMenu> qtMenu(field.createStandardContextMenu());
        const QStringList expected = itemsOf(*qtMenu);
        QCOMPARE(expected.size(), 7);
        Form2 &reader = form<Form2>();
        reader.Text1->setText(QStringLiteral("some text\r\n"));
        // The box's own commands follow Qt's items.
        QCOMPARE(contextMenuItems(reader.Text1->viewport()).mid(0, expected.size()), expected);
    }

    // The About window shows the program's own about text in the interface language, else the
    // English one; a ZORV.ABT in the current directory still wins.
    void aboutTextInTheInterfaceLanguage() {
        QTemporaryDir data;
        writeFixture(data.filePath(QStringLiteral("ZORV.ABT")), "English\n");
        QVERIFY(QDir(data.path()).mkdir(QStringLiteral("about")));
        writeFixture(data.filePath(QStringLiteral("about/ZORV_de.ABT")), "Deutsch\n");
        useDataFolders({data.path()});
        const QString own = dir.filePath(QStringLiteral("ZORV.ABT"));
        QVERIFY(QFile::remove(own));
        const auto aboutIn = [&](const char *locale) {
            installTranslations(QLocale(QLatin1String(locale)), qmFolder);
            Form3 &about = form<Form3>();
            const bool read = QTest::qWaitFor([&] { return !about.Text1->text().isEmpty(); });
            const QString text = read ? about.Text1->text() : QStringLiteral("(nothing read)");
            unloadAllForms();
            return text;
        };
        QCOMPARE(aboutIn("de_DE"), QStringLiteral("Deutsch\r\n"));
        QCOMPARE(aboutIn("de_AT"), QStringLiteral("Deutsch\r\n"));
        QCOMPARE(aboutIn("fr_FR"), QStringLiteral("English\r\n")); // no French copy here
        QCOMPARE(aboutIn("C"), QStringLiteral("English\r\n"));
        writeFixture(own, "mine\n");
        QCOMPARE(aboutIn("de_DE"), QStringLiteral("mine\r\n"));
        useDataFolders({});
    }

    // Every language of the program has its own about text beside the program.
    void everyLanguageHasItsAboutText() {
        const QString data = QStringLiteral(ZORV_DATA_DIR);
        QFile englishFile(data + QStringLiteral("/ZORV.ABT"));
        QVERIFY(englishFile.open(QIODevice::ReadOnly));
        const QByteArray english = englishFile.readAll();
        const QStringList languages = availableLanguages(qmFolder);
        QVERIFY(!languages.isEmpty());
        for (const QString &language : languages) {
            QVERIFY(!installTranslations(QLocale(language), qmFolder).isEmpty());
            const QStringList local =
                localNames(QStringLiteral("about/ZORV"), QStringLiteral(".ABT"));
            const QString found = findDataFile(QStringLiteral("zorv-no-such-file"), {data}, local);
            QVERIFY2(
                found.endsWith(QStringLiteral("/about/ZORV_") + language + QStringLiteral(".ABT")),
                qPrintable(language + u' ' + found));
            QFile file(found);
            QVERIFY(file.open(QIODevice::ReadOnly));
            const QByteArray text = file.readAll();
            QVERIFY2(text != english && text.contains("Zorvelle") && text.contains("ZORV.ABT"),
                     qPrintable(found));
        }
    }

    // A message that ends with the C library's reason reads as one language: the reason comes
    // in the language of the program's texts, whatever the process's own message locale says.
    void messagesReadAsOneLanguage() {
        const QString missing = dir.filePath(QStringLiteral("missing.txt"));
        const auto load = [&] { LoadTextFile(missing); };
        QVERIFY2(std::setlocale(LC_ALL, "de_DE.UTF-8"), "the de_DE.UTF-8 locale (LOCPATH)");
        removeTranslations(); // English texts in a German process
        QCOMPARE(messageOf(load),
                 QStringLiteral("Cannot open “\u2068%1\u2069”: No such file or directory.")
                     .arg(missing));
        QCOMPARE(installTranslations(QLocale(QStringLiteral("de_DE")), qmFolder), u"de_DE");
        const QString german = QStringLiteral("„\u2068%1\u2069“ kann nicht geöffnet werden: Datei "
                                              "oder Verzeichnis nicht gefunden.")
                                   .arg(missing);
        QCOMPARE(messageOf(load), german);
        std::setlocale(LC_ALL, "C"); // German texts in a process of the C locale
        installTranslations(QLocale(QStringLiteral("de_DE")), qmFolder);
        QCOMPARE(messageOf(load), german);
        std::setlocale(LC_ALL, "");
    }

    // The C library has no reasons in Arabic, Hebrew or Hindi: ours come in their place, in a
    // process of the C locale as in a German one. The path within the message is isolated, and
    // the bidi control in its name shows as a box.
    void reasonsTheLibraryHasNot_data() {
        QTest::addColumn<QString>("locale");
        QTest::addColumn<QString>("reason");
        QTest::newRow("ar_EG") << QStringLiteral("ar_EG")
                               << QStringLiteral("لا يوجد ملف أو مجلد بهذا الاسم");
        QTest::newRow("he_IL") << QStringLiteral("he_IL")
                               << QStringLiteral("אין קובץ או תיקייה בשם זה");
        QTest::newRow("hi_IN") << QStringLiteral("hi_IN")
                               << QStringLiteral("ऐसी कोई फ़ाइल या निर्देशिका नहीं है");
    }
    void reasonsTheLibraryHasNot() {
        QFETCH(QString, locale);
        QFETCH(QString, reason);
        const QString missing = dir.filePath(QString::fromUtf16(u"invoice\u202Efdp.txt"));
        const QString shown = QChar(0x2068) +
                              dir.filePath(QString::fromUtf16(u"invoice\u25AFfdp.txt")) +
                              QChar(0x2069);
        for (const char *process : {"C", "de_DE.UTF-8"}) {
            QVERIFY2(std::setlocale(LC_ALL, process), process);
            QVERIFY(!installTranslations(QLocale(locale), qmFolder).isEmpty());
            const QString message = messageOf([&] { LoadTextFile(missing); });
            QVERIFY2(message.contains(reason) && message.contains(shown) &&
                         !message.contains(QChar(0x202E)),
                     qPrintable(QStringLiteral("%1: %2").arg(QLatin1String(process), message)));
        }
        std::setlocale(LC_ALL, "");
    }

    // The picture's messages are translated too, the bitmap checks' reasons within them.
    void pictureMessages_data() {
        QTest::addColumn<QByteArray>("content"); // none: no file
        QTest::addColumn<QString>("reason");
        QTest::newRow("missing") << QByteArray() << QStringLiteral("die Datei existiert nicht");
        QTest::newRow("not a bitmap")
            << QByteArray("plain text, no picture at all\n")
            << QStringLiteral("es ist kein Bild, das dieses Programm lesen kann (es ist keine "
                              "Windows-Bitmap)");
    }
    void pictureMessages() {
        QFETCH(QByteArray, content);
        QFETCH(QString, reason);
        const QString path = dir.filePath(QStringLiteral("picture.bmp"));
        QFile::remove(path);
        if (!content.isEmpty()) {
            QFile file(path);
            QVERIFY(file.open(QIODevice::WriteOnly));
            file.write(content);
        }
        QCOMPARE(installTranslations(QLocale(QStringLiteral("de_DE")), qmFolder), u"de_DE");
        QCOMPARE(messageOf([&] { LoadPicture(path); }),
                 QStringLiteral("Das Bild „\u2068%1\u2069“ kann nicht geladen werden: %2.")
                     .arg(path, reason));
    }

    // The pseudo-locale lengthens and brackets every text of the program, keeping its
    // placeholders and names, and leaves Qt's own texts alone.
    void pseudoLocale() {
        qputenv("ZORV_PSEUDO_LOCALE", "1");
        QCOMPARE(installTranslations(QLocale::c(), qmFolder), u"pseudo");
        const QString shown = mainWindow().Command1->text();
        QVERIFY2(shown.startsWith(u'[') && shown.endsWith(u']'), qPrintable(shown));
        QVERIFY2(shown.size() >= 1.35 * QStringLiteral("Execute Program").size(),
                 qPrintable(shown));
        QVERIFY(!shown.contains(QStringLiteral("Execute")));
        const QString message = pseudoLocalized(QStringLiteral("Cannot open %1: %L2 (PATH)."));
        QVERIFY2(message.contains(QStringLiteral("%1")) &&
                     message.contains(QStringLiteral("%L2")) &&
                     message.contains(QStringLiteral("PATH")),
                 qPrintable(message));
        QVERIFY(pseudoLocalized(QStringLiteral("Zorvelle  Version 2.0"))
                    .contains(QStringLiteral("Zorvelle")));
        QCOMPARE(cancelText(), QStringLiteral("Cancel"));
        QCOMPARE(QGuiApplication::layoutDirection(), Qt::LeftToRight);
    }
};

QTEST_MAIN(TestI18n)
#include "tst_i18n.moc"
