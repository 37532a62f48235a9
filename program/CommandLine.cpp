// SPDX-License-Identifier: MIT
#include "program/CommandLine.h"

#include "platform/PosixPlatform.h"

#include <QCommandLineParser>
#include <QStringList>

#include <cstdio>

namespace zoot {

namespace {

// Qt's own options, as QApplication, QGuiApplication and the X11 platform
// plugin read them from the command line (Qt 6.4). Each takes its value as
// the next argument; those marked joined also as "-style=Fusion". The X11
// ones (-display, -geometry, -title, …) mean nothing elsewhere, where Qt
// ignores them.
struct QtOption {
    const char *name;
    bool takesValue;
    bool joined;
};
constexpr QtOption kQtOptions[] = {
    // QApplication
    {"style", true, true}, {"stylesheet", true, true}, {"widgetcount", false, false},
    // QGuiApplication
    {"platform", true, false}, {"platformpluginpath", true, false}, {"platformtheme", true, false},
    {"plugin", true, false}, {"qwindowgeometry", true, false}, {"qwindowicon", true, false},
    {"qwindowtitle", true, false}, {"reverse", false, false}, {"session", true, false},
    {"testability", false, false}, {"qmljsdebugger", true, true},
    // X11
    {"display", true, false}, {"geometry", true, false}, {"title", true, false}, {"icon", true, false},
    {"name", true, false}, {"visual", true, false}, {"nograb", false, false}, {"dograb", false, false},
};

const QtOption *qtOption(const QString &name)
{
    for (const QtOption &option : kQtOptions) {
        if (name == QLatin1String(option.name))
            return &option;
    }
    return nullptr;
}

struct Request {
    bool help = false;
    bool version = false;
    bool displayChosen = false; // -platform or -display
    QString error;
};

Request readArguments(const QStringList &arguments)
{
    Request request;
    const auto refuse = [&](const QString &error) {
        request.error = error;
        return request;
    };
    for (qsizetype i = 1; i < arguments.size(); ++i) {
        const QString &argument = arguments.at(i);
        if (argument.size() < 2 || !argument.startsWith(u'-'))
            return refuse(QStringLiteral("the program takes no arguments, only options: \"%1\"").arg(argument));
        // Qt reads "--style" as "-style", and so does the program.
        const QString word = argument.mid(argument.startsWith(QLatin1String("--")) ? 2 : 1);
        if (word == QLatin1String("h") || word == QLatin1String("help")) {
            request.help = true;
            continue;
        }
        if (word == QLatin1String("v") || word == QLatin1String("version")) {
            request.version = true;
            continue;
        }
        const qsizetype equals = word.indexOf(u'=');
        const QtOption *option = qtOption(word.left(equals));
        if (!option || (equals >= 0 && !option->joined))
            return refuse(QStringLiteral("unknown option \"%1\"").arg(argument));
        if (option->takesValue && equals < 0 && ++i == arguments.size())
            return refuse(QStringLiteral("the option \"%1\" needs a value").arg(argument));
        if (word == QLatin1String("platform") || word == QLatin1String("display"))
            request.displayChosen = true;
    }
    return request;
}

void print(std::FILE *stream, const QString &text)
{
    std::fputs(text.toLocal8Bit().constData(), stream);
}

QString usage(const QString &title)
{
    QCommandLineParser parser;
    parser.setApplicationDescription(
        QStringLiteral("Lists the Game Boy cartridge images in the Roms folder beside the program and starts the ZOOT "
                       "emulator on the one you pick. The options are remembered in %1.\n"
                       "Qt's own options work as in any Qt program: -style NAME, -platform NAME, -reverse, "
                       "-stylesheet FILE, -qwindowgeometry WxH+X+Y, …")
            .arg(PosixPlatform::userSettingsFile()));
    parser.addOption({{QStringLiteral("h"), QStringLiteral("help")}, QStringLiteral("Shows this help.")});
    parser.addOption({{QStringLiteral("v"), QStringLiteral("version")}, QStringLiteral("Shows the version.")});
    // Without an application object yet, Qt cannot name the program itself.
    return parser.helpText().replace(QStringLiteral("<executable_name>"), title);
}

bool hasDisplay(bool displayChosen)
{
    // A platform chosen by hand (offscreen, say) may need none, and a display
    // named by hand is the one to use.
    if (displayChosen)
        return true;
    for (const char *variable : {"DISPLAY", "WAYLAND_DISPLAY", "QT_QPA_PLATFORM"}) {
        if (!qEnvironmentVariableIsEmpty(variable))
            return true;
    }
    return false;
}

} // namespace

std::optional<int> answerCommandLine(const Platform &platform, int argc, char **argv)
{
    const QString title = platform.applicationTitle();
    QStringList arguments;
    for (int i = 0; i < argc; ++i)
        arguments.append(QString::fromLocal8Bit(argv[i]));
    const Request request = readArguments(arguments);
    if (!request.error.isEmpty()) {
        print(stderr, QStringLiteral("%1: %2 (see %1 --help)\n").arg(title, request.error));
        return 2;
    }
    if (request.help) {
        print(stdout, usage(title));
        return 0;
    }
    if (request.version) {
        print(stdout, title + u' ' + platform.version().text() + u'\n');
        return 0;
    }
    if (!hasDisplay(request.displayChosen)) {
        print(stderr, title + QStringLiteral(": cannot open its window: neither DISPLAY nor WAYLAND_DISPLAY is set.\n"));
        return 1;
    }
    return std::nullopt;
}

} // namespace zoot
