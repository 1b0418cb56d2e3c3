#pragma once

#include <QString>

// Names inside other text (file names, paths, command lines in messages and lists) read as they
// are written, whatever the direction of the text around them. An explicit bidi control in a name
// (an embedding, override or isolate, U+202A to U+202E and U+2066 to U+2069) is shown as a box,
// as a control character is shown, and not obeyed: "invoice\u202Efdp.sh" must not pass for
// "invoicehs.pdf". The marks (LRM, RLM, ALM) stay: they only place the name's own neutrals.
bool isExplicitBidiControl(QChar c);
QString withVisibleBidiControls(QString text);

// The name with visible controls, between FIRST STRONG ISOLATE and POP DIRECTIONAL ISOLATE: its
// direction is its own (that of its first strong character), and neither it nor the text around
// it reorders the other. For names within a sentence; a text that stands alone needs no isolate.
QString isolated(const QString &text);

inline constexpr char16_t firstStrongIsolate = 0x2068;
inline constexpr char16_t popDirectionalIsolate = 0x2069;
inline constexpr char16_t shownBidiControl = 0x25AF; // WHITE VERTICAL RECTANGLE
