#include "error.h"

#include <cstring>

RuntimeError::RuntimeError(QString message)
    : m_message(std::move(message)), m_utf8(m_message.toUtf8()) {}

QString systemReason(int errnoValue) {
    return QString::fromLocal8Bit(std::strerror(errnoValue));
}

QString quoted(const QString &text) {
    return u'\u201C' + text + u'\u201D';
}
