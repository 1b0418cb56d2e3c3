#pragma once

#include <QString>
#include <QStringList>

// What the command line asks for, decided before any window exists, so that --help and
// --version answer without a display.
struct CommandLineAnswer {
    bool startWindows = true; // otherwise print and end with `exitStatus`
    int exitStatus = 0;
    QString output; // for standard output
    QString error;  // for standard error
};

// `arguments` come without the program's name. Qt's own options (-display, -platform, -style
// and the others every Qt program takes) are left for Qt; operands are ignored, as they always
// were.
CommandLineAnswer answerCommandLine(const QStringList &arguments);
