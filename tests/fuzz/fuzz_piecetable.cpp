// The piece table against a plain string: a text built from the input, then edits, undos and
// redos taken from the input, applied to both; after every step the text, the line count, every
// line's start and length, and the line of every position agree.

#include "piecetable.h"

#include <QString>

#include <cstdint>
#include <cstdlib>
#include <vector>

namespace {
// Characters that matter to the table: every kind of line end, both halves of a surrogate pair
// (also alone), and characters of one, two and three UTF-8 bytes.
QString textFrom(const uint8_t *&p, const uint8_t *end, size_t count) {
    static const char16_t alphabet[] = {u'a', u'b', u'\r', u'\n', 0xD83D, 0xDE00, 0x00E9, 0x4E2D};
    QString text;
    for (size_t i = 0; i < count && p < end; ++i, ++p)
        text += QChar(alphabet[*p % 8]);
    return text;
}

// The text as the table reads it: every line end CR LF, a lone surrogate U+FFFD.
QString readAs(const QString &t) {
    QString out;
    for (qsizetype i = 0; i < t.size(); ++i) {
        const QChar c = t[i];
        if (c == u'\r' || c == u'\n') {
            out += u"\r\n";
            if (c == u'\r' && i + 1 < t.size() && t[i + 1] == u'\n')
                ++i;
        } else if (c.isHighSurrogate() && i + 1 < t.size() && t[i + 1].isLowSurrogate()) {
            out += c;
            out += t[++i];
        } else if (c.isSurrogate()) {
            out += QChar(QChar::ReplacementCharacter);
        } else {
            out += c;
        }
    }
    return out;
}

// A position inside a CR LF or a surrogate pair moves out of it, back or on.
qsizetype snap(const QString &t, qsizetype pos, bool up) {
    if (pos > 0 && pos < t.size() &&
        ((t[pos - 1] == u'\r' && t[pos] == u'\n') ||
         (t[pos - 1].isHighSurrogate() && t[pos].isLowSurrogate())))
        return up ? pos + 1 : pos - 1;
    return pos;
}

void check(bool ok) {
    if (!ok)
        std::abort();
}

void compare(const PieceTable &table, const QString &model) {
    check(table.size() == model.size());
    check(table.toString() == model);
    qsizetype line = 0;
    qsizetype start = 0;
    for (qsizetype i = 0; i <= model.size(); ++i) {
        check(table.lineOf(i) == line);
        if (i < model.size() && model[i] == u'\r') {
            check(table.lineStart(line) == start);
            check(table.lineLength(line) == i - start);
            check(table.line(line) == model.mid(start, i - start));
            check(table.lineOf(i + 1) == line); // inside the line end
            ++i;
            ++line;
            start = i + 1;
        }
    }
    check(table.lineCount() == line + 1);
    check(table.lineStart(line) == start);
    check(table.lineLength(line) == model.size() - start);
    check(table.positionOfByte(table.byteOf(model.size())) == model.size());
}
} // namespace

extern "C" int LLVMFuzzerTestOneInput(const uint8_t *data, size_t size) {
    const uint8_t *p = data;
    const uint8_t *const end = data + size;
    if (p == end)
        return 0;
    PieceTable::setMaxPieceBytesForTesting(4 + *p++ % 8);
    const size_t initial = p < end ? *p++ % 64 : 0;
    QString model = readAs(textFrom(p, end, initial));
    PieceTable table = PieceTable::fromText(model);
    compare(table, model);

    struct Step {
        qsizetype start;
        PieceTable removed;
        PieceTable inserted;
        QString before;
    };
    std::vector<Step> done;
    std::vector<Step> undone;
    while (end - p >= 3) {
        const uint8_t op = *p++;
        if (op % 8 == 0 && !done.empty()) { // undo
            Step s = std::move(done.back());
            done.pop_back();
            const QString after = table.toString();
            table.replace(s.start, s.inserted.size(), s.removed);
            check(table.toString() == s.before);
            s.before = after;
            undone.push_back(std::move(s));
            model = table.toString();
        } else if (op % 8 == 1 && !undone.empty()) { // redo
            Step s = std::move(undone.back());
            undone.pop_back();
            const QString after = table.toString();
            table.replace(s.start, s.removed.size(), s.inserted);
            check(table.toString() == s.before);
            s.before = after;
            done.push_back(std::move(s));
            model = table.toString();
        } else {
            const qsizetype from = *p++ % (model.size() + 1);
            const qsizetype length = *p++ % (model.size() - from + 1);
            const QString inserted = textFrom(p, end, op / 8 % 6);
            const PieceTable with = PieceTable::fromText(inserted);
            const QString before = model;
            const qsizetype a = snap(model, from, false);
            const qsizetype b = length > 0 ? snap(model, from + length, true) : a;
            model = readAs(model.left(a) + inserted + model.mid(b));
            const PieceTable::Replaced r = table.replace(from, length, with);
            check(r.start == a);
            check(r.removed.toString() == before.mid(a, b - a));
            check(table.slice(a, a + with.size()).toString() == readAs(inserted));
            undone.clear();
            done.push_back({r.start, r.removed, with, before});
        }
        compare(table, model);
    }
    return 0;
}
