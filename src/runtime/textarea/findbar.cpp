#include "findbar.h"

#include "accessibleevents.h"
#include "documentsnapshot.h"
#include "findhighlights.h"
#include "findtarget.h"
#include "fittinglabel.h"
#include "textdocument.h"

#include <QAbstractScrollArea>
#include <QAccessible>
#include <QCheckBox>
#include <QHBoxLayout>
#include <QKeyEvent>
#include <QLabel>
#include <QLineEdit>
#include <QLocale>
#include <QPainter>
#include <QStyleOptionButton>
#include <QToolButton>

#include <algorithm>

namespace {
// The longest selection that opening the bar takes as the text to find.
constexpr qsizetype longestSelectionTaken = 256;

bool isKey(QKeyEvent *event, Qt::KeyboardModifiers modifiers, Qt::Key key) {
    return event->keyCombination() == QKeyCombination(modifiers, key);
}
bool isFindNext(QKeyEvent *event) {
    return event->matches(QKeySequence::FindNext) || isKey(event, Qt::NoModifier, Qt::Key_F3) ||
           isKey(event, Qt::ControlModifier, Qt::Key_G);
}
bool isFindPrevious(QKeyEvent *event) {
    return event->matches(QKeySequence::FindPrevious) ||
           isKey(event, Qt::ShiftModifier, Qt::Key_F3);
}
bool isGoToLine(QKeyEvent *event) {
    return isKey(event, Qt::ControlModifier, Qt::Key_L);
}
bool isEnter(QKeyEvent *event) {
    return event->key() == Qt::Key_Return || event->key() == Qt::Key_Enter;
}

// Edges drawn in the window's text colour over the style's, which draws them in a shade of the
// window's colour (Fusion: a darker one), lost where the window is black, as in a high-contrast
// palette, and faint on white. In the highlight's colour while the control has the focus, as
// the style marks it (Fusion does only after a focus change by a key, not by a mnemonic).
void drawEdge(QWidget *control, const QRect &area) {
    QPainter painter(control);
    painter.setPen(
        control->palette().color(control->hasFocus() ? QPalette::Highlight : QPalette::WindowText));
    painter.drawRect(area.adjusted(0, 0, -1, -1));
}

class OptionBox : public QCheckBox {
  public:
    using QCheckBox::QCheckBox;

  protected:
    void paintEvent(QPaintEvent *event) override {
        QCheckBox::paintEvent(event);
        QStyleOptionButton look;
        initStyleOption(&look);
        drawEdge(this, style()->subElementRect(QStyle::SE_CheckBoxIndicator, &look, this));
    }
};

class EdgedField : public QLineEdit {
  public:
    using QLineEdit::QLineEdit;

  protected:
    void paintEvent(QPaintEvent *event) override {
        QLineEdit::paintEvent(event);
        drawEdge(this, rect());
    }
};

// A field's base turned towards red, as far on a black base as on a white one, so that a fault
// shows in every palette; the palette's text stays readable on it.
QColor faultyBase(const QColor &base) {
    constexpr double share = 0.4;
    const QColor red(220, 0, 0);
    return QColor::fromRgbF(base.redF() * (1 - share) + red.redF() * share,
                            base.greenF() * (1 - share), base.blueF() * (1 - share));
}
} // namespace

FindBar::FindBar(QAbstractScrollArea *box, FindTarget &target)
    : QWidget(box), m_box(box), m_target(target), m_findLabel(new QLabel(this)),
      m_findField(new EdgedField(this)), m_previous(new QToolButton(this)),
      m_next(new QToolButton(this)), m_goLabel(new QLabel(this)), m_goField(new EdgedField(this)),
      m_status(new FittingLabel(this)), m_position(new QLabel(this)), m_message(new QLabel(this)),
      m_close(new QToolButton(this)), m_options(new QWidget(this)),
      m_matchCase(new OptionBox(m_options)), m_wholeWords(new OptionBox(m_options)),
      m_expression(new OptionBox(m_options)),
      m_highlights(new FindHighlights(box->viewport(), target,
                                      [this](const FindRunner::Ranges &ranges) {
                                          if (m_pattern.isUsable())
                                              m_runner.highlight(snapshot(), m_pattern, ranges);
                                      })),
      m_viewport(box->viewport()) {
    setObjectName(QStringLiteral("FindBar"));
    setAutoFillBackground(true);
    setBackgroundRole(QPalette::Window);
    setAttribute(Qt::WA_NoMousePropagation);
    m_findField->setObjectName(QStringLiteral("FindText"));
    m_goField->setObjectName(QStringLiteral("GoToLine"));
    m_status->setObjectName(QStringLiteral("FindStatus"));
    m_position->setObjectName(QStringLiteral("CaretPosition"));
    m_message->setObjectName(QStringLiteral("FindMessage"));
    m_message->setWordWrap(true);
    m_message->setTextFormat(Qt::PlainText);
    m_message->hide();
    m_matchCase->setObjectName(QStringLiteral("MatchCase"));
    m_wholeWords->setObjectName(QStringLiteral("WholeWords"));
    m_expression->setObjectName(QStringLiteral("Expression"));
    m_findLabel->setBuddy(m_findField);
    m_goLabel->setBuddy(m_goField);
    m_previous->setArrowType(Qt::UpArrow);
    m_next->setArrowType(Qt::DownArrow);
    m_close->setText(QStringLiteral("\u00D7"));
    for (QToolButton *button : {m_previous, m_next, m_close})
        button->setAutoRaise(true);
    // The count takes the room the other controls leave; its parts give way where that is short.
    m_status->setSizePolicy(QSizePolicy::Ignored, QSizePolicy::Preferred);
    m_findField->setMinimumWidth(fontMetrics().averageCharWidth() * 10);
    m_goField->setMinimumWidth(fontMetrics().averageCharWidth() * 10);

    auto *row = new QHBoxLayout;
    row->addWidget(m_findLabel);
    row->addWidget(m_findField, 1);
    row->addWidget(m_previous);
    row->addWidget(m_next);
    row->addWidget(m_goLabel);
    row->addWidget(m_goField, 2);
    row->addWidget(m_status, 2);
    row->addWidget(m_position);
    row->addWidget(m_close);
    auto *options = new QHBoxLayout(m_options);
    options->setContentsMargins(0, 0, 0, 0);
    options->addWidget(m_matchCase);
    options->addWidget(m_wholeWords);
    options->addWidget(m_expression);
    options->addStretch();
    auto *rows = new QVBoxLayout(this);
    rows->setContentsMargins(4, 2, 4, 2);
    rows->setSpacing(2);
    rows->addLayout(row);
    rows->addWidget(m_options);
    rows->addWidget(m_message);

    retranslate();
    m_viewport->installEventFilter(this);
    m_findField->installEventFilter(this);
    m_goField->installEventFilter(this);
    connect(m_findField, &QLineEdit::textEdited, this, &FindBar::patternChanged);
    for (QCheckBox *option : {m_matchCase, m_wholeWords, m_expression})
        connect(option, &QCheckBox::toggled, this, &FindBar::patternChanged);
    connect(m_previous, &QToolButton::clicked, this, &FindBar::findPrevious);
    connect(m_next, &QToolButton::clicked, this, &FindBar::findNext);
    connect(m_close, &QToolButton::clicked, this, &FindBar::close);
    connect(&m_runner, &FindRunner::found, this, &FindBar::found);
    connect(&m_runner, &FindRunner::counted, this, &FindBar::counted);
    connect(&m_runner, &FindRunner::highlighted, m_highlights, &FindHighlights::setFound);
    hide();
}

FindBar::~FindBar() = default;

void FindBar::retranslate() {
    m_findLabel->setText(tr("Fi&nd:"));
    m_findField->setAccessibleName(tr("Text to find"));
    m_previous->setAccessibleName(tr("Previous match"));
    m_previous->setToolTip(tr("Previous match (Shift+F3)"));
    m_next->setAccessibleName(tr("Next match"));
    m_next->setToolTip(tr("Next match (F3)"));
    m_goLabel->setText(tr("&Go to line:"));
    m_goField->setAccessibleName(tr("Line, or line:column, to go to"));
    m_goField->setPlaceholderText(tr("line:column"));
    m_close->setAccessibleName(tr("Close the bar"));
    m_close->setToolTip(tr("Close the bar (Escape)"));
    m_matchCase->setText(tr("&Match case"));
    m_wholeWords->setText(tr("&Whole words"));
    m_expression->setText(tr("Regular e&xpression"));
    m_status->setAccessibleName(tr("Matches"));
    m_position->setAccessibleName(tr("Caret position"));
    selectionMoved();
    if (m_mode == Mode::Find && !m_pattern.text().isEmpty() && !m_pattern.isUsable())
        patternChanged(); // the fault's message again, in the new language
    else if (m_mode == Mode::Find)
        showCount();
}

void FindBar::changeEvent(QEvent *event) {
    if (event->type() == QEvent::LanguageChange)
        retranslate();
    QWidget::changeEvent(event);
}

bool FindBar::textKeyPressed(QKeyEvent *event) {
    if (event->matches(QKeySequence::Find)) {
        openFind();
    } else if (isFindNext(event)) {
        findNext();
    } else if (isFindPrevious(event)) {
        findPrevious();
    } else if (isGoToLine(event)) {
        openGoToLine();
    } else if (event->key() == Qt::Key_Escape && m_mode != Mode::Closed) {
        close();
    } else {
        return false;
    }
    return true;
}

bool FindBar::eventFilter(QObject *watched, QEvent *event) {
    // Compared with the pointer kept: the filter also sees the viewport's last events while the
    // text box, which is then no longer a scroll area, is being destroyed.
    if (watched == m_viewport) {
        if (event->type() == QEvent::Resize || event->type() == QEvent::Move)
            place();
        return false;
    }
    if (event->type() == QEvent::KeyPress)
        return fieldKeyPressed(static_cast<QKeyEvent *>(event));
    return false;
}

bool FindBar::fieldKeyPressed(QKeyEvent *event) {
    if (event->key() == Qt::Key_Escape) {
        close();
    } else if (isGoToLine(event)) {
        openGoToLine();
    } else if (event->matches(QKeySequence::Find)) {
        openFind();
    } else if (m_mode == Mode::GoToLine && isEnter(event)) {
        goToLine();
    } else if (m_mode == Mode::Find && isEnter(event)) {
        if (event->modifiers() & Qt::ShiftModifier)
            findPrevious();
        else
            findNext();
    } else if (m_mode == Mode::Find && isFindNext(event)) {
        findNext();
    } else if (m_mode == Mode::Find && isFindPrevious(event)) {
        findPrevious();
    } else {
        return false;
    }
    return true;
}

void FindBar::keyPressEvent(QKeyEvent *event) {
    // Keys the bar's controls leave go no further: the text below would take them as typing.
    event->accept();
}

void FindBar::setMode(Mode mode) {
    m_mode = mode;
    const bool finding = mode == Mode::Find;
    for (QWidget *w :
         std::initializer_list<QWidget *>{m_findLabel, m_findField, m_previous, m_next, m_options})
        w->setVisible(finding);
    m_goLabel->setVisible(mode == Mode::GoToLine);
    m_goField->setVisible(mode == Mode::GoToLine);
    m_highlights->setShown(finding && m_pattern.isUsable());
    if (!finding)
        showStatus({}, false);
    selectionMoved();
    m_position->setVisible(m_positionShown);
    setVisible(mode != Mode::Closed);
    place();
}

void FindBar::setPositionShown(bool shown) {
    m_positionShown = shown;
    m_position->setVisible(shown && m_mode != Mode::Closed);
}

void FindBar::place() {
    // As tall as the message, wrapped to the bar's width, needs (-1 while none shows).
    const int wrapped = heightForWidth(m_viewport->width());
    const int height = m_mode == Mode::Closed ? 0 : wrapped > 0 ? wrapped : sizeHint().height();
    if (m_viewport->height() + height > 0)
        m_target.reserveBottom(height);
    if (height == 0)
        return;
    const QRect view = m_viewport->geometry();
    setGeometry(view.left(), view.bottom() + 1, view.width(), height);
}

void FindBar::openFind() {
    if (m_mode != Mode::Find) {
        // A short selection within one line is what the user most likely wants to find.
        const qsizetype from = std::min(m_target.cursorPosition(), m_target.anchorPosition());
        const qsizetype to = std::max(m_target.cursorPosition(), m_target.anchorPosition());
        const TextDocument &lines = m_target.lines();
        if (to > from && to - from <= longestSelectionTaken &&
            lines.lineOf(from) == lines.lineOf(to) &&
            to - lines.lineStart(lines.lineOf(to)) <= lines.lineLength(lines.lineOf(to)))
            m_findField->setText(m_target.lines().mid(from, to - from));
        setMode(Mode::Find);
        patternChanged();
    }
    m_findField->selectAll();
    m_findField->setFocus();
}

void FindBar::openGoToLine() {
    setMode(Mode::GoToLine);
    m_goField->setText(QLocale().toString(m_target.lines().lineOf(m_target.cursorPosition()) + 1));
    m_goField->selectAll();
    m_goField->setFocus();
}

void FindBar::close() {
    m_runner.stop();
    m_counting = false;
    setMode(Mode::Closed);
    m_box->setFocus();
}

void FindBar::findNext() {
    if (!m_pattern.isUsable()) {
        if (m_mode != Mode::Find) // nothing to look for yet: ask for it
            openFind();
        return;
    }
    search(FindRunner::Direction::Next,
           std::max(m_target.cursorPosition(), m_target.anchorPosition()));
}

void FindBar::findPrevious() {
    if (!m_pattern.isUsable()) {
        if (m_mode != Mode::Find) // nothing to look for yet: ask for it
            openFind();
        return;
    }
    search(FindRunner::Direction::Previous,
           std::min(m_target.cursorPosition(), m_target.anchorPosition()));
}

FindRunner::Snapshot FindBar::snapshot() {
    if (!m_snapshot)
        m_snapshot = std::make_shared<DocumentSnapshot>(m_target.lines().pieces());
    return m_snapshot;
}

void FindBar::patternChanged() {
    m_pattern =
        SearchPattern(m_findField->text(), {m_matchCase->isChecked(), m_wholeWords->isChecked(),
                                            m_expression->isChecked()});
    m_runner.stop();
    m_counting = false;
    m_total = m_index = m_matchByte = -1;
    m_gaveUpLine = -1;
    m_countComplete = true;
    m_starts.clear();
    m_highlights->setShown(m_mode == Mode::Find && m_pattern.isUsable());
    if (m_pattern.text().isEmpty())
        return showStatus({}, false);
    if (!m_pattern.isUsable()) {
        // Nothing moves; the message says where the expression goes wrong.
        QString why;
        switch (m_pattern.error().fault) {
        case SearchPattern::Fault::MissingParenthesis:
            why = tr("a ( is not closed");
            break;
        case SearchPattern::Fault::UnmatchedParenthesis:
            why = tr("a ) has no (");
            break;
        case SearchPattern::Fault::MissingBracket:
            why = tr("a [ is not closed");
            break;
        case SearchPattern::Fault::NothingToRepeat:
            why = tr("nothing before it to repeat");
            break;
        case SearchPattern::Fault::TrailingBackslash:
            why = tr("a \\ at the end");
            break;
        case SearchPattern::Fault::RangeOutOfOrder:
            why = tr("a range out of order");
            break;
        case SearchPattern::Fault::UnknownEscape:
            why = tr("an unknown escape");
            break;
        case SearchPattern::Fault::TooLarge:
            why = tr("too large or too deeply nested");
            break;
        default:
            why = tr("not understood");
            break;
        }
        //: %1 is the number of the character in the text typed, %2 what is wrong there.
        return showStatus(tr("Expression not valid at character %1: %2")
                              .arg(QLocale().toString(m_pattern.error().column + 1), why),
                          true);
    }
    search(FindRunner::Direction::Next,
           std::min(m_target.cursorPosition(), m_target.anchorPosition()));
}

void FindBar::search(FindRunner::Direction direction, qint64 from) {
    m_searchStatus.clear();
    m_goingBack = direction == FindRunner::Direction::Previous;
    m_runner.find(snapshot(), m_pattern, direction, from);
}

void FindBar::found(const FindRunner::Found &result) {
    if (result.from < 0 && result.gaveUpLine >= 0) {
        // Nothing found, but not everything looked at: not "Not found".
        m_total = 0;
        m_index = -1;
        m_countComplete = false;
        m_runner.stop();
        m_counting = false;
        noteGaveUp(result.gaveUpLine);
        return showCount();
    }
    if (result.from < 0) {
        m_total = 0;
        m_index = -1;
        m_runner.stop();
        m_counting = false;
        return showStatus(tr("Not found"), true);
    }
    m_target.setSelection(result.from, result.to);
    m_matchByte = result.fromByte;
    m_searchStatus.clear();
    noteGaveUp(result.gaveUpLine);
    if (result.wrapped)
        m_searchStatus = m_goingBack ? tr("went round to the end") : tr("went round to the start");
    m_index = -1;
    if (!m_starts.empty()) {
        const auto at = std::lower_bound(m_starts.begin(), m_starts.end(), m_matchByte);
        if (at != m_starts.end() && *at == m_matchByte)
            m_index = at - m_starts.begin() + 1;
    } else if (!m_counting) {
        // Counted afresh: never counted yet, or too many matches to keep where each starts.
        m_counting = true;
        m_runner.count(snapshot(), m_pattern, result.from);
    }
    showCount();
}

void FindBar::noteGaveUp(qint64 line) {
    if (line >= 0 && (m_gaveUpLine < 0 || line < m_gaveUpLine))
        m_gaveUpLine = line;
}

void FindBar::counted(const FindRunner::Counted &result) {
    m_counting = false;
    m_total = result.total;
    m_countComplete = result.gaveUpLines.empty();
    if (!m_countComplete)
        noteGaveUp(result.gaveUpLines.front());
    m_starts = result.starts;
    m_index = -1;
    if (!m_starts.empty()) {
        const auto at = std::lower_bound(m_starts.begin(), m_starts.end(), m_matchByte);
        if (at != m_starts.end() && *at == m_matchByte)
            m_index = at - m_starts.begin() + 1;
    } else if (m_total > 0) {
        m_index = result.before + 1;
    }
    showCount();
}

void FindBar::showCount() {
    QString count;
    if (m_counting)
        count = tr("counting…");
    else if (m_total >= 0 && m_index > 0 && m_countComplete)
        //: Which match is selected, of how many there are: "3 of 10,000".
        count = tr("%1 of %2").arg(QLocale().toString(m_index), QLocale().toString(m_total));
    else if (m_total >= 0 && m_index > 0)
        //: Which match is selected, of how many were counted, some lines not searched.
        count =
            tr("%1 of at least %2").arg(QLocale().toString(m_index), QLocale().toString(m_total));
    else if (m_total >= 0 && m_countComplete)
        count = tr("matches: %1").arg(QLocale().toString(m_total));
    else if (m_total >= 0)
        count = tr("matches: at least %1").arg(QLocale().toString(m_total));
    QString gaveUp;
    if (m_gaveUpLine >= 0)
        //: %1 is a line's number; the search goes on after it.
        gaveUp = tr("Gave up on line %1: the expression takes too long there.")
                     .arg(QLocale().toString(m_gaveUpLine + 1));
    // The count first; where the room is short, "went round" gives way. A line given up on is
    // said whole, in the line of its own.
    QStringList parts{count, m_searchStatus};
    parts.removeAll(QString());
    showStatus({}, false);
    showParts(parts);
    showMessage(gaveUp);
}

void FindBar::showStatus(const QString &status, bool bad) {
    // Only the base is set, for a field at fault: otherwise the field follows the window's
    // palette as it changes.
    QPalette palette;
    if (bad)
        palette.setColor(QPalette::Base, faultyBase(m_box->palette().color(QPalette::Base)));
    (m_mode == Mode::GoToLine ? m_goField : m_findField)->setPalette(palette);
    if (bad) {
        showParts({});
        showMessage(status);
    } else {
        showMessage({});
        showParts(status.isEmpty() ? QStringList() : QStringList{status});
    }
}

void FindBar::showParts(const QStringList &parts) {
    // Every wording is whole parts: all of them, then fewer from the end, then none.
    QStringList wordings;
    for (qsizetype n = parts.size(); n > 0; --n)
        wordings << parts.first(n).join(QStringLiteral(" · "));
    wordings << QString();
    if (wordings == m_status->wordings())
        return;
    m_status->setWordings(wordings);
    m_status->setAccessibleDescription(wordings.front());
    if (accessibleEventsWanted() && !wordings.front().isEmpty()) {
        QAccessibleEvent event(m_status, QAccessible::DescriptionChanged);
        sendAccessibleEvent(&event);
        QAccessibleEvent alert(m_status, QAccessible::Alert);
        sendAccessibleEvent(&alert);
    }
}

void FindBar::showMessage(const QString &message) {
    if (message == m_message->text() && m_message->isVisible() == !message.isEmpty())
        return;
    m_message->setText(message);
    m_message->setAccessibleDescription(message);
    m_message->setVisible(!message.isEmpty());
    place();
    if (accessibleEventsWanted() && !message.isEmpty()) {
        QAccessibleEvent event(m_message, QAccessible::DescriptionChanged);
        sendAccessibleEvent(&event);
        QAccessibleEvent alert(m_message, QAccessible::Alert);
        sendAccessibleEvent(&alert);
    }
}

void FindBar::selectionMoved() {
    if (m_mode == Mode::Closed)
        return;
    const qsizetype cursor = m_target.cursorPosition();
    const qsizetype line = m_target.lines().lineOf(cursor);
    const qsizetype column = cursor - m_target.lines().lineStart(line);
    const qsizetype selected = std::abs(cursor - m_target.anchorPosition());
    const QLocale locale;
    m_position->setText(
        selected == 0
            ? tr("Line %1, column %2").arg(locale.toString(line + 1), locale.toString(column + 1))
            //: %3 is how many characters are selected.
            : tr("Line %1, column %2, selected %3")
                  .arg(locale.toString(line + 1), locale.toString(column + 1),
                       locale.toString(selected)));
}

void FindBar::textChanged() {
    m_snapshot.reset();
    if (m_mode == Mode::Closed || !m_pattern.isUsable())
        return;
    // What was counted is of the text as it was.
    m_runner.stop();
    m_counting = false;
    m_total = m_index = m_matchByte = -1;
    m_gaveUpLine = -1;
    m_countComplete = true;
    m_starts.clear();
    m_searchStatus.clear();
    showCount();
    m_highlights->forget();
}

void FindBar::goToLine() {
    // "line" or "line:column", counted from 1; past the end means the last line (or the line's
    // end); anything else is refused.
    const QStringList parts = m_goField->text().trimmed().split(u':');
    qint64 numbers[2] = {0, 1};
    bool valid = parts.size() <= 2;
    for (qsizetype i = 0; valid && i < parts.size(); ++i) {
        bool ok = false;
        numbers[i] = QLocale().toLongLong(parts[i].trimmed(), &ok);
        if (!ok)
            numbers[i] = parts[i].trimmed().toLongLong(&ok);
        valid = ok && numbers[i] >= 1;
    }
    if (!valid)
        return showStatus(tr("Type a line number, or line:column"), true);
    const TextDocument &lines = m_target.lines();
    const qsizetype line = std::min<qint64>(numbers[0], lines.lineCount()) - 1;
    const qsizetype column = std::min<qint64>(numbers[1] - 1, lines.lineLength(line));
    const qsizetype pos = lines.lineStart(line) + column;
    close();
    m_target.setSelection(pos, pos);
    m_target.centreOn(pos);
}
