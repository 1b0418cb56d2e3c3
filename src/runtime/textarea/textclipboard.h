#pragma once

#include <QMimeData>
#include <QString>
#include <QStringView>

#include <optional>

// Line ends as other programs want them from the clipboard (LF), and as the text box keeps them
// (CR LF); a lone CR counts as a line end too. Each is one pass over the text.
QString withLfEnds(QStringView text);
QString withCrLfEnds(QStringView text);
// The text as UTF-8 with LF ends, in one pass (what other programs paste).
QByteArray utf8WithLfEnds(QStringView text);

// A selection on the clipboard or the X11 primary selection. The text is taken when it is
// copied; it becomes plain text with LF ends only when a program asks for it, once, so that
// copying a hundred megabytes costs a memory copy and never holds up the window.
class SelectionMimeData : public QMimeData {
    Q_OBJECT
  public:
    explicit SelectionMimeData(QString selected);
    QStringList formats() const override;
    bool hasFormat(const QString &mimeType) const override;

  protected:
    QVariant retrieveData(const QString &mimeType, QMetaType type) const override;

  private:
    QString m_selected;
    mutable std::optional<QString> m_plain;
    mutable std::optional<QByteArray> m_utf8;
};
