#pragma once

#include <QLabel>
#include <QStringList>

// A label that never shows a text cut short: of its wordings, fullest first, it shows the first
// that fits its width on one line. The last wording is the shortest the label may give way to:
// an empty one lets the label show nothing; otherwise it is broken between words over as many
// lines as it takes. The fullest wording is the tooltip, so what gave way can still be read.
class FittingLabel : public QLabel {
    Q_OBJECT
  public:
    explicit FittingLabel(QWidget *parent);

    void setWordings(const QStringList &wordings);
    const QStringList &wordings() const { return m_wordings; }
    // The room a wording has on one line, in pixels.
    int room() const;

  protected:
    void resizeEvent(QResizeEvent *event) override;
    void changeEvent(QEvent *event) override;

  private:
    void fit();

    QStringList m_wordings;
};
