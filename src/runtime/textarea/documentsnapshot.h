#pragma once

#include "findrunner.h"
#include "piecetable.h"

// The text box's text as a search reads it, on any thread: a copy of the document's pieces,
// which costs a pointer and stays as it was whatever the box does meanwhile. Its runs are the
// pieces themselves, cut after their last line end; only a line that spans pieces is put
// together in a buffer of its own.
class DocumentSnapshot : public TextSnapshot {
  public:
    explicit DocumentSnapshot(PieceTable text) : m_text(std::move(text)) {}

    qint64 byteSize() const override { return m_text.byteSize(); }
    void visit(qint64 from, const std::function<bool(const TextRun &)> &visit) const override;
    qint64 byteOfPosition(qint64 pos) const override { return m_text.byteOf(pos); }
    qint64 positionOfByte(qint64 byte) const override { return m_text.positionOfByte(byte); }

  private:
    PieceTable m_text;
};
