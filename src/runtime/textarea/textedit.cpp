/*
 * Keeps the changes done and undone in two lists. record joins a change to the open last step when
 * it carries on a run of typing or deleting, and taking a step moves it to the other list and
 * closes it.
 */
#include "textedit.h"

void EditHistory::clear() {
    m_done.clear();
    m_undone.clear();
    m_open = false;
}

void EditHistory::record(TextChange change, Kind kind) {
    // Once a new change is made, anything undone can no longer be redone.
    m_undone.clear();
    if (m_open && kind == m_lastKind && kind != Kind::Other && !m_done.empty()) {
        TextChange &last = m_done.back();
        if (kind == Kind::Typing && change.removed.isEmpty() &&
            change.position == last.position + last.inserted.size()) {
            last.inserted.append(change.inserted);
            return;
        }
        if (kind == Kind::Deleting && change.inserted.isEmpty() && last.inserted.isEmpty()) {
            // Backspace removes text just before the step's start, so that text goes in front and
            // the step's position moves back.
            if (change.position + change.removed.size() == last.position) { // Backspace
                last.removed.prepend(change.removed);
                last.position = change.position;
                return;
            }
            if (change.position == last.position) { // Delete
                last.removed.append(change.removed);
                return;
            }
        }
    }
    m_done.push_back(std::move(change));
    m_lastKind = kind;
    m_open = kind != Kind::Other;
}

const TextChange &EditHistory::takeUndo() {
    m_undone.push_back(std::move(m_done.back()));
    m_done.pop_back();
    m_open = false;
    return m_undone.back();
}

const TextChange &EditHistory::takeRedo() {
    m_done.push_back(std::move(m_undone.back()));
    m_undone.pop_back();
    m_open = false;
    return m_done.back();
}
