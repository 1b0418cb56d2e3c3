#include "bidi.h"

bool isExplicitBidiControl(QChar c) {
    const char16_t u = c.unicode();
    return (u >= 0x202A && u <= 0x202E) || (u >= 0x2066 && u <= 0x2069);
}

QString withVisibleBidiControls(QString text) {
    for (QChar &c : text) {
        if (isExplicitBidiControl(c))
            c = QChar(shownBidiControl);
    }
    return text;
}

QString isolated(const QString &text) {
    return QChar(firstStrongIsolate) + withVisibleBidiControls(text) + QChar(popDirectionalIsolate);
}
