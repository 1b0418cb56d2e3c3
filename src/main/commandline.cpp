#include "commandline.h"

#include <QCoreApplication>

namespace {
QString usage() {
    //: The program's name "zorv" and the options (--help, --version, -display, -platform,
    //: -style) are typed as they stand: keep them. Lines under 80 characters.
    return QCoreApplication::translate(
        "CommandLine",
        "Usage: zorv [--help | --version]\n"
        "Zorvelle, a small desktop launcher: walk the drives, directories and files, start\n"
        "a program or read a text file.\n"
        "  --help     show this help and exit\n"
        "  --version  show the version and exit\n"
        "Qt's standard options (-display, -platform, -style and others) are accepted.\n");
}

// The options that QGuiApplication, QApplication and the X11 platform read themselves.
bool isQtOption(const QString &name, bool *takesValue) {
    static const QStringList withValue{QStringLiteral("platform"),
                                       QStringLiteral("platformpluginpath"),
                                       QStringLiteral("platformtheme"),
                                       QStringLiteral("plugin"),
                                       QStringLiteral("qwindowgeometry"),
                                       QStringLiteral("qwindowicon"),
                                       QStringLiteral("qwindowtitle"),
                                       QStringLiteral("session"),
                                       QStringLiteral("display"),
                                       QStringLiteral("geometry"),
                                       QStringLiteral("name"),
                                       QStringLiteral("title"),
                                       QStringLiteral("style"),
                                       QStringLiteral("stylesheet")};
    static const QStringList flags{QStringLiteral("reverse"), QStringLiteral("widgetcount"),
                                   QStringLiteral("nograb"),  QStringLiteral("dograb"),
                                   QStringLiteral("sync"),    QStringLiteral("testability")};
    *takesValue = withValue.contains(name);
    return *takesValue || flags.contains(name) || name.startsWith(u"qmljsdebugger=");
}
} // namespace

CommandLineAnswer answerCommandLine(const QStringList &arguments) {
    for (qsizetype i = 0; i < arguments.size(); ++i) {
        const QString &argument = arguments[i];
        if (argument == u"--")
            break; // the rest are operands
        if (argument == u"--help" || argument == u"-h")
            return {false, 0, usage(), {}};
        if (argument == u"--version")
            return {false, 0, QStringLiteral("zorv 2.1\n"), {}};
        if (!argument.startsWith(u'-') || argument == u"-")
            continue;
        // Qt takes its options with one dash or two, the value after a space or an equals sign.
        QString name = argument.mid(argument.startsWith(u"--") ? 2 : 1);
        const qsizetype equals = name.indexOf(u'=');
        const QString bare = equals < 0 ? name : name.left(equals);
        bool takesValue = false;
        if (isQtOption(name, &takesValue) || isQtOption(bare, &takesValue)) {
            if (takesValue && equals < 0)
                ++i;
            continue;
        }
        //: "zorv" is the program's name as it is typed: keep it.
        const QString unknown =
            QCoreApplication::translate("CommandLine", "zorv: unknown option %1").arg(argument);
        return {false, 2, {}, unknown + u'\n' + usage()};
    }
    return {};
}
