#pragma once

#include "findrunner.h"
#include "piecetable.h"

// The text box's text as a search reads it, on any thread: a copy of the document's pieces,
// which costs a pointer and stays as it was whatever the box does meanwhile. Its runs are the
// pieces themselves, those that lie one after the other in memory (a file as read) given out as
// one run; nothing is copied.
class DocumentSnapshot : public TextSnapshot {
  public:
    explicit DocumentSnapshot(PieceTable text) : m_text(std::move(text)) {}

    qint64 byteSize() const override { return m_text.byteSize(); }
    void visit(qint64 from, qint64 to,
               const std::function<bool(const TextRun &)> &visit) const override;
    qint64 lineOfByte(qint64 byte) const override {
        return m_text.lineOf(m_text.positionOfByte(byte));
    }
    qint64 byteOfPosition(qint64 pos) const override { return m_text.byteOf(pos); }
    qint64 positionOfByte(qint64 byte) const override { return m_text.positionOfByte(byte); }

  private:
    PieceTable m_text;
};
