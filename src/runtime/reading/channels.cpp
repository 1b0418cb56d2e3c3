#include "channels.h"

#include "error.h"
#include "lineends.h"
#include "regularfile.h"
#include "wholefile.h"

#include <QCoreApplication>

#include <array>
#include <memory>
#include <unistd.h>

namespace {

// An open channel. Its file is read whole by the one reader at the first question asked of it,
// and the lines are served from that text, in which every line ends in CR LF. A channel nothing
// was asked of yet appends the whole text straight to the caller's string.
class InputChannel {
  public:
    InputChannel(const QString &path, int fd, qint64 size) : m_path(path), m_fd(fd), m_size(size) {}
    ~InputChannel() { ::close(m_fd); }
    InputChannel(const InputChannel &) = delete;
    InputChannel &operator=(const InputChannel &) = delete;

    qint64 size() const { return m_size; }

    bool atEnd() {
        if (!m_read) {
            WholeFileReader(m_fd, m_path, m_size).readInto(m_text);
            m_read = true;
        }
        return m_pos == m_text.size();
    }

    QStringView readLine() {
        if (atEnd())
            throw RuntimeError(
                QCoreApplication::translate("Reading", "Cannot read past the end of %1.")
                    .arg(quoted(m_path)));
        const auto *d = reinterpret_cast<const char16_t *>(m_text.constData());
        const auto *const end = d + m_text.size();
        const char16_t *lineEnd = findLineEnd(d + m_pos, end); // the CR of its CR LF
        const QStringView line(d + m_pos, lineEnd - (d + m_pos));
        m_pos = pastLineEnd(lineEnd, end) - d;
        return line;
    }

    // Appends every line left, each followed by CR LF.
    void readAllLinesInto(QString &out) {
        if (!m_read) {
            WholeFileReader(m_fd, m_path, m_size).readInto(out);
            m_read = true;
            return;
        }
        out += QStringView(m_text).sliced(m_pos);
        m_pos = m_text.size();
    }

  private:
    QString m_path;
    int m_fd;
    qint64 m_size;
    bool m_read = false;
    QString m_text; // the whole text, once read; from m_pos on not yet read
    qsizetype m_pos = 0;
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

void LineInputAll(int channel, QString &text) {
    openChannel(channel).readAllLinesInto(text);
}

qint64 Lof(int channel) {
    return openChannel(channel).size();
}

void Close(int channel) {
    if (channel >= 1 && channel <= 255)
        channels[static_cast<size_t>(channel)].reset();
}
