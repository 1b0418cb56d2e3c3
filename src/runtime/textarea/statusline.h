#pragma once

#include "fittinglabel.h"

class FindTarget;

// Where the caret is in a text box, always in view: its line of how many, its column and the
// length of the selection (columns and lengths in UTF-16 units). Where the room is short, the
// number of lines gives way first, then the selection.
class StatusLine : public FittingLabel {
    Q_OBJECT
  public:
    StatusLine(const FindTarget &target, QWidget *parent);

    // The caret, the selection or the text changed.
    void refresh();

  protected:
    void changeEvent(QEvent *event) override;

  private:
    const FindTarget &m_target;
};
