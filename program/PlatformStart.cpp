// SPDX-License-Identifier: MIT
#include "program/PlatformStart.h"

#include <QList>
#include <QStringList>

#include <cstdio>
#include <cstdlib>
#include <mutex>

namespace zoot {

namespace {

// A message Qt gave while connecting, kept to be shown later.
struct HeldMessage {
    QtMsgType type;
    QByteArray file, function, category;
    int line;
    QString text;
};

std::mutex heldMutex;
QList<HeldMessage> held;
QtMessageHandler previousHandler = nullptr;

void holdMessage(QtMsgType type, const QMessageLogContext &context, const QString &text)
{
    const std::lock_guard lock(heldMutex);
    if (type != QtFatalMsg) {
        held.append({type, context.file, context.function, context.category, context.line, text});
        return;
    }
    // Qt gives up (on every platform plugin, as a rule): say why in one line
    // and exit here, before Qt aborts. The reasons are what it said while
    // trying.
    QStringList reasons;
    for (const HeldMessage &message : std::as_const(held)) {
        // Qt names the plugin folder it searched, empty when it is its own.
        QString reason = message.text.simplified().remove(QLatin1String(" in \"\""));
        while (reason.endsWith(u'.'))
            reason.chop(1);
        if (message.type != QtDebugMsg && !reason.isEmpty())
            reasons.append(reason);
    }
    const qsizetype available = text.indexOf(QLatin1String("Available platform plugins are:"));
    QString line = QCoreApplication::applicationName() + QStringLiteral(": cannot open its window: ")
                   + (text.contains(QLatin1String("platform plugin")) ? QStringLiteral("no Qt platform plugin could start")
                                                                       : text.left(available).simplified());
    if (!reasons.isEmpty())
        line += QStringLiteral(" (") + reasons.join(QStringLiteral("; ")) + u')';
    line += available >= 0 ? QStringLiteral(". ") + text.mid(available).simplified() : QStringLiteral(".");
    std::fputs((line + u'\n').toLocal8Bit().constData(), stderr);
    std::fflush(stderr);
    std::_Exit(1);
}

} // namespace

std::unique_ptr<QApplication> startApplication(int &argc, char **argv)
{
    previousHandler = qInstallMessageHandler(holdMessage);
    auto app = std::make_unique<QApplication>(argc, argv);
    qInstallMessageHandler(previousHandler);
    const std::lock_guard lock(heldMutex);
    for (const HeldMessage &message : std::as_const(held)) {
        const QMessageLogContext context(message.file.constData(), message.line, message.function.constData(),
                                         message.category.constData());
        if (previousHandler)
            previousHandler(message.type, context, message.text);
        else
            std::fputs((message.text + u'\n').toLocal8Bit().constData(), stderr);
    }
    held.clear();
    return app;
}

} // namespace zoot
