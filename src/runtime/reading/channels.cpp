#include "channels.h"

#include "error.h"
#include "regularfile.h"
#include "wholefile.h"

#include <QCoreApplication>

#include <array>
#include <memory>
#include <unistd.h>

namespace {

// An open channel. Its file is read whole by the one reader at the first question asked of it,
// and the lines are served from that text. A channel nothing was asked of yet hands the whole
// text over as it was read.
class InputChannel {
  public:
    InputChannel(const QString &path, int fd, qint64 size) : m_path(path), m_fd(fd), m_size(size) {}
    ~InputChannel() { ::close(m_fd); }
    InputChannel(const InputChannel &) = delete;
    InputChannel &operator=(const InputChannel &) = delete;

    qint64 size() const { return m_size; }

    bool atEnd() {
        if (!m_read) {
            m_text = WholeFileReader(m_fd, m_path, m_size).read();
            m_read = true;
        }
        // The text ends with a line end, after which its last (empty) line is no line to read.
        return m_next >= m_text.lineCount() - 1;
    }

    QStringView readLine() {
        if (atEnd())
            throw RuntimeError(
                QCoreApplication::translate("Reading", "Cannot read past the end of %1.")
                    .arg(quoted(m_path)));
        m_line = m_text.line(m_next++);
        return m_line;
    }

    // Every line left, each followed by CR LF.
    PieceTable readAllLines(FileOrigin *origin) {
        if (!m_read) {
            m_read = true;
            m_next = -1; // all read
            WholeFileReader reader(m_fd, m_path, m_size);
            PieceTable text = reader.read();
            if (origin)
                *origin = reader.origin();
            return text;
        }
        if (atEnd())
            return {};
        PieceTable rest = m_text.slice(m_text.lineStart(m_next), m_text.size());
        m_next = m_text.lineCount() - 1;
        return rest;
    }

  private:
    QString m_path;
    int m_fd;
    qint64 m_size;
    bool m_read = false;
    PieceTable m_text; // the whole text, once read
    qint64 m_next = 0; // the line to read next
    QString m_line;    // the line read last
};

// Each thread has channels of its own: a read on another thread, which a dead file system may
// keep waiting for good, never holds a channel that a read on this one needs.
thread_local std::array<std::unique_ptr<InputChannel>, 256> channels;

std::unique_ptr<InputChannel> &slot(int channel) {
    if (channel < 1 || channel > 255)
        throw RuntimeError(
            QCoreApplication::translate("Reading", "Bad file channel number %1.").arg(channel));
    return channels[static_cast<size_t>(channel)];
}

InputChannel &openChannel(int channel) {
    auto &s = slot(channel);
    if (!s)
        throw RuntimeError(
            QCoreApplication::translate("Reading", "File channel %1 is not open.").arg(channel));
    return *s;
}

} // namespace

void OpenForInput(int channel, const QString &path) {
    auto &s = slot(channel);
    if (s)
        throw RuntimeError(
            QCoreApplication::translate("Reading", "File channel %1 is already open.")
                .arg(channel));
    const RegularFile file = openRegularFile(path);
    try {
        s = std::make_unique<InputChannel>(path, file.fd, file.size);
    } catch (...) {
        // The channel owns the descriptor only once it exists.
        if (!s)
            ::close(file.fd);
        throw;
    }
}

bool Eof(int channel) {
    return openChannel(channel).atEnd();
}

QStringView LineInput(int channel) {
    return openChannel(channel).readLine();
}

PieceTable LineInputAll(int channel, FileOrigin *origin) {
    return openChannel(channel).readAllLines(origin);
}

qint64 Lof(int channel) {
    return openChannel(channel).size();
}

void Close(int channel) {
    if (channel >= 1 && channel <= 255)
        channels[static_cast<size_t>(channel)].reset();
}
