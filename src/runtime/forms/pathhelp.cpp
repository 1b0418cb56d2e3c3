#include "pathhelp.h"

#include "controls.h"
#include "error.h"
#include "filesystem.h"

#include <QAbstractItemView>
#include <QCompleter>
#include <QCoreApplication>
#include <QDir>
#include <QKeyEvent>
#include <QStringListModel>

#include <algorithm>
#include <utility>

CommandHistory::CommandHistory(TextField *field) : QObject(field), m_field(field) {
    field->installEventFilter(this);
    // An edit ends the browsing: the next Up starts again from the newest.
    connect(field, &QLineEdit::textEdited, this, [this] { m_at = -1; });
}

void CommandHistory::add(const QString &commandLine) {
    m_at = -1;
    if (commandLine.trimmed().isEmpty() ||
        (!m_entries.isEmpty() && m_entries.last() == commandLine))
        return;
    m_entries.append(commandLine);
    if (m_entries.size() > 200)
        m_entries.removeFirst();
}

bool CommandHistory::eventFilter(QObject *watched, QEvent *event) {
    if (watched != m_field || event->type() != QEvent::KeyPress)
        return false;
    const auto *key = static_cast<QKeyEvent *>(event);
    if ((key->modifiers() & ~Qt::KeypadModifier) != Qt::NoModifier ||
        (key->key() != Qt::Key_Up && key->key() != Qt::Key_Down) || m_entries.isEmpty())
        return false;
    if (key->key() == Qt::Key_Up) {
        if (m_at < 0) {
            m_typed = m_field->text();
            m_at = m_entries.size();
        }
        m_at = std::max<qsizetype>(m_at - 1, 0);
        m_field->setText(m_entries[m_at]);
    } else if (m_at >= 0) {
        ++m_at;
        m_field->setText(m_at < m_entries.size() ? m_entries[m_at] : m_typed);
        if (m_at == m_entries.size())
            m_at = -1;
    }
    return true;
}

PathCompletion::PathCompletion(TextField *field)
    : QObject(field), m_field(field), m_completer(new QCompleter(this)),
      m_model(new QStringListModel(this)) {
    m_completer->setModel(m_model);
    m_completer->setWidget(field);
    m_completer->setCompletionMode(QCompleter::PopupCompletion);
    m_completer->setCaseSensitivity(Qt::CaseSensitive); // as the system sees names
    m_completer->setMaxVisibleItems(10);
    m_completer->popup()->setObjectName(QStringLiteral("Completions"));
    //: The popup list of names that complete what is typed in the path field.
    m_completer->popup()->setAccessibleName(
        QCoreApplication::translate("PathField", "Completions"));
    // Once the field has taken the edit into its exact text, which it does on textChanged, told
    // after textEdited: at once, before the next key. A popup left for the text before the edit
    // would take the keys meant for the field (Up, for the history) when keys come together.
    connect(field, &QLineEdit::textEdited, this, [this] { m_edited = true; });
    connect(field, &QLineEdit::textChanged, this, [this] {
        if (std::exchange(m_edited, false))
            edited();
    });
    connect(m_completer, qOverload<const QString &>(&QCompleter::activated), this,
            &PathCompletion::take);
}

void PathCompletion::edited() {
    const QString text = m_field->text();
    if (m_field->cursorPosition() != m_field->QLineEdit::text().size()) {
        m_completer->popup()->hide();
        return;
    }
    const qsizetype space = text.lastIndexOf(u' ');
    m_head = text.left(space + 1);
    m_word = text.mid(space + 1);
    const qsizetype slash = m_word.lastIndexOf(u'/');
    const bool firstWord = m_head.trimmed().isEmpty();
    if (m_word.isEmpty() || (slash < 0 && !firstWord)) {
        m_completer->popup()->hide();
        return;
    }
    const QString key = slash < 0 ? QString() : m_word.left(slash + 1);
    if (key == m_key && (!m_names.isEmpty() || !m_listings.empty())) {
        offer();
        return;
    }
    for (OffThreadRequest &request : m_listings)
        request.cancel();
    m_listings.clear();
    m_key = key;
    m_names.clear();
    m_model->setStringList({});
    m_completer->popup()->hide();

    QStringList folders;
    if (key.isEmpty()) {
        for (const QString &entry : qEnvironmentVariable("PATH").split(u':'))
            if (entry.startsWith(u'/'))
                folders.append(entry); // as the launch looks programs up
    } else {
        folders.append(key);
    }
    for (const QString &folder : folders) {
        // A relative folder is the current directory's, as the launch takes it; the path
        // names its volume.
        const QString absolute =
            folder.startsWith(u'/') ? folder : QDir::currentPath() + u'/' + folder;
        m_listings.push_back(runOffThread<QStringList>(
            this,
            {.path = absolute,
             .kind = QStringLiteral("completion"),
             .shared = true,
             .failure = {QCoreApplication::translate("OffThread",
                                                     "The directory %1 could not be read: %2."),
                         quoted(absolute)}},
            [folder, programs = key.isEmpty()] {
                DirectoryEntries entries = listDirectory(folder);
                if (programs)
                    return entries.files;
                QString prefix = folder.endsWith(u'/') ? folder : folder + u'/';
                QStringList names;
                for (const QString &name : entries.directories)
                    names.append(prefix + name + u'/');
                for (const QString &name : entries.files)
                    names.append(prefix + name);
                return names;
            },
            [this, key](QStringList names) { listed(key, names); },
            [](const QString &) {})); // a folder that cannot be read offers nothing
    }
}

void PathCompletion::listed(const QString &key, const QStringList &names) {
    if (key != m_key)
        return;
    m_names += names;
    sortNames(m_names);
    m_names.removeDuplicates();
    m_model->setStringList(m_names);
    offer();
}

void PathCompletion::offer() {
    if (!m_field->hasFocus() || m_word.isEmpty()) {
        m_completer->popup()->hide();
        return;
    }
    m_completer->setCompletionPrefix(m_word);
    const bool nothingMore =
        m_completer->completionCount() == 0 ||
        (m_completer->completionCount() == 1 && m_completer->currentCompletion() == m_word);
    if (nothingMore)
        m_completer->popup()->hide();
    else
        m_completer->complete();
}

void PathCompletion::take(const QString &candidate) {
    m_field->setText(m_head + candidate);
    m_field->setCursorPosition(m_field->QLineEdit::text().size());
    if (candidate.endsWith(u'/'))
        edited(); // on into the folder
    else
        m_completer->popup()->hide();
}
