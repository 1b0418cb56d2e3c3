#pragma once

#include <QObject>
#include <QString>
#include <QStringList>

#include <functional>

// How a command line becomes a program and its arguments. There is no shell: `;`, `|`, `$`,
// quotes other than double quotes, and redirections are plain characters.
//  - A text with a path separator that names an existing file starts that file, with no
//    arguments, so a path holding spaces never starts a prefix of itself.
//  - Otherwise the text is split at spaces; double quotes group words, and three double quotes
//    in a row stand for one literal quote. A quoted part always makes a word, so "" is an empty
//    argument; a double quote that is never closed runs to the end of the line.
//  - A program name without a separator is looked up in the absolute entries of PATH only;
//    empty, "." and relative entries are skipped, so the current directory is never searched.
//  - A path is handed to the system as it stands: a relative one is relative to the current
//    directory, and ".." is resolved by the kernel after the links before it.
struct LaunchCommand {
    QString program;
    QStringList arguments;
    bool blank = true;          // no word at all: the line is empty or only spaces
    bool unclosedQuote = false; // a double quote opened and never closed
};
LaunchCommand parseCommandLine(const QString &commandLine);

enum class WindowStyle { NormalFocus = 1 };

// What became of a started program, told when it ended with a failure status or a signal
// within a few seconds of its start: the message names the command line, the status or the
// signal, and the last lines it wrote. Called on a thread of the launch's own.
using EndedEarly = std::function<void(const QString &message)>;

// Starts the command line as a program, detached: the caller does not wait for it and keeps no
// child once its first seconds are over. The program inherits the current directory and runs in
// a session of its own. Its standard error, and its standard output when ours is not a terminal,
// go to a pipe that is read (its last few KB kept) until it ends, however much it writes.
// Returns its process id; raises RuntimeError naming the command line and the reason when it
// cannot start.
qint64 Shell(const QString &commandLine, WindowStyle style = WindowStyle::NormalFocus,
             EndedEarly endedEarly = {});

// The same, inside the user's terminal: TERMINAL (its words split as a command line's), else
// x-terminal-emulator on the search path, given `-e`, the program's path and its arguments.
qint64 ShellInTerminal(const QString &commandLine, EndedEarly endedEarly = {});

// Shell, off the window's thread: finding the program looks files up, which a hung volume (in
// the path, or on PATH) can keep waiting for good. When it cannot start, or ends early with a
// failure, `failed` receives the message on the receiver's thread, unless the receiver is gone
// by then.
void ShellOffThread(QObject *receiver, const QString &commandLine,
                    std::function<void(const QString &message)> failed, bool inTerminal = false);

// The bytes of a program's output kept for the message of its early end.
inline constexpr qsizetype keptOutputBytes = 4096;
// For tests: how long after its start a program's failure is told (5 s), and the programs
// whose output is still being read.
void setEarlyEndSecondsForTesting(double seconds);
int watchedProgramsForTesting();
