#include "lists.h"

#include "bidi.h"
#include "error.h"
#include "filenames.h"
#include "filesystem.h"
#include "offthread.h"
#include "report.h"

#include <QAccessibleWidget>
#include <QApplication>
#include <QDir>
#include <QFileInfo>
#include <QMouseEvent>
#include <QPointer>
#include <QScrollBar>
#include <QSet>
#include <QSocketNotifier>
#include <QStylePainter>
#include <QStyledItemDelegate>

#include <algorithm>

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
            return static_cast<const DriveList *>(widget())->drive();
        return QAccessibleWidget::text(type);
    }
    // Its items, as Qt's own combo boxes give them: the popup list, shown or not.
    int childCount() const override { return 1; }
    QAccessibleInterface *child(int index) const override {
        return index == 0 ? QAccessible::queryAccessibleInterface(list()->view()) : nullptr;
    }
    int indexOfChild(const QAccessibleInterface *child) const override {
        return child && child->object() == list()->view() ? 0 : -1;
    }

  private:
    DriveList *list() const { return static_cast<DriveList *>(widget()); }
};

// One row of the directory list as an item of a tree: its level, and whether it is open (the
// ancestors and the open directory) or closed (the subdirectories).
class DirItemAccessible : public QAccessibleInterface {
  public:
    DirItemAccessible(DirList *list, int row) : m_list(list), m_row(row) {}
    bool isValid() const override { return m_list && m_row < m_list->model()->rowCount(); }
    QObject *object() const override { return nullptr; }
    QWindow *window() const override { return m_list->window()->windowHandle(); }
    QAccessibleInterface *parent() const override {
        return QAccessible::queryAccessibleInterface(m_list);
    }
    QAccessibleInterface *child(int) const override { return nullptr; }
    int childCount() const override { return 0; }
    int indexOfChild(const QAccessibleInterface *) const override { return -1; }
    QAccessibleInterface *childAt(int, int) const override { return nullptr; }
    void setText(QAccessible::Text, const QString &) override {}
    QAccessible::Role role() const override { return QAccessible::TreeItem; }

    QString text(QAccessible::Text type) const override {
        if (!isValid())
            return {};
        const QModelIndex index = m_list->model()->index(m_row, 0);
        if (type == QAccessible::Name)
            return index.data().toString();
        if (type != QAccessible::Description)
            return {};
        const int level = index.data(DirListModel::depthRole).toInt() + 1;
        const int open = ancestors() - 1;
        if (m_row < open)
            return DirList::tr("level %1, above the open directory").arg(level);
        if (m_row == open)
            return DirList::tr("level %1, the open directory").arg(level);
        return DirList::tr("level %1, in the open directory").arg(level);
    }

    QAccessible::State state() const override {
        QAccessible::State state;
        if (!isValid())
            return state;
        const QModelIndex index = m_list->model()->index(m_row, 0);
        state.selectable = state.focusable = true;
        state.expandable = true;
        state.expanded = m_row < ancestors();
        state.collapsed = !state.expanded;
        state.selected = m_list->selectionModel()->isSelected(index);
        state.focused = m_list->hasFocus() && m_list->currentIndex() == index;
        state.invisible = m_list->visualRect(index).isEmpty();
        return state;
    }

    QRect rect() const override {
        const QRect local = m_list->visualRect(m_list->model()->index(m_row, 0));
        return QRect(m_list->viewport()->mapToGlobal(local.topLeft()), local.size());
    }

  private:
    int ancestors() const {
        const auto *model = static_cast<const DirListModel *>(m_list->model());
        return model->ancestorCount();
    }

    QPointer<DirList> m_list;
    int m_row;
};

// The directory list as a tree: one item for each row, made when first asked for.
class DirListAccessible : public QAccessibleWidget {
  public:
    explicit DirListAccessible(DirList *list) : QAccessibleWidget(list, QAccessible::Tree) {}
    ~DirListAccessible() override {
        for (const QAccessible::Id id : std::as_const(m_items))
            QAccessible::deleteAccessibleInterface(id);
    }
    int childCount() const override { return list()->model()->rowCount(); }
    QAccessibleInterface *child(int index) const override {
        if (index < 0 || index >= childCount())
            return nullptr;
        if (const auto it = m_items.constFind(index); it != m_items.cend())
            return QAccessible::accessibleInterface(*it);
        auto *item = new DirItemAccessible(list(), index);
        m_items.insert(index, QAccessible::registerAccessibleInterface(item));
        return item;
    }
    int indexOfChild(const QAccessibleInterface *child) const override {
        for (auto it = m_items.cbegin(); it != m_items.cend(); ++it)
            if (QAccessible::accessibleInterface(it.value()) == child)
                return it.key();
        return -1;
    }
    QAccessibleInterface *childAt(int x, int y) const override {
        const QPoint local = list()->viewport()->mapFromGlobal(QPoint(x, y));
        const QModelIndex index = list()->indexAt(local);
        return index.isValid() ? child(index.row()) : nullptr;
    }

  private:
    DirList *list() const { return static_cast<DirList *>(widget()); }
    mutable QHash<int, QAccessible::Id> m_items;
};

QAccessibleInterface *accessibleFactory(const QString &className, QObject *object) {
    if (!object || !object->isWidgetType())
        return nullptr;
    if (className == u"DriveList")
        return new DriveListAccessible(static_cast<DriveList *>(object));
    if (className == u"DirList")
        return new DirListAccessible(static_cast<DirList *>(object));
    return nullptr;
}

void installAccessibleLists() {
    static const bool installed = (QAccessible::installFactory(accessibleFactory), true);
    Q_UNUSED(installed);
}

// Shows each entry's name isolated (bidi.h): a name reads as written in a list of either
// direction. Only the drawing: the rows' texts, which screen readers read, stay the names.
class NameDelegate : public QStyledItemDelegate {
  public:
    using QStyledItemDelegate::QStyledItemDelegate;
    QString displayText(const QVariant &value, const QLocale &locale) const override {
        return isolated(QStyledItemDelegate::displayText(value, locale));
    }
};

// Indents each entry by its depth in the tree.
class IndentDelegate : public NameDelegate {
  public:
    using NameDelegate::NameDelegate;
    void paint(QPainter *painter, const QStyleOptionViewItem &option,
               const QModelIndex &index) const override {
        QStyleOptionViewItem indented(option);
        const int by = index.data(DirListModel::depthRole).toInt() * indent(option);
        // Right to left, the tree grows from the right edge.
        if (option.direction == Qt::RightToLeft)
            indented.rect.setRight(option.rect.right() - by);
        else
            indented.rect.setLeft(option.rect.left() + by);
        NameDelegate::paint(painter, indented, index);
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

// Whether a window of the program is on the screen: a directory the kernel will not watch is
// read again every few seconds, but not for windows nobody sees.
bool anyWindowShown() {
    const QWidgetList windows = QApplication::topLevelWidgets();
    return std::any_of(windows.begin(), windows.end(),
                       [](const QWidget *w) { return w->isVisible() && !w->isMinimized(); });
}

// The limits are the machine's, not a directory's: each is said once for the program's run.
void reportRefusedWatch(QWidget *list, const WatchRefusal &refusal) {
    static QSet<WatchRefusal::Limit> told;
    if (told.contains(refusal.limit))
        return;
    told.insert(refusal.limit);
    QString message;
    switch (refusal.limit) {
    case WatchRefusal::Watches:
        message = DirList::tr("The system will not follow more directories for changes (its "
                              "limit of watches is reached), beginning with %1. The lists read "
                              "it again every few seconds instead, so changes may show late.")
                      .arg(quoted(refusal.directory));
        break;
    case WatchRefusal::Instances:
        message = DirList::tr("The system will not follow directories for changes (its limit of "
                              "inotify instances per user, %2, is reached), beginning with %1. "
                              "The lists read them again every few seconds instead, so changes "
                              "may show late.")
                      .arg(quoted(refusal.directory),
                           isolated(QStringLiteral("fs.inotify.max_user_instances")));
        break;
    case WatchRefusal::NoInstance:
        message = DirList::tr("The system will not follow directories for changes (%2), "
                              "beginning with %1. The lists read them again every few seconds "
                              "instead, so changes may show late.")
                      .arg(quoted(refusal.directory), systemReason(refusal.error));
        break;
    }
    reportError(list, message);
}
} // namespace

QString cleanDirectoryPath(const QString &path) {
    return QDir::cleanPath(QDir(path).absolutePath());
}

DriveList::DriveList(QWidget *parent) : QComboBox(parent) {
    installAccessibleLists();
    connect(this, &QComboBox::activated, this, [this](int index) {
        if (index == m_lastIndex)
            return;
        m_lastIndex = index;
        emit changed();
    });
    // The kernel marks the mount table when a volume is mounted or unmounted: poll() reports
    // POLLPRI on it, which a notifier of type Exception waits for. Nothing is polled by time.
    // Opened before the first reading, so that a volume mounted in between is not missed.
    m_mountTable = ::open("/proc/self/mountinfo", O_RDONLY | O_CLOEXEC);
    if (m_mountTable >= 0) {
        auto *notifier = new QSocketNotifier(m_mountTable, QSocketNotifier::Exception, this);
        connect(notifier, &QSocketNotifier::activated, this, &DriveList::refresh);
    }
    refresh();
}

DriveList::~DriveList() {
    // The notifier goes first, so that it never watches a descriptor that is closed (or by
    // then another file's).
    qDeleteAll(findChildren<QSocketNotifier *>(Qt::FindDirectChildrenOnly));
    if (m_mountTable >= 0)
        ::close(m_mountTable);
}

void DriveList::refresh() {
    struct Volumes {
        QStringList volumes;
        QString home; // the one that holds the current directory
    };
    m_reading.run<Volumes>(
        {.path = QStringLiteral("/proc/self/mountinfo"),
         .kind = QStringLiteral("volumes"),
         .shared = true,
         .failure = {QCoreApplication::translate("OffThread",
                                                 "The list of volumes could not be read: %1.")}},
        [] {
            const QStringList volumes = mountedVolumes();
            return Volumes{volumes, volumeOf(startDirectory(), volumes)};
        },
        [this](const Volumes &read) { showVolumes(read.volumes, read.home); },
        [this](const QString &message) { reportError(this, message); });
}

QString DriveList::drive() const {
    const QVariant path = currentData();
    return path.isValid() ? path.toString() : currentText();
}

// As QComboBox draws itself, the chosen volume isolated: a mount point reads as written in a
// window of either direction.
void DriveList::paintEvent(QPaintEvent *) {
    QStylePainter painter(this);
    painter.setPen(palette().color(QPalette::Text));
    QStyleOptionComboBox option;
    initStyleOption(&option);
    painter.drawComplexControl(QStyle::CC_ComboBox, option);
    option.currentText = isolated(option.currentText);
    painter.drawControl(QStyle::CE_ComboBoxLabel, option);
}

void DriveList::showVolumes(const QStringList &volumes, const QString &home) {
    QStringList shown;
    for (int i = 0; i < count(); ++i)
        shown.append(itemData(i).toString());
    if (m_filled && volumes == shown)
        return;
    const QString chosen = m_filled ? drive() : home;
    clear();
    for (const QString &volume : volumes)
        addItem(displayFileName(volume), volume);
    int index = static_cast<int>(volumes.indexOf(chosen));
    const bool gone = index < 0 && m_filled;
    if (index < 0)
        index = static_cast<int>(volumes.indexOf(home));
    setCurrentIndex(index);
    m_lastIndex = index;
    m_filled = true;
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

DirectoryFollower::DirectoryFollower(QAbstractItemView *view) : QObject(view), m_view(view) {
    static const bool pollingRule = (DirectoryWatch::setPollingAllowed(anyWindowShown), true);
    Q_UNUSED(pollingRule);
    m_busy.setSingleShot(true);
    m_busy.setInterval(300);
    connect(&m_busy, &QTimer::timeout, this,
            [this] { m_view->viewport()->setCursor(Qt::BusyCursor); });
}

void DirectoryFollower::follow(const QString &path) {
    if (m_shown && m_shown->path() == path)
        return;
    disconnect(m_shownConnection);
    m_shown = DirectorySource::follow(path);
    m_shownConnection =
        connect(m_shown.get(), &DirectorySource::read, this, &DirectoryFollower::refreshed);
    if (const std::optional<WatchRefusal> &refusal = m_shown->refusal())
        reportRefusedWatch(m_view, *refusal);
    connect(m_shown.get(), &DirectorySource::refused, m_view,
            [view = m_view](const WatchRefusal &refusal) { reportRefusedWatch(view, refusal); });
}

void DirectoryFollower::open(const QString &path) {
    cancelOpening();
    const quint64 request = m_requests.next();
    m_opening = DirectorySource::follow(path);
    m_openingConnection = connect(
        m_opening.get(), &DirectorySource::read, this,
        [this, request, path](const DirectoryRead &result) { take(request, path, result); });
    if (m_opening->latest()) {
        take(request, path, *m_opening->latest()); // read already, for another list
        return;
    }
    m_busy.start();
}

void DirectoryFollower::cancelOpening() {
    m_requests.voidAll();
    disconnect(m_openingConnection);
    m_opening.reset();
    settle();
}

void DirectoryFollower::take(quint64 request, const QString &path, const DirectoryRead &result) {
    if (!m_requests.isLatest(request))
        return; // answers a request that a newer one replaced
    disconnect(m_openingConnection);
    const QSharedPointer<DirectorySource> source = std::exchange(m_opening, {});
    settle();
    if (!result.error.isEmpty()) {
        emit failed(result.error);
        return;
    }
    follow(path);
    emit opened(path, result);
    Q_UNUSED(source); // kept until here, so that follow() takes the same source
}

void DirectoryFollower::settle() {
    m_busy.stop();
    m_view->viewport()->unsetCursor();
}

DirList::DirList(QWidget *parent)
    : QListView(parent), m_model(this, style()->standardIcon(QStyle::SP_DirOpenIcon),
                                 style()->standardIcon(QStyle::SP_DirClosedIcon)) {
    installAccessibleLists();
    setModel(&m_model);
    setItemDelegate(new IndentDelegate(this));
    setHorizontalScrollBarPolicy(Qt::ScrollBarAlwaysOff);
    setEditTriggers(QAbstractItemView::NoEditTriggers);
    setSelectionMode(QAbstractItemView::SingleSelection);
    setUniformItemSizes(true);
    QString problem;
    m_path = cleanDirectoryPath(startDirectory(&problem));
    if (!problem.isEmpty())
        reportError(this, problem);
    fill(m_path, {}); // the subdirectories come with the first reading
    connect(&m_follower, &DirectoryFollower::opened, this, &DirList::opened);
    connect(&m_follower, &DirectoryFollower::refreshed, this, &DirList::refreshed);
    connect(&m_follower, &DirectoryFollower::failed, this,
            [this](const QString &message) { reportError(this, message); });
    m_follower.follow(m_path);
    connect(this, &QAbstractItemView::activated, this, &DirList::open);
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
    if (clean == m_path) {
        m_follower.cancelOpening(); // back to what is shown: an older request is void
        return;
    }
    m_follower.open(clean);
}

void DirList::opened(const QString &path, const DirectoryRead &result) {
    m_lastError.clear();
    const bool differs = path != m_path;
    m_path = path;
    fill(path, result.entries.directories);
    if (differs)
        emit changed();
}

void DirList::refreshed(const DirectoryRead &result) {
    if (result.gone) {
        // Removed or renamed: on to the nearest ancestor that is still there, a new path.
        if (!m_follower.isOpening() && result.nearest != m_path)
            setPath(result.nearest);
        return;
    }
    if (!result.error.isEmpty()) {
        report(result.error); // the list keeps what it showed
        return;
    }
    m_lastError.clear();
    const QStringList &subdirectories = result.entries.directories;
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

void DirList::report(const QString &message) {
    if (message == std::exchange(m_lastError, message))
        return;
    reportError(this, message);
}

void DirList::fill(const QString &path, const QStringList &subdirectories) {
    m_model.show(path, ancestorsOf(path), subdirectories);
    setCurrentIndex(m_model.index(m_model.ancestorCount() - 1)); // the open directory
}

void DirList::open(const QModelIndex &index) {
    // The user opened an entry; if it cannot be read (it may have gone since it was listed), the
    // list says so and the open directory stays current.
    setPath(index.data(DirListModel::pathRole).toString());
}

FileList::FileList(QWidget *parent) : QListView(parent) {
    setModel(&m_model);
    setItemDelegate(new NameDelegate(this));
    setUniformItemSizes(true);
    setEditTriggers(QAbstractItemView::NoEditTriggers);
    setSelectionMode(QAbstractItemView::SingleSelection);
    m_path = cleanDirectoryPath(startDirectory());
    connect(&m_follower, &DirectoryFollower::opened, this,
            [this](const QString &path, const DirectoryRead &result) {
                m_path = path;
                m_model.setStringList(result.entries.files);
            });
    connect(&m_follower, &DirectoryFollower::refreshed, this, [this](const DirectoryRead &result) {
        if (result.error.isEmpty())
            showFiles(result.entries.files);
    });
    connect(&m_follower, &DirectoryFollower::failed, this,
            [this](const QString &message) { reportError(this, message); });
    m_follower.follow(m_path);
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
    if (clean == m_path) {
        m_follower.cancelOpening();
        return;
    }
    m_follower.open(clean);
}

void FileList::showFiles(const QStringList &files) {
    if (files == m_model.stringList())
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
        const QModelIndex first = m_model.index(0);
        const bool currentAlready = currentIndex() == first;
        setCurrentIndex(first);
        // Qt tells a screen reader of a new current entry only: the first one is current
        // already, so it is told here, or the reader would hear nothing of it.
        if (currentAlready && QAccessible::isActive()) {
            QAccessibleEvent focus(this, QAccessible::Focus);
            focus.setChild(first.row()); // no row is hidden: the entry's row is its child
            QAccessible::updateAccessibility(&focus);
        }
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
