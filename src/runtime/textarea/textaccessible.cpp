#include "textaccessible.h"

#include "linetext.h"
#include "textbox.h"
#include "textunits.h"

#include <QAccessibleWidget>
#include <QTextBoundaryFinder>

#include <algorithm>
#include <cmath>

namespace {
// Characters, words and sentences are looked for this far around an offset, as the caret's are,
// so that a line of millions of characters answers as fast as a short one. A word or a
// character (a grapheme cluster) longer than this is cut where the look-up ends.
constexpr qsizetype boundaryWindow = LineText::reach;

// Offsets are those of the text as the program holds it, CR LF included, in a window of it
// around the caret (AccessibleWindow): offset o is the text's position base + o, the whole text
// when it fits in an int. Every offset taken or given goes through view().
class TextBoxAccessible : public QAccessibleWidget,
                          public QAccessibleTextInterface,
                          public QAccessibleEditableTextInterface {
  public:
    explicit TextBoxAccessible(TextBox *box) : QAccessibleWidget(box, QAccessible::EditableText) {}
    using QAccessibleWidget::text; // the name and description, beside the text's own text()

    void *interface_cast(QAccessible::InterfaceType type) override {
        if (type == QAccessible::TextInterface)
            return static_cast<QAccessibleTextInterface *>(this);
        if (type == QAccessible::EditableTextInterface)
            return static_cast<QAccessibleEditableTextInterface *>(this);
        return QAccessibleWidget::interface_cast(type);
    }

    QAccessible::State state() const override {
        QAccessible::State s = QAccessibleWidget::state();
        s.editable = true;
        s.multiLine = true;
        s.selectableText = true;
        return s;
    }

    // --- QAccessibleTextInterface ---
    // A selection that reaches out of the window is the part of it inside.
    void selection(int index, int *start, int *end) const override {
        *start = *end = 0;
        if (index != 0 || selectionCount() == 0)
            return;
        const auto [from, to] = selected();
        *start = view().offset(from);
        *end = view().offset(to);
    }
    int selectionCount() const override {
        const auto [from, to] = selected();
        return from != to ? 1 : 0;
    }
    void addSelection(int start, int end) override { select(start, end); }
    void removeSelection(int index) override {
        if (index == 0)
            box()->setSelection(box()->cursorPosition(), box()->cursorPosition());
    }
    void setSelection(int index, int start, int end) override {
        if (index == 0)
            select(start, end);
    }
    int cursorPosition() const override { return view().offset(box()->cursorPosition()); }
    void setCursorPosition(int position) override { select(position, position); }
    QString text(int start, int end) const override {
        start = std::clamp(start, 0, characterCount());
        end = std::clamp(end < 0 ? characterCount() : end, start, characterCount());
        return box()->lines().mid(view().position(start), end - start);
    }
    QString textBeforeOffset(int offset, QAccessible::TextBoundaryType type, int *start,
                             int *end) const override {
        const auto [from, to] = view().clip(unitAt(view().position(offset), type));
        if (from <= view().base())
            return none(start, end);
        return unitText(unitAt(from - 1, type), start, end);
    }
    QString textAfterOffset(int offset, QAccessible::TextBoundaryType type, int *start,
                            int *end) const override {
        const auto [from, to] = view().clip(unitAt(view().position(offset), type));
        if (to >= view().end() || to <= from)
            return none(start, end);
        return unitText(unitAt(to, type), start, end);
    }
    QString textAtOffset(int offset, QAccessible::TextBoundaryType type, int *start,
                         int *end) const override {
        if (offset < 0 || offset > characterCount())
            return none(start, end);
        return unitText(unitAt(view().position(offset), type), start, end);
    }
    int characterCount() const override { return view().length(); }
    QRect characterRect(int offset) const override {
        if (offset < 0 || offset > characterCount())
            return {};
        const QRectF place = box()->characterBox(view().position(offset));
        const int left = static_cast<int>(std::floor(place.left()));
        const QRect local(left, static_cast<int>(place.top()),
                          std::max(1, static_cast<int>(std::ceil(place.right())) - left),
                          static_cast<int>(place.height()));
        return QRect(box()->viewport()->mapToGlobal(local.topLeft()), local.size());
    }
    int offsetAtPoint(const QPoint &point) const override {
        const QPoint local = box()->viewport()->mapFromGlobal(point);
        if (!box()->viewport()->rect().contains(local))
            return -1;
        const qsizetype pos = box()->pointToPosition(local);
        if (pos < view().base() || pos > view().end())
            return -1; // a place outside the window has no offset
        return view().offset(pos);
    }
    void scrollToSubstring(int start, int) override {
        box()->scrollToPosition(view().position(start));
    }
    QString attributes(int, int *start, int *end) const override {
        *start = 0;
        *end = characterCount();
        return {};
    }

    // --- QAccessibleEditableTextInterface ---
    // An edit never splits a character: its ends move out to the characters' edges.
    void deleteText(int start, int end) override { replaceText(start, end, {}); }
    void insertText(int offset, const QString &text) override {
        const qsizetype at = clusterAt(view().position(offset)).first;
        box()->replaceRange(at, at, text);
    }
    void replaceText(int start, int end, const QString &text) override {
        const qsizetype from = clusterAt(view().position(std::min(start, end))).first;
        const qsizetype to = view().position(std::max(start, end));
        const auto [last, after] = clusterAt(to);
        box()->replaceRange(from, last < to ? after : last, text);
    }

  private:
    TextBox *box() const { return static_cast<TextBox *>(widget()); }
    const AccessibleWindow &view() const { return box()->accessibleWindow(); }
    // The selection as text positions, clipped to the window.
    std::pair<qsizetype, qsizetype> selected() const {
        const qsizetype cursor = box()->cursorPosition();
        const qsizetype anchor = box()->anchorPosition();
        return view().clip(std::min(cursor, anchor), std::max(cursor, anchor));
    }
    void select(int anchor, int cursor) {
        box()->setSelection(view().position(anchor), view().position(cursor));
    }

    static QString none(int *start, int *end) {
        *start = *end = -1;
        return {};
    }
    // A unit as offsets and its text, as far as it lies in the window.
    QString unitText(std::pair<qsizetype, qsizetype> unit, int *start, int *end) const {
        const auto [from, to] = view().clip(unit);
        *start = view().offset(from);
        *end = view().offset(to);
        return box()->lines().mid(from, to - from);
    }

    // The character, word, sentence, line or whole text that holds a position, as positions.
    std::pair<qsizetype, qsizetype> unitAt(qsizetype pos,
                                           QAccessible::TextBoundaryType type) const {
        const TextDocument &lines = box()->lines();
        const qsizetype size = box()->textSize();
        pos = std::clamp<qsizetype>(pos, 0, size);
        const qsizetype line = lines.lineOf(pos);
        const qsizetype lineStart = lines.lineStart(line);
        const qsizetype lineEnd = line + 1 < lines.lineCount() ? lines.lineStart(line + 1) : size;
        switch (type) {
        case QAccessible::CharBoundary:
            return clusterAt(pos);
        case QAccessible::WordBoundary:
            if (const Around around = aroundIn(line, pos); around.column < around.text.size()) {
                const textunits::Piece piece = textunits::pieceAt(around.text, around.column);
                return {around.start + piece.from, around.start + piece.to};
            }
            return clusterAt(pos); // a line end is a piece of its own
        case QAccessible::SentenceBoundary:
            return within(QTextBoundaryFinder::Sentence, line, pos);
        case QAccessible::LineBoundary:
        case QAccessible::ParagraphBoundary:
            return {lineStart, lineEnd}; // the line with its line end
        case QAccessible::NoBoundary:
            break;
        }
        return {0, size};
    }

    // The text of a line up to boundaryWindow units either side of a position in it (without
    // the line end), where it starts and the position's column in it.
    struct Around {
        QString text;
        qsizetype start = 0;
        qsizetype column = 0;
    };
    Around aroundIn(qsizetype line, qsizetype pos) const {
        const TextDocument &lines = box()->lines();
        const qsizetype lineStart = lines.lineStart(line);
        const qsizetype length = lines.lineLength(line);
        const qsizetype column = std::min(pos - lineStart, length);
        const qsizetype from = std::max<qsizetype>(0, column - boundaryWindow);
        const qsizetype to = std::min(length, column + boundaryWindow);
        return {lines.mid(lineStart + from, to - from), lineStart + from, column - from};
    }

    // The character (a grapheme cluster, a CR LF) that holds a position, as positions; empty
    // at the text's end.
    std::pair<qsizetype, qsizetype> clusterAt(qsizetype pos) const {
        const TextDocument &lines = box()->lines();
        const qsizetype size = box()->textSize();
        pos = std::clamp<qsizetype>(pos, 0, size);
        const qsizetype line = lines.lineOf(pos);
        const Around around = aroundIn(line, pos);
        if (pos - around.start >= around.text.size()) { // the line end, or the text's end
            const qsizetype end = around.start + around.text.size();
            return {end, line + 1 < lines.lineCount() ? lines.lineStart(line + 1) : size};
        }
        const qsizetype from = textunits::clusterStart(around.text, around.column);
        return {around.start + from, around.start + textunits::nextCluster(around.text, from)};
    }

    // The piece of a line around `pos` between two boundaries of a kind; a line end is a piece.
    std::pair<qsizetype, qsizetype> within(QTextBoundaryFinder::BoundaryType kind, qsizetype line,
                                           qsizetype pos) const {
        const Around around = aroundIn(line, pos);
        if (pos - around.start >= around.text.size())
            return clusterAt(pos);
        QTextBoundaryFinder finder(kind, around.text);
        finder.setPosition(around.column);
        const bool atStart = finder.isAtBoundary();
        const qsizetype before = atStart ? around.column : finder.toPreviousBoundary();
        finder.setPosition(around.column);
        const qsizetype after = finder.toNextBoundary();
        return {around.start + std::max<qsizetype>(0, before),
                around.start + (after < 0 ? around.text.size() : after)};
    }
};

QAccessibleInterface *factory(const QString &className, QObject *object) {
    if (className == u"TextBox" && object && object->isWidgetType())
        return new TextBoxAccessible(static_cast<TextBox *>(object));
    return nullptr;
}
} // namespace

void installTextBoxAccessibility() {
    static bool installed = false;
    if (!installed) {
        QAccessible::installFactory(factory);
        installed = true;
    }
}
