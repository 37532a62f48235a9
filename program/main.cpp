// SPDX-License-Identifier: MIT
#include "catalogue/ScanThreads.h"
#include "platform/PosixPlatform.h"
#include "program/CommandLine.h"
#include "program/PlatformStart.h"
#include "ui/MainForm/MainForm.h"
#include "ui/MainForm/Messages.h"

#include <csignal>
#include <optional>

int main(int argc, char **argv)
{
    // A write past the file-size limit then fails with EFBIG, which the
    // settings store reports, instead of ending the program.
    std::signal(SIGXFSZ, SIG_IGN);
    zoot::PosixPlatform platform;
    if (const std::optional<int> exitCode = zoot::answerCommandLine(platform, argc, argv))
        return *exitCode;

    int exitCode = 0;
    {
        // Qt's application metadata (the window system's application id among
        // them) says what the platform says.
        const QString title = platform.applicationTitle();
        QApplication::setApplicationName(title);
        QApplication::setOrganizationName(title);
        QApplication::setApplicationVersion(platform.version().text());
        const std::unique_ptr<QApplication> app = zoot::startApplication(argc, argv);
        // The Roms folder is read while the window is built.
        auto scan = std::make_unique<zoot::RomsScan>(platform);
        zoot::ModalMessages messages(title);
        zoot::MainForm window(platform, messages);
        window.load(std::move(scan));
        window.show();
        exitCode = app->exec();
    }
    // A read stuck on a share that does not answer holds its thread until
    // the share answers, if ever: the program ends now rather than destroy
    // its static objects under it.
    zoot::exitNowIfThreadsRunning(exitCode);
    return exitCode;
}
