#pragma once

#include <QByteArray>
#include <QByteArrayView>
#include <QList>
#include <QString>

#include <optional>

// Files dragged from other programs come as URLs, one a line in "text/uri-list" (RFC 2483).
// The URLs of such a list, as bytes: lines ended by CR LF or LF, blank lines and "#" comments left
// out.
QList<QByteArray> uriListEntries(QByteArrayView list);

// The local path a `file:` URL names, in the program's form of file names (filenames.h): its
// percent-escapes decoded to bytes, the bytes mapped as the lists map names, so that a name that
// is not UTF-8 names that very file. Only URLs of this machine: no host, "localhost" or this
// machine's own name. Nothing for other URLs (http:, a file on another host), for a path that is
// not absolute, or one that holds a NUL byte.
std::optional<QString> localPathOfUrl(QByteArrayView url);
