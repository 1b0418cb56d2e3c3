/*
 * A scrollable, editable text view over a TextDocument, which holds the text, its layout and its
 * undo steps; the box keeps the caret, anchor, scroll place, zoom and input-method preedit, and
 * paints only the lines in view. Each change of text goes through edit(), undo(), redo() or
 * appendText() into textChanged(), which refreshes the gutter, scroll bars, find bar and
 * accessible text. Caret moves go through moveCursor(), which scrolls, restarts the blink and
 * reports the move. The first line and horizontal offset are held as 64-bit and double values; the
 * int scroll bars step in coarser units, and m_settingScrollBar keeps their own signals from
 * feeding back.
 */
#include "textbox.h"

#include "findbar.h"
#include "linenumbers.h"
#include "textclipboard.h"
#include "textunits.h"
#include "x11selection.h"

#include <QAction>
#include <QApplication>
#include <QClipboard>
#include <QInputMethod>
#include <QKeyEvent>
#include <QMenu>
#include <QPainter>
#include <QScrollBar>
#include <QStyleHints>
#include <QWheelEvent>

#include <algorithm>
#include <cmath>

namespace {
// Pixels between the viewport's edges and the text; each conversion between points and positions
// adds or removes them.
constexpr int marginLeft = 3;
constexpr int marginTop = 1;
// What input methods are told of the text around the cursor, and of the selection, at most.
constexpr qsizetype inputMethodWindow = 1024;

// Zoom: 10 % a step, from about half the font's size to four times it.
constexpr double zoomStep = 1.1;
// Steps clamp to this range: 1.1^-7 is about 0.51 and 1.1^15 about 4.18 times the font's size.
constexpr int minZoom = -7;
constexpr int maxZoom = 15;

// The most steps a scroll bar's range holds; tests make it smaller.
int scrollBarLimit = INT_MAX / 2;

// A step by the text's characters or words from `column` of a line, read around the column.
qsizetype stepIn(const LineText &text, qsizetype column,
                 qsizetype (*step)(QStringView, qsizetype)) {
    // The step works on the window of the line that around() returns; its result is shifted back
    // by the window's offset into a column of the whole line.
    const LineText::Around around = text.around(column);
    return around.offset + step(around.text, column - around.offset);
}
} // namespace

TextBox::TextBox(QWidget *parent) : QAbstractScrollArea(parent) {
    setFocusPolicy(Qt::StrongFocus);
    setAttribute(Qt::WA_InputMethodEnabled);
    setHorizontalScrollBarPolicy(Qt::ScrollBarAlwaysOn);
    setVerticalScrollBarPolicy(Qt::ScrollBarAlwaysOn);
    viewport()->setCursor(Qt::IBeamCursor);
    viewport()->setBackgroundRole(QPalette::Base);
    viewport()->setAutoFillBackground(true);
    connect(horizontalScrollBar(), &QScrollBar::valueChanged, this,
            &TextBox::horizontalScrollBarMoved);
    connect(verticalScrollBar(), &QScrollBar::valueChanged, this, &TextBox::verticalScrollBarMoved);
    // The gutter exists before fontChanged() runs, which gives it the zoomed font and places the
    // margins only when m_lineNumbers is set.
    m_lineNumbers = new LineNumbers(this, *this, marginTop);
    m_lineNumbers->hide();
    fontChanged();
    m_find = new FindBar(this, *this);

    // Each command is an action on the box whose keys work while the box or a child has focus; it
    // is kept in m_commands for offerKeysTo() and the context menu.
    const auto command = [this](const QString &text, QList<QKeySequence> keys, auto slot) {
        auto *action = new QAction(text, this);
        action->setShortcuts(keys);
        action->setShortcutContext(Qt::WidgetWithChildrenShortcut);
        action->setShortcutVisibleInContextMenu(true);
        connect(action, &QAction::triggered, this, slot);
        addAction(action);
        m_commands.append(action);
        return action;
    };
    const auto key = [](QKeyCombination combination) { return QKeySequence(combination); };
    //: The context menu's command that opens the find bar (Ctrl+F).
    command(tr("&Find…"), {key(Qt::CTRL | Qt::Key_F)}, [this] { m_find->openFind(); });
    command(tr("Find &Next"), {key(Qt::Key_F3), key(Qt::CTRL | Qt::Key_G)},
            [this] { m_find->findNext(); });
    command(tr("Find Pre&vious"),
            {key(Qt::SHIFT | Qt::Key_F3), key(Qt::CTRL | Qt::SHIFT | Qt::Key_G)},
            [this] { m_find->findPrevious(); });
    //: The context menu's command that asks for a line to go to (Ctrl+L).
    command(tr("&Go to Line…"), {key(Qt::CTRL | Qt::Key_L)}, [this] { m_find->openGoToLine(); });
    command(tr("Zoom &In"), {key(Qt::CTRL | Qt::Key_Plus), key(Qt::CTRL | Qt::Key_Equal)},
            [this] { zoomBy(1); });
    command(tr("Zoom &Out"), {key(Qt::CTRL | Qt::Key_Minus)}, [this] { zoomBy(-1); });
    //: Zoom back to the text's own size.
    command(tr("Normal Si&ze"), {key(Qt::CTRL | Qt::Key_0)}, [this] { setZoom(0); });
    // Kept so that setLineNumbersShown() keeps the check mark in step however the gutter is
    // toggled.
    m_lineNumbersCommand = command(tr("&Line Numbers"), {key(Qt::CTRL | Qt::SHIFT | Qt::Key_L)},
                                   [this] { setLineNumbersShown(!lineNumbersShown()); });
    m_lineNumbersCommand->setCheckable(true);
}

// Widens every command's keys to the whole window, so they work wherever focus is in it; the
// actions stay in m_commands for the menu.
void TextBox::offerKeysTo(QWidget *window) {
    for (QAction *action : std::as_const(m_commands)) {
        action->setShortcutContext(Qt::WindowShortcut);
        window->addAction(action);
    }
}

void TextBox::setText(PieceTable text) {
    // The accessible layer takes what it needs of the old text before the document is replaced,
    // and gets it back in reset() after.
    const std::optional<QString> old = m_accessible.textBeforeReset(m_doc, text.size());
    m_doc.setText(std::move(text));
    m_preedit.clear();
    // Caret and anchor go to 0, with no selection; -1 means no column is wanted for up and down.
    m_cursor = m_anchor = 0;
    m_wantedX = -1;
    setFirstLine(0);
    setScrollX(0);
    placeMargins();
    updateScrollBars();
    viewport()->update();
    m_find->textChanged();
    m_accessible.reset(this, m_doc, old);
    emit positionChanged();
}

void TextBox::replaceRange(qsizetype from, qsizetype to, const QString &text) {
    // from is clamped into the text and to into [from, size], so a reversed or out-of-range pair
    // becomes an empty range at from.
    from = std::clamp<qsizetype>(from, 0, textSize());
    to = std::clamp<qsizetype>(to, from, textSize());
    if (from == to && text.isEmpty())
        return;
    // The current step is closed first, as for caret moves and clicks, so this change is not
    // merged with typing before it.
    m_doc.closeStep();
    edit(from, to - from, PieceTable::fromText(text), EditHistory::Kind::Other);
}

void TextBox::appendText(const PieceTable &more, bool replacingLineEnd) {
    const bool atEnd = isAtEnd();
    qsizetype from = textSize();
    // With replacingLineEnd, a text ending in LF loses its last two units as a CR LF, which the
    // appended pieces replace: a 10-unit text ending in CR LF is replaced from 8.
    if (replacingLineEnd && from >= 2 && m_doc.pieces().at(from - 1) == u'\n')
        from -= 2;
    const PieceTable removed = m_doc.replaceEnd(from, more);
    // A caret or anchor past the replaced part is pulled back to its start; one before it stays.
    m_cursor = std::min(m_cursor, from);
    m_anchor = std::min(m_anchor, from);
    textChanged(from, removed, more);
    // A view that showed the end follows the new end; setFirstLine() clamps lineCount() to the
    // last first line that fills the view.
    if (atEnd)
        setFirstLine(lines().lineCount());
}

bool TextBox::isAtEnd() const {
    return m_firstLine >= lines().lineCount() - visibleLines();
}

void TextBox::reserveTop(int pixels) {
    m_topReserved = pixels;
    placeMargins();
    updateScrollBars();
}

void TextBox::centreOn(qsizetype pos) {
    const qsizetype line = lines().lineOf(std::clamp<qsizetype>(pos, 0, textSize()));
    setFirstLine(line - visibleLines() / 2);
}

void TextBox::reserveBottom(int pixels) {
    m_bottomReserved = pixels;
    placeMargins();
}

void TextBox::setLineNumbersShown(bool shown) {
    m_lineNumbers->setVisible(shown);
    m_lineNumbersCommand->setChecked(shown);
    placeMargins();
}

bool TextBox::lineNumbersShown() const {
    return !m_lineNumbers->isHidden();
}

void TextBox::placeMargins() {
    // The gutter's width depends on the line count, so every change of text places the margins
    // again.
    const int gutter = lineNumbersShown() ? m_lineNumbers->widthFor(lines().lineCount()) : 0;
    if (viewportMargins() != QMargins(gutter, m_topReserved, 0, m_bottomReserved))
        setViewportMargins(gutter, m_topReserved, 0, m_bottomReserved); // mirrored right to left
    const QRect view = viewport()->geometry();
    // In right-to-left layouts the margins are mirrored, so the gutter sits just right of the
    // viewport; otherwise it fills the left margin.
    m_lineNumbers->setGeometry(isRightToLeft() ? view.right() + 1 : view.left() - gutter,
                               view.top(), gutter, view.height());
    m_lineNumbers->update();
}

void TextBox::setZoom(int step) {
    // Clamped before the comparison, so Zoom In at step 15 leaves the font and view untouched.
    step = std::clamp(step, minZoom, maxZoom);
    if (step == m_zoom)
        return;
    m_zoom = step;
    fontChanged();
    ensureCursorVisible();
}

void TextBox::wheelEvent(QWheelEvent *event) {
    if (!(event->modifiers() & Qt::ControlModifier))
        return QAbstractScrollArea::wheelEvent(event);
    // A step a notch; a touchpad's small moves are added up.
    m_wheelAngle += event->angleDelta().y();
    // Integer division keeps the remainder: 40 then 80 gives no step, then one step with 0 left;
    // -130 gives -1 and keeps -10.
    const int steps = m_wheelAngle / QWheelEvent::DefaultDeltasPerStep;
    m_wheelAngle -= steps * QWheelEvent::DefaultDeltasPerStep;
    zoomBy(steps);
    event->accept();
}

void TextBox::scrollToPosition(qsizetype pos) {
    // The position is clamped into the text before the view scrolls to it.
    ensureVisible(std::clamp<qsizetype>(pos, 0, textSize()));
    viewport()->update();
}

void TextBox::notifyChange(qsizetype position, const PieceTable &removed,
                           const PieceTable &inserted) {
    // The caret is passed as it stands after the change.
    m_accessible.edited(this, position, removed, inserted, m_cursor);
}

void TextBox::setSelection(qsizetype anchor, qsizetype cursor) {
    const qsizetype size = textSize();
    m_doc.closeStep();
    // The anchor is set first, then moveCursor() with extend keeps it, so the selection runs from
    // anchor to cursor in either order.
    m_anchor = std::clamp<qsizetype>(anchor, 0, size);
    moveCursor(std::clamp<qsizetype>(cursor, 0, size), true);
    publishSelection();
}

namespace {
std::function<void(const QMimeData &)> &primaryHook() {
    // A function-local static, built on first use and shared by every text box.
    static std::function<void(const QMimeData &)> hook;
    return hook;
}
} // namespace

void TextBox::setPrimarySelectionHook(std::function<void(const QMimeData &)> hook) {
    primaryHook() = std::move(hook);
}

void TextBox::publishSelection() const {
    // An empty selection publishes nothing; a hook, if set, is used instead of the clipboard's
    // selection mode, which is only used where the platform supports it.
    if (m_cursor == m_anchor)
        return;
    if (primaryHook())
        primaryHook()(SelectionMimeData(selectedPieces()));
    else if (QGuiApplication::clipboard()->supportsSelection())
        copy(QClipboard::Selection);
}

QString TextBox::selectedText() const {
    // From the lower of caret and anchor to the higher, whichever way the selection was made.
    const qsizetype from = std::min(m_cursor, m_anchor);
    return m_doc.mid(from, std::max(m_cursor, m_anchor) - from);
}

PieceTable TextBox::selectedPieces() const {
    return m_doc.pieces().slice(std::min(m_cursor, m_anchor), std::max(m_cursor, m_anchor));
}

void TextBox::copy(QClipboard::Mode mode) const {
    if (m_cursor == m_anchor)
        return;
    // Other programs here expect LF between lines; the conversion waits until one asks.
    QGuiApplication::clipboard()->setMimeData(new SelectionMimeData(selectedPieces()), mode);
    x11selection::serveLargeSelections();
}

void TextBox::cut() {
    // With no selection, copy() returns and replaceSelection() of nothing returns too, so cut
    // changes nothing.
    copy();
    replaceSelection(PieceTable());
}

void TextBox::paste(QClipboard::Mode mode) {
    // Every line end the text brings reads as CR LF in the document, whatever it is.
    replaceSelection(QGuiApplication::clipboard()->text(mode));
}

void TextBox::undo() {
    const TextChange *change = m_doc.undo();
    if (!change)
        return;
    // Undo counts as a user change, like an edit.
    ++m_userChanges;
    // removed and inserted are swapped: undoing takes out what the change put in and puts back
    // what it took out.
    textChanged(change->position, change->inserted, change->removed);
    // Caret and anchor return to where they were before the change, clamped into the text as it is
    // now.
    m_anchor = std::clamp<qsizetype>(change->anchorBefore, 0, textSize());
    moveCursor(std::clamp<qsizetype>(change->cursorBefore, 0, textSize()), true);
}

void TextBox::redo() {
    const TextChange *change = m_doc.redo();
    if (!change)
        return;
    ++m_userChanges;
    textChanged(change->position, change->removed, change->inserted);
    // The caret goes just after the reinserted text, with no selection.
    moveCursor(change->position + change->inserted.size(), false);
}

qsizetype TextBox::nextCharacter(qsizetype pos) const {
    const qsizetype line = lines().lineOf(pos);
    const qsizetype start = lines().lineStart(line);
    // A column at or past the line's length is on its line end or the text's end, which
    // nextPosition() passes; inside the line one step passes a whole grapheme cluster, such as a
    // letter with its combining accent.
    if (pos - start >= lines().lineLength(line))
        return lines().nextPosition(pos); // over the line end
    return start + stepIn(lines().line(line), pos - start, textunits::nextCluster);
}

qsizetype TextBox::previousCharacter(qsizetype pos) const {
    const qsizetype line = lines().lineOf(pos);
    const qsizetype start = lines().lineStart(line);
    const qsizetype column = pos - start;
    if (column == 0 || column > lines().lineLength(line))
        return lines().previousPosition(pos); // over a line end, or out of the middle of one
    return start + stepIn(lines().line(line), column, textunits::previousCluster);
}

// Like previousCharacter(), but inside a line textunits::backspaceStart decides how much Backspace
// removes.
qsizetype TextBox::backspaceStart(qsizetype pos) const {
    const qsizetype line = lines().lineOf(pos);
    const qsizetype start = lines().lineStart(line);
    const qsizetype column = pos - start;
    if (column == 0 || column > lines().lineLength(line))
        return lines().previousPosition(pos);
    return start + stepIn(lines().line(line), column, textunits::backspaceStart);
}

// At the line end it steps over the line end; inside a line, to the next word's start within the
// window around the column.
qsizetype TextBox::nextWord(qsizetype pos) const {
    const qsizetype line = lines().lineOf(pos);
    const qsizetype start = lines().lineStart(line);
    if (pos - start >= lines().lineLength(line))
        return lines().nextPosition(pos); // over the line end
    return start + stepIn(lines().line(line), pos - start, textunits::nextWordStart);
}

qsizetype TextBox::previousWord(qsizetype pos) const {
    const qsizetype line = lines().lineOf(pos);
    const qsizetype start = lines().lineStart(line);
    const qsizetype column = pos - start;
    if (column == 0 || column > lines().lineLength(line))
        return lines().previousPosition(pos);
    return start + stepIn(lines().line(line), column, textunits::previousWordStart);
}

qsizetype TextBox::sideways(qsizetype pos, bool toRight) const {
    const qsizetype line = lines().lineOf(pos);
    const qsizetype start = lines().lineStart(line);
    const LineText text = lines().line(line);
    const qsizetype column = pos - start;
    // A position on the line end, or a line with no visual order, falls back to the logical next
    // or previous character.
    if (column > text.size() || !layout().hasVisualOrder(line, text))
        return toRight ? nextCharacter(pos) : previousCharacter(pos);
    // visualStep() returns a negative value at the line's visual edge, and the caret then leaves
    // the line on the side that edge faces.
    if (const qsizetype to = layout().visualStep(line, text, column, toRight); to >= 0)
        return start + to;
    // At the edge: the line's end lies at the right of a left-to-right line, its start at the
    // right of a right-to-left one.
    if (toRight != layout().isRightToLeft(line, text))
        return lines().nextPosition(start + text.size());
    return lines().previousPosition(start);
}

qsizetype TextBox::firstVisibleLine() const {
    return m_firstLine;
}

void TextBox::setFirstLine(qsizetype line) {
    QScrollBar *v = verticalScrollBar();
    // The last first line that still fills the view: 100 lines with 30 in view give 70; a text
    // shorter than the view gives 0.
    const qsizetype last = std::max<qsizetype>(0, lines().lineCount() - visibleLines());
    m_firstLine = std::clamp<qsizetype>(line, 0, last);
    // At the last first line the bar goes to its maximum, since dividing by the unit could fall
    // short of it; elsewhere the line is divided into bar units.
    const int value =
        m_firstLine >= last ? v->maximum() : static_cast<int>(m_firstLine / m_lineUnit);
    // Set while the bar is moved here, so verticalScrollBarMoved() ignores the signal and does not
    // round m_firstLine to a whole unit.
    m_settingScrollBar = true;
    v->setValue(std::min(value, v->maximum()));
    m_settingScrollBar = false;
    viewport()->update();
    m_lineNumbers->update();
}

void TextBox::verticalScrollBarMoved(int value) {
    if (m_settingScrollBar)
        return;
    // The scroll bar's own moves, by the user: its steps are units of lines.
    const qsizetype last = std::max<qsizetype>(0, lines().lineCount() - visibleLines());
    m_firstLine =
        value >= verticalScrollBar()->maximum() ? last : std::min(last, value * m_lineUnit);
    viewport()->update();
    m_lineNumbers->update();
}

double TextBox::horizontalOffset() const {
    return m_scrollX;
}

void TextBox::setScrollBarLimitForTesting(int steps) {
    scrollBarLimit = steps > 0 ? steps : INT_MAX / 2;
}

void TextBox::setScrollX(double x) {
    m_scrollX = std::clamp(x, 0.0, m_maxScrollX);
    QScrollBar *h = horizontalScrollBar();
    // The same scheme as the vertical bar, in pixels: the far right maps to the maximum, elsewhere
    // to the nearest unit.
    const int value = m_scrollX >= m_maxScrollX
                          ? h->maximum()
                          : static_cast<int>(std::lround(m_scrollX / m_scrollUnit));
    m_settingScrollBar = true;
    h->setValue(std::min(value, h->maximum()));
    m_settingScrollBar = false;
    viewport()->update();
}

void TextBox::horizontalScrollBarMoved(int value) {
    if (m_settingScrollBar)
        return;
    // The scroll bar's own moves, by the user: its steps are scroll units of pixels.
    m_scrollX = value >= horizontalScrollBar()->maximum()
                    ? m_maxScrollX
                    : std::min(m_maxScrollX, value * m_scrollUnit);
    viewport()->update();
}

int TextBox::visibleLines() const {
    // Whole lines only, at least one: 400 px high, a 1 px margin and 18 px lines give 22.
    return std::max(1, (viewport()->height() - marginTop) / layout().lineHeight());
}

double TextBox::lineLeft(qsizetype line, const LineText &text) const {
    if (!layout().isRightToLeft(line, text))
        return 0;
    // A right-to-left line is right-aligned in the wider of the viewport's text area and the
    // widest known line: area 500 and a 120 px line give 380. Left-to-right lines start at 0.
    const double area = std::max(viewport()->width() - 2.0 * marginLeft - 1, m_doc.width());
    return std::max(0.0, area - layout().width(line, text));
}

double TextBox::xOf(qsizetype pos) const {
    const qsizetype line = lines().lineOf(pos);
    const qsizetype column = pos - lines().lineStart(line);
    const LineText text = lines().line(line);
    // At the caret, the preedit's own cursor offset is passed, so the caret sits inside
    // uncommitted input-method text.
    return lineLeft(line, text) +
           layout().cursorToX(line, text, column, pos == m_cursor ? m_preeditCursor : 0);
}

QPointF TextBox::positionToPoint(qsizetype pos) const {
    const qsizetype line = lines().lineOf(pos);
    return {xOf(pos) - horizontalOffset() + marginLeft,
            static_cast<double>((line - firstVisibleLine()) * layout().lineHeight() + marginTop)};
}

qsizetype TextBox::lineAtY(double y) const {
    // floor puts a point above the top margin in row -1; the clamp keeps points above or below the
    // text on the first or last line.
    const auto row = static_cast<qsizetype>(std::floor((y - marginTop) / layout().lineHeight()));
    return std::clamp<qsizetype>(firstVisibleLine() + row, 0, lines().lineCount() - 1);
}

qsizetype TextBox::pointToPosition(QPointF point) const {
    const qsizetype line = lineAtY(point.y());
    const LineText text = lines().line(line);
    // x is taken into the line's own coordinates: the margin is removed, the scroll added back and
    // the right-to-left shift taken off.
    return lines().lineStart(line) +
           layout().xToCursor(line, text,
                              point.x() - marginLeft + horizontalOffset() - lineLeft(line, text));
}

QRectF TextBox::characterBox(qsizetype pos) const {
    const qsizetype line = lines().lineOf(pos);
    const qsizetype start = lines().lineStart(line);
    const LineText text = lines().line(line);
    const QPointF at = positionToPoint(pos);
    if (pos - start >= text.size()) { // the line end: beyond the line's end, on its side
        const double width = layout().averageCharWidth();
        const double x = layout().isRightToLeft(line, text) ? at.x() - width : at.x();
        return {x, at.y(), width, double(layout().lineHeight())};
    }
    const auto [left, right] =
        layout().characterEdges(line, text, pos - start, nextCharacter(pos) - start);
    const double shift = marginLeft - horizontalOffset() + lineLeft(line, text);
    return {left + shift, at.y(), right - left, double(layout().lineHeight())};
}

std::pair<qsizetype, qsizetype> TextBox::wordAtPoint(QPointF point) const {
    const qsizetype line = lineAtY(point.y());
    const qsizetype start = lines().lineStart(line);
    const LineText text = lines().line(line);
    const qsizetype column = layout().characterAt(
        line, text, point.x() - marginLeft + horizontalOffset() - lineLeft(line, text));
    if (column >= text.size()) // right of the line's end: the line end
        return {start + text.size(), lines().nextPosition(start + text.size())};
    const LineText::Around around = text.around(column);
    const qsizetype at = column - around.offset;
    const qsizetype from = start + around.offset;
    const textunits::Piece piece = textunits::pieceAt(around.text, at);
    // A word selects the whole word; anything else, such as a space or punctuation, selects only
    // the character at the point.
    if (piece.word)
        return {from + piece.from, from + piece.to};
    const qsizetype cluster = textunits::clusterStart(around.text, at);
    return {from + cluster, from + textunits::nextCluster(around.text, cluster)};
}

QRect TextBox::cursorRect() const {
    const QPointF at = positionToPoint(m_cursor);
    // One pixel wide at the floored x, where paintEvent() draws the caret.
    return QRect(static_cast<int>(std::floor(at.x())), static_cast<int>(at.y()), 1,
                 layout().lineHeight());
}

void TextBox::paintEvent(QPaintEvent *) {
    QPainter painter(viewport());
    painter.setFont(m_textFont);
    const QPalette &pal = palette();
    // The visible span in text coordinates before each line's shift: the scroll offset less the
    // margin, then one viewport width on.
    const double left = horizontalOffset() - marginLeft;
    const double right = left + viewport()->width();
    const qsizetype selFrom = std::min(m_cursor, m_anchor);
    const qsizetype selTo = std::max(m_cursor, m_anchor);
    const int lineHeight = layout().lineHeight();
    double widestInView = 0;

    int y = marginTop;
    for (qsizetype line = firstVisibleLine();
         line < lines().lineCount() && y < viewport()->height(); ++line, y += lineHeight) {
        const LineText text = lines().line(line);
        const qsizetype start = lines().lineStart(line);
        // The selection's ends clipped to this line's text, so a selection over several lines
        // highlights only its part of each.
        const qsizetype a = std::clamp<qsizetype>(selFrom - start, 0, text.size());
        const qsizetype b = std::clamp<qsizetype>(selTo - start, 0, text.size());
        const double shift = lineLeft(line, text);
        layout().draw(painter, line, text, QPointF(shift - left, y), left - shift, right - shift, a,
                      b, pal);
        const double width = layout().width(line, text);
        // A selection that runs past this line's end covers its line end too, drawn as a box one
        // average character wide.
        if (selFrom <= start + text.size() && selTo > start + text.size()) // the line end too
            painter.fillRect(characterBox(start + text.size()), pal.highlight());
        widestInView = std::max(widestInView, width);
    }
    // The caret shows only with focus and during the blink's shown phase.
    if (m_cursorShown && hasFocus()) {
        const QPointF at = positionToPoint(m_cursor);
        painter.fillRect(QRectF(std::floor(at.x()), at.y(), 1, lineHeight),
                         pal.color(QPalette::Text));
    }
    // The scroll range starts from the line with the most characters; a line in view that is
    // wider in pixels widens it.
    if (m_doc.widen(widestInView))
        QMetaObject::invokeMethod(this, &TextBox::updateScrollBars, Qt::QueuedConnection);
}

void TextBox::fontChanged() {
    m_textFont = font();
    if (m_zoom != 0) {
        // Zoom 3 gives 1.1^3 = 1.331, so a 10 pt font becomes 13.31 pt.
        const double factor = std::pow(zoomStep, m_zoom);
        // A font sized in pixels has no point size, so its pixel size is scaled instead, never
        // below 1.
        if (font().pointSizeF() > 0)
            m_textFont.setPointSizeF(font().pointSizeF() * factor);
        else
            m_textFont.setPixelSize(std::max(1, static_cast<int>(font().pixelSize() * factor)));
    }
    m_doc.setFont(m_textFont);
    if (m_lineNumbers) {
        m_lineNumbers->setFont(m_textFont);
        placeMargins();
    }
    updateScrollBars();
    viewport()->update();
}

void TextBox::updateScrollBars() {
    // The first line in view is kept as a 64-bit line number; the scroll bar, whose range is an
    // int, moves in units of as many lines as it takes to reach the last.
    const int rows = visibleLines();
    QScrollBar *v = verticalScrollBar();
    const qsizetype last = std::max<qsizetype>(0, lines().lineCount() - rows);
    // Ceiling division: with 5,000,000,000 as the last first line and the limit INT_MAX / 2, the
    // unit is 5 and the bar's range 1,000,000,000.
    m_lineUnit = std::max<qsizetype>(1, (last + scrollBarLimit - 1) / scrollBarLimit);
    m_settingScrollBar = true;
    v->setRange(0, static_cast<int>((last + m_lineUnit - 1) / m_lineUnit));
    v->setPageStep(static_cast<int>(std::max<qsizetype>(1, rows / m_lineUnit)));
    v->setSingleStep(1);
    m_settingScrollBar = false;
    // Applied again so that the first line is clamped to the new line count and the bar's value
    // uses the new unit.
    setFirstLine(m_firstLine);
    // The horizontal position is kept in pixels as a double; the scroll bar, whose range is an
    // int, moves in units of as many pixels as it takes to hold the widest line.
    QScrollBar *h = horizontalScrollBar();
    const int width = viewport()->width();
    // A widest line of 800.3 px and a 500 px viewport give ceil 801 + 6 + 1 - 500 = 308 px of
    // scroll.
    m_maxScrollX = std::max(0.0, std::ceil(m_doc.width()) + 2 * marginLeft + 1 - width);
    m_scrollUnit = std::max(1.0, std::ceil(m_maxScrollX / scrollBarLimit));
    m_settingScrollBar = true;
    h->setRange(0, static_cast<int>(std::ceil(m_maxScrollX / m_scrollUnit)));
    h->setPageStep(std::max(1, static_cast<int>(width / m_scrollUnit)));
    // An arrow click moves about two average characters: a 7.6 px average gives 2 * 7 = 14 px,
    // divided into units.
    h->setSingleStep(
        std::max(1, static_cast<int>(2 * std::floor(layout().averageCharWidth()) / m_scrollUnit)));
    m_settingScrollBar = false;
    setScrollX(m_scrollX);
}

void TextBox::ensureVisible(qsizetype pos) {
    const qsizetype line = lines().lineOf(pos);
    const int rows = visibleLines();
    // Scrolls the least that shows the line: up to make it the first row, or down to make it the
    // last.
    if (line < m_firstLine)
        setFirstLine(line);
    else if (line >= m_firstLine + rows)
        setFirstLine(line - rows + 1);

    const double x = xOf(pos);
    // What widens the text is the line's own width, not where the line is placed.
    if (const LineText text = lines().line(line); m_doc.widen(x - lineLeft(line, text)))
        updateScrollBars();
    const int width = viewport()->width() - 2 * marginLeft - 1;
    // Horizontally the view jumps by more than needed: leaving on the left puts x a quarter width
    // from the left edge, and leaving on the right puts it three quarters across.
    if (x < m_scrollX)
        setScrollX(x - width / 4.0);
    else if (x > m_scrollX + width)
        setScrollX(x - width * 3 / 4.0);
}

void TextBox::moveCursor(qsizetype pos, bool extend, bool keepColumn) {
    // A selection before the move counts as a selection change for the accessible layer, even when
    // the move does not extend.
    const bool selectionBefore = m_cursor != m_anchor;
    m_cursor = pos;
    if (!extend)
        m_anchor = pos;
    // keepColumn, used for line and page moves, keeps m_wantedX, so a caret passing through short
    // lines returns to its column on longer ones.
    if (!keepColumn)
        m_wantedX = -1;
    ensureCursorVisible();
    restartBlink();
    viewport()->update();
    m_find->selectionMoved();
    emit positionChanged();
    if (hasFocus())
        QGuiApplication::inputMethod()->update(Qt::ImQueryInput);
    m_accessible.caretMoved(this, m_doc, m_cursor, m_anchor, extend || selectionBefore);
}

void TextBox::edit(qsizetype from, qsizetype length, const PieceTable &replacement,
                   EditHistory::Kind kind) {
    ++m_userChanges;
    const TextDocument::Edited edited =
        m_doc.edit(from, length, replacement, kind, m_anchor, m_cursor);
    // The caret lands after the replacement, counted from edited.start as the document reports it,
    // with no selection.
    m_cursor = m_anchor = edited.start + replacement.size();
    textChanged(edited.start, edited.removed, replacement);
    moveCursor(m_cursor, false);
}

void TextBox::textChanged(qsizetype position, const PieceTable &removed,
                          const PieceTable &inserted) {
    // A preedit in progress is placed again at the caret, since the text under it changed.
    if (!m_preedit.isEmpty())
        m_doc.setPreedit(m_cursor, m_preedit);
    notifyChange(position, removed, inserted);
    placeMargins();
    updateScrollBars();
    m_find->textChanged();
    emit positionChanged();
}

void TextBox::replaceSelection(const PieceTable &replacement, EditHistory::Kind kind) {
    const qsizetype from = std::min(m_cursor, m_anchor);
    const qsizetype length = std::max(m_cursor, m_anchor) - from;
    // Nothing selected and nothing to insert changes nothing and leaves no undo step.
    if (length == 0 && replacement.isEmpty())
        return;
    edit(from, length, replacement, kind);
}

void TextBox::restartBlink() {
    m_cursorShown = true;
    // Each phase lasts half the flash time; a flash time of 0, or no focus, stops the blink with
    // the caret shown.
    const int flash = QApplication::cursorFlashTime();
    if (hasFocus() && flash > 0)
        m_blink.start(flash / 2, this);
    else
        m_blink.stop();
}

qsizetype TextBox::lineStartOf(qsizetype pos) const {
    return lines().lineStart(lines().lineOf(pos));
}

qsizetype TextBox::lineEndOf(qsizetype pos) const {
    const qsizetype line = lines().lineOf(pos);
    return lines().lineStart(line) + lines().lineLength(line);
}

qsizetype TextBox::rowsAway(qsizetype rows) {
    // The x is taken on the first of a run of line moves and kept while they go on.
    if (m_wantedX < 0)
        m_wantedX = xOf(m_cursor);
    const qsizetype to =
        std::clamp<qsizetype>(lines().lineOf(m_cursor) + rows, 0, lines().lineCount() - 1);
    // Page moves scroll the view by the same number of rows, so the caret keeps its place in the
    // view; setFirstLine() clamps at either end.
    if (std::abs(rows) > 1) // a page: the view goes with the caret
        setFirstLine(m_firstLine + rows);
    const LineText text = lines().line(to);
    return lines().lineStart(to) + layout().xToCursor(to, text, m_wantedX - lineLeft(to, text));
}

bool TextBox::moveByKey(QKeyEvent *event) {
    // A key, the same key that selects, and where the caret goes: a place along the text, or
    // rows (or pages, of as many rows as are in view) up or down.
    using Along = qsizetype (TextBox::*)(qsizetype) const;
    static const struct {
        QKeySequence::StandardKey move;
        QKeySequence::StandardKey select;
        Along along;
        int rows;
        bool pages = false;
    } motions[] = {
        {QKeySequence::MoveToNextChar, QKeySequence::SelectNextChar, &TextBox::rightOf, 0},
        {QKeySequence::MoveToPreviousChar, QKeySequence::SelectPreviousChar, &TextBox::leftOf, 0},
        {QKeySequence::MoveToNextWord, QKeySequence::SelectNextWord, &TextBox::nextWord, 0},
        {QKeySequence::MoveToPreviousWord, QKeySequence::SelectPreviousWord, &TextBox::previousWord,
         0},
        {QKeySequence::MoveToNextLine, QKeySequence::SelectNextLine, nullptr, 1},
        {QKeySequence::MoveToPreviousLine, QKeySequence::SelectPreviousLine, nullptr, -1},
        {QKeySequence::MoveToStartOfLine, QKeySequence::SelectStartOfLine, &TextBox::lineStartOf,
         0},
        {QKeySequence::MoveToEndOfLine, QKeySequence::SelectEndOfLine, &TextBox::lineEndOf, 0},
        {QKeySequence::MoveToNextPage, QKeySequence::SelectNextPage, nullptr, 1, true},
        {QKeySequence::MoveToPreviousPage, QKeySequence::SelectPreviousPage, nullptr, -1, true},
        {QKeySequence::MoveToStartOfDocument, QKeySequence::SelectStartOfDocument,
         &TextBox::textStart, 0},
        {QKeySequence::MoveToEndOfDocument, QKeySequence::SelectEndOfDocument, &TextBox::textEnd,
         0},
    };
    // The first entry whose move or select sequence matches wins; a select match extends the
    // selection and publishes it.
    for (const auto &m : motions) {
        const bool select = event->matches(m.select);
        if (!select && !event->matches(m.move))
            continue;
        m_doc.closeStep();
        if (m.along) {
            moveCursor((this->*m.along)(m_cursor), select);
        } else {
            // A page is as many rows as are in view.
            moveCursor(rowsAway(m.pages ? m.rows * visibleLines() : m.rows), select, true);
        }
        if (select)
            publishSelection();
        return true;
    }
    return false;
}

void TextBox::keyPressEvent(QKeyEvent *event) {
    // The find bar sees each key first and may take it.
    if (m_find->textKeyPressed(event))
        return;
    if (event == QKeySequence::Undo) {
        undo();
        return;
    }
    // Ctrl+Shift+Z and Ctrl+Y both redo, whatever the desktop's own binding.
    if (event == QKeySequence::Redo ||
        event->keyCombination() == QKeyCombination(Qt::ControlModifier, Qt::Key_Y) ||
        event->keyCombination() ==
            QKeyCombination(Qt::ControlModifier | Qt::ShiftModifier, Qt::Key_Z)) {
        redo();
        return;
    }
    if (event == QKeySequence::SelectAll) {
        selectAll();
        return;
    }
    if (event == QKeySequence::Copy) {
        copy();
        return;
    }
    if (event == QKeySequence::Cut) {
        cut();
        return;
    }
    if (event == QKeySequence::Paste) {
        paste();
        return;
    }
    if (moveByKey(event))
        return;

    const bool hasSelection = m_cursor != m_anchor;
    switch (event->key()) {
    case Qt::Key_Backspace:
        if (hasSelection) {
            replaceSelection(PieceTable(), EditHistory::Kind::Deleting);
        } else if (const qsizetype from = backspaceStart(m_cursor); from < m_cursor) {
            edit(from, m_cursor - from, PieceTable(), EditHistory::Kind::Deleting);
        }
        return;
    case Qt::Key_Delete:
        if (hasSelection) {
            replaceSelection(PieceTable(), EditHistory::Kind::Deleting);
        } else if (const qsizetype to = nextCharacter(m_cursor); to > m_cursor) {
            edit(m_cursor, to - m_cursor, PieceTable(), EditHistory::Kind::Deleting);
        }
        return;
    case Qt::Key_Return:
    case Qt::Key_Enter:
        // Enter inserts CR LF, the document's line end, in place of any selection.
        replaceSelection(QStringLiteral("\r\n"), EditHistory::Kind::Typing);
        return;
    default:
        break;
    }
    const QString typed = event->text();
    // By code point: a character outside the first plane arrives as a surrogate pair.
    if (!typed.isEmpty() && QChar::isPrint(typed.toUcs4().front())) {
        replaceSelection(typed, EditHistory::Kind::Typing);
        return;
    }
    // Keys not handled here go to the scroll area.
    QAbstractScrollArea::keyPressEvent(event);
}

void TextBox::inputMethodEvent(QInputMethodEvent *event) {
    if (!event->commitString().isEmpty() || event->replacementLength() > 0) {
        // The replacement range counts from the cursor.
        if (event->replacementLength() > 0 || event->replacementStart() != 0) {
            // Caret at 50 with replacementStart -3 and length 3 selects the three units before the
            // caret, which the commit string then replaces.
            const qsizetype from = m_cursor + event->replacementStart();
            m_anchor = std::clamp<qsizetype>(from, 0, textSize());
            m_cursor = std::clamp<qsizetype>(from + event->replacementLength(), 0, textSize());
        }
        replaceSelection(event->commitString(), EditHistory::Kind::Typing);
    }
    m_preedit = event->preeditString();
    // The preedit's cursor is at its end unless a Cursor attribute places it; with no preedit it
    // is 0.
    m_preeditCursor = m_preedit.size();
    for (const QInputMethodEvent::Attribute &a : event->attributes()) {
        if (a.type == QInputMethodEvent::Cursor)
            m_preeditCursor = std::clamp<qsizetype>(a.start, 0, m_preedit.size());
    }
    if (m_preedit.isEmpty())
        m_preeditCursor = 0;
    m_doc.setPreedit(m_cursor, m_preedit);
    ensureCursorVisible();
    viewport()->update();
    event->accept();
}

QVariant TextBox::inputMethodQuery(Qt::InputMethodQuery query) const {
    // Input methods get the cursor's line, or a window of it around the cursor.
    const qsizetype line = lines().lineOf(m_cursor);
    const qsizetype start = lines().lineStart(line);
    const qsizetype column = m_cursor - start;
    const qsizetype length = lines().lineLength(line);
    // At most 1024 units around the caret, as far as the line allows: column 2000 of a 5000-unit
    // line gives the window from 1488 to 2512.
    const qsizetype from = std::clamp<qsizetype>(column - inputMethodWindow / 2, 0, length);
    const QString aroundText = m_doc.mid(start + from, std::min(inputMethodWindow, length - from));
    const QStringView around = aroundText;
    // Positions as offsets in the window; a caret or anchor outside it clamps to the window's
    // edges.
    const auto inWindow = [&](qsizetype pos) {
        return static_cast<int>(std::clamp<qsizetype>(pos - start - from, 0, around.size()));
    };
    switch (query) {
    case Qt::ImEnabled:
        return true;
    case Qt::ImHints:
        return static_cast<int>(Qt::ImhMultiLine);
    case Qt::ImCursorRectangle:
        return QRectF(cursorRect().translated(viewport()->geometry().topLeft()));
    case Qt::ImAnchorRectangle: {
        const QPointF at = positionToPoint(m_anchor) + viewport()->geometry().topLeft();
        return QRectF(at.x(), at.y(), 1, layout().lineHeight());
    }
    case Qt::ImFont:
        return m_textFont;
    case Qt::ImCursorPosition:
        return inWindow(m_cursor);
    case Qt::ImAnchorPosition:
        return inWindow(m_anchor);
    case Qt::ImSurroundingText:
        return around.toString();
    case Qt::ImTextBeforeCursor:
        return around.left(inWindow(m_cursor)).toString();
    case Qt::ImTextAfterCursor:
        return around.mid(inWindow(m_cursor)).toString();
    case Qt::ImCurrentSelection: {
        const qsizetype selFrom = std::min(m_cursor, m_anchor);
        // The reported selection is cut to 1024 units.
        const qsizetype length =
            std::min(std::max(m_cursor, m_anchor) - selFrom, inputMethodWindow);
        return m_doc.mid(selFrom, length);
    }
    case Qt::ImAbsolutePosition:
        return static_cast<qlonglong>(m_cursor);
    default:
        return QAbstractScrollArea::inputMethodQuery(query);
    }
}

void TextBox::mousePressEvent(QMouseEvent *event) {
    m_doc.closeStep();
    // A middle click moves the caret to the point and pastes the primary selection there, where
    // the platform has one.
    if (event->button() == Qt::MiddleButton && QGuiApplication::clipboard()->supportsSelection()) {
        moveCursor(pointToPosition(event->position()), false);
        paste(QClipboard::Selection);
        return;
    }
    if (event->button() != Qt::LeftButton)
        return QAbstractScrollArea::mousePressEvent(event);
    // A press within the desktop's double-click interval after a double click is a triple click.
    const bool triple =
        m_doubleClicked &&
        event->timestamp() - m_doubleClickTime <
            static_cast<quint64>(QGuiApplication::styleHints()->mouseDoubleClickInterval());
    m_doubleClicked = false;
    if (triple) { // the line with its line end
        const qsizetype line = lineAtY(event->position().y());
        const qsizetype start = lines().lineStart(line);
        setSelection(start,
                     line + 1 < lines().lineCount() ? lines().lineStart(line + 1) : textSize());
        m_unitSelected = true;
        m_clickPoint = event->position();
        return;
    }
    m_unitSelected = false;
    // Shift extends the selection from the anchor; otherwise the click clears it.
    moveCursor(pointToPosition(event->position()), event->modifiers() & Qt::ShiftModifier);
}

void TextBox::mouseReleaseEvent(QMouseEvent *event) {
    // The selection made by dragging is published only once the button is released.
    if (event->button() == Qt::LeftButton)
        publishSelection();
}

namespace {
// An item of the context menu as Qt's own line edit menu words it: the same text, mnemonic and
// shortcut, translated by Qt's catalogue, so that the path field's menu and this one read alike.
QString lineEditItem(const char *text, QKeySequence::StandardKey key = QKeySequence::UnknownKey) {
    // Translated in the QLineEdit context, so Qt's own catalogue supplies the wording.
    QString item = QCoreApplication::translate("QLineEdit", text);
    if (key != QKeySequence::UnknownKey &&
        !QCoreApplication::testAttribute(Qt::AA_DontShowShortcutsInContextMenus))
        item += u'\t' + QKeySequence(key).toString(QKeySequence::NativeText);
    return item;
}
} // namespace

void TextBox::contextMenuEvent(QContextMenuEvent *event) {
    const bool selected = m_cursor != m_anchor;
    QMenu menu(this);
    menu.addAction(lineEditItem("&Undo", QKeySequence::Undo), this, &TextBox::undo)
        ->setEnabled(canUndo());
    menu.addAction(lineEditItem("&Redo", QKeySequence::Redo), this, &TextBox::redo)
        ->setEnabled(canRedo());
    menu.addSeparator();
    menu.addAction(lineEditItem("Cu&t", QKeySequence::Cut), this, &TextBox::cut)
        ->setEnabled(selected);
    menu.addAction(lineEditItem("&Copy", QKeySequence::Copy), this, [this] { copy(); })
        ->setEnabled(selected);
    menu.addAction(lineEditItem("&Paste", QKeySequence::Paste), this, [this] { paste(); })
        ->setEnabled(!QGuiApplication::clipboard()->text().isEmpty());
    menu.addAction(lineEditItem("Delete"), this, [this] { replaceSelection(PieceTable()); })
        ->setEnabled(selected);
    menu.addSeparator();
    menu.addAction(lineEditItem("Select All", QKeySequence::SelectAll), this, &TextBox::selectAll)
        ->setEnabled(textSize() > 0);
    // The box's own commands after Qt's, with their keys, so that the keys can be found.
    menu.addSeparator();
    menu.addActions(m_commands);
    menu.exec(event->globalPos());
}

void TextBox::mouseMoveEvent(QMouseEvent *event) {
    if (!(event->buttons() & Qt::LeftButton))
        return;
    // A word or line just selected stays until the pointer really moves.
    if (m_unitSelected &&
        (event->position() - m_clickPoint).manhattanLength() < QApplication::startDragDistance())
        return;
    m_unitSelected = false;
    // Dragging with the left button extends the selection from the anchor to the point.
    moveCursor(pointToPosition(event->position()), true);
}

void TextBox::mouseDoubleClickEvent(QMouseEvent *event) {
    if (event->button() != Qt::LeftButton)
        return;
    const auto [from, to] = wordAtPoint(event->position());
    setSelection(from, to);
    m_doubleClicked = true;
    // Time and point are kept for the triple-click test and for the drag distance in
    // mouseMoveEvent().
    m_doubleClickTime = event->timestamp();
    m_unitSelected = true;
    m_clickPoint = event->position();
}

void TextBox::focusInEvent(QFocusEvent *event) {
    restartBlink();
    viewport()->update();
    QAbstractScrollArea::focusInEvent(event);
}

void TextBox::focusOutEvent(QFocusEvent *event) {
    m_blink.stop();
    // Without focus the caret is hidden and stays hidden until focus returns.
    m_cursorShown = false;
    viewport()->update();
    QAbstractScrollArea::focusOutEvent(event);
}

void TextBox::timerEvent(QTimerEvent *event) {
    if (event->timerId() != m_blink.timerId())
        return QAbstractScrollArea::timerEvent(event);
    // Each tick of the blink timer flips the caret between shown and hidden.
    m_cursorShown = !m_cursorShown;
    viewport()->update();
}

void TextBox::resizeEvent(QResizeEvent *event) {
    QAbstractScrollArea::resizeEvent(event);
    // A new size changes the rows in view and the viewport's width, so margins and scroll ranges
    // are computed again.
    placeMargins();
    updateScrollBars();
}

void TextBox::changeEvent(QEvent *event) {
    // A font change rebuilds the zoomed text font, the layout and the scroll ranges.
    if (event->type() == QEvent::FontChange)
        fontChanged();
    QAbstractScrollArea::changeEvent(event);
}
