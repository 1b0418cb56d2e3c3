#pragma once

#include <QWidget>

class FindTarget;

// The line numbers beside a text box's text, in a gutter the user turns on and off. Only the
// lines in view are drawn, with nothing laid out, so scrolling costs what it did; the gutter is
// as wide as the text's last line number needs (ten digits and more), so it keeps its width
// while the view moves.
class LineNumbers : public QWidget {
    Q_OBJECT
  public:
    // Beside the text of `target`, whose first line in view is `marginTop` pixels down; the
    // numbers are drawn in the widget's font, which the box sets to its text's.
    LineNumbers(QWidget *box, const FindTarget &target, int marginTop);

    // The width the numbers of a text of `lines` lines need.
    int widthFor(qsizetype lines) const;
    // Space either side of the numbers.
    static constexpr int padding = 4;

  protected:
    void paintEvent(QPaintEvent *event) override;

  private:
    const FindTarget &m_target;
    int m_marginTop;
};
