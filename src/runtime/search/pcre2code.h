#pragma once

#define PCRE2_CODE_UNIT_WIDTH 8
#include <pcre2.h>

// The compiled pattern itself, for the search that runs it.
struct CompiledPattern {
    pcre2_code *code = nullptr;
    pcre2_code *withCallout = nullptr; // the same calling back where each try starts, or null
    uint32_t lookbehind = 0;           // characters the longest lookbehind looks back
    bool usesG = false;                // \G is in it
    ~CompiledPattern() {
        pcre2_code_free(code);
        pcre2_code_free(withCallout);
    }
};
