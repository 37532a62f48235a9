// SPDX-License-Identifier: MIT
#include "tests/ui/MainFormFixture.h"
#include "ui/FrmAboutkel/FrmAboutkel.h"

using namespace zoot;
using namespace zoot::test;

namespace {

// The About window's version line, when open() opens it modally over window;
// it is closed again.
template <typename Open>
QString versionLineOfAboutOpenedBy(MainForm &window, Open open)
{
    QString seen;
    const QObject whileOpening;
    QTimer::singleShot(0, &whileOpening, [&] {
        if (auto *about = qobject_cast<FrmAboutkel *>(QApplication::activeModalWidget())) {
            seen = about->parentWidget() == &window ? about->Label1->text() : QString();
            about->close();
        }
    });
    open();
    return seen;
}

} // namespace

class MainFormKeysTest : public QObject {
    Q_OBJECT

private slots:
    // A window system may hand the window its first keys before Qt has made
    // it the active window (Qt on Wayland does so a round trip to the
    // compositor later): the games list has the focus from the start, so
    // Enter typed as soon as the window shows starts the selected game.
    void enterBeforeTheWindowIsActiveStartsTheGame()
    {
        AppFolder folder;
        folder.addImage(QStringLiteral("game.gb"), "GAME");
        Launcher launcher(folder);
        MainForm &w = launcher.window;
        w.load();
        w.show(); // its activation waits in the event queue, which is not run
        QVERIFY(!w.isActiveWindow());
        QTest::keyClick(w.windowHandle(), Qt::Key_Return);
        QCOMPARE(launcher.platform.starts.size(), 1);
        QCOMPARE(launcher.platform.starts.first().arguments.first(), folder.romsPath() + QStringLiteral("/game.gb"));
    }

    // Tab follows the window's tab order; it enters a group of option buttons at
    // the selected one. The arrow keys walk a group in index order, top to
    // bottom, selecting each, and go round at both ends.
    void keyboard()
    {
        AppFolder folder;
        folder.addImage(QStringLiteral("game.gb"), "GAME");
        folder.writeOptions("CgbOption=2\nSoundOption=1\n");
        Launcher launcher(folder);
        MainForm &w = launcher.window;
        QVERIFY(launcher.start());
        QApplication::setActiveWindow(&w);
        QVERIFY(QTest::qWaitForWindowActive(&w));
        QCOMPARE(QApplication::focusWidget(), w.List1);
        const QList<QWidget *> expected{w.Command2,          w.AltCmdCheck,     w.AltCmdText,      w.Command1,
                                        w.NoCRCCheck,        w.CgbOption->button(2), w.SoundOption->button(1),
                                        w.VolumeSlider,      w.VolumeCheck,     w.StereoCombo,     w.StereoCheck,
                                        w.BackgroundCombo,   w.BackgroundCheck, w.ResCombo,        w.TwoPlayersCheck, w.List1};
        for (QWidget *next : expected) {
            QTest::keyClick(QApplication::focusWidget(), Qt::Key_Tab);
            QCOMPARE(QApplication::focusWidget(), next);
        }
        // "Super GameBoy" comes late in the tab order: the group is passed by.
        w.CgbOption->button(3)->click();
        w.NoCRCCheck->setFocus(Qt::TabFocusReason);
        QTest::keyClick(QApplication::focusWidget(), Qt::Key_Tab);
        QCOMPARE(QApplication::focusWidget(), w.SoundOption->button(1));

        // From each group's first button: the button selected after each key.
        const QList<std::tuple<QButtonGroup *, QList<Qt::Key>, QList<int>>> walks{
            {w.CgbOption,
             {Qt::Key_Down, Qt::Key_Right, Qt::Key_Down, Qt::Key_Right, Qt::Key_Up, Qt::Key_Left, Qt::Key_Up},
             {1, 2, 3, 0, 3, 2, 1}},
            {w.SoundOption, {Qt::Key_Down, Qt::Key_Right, Qt::Key_Up, Qt::Key_Left}, {1, 0, 1, 0}}};
        for (const auto &[group, keys, selected] : walks) {
            group->button(0)->click();
            group->button(0)->setFocus(Qt::TabFocusReason);
            for (qsizetype i = 0; i < keys.size(); ++i) {
                QTest::keyClick(QApplication::focusWidget(), keys.at(i));
                QCOMPARE(group->checkedId(), selected.at(i));
                QCOMPARE(QApplication::focusWidget(), group->button(selected.at(i)));
            }
        }

        // "Play" answers the mouse only; a click on "?", or Enter or Space on
        // it when it has the focus, opens the About window modally.
        w.Command2->setFocus();
        for (Qt::Key key : {Qt::Key_Space, Qt::Key_Return, Qt::Key_Enter})
            QTest::keyClick(w.Command2, key);
        QVERIFY(launcher.platform.starts.isEmpty());
        for (Qt::Key key : {Qt::Key_unknown, Qt::Key_Return, Qt::Key_Enter, Qt::Key_Space}) {
            w.Command1->setFocus();
            const QString version = versionLineOfAboutOpenedBy(w, [&] {
                if (key == Qt::Key_unknown)
                    QTest::mouseClick(w.Command1, Qt::LeftButton);
                else
                    QTest::keyClick(w.Command1, key);
            });
            QCOMPARE(version, QStringLiteral("ZOOTfront v" ZOOT_BUILD_VERSION));
        }
    }
};

QTEST_MAIN(MainFormKeysTest)
#include "tst_mainform_keys.moc"
