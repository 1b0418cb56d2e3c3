#pragma once

#include <QPointF>
#include <QString>

class TextLayout;
class TextDocument;

// What the find bar needs of the text box it is part of: the selection, the text and its lines,
// where positions are drawn, and room at the bottom of the text area.
class FindTarget {
  public:
    virtual qsizetype cursorPosition() const = 0;
    virtual qsizetype anchorPosition() const = 0;
    virtual void setSelection(qsizetype anchor, qsizetype cursor) = 0;
    virtual const TextDocument &lines() const = 0;
    virtual const TextLayout &layout() const = 0;
    virtual qsizetype firstVisibleLine() const = 0;
    virtual QPointF positionToPoint(qsizetype pos) const = 0;
    virtual qsizetype pointToPosition(QPointF point) const = 0;
    // Scrolls so that the line of `pos` is in the middle of the view, with context above and below.
    virtual void centreOn(qsizetype pos) = 0;
    // Keeps `pixels` below the text for the bar (0: none).
    virtual void reserveBottom(int pixels) = 0;

  protected:
    ~FindTarget() = default;
};
