#pragma once

#include <QGroupBox>
#include <QLabel>
#include <QLineEdit>
#include <QPushButton>

#include "fonts.h"

// A push button whose caption breaks onto more lines between words when it does not fit on one
// (captionlayout.h), and is drawn in a smaller font when it does not fit even so. The buttons of
// a row (side by side in one window) share the smallest size any of them needs, so that
// neighbouring captions never differ in size. Return and keypad Enter press it when it has the
// focus, as Space does, in every window (Qt's buttons take Enter only in dialogs).
class CommandButton : public QPushButton {
    Q_OBJECT
  public:
    explicit CommandButton(const QString &caption, QWidget *parent);

    static constexpr int captionFlags = Qt::AlignCenter | Qt::TextShowMnemonic;
    QRect captionArea() const;   // inside the button's border
    QFont captionFont() const;   // the button's font, or the smaller one its row needs
    QString captionText() const; // the caption in lines, as drawn with captionFlags

  protected:
    void paintEvent(QPaintEvent *event) override;
    void keyPressEvent(QKeyEvent *event) override;

  private:
    QFont ownCaptionFont() const; // the size this caption alone needs
};

// A frame with a caption. The caption stays on one line; when it is wider than the frame, it is
// drawn in a smaller font rather than clipped, down to 60 % of its size as a button caption is.
class Frame : public QGroupBox {
    Q_OBJECT
  public:
    explicit Frame(const QString &caption, QWidget *parent);
    QRect captionRect() const; // where the style draws the caption, in the frame

  protected:
    void changeEvent(QEvent *event) override;
    void resizeEvent(QResizeEvent *event) override;

  private:
    void fitCaption();
    QFont m_captionFont; // the font the window gave the frame
    bool m_fitting = false;
};

// The single-line text field. Its text (a path, a command line) is kept exactly as set or typed,
// but shown with each explicit bidi control as a box (bidi.h), so that a name with an override
// in it cannot pass for another. The line edit itself holds the shown form, so that the cursor,
// the selection and the mouse agree with what is drawn; each edit of it is taken back into the
// exact text. Copying from the field copies the shown form.
// FIXME: QLineEdit shapes its whole line at every change: a command line of 2.7 MB pasted in
// holds the window some 1.5 s (`bench_pathfield`), nearly all of it inside Qt's text layout.
class TextField : public QLineEdit {
    Q_OBJECT
  public:
    explicit TextField(QWidget *parent);
    QString text() const { return m_text; }
    void setText(const QString &text);

  private:
    void takeEdit();
    void remember(const QString &text);

    QString m_text;
    bool m_textHasControls = false;
    // The last few exact texts with controls, by their shown form: undo and redo bring back a
    // shown form, whose boxes are the controls these had.
    QList<std::pair<QString, QString>> m_withControls;
};

using Label = QLabel;

// Shows a picture from the top left corner, clipped to the box: at its natural size, or larger by
// the interface scale when the windows are (twips.h), smoothly and with its aspect kept.
class PictureBox : public QLabel {
    Q_OBJECT
  public:
    explicit PictureBox(QWidget *parent);
    void setPicture(const QPixmap &picture);
    QPixmap picture() const { return m_picture; } // as given, before any scaling

  protected:
    void resizeEvent(QResizeEvent *event) override;

  private:
    void showPicture();
    QPixmap m_picture;
};

// Loads a Windows bitmap file, checked first (bitmapcheck.h); raises RuntimeError naming the file
// and the reason.
QPixmap LoadPicture(const QString &fileName);
// The same as an image, which may be read and decoded on any thread.
QImage ReadPicture(const QString &fileName);
