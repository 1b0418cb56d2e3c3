#include "error.h"

#include "bidi.h"

#include <QCoreApplication>
#include <QLocale>

#include <algorithm>
#include <clocale>
#include <cstring>
#include <locale.h>

namespace {
// The C library's messages in the program's language; null: the process's own locale.
locale_t reasonLocale = nullptr;
QLocale quoteLocale(QLocale::English);

// A locale for the C library's messages and their characters (LC_CTYPE too, or they would come
// back as ASCII with question marks), or null when the system has none of that name.
locale_t messagesLocale(const QByteArray &name) {
    return newlocale(LC_MESSAGES_MASK | LC_CTYPE_MASK, name.constData(), nullptr);
}

// The language of the process's message locale (LC_MESSAGES after setlocale), as Qt names it.
QLocale::Language processMessagesLanguage() {
    const char *name = std::setlocale(LC_MESSAGES, nullptr);
    if (!name || !std::strcmp(name, "C") || !std::strcmp(name, "POSIX"))
        return QLocale::C;
    QByteArray bare(name);
    bare.truncate(bare.indexOf('.') < 0 ? bare.size() : bare.indexOf('.'));
    return QLocale(QString::fromLatin1(bare)).language();
}
} // namespace

RuntimeError::RuntimeError(QString message)
    : m_message(std::move(message)), m_utf8(m_message.toUtf8()) {}

void setMessageLanguage(const QString &language) {
    if (reasonLocale)
        freelocale(reasonLocale);
    reasonLocale = nullptr;
    if (language.isEmpty()) {
        // English texts, English reasons: the C locale ignores LANGUAGE and LC_MESSAGES.
        quoteLocale = QLocale(QLocale::English);
        reasonLocale = messagesLocale("C.UTF-8");
        return;
    }
    quoteLocale = QLocale(language);
    if (processMessagesLanguage() == quoteLocale.language())
        return; // the process's own locale already speaks it
    reasonLocale = messagesLocale(quoteLocale.name().toLatin1() + ".UTF-8");
    // FIXME: without that locale on the system the reasons follow LC_MESSAGES, which may be
    // another language than the program's texts.
}

QString systemReason(int errnoValue) {
    if (reasonLocale)
        return QString::fromUtf8(strerror_l(errnoValue, reasonLocale));
    return QString::fromLocal8Bit(std::strerror(errnoValue));
}

QString quoted(const QString &text) {
    return quoteLocale.quoteString(isolated(elidedMiddle(text, quotedLengthLimit)));
}

QString elidedMiddle(const QString &text, qsizetype limit) {
    if (text.size() <= limit)
        return text;
    qsizetype headEnd = std::max<qsizetype>(limit / 2, 1);
    qsizetype tailStart = text.size() - std::max<qsizetype>(limit - headEnd, 1);
    if (text[headEnd - 1].isHighSurrogate() && text[headEnd].isLowSurrogate())
        --headEnd;
    if (text[tailStart].isLowSurrogate() && text[tailStart - 1].isHighSurrogate())
        ++tailStart;
    return QCoreApplication::translate("Messages", "%1… (%2 characters) …%3")
        .arg(text.left(headEnd), QLocale().toString(text.size()), text.mid(tailStart));
}
