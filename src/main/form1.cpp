#include "form1.h"

#include "backgroundread.h"
#include "composepath.h"
#include "filedrop.h"
#include "form2.h"
#include "form3.h"
#include "launch.h"
#include "loadtextfile.h"
#include "pathhelp.h"
#include "progressform.h"
#include "startuppause.h"

#include <QKeyEvent>

#include <utility>

Form1::Form1()
    // The product's short name and version are the same in every language: not translated.
    : Form({.caption = QStringLiteral("ZORV 2.1"),
            .border = BorderStyle::FixedDialog,
            .controlBox = false,
            .showInTaskbar = false,
            .clientTwips = QRect(3810, 2370, 4710, 4905)}),
      Drive1(new DriveList(this)), Dir1(new DirList(this)), File1(new FileList(this)),
      Command1(new CommandButton(
          //: A button caption: it wraps between words, never inside one. In a language written
          //: without spaces, put a zero-width space (U+200B) where it may wrap.
          tr("Execute Program"), this)),
      Text1(new TextField(this)), Command2(new CommandButton(
                                      //: A button caption, wrapped as "Execute Program" is.
                                      tr("View Text File"), this)),
      Command3(new CommandButton(
          //: Ends the program, closing every window ("Quit", "Exit").
          tr("Done"), this)),
      Command4(new CommandButton(
          //: Shows the About window; a button caption, wrapped as "Execute Program" is.
          tr("About"), this)),
      m_reading(new BackgroundRead(this)), m_history(new CommandHistory(Text1)),
      m_completion(new PathCompletion(Text1)) {
    setObjectName(QStringLiteral("Form1"));
    define(Drive1, "Drive1", 120, 120, 1935, 315);
    define(Dir1, "Dir1", 120, 600, 1935, 2340);
    define(File1, "File1", 2280, 600, 2295, 2430);
    define(Command1, "Command1", 120, 3120, 855, 615);
    define(Text1, "Text1", 2280, 120, 2295, 285);
    define(Command2, "Command2", 1320, 3120, 855, 615);
    define(Command3, "Command3", 3720, 3120, 855, 615);
    define(Command4, "Command4", 2520, 3120, 855, 615);
    setFocusOrder({Drive1, Dir1, File1, Command1, Text1, Command2, Command3, Command4});
    Drive1->setAccessibleName(tr("Drives"));
    Dir1->setAccessibleName(tr("Directories"));
    File1->setAccessibleName(tr("Files"));
    Text1->setAccessibleName(tr("Path"));
    Text1->setAccessibleDescription(
        tr("The file to view, or the command line to start as a program"));

    Command1->setToolTip(tr("Starts the path field's text as a program. Shift+click or "
                            "Shift+Enter starts it in a terminal."));
    Command1->installEventFilter(this);

    acceptFileDrops(Text1, [this](const QString &path) { Text1_Drop(path); });

    onEvent(Drive1, &DriveList::changed, &Form1::Drive1_Change);
    onEvent(Dir1, &DirList::changed, &Form1::Dir1_Change);
    onEvent(File1, &FileList::fileClicked, &Form1::File1_Click);
    onEvent(Command1, &QPushButton::clicked, &Form1::Command1_Click);
    onEvent(Command2, &QPushButton::clicked, &Form1::Command2_Click);
    onEvent(Command3, &QPushButton::clicked, &Form1::Command3_Click);
    onEvent(Command4, &QPushButton::clicked, &Form1::Command4_Click);
    onEvent(m_reading, &BackgroundRead::slow, &Form1::Reading_Slow);
    onEvent(m_reading, &BackgroundRead::finished, &Form1::Reading_Finished);
}

void Form1::Form_Load() {
    StartupPause();
}

void Form1::Drive1_Change() {
    Dir1->setPath(Drive1->drive());
}

void Form1::Dir1_Change() {
    File1->setPath(Dir1->path());
}

void Form1::File1_Click() {
    Text1->setText(ComposePath(File1->path(), File1->fileName()));
}

// A file dropped on the path field is taken as a click on it in the file list would take it: its
// path goes into the field, and the lists open its directory.
void Form1::Text1_Drop(const QString &path) {
    Text1->setText(path);
    Dir1->setPath(DirectoryOfPath(path));
}

// Shift, with the click or the key that pressed "Execute Program", starts the command line in a
// terminal: each press says whether it was held.
bool Form1::eventFilter(QObject *watched, QEvent *event) {
    if (watched == Command1) {
        switch (event->type()) {
        case QEvent::MouseButtonRelease:
        case QEvent::KeyRelease:
            m_inTerminal = static_cast<QInputEvent *>(event)->modifiers() & Qt::ShiftModifier;
            break;
        case QEvent::KeyPress: {
            const auto *key = static_cast<QKeyEvent *>(event);
            const bool enter = key->key() == Qt::Key_Return || key->key() == Qt::Key_Enter;
            m_inTerminal = key->modifiers() & Qt::ShiftModifier;
            if (enter && (key->modifiers() & ~Qt::KeypadModifier) == Qt::ShiftModifier) {
                if (!key->isAutoRepeat())
                    Command1->click();
                return true;
            }
            break;
        }
        default:
            break;
        }
    }
    return Form::eventFilter(watched, event);
}

// What became of the program (it could not start, or it failed at once) is said later, over this
// window.
void Form1::Command1_Click() {
    const QString commandLine = Text1->text();
    m_history->add(commandLine);
    ShellOffThread(
        this, commandLine, [this](const QString &message) { reportError(this, message); },
        std::exchange(m_inTerminal, false));
}

void Form1::Command2_Click() {
    m_readFrom = this;
    m_reloading = false;
    m_reading->start(Text1->text());
}

void Form1::Command3_Click() {
    End();
}

void Form1::Command4_Click() {
    form<Form3>().Show();
}

void Form1::Reading_Slow() {
    form<ProgressForm>().follow(m_reading);
}

// A file that cannot be read is reported over the window the user asked from: the reader, for a
// file dropped on it.
void Form1::Reading_Finished() {
    Form *from = m_readFrom ? m_readFrom.data() : this;
    from->runHandler([this] { showReadText(); },
                     [this] {
                         //: %1 is the file's name in quotes, %2 why (as "there was not enough
                         //: memory").
                         return FailureText{tr("The file %1 could not be shown: %2."),
                                            quoted(m_reading->path())};
                     });
}

void Form1::showReadText() {
    PieceTable text = m_reading->takeText();
    // The reader exists once a file has been read into it; the files dropped on it are read
    // here, as "View Text File" reads them.
    connect(&form<Form2>(), &Form2::fileDropped, this, &Form1::Reader_Drop, Qt::UniqueConnection);
    connect(&form<Form2>(), &Form2::reloadAsked, this, &Form1::Reader_Reload, Qt::UniqueConnection);
    const bool reloaded = m_reloading && m_reading->path() == m_shownPath;
    form<Form2>().showFile(m_reading->path(), std::move(text), m_reading->origin(),
                           reloaded ? Form2::Shown::Reloaded : Form2::Shown::New);
    m_shownPath = m_reading->path();
}

void Form1::Reader_Drop(const QString &path) {
    m_readFrom = &form<Form2>();
    m_reloading = false;
    m_reading->start(path);
}

void Form1::Reader_Reload() {
    if (m_shownPath.isEmpty())
        return;
    m_readFrom = &form<Form2>();
    m_reloading = true;
    m_reading->start(m_shownPath);
}
