#include "readpiece.h"

#include "error.h"

#include <QCoreApplication>

#include <cerrno>
#include <chrono>
#include <poll.h>
#include <thread>
#include <unistd.h>

namespace {

using namespace std::chrono_literals;
using Clock = std::chrono::steady_clock;

constexpr std::chrono::milliseconds defaultWaitLimit = 3s;
std::atomic<std::chrono::milliseconds::rep> waitLimitMs = defaultWaitLimit.count();
// How often a wait looks whether the read was cancelled.
constexpr auto waitSlice = 100ms;

thread_local ReadProgress *current = nullptr;

QString readFailedMessage(const QString &path, const QString &reason) {
    return QCoreApplication::translate("ReadPiece", "Cannot read %1: %2.")
        .arg(quoted(path), reason);
}

[[noreturn]] void fail(const QString &path, const QString &reason) {
    throw RuntimeError(readFailedMessage(path, reason));
}

void throwIfCancelled(const QString &path) {
    if (current && current->cancelled())
        fail(path, QCoreApplication::translate("ReadPiece", "the reading was cancelled"));
}

// Waits a little for a descriptor without blocking to have something to read; true when it says
// it has. One that said so before and then had nothing (a regular file always says so) is not
// asked again at once, or the wait would turn round without pause.
bool waitForData(int fd, bool saidReadyBefore) {
    if (saidReadyBefore)
        std::this_thread::sleep_for(10ms);
    pollfd ready{fd, POLLIN, 0};
    return ::poll(&ready, 1, static_cast<int>(waitSlice.count())) > 0;
}

} // namespace

ReadProgressScope::ReadProgressScope(ReadProgress *progress) : m_previous(current) {
    current = progress;
}

ReadProgressScope::~ReadProgressScope() {
    current = m_previous;
}

ReadProgress *currentReadProgress() {
    return current;
}

void restartReadProgress() {
    if (current) {
        current->m_bytes.store(0, std::memory_order_relaxed);
        current->m_pastVolume.store(false, std::memory_order_relaxed);
    }
}

void readProgressPastVolume() {
    if (current)
        current->m_pastVolume.store(true, std::memory_order_relaxed);
}

qsizetype readPiece(int fd, char *into, qsizetype size, qint64 offset, const QString &path,
                    bool counted) {
    const auto limit = std::chrono::milliseconds(waitLimitMs.load());
    Clock::time_point waitingSince{};
    bool waiting = false;
    bool saidReady = false;
    for (;;) {
        throwIfCancelled(path);
        const ssize_t n = offset < 0 ? ::read(fd, into, static_cast<size_t>(size))
                                     : ::pread(fd, into, static_cast<size_t>(size), offset);
        if (n >= 0) {
            if (counted && current)
                current->m_bytes.fetch_add(n, std::memory_order_relaxed);
            return n;
        }
        const int err = errno;
        if (err == EINTR)
            continue;
        if (err != EAGAIN && err != EWOULDBLOCK)
            fail(path, systemReason(err));
        const auto now = Clock::now();
        if (!waiting)
            waitingSince = now;
        else if (now - waitingSince >= limit) {
            // Counted apart: lupdate does not follow a template argument inside the call.
            const int seconds =
                static_cast<int>(std::chrono::ceil<std::chrono::seconds>(limit).count());
            fail(path, QCoreApplication::translate(
                           "ReadPiece", "nothing came to read for %n seconds", nullptr, seconds));
        }
        waiting = true;
        saidReady = waitForData(fd, saidReady);
    }
}

QString readFailedMessage(const QString &path, int err) {
    return readFailedMessage(path, systemReason(err));
}

void setReadWaitLimitForTesting(double seconds) {
    waitLimitMs = seconds > 0 ? static_cast<std::chrono::milliseconds::rep>(seconds * 1000)
                              : defaultWaitLimit.count();
}
