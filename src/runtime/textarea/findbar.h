#pragma once

#include "findrunner.h"
#include "searchpattern.h"

#include <QWidget>

class FindHighlights;
class FittingLabel;
class FindTarget;
class QAbstractScrollArea;
class QCheckBox;
class QKeyEvent;
class QLabel;
class QLineEdit;
class QToolButton;

// The bar at the bottom of a text box for finding text and going to a line, never a dialog.
//
// Ctrl+F opens it for finding: what is typed is looked for as it is typed, from the caret; Enter,
// F3 and Ctrl+G go to the next match, Shift+Enter and Shift+F3 to the one before, round the
// text's end or start (which it says); every match in view is marked, and the matches are
// counted ("3 of 10,000"). The searches run off the window's thread, a newer one stopping an
// older one; a line on which the expression takes too long is given up on, and the bar says
// which and never shows the count as complete then. Ctrl+L opens it for a line, or line:column, to
// go to. Escape closes it and leaves the focus in the text with the match selected. The caret's
// line and column, and the selection's length, are shown while it is open, unless the window
// shows them elsewhere. The count and its parts give way, the least important first, where the
// bar is narrow; what went wrong (a faulty expression, a line number not understood, a line given
// up on) is said whole, in a line of its own.
class FindBar : public QWidget {
    Q_OBJECT
  public:
    FindBar(QAbstractScrollArea *box, FindTarget &target);
    ~FindBar() override;

    // A key pressed in the text: whether it was one of the bar's (and so taken).
    bool textKeyPressed(QKeyEvent *event);
    // The text box tells of these.
    void selectionMoved();
    void textChanged();

    void openFind();
    void openGoToLine();
    void close();
    void findNext();
    void findPrevious();
    // Whether the bar shows where the caret is (it does unless told otherwise).
    void setPositionShown(bool shown);

  protected:
    bool eventFilter(QObject *watched, QEvent *event) override;
    void keyPressEvent(QKeyEvent *event) override;
    void changeEvent(QEvent *event) override;

  private:
    enum class Mode { Closed, Find, GoToLine };
    void setMode(Mode mode);
    void place();
    void retranslate();
    bool fieldKeyPressed(QKeyEvent *event);
    void patternChanged();
    void search(FindRunner::Direction direction, qint64 from);
    void found(const FindRunner::Found &result);
    void counted(const FindRunner::Counted &result);
    void noteGaveUp(qint64 line);
    void showCount();
    void showStatus(const QString &status, bool bad);
    void showParts(const QStringList &parts);
    void showMessage(const QString &message);
    void goToLine();
    FindRunner::Snapshot snapshot();

    QAbstractScrollArea *m_box;
    FindTarget &m_target;
    Mode m_mode = Mode::Closed;
    bool m_positionShown = true;

    QLabel *m_findLabel;
    QLineEdit *m_findField;
    QToolButton *m_previous;
    QToolButton *m_next;
    QLabel *m_goLabel;
    QLineEdit *m_goField;
    FittingLabel *m_status;
    QLabel *m_position;
    QLabel *m_message; // what went wrong, whole
    QToolButton *m_close;
    QWidget *m_options;
    QCheckBox *m_matchCase;
    QCheckBox *m_wholeWords;
    QCheckBox *m_expression;
    FindHighlights *m_highlights;
    QWidget *m_viewport; // the text box's

    FindRunner m_runner;
    SearchPattern m_pattern;
    FindRunner::Snapshot m_snapshot; // of the text as it is, until it changes
    // The match shown, and what the last count found.
    qint64 m_matchByte = -1;
    bool m_goingBack = false; // the last search went backwards
    bool m_counting = false;
    qint64 m_total = -1;
    qint64 m_index = -1; // 1 for the first match
    std::vector<qint64> m_starts;
    bool m_countComplete = true; // no line given up on
    qint64 m_gaveUpLine = -1;    // the first line given up on (from 0)
    QString m_searchStatus;
};
