// SPDX-License-Identifier: MIT
#include "ui/MainForm/MainForm.h"

#include "catalogue/CatalogueEntry.h"
#include "catalogue/CatalogueWatch.h"
#include "catalogue/HeaderProbes.h"
#include "launch/LaunchCommand.h"
#include "launch/StartCommand.h"
#include "options/OptionsStore.h"
#include "platform/NativeName.h"
#include "platform/PathJoin.h"
#include "platform/Platform.h"
#include "platform/ZootError.h"
#include "ui/FrmAboutkel/FrmAboutkel.h"
#include "ui/Look/DisabledLook.h"
#include "ui/Look/EnterKey.h"
#include "ui/MainForm/GamesList.h"
#include "ui/MainForm/Messages.h"
#include "ui/MainForm/OptionControls.h"
#include "ui/MainForm/PressButton.h"
#include "ui/MainForm/ScanWithProgress.h"
#include "ui/MainForm/StatusPanels.h"

#include <QButtonGroup>
#include <QCheckBox>
#include <QComboBox>
#include <QGroupBox>
#include <QGuiApplication>
#include <QKeyEvent>
#include <QLabel>
#include <QMouseEvent>
#include <QScreen>
#include <QSlider>

namespace zoot {

namespace {

const QString kNoGamesLine = QStringLiteral("No GB roms :'(");
const QString kGamesCaption = QStringLiteral("Games");
// The step the start-up report names.
const QString kLoadStep = QStringLiteral("Form_Load");

} // namespace

MainForm::MainForm(Platform &platform, Messages &messages, QWidget *parent)
    : QWidget(parent, Qt::Window | Qt::CustomizeWindowHint | Qt::WindowTitleHint | Qt::WindowSystemMenuHint
                          | Qt::WindowCloseButtonHint | Qt::MSWindowsFixedSizeDialogHint),
      m_platform(platform),
      m_messages(messages),
      m_watch(new CatalogueWatch(platform, this))
{
    buildControls();
    connectHandlers();
    centreOnScreen();
}

void MainForm::connectHandlers()
{
    connect(List1, &GamesList::selectedLineChanged, this, &MainForm::showSelectedGame);
    List1->viewport()->installEventFilter(this);
    List1->installEventFilter(this);
    connect(Command2, &PressButton::mousePressed, this, &MainForm::play);
    connect(Command1, &QPushButton::clicked, this, &MainForm::showAbout);
    connect(SoundOption, &QButtonGroup::idToggled, this, [this](int, bool checked) {
        if (checked)
            updateSoundControls();
    });
    connect(m_watch, &CatalogueWatch::imagesReadAgain, this, &MainForm::showImagesReadAgain);
    connect(m_watch, &CatalogueWatch::gamesScanned, this, &MainForm::showScannedGames);
    connect(m_watch, &CatalogueWatch::picturesChanged, this, &MainForm::showChangedPictures);
}

void MainForm::centreOnScreen()
{
    if (const QScreen *screen = QGuiApplication::primaryScreen())
        move(screen->availableGeometry().center() - rect().center());
}

QString MainForm::failureReport(const QString &description, const QString &step) const
{
    return QStringLiteral("%1 in %2 (%3)").arg(description, m_platform.applicationTitle(), step);
}

void MainForm::load(std::unique_ptr<RomsScan> started)
{
    QStringList report;
    m_watch->scanStarting();
    try {
        showCatalogue(scanWithProgress(m_platform, this, std::move(started)));
    } catch (const ZootError &error) {
        // Without a Roms folder the window still comes up usable, and the
        // options are still restored below, so a later launch cannot write
        // unrestored values over them.
        report.append(failureReport(error.description(), kLoadStep));
        List1->setSortedEntries({});
    }

    m_watch->scanShown();
    if (List1->count() > 0) {
        List1->selectRow(0);
        Frame1->setTitle(QStringLiteral("%1 [%2]").arg(kGamesCaption).arg(List1->count()));
    } else {
        showNoGames();
    }
    restoreOptions(report);
    if (!report.isEmpty())
        m_messages.show(this, report.join(u'\n'));
}

void MainForm::restoreOptions(QStringList &report)
{
    const RestoredOptions restored =
        zoot::restoreOptions(m_platform, [this](const Option &option) { return choicesFor(*this, option); });
    showOptions(*this, restored.values);
    m_savesOptions = restored.savable;
    updateSoundControls();
    for (const QString &problem : restored.problems)
        report.append(failureReport(problem, kLoadStep));
}

void MainForm::showCatalogue(Catalogue catalogue)
{
    showUnreadTitles(catalogue.unread);
    m_showsNoGames = false;
    List1->setSortedEntries(std::move(catalogue.games));
    if (!catalogue.pictures)
        return;
    BackgroundCombo->clear();
    for (const QString &name : std::as_const(*catalogue.pictures))
        BackgroundCombo->addItem(readableText(name), name);
    BackgroundCombo->setCurrentIndex(catalogue.pictures->isEmpty() ? -1 : 0);
}

void MainForm::showNoGames()
{
    List1->setLines({kNoGamesLine});
    m_showsNoGames = true;
}

// What the folders hold now, while the window is open, shown where the user
// does not see it happen: the selected game and the view stay as they are.
// Games copied into an empty folder are shown as start-up shows them, the
// last one gone as start-up shows none.
void MainForm::showImagesReadAgain(const QSet<QString> &paths, const QList<CatalogueEntry> &entries)
{
    if (m_showsNoGames || List1->count() == 0) {
        QList<CatalogueEntry> games = entries;
        sortCatalogue(games);
        showScannedGames(games);
        return;
    }
    List1->mergeEntries(paths, entries);
    // The selected image itself may have been replaced, its flags too.
    if (List1->selectedRow() >= 0 && paths.contains(List1->selectedEntry().relativePath))
        showSelectedGame();
    showGamesChanged();
}

void MainForm::showScannedGames(const QList<CatalogueEntry> &games)
{
    if (m_showsNoGames || List1->count() == 0) {
        m_showsNoGames = false;
        List1->setSortedEntries(games);
        List1->selectRow(0);
    } else {
        List1->updateEntries(games);
        showSelectedGame();
    }
    showGamesChanged();
}

void MainForm::showGamesChanged()
{
    if (List1->count() == 0) {
        showNoGames();
        Frame1->setTitle(kGamesCaption);
        StatusBar1->showDesignTexts();
        return;
    }
    Frame1->setTitle(QStringLiteral("%1 [%2]").arg(kGamesCaption).arg(List1->count()));
}

// The chosen picture stays chosen; when it is gone, the one now at its place,
// or the last.
void MainForm::showChangedPictures(const QStringList &pictures)
{
    const int chosen = BackgroundCombo->currentIndex();
    const QString chosenName = BackgroundCombo->currentData().toString();
    QStringList before;
    for (int i = 0; i < BackgroundCombo->count(); ++i)
        before.append(BackgroundCombo->itemData(i).toString());
    if (before == pictures)
        return;
    BackgroundCombo->clear();
    for (const QString &name : pictures)
        BackgroundCombo->addItem(readableText(name), name);
    int index = int(pictures.indexOf(chosenName));
    if (index < 0 && !pictures.isEmpty())
        index = std::clamp(chosen, 0, int(pictures.size()) - 1);
    BackgroundCombo->setCurrentIndex(index);
}

// Lines that show file names where titles belong say why in the caption: the
// status bar's panels are all spoken for, and the caption is seen at once,
// whatever is selected. A title bar over the window shows about 45
// characters, so the hint says what to do in as few. A later scan that reads
// every title takes it away.
void MainForm::showUnreadTitles(UnreadTitles why)
{
    QString hint;
    switch (why) {
    case UnreadTitles::None:
        break;
    case UnreadTitles::Cancelled:
        hint = QStringLiteral("right-click for titles");
        break;
    case UnreadTitles::NoReaderFree:
        hint = QStringLiteral("reads hang: right-click");
        break;
    case UnreadTitles::NoThreads:
        hint = QStringLiteral("no threads: right-click");
        break;
    }
    setWindowTitle(hint.isEmpty() ? kMainFormCaption : kMainFormCaption + QStringLiteral(" - ") + hint);
}

void MainForm::showSelectedGame()
{
    if (List1->selectedRow() < 0)
        return;
    const CatalogueEntry entry = List1->selectedEntry();
    const QString path = joinPath(m_platform.applicationFolder(), entry.relativePath);
    // A line that names no readable image (the placeholder, a file gone since
    // the scan, a short file) shows neither flag; nor does an image whose read
    // a cancelled scan left stuck, which is not read again on the GUI thread.
    bool colour = false;
    bool super = false;
    try {
        colour = entry.headerRead && colourProbe(m_platform, path) == QLatin1String("CGB");
    } catch (const ZootError &) {
    }
    try {
        super = entry.headerRead && superProbe(m_platform, path) == QLatin1String("SGB");
    } catch (const ZootError &) {
    }
    StatusBar1->panel(kCgbPanel)->setEnabled(colour);
    StatusBar1->panel(kSgbPanel)->setEnabled(super);
    StatusBar1->panel(kFilenamePanel)->setText(readableText(entry.relativePath));
}

void MainForm::updateSoundControls()
{
    const bool on = SoundOption->checkedId() == kAdLib;
    for (QWidget *control : {static_cast<QWidget *>(VolumeCheck), static_cast<QWidget *>(VolumeSlider),
                             static_cast<QWidget *>(StereoCheck), static_cast<QWidget *>(StereoCombo)})
        control->setEnabled(on);
}

void MainForm::rescan()
{
    m_watch->scanStarting();
    try {
        showCatalogue(scanWithProgress(m_platform, this));
    } catch (const ZootError &error) {
        m_messages.show(this, failureReport(error.description(), QStringLiteral("Rescan")));
    }
    m_watch->scanShown();
}

void MainForm::play(Qt::MouseButton button)
{
    LaunchSelection selection;
    selection.game = List1->selectedEntry().relativePath;
    selection.background = BackgroundCombo->currentData().toString();

    const OptionSet options = optionsShownBy(*this);
    const LaunchCommand launch = buildLaunchCommand(m_platform, options, selection);
    for (const QString &message : launch.messages)
        m_messages.show(this, message);
    // The options are saved before anything is started or shown; a launch
    // goes on without them.
    try {
        if (m_savesOptions)
            saveOptions(m_platform, options);
    } catch (const ZootError &error) {
        m_messages.show(this, error.description());
    }
    if (button != Qt::LeftButton) {
        m_messages.showCommandLine(this, readableText(launch.commandLine));
        return;
    }
    if (launch.otherCommandBlank) {
        m_messages.show(this, kBlankOtherCommandMessage);
        return;
    }
    try {
        startCommandLine(m_platform, launch.commandLine, m_platform.applicationFolder());
    } catch (const ZootError &error) {
        m_messages.show(this, error.description());
    }
}

void MainForm::showAbout()
{
    FrmAboutkel about(m_platform, this);
    about.exec();
}

void MainForm::changeEvent(QEvent *event)
{
    QWidget::changeEvent(event);
    if (event->type() == QEvent::PaletteChange) // the desktop's palette may have changed
        keepDisabledLook(this);
}

void MainForm::keyPressEvent(QKeyEvent *event)
{
    // "Play" takes no keys of its own; "?" answers Enter as it does Space.
    if (!pressFocusedButton(this, event))
        QWidget::keyPressEvent(event);
}

bool MainForm::eventFilter(QObject *watched, QEvent *event)
{
    // Enter on the games list starts the selected game, as a double-click
    // does: Qt's activation, and the keyboard's way to launch.
    if (watched == List1 && event->type() == QEvent::KeyPress) {
        const int key = static_cast<QKeyEvent *>(event)->key();
        if (key == Qt::Key_Return || key == Qt::Key_Enter) {
            play(Qt::LeftButton);
            return true;
        }
    }
    const bool press = event->type() == QEvent::MouseButtonPress;
    const bool doubleClick = event->type() == QEvent::MouseButtonDblClick;
    if (watched == List1->viewport() && (press || doubleClick)) {
        const Qt::MouseButton button = static_cast<QMouseEvent *>(event)->button();
        // The second press of a right double-click is a right press too: it
        // rescans, and never reaches the list to select a line.
        if (button == Qt::RightButton) {
            rescan();
            return true;
        }
        if (doubleClick && button == Qt::LeftButton) {
            play(Qt::LeftButton);
            return true;
        }
    }
    return QWidget::eventFilter(watched, event);
}

} // namespace zoot
