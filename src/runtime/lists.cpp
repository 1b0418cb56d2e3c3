/*
 * Three list widgets for picking a volume, a directory and a file, each starting from the current
 * directory. DriveList emits changed only when activation picks a different entry from the last.
 * DirList shows the chain of ancestors of its path, then that path's subdirectories one level
 * deeper, with indentation by depth drawn by the delegate; setPath reads before it changes any
 * state. FileList keeps names in a string model and emits fileClicked once per selection or per
 * click on the entry already selected.
 */
#include "lists.h"

#include "error.h"
#include "filesystem.h"
#include "report.h"

#include <QDir>
#include <QFileInfo>
#include <QMouseEvent>
#include <QStyledItemDelegate>

namespace {
// Roles on DirList items: the depth drives the delegate's indent, and the path is the absolute
// directory opened when the item is activated.
constexpr int depthRole = Qt::UserRole + 1;
constexpr int pathRole = Qt::UserRole + 2;

// Indents each entry by its depth in the tree.
class IndentDelegate : public QStyledItemDelegate {
  public:
    using QStyledItemDelegate::QStyledItemDelegate;
    void paint(QPainter *painter, const QStyleOptionViewItem &option,
               const QModelIndex &index) const override {
        QStyleOptionViewItem indented(option);
        // Example: a font height of 15 gives an indent of 10 px, so an entry at depth 2 starts 20
        // px to the right.
        indented.rect.setLeft(option.rect.left() + index.data(depthRole).toInt() * indent(option));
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
    // The parent of "/" is "/", which equals the head of the chain, so the loop stops at the root.
    // For "/a/b": "/a" is prepended, then "/", then the parent "/" equals the head.
    for (QString p = QFileInfo(path).path(); p != chain.first(); p = QFileInfo(p).path())
        chain.prepend(p);
    return chain;
}

// The lists start in the current directory. If it cannot be read (removed, or no permission), a
// list starts empty and says why, rather than keeping its window from opening.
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
    // absolutePath resolves a relative path against the current directory; cleanPath then drops
    // "." and folds ".." textually, so "/a/b/../c" becomes "/a/c".
    return QDir::cleanPath(QDir(path).absolutePath());
}

DriveList::DriveList(QWidget *parent) : QComboBox(parent) {
    const QStringList volumes = mountedVolumes();
    addItems(volumes);
    // When the current directory's volume is not among the listed ones, indexOf gives -1 and no
    // entry is current.
    setCurrentIndex(volumes.indexOf(volumeOf(QDir::currentPath(), volumes)));
    m_lastIndex = currentIndex();
    connect(this, &QComboBox::activated, this, [this](int index) {
        // activated fires even when the same entry is picked again; this check keeps changed for a
        // real switch of volume.
        if (index == m_lastIndex)
            return;
        m_lastIndex = index;
        emit changed();
    });
}

DirList::DirList(QWidget *parent) : QListWidget(parent) {
    setItemDelegate(new IndentDelegate(this));
    setHorizontalScrollBarPolicy(Qt::ScrollBarAlwaysOff);
    setUniformItemSizes(true);
    m_path = cleanDirectoryPath(QDir::currentPath());
    fill(m_path, readStartDirectory(this, m_path, EntryKind::Directories));
    connect(this, &QListWidget::itemActivated, this, &DirList::open);
}

void DirList::setPath(const QString &path) {
    const QString clean = cleanDirectoryPath(path);
    // Both the check and the read come before m_path and the contents change, so a failure leaves
    // the list as it was.
    if (!QFileInfo(clean).isDir())
        throw RuntimeError(QStringLiteral("Cannot open the directory %1: it does not exist or "
                                          "is not a directory.")
                               .arg(quoted(path)));
    const QStringList subdirectories = readDirectory(clean, EntryKind::Directories); // may raise
    const bool differs = clean != m_path;
    m_path = clean;
    fill(clean, subdirectories);
    // Reopening the current directory refreshes the entries without emitting changed.
    if (differs)
        emit changed();
}

void DirList::fill(const QString &path, const QStringList &subdirectories) {
    clear();
    const QIcon openIcon = style()->standardIcon(QStyle::SP_DirOpenIcon);
    const QIcon closedIcon = style()->standardIcon(QStyle::SP_DirClosedIcon);
    const QStringList chain = ancestorsOf(path);
    int depth = 0;
    for (const QString &dir : chain) {
        const QString name = QDir(dir).isRoot() ? dir : QFileInfo(dir).fileName();
        auto *item = new QListWidgetItem(openIcon, name, this);
        item->setData(depthRole, depth++);
        item->setData(pathRole, dir);
    }
    // The chain always holds the path itself as its last entry, so the last row exists and is the
    // current directory.
    QListWidgetItem *current = item(count() - 1);
    for (const QString &name : subdirectories) {
        auto *item = new QListWidgetItem(closedIcon, name, this);
        // After the ancestor loop, depth equals the chain's length, one deeper than the path's own
        // entry.
        item->setData(depthRole, depth);
        item->setData(pathRole, QDir(path).filePath(name));
    }
    setCurrentItem(current);
}

void DirList::open(QListWidgetItem *item) {
    // The user opened an entry: no handler of the window is running, so the list reports a
    // directory that cannot be opened itself (it may have gone since it was listed).
    try {
        setPath(item->data(pathRole).toString());
    } catch (const RuntimeError &error) {
        // The current directory's row is the chain length minus one; for "/a/b" that is row 2.
        setCurrentRow(static_cast<int>(ancestorsOf(m_path).size()) - 1);
        reportError(window()->windowTitle(), error.message());
    }
}

FileList::FileList(QWidget *parent) : QListView(parent) {
    setModel(&m_model);
    setUniformItemSizes(true);
    setEditTriggers(QAbstractItemView::NoEditTriggers);
    setSelectionMode(QAbstractItemView::SingleSelection);
    m_path = cleanDirectoryPath(QDir::currentPath());
    m_model.setStringList(readStartDirectory(this, m_path, EntryKind::Files));
    // Only a selection counts: focus alone makes an entry current without selecting it.
    connect(selectionModel(), &QItemSelectionModel::selectionChanged, this,
            [this](const QItemSelection &selected) {
                if (selected.isEmpty())
                    return;
                // This press has already emitted fileClicked, so the clicked handler must not emit
                // it again.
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
    // The path and the model change only after the read returns, so a failed read keeps the
    // previous listing.
    QStringList files = readDirectory(clean, EntryKind::Files);
    m_path = clean;
    m_model.setStringList(std::move(files));
}

QString FileList::fileName() const {
    const QModelIndex current = currentIndex();
    // Returns an empty string when nothing is selected, even if focus has made an entry current.
    return current.isValid() && selectionModel()->isSelected(current) ? current.data().toString()
                                                                      : QString();
}

void FileList::mousePressEvent(QMouseEvent *event) {
    // Reset before the base handler, which may change the selection and set the flag during this
    // press.
    m_selectionChangedSincePress = false;
    QListView::mousePressEvent(event);
}
