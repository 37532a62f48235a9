// SPDX-License-Identifier: MIT
// zoot-screenshot [--dark] [--about | --command-line] APPFOLDER OUT.png
// Draws the main window as it stands after start-up on APPFOLDER, with fresh
// default options, into a PNG file; with --about, the About window opened
// over it; with --command-line, the box that shows a command line, for a
// picture whose name is 200 characters long; with --dark, in a dark desktop
// palette. The scale is Qt's (QT_SCALE_FACTOR).
#include "platform/PosixPlatform.h"
#include "tools/DemoPalette.h"
#include "ui/FrmAboutkel/FrmAboutkel.h"
#include "ui/MainForm/CommandLineBox.h"
#include "ui/MainForm/MainForm.h"
#include "ui/MainForm/Messages.h"

#include <QApplication>
#include <QPixmap>
#include <QTemporaryDir>
#include <QTextStream>

int main(int argc, char **argv)
{
    QApplication app(argc, argv);
    QTextStream err(stderr);
    QStringList arguments = app.arguments().mid(1);
    const bool dark = arguments.removeAll(QStringLiteral("--dark")) > 0;
    const bool about = arguments.removeAll(QStringLiteral("--about")) > 0;
    const bool commandLine = arguments.removeAll(QStringLiteral("--command-line")) > 0;
    if (arguments.size() != 2 || (about && commandLine)) {
        err << "usage: zoot-screenshot [--dark] [--about | --command-line] APPFOLDER OUT.png\n";
        return 2;
    }
    if (dark)
        QApplication::setPalette(zoot::tools::darkPalette());
    QTemporaryDir settings;
    zoot::PosixPlatform platform(arguments.at(0), settings.filePath(QStringLiteral("ZOOTfront.conf")));
    zoot::ModalMessages messages(platform.applicationTitle());
    zoot::MainForm window(platform, messages);
    window.load();
    window.show();
    zoot::FrmAboutkel aboutWindow(platform, &window);
    const QString folder = platform.applicationFolder();
    zoot::CommandLineBox commandLineBox(platform.applicationTitle(),
                                        QStringLiteral("ZOOT %1/Roms/alpha.gb -sound 1 -volume 10 -video 0 -bg %1/%2.bmp")
                                            .arg(folder, QString(200, u'x')),
                                        &window);
    QWidget *shown = &window;
    if (about) {
        aboutWindow.show();
        shown = &aboutWindow;
    } else if (commandLine) {
        commandLineBox.show();
        shown = &commandLineBox;
    }
    QApplication::processEvents();
    if (!shown->grab().save(arguments.at(1))) {
        err << "zoot-screenshot: cannot write " << arguments.at(1) << "\n";
        return 1;
    }
    return 0;
}
