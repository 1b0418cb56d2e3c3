#include "textaccessible.h"

#include "textbox.h"
#include "textunits.h"

#include <QAccessibleWidget>
#include <QTextBoundaryFinder>

#include <algorithm>
#include <cmath>

namespace {
// Sentence boundaries are looked for this far around an offset, so that a line of millions of
// characters answers as fast as a short one.
constexpr qsizetype boundaryWindow = 4096;

// Offsets are those of the text as the program holds it, CR LF included: a screen reader's
// offsets and the program's positions are the same numbers.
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
    void selection(int index, int *start, int *end) const override {
        *start = *end = 0;
        if (index != 0 || box()->cursorPosition() == anchor())
            return;
        *start = static_cast<int>(std::min(box()->cursorPosition(), anchor()));
        *end = static_cast<int>(std::max(box()->cursorPosition(), anchor()));
    }
    int selectionCount() const override { return box()->cursorPosition() != anchor() ? 1 : 0; }
    void addSelection(int start, int end) override { box()->setSelection(start, end); }
    void removeSelection(int index) override {
        if (index == 0)
            box()->setSelection(box()->cursorPosition(), box()->cursorPosition());
    }
    void setSelection(int index, int start, int end) override {
        if (index == 0)
            box()->setSelection(start, end);
    }
    int cursorPosition() const override { return static_cast<int>(box()->cursorPosition()); }
    void setCursorPosition(int position) override { box()->setSelection(position, position); }
    QString text(int start, int end) const override {
        start = std::clamp(start, 0, characterCount());
        end = std::clamp(end < 0 ? characterCount() : end, start, characterCount());
        return box()->lines().mid(start, end - start);
    }
    QString textBeforeOffset(int offset, QAccessible::TextBoundaryType type, int *start,
                             int *end) const override {
        const auto [from, to] = unitAt(offset, type);
        if (from <= 0)
            return none(start, end);
        return unitText(unitAt(static_cast<int>(from) - 1, type), start, end);
    }
    QString textAfterOffset(int offset, QAccessible::TextBoundaryType type, int *start,
                            int *end) const override {
        const auto [from, to] = unitAt(offset, type);
        if (to >= characterCount() || to <= from)
            return none(start, end);
        return unitText(unitAt(static_cast<int>(to), type), start, end);
    }
    QString textAtOffset(int offset, QAccessible::TextBoundaryType type, int *start,
                         int *end) const override {
        if (offset < 0 || offset > characterCount())
            return none(start, end);
        return unitText(unitAt(offset, type), start, end);
    }
    int characterCount() const override { return static_cast<int>(box()->textSize()); }
    QRect characterRect(int offset) const override {
        if (offset < 0 || offset > characterCount())
            return {};
        const QRectF place = box()->characterBox(offset);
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
        return static_cast<int>(box()->pointToPosition(local));
    }
    void scrollToSubstring(int start, int) override { box()->scrollToPosition(start); }
    QString attributes(int, int *start, int *end) const override {
        *start = 0;
        *end = characterCount();
        return {};
    }

    // --- QAccessibleEditableTextInterface ---
    // An edit never splits a character: its ends move out to the characters' edges.
    void deleteText(int start, int end) override { replaceText(start, end, {}); }
    void insertText(int offset, const QString &text) override {
        const qsizetype at = clusterStart(offset);
        box()->replaceRange(at, at, text);
    }
    void replaceText(int start, int end, const QString &text) override {
        const qsizetype from = clusterStart(std::min(start, end));
        const qsizetype to = std::max(start, end);
        const qsizetype last = clusterStart(to);
        box()->replaceRange(from, last < to ? box()->nextCharacter(last) : last, text);
    }

  private:
    TextBox *box() const { return static_cast<TextBox *>(widget()); }
    qsizetype anchor() const { return box()->anchorPosition(); }

    static QString none(int *start, int *end) {
        *start = *end = -1;
        return {};
    }
    QString unitText(std::pair<qsizetype, qsizetype> unit, int *start, int *end) const {
        *start = static_cast<int>(unit.first);
        *end = static_cast<int>(unit.second);
        return box()->lines().mid(unit.first, unit.second - unit.first);
    }

    // The character, word, sentence, line or whole text that holds an offset.
    std::pair<qsizetype, qsizetype> unitAt(int offset, QAccessible::TextBoundaryType type) const {
        const TextDocument &lines = box()->lines();
        const qsizetype size = box()->textSize();
        const qsizetype pos = std::clamp<qsizetype>(offset, 0, size);
        const qsizetype line = lines.lineOf(pos);
        const qsizetype lineStart = lines.lineStart(line);
        const qsizetype lineEnd = line + 1 < lines.lineCount() ? lines.lineStart(line + 1) : size;
        switch (type) {
        case QAccessible::CharBoundary: {
            const qsizetype from = clusterStart(pos);
            return {from, box()->nextCharacter(from)};
        }
        case QAccessible::WordBoundary:
            if (pos - lineStart < lines.lineLength(line)) {
                const textunits::Piece piece =
                    textunits::pieceAt(lines.line(line).toString(), pos - lineStart);
                return {lineStart + piece.from, lineStart + piece.to};
            }
            return unitAt(offset, QAccessible::CharBoundary); // a line end is a piece of its own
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

    // The start of the character (a grapheme cluster, a CR LF) that holds an offset.
    qsizetype clusterStart(qsizetype offset) const {
        const TextDocument &lines = box()->lines();
        const qsizetype pos = std::clamp<qsizetype>(offset, 0, box()->textSize());
        const qsizetype line = lines.lineOf(pos);
        const qsizetype start = lines.lineStart(line);
        const qsizetype column = pos - start;
        if (column <= lines.lineLength(line))
            return start + textunits::clusterStart(lines.line(line).toString(), column);
        return start + lines.lineLength(line); // between CR and LF
    }

    // The piece of a line around `pos` between two boundaries of a kind; a line end is a piece.
    std::pair<qsizetype, qsizetype> within(QTextBoundaryFinder::BoundaryType kind, qsizetype line,
                                           qsizetype pos) const {
        const TextDocument &lines = box()->lines();
        const qsizetype start = lines.lineStart(line);
        const qsizetype length = lines.lineLength(line);
        const qsizetype column = pos - start;
        if (column >= length)
            return unitAt(static_cast<int>(pos), QAccessible::CharBoundary);
        const qsizetype from = std::max<qsizetype>(0, column - boundaryWindow);
        const qsizetype to = std::min(length, column + boundaryWindow);
        QTextBoundaryFinder finder(kind, lines.line(line).mid(from, to - from));
        finder.setPosition(column - from);
        const bool atStart = finder.isAtBoundary();
        const qsizetype before = atStart ? column - from : finder.toPreviousBoundary();
        finder.setPosition(column - from);
        const qsizetype after = finder.toNextBoundary();
        return {start + from + std::max<qsizetype>(0, before),
                start + from + (after < 0 ? to - from : after)};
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
