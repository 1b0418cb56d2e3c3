#include "form2.h"

#include "filedrop.h"
#include "findbar.h"
#include "print.h"

#include <QAction>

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
      statusLine(new StatusLine(*Text1, this)) {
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
    Text1->setAccessibleName(tr("Text of the file"));
    //: Reads the file shown again from the disk (F5).
    auto *reload = new QAction(tr("Reloa&d"), this);
    reload->setShortcut(QKeySequence(Qt::Key_F5));
    reload->setShortcutVisibleInContextMenu(true);
    connect(reload, &QAction::triggered, this, &Form2::reloadAsked);
    Text1->addCommand(reload);
    // Find and go to line from anywhere in the window: the focus starts on "Done".
    Text1->offerKeysTo(this);

    acceptFileDrops(this, [this](const QString &path) { emit fileDropped(path); });

    onEvent(Command1, &QPushButton::clicked, &Form2::Command1_Click);
    onEvent(Command2, &QPushButton::clicked, &Form2::Command2_Click);
}

void Form2::Command1_Click() {
    Hide();
}

void Form2::Command2_Click() {
    PrintText(Text1->text(), Text1->font());
}
