#include "error.h"

#include "bidi.h"
#include "reasons.h"

#include <QCoreApplication>
#include <QLocale>

#include <algorithm>
#include <cerrno>
#include <climits>
#include <clocale>
#include <cstring>
#include <locale.h>
#include <new>
#include <stdexcept>
#include <string.h>
#include <sys/resource.h>

namespace {
// The C library's messages in the program's language; null: the process's own locale.
locale_t reasonLocale = nullptr;
// Whether the C library gives its reasons in that language; if not, ours are used (reasons.h).
bool libraryReasonsFit = true;
QLocale quoteLocale(QLocale::English);

// A locale for the C library's messages and their characters (LC_CTYPE too, or they would come
// back as ASCII with question marks), or null when the system has none of that name.
locale_t messagesLocale(const QByteArray &name) {
    return newlocale(LC_MESSAGES_MASK | LC_CTYPE_MASK, name.constData(), nullptr);
}

QString libraryReason(int errnoValue) {
    if (reasonLocale)
        return QString::fromUtf8(strerror_l(errnoValue, reasonLocale));
    return QString::fromLocal8Bit(std::strerror(errnoValue));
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

QString FailureText::because(const QString &reason) const {
    if (sentence.isEmpty()) // work that did not say what it was
        return QCoreApplication::translate("OffThread", "A piece of work failed: %1.").arg(reason);
    return subject.isNull() ? sentence.arg(reason) : sentence.arg(subject, reason);
}

// The reasons are those of the work done off the window's thread (context "OffThread").
QString failedMessage(const FailureText &failure, const std::exception *error) {
    if (!error)
        return failure.because(
            QCoreApplication::translate("OffThread", "an error of an unknown kind occurred"));
    if (dynamic_cast<const std::bad_alloc *>(error) ||
        dynamic_cast<const std::length_error *>(error))
        return failure.because(
            QCoreApplication::translate("OffThread", "there was not enough memory"));
    return failure.because(QString::fromLocal8Bit(error->what()));
}

QString noThreadReason(const QString &why) {
    return QCoreApplication::translate("OffThread", "no thread could be started for it (%1)")
        .arg(why);
}

void setMessageLanguage(const QString &language) {
    if (reasonLocale)
        freelocale(reasonLocale);
    reasonLocale = nullptr;
    libraryReasonsFit = true;
    if (language.isEmpty()) {
        // English texts, English reasons: the C locale ignores LANGUAGE and LC_MESSAGES.
        quoteLocale = QLocale(QLocale::English);
        reasonLocale = messagesLocale("C.UTF-8");
        return;
    }
    quoteLocale = QLocale(language);
    // The process's own locale may speak it already; otherwise a locale of that language, if
    // the system has one.
    const bool processSpeaksIt = processMessagesLanguage() == quoteLocale.language();
    if (!processSpeaksIt)
        reasonLocale = messagesLocale(quoteLocale.name().toLatin1() + ".UTF-8");
    // Without such a locale the C library's reasons would come in the process's language, and
    // without its catalogue for the language in English.
    libraryReasonsFit = (processSpeaksIt || reasonLocale) &&
                        libraryReason(ENOENT) != QLatin1String(reasonSourceText(ENOENT));
}

QString systemReason(int errnoValue) {
    // The limit the program reached is named with its number: "Too many open files" says
    // neither which limit nor how to raise it (`ulimit -n`, `prlimit --nofile`).
    // FIXME: at that limit Qt fails first wherever it needs a descriptor of its own: a thread it
    // starts to draw gets no pipe for its event loop and GLib ends the process; an X
    // shared-memory segment fails and the X connection breaks. A few descriptors kept in reserve
    // and let go at the first EMFILE would leave the room to say so.
    rlimit files{};
    if (errnoValue == EMFILE && ::getrlimit(RLIMIT_NOFILE, &files) == 0 &&
        files.rlim_cur != RLIM_INFINITY && files.rlim_cur <= INT_MAX) {
        // Counted apart: lupdate does not follow a template argument inside the call.
        const int limit = static_cast<int>(files.rlim_cur);
        return QCoreApplication::translate(
            "SystemReason", "the program has reached its limit of %n open files", nullptr, limit);
    }
    if (!libraryReasonsFit) {
        if (const char *source = reasonSourceText(errnoValue))
            return QCoreApplication::translate("SystemReason", source);
    }
    return libraryReason(errnoValue);
}

QString signalName(int signalNumber) {
    // strsignal speaks the language of the calling thread's locale: that of the reasons, the
    // process's own, or English where the C library cannot speak the messages' language.
    if (libraryReasonsFit && !reasonLocale)
        return QString::fromLocal8Bit(strsignal(signalNumber));
    const locale_t english =
        libraryReasonsFit ? nullptr : newlocale(LC_ALL_MASK, "C.UTF-8", nullptr);
    const locale_t previous = uselocale(english ? english : reasonLocale);
    const QString name = QString::fromUtf8(strsignal(signalNumber));
    uselocale(previous);
    if (english)
        freelocale(english);
    return name;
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
