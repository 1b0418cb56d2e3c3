#pragma once

#include <QFrame>

class QLabel;
class QPushButton;

// A line at the top of the reader's text that says what became of the file on disk, with a
// "Reload" button when the text no longer shows the file. Each new message is an alert for a
// screen reader.
class FileNotice : public QFrame {
    Q_OBJECT
  public:
    explicit FileNotice(QWidget *parent);

    // Shows `message` (empty: hides the line), with the button or not.
    void say(const QString &message, bool offerReload);
    QString message() const;
    QLabel *label() const { return m_label; }
    QPushButton *reloadButton() const { return m_reload; }
    // The height the line takes at `width`.
    int heightFor(int width) const;

  signals:
    void reloadClicked();

  private:
    QLabel *m_label;
    QPushButton *m_reload;
};
