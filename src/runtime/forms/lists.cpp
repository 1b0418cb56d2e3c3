#include "lists.h"

#include "error.h"
#include "filenames.h"
#include "filesystem.h"
#include "report.h"

#include <QAccessibleWidget>
#include <QDir>
#include <QFileInfo>
#include <QMouseEvent>
#include <QScrollBar>
#include <QSocketNotifier>
#include <QStyledItemDelegate>
#include <QtConcurrent/QtConcurrentRun>

#include <fcntl.h>
#include <unistd.h>

namespace {
// Qt names a combo box on Linux after its current item and leaves its label to a relation; the
// drive list has no label beside it, so it is named "Drives" and its drive is the value.
class DriveListAccessible : public QAccessibleWidget {
  public:
    explicit DriveListAccessible(DriveList *list)
        : QAccessibleWidget(list, QAccessible::ComboBox) {}
    QString text(QAccessible::Text type) const override {
        if (type == QAccessible::Value)
            return static_cast<const DriveList *>(widget())->currentText();
        return QAccessibleWidget::text(type);
    }
};

QAccessibleInterface *accessibleFactory(const QString &className, QObject *object) {
    if (className == u"DriveList" && object && object->isWidgetType())
        return new DriveListAccessible(static_cast<DriveList *>(object));
    return nullptr;
}


// Indents each entry by its depth in the tree.
class IndentDelegate : public QStyledItemDelegate {
  public:
    using QStyledItemDelegate::QStyledItemDelegate;
    void paint(QPainter *painter, const QStyleOptionViewItem &option,
               const QModelIndex &index) const override {
        QStyleOptionViewItem indented(option);
        indented.rect.setLeft(option.rect.left() +
                              index.data(DirListModel::depthRole).toInt() * indent(option));
        QStyledItemDelegate::paint(painter, indented, index);
    }

  private:
    static int indent(const QStyleOptionViewItem &option) {
        return option.fontMetrics.height() * 2 / 3;
    }
};

QStringList ancestorsOf(const QString &path) {
    // "/a/b" gives "/", "/a", "/a/b".
    QStringList chain{path};
    for (QString p = QFileInfo(path).path(); p != chain.first(); p = QFileInfo(p).path())
        chain.prepend(p);
    return chain;
}

// The lists start in the current directory. If it cannot be read (no permission), a list
// starts empty and says why, rather than keeping its window from opening.
QStringList readStartDirectory(QWidget *list, const QString &path, EntryKind kind) {
    try {
        return readDirectory(path, kind);
    } catch (const RuntimeError &error) {
        reportError(list->window()->windowTitle(), error.message());
        return {};
    }
}
} // namespace

QString cleanDirectoryPath(const QString &path) {
    return QDir::cleanPath(QDir(path).absolutePath());
}

DriveList::DriveList(QWidget *parent) : QComboBox(parent) {
    static const bool accessibleInstalled = (QAccessible::installFactory(accessibleFactory), true);
    Q_UNUSED(accessibleInstalled);
    const QStringList volumes = mountedVolumes();
    addItems(volumes);
    setCurrentIndex(static_cast<int>(volumes.indexOf(volumeOf(startDirectory(), volumes))));
    m_lastIndex = currentIndex();
    connect(this, &QComboBox::activated, this, [this](int index) {
        if (index == m_lastIndex)
            return;
        m_lastIndex = index;
        emit changed();
    });
    // The kernel marks the mount table when a volume is mounted or unmounted: poll() reports
    // POLLPRI on it, which a notifier of type Exception waits for. Nothing is polled by time.
    m_mountTable = ::open("/proc/self/mountinfo", O_RDONLY | O_CLOEXEC);
    if (m_mountTable >= 0) {
        auto *notifier = new QSocketNotifier(m_mountTable, QSocketNotifier::Exception, this);
        connect(notifier, &QSocketNotifier::activated, this, &DriveList::refresh);
    }
}

DriveList::~DriveList() {
    if (m_mountTable >= 0)
        ::close(m_mountTable);
}

void DriveList::refresh() {
    const QStringList volumes = mountedVolumes();
    QStringList shown;
    for (int i = 0; i < count(); ++i)
        shown.append(itemText(i));
    if (volumes == shown)
        return;
    const QString chosen = currentText();
    clear();
    addItems(volumes);
    int index = static_cast<int>(volumes.indexOf(chosen));
    const bool gone = index < 0;
    if (gone)
        index = static_cast<int>(volumes.indexOf(volumeOf(startDirectory(), volumes)));
    setCurrentIndex(index);
    m_lastIndex = index;
    if (gone)
        emit changed();
}

DirListModel::DirListModel(QObject *parent, QIcon open, QIcon closed)
    : QAbstractListModel(parent), m_open(std::move(open)), m_closed(std::move(closed)) {}

void DirListModel::show(const QString &path, const QStringList &ancestors,
                        const QStringList &subdirectories) {
    beginResetModel();
    m_prefix = path.endsWith(u'/') ? path : path + u'/';
    m_ancestors = ancestors;
    m_subdirectories = subdirectories;
    endResetModel();
}

int DirListModel::rowCount(const QModelIndex &parent) const {
    return parent.isValid() ? 0 : static_cast<int>(m_ancestors.size() + m_subdirectories.size());
}

QVariant DirListModel::data(const QModelIndex &index, int role) const {
    const int row = index.row();
    const int ancestors = ancestorCount();
    if (!index.isValid() || row >= rowCount())
        return {};
    const bool ancestor = row < ancestors;
    switch (role) {
    case Qt::DisplayRole: {
        if (!ancestor)
            return displayFileName(m_subdirectories[row - ancestors]);
        const QString &dir = m_ancestors[row];
        return dir == u'/' ? dir : displayFileName(QFileInfo(dir).fileName());
    }
    case Qt::DecorationRole:
        return ancestor ? m_open : m_closed;
    case depthRole:
        return ancestor ? row : ancestors;
    case pathRole:
        return ancestor ? m_ancestors[row] : m_prefix + m_subdirectories[row - ancestors];
    default:
        return {};
    }
}

DirList::DirList(QWidget *parent)
    : QListView(parent), m_model(this, style()->standardIcon(QStyle::SP_DirOpenIcon),
                                 style()->standardIcon(QStyle::SP_DirClosedIcon)) {
    setModel(&m_model);
    setItemDelegate(new IndentDelegate(this));
    setHorizontalScrollBarPolicy(Qt::ScrollBarAlwaysOff);
    setEditTriggers(QAbstractItemView::NoEditTriggers);
    setSelectionMode(QAbstractItemView::SingleSelection);
    setUniformItemSizes(true);
    QString problem;
    m_path = cleanDirectoryPath(startDirectory(&problem));
    if (!problem.isEmpty())
        reportError(window()->windowTitle(), problem);
    fill(m_path, readStartDirectory(this, m_path, EntryKind::Directories));
    m_watch.watch(m_path, true);
    connect(this, &QAbstractItemView::activated, this, &DirList::open);
    connect(&m_watch, &DirectoryWatch::changed, this, &DirList::refresh);
}

QModelIndex DirList::indexOf(const QString &text) const {
    for (int row = 0; row < m_model.rowCount(); ++row) {
        const QModelIndex index = m_model.index(row);
        if (index.data().toString() == text)
            return index;
    }
    return {};
}

void DirList::setPath(const QString &path) {
    const QString clean = cleanDirectoryPath(path);
    if (!isDirectoryPath(clean))
        throw RuntimeError(QStringLiteral("Cannot open the directory %1: it does not exist or "
                                          "is not a directory.")
                               .arg(quoted(path)));
    const QStringList subdirectories = readDirectory(clean, EntryKind::Directories); // may raise
    const bool differs = clean != m_path;
    m_path = clean;
    fill(clean, subdirectories);
    m_watch.watch(clean, true);
    if (differs)
        emit changed();
}

void DirList::refresh() {
    if (!isDirectoryPath(m_path)) {
        // Removed or renamed: on to the nearest ancestor that is still there, a new path.
        try {
            setPath(nearestExistingDirectory(m_path));
        } catch (const RuntimeError &error) {
            reportError(window()->windowTitle(), error.message());
        }
        return;
    }
    QStringList subdirectories;
    try {
        subdirectories = readDirectory(m_path, EntryKind::Directories);
    } catch (const RuntimeError &) {
        return; // unreadable for now; the next change tries again
    }
    if (subdirectories == m_model.subdirectories())
        return;
    const QString selected = currentIndex().data(DirListModel::pathRole).toString();
    const int scroll = verticalScrollBar()->value();
    fill(m_path, subdirectories);
    for (int row = 0; row < m_model.rowCount(); ++row) {
        if (m_model.index(row).data(DirListModel::pathRole).toString() == selected) {
            setCurrentIndex(m_model.index(row));
            break;
        }
    }
    verticalScrollBar()->setValue(scroll);
}

void DirList::fill(const QString &path, const QStringList &subdirectories) {
    m_model.show(path, ancestorsOf(path), subdirectories);
    setCurrentIndex(m_model.index(m_model.ancestorCount() - 1)); // the open directory
}

void DirList::open(const QModelIndex &index) {
    // The user opened an entry: no handler of the window is running, so the list reports a
    // directory that cannot be opened itself (it may have gone since it was listed).
    try {
        setPath(index.data(DirListModel::pathRole).toString());
    } catch (const RuntimeError &error) {
        setCurrentIndex(m_model.index(m_model.ancestorCount() - 1));
        reportError(window()->windowTitle(), error.message());
    }
}

FileList::FileList(QWidget *parent) : QListView(parent) {
    setModel(&m_model);
    setUniformItemSizes(true);
    setEditTriggers(QAbstractItemView::NoEditTriggers);
    setSelectionMode(QAbstractItemView::SingleSelection);
    m_path = cleanDirectoryPath(startDirectory());
    m_model.setStringList(readStartDirectory(this, m_path, EntryKind::Files));
    m_watch.watch(m_path);
    connect(&m_watch, &DirectoryWatch::changed, this, &FileList::refresh);
    connect(&m_reading, &QFutureWatcherBase::finished, this, [this] {
        const std::optional<QStringList> files = m_reading.result();
        if (files)
            showFiles(m_readingPath, *files);
        if (std::exchange(m_readAgain, false))
            refresh();
    });
    // Only a selection counts: focus alone makes an entry current without selecting it.
    connect(selectionModel(), &QItemSelectionModel::selectionChanged, this,
            [this](const QItemSelection &selected) {
                if (selected.isEmpty() || m_refreshing)
                    return;
                m_selectionChangedSincePress = true;
                emit fileClicked();
            });
    // A click on the entry that is already selected is a click too.
    connect(this, &QAbstractItemView::clicked, this, [this] {
        if (!m_selectionChangedSincePress)
            emit fileClicked();
    });
}

void FileList::setPath(const QString &path) {
    const QString clean = cleanDirectoryPath(path);
    QStringList files = readDirectory(clean, EntryKind::Files);
    m_path = clean;
    m_model.setStringList(std::move(files));
    m_watch.watch(clean);
}

void FileList::refresh() {
    if (m_reading.isRunning()) {
        m_readAgain = true;
        return;
    }
    m_readingPath = m_path;
    m_reading.setFuture(QtConcurrent::run([path = m_path]() -> std::optional<QStringList> {
        try {
            return readDirectory(path, EntryKind::Files);
        } catch (const RuntimeError &) {
            return std::nullopt; // gone: the directory list moves on, and this list with it
        }
    }));
}

void FileList::showFiles(const QString &path, const QStringList &files) {
    if (path != m_path || files == m_model.stringList())
        return;
    const QString selected = fileName();
    const int scroll = verticalScrollBar()->value();
    m_refreshing = true;
    m_model.setStringList(files);
    if (const qsizetype row = files.indexOf(selected); !selected.isEmpty() && row >= 0)
        selectionModel()->setCurrentIndex(m_model.index(static_cast<int>(row)),
                                          QItemSelectionModel::ClearAndSelect);
    verticalScrollBar()->setValue(scroll);
    m_refreshing = false;
}

void FileList::keyPressEvent(QKeyEvent *event) {
    // The first Down picks the first file, though focus alone made it current unselected.
    if (event->key() == Qt::Key_Down && event->modifiers() == Qt::NoModifier &&
        !selectionModel()->hasSelection() && m_model.rowCount() > 0) {
        setCurrentIndex(m_model.index(0));
        return;
    }
    QListView::keyPressEvent(event);
}

QString FileList::fileName() const {
    const QModelIndex current = currentIndex();
    return current.isValid() && selectionModel()->isSelected(current)
               ? current.data(Qt::EditRole).toString()
               : QString();
}

QVariant FileNameModel::data(const QModelIndex &index, int role) const {
    if (role == Qt::DisplayRole)
        return displayFileName(QStringListModel::data(index, Qt::EditRole).toString());
    return QStringListModel::data(index, role);
}

void FileList::mousePressEvent(QMouseEvent *event) {
    m_selectionChangedSincePress = false;
    QListView::mousePressEvent(event);
}
