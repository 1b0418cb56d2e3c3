#pragma once

#include "dirsource.h"

#include <QComboBox>
#include <QIcon>
#include <QListView>
#include <QStringListModel>
#include <QTimer>

// The mounted volumes. Starts on the volume that holds the current directory, and follows the
// mount table: volumes mounted or unmounted while the program runs come and go. When the chosen
// volume goes, the volume that holds the current directory is chosen, as if by the user. The
// table is read on another thread: the list is empty until the first reading is in.
class DriveList : public QComboBox {
    Q_OBJECT
  public:
    explicit DriveList(QWidget *parent);
    ~DriveList() override;
    // The chosen volume's mount point, a path the directory list accepts. The items show it as
    // names are shown (displayFileName) and keep it as their data; an item added with only a
    // text stands for that text.
    QString drive() const;
    // Reads the mount table again; the kernel's notice of a change calls it.
    void refresh();

  protected:
    void paintEvent(QPaintEvent *event) override;

  signals:
    void changed(); // another volume was chosen: by the user, or because the chosen one went

  private:
    void showVolumes(const QStringList &volumes, const QString &home);

    int m_lastIndex = -1;
    int m_mountTable = -1;         // /proc/self/mountinfo, which the kernel marks on every change
    OffThreadLine m_reading{this}; // the answers to older readings are dropped
    bool m_filled = false;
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

// What a list of a directory's entries shares: the directory it shows and follows, the one it
// is opening (read on another thread; the list keeps showing what it had, with the busy pointer
// over it after a moment), and the numbering of its requests, so that the answer to an older
// one never replaces a newer.
class DirectoryFollower : public QObject {
    Q_OBJECT
  public:
    explicit DirectoryFollower(QAbstractItemView *view);
    // Follows `path` from now on, shown or not yet: its readings come as refreshed().
    void follow(const QString &path);
    // Asks for `path`: opened() or failed() answers, unless another request comes first.
    void open(const QString &path);
    bool isOpening() const { return !m_opening.isNull(); }
    void cancelOpening();

  signals:
    void opened(const QString &path, const DirectoryRead &result);
    void refreshed(const DirectoryRead &result);
    void failed(const QString &message);

  private:
    void take(quint64 request, const QString &path, const DirectoryRead &result);
    void settle();

    QAbstractItemView *m_view;
    QSharedPointer<DirectorySource> m_shown;
    QSharedPointer<DirectorySource> m_opening;
    QMetaObject::Connection m_shownConnection;
    QMetaObject::Connection m_openingConnection;
    RequestNumbers m_requests;
    QTimer m_busy; // the busy pointer only for a reading that takes a moment
};

// The ancestors of its path from the root down, each indented one step further, the path's own
// entry marked as the open one, then the path's subdirectories. A click only selects; a double
// click or Enter opens the entry. The list follows the directory on disk: subdirectories that
// come and go show within half a second, keeping the selection and the scroll position; when the
// directory itself goes, the list moves to its nearest existing ancestor (a new path, so
// changed() follows). Directories are read on another thread: a list being read keeps what it
// shows and answers meanwhile, and opening another directory replaces the request.
class DirList : public QListView {
    Q_OBJECT
  public:
    explicit DirList(QWidget *parent);
    int count() const { return m_model.rowCount(); }
    // The row shown with this text; invalid when there is none.
    QModelIndex indexOf(const QString &text) const;
    // The directory shown; one being opened becomes it once it is read.
    QString path() const { return m_path; }
    // Opens `path`: once it is read, the list shows it and emits changed() if the path differs
    // from the current one. When it cannot be read, the list says why and keeps its path.
    void setPath(const QString &path);
    bool isOpening() const { return m_follower.isOpening(); }

  signals:
    void changed();

  private:
    void fill(const QString &path, const QStringList &subdirectories);
    void open(const QModelIndex &index);
    void opened(const QString &path, const DirectoryRead &result);
    void refreshed(const DirectoryRead &result);
    void report(const QString &message);

    QString m_path;
    DirListModel m_model;
    DirectoryFollower m_follower{this};
    QString m_lastError; // reported once, until a reading succeeds again
};

// Names as the list keeps them (filenames.h), shown with U+FFFD for bytes that are not UTF-8.
class FileNameModel : public QStringListModel {
  public:
    using QStringListModel::QStringListModel;
    QVariant data(const QModelIndex &index, int role) const override;
};

// The files of its path (not its directories), sorted without regard to case. Follows the
// directory on disk as the directory list does, from the same reading when both show the same
// directory; a refresh keeps the selected file and the scroll position and raises no
// fileClicked(). Its failures to refresh are the directory list's to report.
class FileList : public QListView {
    Q_OBJECT
  public:
    explicit FileList(QWidget *parent);
    // The directory shown; one being opened becomes it once it is read.
    QString path() const { return m_path; }
    // Opens `path` as the directory list does; when it cannot be read, says why and keeps the
    // old path.
    void setPath(const QString &path);
    bool isOpening() const { return m_follower.isOpening(); }
    // The selected file's name without its directory; empty when none is selected.
    QString fileName() const;

  signals:
    void fileClicked(); // an entry was selected or clicked, with the mouse or the keyboard

  protected:
    void mousePressEvent(QMouseEvent *event) override;
    void keyPressEvent(QKeyEvent *event) override;

  private:
    void showFiles(const QStringList &files);

    FileNameModel m_model;
    QString m_path;
    bool m_selectionChangedSincePress = false;
    bool m_refreshing = false;
    DirectoryFollower m_follower{this};
};

// The absolute, cleaned form of a path, as the lists keep it.
QString cleanDirectoryPath(const QString &path);
