#pragma once

#include "controls.h"
#include "form.h"
#include "lists.h"

class BackgroundRead;
class CommandHistory;
class PathCompletion;

// The main window: drives, directories and files, the path field, and the four commands.
class Form1 : public Form {
    Q_OBJECT
  public:
    Form1();

    DriveList *Drive1;
    DirList *Dir1;
    FileList *File1;
    CommandButton *Command1; // "Execute Program"
    TextField *Text1;        // the path field
    CommandButton *Command2; // "View Text File"
    CommandButton *Command3; // "Done"
    CommandButton *Command4; // "About"

  protected:
    void Form_Load() override;
    bool eventFilter(QObject *watched, QEvent *event) override;

  private:
    void Drive1_Change();
    void Dir1_Change();
    void File1_Click();
    void Text1_Drop(const QString &path);
    void Command1_Click();
    void Command2_Click();
    void Command3_Click();
    void Command4_Click();
    void Reading_Slow();
    void Reading_Finished();
    void Reader_Drop(const QString &path);
    void Reader_Reload();
    void showReadText();

    BackgroundRead *m_reading; // "View Text File"'s, off this window's thread
    QPointer<Form> m_readFrom; // the window the read was asked from: its failure is shown there
    CommandHistory *m_history;
    PathCompletion *m_completion;
    bool m_inTerminal = false; // "Execute Program" was pressed with Shift
    QString m_shownPath;       // of the file the reader shows
    bool m_reloading = false;  // the read is the reader's own file again: its place is kept
};
