#pragma once

// The system's reasons that the program can show, in the C library's own English words, marked
// for translation in the context "SystemReason". They are ours for the languages whose reasons
// the C library cannot give (it has no catalogue for Arabic or Hebrew, and a system may lack the
// catalogue or the locale of any language). Null for an errno value not among them; such a
// reason stays the C library's English one.
const char *reasonSourceText(int errnoValue);
