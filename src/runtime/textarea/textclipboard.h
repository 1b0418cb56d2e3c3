#pragma once

#include "piecetable.h"

#include <QMimeData>

#include <optional>

// A selection on the clipboard or the X11 primary selection. It keeps the selection as pieces
// of the text's bytes, which costs nothing however large; the plain text other programs want
// (UTF-8, LF between lines) is made only when one asks for it, once, straight from the bytes.
// FIXME: another program pasting 100 MB waits about 2.5 times as long as between two xclips,
// most of it in Qt's own transfer of the bytes (in pieces of up to 16 MB); serving large
// selections ourselves, in smaller pieces, may close that gap (bench_clipboard measures it).
class SelectionMimeData : public QMimeData {
    Q_OBJECT
  public:
    explicit SelectionMimeData(PieceTable selected);
    QStringList formats() const override;
    bool hasFormat(const QString &mimeType) const override;

  protected:
    QVariant retrieveData(const QString &mimeType, QMetaType type) const override;

  private:
    PieceTable m_selected;
    mutable std::optional<QByteArray> m_utf8;
};

// The text's bytes with every line end as LF: what other programs paste.
QByteArray utf8WithLfEnds(const PieceTable &text);
