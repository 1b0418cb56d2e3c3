#pragma once

#include <QtGlobal>

#include <memory>

// Bytes of text in memory of our own, as they were read: UTF-8 with the line ends the file had
// (LF, CR LF or a lone CR). A document's pieces, its undo history and a search on another thread
// all point into the same bytes, so once handed to a document they never change. Not mapped
// from the file: another program truncating the file would then kill us with SIGBUS.
class TextBytes {
  public:
    // Room for `capacity` bytes. Pages never written take no memory. Raises std::bad_alloc.
    explicit TextBytes(qint64 capacity);
    ~TextBytes();
    TextBytes(const TextBytes &) = delete;
    TextBytes &operator=(const TextBytes &) = delete;

    char *data() { return m_data; }
    const char *data() const { return m_data; }
    qint64 size() const { return m_size; }
    qint64 capacity() const { return m_capacity; }
    void setSize(qint64 size) { m_size = size; }
    // More room, keeping what is there; only while nothing points into it yet. Raises
    // std::bad_alloc.
    void reserve(qint64 capacity);

  private:
    char *m_data = nullptr;
    qint64 m_size = 0;
    qint64 m_capacity = 0;
};

using SharedBytes = std::shared_ptr<const TextBytes>;
