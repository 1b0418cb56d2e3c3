/*
 * Replaces each explicit bidi control in a name with a visible box, and wraps names in an isolate
 * pair.
 */
#include "bidi.h"

#include <algorithm>

bool isExplicitBidiControl(QChar c) {
    const char16_t u = c.unicode();
    return (u >= 0x202A && u <= 0x202E) || (u >= 0x2066 && u <= 0x2069);
}

QString withVisibleBidiControls(QString text) {
    const auto first = std::find_if(text.cbegin(), text.cend(), isExplicitBidiControl);
    if (first == text.cend())
        return text; // shared, not copied
    // Starts at the first control found, as the characters before it are known to hold none.
    for (qsizetype i = first - text.cbegin(); i < text.size(); ++i) {
        if (isExplicitBidiControl(text[i]))
            text[i] = QChar(shownBidiControl);
    }
    return text;
}

QString isolated(const QString &text) {
    return QChar(firstStrongIsolate) + withVisibleBidiControls(text) + QChar(popDirectionalIsolate);
}
