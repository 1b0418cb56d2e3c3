#pragma once

#include "form.h"
#include "form1.h"
#include "form4.h"
#include "readsupport.h"

#include <QTest>

// The splash's picture is read off the window's thread. The tests run without the picture, so
// its report comes a moment after the main window is made; these wait for it, so that it never
// falls in the middle of what a test counts.
inline void waitForSplashPicture() {
    QTest::qWaitFor([] { return !form<Form4>().isLoadingPicture(); }, 5000);
}

// The main window, made (with its start-up) if it is not there yet.
inline Form1 &mainWindow() {
    Form1 &window = form<Form1>();
    waitForSplashPicture();
    return window;
}

// Starts the application as the program does.
template <class T> void startAndSettle() {
    startApplication<T>();
    waitForSplashPicture();
}

// "View Text File" on `path`, as a user clicks it, waited for to its end.
inline void viewTextFile(const QString &path) {
    mainWindow().Text1->setText(path);
    QTest::mouseClick(mainWindow().Command2, Qt::LeftButton);
    waitForReads();
}
