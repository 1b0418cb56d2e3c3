#pragma once

#define PCRE2_CODE_UNIT_WIDTH 8
#include <pcre2.h>

// The compiled pattern itself, for the search that runs it.
struct CompiledPattern {
    pcre2_code *code = nullptr;
    uint32_t lookbehind = 0; // characters the longest lookbehind looks back
    ~CompiledPattern() { pcre2_code_free(code); }
};
