#pragma once

#include "searchpattern.h"

#include <QWidget>

class FindTarget;

// Every match in view marked, over the text: a see-through layer on the text box's viewport,
// which looks for the matches of the lines in view (only the part of a long line that is in
// view) each time it is painted.
class FindHighlights : public QWidget {
  public:
    FindHighlights(QWidget *viewport, const FindTarget &target);
    void setPattern(const SearchPattern &pattern);

  protected:
    void paintEvent(QPaintEvent *event) override;
    bool eventFilter(QObject *watched, QEvent *event) override;

  private:
    const FindTarget &m_target;
    SearchPattern m_pattern;
};
