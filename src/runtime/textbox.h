#pragma once

#include "textlines.h"

#include <QAbstractScrollArea>
#include <QBasicTimer>
#include <QClipboard>
#include <QFontMetricsF>

#include <list>
#include <optional>
#include <vector>

// The multi-line text box: both scroll bars, no wrapping, editable. What the program reads back
// is exactly what it put in, CR LF included, while the user sees plain lines. The text is shared
// with the caller, never copied, and only the lines in view are laid out, so a file of a hundred
// megabytes shows at once and a line of ten million characters stays legible to its end.
//
// Characters are placed by adding up their advances (kerning off), which keeps long lines
// exact. FIXME: scripts that need shaping (Arabic, Indic, combining marks) are drawn a character
// at a time and may look wrong. FIXME: there is no undo.
class TextBox : public QAbstractScrollArea {
    Q_OBJECT
  public:
    explicit TextBox(QWidget *parent);

    void setText(const QString &text);
    const QString &text() const { return m_lines.text(); }

    qsizetype cursorPosition() const { return m_cursor; }
    void setSelection(qsizetype anchor, qsizetype cursor);
    QString selectedText() const;
    void selectAll() { setSelection(0, text().size()); }
    // Copies the selection to the clipboard (or to the X11 primary selection), with LF ends.
    void copy(QClipboard::Mode mode = QClipboard::Clipboard) const;
    void cut();
    void paste(QClipboard::Mode mode = QClipboard::Clipboard);

    // The first line in view, and the pixel column at the window's left edge.
    qsizetype firstVisibleLine() const;
    int horizontalOffset() const;
    // Where a position is drawn, in viewport coordinates.
    QPointF positionToPoint(qsizetype pos) const;
    qsizetype pointToPosition(QPointF point) const;

  protected:
    void paintEvent(QPaintEvent *event) override;
    void resizeEvent(QResizeEvent *event) override;
    void keyPressEvent(QKeyEvent *event) override;
    void mousePressEvent(QMouseEvent *event) override;
    void mouseMoveEvent(QMouseEvent *event) override;
    void mouseReleaseEvent(QMouseEvent *event) override;
    void mouseDoubleClickEvent(QMouseEvent *event) override;
    void contextMenuEvent(QContextMenuEvent *event) override;
    void focusInEvent(QFocusEvent *event) override;
    void focusOutEvent(QFocusEvent *event) override;
    void timerEvent(QTimerEvent *event) override;
    void changeEvent(QEvent *event) override;

  private:
    double charEnd(QStringView line, qsizetype i, double x) const;
    double xOf(qsizetype line, qsizetype column) const;
    // The column nearest to x (nearest = true), or the one whose character spans x; `start`
    // receives where that column begins.
    qsizetype columnAt(qsizetype line, double x, bool nearest = true,
                       double *start = nullptr) const;
    const std::vector<double> &checkpoints(qsizetype line) const;
    double advanceOf(char16_t c) const;
    double advanceOf(char32_t codePoint) const;

    void fontChanged();
    void updateScrollBars();
    void ensureCursorVisible();
    void moveCursor(qsizetype pos, bool extend, bool keepColumn = false);
    void replaceSelection(const QString &text);
    void noteLineWidth(qsizetype line);
    void restartBlink();
    int visibleLines() const;

    TextLines m_lines;
    qsizetype m_cursor = 0;
    qsizetype m_anchor = 0;
    double m_wantedX = -1; // the column kept while moving up and down
    double m_contentWidth = 0;

    QFont m_font;
    std::optional<QFontMetricsF> m_metrics;
    int m_lineHeight = 1;
    int m_ascent = 0;
    double m_tabWidth = 8;
    mutable std::vector<float> m_advances; // per UTF-16 unit, -1 = not yet measured
    mutable std::list<std::pair<qsizetype, std::vector<double>>> m_checkpointCache; // long lines

    QBasicTimer m_blink;
    bool m_cursorShown = false;
};
