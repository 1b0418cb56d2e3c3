#pragma once

#include "textruns.h"

#include <QByteArray>

#include <limits>

// Bytes held in one buffer, given out as runs of `runBytes` (cut anywhere, inside a line, a
// character or a CR LF). For a part of a text (its first byte `firstByte`), and for the tests,
// which make runs short to put their edges everywhere.
class BytesRuns : public TextRuns {
  public:
    explicit BytesRuns(QByteArray bytes, qint64 firstByte = 0,
                       qint64 runBytes = std::numeric_limits<qint64>::max())

        : m_bytes(std::move(bytes)), m_first(firstByte), m_runBytes(std::max<qint64>(1, runBytes)) {
    }

    qint64 byteSize() const override { return m_first + m_bytes.size(); }
    void visit(qint64 from, qint64 to,
               const std::function<bool(const TextRun &)> &visit) const override;
    const QByteArray &bytes() const { return m_bytes; }

  private:
    QByteArray m_bytes;
    qint64 m_first;
    qint64 m_runBytes;
};
