#pragma once

#include "offthread.h"

#include <QObject>
#include <QStringList>

#include <vector>

class QCompleter;
class QStringListModel;
class TextField;

// The path field as a run box: its helpers, wired to the field by its window.

// Up and Down recall this run's earlier command lines, newest first; Down past the newest brings
// back what was being typed. Kept in memory only: nothing is written anywhere.
class CommandHistory : public QObject {
    Q_OBJECT
  public:
    explicit CommandHistory(TextField *field);
    void add(const QString &commandLine); // one that was started
    const QStringList &entries() const { return m_entries; }

  protected:
    bool eventFilter(QObject *watched, QEvent *event) override;

  private:
    TextField *m_field;
    QStringList m_entries;
    qsizetype m_at = -1; // the entry shown, while Up and Down are used
    QString m_typed;     // the text before the first Up
};

// A popup of the names that complete the last word being typed (Down picks one, Enter takes
// it, Escape closes it; Tab still moves the focus): the files and folders of the folder a word
// with a slash names, and for the first word without one, the programs in the absolute folders
// of PATH. Folders are listed off the window's thread (offthread.h), so that a volume that hangs
// never holds up typing; each listing is asked once for as long as the word stays in its folder.
// FIXME: a word is what follows the last space, so a name with a space is not completed, and
// hidden (dot) names are not offered.
class PathCompletion : public QObject {
    Q_OBJECT
  public:
    explicit PathCompletion(TextField *field);
    QCompleter *completer() const { return m_completer; }

  private:
    void edited();
    void listed(const QString &key, const QStringList &names);
    void offer();
    void take(const QString &candidate);

    TextField *m_field;
    QCompleter *m_completer;
    QStringListModel *m_model;
    QString m_head;        // the text before the word being completed
    QString m_word;        // that word
    QString m_key;         // what the candidates are: the folder's path, or empty for programs
    QStringList m_names;   // the candidates listed so far for m_key
    bool m_edited = false; // the field's text changes by an edit, not by setText()
    std::vector<OffThreadRequest> m_listings;
};
