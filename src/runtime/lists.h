#pragma once

#include <QComboBox>
#include <QListView>
#include <QListWidget>
#include <QStringListModel>

// The mounted volumes. Starts on the volume that holds the current directory.
class DriveList : public QComboBox {
    Q_OBJECT
  public:
    explicit DriveList(QWidget *parent);
    // The chosen volume's mount point, a path the directory list accepts.
    QString drive() const { return currentText(); }

  signals:
    void changed(); // the user picked another volume, with the mouse or the keyboard

  private:
    int m_lastIndex = -1;
};

// The ancestors of its path from the root down, each indented one step further, the path's own
// entry marked as the open one, then the path's subdirectories. A click only selects; a double
// click or Enter opens the entry.
class DirList : public QListWidget {
    Q_OBJECT
  public:
    explicit DirList(QWidget *parent);
    QString path() const { return m_path; }
    // Raises RuntimeError, keeping the old path, when `path` is not a readable directory.
    // Emits changed() when the path differs from the current one.
    void setPath(const QString &path);

  signals:
    void changed();

  private:
    void fill(const QString &path, const QStringList &subdirectories);
    void open(QListWidgetItem *item);

    QString m_path;
};

// The files of its path (not its directories), sorted without regard to case.
class FileList : public QListView {
    Q_OBJECT
  public:
    explicit FileList(QWidget *parent);
    QString path() const { return m_path; }
    // Raises RuntimeError, keeping the old path, when `path` cannot be read.
    void setPath(const QString &path);
    // The selected file's name without its directory; empty when none is selected.
    QString fileName() const;

  signals:
    void fileClicked(); // an entry was selected or clicked, with the mouse or the keyboard

  protected:
    void mousePressEvent(QMouseEvent *event) override;

  private:
    QStringListModel m_model;
    QString m_path;
    bool m_selectionChangedSincePress = false;
};

// The absolute, cleaned form of a path, as the lists keep it.
QString cleanDirectoryPath(const QString &path);
