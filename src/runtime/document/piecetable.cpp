#include "piecetable.h"

#include "lineends.h"
#include "utf8.h"

#include <algorithm>
#include <array>
#include <thread>
#include <vector>

#if defined(__SSE2__)
#include <emmintrin.h>
#endif

struct PieceTable::Node {
    NodePtr left;
    NodePtr right;
    SharedBytes bytes;
    qint64 offset = 0;
    Sum own;
    Sum sum;
    quint32 priority = 0;

    const char *data() const { return bytes->data() + offset; }
};

namespace {
constexpr qint64 defaultPieceBytes = 16 * 1024;
qint64 pieceBytes = defaultPieceBytes;

using Node = PieceTable::Node;
using NodePtr = PieceTable::NodePtr;
using Sum = PieceTable::Sum;

Sum operator+(const Sum &a, const Sum &b) {
    return {a.bytes + b.bytes, a.units + b.units, a.lineEnds + b.lineEnds};
}
Sum sumOf(const NodePtr &node) {
    return node ? node->sum : Sum{};
}

quint32 randomPriority() {
    // xorshift: the tree only needs priorities that do not follow the text's order.
    thread_local quint32 state = 0x9E3779B9u;
    state ^= state << 13;
    state ^= state >> 17;
    state ^= state << 5;
    return state;
}

// UTF-16 units of UTF-8 bytes: one for every byte that starts a character, one more for every
// character outside the first plane (four bytes, F0 to F4). A line end's bytes count one each.
int unitsOfByte(unsigned char c) {
    return ((c & 0xC0) != 0x80) + (c >= 0xF0);
}
#if defined(__SSE2__)
// Of sixteen bytes, those that continue a character and those that lead one of four bytes, as
// masks (0xFF where they are).
struct UnitBytes {
    __m128i continuations;
    __m128i fours;
};
UnitBytes unitBytes(__m128i v) {
    // Bytes 80 to BF continue a character: as signed bytes they are those below C0.
    const __m128i firstLead = _mm_set1_epi8(static_cast<char>(0xC0));
    const __m128i fourByteLead = _mm_set1_epi8(static_cast<char>(0xF0));
    return {_mm_cmpgt_epi8(firstLead, v), _mm_cmpeq_epi8(_mm_max_epu8(v, fourByteLead), v)};
}
#endif

qint64 unitsOf(const char *p, qint64 n) {
    qint64 units = 0;
    qint64 i = 0;
#if defined(__SSE2__)
    // Continuations and four-byte leads are counted in each of the sixteen lanes, and the lanes
    // summed before any of them can pass 255.
    const __m128i zero = _mm_setzero_si128();
    while (n - i >= 16) {
        const qint64 blocks = std::min<qint64>((n - i) / 16, 255);
        __m128i continuations = zero;
        __m128i fours = zero;
        for (qint64 k = 0; k < blocks; ++k, i += 16) {
            const UnitBytes u =
                unitBytes(_mm_loadu_si128(reinterpret_cast<const __m128i *>(p + i)));
            continuations = _mm_sub_epi8(continuations, u.continuations);
            fours = _mm_sub_epi8(fours, u.fours);
        }
        // Each half's sum (at most 8 x 255) is in the low 16 bits of its 64.
        const __m128i lost = _mm_sad_epu8(continuations, zero);
        const __m128i gained = _mm_sad_epu8(fours, zero);
        units += 16 * blocks - _mm_extract_epi16(lost, 0) - _mm_extract_epi16(lost, 4) +
                 _mm_extract_epi16(gained, 0) + _mm_extract_epi16(gained, 4);
    }
#endif
    for (; i < n; ++i)
        units += unitsOfByte(static_cast<unsigned char>(p[i]));
    return units;
}

// Whether [p, p + n) is plain ASCII, where each byte is one unit: then a line's units are its
// bytes, and the lines of a piece need no count of their own.
bool isAscii(const char *p, qint64 n) {
    qint64 i = 0;
#if defined(__SSE2__)
    __m128i any = _mm_setzero_si128();
    for (; n - i >= 16; i += 16)
        any = _mm_or_si128(any, _mm_loadu_si128(reinterpret_cast<const __m128i *>(p + i)));
    if (_mm_movemask_epi8(any) != 0)
        return false;
#endif
    for (; i < n; ++i) {
        if (static_cast<unsigned char>(p[i]) >= 0x80)
            return false;
    }
    return true;
}

// The units of a text are its bytes' (a line end's one or two bytes among them), with one more
// for each line end of one byte: every line end counts as CR LF.
Sum countOf(const char *p, qint64 n) {
    Sum sum{n, 0, 0};
    const char *const end = p + n;
    qint64 shortEnds = 0;
    for (const char *from = p;;) {
        const char *e = findLineEnd(from, end);
        if (e == end)
            break;
        ++sum.lineEnds;
        const int bytes = lineEndLength(e, end);
        shortEnds += 2 - bytes;
        from = e + bytes;
    }
    sum.units = unitsOf(p, n) + shortEnds;
    return sum;
}

// What one scan of a piece tells about its lines, for the longest line of a whole text.
struct Lines {
    Sum sum;
    qint64 head = 0;        // units before the first line end (all of them when there is none)
    qint64 tail = 0;        // units after the last line end
    qint64 longest = -1;    // the longest line wholly inside the piece, when there is one
    qint64 longestLine = 0; // and its number, counting from the piece's first line
};

// Bits set in a mask of sixteen, a byte at a time from a table (no popcount instruction is
// assumed).
constexpr auto bitsInByte = [] {
    std::array<quint8, 256> bits{};
    for (int i = 0; i < 256; ++i)
        bits[i] = static_cast<quint8>((i & 1) + bits[i / 2]);
    return bits;
}();
int bitsSet(unsigned x) {
    return bitsInByte[x & 0xFF] + bitsInByte[x >> 8];
}

// Calls lineEnd(at, units, bytes) for each line end of [p, p + n) in order: where it is, the
// units of the text before it, its bytes. Returns the units of all of it, a line end's bytes
// counted one each. One pass that counts units and finds line ends together, sixteen bytes at a
// time: lines of text in other scripts are short, and counting each on its own costs more than
// the counting.
template <typename LineEnd> qint64 scanLines(const char *p, qint64 n, LineEnd lineEnd) {
    const char *const end = p + n;
    qint64 units = 0; // of the bytes before i
    qint64 i = 0;
    const auto lineEndAt = [&](qint64 at, qint64 unitsBefore) {
        // The LF of a CR LF belongs to the CR before it.
        if (p[at] == '\n' && at > 0 && p[at - 1] == '\r')
            return;
        lineEnd(at, unitsBefore, lineEndLength(p + at, end));
    };
#if defined(__SSE2__)
    for (; n - i >= 16; i += 16) {
        const __m128i v = _mm_loadu_si128(reinterpret_cast<const __m128i *>(p + i));
        const UnitBytes u = unitBytes(v);
        const auto continuations = static_cast<unsigned>(_mm_movemask_epi8(u.continuations));
        const auto fours = static_cast<unsigned>(_mm_movemask_epi8(u.fours));
        for (unsigned ends = lineEndBits(v); ends != 0; ends &= ends - 1) {
            const int k = __builtin_ctz(ends);
            const unsigned below = (1u << k) - 1;
            lineEndAt(i + k, units + k - bitsSet(continuations & below) +
                                 (fours != 0 ? bitsSet(fours & below) : 0));
        }
        units += 16 - bitsSet(continuations) + (fours != 0 ? bitsSet(fours) : 0);
    }
#endif
    for (; i < n; ++i) {
        const auto c = static_cast<unsigned char>(p[i]);
        if (isLineEnd(c))
            lineEndAt(i, units);
        units += unitsOfByte(c);
    }
    return units;
}

Lines linesOf(const char *p, qint64 n) {
    Lines lines;
    lines.sum.bytes = n;
    qint64 start = 0; // where the line after the last line end starts: its byte in ASCII,
                      // otherwise the units before it
    qint64 shortEnds = 0;
    const auto line = [&](qint64 units) {
        if (lines.sum.lineEnds == 0) {
            lines.head = units;
        } else if (units > lines.longest) {
            lines.longest = units;
            lines.longestLine = lines.sum.lineEnds;
        }
    };
    qint64 units = 0;
    if (isAscii(p, n)) {
        // Each byte one unit: only the line ends are looked for.
        const char *const end = p + n;
        for (const char *e = findLineEnd(p, end); e != end; e = findLineEnd(p + start, end)) {
            line(e - p - start);
            ++lines.sum.lineEnds;
            const int bytes = lineEndLength(e, end);
            shortEnds += 2 - bytes;
            start = e - p + bytes;
        }
        units = n;
    } else {
        units = scanLines(p, n, [&](qint64, qint64 before, int bytes) {
            line(before - start);
            ++lines.sum.lineEnds;
            shortEnds += 2 - bytes;
            start = before + bytes; // a line end's bytes are a unit each
        });
    }
    (lines.sum.lineEnds == 0 ? lines.head : lines.tail) = units - start;
    lines.sum.units = units + shortEnds;
    return lines;
}

// The longest line of a text scanned piece by piece, in order.
struct Longest {
    qint64 length = 0;
    qint64 line = 0;
    qint64 atLine = 0;  // the line the next piece starts in
    qint64 current = 0; // units of that line before the next piece

    void add(const Lines &l) {
        if (l.sum.lineEnds == 0) {
            current += l.head;
            return;
        }
        note(current + l.head, atLine);
        note(l.longest, atLine + l.longestLine);
        atLine += l.sum.lineEnds;
        current = l.tail;
    }
    void finish() { note(current, atLine); }
    void note(qint64 units, qint64 at) {
        if (units > length) {
            length = units;
            line = at;
        }
    }
};

// One element of the text as read: a character, or a line end (two units whatever it is stored
// as).
struct Element {
    int bytes;
    int units;
};
Element elementAt(const char *p, const char *end) {
    const auto c = static_cast<unsigned char>(*p);
    if (isLineEnd(c))
        return {lineEndLength(p, end), 2};
    if (c < 0x80)
        return {1, 1};
    if (c >= 0xF0)
        return {4, 2};
    return {c >= 0xE0 ? 3 : 2, 1};
}

NodePtr withChildren(const Node &like, NodePtr left, NodePtr right) {
    auto node = std::make_shared<Node>();
    node->bytes = like.bytes;
    node->offset = like.offset;
    node->own = like.own;
    node->priority = like.priority;
    node->sum = sumOf(left) + like.own + sumOf(right);
    node->left = std::move(left);
    node->right = std::move(right);
    return node;
}

NodePtr leaf(const SharedBytes &bytes, qint64 offset, const Sum &own, quint32 priority) {
    auto node = std::make_shared<Node>();
    node->bytes = bytes;
    node->offset = offset;
    node->own = own;
    node->sum = own;
    node->priority = priority;
    return node;
}

// The first `k` bytes and the rest. A piece cut in two keeps its priority in both halves.
std::pair<NodePtr, NodePtr> split(const NodePtr &t, qint64 k) {
    if (!t)
        return {};
    const qint64 leftBytes = sumOf(t->left).bytes;
    if (k <= leftBytes) {
        auto [a, b] = split(t->left, k);
        return {std::move(a), withChildren(*t, std::move(b), t->right)};
    }
    k -= leftBytes;
    if (k >= t->own.bytes) {
        auto [a, b] = split(t->right, k - t->own.bytes);
        return {withChildren(*t, t->left, std::move(a)), std::move(b)};
    }
    const char *p = t->data();
    const NodePtr first = leaf(t->bytes, t->offset, countOf(p, k), t->priority);
    const NodePtr second =
        leaf(t->bytes, t->offset + k, countOf(p + k, t->own.bytes - k), t->priority);
    return {withChildren(*first, t->left, nullptr), withChildren(*second, nullptr, t->right)};
}

NodePtr merge(const NodePtr &a, const NodePtr &b) {
    if (!a)
        return b;
    if (!b)
        return a;
    if (a->priority > b->priority)
        return withChildren(*a, a->left, merge(a->right, b));
    return withChildren(*b, merge(a, b->left), b->right);
}

char firstByte(const Node *t) {
    while (t->left)
        t = t->left.get();
    return *t->data();
}
char lastByte(const Node *t) {
    while (t->right)
        t = t->right.get();
    return t->data()[t->own.bytes - 1];
}

const SharedBytes &crLfBytes() {
    static const SharedBytes bytes = [] {
        auto b = std::make_shared<TextBytes>(2);
        b->data()[0] = '\r';
        b->data()[1] = '\n';
        b->setSize(2);
        return SharedBytes(std::move(b));
    }();
    return bytes;
}

// `a` then `b`. A lone CR at the end of `a` would pair with an LF at the start of `b` and make
// one line end of two: it is stored as CR LF instead, which reads the same.
NodePtr join(NodePtr a, const NodePtr &b) {
    if (a && b && lastByte(a.get()) == '\r' && firstByte(b.get()) == '\n') {
        NodePtr crLf = leaf(crLfBytes(), 0, Sum{2, 2, 1}, randomPriority());
        a = merge(split(a, a->sum.bytes - 1).first, crLf);
    }
    return merge(a, b);
}

// The node whose piece holds the key-th unit, byte or line end (counting from 0), with what
// comes before its piece; the last node for a key at the end.
struct Found {
    const Node *node = nullptr;
    Sum before;
};
Found find(const NodePtr &root, qint64 key, qint64 Sum::*field) {
    Found f;
    const Node *t = root.get();
    while (t) {
        const Sum left = sumOf(t->left);
        if (t->left && key < f.before.*field + left.*field) {
            t = t->left.get();
            continue;
        }
        f.before = f.before + left;
        if (key < f.before.*field + t->own.*field || !t->right) {
            f.node = t;
            return f;
        }
        f.before = f.before + t->own;
        t = t->right.get();
    }
    return f;
}

// Builds a tree of leaves in order in one pass (the right spine on a stack).
NodePtr buildTree(std::vector<NodePtr> &leaves) {
    // Every leaf is changed only while it is being built, so it is fine to cast the const away.
    std::vector<std::shared_ptr<Node>> spine;
    for (NodePtr &l : leaves) {
        auto node = std::const_pointer_cast<Node>(l);
        std::shared_ptr<Node> last;
        while (!spine.empty() && spine.back()->priority < node->priority) {
            last = spine.back();
            spine.pop_back();
        }
        node->left = last;
        if (!spine.empty())
            spine.back()->right = node;
        spine.push_back(node);
    }
    if (spine.empty())
        return nullptr;
    // The sums, from the leaves up.
    std::function<void(Node *)> total = [&](Node *t) {
        if (!t)
            return;
        total(const_cast<Node *>(t->left.get()));
        total(const_cast<Node *>(t->right.get()));
        t->sum = sumOf(t->left) + t->own + sumOf(t->right);
    };
    total(spine.front().get());
    return spine.front();
}

thread_local qint64 nodesVisited = 0;

// Calls `f(data, size)` for the stored bytes [from, to), in order, while it returns true;
// whether it went to the end. Only the nodes on the way to the range and those inside it are
// looked at, so a line costs a walk down the tree however large the text.
template <typename F> bool visit(const Node *t, qint64 base, qint64 from, qint64 to, F &&f) {
    while (t && from < to) {
        ++nodesVisited;
        const qint64 ownStart = base + sumOf(t->left).bytes;
        const qint64 ownEnd = ownStart + t->own.bytes;
        if (from < ownStart && !visit(t->left.get(), base, from, std::min(to, ownStart), f))
            return false;
        const qint64 a = std::max(from, ownStart);
        const qint64 b = std::min(to, ownEnd);
        if (a < b && !f(t->data() + (a - ownStart), b - a))
            return false;
        from = std::max(from, ownEnd); // what is left lies to the right, if anything
        base = ownEnd;
        t = t->right.get();
    }
    return true;
}

// Appends the bytes as UTF-16, every line end as CR LF. A line end split from its LF by the
// caller's pieces never happens: no piece ends between CR and LF.
void appendDecoded(QString &out, const char *p, qint64 n) {
    const char *const end = p + n;
    while (p < end) {
        const char *e = findLineEnd(p, end);
        if (e > p)
            out += utf8::toString(p, e - p);
        if (e == end)
            break;
        out += u"\r\n";
        p = e + lineEndLength(e, end);
    }
}

// Cut points at most maxPieceBytes apart, never inside a character or a CR LF.
std::vector<qint64> cutPoints(const char *data, qint64 from, qint64 to) {
    std::vector<qint64> cuts{from};
    while (to - cuts.back() > pieceBytes) {
        qint64 c = cuts.back() + pieceBytes;
        while (c > cuts.back() + 1 && ((static_cast<unsigned char>(data[c]) & 0xC0) == 0x80 ||
                                       (data[c] == '\n' && data[c - 1] == '\r')))
            --c;
        cuts.push_back(c);
    }
    cuts.push_back(to);
    return cuts;
}
} // namespace

PieceTable::PieceTable() = default;

qint64 PieceTable::maxPieceBytes() {
    return pieceBytes;
}

qint64 PieceTable::nodesVisitedForTesting() {
    return nodesVisited;
}

void PieceTable::setMaxPieceBytesForTesting(qint64 bytes) {
    pieceBytes = bytes > 0 ? std::max<qint64>(bytes, 4) : defaultPieceBytes;
}

PieceTable::PieceTable(SharedBytes bytes, qint64 from, qint64 to) {
    if (to < 0)
        to = bytes->size();
    if (to <= from)
        return;
    const std::vector<qint64> cuts = cutPoints(bytes->data(), from, to);
    const size_t pieces = cuts.size() - 1;
    std::vector<Lines> lines(pieces);
    const auto scan = [&](size_t a, size_t b) {
        for (size_t i = a; i < b; ++i)
            lines[i] = linesOf(bytes->data() + cuts[i], cuts[i + 1] - cuts[i]);
    };
    // Large texts are scanned in two halves at once; without a second thread, in one.
    if (pieces >= 256) {
        std::thread other;
        try {
            other = std::thread(scan, pieces / 2, pieces);
        } catch (const std::system_error &) {
            scan(pieces / 2, pieces);
        }
        scan(0, pieces / 2);
        if (other.joinable())
            other.join();
    } else {
        scan(0, pieces);
    }

    std::vector<NodePtr> leaves;
    leaves.reserve(pieces);
    Longest longest;
    for (size_t i = 0; i < pieces; ++i) {
        leaves.push_back(leaf(bytes, cuts[i], lines[i].sum, randomPriority()));
        longest.add(lines[i]);
    }
    longest.finish();
    m_longest = longest.length;
    m_longestLine = longest.line;
    m_longestKnown = true;
    m_root = buildTree(leaves);
}

PieceTable PieceTable::fromText(QStringView text) {
    auto bytes = std::make_shared<TextBytes>(text.size() * utf8::maxBytesPerUnit);
    const auto *in = reinterpret_cast<const char16_t *>(text.data());
    const auto *const end = in + text.size();
    char *out = bytes->data();
    for (;;) {
        const utf8::Encoded done = utf8::encode(in, end, out);
        out = done.out;
        if (done.in == end)
            break;
        out = utf8::encode(QChar::ReplacementCharacter, out); // a lone surrogate
        in = done.in + 1;
    }
    bytes->setSize(out - bytes->data());
    return PieceTable(std::move(bytes));
}

qint64 PieceTable::size() const {
    return sumOf(m_root).units;
}
qint64 PieceTable::byteSize() const {
    return sumOf(m_root).bytes;
}
qint64 PieceTable::lineCount() const {
    return sumOf(m_root).lineEnds + 1;
}

qint64 PieceTable::byteOf(qint64 pos, Snap snap) const {
    pos = std::clamp<qint64>(pos, 0, size());
    const Found f = find(m_root, pos, &Sum::units);
    if (!f.node)
        return 0;
    const char *p = f.node->data();
    const char *const end = p + f.node->own.bytes;
    qint64 units = f.before.units;
    while (units < pos && p < end) {
#if defined(__SSE2__)
        // Plain ASCII without line ends, sixteen bytes at a time.
        if (pos - units >= 16 && end - p >= 16) {
            const __m128i v = _mm_loadu_si128(reinterpret_cast<const __m128i *>(p));
            if (_mm_movemask_epi8(v) == 0 && lineEndBits(v) == 0) {
                units += 16;
                p += 16;
                continue;
            }
        }
#endif
        const Element e = elementAt(p, end);
        if (units + e.units > pos)
            return f.before.bytes + (p - f.node->data()) + (snap == Snap::Up ? e.bytes : 0);
        units += e.units;
        p += e.bytes;
    }
    return f.before.bytes + (p - f.node->data());
}

qint64 PieceTable::positionOfByte(qint64 byte) const {
    byte = std::clamp<qint64>(byte, 0, byteSize());
    const Found f = find(m_root, byte, &Sum::bytes);
    if (!f.node)
        return 0;
    return f.before.units + countOf(f.node->data(), byte - f.before.bytes).units;
}

qint64 PieceTable::lineStartByte(qint64 line) const {
    if (line <= 0)
        return 0;
    line = std::min(line, lineCount() - 1);
    if (line <= 0)
        return 0;
    const Found f = find(m_root, line - 1, &Sum::lineEnds);
    const char *const begin = f.node->data();
    const char *const end = begin + f.node->own.bytes;
    const char *p = begin;
    for (qint64 left = line - f.before.lineEnds;;) {
        const char *e = findLineEnd(p, end);
        p = e + lineEndLength(e, end);
        if (--left == 0)
            break;
    }
    return f.before.bytes + (p - begin);
}

qint64 PieceTable::lineStart(qint64 line) const {
    return positionOfByte(lineStartByte(line));
}

PieceTable::Span PieceTable::lineSpan(qint64 line) const {
    const qint64 start = lineStart(line);
    const qint64 end = line + 1 >= lineCount() ? size() : lineStart(line + 1) - 2;
    return {start, end - start};
}

qint64 PieceTable::lineOf(qint64 pos) const {
    const qint64 byte = byteOf(pos, Snap::Down);
    const Found f = find(m_root, byte, &Sum::bytes);
    if (!f.node)
        return 0;
    return f.before.lineEnds + countOf(f.node->data(), byte - f.before.bytes).lineEnds;
}

QString PieceTable::line(qint64 line) const {
    // From byte to byte, with no count of characters on the way: a file read line by line
    // costs each line's bytes and a walk down the tree, not scans of the pieces around it.
    line = std::clamp<qint64>(line, 0, lineCount() - 1);
    const bool last = line + 1 >= lineCount();
    const qint64 from = lineStartByte(line);
    const qint64 to = last ? byteSize() : lineStartByte(line + 1);
    QString out;
    out.reserve(to - from);
    visit(m_root.get(), 0, from, to, [&](const char *p, qint64 n) {
        appendDecoded(out, p, n);
        return true;
    });
    if (!last)
        out.chop(2); // its line end, which reads as CR LF
    return out;
}

QString PieceTable::mid(qint64 pos, qint64 length) const {
    pos = std::clamp<qint64>(pos, 0, size());
    length = std::clamp<qint64>(length, 0, size() - pos);
    if (length == 0)
        return {};
    const qint64 from = byteOf(pos, Snap::Down);
    const qint64 to = byteOf(pos + length, Snap::Up);
    const qint64 skip = pos - positionOfByte(from);
    QString out;
    out.reserve(to - from + 2 * std::min<qint64>(to - from, length));
    visit(m_root.get(), 0, from, to, [&](const char *p, qint64 n) {
        appendDecoded(out, p, n);
        return true;
    });
    if (skip > 0)
        out.remove(0, skip);
    out.truncate(length);
    return out;
}

char16_t PieceTable::at(qint64 pos) const {
    const QString unit = mid(pos, 1);
    return unit.isEmpty() ? u'\0' : unit.front().unicode();
}

PieceTable::Replaced PieceTable::replace(qint64 from, qint64 length, const PieceTable &with) {
    from = std::clamp<qint64>(from, 0, size());
    length = std::clamp<qint64>(length, 0, size() - from);
    const qint64 a = byteOf(from, Snap::Down);
    const qint64 b = length > 0 ? byteOf(from + length, Snap::Up) : a;
    Replaced replaced;
    replaced.start = positionOfByte(a);
    auto [left, rest] = split(m_root, a);
    auto [middle, right] = split(rest, b - a);
    replaced.removed = PieceTable(std::move(middle));
    m_root = join(join(std::move(left), with.m_root), right);
    const qint64 first = lineOf(replaced.start);
    noteLine(first);
    if (with.lineCount() > 1) {
        noteLine(first + with.lineCount() - 1);
        if (with.lineCount() > 2) { // whole lines came in: the longest of them
            qint64 length = with.m_longest;
            qint64 line = with.m_longestLine;
            if (!with.m_longestKnown) {
                Longest l;
                visit(with.m_root.get(), 0, 0, with.byteSize(), [&](const char *p, qint64 n) {
                    l.add(linesOf(p, n));
                    return true;
                });
                length = l.length;
                line = l.line;
            }
            if (length > m_longest) {
                m_longest = length;
                m_longestLine = first + line;
            }
        }
    }
    return replaced;
}

void PieceTable::noteLine(qint64 line) {
    const qint64 length = lineLength(line);
    if (length > m_longest) {
        m_longest = length;
        m_longestLine = line;
    }
}

PieceTable PieceTable::slice(qint64 from, qint64 to) const {
    const qint64 a = byteOf(from, Snap::Down);
    const qint64 b = std::max(a, byteOf(to, Snap::Up));
    return PieceTable(split(split(m_root, a).second, b - a).first);
}

void PieceTable::append(const PieceTable &more) {
    m_root = join(m_root, more.m_root);
}

void PieceTable::prepend(const PieceTable &more) {
    m_root = join(more.m_root, m_root);
}

void PieceTable::forEachPiece(qint64 from,
                              const std::function<bool(const char *, qint64, qint64)> &run) const {
    visit(m_root.get(), 0, std::max<qint64>(from, 0), byteSize(),
          [&, at = std::max<qint64>(from, 0)](const char *p, qint64 n) mutable {
              const bool going = run(p, n, at);
              at += n;
              return going;
          });
}

qint64 PieceTable::treeBytes() const {
    qint64 nodes = 0;
    std::function<void(const Node *)> count = [&](const Node *t) {
        for (; t; t = t->right.get()) {
            ++nodes;
            count(t->left.get());
        }
    };
    count(m_root.get());
    // A node and the control block make_shared puts beside it.
    return nodes * static_cast<qint64>(sizeof(Node) + 16);
}
