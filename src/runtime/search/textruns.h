#pragma once

#include <QtGlobal>

#include <functional>
#include <string_view>

// A stretch of a text's UTF-8 bytes as stored, and where its first byte lies in the text.
struct TextRun {
    std::string_view bytes;
    qint64 firstByte = 0;
};

// The bytes of a text as a search reads them: a snapshot that stays as it was while it is read,
// on any thread. Bytes that are not UTF-8 may be among them; they match nothing.
class TextRuns {
  public:
    virtual ~TextRuns() = default;
    virtual qint64 byteSize() const = 0;
    // Calls `visit` with the bytes from byte `from` on, in order, until it returns false or
    // byte `to` is passed. The first run starts at `from`; a run is bytes that lie together in
    // memory, as long as they do (looked at no further than `to`), and may end anywhere: inside
    // a line, a character or a CR LF. The bytes stay where they are for as long as the runs do,
    // so a search may keep pointers into them.
    virtual void visit(qint64 from, qint64 to,
                       const std::function<bool(const TextRun &)> &visit) const = 0;
};
