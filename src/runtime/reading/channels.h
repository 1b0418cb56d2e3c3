#pragma once

#include "wholefile.h"

#include <QString>
#include <QStringView>

// Sequential text input on numbered channels (1 to 255), as the program's file reading uses it:
// open a file for input, ask whether a line is left, read the next line, close. Each thread has
// channels of its own.
//
// A line ends at LF, CR LF or a lone CR. Bytes become characters as UTF-8 (a leading byte-order
// mark dropped), as UTF-16 when the file starts with that byte-order mark, and as Latin-1 when
// the file is not valid UTF-8, so that no byte is lost. Only regular files are read: FIFOs,
// sockets, devices and directories are refused at once, and a file larger than the memory that
// is free. Every failure raises RuntimeError.

void OpenForInput(int channel, const QString &path);
bool Eof(int channel);
// The next line without its line end. The view stays valid until the channel's next call.
QStringView LineInput(int channel);
// Every line left, each followed by CR LF: the loop of LineInput and CR LF that reads a whole
// file, done in one pass, the text held once, as the file's own bytes. With `origin`, a channel
// nothing was read from yet also says where the text stands against the file (for following it).
PieceTable LineInputAll(int channel, FileOrigin *origin = nullptr);
// The file's size in bytes as the system reports it when it was opened (0 for /proc files).
qint64 Lof(int channel);
// Frees the channel; closing a free channel does nothing.
void Close(int channel);

// Closes a channel when it leaves scope, so that a failed read never leaves the channel taken.
class ChannelCloser {
  public:
    explicit ChannelCloser(int channel) : m_channel(channel) {}
    ~ChannelCloser() { Close(m_channel); }
    ChannelCloser(const ChannelCloser &) = delete;
    ChannelCloser &operator=(const ChannelCloser &) = delete;

  private:
    int m_channel;
};
