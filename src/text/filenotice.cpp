/*
 * A tool-tip-coloured frame holding one row: a wrapping, mouse-selectable label and a Reload
 * button. It stays hidden until say() gives it a message; say() also hides it again on an empty
 * one. say() sets the label's text and accessible name, and shows the button only when asked.
 * heightFor() works out the height the row needs, so the owner can place it and keep room above
 * the text.
 */
#include "filenotice.h"

#include "accessibleevents.h"

#include <QAccessible>
#include <QHBoxLayout>
#include <QLabel>
#include <QPushButton>

FileNotice::FileNotice(QWidget *parent)
    : QFrame(parent), m_label(new QLabel(this)), m_reload(new QPushButton(this)) {
    setObjectName(QStringLiteral("FileNotice"));
    setFrameShape(QFrame::StyledPanel);
    setAutoFillBackground(true);
    setBackgroundRole(QPalette::ToolTipBase);
    m_label->setForegroundRole(QPalette::ToolTipText);
    m_label->setWordWrap(true);
    m_label->setTextInteractionFlags(Qt::TextSelectableByMouse);
    auto *row = new QHBoxLayout(this);
    row->setContentsMargins(6, 2, 2, 2);
    row->addWidget(m_label, 1);
    row->addWidget(m_reload, 0, Qt::AlignVCenter);
    m_reload->hide();
    hide();
    connect(m_reload, &QPushButton::clicked, this, &FileNotice::reloadClicked);
}

void FileNotice::say(const QString &message, bool offerReload) {
    // Compared before the text is set: the same message said again raises no new name-change or
    // alert event.
    const bool news = message != m_label->text();
    m_label->setText(message);
    m_label->setAccessibleName(message);
    m_reload->setVisible(offerReload);
    setVisible(!message.isEmpty());
    if (news && !message.isEmpty() && accessibleEventsWanted()) {
        QAccessibleEvent event(m_label, QAccessible::NameChanged);
        sendAccessibleEvent(&event);
        QAccessibleEvent alert(m_label, QAccessible::Alert);
        sendAccessibleEvent(&alert);
    }
}

QString FileNotice::message() const {
    return isHidden() ? QString() : m_label->text();
}

int FileNotice::heightFor(int width) const {
    // For example, with a button 80 wide at width 500, 88 is kept for the button and the label
    // wraps within 402; at width 100 the label's width is floored at 40.
    const int button = m_reload->isHidden() ? 0 : m_reload->sizeHint().width() + 8;
    const int text = m_label->heightForWidth(std::max(40, width - button - 10));
    return std::max(text, m_reload->isHidden() ? 0 : m_reload->sizeHint().height()) + 6;
}
