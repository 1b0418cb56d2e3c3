#pragma once

#include "wholefile.h"

// What became of a file since its text was read (FileOrigin says how far), and what was written
// to it since, made text that carries on the text read: what following a file reads. Only the
// new bytes are read, whatever the file's size. The rules are the whole-file reader's: UTF-8 is
// kept as it is, a file read as Latin-1 goes on as Latin-1, a line ends at LF, CR LF or a lone
// CR, and a last line without a line end gets one. A character or a CR LF that the end of one
// read cuts in two comes out whole: the bytes of a cut character wait in the origin's carry, and
// an LF that follows a CR read before is the same line end.
struct FollowedRead {
    enum class Kind {
        Unchanged,    // as it was
        Grew,         // the same file, longer: `text` is what came (empty: part of a character)
        Changed,      // the same file and size, written in place: its time of change moved
        Shortened,    // the same file, cut short
        Replaced,     // another file has the name now (a log rotated)
        Gone,         // no file has the name now
        Unfollowable, // it grew, but the new part cannot carry on the text as it was read (the
                      // file is UTF-16, or what came is not UTF-8): only a whole read shows it
    };
    Kind kind = Kind::Unchanged;
    PieceTable text;
    // `text` carries on the last line, whose line end the text read had added: it takes that
    // line end's place.
    bool replacesLineEnd = false;
    FileOrigin origin; // after this read
    qint64 fileSize = 0;
};

// The most bytes one read of growth takes; the rest is read the next time.
constexpr qint64 followedReadLimit = 64LL * 1024 * 1024;

// Looks at the file at `path` against `origin`; with `readGrowth`, reads what it grew by (at most
// `limit` bytes). It opens the file: off the window's thread. Raises RuntimeError naming the path
// when the file cannot be read (a name that leads nowhere is Gone).
FollowedRead readFollowed(const QString &path, const FileOrigin &origin, bool readGrowth,
                          qint64 limit = followedReadLimit);
