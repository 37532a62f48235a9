// SPDX-License-Identifier: MIT
#include "tests/support/AppFolder.h"
#include "tests/support/RecordingPlatform.h"
#include "tests/support/Twips.h"
#include "ui/FrmAboutkel/FrmAboutkel.h"
#include "ui/Look/DrawnIcons.h"

#include <QLabel>
#include <QPushButton>
#include <QToolButton>
#include <QtTest>

using namespace zoot;
using zoot::test::AppFolder;
using zoot::test::RecordingPlatform;
using zoot::test::twips;

namespace {

// control drawn at a device pixel ratio, on white.
QImage drawnAt(QWidget *control, qreal pixelRatio)
{
    QImage image(control->size() * pixelRatio, QImage::Format_RGB32);
    image.setDevicePixelRatio(pixelRatio);
    image.fill(Qt::white);
    control->render(&image);
    return image;
}

// How sharp a picture's edges are: the squared steps of its opacity between
// neighbouring pixels, summed.
double sharpness(const QImage &picture)
{
    double sum = 0;
    for (int y = 0; y + 1 < picture.height(); ++y) {
        for (int x = 0; x + 1 < picture.width(); ++x) {
            const int here = qAlpha(picture.pixel(x, y));
            sum += std::pow(here - qAlpha(picture.pixel(x + 1, y)), 2) + std::pow(here - qAlpha(picture.pixel(x, y + 1)), 2);
        }
    }
    return sum;
}

} // namespace

class AboutTest : public QObject {
    Q_OBJECT
    AppFolder folder;
    RecordingPlatform platform{folder.path(), folder.settingsFile()};

    // Whether the window came up active; callers QVERIFY it.
    [[nodiscard]] static bool open(FrmAboutkel &about)
    {
        about.show();
        QApplication::setActiveWindow(&about);
        return QTest::qWaitForWindowActive(&about);
    }

private slots:
    void init() { platform.opens.clear(); }

    // The homepage button has the focus, Tab goes round in the window's
    // order, Esc does nothing and Enter presses the focused button.
    void keys()
    {
        FrmAboutkel about(platform, nullptr);
        QVERIFY(open(about));
        QCOMPARE(QApplication::focusWidget(), about.Command3);
        for (const char *next : {"Command1", "Command2", "Command4", "Command3"}) {
            QTest::keyClick(QApplication::focusWidget(), Qt::Key_Tab);
            QCOMPARE(QApplication::focusWidget()->objectName(), QLatin1String(next));
        }
        QTest::keyClick(&about, Qt::Key_Escape);
        QVERIFY(about.isVisible());
        QVERIFY(platform.opens.isEmpty());
        QTest::keyClick(QApplication::focusWidget(), Qt::Key_Return);
        QVERIFY(!about.isVisible());
        QCOMPARE(platform.opens.size(), 1);
        QCOMPARE(platform.opens.first().target, QStringLiteral("https://zootfront.example.org/"));
    }

    void actionsHandTheirTargetToTheDesktopAndClose_data()
    {
        QTest::addColumn<int>("action"); // Doc, homepage, mail, Ok
        QTest::addColumn<QString>("target"); // "" for none
        QTest::newRow("Doc") << 0 << folder.path() + QStringLiteral("/ZOOTfront.txt");
        QTest::newRow("homepage") << 1 << QStringLiteral("https://zootfront.example.org/");
        QTest::newRow("mail") << 2 << QStringLiteral("mailto:maker@zootfront.example.org?Subject=ZOOTfront program");
        QTest::newRow("Ok only closes") << 3 << QString();
    }
    void actionsHandTheirTargetToTheDesktopAndClose()
    {
        QFETCH(int, action);
        QFETCH(QString, target);
        FrmAboutkel about(platform, nullptr);
        QVERIFY(open(about));
        const QList<QAbstractButton *> actions{about.Command2, about.Command3, about.Command4, about.Command1};
        QAbstractButton *button = actions.at(action);
        QTest::mouseClick(button, Qt::LeftButton);
        QVERIFY(!about.isVisible());
        QCOMPARE(platform.opens.size(), target.isEmpty() ? 0 : 1);
        if (!target.isEmpty()) {
            QCOMPARE(platform.opens.first().target, target);
            QCOMPARE(platform.opens.first().workingFolder, folder.path());
        }
    }

    // At every scale the homepage button's caption keeps clear of the
    // button's frame, its lowest ink at least a pixel above the frame's lines.
    void homepageCaptionClearOfTheFrame_data()
    {
        QTest::addColumn<qreal>("pixelRatio");
        for (const qreal ratio : {1.0, 1.25, 1.5, 2.0})
            QTest::addRow("scale %g", ratio) << ratio;
    }
    void homepageCaptionClearOfTheFrame()
    {
        QFETCH(qreal, pixelRatio);
        FrmAboutkel about(platform, nullptr);
        QToolButton *button = about.Command3;
        const QImage captioned = drawnAt(button, pixelRatio);
        button->setText(QString());
        const QImage bare = drawnAt(button, pixelRatio);
        int lowestInk = -1;
        for (int y = 0; y < bare.height(); ++y) {
            for (int x = 0; x < bare.width(); ++x) {
                if (std::abs(qGray(captioned.pixel(x, y)) - qGray(bare.pixel(x, y))) > 32)
                    lowestInk = y;
            }
        }
        QVERIFY(lowestInk > 0);

        // The frame's two lines (its edge and the light line inside it) and a pixel of room.
        QVERIFY2(lowestInk < (button->height() - 3) * pixelRatio,
                 qPrintable(QStringLiteral("ink down to row %1 of %2").arg(lowestInk).arg(bare.height())));
    }

    // The pictures are drawn for the device pixels they are shown on: at
    // scale 2, sharper than the scale-1 picture, or the larger one, enlarged.
    void picturesDrawnForTheScale()
    {
        FrmAboutkel about(platform, nullptr);
        for (const QIcon &icon : {about.Command3->icon(), handheldIcon()}) {
            const QImage drawn = icon.pixmap(QSize(32, 32), 2.0).toImage();
            QCOMPARE(drawn.size(), QSize(64, 64));
            const QSize largest = icon.availableSizes().constLast();
            const QImage enlarged = icon.pixmap(largest, 1.0).toImage().scaled(64, 64, Qt::IgnoreAspectRatio, Qt::SmoothTransformation);

            QVERIFY(sharpness(drawn) > 1.2 * sharpness(enlarged));
        }
    }

    // The window in its design layout, with no icon, though its owner has
    // one, and centred on its owner, which is its transient parent.
    void layoutOverItsOwner()
    {
        QWidget owner;
        owner.setWindowIcon(handheldIcon());
        owner.setGeometry(120, 90, 385, 378);
        owner.show();
        QVERIFY(QTest::qWaitForWindowExposed(&owner));
        FrmAboutkel about(platform, &owner);
        QCOMPARE(about.size(), twips(0, 0, 3012, 2412).size());
        QCOMPARE(about.minimumSize(), about.maximumSize());
        QVERIFY(about.windowFlags() & Qt::Tool);
        QCOMPARE(about.windowTitle(), QStringLiteral("About..."));
        QCOMPARE(about.Command3->geometry(), twips(720, 120, 1572, 732));
        QCOMPARE(about.Command1->geometry(), twips(2040, 1920, 852, 372));
        QVERIFY(!about.Command1->isDefault() && !about.Command1->autoDefault());
        QVERIFY(open(about));
        QVERIFY(about.windowIcon().isNull());
        QVERIFY(about.windowHandle()->icon().isNull());
        QCOMPARE(about.windowHandle()->transientParent(), owner.windowHandle());
        QVERIFY((about.frameGeometry().center() - owner.frameGeometry().center()).manhattanLength() <= 1);
    }
};

QTEST_MAIN(AboutTest)
#include "tst_about.moc"
