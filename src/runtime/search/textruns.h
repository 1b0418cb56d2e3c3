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
    // Calls `visit` with the bytes from byte `from` on, in order, until it returns false. The
    // first run starts at `from`; every run ends just after a line end (LF, CR LF or a lone CR)
    // or at the text's end, so no run splits a CR LF, and a run may hold many lines.
    virtual void visit(qint64 from, const std::function<bool(const TextRun &)> &visit) const = 0;
};
