#pragma once

#include <QWidget>

class TextBox;

// The line numbers beside a text box's text, in a gutter the user turns on and off. Only the
// lines in view are drawn, with nothing laid out, so scrolling costs what it did; the gutter is
// as wide as the text's last line number needs (ten digits and more), so it keeps its width
// while the view moves.
class LineNumbers : public QWidget {
    Q_OBJECT
  public:
    explicit LineNumbers(TextBox *box);

    // The width the numbers of a text of `lines` lines need, in the box's text font.
    int widthFor(qsizetype lines) const;
    // Space either side of the numbers.
    static constexpr int padding = 4;

  protected:
    void paintEvent(QPaintEvent *event) override;

  private:
    TextBox *m_box;
};
