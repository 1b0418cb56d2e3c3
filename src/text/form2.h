#pragma once

#include "controls.h"
#include "filefollow.h"
#include "filenotice.h"
#include "form.h"
#include "statusline.h"
#include "textbox.h"

// The text-file reader.
class Form2 : public Form {
    Q_OBJECT
  public:
    Form2();

    CommandButton *Command1; // "Done"
    TextBox *Text1;
    CommandButton *Command2; // "Print"
    // Where the caret is, left of the buttons: the table's controls keep their places.
    StatusLine *statusLine;
    // What became of the file on disk, at the top of the text, with a "Reload" button.
    FileNotice *notice;
    // Follow (off at start): what is written to the file is added as it comes.
    QAction *followCommand;

    // How a text just read comes to the reader.
    enum class Shown {
        New,      // a file new to it: the caret and the view at its start
        Reloaded, // its own file read again, asked by the user: they keep their places
    };
    // Shows the text read from `path`, which stands against the file as `origin` says, and
    // follows the file from there.
    void showFile(const QString &path, PieceTable text, const FileOrigin &origin, Shown how);
    FileFollow *follower() const { return m_follow; }

  signals:
    void fileDropped(const QString &path); // a file to view as "View Text File" views one
    void reloadAsked();                    // F5: the file shown, read again

  private:
    void Command1_Click();
    void Command2_Click();
    void Reload_Click();
    void Follow_Toggled(bool on);
    void File_Changed();
    void File_Grew(const PieceTable &text, bool replacesLineEnd);
    void File_ReadAgain(FollowedRead::Kind why);
    void File_Gone();
    QString unwatchedMessage() const;
    // Says `message` in the notice line (none: the state of following), with the button or not.
    void say(const QString &message, bool offerReload);
    QString followingMessage() const;

    FileFollow *m_follow;
    QString m_path; // as it was asked for
    // Why the file is being read again while following (none: it is not); said once it is.
    std::optional<FollowedRead::Kind> m_readingAgain;
    bool m_atEndBeforeReading = false;
    quint64 m_userChangesAtGrowth = 0; // a line end of the reading's is replaced only if equal
};
