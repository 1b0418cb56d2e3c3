#pragma once

#include <QtGlobal>

// Serves our large selections (the clipboard and the primary selection, from a text box) to
// other programs on X11, as every text target (UTF8_STRING, TEXT, text/plain, STRING in
// Latin-1), in parts of about a megabyte, each made from the text's bytes when the other
// program has taken the one before (the INCR protocol). Qt would make the whole text first
// and hand it over in parts as large as a request may be (16 MB), which Xvfb and the reader
// copy about at a cost that makes a 100 MB paste take twice as long as between two xclips.
// Small selections, other formats and other platforms stay with Qt.
namespace x11selection {
// Starts serving, once; does nothing off X11.
void serveLargeSelections();

// A selection larger than this goes in parts of this size (tests make them a few bytes).
qint64 partBytes();
void setPartBytesForTesting(qint64 bytes); // 0 restores the usual size
// A paste whose reader has taken no part for this long is given up (tests shorten it).
void setTimeoutForTesting(int milliseconds); // 0 restores the usual time
// Pastes being served now, and served whole since the start.
int transfersForTesting();
int finishedForTesting();
} // namespace x11selection
