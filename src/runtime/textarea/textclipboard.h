#pragma once

#include "piecetable.h"

#include <QMimeData>

#include <optional>

// A selection on the clipboard or the X11 primary selection. It keeps the selection as pieces
// of the text's bytes, which costs nothing however large; the plain text other programs want
// (UTF-8, LF between lines) is made only when one asks for it, straight from the bytes: whole
// and once for Qt's own transfer, a part at a time when x11selection serves a large one.
class SelectionMimeData : public QMimeData {
    Q_OBJECT
  public:
    explicit SelectionMimeData(PieceTable selected);
    QStringList formats() const override;
    bool hasFormat(const QString &mimeType) const override;
    const PieceTable &pieces() const { return m_selected; }

  protected:
    QVariant retrieveData(const QString &mimeType, QMetaType type) const override;

  private:
    PieceTable m_selected;
    mutable std::optional<QByteArray> m_utf8;
};

// A text's bytes as other programs paste them, every line end as LF, read from the start a part
// at a time: a CR LF is never cut in two, whatever the parts' sizes.
class LfEndedReader {
  public:
    explicit LfEndedReader(PieceTable text) : m_text(std::move(text)) {}
    // Writes the next bytes, at most `room` (at least 1), to `out`; how many, 0 at the end.
    qint64 read(char *out, qint64 room);

  private:
    PieceTable m_text;
    qint64 m_byte = 0; // the next stored byte to read
};

// The text's bytes with every line end as LF: what other programs paste.
QByteArray utf8WithLfEnds(const PieceTable &text);
