#include "backgroundread.h"

#include "clock.h"
#include "error.h"
#include "loadtextfile.h"
#include "readpiece.h"

#include <atomic>
#include <mutex>
#include <optional>
#include <system_error>
#include <thread>
#include <vector>

namespace {
// A read is shown as slow after half a second; it is looked at this often.
constexpr double slowAfterSeconds = 0.5;
constexpr int tickMilliseconds = 100;

std::atomic<int> threadsRunning = 0;
} // namespace

struct BackgroundRead::Request {
    int number = 0;
    QString path;
    ReadProgress progress;
    std::mutex mutex; // guards the result, written by the reading thread
    QString text;
    std::optional<QString> error;
};

// The way back from the reading threads, cut when the BackgroundRead goes: a thread that ends
// later has no one to tell. Ended reads wait here until this thread takes them; they pass
// through this mutex, not through the event that says they are there.
struct BackgroundRead::Link {
    std::mutex mutex;
    BackgroundRead *receiver = nullptr;
    std::vector<std::shared_ptr<Request>> ended;
};

BackgroundRead::BackgroundRead(QObject *parent)
    : QObject(parent), m_link(std::make_shared<Link>()) {
    m_link->receiver = this;
    m_ticks.setInterval(tickMilliseconds);
    connect(&m_ticks, &QTimer::timeout, this, &BackgroundRead::tick);
}

BackgroundRead::~BackgroundRead() {
    if (m_current)
        m_current->progress.cancel();
    const std::lock_guard lock(m_link->mutex);
    m_link->receiver = nullptr;
}

void BackgroundRead::start(const QString &path) {
    start(path, [path] { return LoadTextFile(path); });
}

void BackgroundRead::start(const QString &path, std::function<QString()> readText) {
    drop();
    m_done.reset();
    auto request = std::make_shared<Request>();
    request->number = ++m_lastNumber;
    request->path = path;
    m_current = request;
    m_path = path;
    m_startedAt = Timer();
    m_ticks.start();

    const auto read = [request, link = m_link, readText = std::move(readText)] {
        {
            const ReadProgressScope scope(&request->progress);
            QString text;
            std::optional<QString> error;
            try {
                text = readText();
            } catch (const RuntimeError &e) {
                error = e.message();
            } catch (const std::exception &e) {
                error = QString::fromLocal8Bit(e.what());
            }
            const std::lock_guard lock(request->mutex);
            request->text = std::move(text);
            request->error = std::move(error);
        }
        {
            const std::lock_guard lock(link->mutex);
            if (link->receiver) {
                link->ended.push_back(request);
                QMetaObject::invokeMethod(link->receiver, "takeEnded", Qt::QueuedConnection);
            }
        }
        --threadsRunning;
    };
    ++threadsRunning;
    try {
        std::thread(read).detach();
    } catch (const std::system_error &) {
        read(); // no thread to be had: read here, the result still comes as an event
    }
}

void BackgroundRead::cancel() {
    drop();
}

qint64 BackgroundRead::bytesRead() const {
    return m_current ? m_current->progress.bytesRead() : 0;
}

QString BackgroundRead::takeText() {
    const std::shared_ptr<Request> done = std::exchange(m_done, nullptr);
    if (!done)
        return {};
    const std::lock_guard lock(done->mutex);
    if (done->error)
        throw RuntimeError(*done->error);
    return std::move(done->text);
}

int BackgroundRead::threadsForTesting() {
    return threadsRunning;
}

void BackgroundRead::takeEnded() {
    std::vector<std::shared_ptr<Request>> ended;
    {
        const std::lock_guard lock(m_link->mutex);
        ended.swap(m_link->ended);
    }
    for (const std::shared_ptr<Request> &request : ended)
        arrived(request);
}

void BackgroundRead::arrived(const std::shared_ptr<Request> &request) {
    if (!m_current || request->number != m_current->number)
        return; // an older request's result: dropped
    m_current.reset();
    m_ticks.stop();
    m_done = request;
    emit stopped();
    emit finished();
}

void BackgroundRead::tick() {
    if (m_current && Timer() - m_startedAt >= slowAfterSeconds)
        emit slow();
}

void BackgroundRead::drop() {
    if (!m_current)
        return;
    m_current->progress.cancel();
    m_current.reset();
    m_ticks.stop();
    emit stopped();
}
