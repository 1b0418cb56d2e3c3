#include "form1.h"

#include "fonts.h"
#include "textaccessible.h"
#include "twips.h"

#include <QApplication>
#include <QFontDatabase>

#include <cstdio>

int main(int argc, char *argv[]) {
    if (qEnvironmentVariableIsEmpty("DISPLAY") && qEnvironmentVariableIsEmpty("WAYLAND_DISPLAY") &&
        qEnvironmentVariableIsEmpty("QT_QPA_PLATFORM")) {
        std::fputs("zorv: no display to show windows on (DISPLAY is not set)\n", stderr);
        return 1;
    }
    QApplication app(argc, argv);
    QApplication::setApplicationName(QStringLiteral("Zorvelle"));
    QApplication::setApplicationVersion(QStringLiteral("2.1"));
    // Lets the desktop match the windows to the installed desktop entry and its icon.
    QGuiApplication::setDesktopFileName(QStringLiteral("org.zorvelle.Zorvelle"));
    // A desktop font larger than the default (a theme set for low vision) scales the windows.
    setInterfaceScale(scaleForDesktopFont(QFontDatabase::systemFont(QFontDatabase::GeneralFont)));
    QApplication::setFont(defaultControlFont());
    // The program ends only through "Done"; closing some other window never ends it.
    QApplication::setQuitOnLastWindowClosed(false);
    installTextBoxAccessibility();

    startApplication<Form1>();
    const int status = QApplication::exec();
    unloadAllForms();
    return status;
}
