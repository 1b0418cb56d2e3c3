#include "appicon.h"
#include "commandline.h"
#include "form1.h"

#include "fonts.h"
#include "languages.h"
#include "textaccessible.h"
#include "twips.h"

#include <QApplication>
#include <QFontDatabase>

#include <cstdio>
#include <cstdlib>

namespace {
bool hasDisplay() {
    return !qEnvironmentVariableIsEmpty("DISPLAY") ||
           !qEnvironmentVariableIsEmpty("WAYLAND_DISPLAY") ||
           !qEnvironmentVariableIsEmpty("QT_QPA_PLATFORM");
}

// What is answered on the terminal, before any window and without a display, comes in the
// user's language too: the translations need an application object, not a display.
int answerOnTerminal(int &argc, char *argv[], const QStringList &arguments) {
    QCoreApplication terminal(argc, argv);
    installTranslations(QLocale::system());
    const CommandLineAnswer answer = answerCommandLine(arguments);
    if (answer.startWindows) {
        //: "zorv" is the program's name and DISPLAY the variable's: keep them.
        std::fputs(QCoreApplication::translate(
                       "CommandLine", "zorv: no display to show windows on (DISPLAY is not set)")
                       .append(u'\n')
                       .toLocal8Bit()
                       .constData(),
                   stderr);
        return 1;
    }
    std::fputs(answer.output.toLocal8Bit().constData(), stdout);
    std::fputs(answer.error.toLocal8Bit().constData(), stderr);
    return answer.exitStatus;
}
} // namespace

int main(int argc, char *argv[]) {
    QStringList arguments;
    for (int i = 1; i < argc; ++i)
        arguments.append(QString::fromLocal8Bit(argv[i]));
    if (!answerCommandLine(arguments).startWindows || !hasDisplay())
        return answerOnTerminal(argc, argv, arguments);
    QApplication app(argc, argv);
    installTranslations(QLocale::system());
    QApplication::setApplicationName(QStringLiteral("Zorvelle"));
    QApplication::setApplicationVersion(QStringLiteral("2.1"));
    // Lets the desktop match the windows to the installed desktop entry and its icon.
    QGuiApplication::setDesktopFileName(QStringLiteral("org.zorvelle.Zorvelle"));
    QApplication::setWindowIcon(applicationIcon(QCoreApplication::applicationDirPath()));
    // A desktop font larger than the default (a theme set for low vision) scales the windows.
    setInterfaceScale(scaleForDesktopFont(QFontDatabase::systemFont(QFontDatabase::GeneralFont)));
    QApplication::setFont(defaultControlFont());
    // The program ends only through "Done"; closing some other window never ends it.
    QApplication::setQuitOnLastWindowClosed(false);
    installTextBoxAccessibility();

    startApplication<Form1>();
    const int status = QApplication::exec();
    unloadAllForms();
    // The windows leave the screen now, whatever keeps the process a while longer.
    QGuiApplication::sync();
    // The process ends here, without the destructors of the application and of static objects,
    // which could wait for work off the window's thread: such work may be held in the kernel by
    // a volume that does not answer. Nothing is written, so nothing is lost by not waiting. (The
    // kernel itself keeps the process until a request already sent to such a volume is answered.)
    std::fflush(nullptr);
    std::_Exit(status);
}
