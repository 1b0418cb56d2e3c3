#pragma once

#include "findrunner.h"

#include <QWidget>

#include <functional>

class FindTarget;

// Every match in view marked, over the text: a see-through layer on the text box's viewport.
// It runs no expression itself: when what is in view changes it asks for the matches of the
// lines in view (only the part of a long line that is in view), which the search's thread
// finds, and paints those it was given; a line the search gave up on is marked as such.
class FindHighlights : public QWidget {
  public:
    using Ask = std::function<void(const FindRunner::Ranges &ranges)>;
    FindHighlights(QWidget *viewport, const FindTarget &target, Ask ask);
    // Shows marks (or none) and forgets those found, which are asked for again.
    void setShown(bool shown);
    void forget();
    void setFound(const FindRunner::Highlights &found);

  protected:
    void paintEvent(QPaintEvent *event) override;
    bool eventFilter(QObject *watched, QEvent *event) override;

  private:
    FindRunner::Ranges rangesInView() const;

    const FindTarget &m_target;
    Ask m_ask;
    FindRunner::Ranges m_asked; // what was last asked for
    FindRunner::Highlights m_found;
};
