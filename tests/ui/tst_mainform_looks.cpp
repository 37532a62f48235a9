// SPDX-License-Identifier: MIT
#include "tests/support/Twips.h"
#include "tests/ui/MainFormFixture.h"
#include "tools/DemoPalette.h"
#include "ui/FrmAboutkel/FrmAboutkel.h"
#include "ui/Look/CaptionFit.h"

#include <QFontDatabase>
#include <QRadioButton>

using namespace zoot;
using namespace zoot::test;

namespace {

// How much ink control's caption leaves when it is drawn at a device pixel
// ratio: the darkness of the control drawn with the caption, less without it.
qreal captionInk(QWidget *control, const QString &caption, qreal pixelRatio)
{
    const auto darkness = [&](const QString &text) {
        control->setProperty("text", text);
        QImage image(control->size() * pixelRatio, QImage::Format_RGB32);
        image.setDevicePixelRatio(pixelRatio);
        image.fill(Qt::white);
        control->render(&image);
        qreal sum = 0;
        for (int y = 0; y < image.height(); ++y) {
            for (int x = 0; x < image.width(); ++x)
                sum += (255 - qGray(image.pixel(x, y))) / 255.0;
        }
        return sum;
    };
    return darkness(caption) - darkness(QString());
}

// The contrast ratio of two colours by WCAG 2's relative luminance.
double wcagContrast(QRgb a, QRgb b)
{
    const auto luminance = [](QRgb rgb) {
        const auto linear = [](int value) {
            const double v = value / 255.0;
            return v <= 0.03928 ? v / 12.92 : std::pow((v + 0.055) / 1.055, 2.4);
        };
        return 0.2126 * linear(qRed(rgb)) + 0.7152 * linear(qGreen(rgb)) + 0.0722 * linear(qBlue(rgb));
    };
    const double x = luminance(a);
    const double y = luminance(b);
    return (std::max(x, y) + 0.05) / (std::min(x, y) + 0.05);
}

} // namespace

class MainFormLooksTest : public QObject {
    Q_OBJECT

private slots:
    // The window as it is built, before start-up.
    void layout()
    {
        AppFolder folder;
        Launcher launcher(folder);
        MainForm &w = launcher.window;
        QCOMPARE(w.size(), twips(0, 0, 5772, 5664).size());
        QCOMPARE(w.minimumSize(), w.maximumSize());
        QVERIFY(!(w.windowFlags() & Qt::WindowMinimizeButtonHint));
        QVERIFY(!(w.windowFlags() & Qt::WindowMaximizeButtonHint));
        QVERIFY(w.windowIcon().availableSizes().contains(QSize(32, 32)));
        QCOMPARE(w.Frame1->geometry(), twips(120, 120, 2412, 4692));
        QCOMPARE(w.List1->geometry(), twips(120, 240, 2172, 4272));
        QCOMPARE(w.Command2->geometry(), twips(3120, 4920, 2532, 372));
        QCOMPARE(w.Command1->geometry(), twips(2640, 4920, 372, 372));
        QCOMPARE(w.StatusBar1->geometry(), twips(0, 5412, 5772, 252));
        QCOMPARE(w.StatusBar1->panel(kFilenamePanel)->geometry(), twips(0, 0, 4050, 252));
        QCOMPARE(w.CgbOption->button(3)->geometry(), twips(120, 960, 1452, 252));
        QCOMPARE(w.VolumeSlider->geometry(), twips(960, 720, 1932, 252));
        QCOMPARE(w.VolumeSlider->maximum(), 15);
        QVERIFY(QFontInfo(w.List1->font()).fixedPitch());
        // Option buttons stand top to bottom in index order.
        for (int i = 1; i < 4; ++i)
            QVERIFY(w.CgbOption->button(i)->y() > w.CgbOption->button(i - 1)->y());
        QVERIFY(w.SoundOption->button(1)->y() > w.SoundOption->button(0)->y());
        QStringList resolutions;
        for (int i = 0; i < w.ResCombo->count(); ++i)
            resolutions.append(w.ResCombo->itemText(i));
        QCOMPARE(resolutions, (QStringList{"320x200 with title", "320x200 w/o title", "360x144 full screen",
                                           "180x144 full screen", "256x200 with title", "256x200 w/o title"}));
        QCOMPARE(w.ResCombo->currentIndex(), -1);
    }

    // Every caption of both windows is whole in its design box and clear of
    // its neighbours: in the windows' own face, and in the face a machine without
    // it falls back to, where every text of a window (captions, lists, the
    // text box, the status bar) shrinks by one factor. A face the font
    // database lists but whose file cannot be read (truncated since, or
    // readable by root only) is drawn in a fallback too.
    void everyCaptionFits_data()
    {
        QTest::addColumn<bool>("about");
        QTest::addColumn<QString>("face");
        for (const bool about : {false, true}) {
            const char *window = about ? "About" : "main";
            QTest::addRow("%s, design face", window) << about << QString();
            QTest::addRow("%s, a face not installed", window) << about << QStringLiteral("No Such Face");
            QTest::addRow("%s, a listed face that cannot be read", window) << about << QStringLiteral("MS Sans Serif");
        }
    }
    void everyCaptionFits()
    {
        QFETCH(bool, about);
        QFETCH(QString, face);
        QTemporaryDir fonts;
        if (face == QLatin1String("MS Sans Serif")) {
            const QString unreadable = fonts.filePath(QStringLiteral("unreadable.ttf"));
            QVERIFY(QFile::copy(QStringLiteral("/usr/share/wine/fonts/ms_sans_serif.ttf"), unreadable));
            QVERIFY(QFontDatabase::addApplicationFont(unreadable) >= 0);
            QVERIFY(QFontDatabase::families().contains(face));
            QVERIFY(QFile::resize(unreadable, 0));
        }
        AppFolder folder;
        Launcher launcher(folder);
        FrmAboutkel aboutWindow(launcher.platform, nullptr);
        QWidget *window = about ? static_cast<QWidget *>(&aboutWindow) : &launcher.window;
        QList<QWidget *> widgets = window->findChildren<QWidget *>();
        widgets.append(window);
        QList<qreal> designSizes;
        for (QWidget *widget : std::as_const(widgets)) {
            designSizes.append(widget->font().pointSizeF());
            if (!face.isEmpty() && (widget == window || widget->testAttribute(Qt::WA_SetFont))) {
                QFont font = widget->font();
                font.setFamily(face);
                widget->setFont(font);
            }
        }
        fitCaptions(window);
        window->show();
        QVERIFY(QTest::qWaitForWindowExposed(window));
        QSet<int> scales;
        int captioned = 0;
        for (qsizetype i = 0; i < widgets.size(); ++i) {
            scales.insert(qRound(widgets.at(i)->font().pointSizeF() / designSizes.at(i) * 100));
            if (const std::optional<Caption> caption = captionOf(widgets.at(i)); caption && !caption->text.isEmpty()) {
                ++captioned;
                QVERIFY2(captionFits(widgets.at(i)), qPrintable(widgets.at(i)->objectName() + u' ' + caption->text));
            }
        }
        QVERIFY(captioned >= (about ? 6 : 20)); // frames, labels, check boxes, options, buttons, panels
        QCOMPARE(scales.size(), 1);
        // The main window's captions do not fit the fallback unshrunk.
        if (face.isEmpty() || !about)
            QCOMPARE(*scales.begin() < 100, !face.isEmpty());
    }

    // Bold captions have bold strokes at every scale: "Play" and the About
    // window's version line, drawn by their controls, leave clearly more ink
    // than in the same font at normal weight.
    void boldCaptionsAreBold()
    {
        AppFolder folder;
        Launcher launcher(folder);
        FrmAboutkel about(launcher.platform, nullptr);
        for (QWidget *control : {static_cast<QWidget *>(launcher.window.Command2), static_cast<QWidget *>(about.Label1)}) {
            const QString caption = control->property("text").toString();
            const QFont bold = control->font();
            QFont regular = bold;
            regular.setBold(false);
            for (const qreal pixelRatio : {1.0, 2.0}) {
                control->setFont(bold);
                const qreal boldInk = captionInk(control, caption, pixelRatio);
                control->setFont(regular);
                const qreal ratio = boldInk / captionInk(control, caption, pixelRatio);
                QVERIFY2(ratio > 1.3, qPrintable(QStringLiteral("%1 at %2: %3").arg(caption).arg(pixelRatio).arg(ratio)));
            }
        }
    }

    // The sound choice switches the sound controls, which keep their values.
    // In a light and a dark palette, the text of a lit status panel stands
    // out from the same text unlit by at least 3:1, compared at the pixel
    // where the lit text is inked most strongly; and the disabled volume
    // slider shows none of the accent colour that the enabled one shows;
    // also when the desktop's palette changes while the window is open.
    void disabledControlsLookDisabled_data()
    {
        QTest::addColumn<QPalette>("palette");
        QTest::addColumn<bool>("changed"); // given after start-up
        QTest::newRow("light") << QApplication::style()->standardPalette() << false;
        QTest::newRow("dark") << tools::darkPalette() << false;
        QTest::newRow("dark, changed to") << tools::darkPalette() << true;
    }
    void disabledControlsLookDisabled()
    {
        QFETCH(QPalette, palette);
        QFETCH(bool, changed);
        const QPalette before = QApplication::palette();
        const auto restore = qScopeGuard([&] { QApplication::setPalette(before); });
        if (!changed)
            QApplication::setPalette(palette);
        AppFolder folder;
        folder.addImage(QStringLiteral("both.gb"), "A BOTH", 0x80, 0x03);
        folder.addImage(QStringLiteral("plain.gb"), "B PLAIN");
        folder.writeOptions("SoundOption=1\n");
        Launcher launcher(folder);
        QVERIFY(launcher.start());
        if (changed) {
            QApplication::setPalette(palette);
            QCoreApplication::processEvents();
        }
        MainForm &w = launcher.window;
        for (const QString &key : {kSgbPanel, kCgbPanel}) {
            w.List1->selectRow(0);
            const QImage lit = launcher.panel(key)->grab().toImage();
            w.List1->selectRow(1);
            const QImage unlit = launcher.panel(key)->grab().toImage();
            const QRgb background = lit.pixel(lit.width() - 4, lit.height() / 2);
            QPoint ink;
            for (int y = 0; y < lit.height(); ++y) {
                for (int x = 0; x < lit.width(); ++x) {
                    if (wcagContrast(lit.pixel(x, y), background) > wcagContrast(lit.pixel(ink), background))
                        ink = QPoint(x, y);
                }
            }
            const double contrast = wcagContrast(lit.pixel(ink), unlit.pixel(ink));
            QVERIFY2(contrast >= 3.0, qPrintable(QStringLiteral("%1: %2").arg(key).arg(contrast)));
        }
        const auto accentPixels = [&] {
            const QImage slider = w.VolumeSlider->grab().toImage();
            int accent = 0;
            for (int y = 0; y < slider.height(); ++y) {
                for (int x = 0; x < slider.width(); ++x)
                    accent += QColor(slider.pixel(x, y)).hsvSaturation() > 100;
            }
            return accent;
        };
        const QList<QWidget *> sound{w.VolumeCheck, w.VolumeSlider, w.StereoCheck, w.StereoCombo};
        const auto soundEnabled = [&](bool enabled) {
            return std::all_of(sound.begin(), sound.end(), [&](QWidget *control) { return control->isEnabled() == enabled; });
        };
        QVERIFY(soundEnabled(true));
        QVERIFY(accentPixels() > 0);
        clickButton(w.SoundOption->button(0));
        QVERIFY(soundEnabled(false));
        QCOMPARE(accentPixels(), 0);
        w.VolumeCheck->setCheckState(Qt::Checked);
        clickButton(w.SoundOption->button(1));
        QVERIFY(soundEnabled(true));
        QCOMPARE(w.VolumeCheck->checkState(), Qt::Checked);
    }
};

QTEST_MAIN(MainFormLooksTest)
#include "tst_mainform_looks.moc"
