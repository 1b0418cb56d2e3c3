#pragma once

#include "findrunner.h"

#include <QByteArray>
#include <QString>

#include <mutex>
#include <vector>

// FIXME: a stand-in until the text box's document keeps the text's own UTF-8 bytes: the box's
// text (UTF-16, CR LF after every line) made UTF-8 once, on the searching thread, when first
// read. It holds a copy of the text's data until then (an edit meanwhile copies the text), and
// twice the text's size after. The document will hand out its own bytes and positions instead.
class StringSnapshot : public TextSnapshot {
  public:
    explicit StringSnapshot(const QString &text) : m_text(text) {}

    qint64 byteSize() const override;
    void visit(qint64 from, const std::function<bool(const TextRun &)> &visit) const override;
    qint64 byteOfPosition(qint64 pos) const override;
    qint64 positionOfByte(qint64 byte) const override;

  private:
    void encode() const;

    mutable std::once_flag m_once;
    mutable QString m_text;     // until encoded
    mutable QByteArray m_bytes; // after
    // Where every block of the text starts, in units and in bytes, for the positions.
    struct Mark {
        qint64 unit;
        qint64 byte;
    };
    mutable std::vector<Mark> m_marks;
};
