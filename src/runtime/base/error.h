#pragma once

#include <QString>

#include <exception>

// A run-time operation that failed: what it tried, on which path or command, and why.
// Handlers never catch it; the form's event boundary shows it and the program goes on.
class RuntimeError : public std::exception {
  public:
    explicit RuntimeError(QString message);
    const QString &message() const { return m_message; }
    const char *what() const noexcept override { return m_utf8.constData(); }

  private:
    QString m_message;
    QByteArray m_utf8;
};

// How the failure of a piece of work is told: a whole sentence, translated, in which %1 names
// what the work was about (a path or a command line in quotes, a button's caption) and %2 says
// why: "The directory %1 could not be read: %2." In the sentence of work about nothing named
// (a null subject) the reason is %1.
struct FailureText {
    QString sentence = {};
    QString subject = {};
    // The sentence with its reason: the subject and the reason put in at once, so that a "%2" in
    // a path stays as it is.
    QString because(const QString &reason) const;
};

// The message for work that ended by an exception other than RuntimeError. Running out of memory
// (std::bad_alloc, or std::length_error: a size beyond what can be held) is said in words, never
// by the exception's name; another exception's own text is the reason. A null `error` is an
// exception of no known kind. Makes no large allocation of its own.
QString failedMessage(const FailureText &failure, const std::exception *error);
// The reason given when no thread could be had for the work: `why` is the system's.
QString noThreadReason(const QString &why);

// The system's text for an errno value, e.g. "No such file or directory", in the language of
// the program's own messages (setMessageLanguage), so that a message reads as one language: the
// C library's where it speaks that language, ours where it does not (reasons.h). EMFILE names
// the limit of open files with its number.
QString systemReason(int errnoValue);
// The system's name for a signal, e.g. "Segmentation fault", in the same language as
// systemReason where the C library speaks it.
// FIXME: in English where the C library has no catalogue for the language (Arabic, Hebrew, Hindi).
QString signalName(int signalNumber);

// "path" in quotes for messages, so that an empty or blank path is still visible; the quotation
// marks are those of the messages' language. Within them the path is isolated (bidi.h): it reads
// as written in a right-to-left message, and its own bidi controls show rather than act. A text
// longer than quotedLengthLimit (a command line of megabytes, a deep path) is shown by its start
// and end around its length (elidedMiddle), so that no message grows with its subject.
QString quoted(const QString &text);
inline constexpr qsizetype quotedLengthLimit = 300;

// `text` when it has at most `limit` characters; otherwise its start and end, about `limit`
// characters together, with "… (N characters) …" between. Never splits a surrogate pair.
QString elidedMiddle(const QString &text, qsizetype limit);

// The language the program's messages are shown in: "de", "pt_BR", or empty for English (the
// program's own texts untranslated). Set once at start-up, before any other thread runs.
void setMessageLanguage(const QString &language);
