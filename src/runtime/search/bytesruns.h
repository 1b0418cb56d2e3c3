#pragma once

#include "textruns.h"

#include <QByteArray>

// Bytes held in one buffer, given out as runs of at most about `runBytes` (cut at line ends; a
// longer line is one run of its own). For a part of a text (its first byte `firstByte`), and for
// the tests, which make runs short to put their edges everywhere.
class BytesRuns : public TextRuns {
  public:
    explicit BytesRuns(QByteArray bytes, qint64 firstByte = 0, qint64 runBytes = 1 << 20)
        : m_bytes(std::move(bytes)), m_first(firstByte), m_runBytes(runBytes) {}

    qint64 byteSize() const override { return m_first + m_bytes.size(); }
    void visit(qint64 from, const std::function<bool(const TextRun &)> &visit) const override;
    const QByteArray &bytes() const { return m_bytes; }

  private:
    QByteArray m_bytes;
    qint64 m_first;
    qint64 m_runBytes;
};
