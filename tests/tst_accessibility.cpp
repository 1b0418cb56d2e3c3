// What a screen reader finds: roles and names of the windows and controls, the text areas as
// accessible text (read from a large text by offsets), the events that follow typing, and the
// windows grown for a larger desktop font.

#include "accessibleevents.h"
#include "accessiblewindow.h"
#include "form1.h"
#include "form2.h"
#include "form3.h"
#include "form4.h"
#include "readsupport.h"
#include "startsupport.h"
#include "testsupport.h"
#include "textaccessible.h"
#include "twips.h"

#include <QAbstractItemView>
#include <QAccessible>
#include <QApplication>
#include <QCompleter>
#include <QTemporaryDir>
#include <QTest>

#include <functional>

namespace {
// Any object the tests query must have an interface; without one the run stops with the object's
// name, so callers never get a null pointer.
QAccessibleInterface *accessible(QObject *object) {
    QAccessibleInterface *iface = QAccessible::queryAccessibleInterface(object);
    if (!iface)
        qFatal("no accessible interface for %s", qPrintable(object->objectName()));
    return iface;
}

// One accessible event as recorded. position stays -1 for events without one; text holds the
// inserted text or, for a removal, the removed text; removed is set only for an update; the
// selection ends only for a selection change.
struct Seen {
    QAccessible::Event type;
    int position;
    QString text;
    QString removed = {}; // of a replacement
    int selectionStart = -1;
    int selectionEnd = -1;
};
// Filled by record() once a test installs it as the hook; tests clear it just before, and
// cleanup() removes the hook.
QList<Seen> events;

// Each text event is cast by its type and rebuilt whole, so a removal's text lands in text. A
// caret move fills only position, and a selection change leaves position at -1, which
// eventsOnTyping looks for.
void record(QAccessibleEvent *event) {
    Seen seen{event->type(), -1, {}};
    if (event->type() == QAccessible::TextInserted) {
        const auto *e = static_cast<QAccessibleTextInsertEvent *>(event);
        seen = {e->type(), e->changePosition(), e->textInserted()};
    } else if (event->type() == QAccessible::TextRemoved) {
        const auto *e = static_cast<QAccessibleTextRemoveEvent *>(event);
        seen = {e->type(), e->changePosition(), e->textRemoved()};
    } else if (event->type() == QAccessible::TextUpdated) {
        const auto *e = static_cast<QAccessibleTextUpdateEvent *>(event);
        seen = {e->type(), e->changePosition(), e->textInserted(), e->textRemoved()};
    } else if (event->type() == QAccessible::TextCaretMoved) {
        seen.position = static_cast<QAccessibleTextCursorEvent *>(event)->cursorPosition();
    } else if (event->type() == QAccessible::TextSelectionChanged) {
        const auto *e = static_cast<QAccessibleTextSelectionEvent *>(event);
        seen.selectionStart = e->selectionStart();
        seen.selectionEnd = e->selectionEnd();
    }
    events.append(seen);
}

// A large text: 200,000 numbered lines, then one with a surrogate pair, then a last one.
constexpr int lineCount = 200'000;
// "line " is 5 units, the number 6 and CR LF 2.
constexpr int lineLength = 13; // "line 000123\r\n"
QString largeText() {
    QString text;
    // The 16 spare units hold the tail, which is 10.
    text.reserve(lineCount * lineLength + 16);
    for (int i = 0; i < lineCount; ++i)
        text += QStringLiteral("line %1\r\n").arg(i, 6, 10, QLatin1Char('0'));
    // The tail: x at lineCount * lineLength, the pair in the next two units, y, CR LF and "last",
    // so the text is lineCount * lineLength + 10 units long.
    return text + QString::fromUtf16(u"x\xd83d\xde00y\r\nlast");
}

// A text far longer than the accessible window the tests set: lines of several lengths, the
// last "end 😀 tail" without a line end.
constexpr int windowLimit = 1000;
// Line i is "L" and i, a space, "word " repeated i % 7 times, and CR LF; the last, i = 1499, has
// one "word ". The tail is 11 units: "end ", the pair, a space and "tail".
QString windowedText() {
    QString text;
    for (int i = 0; i < 1500; ++i)
        text += QStringLiteral("L%1 ").arg(i) + QStringLiteral("word ").repeated(i % 7) +
                QStringLiteral("\r\n");
    return text + QString::fromUtf16(u"end \xd83d\xde00 tail");
}
// Built once and shared by every test that uses it.
const QString &longText() {
    static const QString text = windowedText();
    return text;
}

// The box holds the long text with its caret at the end, under the lowered window limit.
void holdLongTextCaretAtEnd(TextBox &box) {
    // The limit is lowered before the text goes in, so the window is cut under it from the start.
    AccessibleWindow::setLimitForTesting(windowLimit);
    box.setText(longText());
    box.setSelection(longText().size(), longText().size());
}

// The line that holds a position, with its line end.
QString lineAt(const QString &text, qsizetype pos) {
    // A position just after a LF starts a new line; the line runs to its LF inclusive, or to the
    // text's end for a last line without one.
    const qsizetype start = pos == 0 ? 0 : text.lastIndexOf(u'\n', pos - 1) + 1;
    const qsizetype end = text.indexOf(u'\n', pos);
    return text.mid(start, end < 0 ? -1 : end + 1 - start);
}
} // namespace

class TestAccessibility : public QObject {
    Q_OBJECT
    QTemporaryDir dir;
    std::unique_ptr<CurrentDirectory> cwd;

  private slots:
    void initTestCase() {
        useInstantClock();
        installTextBoxAccessibility(); // as the program does at start-up
        // Written by full path, before the directory becomes current.
        writeFixture(dir.filePath(QStringLiteral("ab.txt")), "a\nb\n");
        writeFixture(dir.filePath(QStringLiteral("ZORV.ABT")), "about\n");
        cwd = std::make_unique<CurrentDirectory>(dir.path());
    }
    void cleanup() {
        // Hook, window limit, scale and forms are all reset here, so a test that changed one, or
        // failed midway, leaves nothing behind for the next.
        setAccessibleEventHook({});
        AccessibleWindow::setLimitForTesting(0);
        setInterfaceScale(1);
        unloadAllForms();
    }
    void cleanupTestCase() { cwd.reset(); }

    void rolesAndNames() {
        ReportCapture capture; // no splash picture here
        startAndSettle<Form1>();
        Form1 &f = mainWindow();
        f.Text1->setText(dir.filePath(QStringLiteral("ab.txt")));
        // The reader and the about window are opened so that they exist with text, and their text
        // areas are named after the files they hold.
        QTest::mouseClick(f.Command2, Qt::LeftButton);
        waitForReads();
        QTest::mouseClick(f.Command4, Qt::LeftButton);
        const struct {
            QObject *object;
            QAccessible::Role role;
            QString name;
        } table[] = {
            {&f, QAccessible::Window, "ZORV 2.1"},
            {f.Drive1, QAccessible::ComboBox, "Drives"},
            {f.Dir1, QAccessible::Tree, "Directories"},
            {f.File1, QAccessible::List, "Files"},
            {f.Text1, QAccessible::EditableText, "Path"},
            {f.Command1, QAccessible::Button, "Execute Program"},
            {f.Command2, QAccessible::Button, "View Text File"},
            {&form<Form2>(), QAccessible::Window, "ZORV 2.1 Textfile Reader"},
            {form<Form2>().Text1, QAccessible::EditableText, "Text of ab.txt"},
            {&form<Form3>(), QAccessible::Dialog, "ZORV 2.1 About"},
            {form<Form3>().Frame1, QAccessible::Grouping, "About Zorvelle"},
            {form<Form3>().Text1, QAccessible::EditableText, "Text of ZORV.ABT"},
            {&form<Form4>(), QAccessible::Dialog, "ZORV 2.1"},
        };
        for (const auto &row : table) {
            QAccessibleInterface *iface = accessible(row.object);
            QCOMPARE(iface->role(), row.role);
            QCOMPARE(iface->text(QAccessible::Name), row.name);
        }
        QVERIFY(!accessible(f.Text1)->text(QAccessible::Description).isEmpty());
        QTRY_VERIFY(f.Drive1->count() > 0); // the mount table is read on another thread
        // The combo box's value is its current drive.
        QCOMPARE(accessible(f.Drive1)->text(QAccessible::Value), f.Drive1->drive());
        QAccessibleInterface *reader = accessible(form<Form2>().Text1);
        QVERIFY(reader->textInterface());
        QVERIFY(reader->editableTextInterface());
        QVERIFY(reader->state().editable && reader->state().multiLine);
        // The file's LF line ends read back as CR LF.
        QCOMPARE(reader->textInterface()->text(0, -1), QStringLiteral("a\r\nb\r\n"));
    }

    // The path field as a run box by ear: the button says how to start in a terminal, the
    // completion popup is a named list of its names, and what became of a failed program is read
    // from its message.
    void runBoxByEar() {
        // A subfolder to complete, and a script that writes to stderr and ends with status 3.
        QVERIFY(QDir(dir.path()).mkpath(QStringLiteral("files/inner")));
        const QString failing = dir.filePath(QStringLiteral("fails.sh"));
        writeFixture(failing, "#!/bin/sh\necho 'cannot find config' >&2\nexit 3\n");
        // Only the owner may read and run the script.
        QFile::setPermissions(failing, QFileDevice::ReadOwner | QFileDevice::ExeOwner);
        {
            const ReportCapture capture; // no splash picture here
            startAndSettle<Form1>();
        }
        Form1 &f = mainWindow();
        f.activateWindow();
        QVERIFY(QTest::qWaitForWindowActive(&f));
        QVERIFY(accessible(f.Command1)
                    ->text(QAccessible::Description)
                    .contains(QStringLiteral("Shift+Enter")));

        f.Text1->setFocus();
        // Typed relative to the current directory, which is dir.
        QTest::keyClicks(f.Text1, QStringLiteral("files/"));
        auto *completer = f.Text1->findChild<QCompleter *>();
        QVERIFY(completer);
        QTRY_VERIFY(completer->popup()->isVisible());
        QAccessibleInterface *popup = accessible(completer->popup());
        QCOMPARE(popup->role(), QAccessible::List);
        QCOMPARE(popup->text(QAccessible::Name), QStringLiteral("Completions"));
        QStringList items;
        // The popup's items by their accessible names.
        for (int i = 0; i < popup->childCount(); ++i)
            items.append(popup->child(i)->text(QAccessible::Name));
        QVERIFY2(items.contains(QStringLiteral("files/inner/")), qPrintable(items.join(u',')));
        // Closes the popup before the path is replaced.
        QTest::keyClick(completer->popup(), Qt::Key_Escape);

        f.Text1->setText(failing);
        QTest::mouseClick(f.Command1, Qt::LeftButton);
        // Read as a screen reader reads it: the texts of the box and of what it holds.
        const auto said = [](QAccessibleInterface *iface) {
            QStringList texts;
            std::function<void(QAccessibleInterface *)> walk = [&](QAccessibleInterface *at) {
                for (auto kind : {QAccessible::Name, QAccessible::Description, QAccessible::Value})
                    texts.append(at->text(kind).remove(QChar(0x200B)));
                for (int i = 0; i < at->childCount(); ++i)
                    walk(at->child(i));
            };
            walk(iface);
            return texts.join(u'\n');
        };
        // The message window is found by object name among the visible top-level widgets, and only
        // once its read text tells of status 3; otherwise the result is empty and the QTRY keeps
        // polling.
        const auto messageRead = [&]() -> QString {
            for (QWidget *w : QApplication::topLevelWidgets())
                if (w->objectName() == u"ErrorMessage" && w->isVisible()) {
                    const QString text = said(accessible(w));
                    if (text.contains(QStringLiteral("ended with status 3")))
                        return text;
                }
            return {};
        };
        // Up to ten seconds, since the script must run and end first.
        QTRY_VERIFY_WITH_TIMEOUT(!messageRead().isEmpty(), 10000);
        // The script's stderr is part of what is read.
        QVERIFY2(messageRead().contains(QStringLiteral("cannot find config")),
                 qPrintable(messageRead()));
    }

    // The directory list is a tree by ear too: each item says its level, and the ancestors and
    // the open directory are expanded where its subdirectories are not. The drive list gives
    // its items as Qt's combo boxes do, through its popup list.
    void listItems() {
        QVERIFY(QDir(dir.path()).mkpath(QStringLiteral("open/inner")));
        startAndSettle<Form1>();
        Form1 &f = mainWindow();
        // Resolved with canonicalPath, so that the comparison with File1's path does not fail on a
        // link in the temporary path.
        const QString open = QDir(dir.path()).canonicalPath() + QStringLiteral("/open");
        f.Dir1->setPath(open);
        QTRY_COMPARE(f.File1->path(), open);
        QAccessibleInterface *tree = accessible(f.Dir1);
        // One row per part of the path plus one for "/": for "/tmp/x/open", 3 slashes give 4
        // levels. The tree holds these rows plus the single subdirectory, inner.
        const int levels = static_cast<int>(open.count(u'/')) + 1; // "/" and each part
        QCOMPARE(tree->childCount(), levels + 1);
        for (int row = 0; row < tree->childCount(); ++row) {
            QAccessibleInterface *item = tree->child(row);
            QVERIFY(item && item->isValid());
            QCOMPARE(item->role(), QAccessible::TreeItem);
            QCOMPARE(tree->indexOfChild(item), row);
            QCOMPARE(item->parent(), tree);
            QCOMPARE(item->text(QAccessible::Name),
                     f.Dir1->model()->index(row, 0).data().toString());
            const QString description = item->text(QAccessible::Description);
            // Row i is at level i + 1; inner, in row levels, is one deeper than the open
            // directory.
            const int level = std::min(row, levels) + 1;
            QVERIFY2(description.startsWith(QStringLiteral("level %1,").arg(level)),
                     qPrintable(description));
            const QAccessible::State state = item->state();
            // The ancestors and the open directory are expanded, and inner is collapsed.
            QCOMPARE(bool(state.expanded), row < levels);
            QCOMPARE(bool(state.collapsed), row >= levels);
            QCOMPARE(bool(state.selected), row == levels - 1); // the open directory is current
        }
        // The description also says where an item stands relative to the open directory.
        QCOMPARE(tree->child(levels - 2)->text(QAccessible::Description),
                 QStringLiteral("level %1, above the open directory").arg(levels - 1));
        QCOMPARE(tree->child(levels - 1)->text(QAccessible::Description),
                 QStringLiteral("level %1, the open directory").arg(levels));
        QCOMPARE(tree->child(levels)->text(QAccessible::Name), QStringLiteral("inner"));
        QCOMPARE(tree->child(levels)->text(QAccessible::Description),
                 QStringLiteral("level %1, in the open directory").arg(levels + 1));

        QTRY_VERIFY(f.Drive1->count() > 0);
        QAccessibleInterface *drives = accessible(f.Drive1);
        // Its only child is the popup list, whose items match the drives in order.
        QCOMPARE(drives->childCount(), 1);
        QAccessibleInterface *popup = drives->child(0);
        QVERIFY(popup);
        QCOMPARE(popup->role(), QAccessible::List);
        QCOMPARE(drives->indexOfChild(popup), 0);
        QCOMPARE(popup->childCount(), f.Drive1->count());
        for (int i = 0; i < f.Drive1->count(); ++i)
            QCOMPARE(popup->child(i)->text(QAccessible::Name), f.Drive1->itemText(i));
        // Once shown, the popup's interface is no longer invisible; the popup is hidden again
        // afterwards.
        f.Drive1->showPopup();
        QTRY_VERIFY(f.Drive1->view()->isVisible());
        QVERIFY(!drives->child(0)->state().invisible);
        f.Drive1->hidePopup();
    }

    void textByOffsets_data() {
        QTest::addColumn<int>("offset");
        QTest::addColumn<int>("boundary");
        QTest::addColumn<int>("start");
        QTest::addColumn<int>("end");
        const int middle = lineCount / 2 * lineLength;
        const int pair = lineCount * lineLength + 1;
        const int size = lineCount * lineLength + 10;
        QTest::newRow("first line") << 0 << int(QAccessible::LineBoundary) << 0 << lineLength;
        QTest::newRow("a line in the middle")
            << middle + 5 << int(QAccessible::LineBoundary) << middle << middle + lineLength;
        // Offsets middle + 5 to middle + 11 hold the number, "100000".
        QTest::newRow("a word in the middle")
            << middle + 7 << int(QAccessible::WordBoundary) << middle + 5 << middle + 11;
        QTest::newRow("a character")
            << middle + 1 << int(QAccessible::CharBoundary) << middle + 1 << middle + 2;
        // CR at middle + 11 and LF at middle + 12 are one character together.
        QTest::newRow("a line end is one character")
            << middle + 11 << int(QAccessible::CharBoundary) << middle + 11 << middle + 13;
        QTest::newRow("a surrogate pair")
            << pair << int(QAccessible::CharBoundary) << pair << pair + 2;
        QTest::newRow("the last character")
            << size - 1 << int(QAccessible::CharBoundary) << size - 1 << size;
        // "last" is the final four units.
        QTest::newRow("the last line")
            << size - 2 << int(QAccessible::LineBoundary) << size - 4 << size;
        // Past the end, both ends are -1 and the text is empty.
        QTest::newRow("past the end") << size + 1 << int(QAccessible::CharBoundary) << -1 << -1;
    }
    void textByOffsets() {
        QFETCH(int, offset);
        QFETCH(int, boundary);
        QFETCH(int, start);
        QFETCH(int, end);
        // Static so the 2.6 million units are built once for all rows.
        static const QString text = largeText();
        TextBox box(nullptr);
        box.resize(400, 200);
        box.setText(text);
        QAccessibleTextInterface *t = accessible(&box)->textInterface();
        QCOMPARE(t->characterCount(), text.size());
        int from = 0;
        int to = 0;
        const QString got =
            t->textAtOffset(offset, QAccessible::TextBoundaryType(boundary), &from, &to);
        QCOMPARE(from, start);
        QCOMPARE(to, end);
        QCOMPARE(got, start < 0 ? QString() : text.mid(start, end - start));
        // For a line, the lines on either side meet it exactly; after the last line there is
        // nothing to compare.
        if (start > 0 && boundary == QAccessible::LineBoundary) {
            t->textBeforeOffset(offset, QAccessible::LineBoundary, &from, &to);
            QCOMPARE(to, start); // the line before ends where this one starts
            if (end < text.size()) {
                t->textAfterOffset(offset, QAccessible::LineBoundary, &from, &to);
                QCOMPARE(from, end);
            }
        }
    }

    // Character by character, before, at and after any offset are whole characters as the user
    // sees them, also from an offset inside one.
    void charactersAreWhole_data() {
        QTest::addColumn<QString>("text");
        QTest::addColumn<int>("offset");
        QTest::addColumn<QString>("before");
        QTest::addColumn<QString>("at");
        QTest::addColumn<QString>("after");
        // x, e, the combining accent and y are four units; offset 2 falls between e and its
        // accent.
        const QString acute = QString::fromUtf8("xe\u0301y");
        const QString emoji = QString::fromUtf8("a😀b");
        // The flag is two regional indicators, each a surrogate pair, so a is at 0, the flag spans
        // 1 to 5 and b is at 5; offset 3 falls between the two indicators.
        const QString flag = QString::fromUtf8("a🇫🇷b");
        // CR at 1 and LF at 2; offset 2 falls inside the pair.
        const QString crlf = QStringLiteral("a\r\nb");
        QTest::newRow("after e and an accent") << acute << 3 << "e\u0301"
                                               << "y"
                                               << "";
        QTest::newRow("inside e and an accent") << acute << 2 << "x"
                                                << "e\u0301"
                                                << "y";
        QTest::newRow("after an emoji") << emoji << 3 << "😀"
                                        << "b"
                                        << "";
        QTest::newRow("inside an emoji") << emoji << 2 << "a"
                                         << "😀"
                                         << "b";
        QTest::newRow("after a flag") << flag << 5 << "🇫🇷"
                                      << "b"
                                      << "";
        QTest::newRow("inside a flag") << flag << 3 << "a"
                                       << "🇫🇷"
                                       << "b";
        QTest::newRow("after CR LF") << crlf << 3 << "\r\n"
                                     << "b"
                                     << "";
        QTest::newRow("inside CR LF") << crlf << 2 << "a"
                                      << "\r\n"
                                      << "b";
    }
    void charactersAreWhole() {
        QFETCH(QString, text);
        QFETCH(int, offset);
        QFETCH(QString, before);
        QFETCH(QString, at);
        QFETCH(QString, after);
        TextBox box(nullptr);
        box.setText(text);
        QAccessibleTextInterface *t = accessible(&box)->textInterface();
        int from = 0;
        int to = 0;
        QCOMPARE(t->textBeforeOffset(offset, QAccessible::CharBoundary, &from, &to), before);
        // The offsets handed back are checked too, not just the text.
        QCOMPARE(text.mid(from, to - from), before);
        QCOMPARE(t->textAtOffset(offset, QAccessible::CharBoundary, &from, &to), at);
        QCOMPARE(text.mid(from, to - from), at);
        // Nothing comes after the last character.
        QCOMPARE(t->textAfterOffset(offset, QAccessible::CharBoundary, &from, &to), after);
    }

    // Edits through the accessible interface never split a character: their ends move out to
    // the characters' edges.
    void editsKeepCharactersWhole_data() {
        QTest::addColumn<QString>("text");
        QTest::addColumn<int>("start");
        QTest::addColumn<int>("end");
        QTest::addColumn<QString>("inserted");
        QTest::addColumn<QString>("result");
        // Offsets 2 to 3 are the second half of the pair, so the whole pair goes.
        QTest::newRow("delete half an emoji") << "a😀b" << 2 << 3 << ""
                                              << "ab";
        // The insertion point moves back from inside the pair to 1, before the emoji.
        QTest::newRow("insert inside an emoji") << "a😀b" << 2 << 2 << "X"
                                                << "aX😀b";
        QTest::newRow("delete half a CR LF") << "a\r\nb" << 2 << 3 << ""
                                             << "ab";
        // Offsets 1 to 2 cover only the e; the end moves past the accent, so both are replaced.
        QTest::newRow("replace the e under an accent") << "xe\u0301y" << 1 << 2 << "Z"
                                                       << "xZy";
        // Offsets 1 to 3 are the first indicator; the end moves out to 5, past the flag.
        QTest::newRow("delete half a flag") << "a🇫🇷b" << 1 << 3 << ""
                                            << "ab";
        QTest::newRow("whole characters stay as asked") << "abc" << 1 << 2 << "X"
                                                        << "aXc";
    }
    void editsKeepCharactersWhole() {
        QFETCH(QString, text);
        QFETCH(int, start);
        QFETCH(int, end);
        QFETCH(QString, inserted);
        QFETCH(QString, result);
        TextBox box(nullptr);
        box.setText(text);
        QAccessibleEditableTextInterface *e = accessible(&box)->editableTextInterface();
        // Equal ends insert, an empty insertion deletes, and the rest replace.
        if (start == end)
            e->insertText(start, inserted);
        else if (inserted.isEmpty())
            e->deleteText(start, end);
        else
            e->replaceText(start, end, inserted);
        QCOMPARE(box.text(), result);
    }

    // Reading line by line with the caret, and the caret and selection as a screen reader sees.
    void caretSelectionAndPlaces() {
        TextBox box(nullptr);
        box.resize(400, 200);
        box.show();
        QVERIFY(QTest::qWaitForWindowExposed(&box));
        box.setText(QStringLiteral("one\r\ntwo\r\nthree"));
        QAccessibleTextInterface *t = accessible(&box)->textInterface();
        // 5 is the start of "two", after "one" and CR LF.
        t->setCursorPosition(5);
        QCOMPARE(box.cursorPosition(), 5);
        int from = 0;
        int to = 0;
        QCOMPARE(t->textAtOffset(t->cursorPosition(), QAccessible::LineBoundary, &from, &to),
                 QStringLiteral("two\r\n"));
        // Offsets 1 to 7 cover "ne", CR LF and "tw".
        t->setSelection(0, 1, 7);
        QCOMPARE(t->selectionCount(), 1);
        t->selection(0, &from, &to);
        QCOMPARE(from, 1);
        QCOMPARE(to, 7);
        QCOMPARE(box.selectedText(), QStringLiteral("ne\r\ntw"));
        const QRect place = t->characterRect(6);
        QVERIFY(place.width() > 0 && place.height() > 0);
        // A point in the left half of character 6 maps back to 6.
        QCOMPARE(t->offsetAtPoint(place.center() - QPoint(place.width() / 4, 0)), 6);

        QAccessibleEditableTextInterface *e = accessible(&box)->editableTextInterface();
        e->replaceText(0, 3, QStringLiteral("ONE"));
        QCOMPARE(box.text(), QStringLiteral("ONE\r\ntwo\r\nthree"));
        box.undo(); // a screen reader's edit is undone as any other
        QCOMPARE(box.text(), QStringLiteral("one\r\ntwo\r\nthree"));
    }

    void eventsOnTyping() {
        TextBox box(nullptr);
        box.resize(400, 200);
        box.show();
        QVERIFY(QTest::qWaitForWindowExposed(&box));
        box.setFocus();
        box.setText(QStringLiteral("xy"));
        // The caret goes to 2, the end, before the hook is installed, so this move is not
        // recorded.
        QTest::keyClick(&box, Qt::Key_End);
        events.clear();
        setAccessibleEventHook(record);
        // Typing a inserts it at 2 and moves the caret to 3; Backspace removes it at 2; Shift+Left
        // then selects y, which puts the caret at 1.
        QTest::keyClicks(&box, QStringLiteral("a"));
        QTest::keyClick(&box, Qt::Key_Backspace);
        QTest::keyClick(&box, Qt::Key_Left, Qt::ShiftModifier);
        const auto has = [](QAccessible::Event type, int position, const QString &text) {
            return std::any_of(events.begin(), events.end(), [&](const Seen &s) {
                return s.type == type && s.position == position && s.text == text;
            });
        };
        QVERIFY(has(QAccessible::TextInserted, 2, QStringLiteral("a")));
        QVERIFY(has(QAccessible::TextCaretMoved, 3, {}));
        QVERIFY(has(QAccessible::TextRemoved, 2, QStringLiteral("a")));
        QVERIFY(has(QAccessible::TextCaretMoved, 1, {}));
        // A selection change is recorded with position -1 and no text.
        QVERIFY(has(QAccessible::TextSelectionChanged, -1, {}));
    }

    // A text longer than an int is shown to a screen reader as a window of it around the
    // caret (the tests make the limit 1000 units): at the end of such a text every offset, in
    // and out, is the text's position less the window's base.
    void windowAtTheEnd_data() {
        QTest::addColumn<int>("back"); // the offset asked for, counted back from the end
        QTest::addColumn<int>("boundary");
        QTest::addColumn<int>("startBack");
        QTest::addColumn<int>("endBack");
        // The text ends "L1499 word \r\n" then "end 😀 tail", so the last character is 1 back and
        // ends at 0.
        QTest::newRow("the last character") << 1 << int(QAccessible::CharBoundary) << 1 << 0;
        // The pair is 7 to 5 back; 6 back is its second half.
        QTest::newRow("a surrogate pair") << 6 << int(QAccessible::CharBoundary) << 7 << 5;
        // The CR is 13 back and the LF 12; asked from the LF, the whole line end comes back.
        QTest::newRow("a line end, from inside it")
            << 12 << int(QAccessible::CharBoundary) << 13 << 11;
        // "tail" is the last four units; "end" is 11 to 8 back.
        QTest::newRow("the last word") << 2 << int(QAccessible::WordBoundary) << 4 << 0;
        QTest::newRow("a word before") << 10 << int(QAccessible::WordBoundary) << 11 << 8;
        // The last line, "end 😀 tail", is 11 units and has no line end.
        QTest::newRow("the last line") << 3 << int(QAccessible::LineBoundary) << 11 << 0;
        // "L1499 word \r\n"
        QTest::newRow("the line before") << 15 << int(QAccessible::LineBoundary) << 24 << 11;
        // At the text's very end the character is empty.
        QTest::newRow("the text's end") << 0 << int(QAccessible::CharBoundary) << 0 << 0;
    }
    void windowAtTheEnd() {
        QFETCH(int, back);
        QFETCH(int, boundary);
        QFETCH(int, startBack);
        QFETCH(int, endBack);
        AccessibleWindow::setLimitForTesting(windowLimit);
        const QString &text = longText();
        const qsizetype size = text.size();
        TextBox box(nullptr);
        box.resize(400, 200);
        box.show();
        QVERIFY(QTest::qWaitForWindowExposed(&box));
        box.setText(text);
        box.setSelection(size, size);
        QAccessibleTextInterface *t = accessible(&box)->textInterface();
        const int count = t->characterCount();
        // The window ends at the caret, at the text's end, and stays within the limit.
        QVERIFY2(count > 0 && count <= windowLimit, qPrintable(QString::number(count)));
        const qsizetype base = size - count;
        QCOMPARE(t->text(0, -1), text.mid(base));                // the window ends with the text
        QCOMPARE(text.mid(base - 2, 2), QStringLiteral("\r\n")); // and starts a line
        // The caret at the text's end sits at the window's last offset.
        QCOMPARE(t->cursorPosition(), count);

        int from = 0;
        int to = 0;
        const QString got =
            t->textAtOffset(count - back, QAccessible::TextBoundaryType(boundary), &from, &to);
        // An offset of the window plus its base is a position of the text.
        QCOMPARE(base + from, size - startBack);
        QCOMPARE(base + to, size - endBack);
        QCOMPARE(got, text.mid(base + from, to - from));
        QCOMPARE(t->text(from, to), got);
        if (to > from) { // the character's box is where the text box draws it
            const QRect place = t->characterRect(from);
            QVERIFY(place.width() > 0 && place.height() > 0);
            QCOMPARE(t->offsetAtPoint(place.center() - QPoint(place.width() / 4, 0)), from);
        }
    }

    // The window follows the caret: far away, or near an edge of the window that is not the
    // text's, the window moves with the caret well inside it, and the screen reader is told
    // that the window's text was replaced.
    void windowFollowsTheCaret_data() {
        QTest::addColumn<bool>("throughInterface");
        QTest::addColumn<int>("to"); // a position of the text, or an offset of the interface
        QTest::addColumn<bool>("moves");
        // 5000 is far outside the window at the end, and 0 is the text's start; in the interface
        // rows, offsets 3 and 400 count from the window's base.
        QTest::newRow("far back, by the text box") << false << 5000 << true;
        QTest::newRow("to the text's start") << false << 0 << true;
        QTest::newRow("near the window's start, through the interface") << true << 3 << true;
        QTest::newRow("inside the window, through the interface") << true << 400 << false;
    }
    void windowFollowsTheCaret() {
        QFETCH(bool, throughInterface);
        QFETCH(int, to);
        QFETCH(bool, moves);
        const QString &text = longText();
        const qsizetype size = text.size();
        TextBox box(nullptr);
        holdLongTextCaretAtEnd(box);
        QAccessibleTextInterface *t = accessible(&box)->textInterface();
        // The window's text and base before the caret moves, for checking the replacement event.
        const QString before = t->text(0, -1);
        const qsizetype oldBase = size - t->characterCount();
        events.clear();
        setAccessibleEventHook(record);
        // An interface offset counts from the old base.
        const qsizetype target = throughInterface ? oldBase + to : to;
        if (throughInterface)
            t->setCursorPosition(to);
        else
            box.setSelection(target, target);
        // The text box's caret lands on the target either way.
        QCOMPARE(box.cursorPosition(), target);

        const int count = t->characterCount();
        const qsizetype base = box.accessibleWindow().base();
        // The window moves only in the rows that expect it.
        QCOMPARE(base != oldBase, moves);
        QVERIFY(count > 0 && count <= windowLimit);
        const QString window = text.mid(base, count);
        QCOMPARE(t->text(0, -1), window);
        // The cursor offset in the new window still points at the target.
        QCOMPARE(base + t->cursorPosition(), target);
        int from = 0;
        int end = 0;
        QCOMPARE(t->textAtOffset(t->cursorPosition(), QAccessible::LineBoundary, &from, &end),
                 lineAt(text, target));
        if (base > 0) { // the caret well inside, the window from a line's start
            // windowLimit / 8 is 125: a window away from the text's start keeps the caret at least
            // that far in, and a window short of the text's end keeps at least that much after the
            // caret.
            QVERIFY(t->cursorPosition() >= windowLimit / 8);
            QCOMPARE(text.at(base - 1), u'\n');
        }
        if (base + count < size)
            QVERIFY(count - t->cursorPosition() >= windowLimit / 8);

        // The replacement is told as one update at 0, removing the old window's text and inserting
        // the new one.
        const auto replaced = std::find_if(events.begin(), events.end(), [](const Seen &s) {
            return s.type == QAccessible::TextUpdated;
        });
        QCOMPARE(replaced != events.end(), moves);
        if (moves) {
            QCOMPARE(replaced->position, 0);
            QCOMPARE(replaced->removed, before);
            QCOMPARE(replaced->text, window);
        }
        const auto caret = std::find_if(events.begin(), events.end(), [](const Seen &s) {
            return s.type == QAccessible::TextCaretMoved;
        });
        QVERIFY(caret != events.end());
        // The caret move comes after the update, so its offset is read in the new window.
        if (moves)
            QVERIFY(caret > replaced); // read from the new window
        // The caret event carries the window's offset, not the text's position.
        QCOMPARE(caret->position, t->cursorPosition());
    }

    // Edits through the interface at the end of a text longer than the window land at the
    // text's end, and are told at the window's offsets.
    void editsAtTheEndOfALongText_data() {
        QTest::addColumn<int>("startBack");
        QTest::addColumn<int>("endBack");
        QTest::addColumn<QString>("inserted");
        QTest::newRow("insert at the end") << 0 << 0 << "Z";
        QTest::newRow("delete the last word") << 4 << 0 << "";
        QTest::newRow("replace half a surrogate pair") << 6 << 5 << "x";
        QTest::newRow("replace a line end") << 13 << 11 << " ";
    }
    void editsAtTheEndOfALongText() {
        QFETCH(int, startBack);
        QFETCH(int, endBack);
        QFETCH(QString, inserted);
        const QString &text = longText();
        const qsizetype size = text.size();
        TextBox box(nullptr);
        holdLongTextCaretAtEnd(box);
        QAccessibleTextInterface *t = accessible(&box)->textInterface();
        QAccessibleEditableTextInterface *e = accessible(&box)->editableTextInterface();
        const int count = t->characterCount();
        const qsizetype base = size - count;
        events.clear();
        setAccessibleEventHook(record);
        // Window offsets are counted back from the window's end, which is the text's end.
        const int start = count - startBack;
        if (startBack == endBack)
            e->insertText(start, inserted);
        else
            e->replaceText(start, count - endBack, inserted);
        // Half a surrogate pair takes the pair with it.
        const qsizetype removedFrom = startBack == 6 ? size - 7 : size - startBack;
        // In "replace half a surrogate pair", the request is 6 to 5 back; the edit starts 7 back
        // and takes the pair, so the removed text is the pair's two units.
        const QString removed = text.mid(removedFrom, size - endBack - removedFrom);
        QCOMPARE(box.text(), text.left(removedFrom) + inserted + text.mid(size - endBack));
        const auto has = [](QAccessible::Event type, qsizetype position, const QString &what) {
            return std::any_of(events.begin(), events.end(), [&](const Seen &s) {
                return s.type == type && s.position == position && s.text == what;
            });
        };
        if (!removed.isEmpty())
            QVERIFY(has(QAccessible::TextRemoved, removedFrom - base, removed));
        if (!inserted.isEmpty())
            QVERIFY(has(QAccessible::TextInserted, removedFrom - base, inserted));
        // The caret agrees in both coordinates.
        QCOMPARE(base + t->cursorPosition(), box.cursorPosition());
        // The window keeps its place: only the edit is told.
        QCOMPARE(t->text(0, -1), box.text().mid(base));
        QVERIFY(std::none_of(events.begin(), events.end(),
                             [](const Seen &s) { return s.type == QAccessible::TextUpdated; }));
    }

    // A selection that reaches out of the window is seen as its part inside the window.
    void selectionClippedToTheWindow_data() {
        QTest::addColumn<bool>("caretAtEnd");
        QTest::newRow("from the text's start to the caret at its end") << true;
        QTest::newRow("from the caret at the start to the text's end") << false;
    }
    void selectionClippedToTheWindow() {
        QFETCH(bool, caretAtEnd);
        AccessibleWindow::setLimitForTesting(windowLimit);
        const QString &text = longText();
        const qsizetype size = text.size();
        TextBox box(nullptr);
        box.setText(text);
        events.clear();
        setAccessibleEventHook(record);
        // As the row names say, the second argument is where the caret ends; the window follows
        // it, to the text's end or to its start.
        if (caretAtEnd)
            box.setSelection(0, size);
        else
            box.setSelection(size, 0);
        QAccessibleTextInterface *t = accessible(&box)->textInterface();
        const int count = t->characterCount();
        // The window is shorter than the text, so the selection reaches out of it.
        QVERIFY(count > 0 && count < size);
        // The window sits at the end when the caret is there, otherwise at 0.
        const qsizetype base = caretAtEnd ? size - count : 0;
        QCOMPARE(t->text(0, -1), text.mid(base, count));
        QCOMPARE(t->selectionCount(), 1);
        int from = 0;
        int to = 0;
        t->selection(0, &from, &to);
        // The selection covers the whole text, so inside the window it spans the whole window, 0
        // to count.
        QCOMPARE(from, 0);
        QCOMPARE(to, count);
        QVERIFY(!events.isEmpty());
        // The last event is the selection change, also told in window offsets.
        QCOMPARE(events.last().type, QAccessible::TextSelectionChanged);
        QCOMPARE(events.last().selectionStart, 0);
        QCOMPARE(events.last().selectionEnd, count);

        // And a selection asked for past the window's edge stops at it.
        t->setSelection(0, -50, count / 2);
        // The box's selection starts at the window's base and is count / 2 units long.
        QCOMPARE(box.selectedText(), text.mid(base, count / 2));
        t->selection(0, &from, &to);
        QCOMPARE(from, 0);
        QCOMPARE(to, count / 2);
    }

    // Words and characters are looked for around an offset, not in its whole line: in a line of
    // a million letters a word is cut a few thousand units either side.
    void wordsInAHugeLineAreBounded() {
        TextBox box(nullptr);
        // One line with no break, where the word would be the whole million units.
        const QString line(1'000'000, u'a');
        box.setText(line);
        QAccessibleTextInterface *t = accessible(&box)->textInterface();
        int from = 0;
        int to = 0;
        // Halfway into the line, far from both ends.
        const QString word = t->textAtOffset(500'000, QAccessible::WordBoundary, &from, &to);
        QVERIFY(from < 500'000 && to > 500'000);
        // At most 4096 units on either side of the offset.
        QVERIFY2(to - from <= 2 * 4096, qPrintable(QString::number(to - from)));
        QCOMPARE(word, line.mid(from, to - from));
        // The last unit can still be reached at the line's end.
        QCOMPARE(t->textAtOffset(999'999, QAccessible::CharBoundary, &from, &to),
                 QStringLiteral("a"));
        QCOMPARE(from, 999'999);
    }

    // A desktop font larger than the default grows windows and fonts alike.
    void largerDesktopFont_data() {
        QTest::addColumn<qreal>("points");
        QTest::addColumn<qreal>("scale");
        // In these rows the scale is the point size over 9, and 1 for a size below 9.
        QTest::newRow("Qt's default") << 9.0 << 1.0;
        QTest::newRow("smaller") << 8.0 << 1.0;
        QTest::newRow("one and a half") << 13.5 << 1.5;
        QTest::newRow("double") << 18.0 << 2.0;
    }
    void largerDesktopFont() {
        QFETCH(qreal, points);
        QFETCH(qreal, scale);
        QFont desktop(QStringLiteral("DejaVu Sans"));
        desktop.setPointSizeF(points);
        QCOMPARE(scaleForDesktopFont(desktop), scale);
        // Set before start-up, so every window is made at this scale.
        setInterfaceScale(scale);
        ReportCapture capture;
        startAndSettle<Form1>();
        Form1 &f = mainWindow();
        // The twips are divided by 15 in integers before scaling: 4710 / 15 is 314 and 4905 / 15
        // is 327, so at 1.5 the window is 471 by 491 after rounding.
        QCOMPARE(f.size(), QSize(qRound(4710 / 15 * scale), qRound(4905 / 15 * scale)));
        QCOMPARE(f.Command2->geometry(), QRect(qRound(1320 / 15 * scale), qRound(3120 / 15 * scale),
                                               qRound(855 / 15 * scale), qRound(615 / 15 * scale)));
        // Fonts grow by the same factor: 8.25 points at scale 2 become 16.5.
        QCOMPARE(f.Command2->font().pointSizeF(), 8.25 * scale);
        // form<Form3>() makes the about window, which is scaled too.
        QCOMPARE(form<Form3>().Text1->font().pointSizeF(), 9.75 * scale);
    }
};

QTEST_MAIN(TestAccessibility)
#include "tst_accessibility.moc"
