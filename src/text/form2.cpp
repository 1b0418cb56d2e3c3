#include "form2.h"

#include "error.h"
#include "filedrop.h"
#include "findbar.h"
#include "loadtextfile.h"
#include "print.h"

#include <QAction>
#include <QFileInfo>
#include <QPushButton>
#include <QScrollBar>

Form2::Form2()
    //: "ZORV 2.1" is the product's short name and version: keep it as it stands.
    : Form({.caption = tr("ZORV 2.1 Textfile Reader"),
            .border = BorderStyle::Sizable,
            .controlBox = true,
            .showInTaskbar = true,
            .clientTwips = QRect(1620, 1860, 9090, 5595)}),
      Command1(new CommandButton(
          //: Closes this window ("Close"); the program goes on.
          tr("Done"), this)),
      Text1(new TextBox(this)), Command2(new CommandButton(tr("Print"), this)),
      statusLine(new StatusLine(*Text1, this)), notice(new FileNotice(Text1)),
      followCommand(nullptr), m_follow(new FileFollow(this)) {
    setObjectName(QStringLiteral("Form2"));
    // No resize handling: the controls keep their places when the window is resized.
    define(Command1, "Command1", 8280, 5040, 735, 495);
    define(Text1, "Text1", 120, 120, 8895, 4815);
    define(Command2, "Command2", 7440, 5040, 735, 495);
    Command2->setEnabled(false);
    define(statusLine, "StatusLine", 120, 5040, 7215, 495);
    Text1->findBar()->setPositionShown(false); // the status line has it
    connect(Text1, &TextBox::positionChanged, statusLine, &StatusLine::refresh);
    setFocusOrder({Command1, Text1, Command2});
    // The notice's button comes after the text, when it shows.
    QWidget::setTabOrder(Text1, notice->reloadButton());
    QWidget::setTabOrder(notice->reloadButton(), Command2);
    Text1->setAccessibleName(tr("Text of the file"));
    //: Reads the file shown again from the disk (F5).
    auto *reload = new QAction(tr("Reloa&d"), this);
    reload->setShortcut(QKeySequence(Qt::Key_F5));
    reload->setShortcutVisibleInContextMenu(true);
    connect(reload, &QAction::triggered, this, &Form2::Reload_Click);
    Text1->addCommand(reload);
    //: A toggle: while it is on, lines written to the file shown are added as they come, as
    //: "tail -F" shows them.
    followCommand = new QAction(tr("Follo&w the File"), this);
    followCommand->setCheckable(true);
    followCommand->setShortcut(QKeySequence(Qt::CTRL | Qt::SHIFT | Qt::Key_F));
    followCommand->setShortcutVisibleInContextMenu(true);
    connect(followCommand, &QAction::toggled, this,
            [this](bool on) { runHandler([this, on] { Follow_Toggled(on); }); });
    Text1->addCommand(followCommand);
    // Find and go to line from anywhere in the window: the focus starts on "Done".
    Text1->offerKeysTo(this);

    //: The button of the line that says the file changed on disk: reads it again.
    notice->reloadButton()->setText(tr("Reload"));
    connect(notice, &FileNotice::reloadClicked, this, &Form2::Reload_Click);
    connect(m_follow, &FileFollow::changed, this, &Form2::File_Changed);
    connect(m_follow, &FileFollow::grew, this, &Form2::File_Grew);
    connect(m_follow, &FileFollow::readAgain, this, &Form2::File_ReadAgain);
    connect(m_follow, &FileFollow::gone, this, &Form2::File_Gone);
    connect(m_follow, &FileFollow::watchChanged, this, [this] {
        if (notice->message().isEmpty() || m_follow->isRefused())
            say({}, false);
    });
    connect(m_follow, &FileFollow::failed, this,
            [this](const QString &message) { say(message, true); });

    acceptFileDrops(this, [this](const QString &path) { emit fileDropped(path); });

    onEvent(Command1, &QPushButton::clicked, &Form2::Command1_Click);
    onEvent(Command2, &QPushButton::clicked, &Form2::Command2_Click);
}

void Form2::showFile(const QString &path, PieceTable text, const FileOrigin &origin, Shown how) {
    const bool again = how == Shown::Reloaded && path == m_path;
    const std::optional<FollowedRead::Kind> why = std::exchange(m_readingAgain, std::nullopt);
    // Read again, the file keeps the caret and the view where they were, as far as it reaches;
    // read again while following, the view stays at the end when it was there.
    const qsizetype caret = Text1->cursorPosition();
    const qsizetype firstLine = Text1->firstVisibleLine();
    const bool atEnd = why ? m_atEndBeforeReading : Text1->isAtEnd();
    Text1->setText(std::move(text));
    if (again) {
        Text1->setSelection(caret, caret);
        Text1->scrollToLine(atEnd && m_follow->isFollowing() ? Text1->lines().lineCount()
                                                             : firstLine);
    }
    Text1->setAccessibleName(TextOfFileName(path));
    m_path = path;
    m_follow->setFile(path, origin);
    m_userChangesAtGrowth = Text1->userChanges();
    const QString name = quoted(QFileInfo(path).fileName());
    if (again && why == FollowedRead::Kind::Replaced)
        say(tr("%1 was replaced by a new file of the same name: the new file is shown and "
               "followed.")
                .arg(name),
            false);
    else if (again && why == FollowedRead::Kind::Shortened)
        say(tr("%1 got shorter: it was read again.").arg(name), false);
    else if (again && why == FollowedRead::Kind::Unfollowable)
        say(tr("What was added to %1 cannot be added to the text as it was read: the file was "
               "read again.")
                .arg(name),
            false);
    else
        say({}, false);
    Show();
}

void Form2::Reload_Click() {
    m_readingAgain.reset(); // the user's own asking: nothing to say of why
    emit reloadAsked();
}

void Form2::Follow_Toggled(bool on) {
    m_follow->setFollowing(on);
    say({}, false);
}

void Form2::File_Changed() {
    say(tr("%1 has changed on disk since it was read.").arg(quoted(QFileInfo(m_path).fileName())),
        true);
}

void Form2::File_Grew(const PieceTable &text, bool replacesLineEnd) {
    // A line end the reading added gives way to the rest of its line, unless the user has
    // edited the text since: then the rest comes as a line of its own.
    const bool replacing = replacesLineEnd && Text1->userChanges() == m_userChangesAtGrowth;
    Text1->appendText(text, replacing);
    m_userChangesAtGrowth = Text1->userChanges();
}

void Form2::File_ReadAgain(FollowedRead::Kind why) {
    m_readingAgain = why;
    m_atEndBeforeReading = Text1->isAtEnd();
    emit reloadAsked();
}

void Form2::File_Gone() {
    say(tr("%1 is no longer there: it is followed again when a file of that name appears.")
            .arg(quoted(QFileInfo(m_path).fileName())),
        false);
}

QString Form2::unwatchedMessage() const {
    return tr("Changes to %1 cannot be followed: the system's limit of watched files is reached. "
              "F5 reads the file again.")
        .arg(quoted(QFileInfo(m_path).fileName()));
}

QString Form2::followingMessage() const {
    return tr("Following %1: lines written to it are added as they come.")
        .arg(quoted(QFileInfo(m_path).fileName()));
}

void Form2::say(const QString &message, bool offerReload) {
    const QString shown = !message.isEmpty()        ? message
                          : m_follow->isRefused()   ? unwatchedMessage()
                          : m_follow->isFollowing() ? followingMessage()
                                                    : QString();
    notice->say(shown, offerReload);
    // Across the text and the gutter, beside the vertical scroll bar (on the left right to left).
    const QRect area = Text1->contentsRect();
    const int bar = Text1->verticalScrollBar()->sizeHint().width();
    const int width = area.width() - bar;
    const int height = shown.isEmpty() ? 0 : notice->heightFor(width);
    notice->setGeometry(area.left() + (isRightToLeft() ? bar : 0), area.top(), width, height);
    notice->raise();
    Text1->reserveTop(height);
}

void Form2::Command1_Click() {
    Hide();
}

void Form2::Command2_Click() {
    PrintText(Text1->text(), Text1->font());
}
