#include "error.h"

#include <QCoreApplication>
#include <QLocale>

#include <algorithm>
#include <cstring>

RuntimeError::RuntimeError(QString message)
    : m_message(std::move(message)), m_utf8(m_message.toUtf8()) {}

QString systemReason(int errnoValue) {
    return QString::fromLocal8Bit(std::strerror(errnoValue));
}

QString quoted(const QString &text) {
    return u'\u201C' + elidedMiddle(text, quotedLengthLimit) + u'\u201D';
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
