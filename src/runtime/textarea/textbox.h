#pragma once

#include "accessiblewindow.h"
#include "findtarget.h"
#include "textdocument.h"

#include <QAbstractScrollArea>
#include <QBasicTimer>
#include <QClipboard>

#include <functional>

class QAction;
// The multi-line text box: both scroll bars, no wrapping, editable, with undo. Every line reads
// as ending in CR LF, whatever ended it in the text given, while the user sees plain lines. The
// text is kept as pieces of UTF-8 bytes shared with the caller, never copied, and only the lines
// in view are decoded and laid out, so a file of gigabytes shows at once and a line of ten
// million characters stays legible to its end.
//
// Jobs are split: TextDocument holds the text (a PieceTable, which also counts its lines), its
// laid-out lines (TextLayout: Qt's text engine for ordinary lines, added-up advances for very
// long ones) and its undo history (EditHistory) in step, one call for every change; textunits
// says what a character and a word are; this class is the view (caret, selection, scrolling,
// painting) and takes the input (keys, through a table of caret motions; mouse; input methods).
// The find bar at its bottom (findbar.*) works through FindTarget.
class FindBar;
class LineNumbers;

class TextBox : public QAbstractScrollArea, public FindTarget {
    Q_OBJECT
  public:
    explicit TextBox(QWidget *parent);

    // Replaces the whole text; the undo history starts afresh.
    void setText(const QString &text) { setText(PieceTable::fromText(text)); }
    void setText(PieceTable text);
    // The whole text, made when asked: for small texts and tests. The text's size and parts
    // come from lines().
    QString text() const { return m_doc.text(); }
    qsizetype textSize() const { return m_doc.size(); }

    qsizetype cursorPosition() const override { return m_cursor; }
    qsizetype anchorPosition() const override { return m_anchor; }
    void setSelection(qsizetype anchor, qsizetype cursor) override;
    QString selectedText() const;
    // The selection as pieces that share the text's bytes: cheap at any size.
    PieceTable selectedPieces() const;
    void selectAll() { setSelection(0, textSize()); }
    // Copies the selection to the clipboard (or to the X11 primary selection), with LF ends.
    void copy(QClipboard::Mode mode = QClipboard::Clipboard) const;
    void cut();
    void paste(QClipboard::Mode mode = QClipboard::Clipboard);
    // Replaces [from, to) by `text` as an edit of the user's, so that it can be undone.
    void replaceRange(qsizetype from, qsizetype to, const QString &text);
    void undo();
    void redo();
    // Adds text at the end that is no edit of the user's (a followed file grew): it is not undone,
    // the caret and the selection stay where they are, and so does the view, unless it showed
    // the end: then it shows the end still. With `replacingLineEnd`, the text's last line end
    // (one the reading had added to a last line without one) gives way to it.
    void appendText(const PieceTable &more, bool replacingLineEnd);
    // The view shows the text's last line, as far down as it goes.
    bool isAtEnd() const;
    // Edits, undos and redos of the user's so far.
    quint64 userChanges() const { return m_userChanges; }
    // Room above the text, for a line of the window's that shows there (its notices).
    void reserveTop(int pixels);
    bool canUndo() const { return m_doc.canUndo(); }
    bool canRedo() const { return m_doc.canRedo(); }

    // The first line in view, and the pixel column at the window's left edge.
    qsizetype firstVisibleLine() const override;
    double horizontalOffset() const;
    // The most steps the scroll bars' ranges hold (Qt's own limit by default); tests make it
    // smaller so that a short line reaches what a line of a billion pixels does.
    static void setScrollBarLimitForTesting(int steps);
    // Where a position is drawn (the caret's top), in viewport coordinates.
    QPointF positionToPoint(qsizetype pos) const override;
    qsizetype pointToPosition(QPointF point) const override;
    // Where the character at a position is drawn, its own box also where the direction changes,
    // in viewport coordinates; a line end is as wide as an average character.
    QRectF characterBox(qsizetype pos) const;
    // What a double-click at a point selects: the word under it, or the character (cluster)
    // there when that is no word, or the line end when the point lies right of the line's end.
    std::pair<qsizetype, qsizetype> wordAtPoint(QPointF point) const;
    // Scrolls so that a position is in view; the caret stays where it is.
    void scrollToPosition(qsizetype pos);
    void centreOn(qsizetype pos) override;
    // Makes `line` the first in view, as far as the text allows.
    void scrollToLine(qsizetype line) { setFirstLine(line); }
    // The text (and its line numbers) larger or smaller than the box's font, in steps of 10 %
    // (0: the font's own size); the find bar keeps its size.
    void setZoom(int step);
    void zoomBy(int steps) { setZoom(m_zoom + steps); }
    int zoom() const { return m_zoom; }
    // The font the text is drawn in: the box's, zoomed.
    const QFont &textFont() const { return m_textFont; }
    // Cursor steps over what the user sees as one character (a grapheme cluster; a line end).
    qsizetype nextCharacter(qsizetype pos) const;
    qsizetype previousCharacter(qsizetype pos) const;
    // Left and Right: the place left or right of the caret on the screen. In a line that holds
    // right-to-left text that is not the next or previous character; at the line's edge on that
    // side the caret goes over the line end there (before the line's start in a right-to-left
    // line, as the start is at its right). Lines of left-to-right text only step by
    // nextCharacter and previousCharacter.
    qsizetype leftOf(qsizetype pos) const { return sideways(pos, false); }
    qsizetype rightOf(qsizetype pos) const { return sideways(pos, true); }
    // Ctrl+Right and Ctrl+Left: the next word's start (or the line's end), the start of the word
    // before (or the line's start); from a line's end or start, over the line end.
    qsizetype nextWord(qsizetype pos) const;
    qsizetype previousWord(qsizetype pos) const;
    const TextLayout &layout() const override { return m_doc.layout(); }
    // The text and its lines.
    const TextDocument &lines() const override { return m_doc; }
    void reserveBottom(int pixels) override;
    // Line numbers in a gutter beside the text; off at start.
    void setLineNumbersShown(bool shown);
    bool lineNumbersShown() const;

    QVariant inputMethodQuery(Qt::InputMethodQuery query) const override;
    // The part of the text a screen reader sees, and its offsets.
    const AccessibleWindow &accessibleWindow() const { return m_accessible; }

    // Every selection, made with the mouse or the keys, is offered as the X11 primary selection
    // (where the platform has one). Tests see it through a function of their own, since the
    // offscreen platform has none; an empty function restores the clipboard.
    static void setPrimarySelectionHook(std::function<void(const QMimeData &)> hook);

    // The box's commands with their keys: find, next and previous match, go to line, zoom and
    // line numbers. They are
    // in the context menu, and their keys work with the focus in the box or its find bar;
    // offerKeysTo() makes them work anywhere in the window, whatever has the focus there.
    QList<QAction *> commands() const { return m_commands; }
    // A command of the window's, listed with the box's own.
    void addCommand(QAction *command) { m_commands.append(command); }
    void offerKeysTo(QWidget *window);
    FindBar *findBar() const { return m_find; }

  signals:
    // The caret or the selection moved, or the text changed.
    void positionChanged();

  protected:
    void paintEvent(QPaintEvent *event) override;
    void resizeEvent(QResizeEvent *event) override;
    void keyPressEvent(QKeyEvent *event) override;
    void inputMethodEvent(QInputMethodEvent *event) override;
    void mousePressEvent(QMouseEvent *event) override;
    void mouseMoveEvent(QMouseEvent *event) override;
    void mouseReleaseEvent(QMouseEvent *event) override;
    void mouseDoubleClickEvent(QMouseEvent *event) override;
    void contextMenuEvent(QContextMenuEvent *event) override;
    void focusInEvent(QFocusEvent *event) override;
    void focusOutEvent(QFocusEvent *event) override;
    void timerEvent(QTimerEvent *event) override;
    void changeEvent(QEvent *event) override;
    void wheelEvent(QWheelEvent *event) override;

  private:
    bool moveByKey(QKeyEvent *event);
    // Where the caret goes from a position, for the keys that move it along the text.
    qsizetype lineStartOf(qsizetype pos) const;
    qsizetype lineEndOf(qsizetype pos) const;
    qsizetype textStart(qsizetype) const { return 0; }
    qsizetype textEnd(qsizetype) const { return textSize(); }
    // Up, Down, Page Up and Page Down: `rows` lines away, in the column the caret keeps.
    qsizetype rowsAway(qsizetype rows);
    qsizetype lineAtY(double y) const;
    qsizetype backspaceStart(qsizetype pos) const;
    void publishSelection() const;
    qsizetype sideways(qsizetype pos, bool toRight) const;
    // Where x = 0 of a line's layout lies in the text's pixel columns: 0 for a left-to-right
    // line; a right-to-left line ends at the right edge of the text area (the view's width, or
    // the widest line's when that is wider). Every x of a line goes through here: the caret,
    // clicks, the selection, the find bar's marks and a screen reader's boxes.
    double lineLeft(qsizetype line, const LineText &text) const;
    // A position's x in the text's pixel columns (lineLeft included).
    double xOf(qsizetype pos) const;
    QRect cursorRect() const;
    void fontChanged();
    void updateScrollBars();
    void ensureVisible(qsizetype pos);
    void setScrollX(double x);
    void horizontalScrollBarMoved(int value);
    void verticalScrollBarMoved(int value);
    // The first line in view; the scroll bar moves in steps of as many lines as it takes.
    void setFirstLine(qsizetype line);
    // The gutter's width for the text as it is, and the viewport's margins with it.
    void placeMargins();
    void ensureCursorVisible() { ensureVisible(m_cursor); }
    void notifyChange(qsizetype position, const PieceTable &removed, const PieceTable &inserted);
    void moveCursor(qsizetype pos, bool extend, bool keepColumn = false);
    // Every edit of the user's goes through here, so that it can be undone.
    void edit(qsizetype from, qsizetype length, const PieceTable &replacement,
              EditHistory::Kind kind);
    void replaceSelection(const QString &text, EditHistory::Kind kind = EditHistory::Kind::Other) {
        replaceSelection(PieceTable::fromText(text), kind);
    }
    void replaceSelection(const PieceTable &text,
                          EditHistory::Kind kind = EditHistory::Kind::Other);
    // What the view does after the document changed: the text being composed, the screen
    // reader, the scroll range.
    void textChanged(qsizetype position, const PieceTable &removed, const PieceTable &inserted);
    void restartBlink();
    int visibleLines() const;

    TextDocument m_doc;
    qsizetype m_cursor = 0;
    qsizetype m_anchor = 0;
    double m_wantedX = -1;     // the column kept while moving up and down
    double m_scrollX = 0;      // the pixel column at the viewport's left edge
    double m_maxScrollX = 0;   // and its largest value
    double m_scrollUnit = 1;   // pixels to a step of the horizontal scroll bar
    qsizetype m_firstLine = 0; // the first line in view
    qsizetype m_lineUnit = 1;  // lines to a step of the vertical scroll bar
    int m_bottomReserved = 0;  // below the text, for the find bar
    int m_topReserved = 0;     // above the text, for the window's notices
    quint64 m_userChanges = 0;
    bool m_settingScrollBar = false;
    QString m_preedit; // text an input method is composing, shown at the cursor
    qsizetype m_preeditCursor = 0;

    // A press soon after a double-click selects the line; a word or a line so selected is kept
    // until the pointer moves away from where it was clicked.
    quint64 m_doubleClickTime = 0;
    bool m_doubleClicked = false;
    QPointF m_clickPoint;
    bool m_unitSelected = false;

    int m_zoom = 0;
    int m_wheelAngle = 0; // of Ctrl+wheel, not yet a whole step
    QFont m_textFont;

    QBasicTimer m_blink;
    bool m_cursorShown = false;

    FindBar *m_find; // finding text and going to a line, at the bottom
    LineNumbers *m_lineNumbers = nullptr;
    QAction *m_lineNumbersCommand = nullptr;
    QList<QAction *> m_commands;
    AccessibleWindow m_accessible;
};
