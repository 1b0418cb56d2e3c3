#pragma once

#include <QGroupBox>
#include <QLabel>
#include <QLineEdit>
#include <QPushButton>

#include "fonts.h"

// A push button whose caption wraps onto more lines when it does not fit on one. Return and
// keypad Enter press it when it has the focus, as Space does, in every window (Qt's buttons
// take Enter only in dialogs).
class CommandButton : public QPushButton {
    Q_OBJECT
  public:
    explicit CommandButton(const QString &caption, QWidget *parent);

  protected:
    void paintEvent(QPaintEvent *event) override;
    void keyPressEvent(QKeyEvent *event) override;
};

// The single-line text field.
class TextField : public QLineEdit {
    Q_OBJECT
  public:
    explicit TextField(QWidget *parent);
};

using Frame = QGroupBox;
using Label = QLabel;

// Shows a picture at its natural size from the top left corner, clipped to the box.
class PictureBox : public QLabel {
    Q_OBJECT
  public:
    explicit PictureBox(QWidget *parent);
    void setPicture(const QPixmap &picture);
    QPixmap picture() const { return pixmap(); }
};

// Loads a Windows bitmap file, checked first (bitmapcheck.h); raises RuntimeError naming the file
// and the reason.
QPixmap LoadPicture(const QString &fileName);
