#pragma once

#include "dirwatch.h"

#include <QComboBox>
#include <QFutureWatcher>
#include <QIcon>
#include <QListView>
#include <QStringListModel>

#include <optional>

// The mounted volumes. Starts on the volume that holds the current directory, and follows the
// mount table: volumes mounted or unmounted while the program runs come and go. When the chosen
// volume goes, the volume that holds the current directory is chosen, as if by the user.
class DriveList : public QComboBox {
    Q_OBJECT
  public:
    explicit DriveList(QWidget *parent);
    ~DriveList() override;
    // The chosen volume's mount point, a path the directory list accepts.
    QString drive() const { return currentText(); }
    // Reads the mount table again; the kernel's notice of a change calls it.
    void refresh();

  signals:
    void changed(); // another volume was chosen: by the user, or because the chosen one went

  private:
    int m_lastIndex = -1;
    int m_mountTable = -1; // /proc/self/mountinfo, which the kernel marks on every change
};

// The directory list's rows, made when they are shown rather than kept as items: the open
// directory's ancestors, then its subdirectories, each with its depth and full path.
class DirListModel : public QAbstractListModel {
  public:
    static constexpr int depthRole = Qt::UserRole + 1;
    static constexpr int pathRole = Qt::UserRole + 2;

    DirListModel(QObject *parent, QIcon open, QIcon closed);
    void show(const QString &path, const QStringList &ancestors, const QStringList &subdirectories);
    int ancestorCount() const { return static_cast<int>(m_ancestors.size()); }
    const QStringList &subdirectories() const { return m_subdirectories; }
    int rowCount(const QModelIndex &parent = {}) const override;
    QVariant data(const QModelIndex &index, int role) const override;

  private:
    QString m_prefix; // the open directory with a separator at its end
    QStringList m_ancestors;
    QStringList m_subdirectories;
    QIcon m_open;
    QIcon m_closed;
};

// The ancestors of its path from the root down, each indented one step further, the path's own
// entry marked as the open one, then the path's subdirectories. A click only selects; a double
// click or Enter opens the entry. The list follows the directory on disk: subdirectories that
// come and go show within half a second, keeping the selection and the scroll position; when the
// directory itself goes, the list moves to its nearest existing ancestor (a new path, so
// changed() follows).
class DirList : public QListView {
    Q_OBJECT
  public:
    explicit DirList(QWidget *parent);
    int count() const { return m_model.rowCount(); }
    // The row shown with this text; invalid when there is none.
    QModelIndex indexOf(const QString &text) const;
    QString path() const { return m_path; }
    // Raises RuntimeError, keeping the old path, when `path` is not a readable directory.
    // Emits changed() when the path differs from the current one.
    void setPath(const QString &path);

  signals:
    void changed();

  private:
    void fill(const QString &path, const QStringList &subdirectories);
    void open(const QModelIndex &index);
    void refresh();

    QString m_path;
    DirListModel m_model;
    DirectoryWatch m_watch{this};
};

// Names as the list keeps them (filenames.h), shown with U+FFFD for bytes that are not UTF-8.
class FileNameModel : public QStringListModel {
  public:
    using QStringListModel::QStringListModel;
    QVariant data(const QModelIndex &index, int role) const override;
};

// The files of its path (not its directories), sorted without regard to case. Follows the
// directory on disk as the directory list does; a refresh keeps the selected file and the scroll
// position and raises no fileClicked().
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
    void keyPressEvent(QKeyEvent *event) override;

  private:
    void refresh();
    void showFiles(const QString &path, const QStringList &files);

    FileNameModel m_model;
    QString m_path;
    bool m_selectionChangedSincePress = false;
    bool m_refreshing = false;
    DirectoryWatch m_watch{this};
    // A refresh reads the directory on another thread, so that a directory of a hundred thousand
    // files changing in a burst never holds up the window; one read at a time.
    QFutureWatcher<std::optional<QStringList>> m_reading;
    QString m_readingPath; // the directory m_reading reads
    bool m_readAgain = false;
};

// The absolute, cleaned form of a path, as the lists keep it.
QString cleanDirectoryPath(const QString &path);
