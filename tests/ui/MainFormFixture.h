// SPDX-License-Identifier: MIT
// What the main window's tests share: a launcher on a temporary application
// folder, the games list's lines, and a click as a user makes it.
#pragma once

#include "catalogue/ScanThreads.h"
#include "tests/support/AppFolder.h"
#include "tests/support/RecordingMessages.h"
#include "tests/support/RecordingPlatform.h"
#include "ui/MainForm/GamesList.h"
#include "ui/MainForm/MainForm.h"
#include "ui/MainForm/PressButton.h"
#include "ui/MainForm/StatusPanels.h"

// The window's controls, whole.
#include <QButtonGroup>
#include <QCheckBox>
#include <QComboBox>
#include <QGroupBox>
#include <QLabel>
#include <QLineEdit>
#include <QSlider>
#include <QtTest>

#include <type_traits>

namespace zoot::test {

// A launcher on a temporary application folder, with recorded messages and
// starts, on platform P.
template <typename P = RecordingPlatform>
struct Launcher {
    template <typename... Extra>
    explicit Launcher(AppFolder &folder, Extra... extra)
        : platform(folder.path(), folder.settingsFile(), extra...), window(platform, messages)
    {
    }

    // The window's threads (those of its watch, or of a scan given up) read
    // through the recording platform: they end before it goes. A stalling
    // platform lets its own threads go, and waits for them, itself.
    ~Launcher()
    {
        if constexpr (std::is_same_v<P, RecordingPlatform>) {
            if (!QTest::qWaitFor([] { return threadsRunning() == 0; }, 60000))
                qFatal("the window's threads did not end");
        }
    }

    // Whether the window came up; callers QVERIFY it, so that a failure
    // ends the test and not only this helper.
    [[nodiscard]] bool start()
    {
        window.load();
        window.show();
        return QTest::qWaitForWindowExposed(&window);
    }

    int count() const { return window.List1->count(); }
    QString line(int row) const { return window.List1->model()->index(row, 0).data().toString(); }
    QPoint centreOfLine(int row) const { return window.List1->visualRect(window.List1->model()->index(row, 0)).center(); }
    QLabel *panel(const QString &key) const { return window.StatusBar1->panel(key); }

    P platform;
    RecordingMessages messages;
    MainForm window;
};

// Check boxes and option buttons take clicks on their indicator and caption
// only, not on the empty rest of their rectangle.
inline void clickButton(QAbstractButton *button)
{
    QTest::mouseClick(button, Qt::LeftButton, {}, QPoint(6, button->height() / 2));
}

} // namespace zoot::test
