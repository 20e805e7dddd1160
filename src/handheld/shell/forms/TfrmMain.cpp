/*
 * Builds the main window and steers the whole app by one navigation state held in the shell. A
 * click, key or scan changes that state, directly or through a screen object, and showActive()
 * then brings pages, header buttons and panels in line with it. The constructor creates the pages
 * and screen objects, connects their signals group by group and starts the shell once the
 * connections stand. Login, connection test and change of language run with a wait sign shown.
 * Code that changes the navigation has to end in showActive(), or the window keeps showing the old
 * state.
 */
#include "handheld/shell/forms/TfrmMain.h"

#include "handheld/maintenance/forms/MachineScreen.h"
#include "handheld/shell/BackKey.h"
#include "handheld/shell/HandheldTexts.h"
#include "handheld/shell/PocketaShell.h"
#include "handheld/shell/ServiceAddress.h"
#include "handheld/shell/forms/ColorPanel.h"
#include "handheld/shell/forms/LoginPage.h"
#include "handheld/shell/forms/MenuPage.h"
#include "handheld/shell/forms/ParamPage.h"
#include "handheld/scanning/ScanTargets.h"
#include "handheld/scanning/forms/ScannerPage.h"
#include "handheld/shell/forms/HarnikPage.h"
#include "handheld/shell/forms/MaterialPhoto.h"
#include "handheld/shell/forms/ScanningWiring.h"
#include "handheld/shell/forms/StockScanning.h"
#include "handheld/stock/forms/SklDokPage.h"
#include "handheld/stock/forms/StockScreens.h"
#include "handheld/stock/forms/StorePickerPanel.h"
#include "handheld/maintenance/forms/NewHlasPage.h"
#include "handheld/maintenance/forms/DGPage.h"
#include "handheld/maintenance/forms/DiagnosticScreen.h"
#include "handheld/maintenance/forms/MachineCardScreen.h"
#include "handheld/maintenance/forms/NewReportScreen.h"
#include "handheld/maintenance/forms/PlanPage.h"
#include "handheld/maintenance/forms/PlanScreen.h"
#include "handheld/maintenance/forms/OpravaPage.h"
#include "handheld/maintenance/forms/RepairScreen.h"
#include "handheld/shell/forms/SignaturePad.h"
#include "handheld/maintenance/forms/ReportScreen.h"
#include "handheld/maintenance/forms/TrayReportNotice.h"

#include "core/app/Prompt.h"

#include <QApplication>
#include <QCloseEvent>
#include <QDir>
#include <QFile>
#include <QFrame>
#include <QMetaObject>
#include <QInputMethod>
#include <QHBoxLayout>
#include <QLabel>
#include <QLineEdit>
#include <QMenu>
#include <QPushButton>
#include <QSet>
#include <QStackedWidget>
#include <QStandardPaths>
#include <QToolButton>
#include <QVBoxLayout>

using namespace Qt::StringLiterals;

namespace handheld::shell {

// Later members are built from earlier ones, so their declaration order has to follow the same
// chain. The scanning needs the four pages, the stock scans need the scanning and the stock
// screens, the card and the plan need opening() of the reports, and the repair needs machines,
// reports, plan and stock. The stock and maintenance screens are also given the page stack and the
// wait sign, so both must exist before them.
TfrmMain::TfrmMain(PocketaShell &shell, core::Prompt &prompt, SoundOutput &output, QWidget *parent)
    : QMainWindow(parent)
    , m_shell(shell)
    , m_prompt(prompt)
    , m_sounds(output, prompt)
    , m_alarms(output, prompt)
    , m_alarmChoice(m_alarms, shell.settings())
    , m_status(new QLabel(this))
    , m_user(new QLabel(this))
    , m_wait(new QLabel(this))
    , m_backButton(new QPushButton(this))
    , m_overflowButton(new QToolButton(this))
    , m_overflow(new QMenu(this))
    , m_pages(new QStackedWidget(this))
    , m_about(new QFrame(this))
    , m_login(new LoginPage(this))
    , m_menu(new MenuPage(this))
    , m_param(new ParamPage(this))
    , m_scanner(new scanning::ScannerPage(this))
    , m_harnik(new HarnikPage(this))
    , m_scanning(std::make_unique<ScanningWiring>(shell, prompt, *m_login, *m_param, *m_scanner,
                                                  *m_harnik))
    , m_scanButton(new QToolButton(this))
    , m_stock(new stock::StockScreens(shell, prompt, *m_pages, *m_wait, this))
    , m_stockScanning(std::make_unique<StockScanning>(*m_scanning, *m_stock, prompt))
    , m_photoButton(new QToolButton(this))
    , m_materialPhoto(std::make_unique<MaterialPhoto>(*m_scanning, *m_stock->materialPage(),
                                                      shell.database(), prompt))
    , m_machines(new maintenance::MachineScreen(shell, prompt, *m_pages, *m_wait,
                                                m_scanning->lookup(), m_scanning->dispatcher(),
                                                m_scanning->photos(), this))
    , m_newReport(new maintenance::NewReportScreen(shell, prompt, output, m_scanning->lookup(),
                                                   *m_pages, *m_wait, this))
    , m_notice(new maintenance::TrayReportNotice(this))
    , m_reports(new maintenance::ReportScreen(shell, prompt, output, *m_pages, *m_wait, *m_machines,
                                              *m_notice, this, this))
    , m_card(new maintenance::MachineCardScreen(shell, prompt, *m_pages, *m_wait, *m_machines,
                                                m_reports->opening(), this))
    , m_plan(
          new maintenance::PlanScreen(shell, prompt, *m_pages, *m_wait, m_reports->opening(), this))
    , m_diagnostics(
          new maintenance::DiagnosticScreen(shell, prompt, *m_pages, *m_wait, *m_machines, this))
    , m_repair(new maintenance::RepairScreen(shell, prompt, output, *m_pages, *m_wait, *m_machines,
                                             *m_reports, *m_plan, *m_stock, m_scanning->lookup(),
                                             this))
{
    setObjectName(u"frmMain"_s);
    setWindowTitle(u"Pocketa"_s);
    resize(480, 800);

    // The header, with its menu actions, and the about panel come first, because retranslate()
    // below writes into objects they create. The connections are made before the shell starts, so
    // signals sent during the start find their receivers.
    loadSounds();
    buildHeader();
    buildAboutPanel();
    layoutPages();
    wirePages();
    wireScanning();
    wireNewReport();
    wireMachinePicks();
    wireMachineScreens();
    wireRepair();
    wireColourPanel();
    wireMenuLayout();
    wireSettings();

    retranslate();
    // The fields and the colour panel are filled after the start, from the settings as they stand
    // then. prepare(true) puts the settings page into its form for use from the login.
    m_shell.start();
    m_login->eUSERNAME()->setText(m_shell.settings().userName);
    m_param->load(m_shell.settings());
    m_param->prepare(true);
    m_param->colorPanel()->setColor(QColor::fromString(m_shell.settings().colorMenu));
    showHeader();
    showActive();
}

// The scan sound is a file the user may place in the documents folder; without it the list stays
// empty and scans are silent. The alarms come from the app's resources and run from Alarm1.wav to
// Alarm5.wav.
void TfrmMain::loadSounds()
{
    const QString okSound =
        QDir(QStandardPaths::writableLocation(QStandardPaths::DocumentsLocation)).filePath(u"Ok.mp3"_s);
    if (QFile::exists(okSound))
        m_sounds.AddSound(okSound);
    for (int i = 1; i <= 5; ++i)
        m_alarms.AddSound(u":/handheld/sounds/Alarm%1.wav"_s.arg(i));
}

void TfrmMain::buildHeader()
{
    m_status->setObjectName(u"lStatus"_s);
    m_user->setObjectName(u"lUIS"_s);
    m_wait->setObjectName(u"Wait"_s);
    m_wait->setAlignment(Qt::AlignCenter);
    m_wait->hide();
    m_backButton->setObjectName(u"ButtonWinZpet"_s);
    m_overflowButton->setObjectName(u"OverFlowButton"_s);
    m_overflowButton->setText(u"⋮"_s);
    connect(m_overflowButton, &QToolButton::clicked, this, &TfrmMain::OverFlowButtonClick);
    m_overflow->setObjectName(u"OverFlowMenu"_s);
    // The three actions start without a text. retranslate() gives them one, at the start and again
    // after a change of language.
    m_endAction = m_overflow->addAction(QString(), this, &TfrmMain::OverFlowMenuItemEndClick);
    m_paramAction = m_overflow->addAction(QString(), this, [this] {
        // The page is prepared differently when the login is still visible. The menu tile passes
        // false instead, since tiles are reached after a login.
        m_param->prepare(m_shell.navigation().isVisible(Screen::Login));
        m_shell.openSettings();
        showActive();
    });
    m_aboutAction = m_overflow->addAction(QString(), this, &TfrmMain::OverFlowMenuItemAboutClick);
}

void TfrmMain::buildAboutPanel()
{
    m_about->setObjectName(u"AboutMemoPanel"_s);
    m_about->setFrameShape(QFrame::StyledPanel);
    auto *aboutLayout = new QVBoxLayout(m_about);
    // Kept as a member because the version text is written again when the language changes.
    m_version = new QLabel(PocketaShell::versionText(), m_about);
    m_version->setObjectName(u"Verze"_s);
    aboutLayout->addWidget(m_version);
    m_aboutText = new QLabel(m_about);
    aboutLayout->addWidget(m_aboutText);
    aboutLayout->addStretch();
    m_about->hide();
}

void TfrmMain::layoutPages()
{
    // Just the shell's own pages are added here; the stock and maintenance screens received the
    // stack in their constructors.
    m_pages->addWidget(m_login);
    m_pages->addWidget(m_menu);
    m_pages->addWidget(m_param);
    m_pages->addWidget(m_scanner);
    m_pages->addWidget(m_harnik);

    auto *central = new QWidget(this);
    auto *layout = new QVBoxLayout(central);
    auto *header = new QHBoxLayout;
    header->addWidget(m_backButton);
    header->addWidget(m_status, 1);
    header->addWidget(m_user, 1);
    header->addWidget(m_scanButton);
    header->addWidget(m_photoButton);
    header->addWidget(m_overflowButton);
    layout->addLayout(header);
    layout->addWidget(m_wait);
    layout->addWidget(m_pages, 1);
    // The about panel shares the space below the header with the page stack. showActive() shows
    // one of the two and hides the other.
    layout->addWidget(m_about, 1);
    setCentralWidget(central);
}

void TfrmMain::wirePages()
{
    connect(m_stock, &stock::StockScreens::screenChanged, this, &TfrmMain::showActive);
    connect(m_login, &LoginPage::loginRequested, this, &TfrmMain::btnPrihlaseniClick);
    connect(m_login, &LoginPage::keyboardRequested, this, &TfrmMain::ShowKeyboard);
    connect(m_menu, &MenuPage::tileClicked, this, &TfrmMain::menuTileClick);
    connect(m_param, &ParamPage::testRequested, this, &TfrmMain::btnTestSpojeniClick);
    connect(m_param, &ParamPage::saveRequested, this, &TfrmMain::btnUlozitClick);
    connect(m_backButton, &QPushButton::clicked, this, &TfrmMain::backKey);
}

void TfrmMain::wireScanning()
{
    // Scanning: the scan buttons, the screens the codes go to.
    m_scanning->setSound([this] {
        // The sound file is optional, so the list can be empty when a code is read.
        if (m_sounds.GetSoundsCount() > 0)
            m_sounds.PlaySound(0);
    });
    connect(m_login, &LoginPage::scanRequested, m_scanning.get(), &ScanningWiring::scanLogin);
    connect(m_param, &ParamPage::scanRequested, m_scanning.get(),
            [this] { m_scanning->scan(scanning::ScanTargets::settings); });
    connect(m_scanning.get(), &ScanningWiring::screenChanged, this, &TfrmMain::showActive);
    connect(m_machines, &maintenance::MachineScreen::screenChanged, this, &TfrmMain::showActive);
    connect(m_machines, &maintenance::MachineScreen::scanRequested, m_scanning.get(), &ScanningWiring::scan);
    connect(m_machines, &maintenance::MachineScreen::photoRequested, m_scanning.get(),
            &ScanningWiring::takePhoto);
    connect(m_machines, &maintenance::MachineScreen::keyboardRequested, this, &TfrmMain::ShowKeyboard);
    // The photo button in the header serves several screens. Each one registers its own action
    // under its screen, and the button looks up the active screen at the moment of the click. A
    // screen that is not registered has no photo button.
    m_scanning->offerPhoto(Screen::Stroje, [this] { m_machines->btnVyfotStrojClick(); });
    m_photoButton->setObjectName(u"btnFoto"_s);
    connect(m_photoButton, &QToolButton::clicked, this,
            [this] { m_scanning->photoButton(m_shell.navigation().active); });
    m_scanButton->setObjectName(u"btnScan"_s);
    // One ready offer is scanned for straight away, several open a menu, none does nothing. On the
    // stock document with a store chosen and the machine field hidden just the material is ready,
    // so its scan starts at once; with the field shown there are two entries to choose from.
    connect(m_scanButton, &QToolButton::clicked, this, [this] {
        const auto offers = m_scanning->readyOffers(m_shell.navigation().active);
        if (offers.size() == 1) {
            m_scanning->scan(offers.first().target);
            return;
        }
        // The menu lives on the stack, which works because exec() returns after it has closed.
        QMenu choice(this);
        for (const auto &offer : offers)
            choice.addAction(offer.label, this, [this, target = offer.target] { m_scanning->scan(target); });
        if (!offers.isEmpty())
            choice.exec(m_scanButton->mapToGlobal(QPoint(0, m_scanButton->height())));
    });
    // Queued, so that the login begins after the scan that filled the fields has finished its own
    // handling. The login processes events and changes the screen, which would otherwise happen in
    // the middle of that handling. The connection test below is called directly.
    connect(m_scanning.get(), &ScanningWiring::signInRequested, this,
            &TfrmMain::btnPrihlaseniClick, Qt::QueuedConnection);
    connect(m_scanning.get(), &ScanningWiring::connectionTestRequested, this,
            &TfrmMain::btnTestSpojeniClick);
}

void TfrmMain::wireNewReport()
{
    // The new failure report: its scans, photos, the tile's caption and the operator's requests.
    m_newReport->registerTargets(m_scanning->dispatcher(), m_scanning->photos());
    // The empty braces stand for no condition, so these scans are ready whenever the screen is
    // active.
    m_scanning->offer(Screen::NewHlas, {tr("Stroj"), scanning::ScanTargets::newReportMachine, {}});
    m_scanning->offer(Screen::NewHlas, {tr("Typ hlášení"), scanning::ScanTargets::newReportType, {}});
    m_scanning->offerPhoto(Screen::NewHlas, [this] { m_newReport->takePhoto(); });
    connect(m_newReport, &maintenance::NewReportScreen::screenChanged, this, &TfrmMain::showActive);
    // The same slot as the overflow button: with a user logged in it leads to the menu and closes
    // open panels.
    connect(m_newReport, &maintenance::NewReportScreen::homeRequested, this,
            &TfrmMain::OverFlowButtonClick);
    connect(m_newReport, &maintenance::NewReportScreen::cameraRequested, m_scanning.get(),
            &ScanningWiring::takePhoto);
    // The colour arrives as one number with its alpha part, which fromRgba() keeps.
    connect(m_newReport, &maintenance::NewReportScreen::tileCaptionChanged, this, [this](quint32 argb) {
        m_menu->setCaptionColor(MenuLayout::NewHlas, QColor::fromRgba(argb));
    });
    connect(m_newReport->page(), &maintenance::NewHlasPage::scanRequested, m_scanning.get(),
            &ScanningWiring::scan);
    connect(m_newReport->page(), &maintenance::NewHlasPage::keyboardRequested, this,
            &TfrmMain::ShowKeyboard);
}

void TfrmMain::wireMachinePicks()
{
    // The machine list hands its machine to the new report: "NOVÉ HLÁŠENÍ"
    // under the list, and the pick the report's machine field asks for.
    connect(m_machines, &maintenance::MachineScreen::newReportRequested, m_newReport,
            &maintenance::NewReportScreen::openFromMachines);
    connect(m_newReport->page(), &maintenance::NewHlasPage::machinePickRequested, m_machines,
            [this] { m_machines->pick(Screen::NewHlas); });
    // pick() is told which screen wants the machine, and the same screen comes back with the
    // picked machine, so one list can serve several fields. A screen with a pick of its own needs
    // both halves: the call to pick() and a branch here. For the tool screen the page also says
    // which of its fields is meant, and the number goes through toolPicked() like a scanned one.
    connect(m_machines, &maintenance::MachineScreen::picked, this,
            [this](const maintenance::ReportMachine &machine, Screen to) {
                if (to == Screen::NewHlas)
                    m_newReport->page()->setMachine(machine);
                if (to == Screen::Harnik)
                    m_scanning->toolPicked(m_harnik->pickTarget(), machine.evidCislo);
                if (to == Screen::SklDok)
                    m_stock->sklDokPage()->setMachine(machine.evidCislo);
            });
    connect(m_stock->sklDokPage(), &stock::SklDokPage::machinePickRequested, m_machines,
            [this] { m_machines->pick(Screen::SklDok); });
    connect(m_stock->sklDokPage(), &stock::SklDokPage::keyboardRequested, this,
            &TfrmMain::ShowKeyboard);
    connect(m_stock->inventuraPage(), &stock::InventuraPage::keyboardRequested, this,
            &TfrmMain::ShowKeyboard);
    // The tool screen asks for tools or for machines, depending on the field, and the list is
    // limited to that kind.
    connect(m_harnik, &HarnikPage::pickRequested, m_machines, [this](bool tools) {
        m_machines->pick(Screen::Harnik,
                         tools ? maintenance::MachineList::Kinds::Tools
                               : maintenance::MachineList::Kinds::Machines);
    });
    // The machine is taken from the shell by the row last asked for, not from the signal's first
    // argument. This relies on requestOperatorVisit() having run just before, as
    // operatorMachineTapped() makes sure.
    connect(this, &TfrmMain::operatorReportRequested, this,
            [this](const QString &, const QString &typ, const QString &popis) {
                m_newReport->operatorRequest(
                    maintenance::reportMachine(m_shell.operatorMachines(), m_shell.operatorMachineRow()),
                    typ, popis);
            });
}

void TfrmMain::wireMachineScreens()
{
    // The report lists: the machine screen's HLÁŠENÍ, the postponement's
    // photo, the poll's network test on the title.
    m_reports->registerPhotos(m_scanning->photos());
    connect(m_machines, &maintenance::MachineScreen::reportsRequested, m_reports,
            &maintenance::ReportScreen::openForMachine);
    connect(m_reports, &maintenance::ReportScreen::screenChanged, this, &TfrmMain::showActive);
    connect(m_reports, &maintenance::ReportScreen::cameraRequested, m_scanning.get(),
            &ScanningWiring::takePhoto);
    connect(m_reports, &maintenance::ReportScreen::keyboardRequested, this,
            &TfrmMain::ShowKeyboard);
    // The colour is written with its alpha part first: 0xFFFF0000 becomes "color: #ffff0000;", an
    // opaque red.
    connect(m_reports, &maintenance::ReportScreen::titleColourChanged, this, [this](quint32 argb) {
        m_status->setStyleSheet(u"color: %1;"_s.arg(QColor::fromRgba(argb).name(QColor::HexArgb)));
    });
    // The machine's card and its performed maintenance.
    connect(m_machines, &maintenance::MachineScreen::cardRequested, m_card,
            &maintenance::MachineCardScreen::btnKartaStrojeClick);
    connect(m_machines, &maintenance::MachineScreen::maintenanceDoneRequested, m_card,
            &maintenance::MachineCardScreen::btnDGClick);
    connect(m_card, &maintenance::MachineCardScreen::screenChanged, this, &TfrmMain::showActive);
    connect(m_card, &maintenance::MachineCardScreen::keyboardRequested, this,
            &TfrmMain::ShowKeyboard);
    connect(m_machines, &maintenance::MachineScreen::diagnosticsRequested, m_diagnostics,
            &maintenance::DiagnosticScreen::open);
    connect(m_diagnostics, &maintenance::DiagnosticScreen::screenChanged, this,
            &TfrmMain::showActive);
    connect(m_diagnostics, &maintenance::DiagnosticScreen::keyboardRequested, this,
            &TfrmMain::ShowKeyboard);
    connect(m_machines, &maintenance::MachineScreen::planRequested, m_plan,
            &maintenance::PlanScreen::openForMachine);
    connect(m_plan, &maintenance::PlanScreen::screenChanged, this, &TfrmMain::showActive);
}

void TfrmMain::wireRepair()
{
    // The repair entry: its scans, photos, signature pad and the tile's caption.
    connect(m_repair, &maintenance::RepairScreen::screenChanged, this, &TfrmMain::showActive);
    connect(m_repair, &maintenance::RepairScreen::saved, this, &TfrmMain::OverFlowButtonClick);
    m_repair->registerTargets(m_scanning->dispatcher(), m_scanning->photos());
    m_scanning->offerPhoto(Screen::Oprava, [this] { m_repair->takePhoto(); });
    connect(m_repair, &maintenance::RepairScreen::cameraRequested, m_scanning.get(),
            &ScanningWiring::takePhoto);
    // The repair page is the pad's parent and deletes it. The repair screen gets the pad as a
    // plain widget with three functions, for the number of points, the picture and the clearing,
    // so it can tell an empty pad from a signed one by a count of 0. The functions hold the bare
    // pointer and must not outlive the page.
    auto *pad = new SignaturePad(m_repair->page());
    pad->setObjectName(u"PodpisPad"_s);
    m_repair->setSignature({pad, [pad] { return pad->pointCount(); },
                            [pad] { return pad->picture(); }, [pad] { pad->clear(); }});
    m_scanning->offer(Screen::Oprava, {tr("Stroj"), scanning::ScanTargets::repairMachine, {}});
    m_scanning->offer(Screen::Oprava, {tr("Materiál"), scanning::ScanTargets::repairMaterial, {}});
    m_scanning->offer(Screen::Oprava, {tr("Úkon"), scanning::ScanTargets::repairTask, {}});
    connect(m_repair, &maintenance::RepairScreen::tileCaptionChanged, this, [this](quint32 argb) {
        m_menu->setCaptionColor(MenuLayout::Oprava, QColor::fromRgba(argb));
    });
}

void TfrmMain::wireColourPanel()
{
    connect(m_param, &ParamPage::colorMenuRequested, this, &TfrmMain::btnColorMenuClick);
    // The colour panel: a pick is shown, "OK" keeps it, "Default" keeps the
    // designed colour and stays, the cross keeps nothing.
    ColorPanel *colors = m_param->colorPanel();
    connect(colors, &ColorPanel::colorPreviewed, m_menu, &MenuPage::previewColor);
    // The colour has to be in the settings first, because applyMenuLook() reads it from there.
    // Clearing the flag is what closes the panel; showActive() then hides it.
    connect(colors, &ColorPanel::colorChosen, this, [this](const QColor &color) {
        m_shell.setMenuColor(color);
        applyMenuLook();
        m_shell.navigation().colorPanel = false;
        showActive();
    });
    // After the reset the panel itself is given the colour from the settings, so that its controls
    // show the same colour as the menu. The panel's flag is not touched, so it stays open.
    connect(colors, &ColorPanel::defaultRequested, this, [this] {
        m_shell.setDefaultMenuColor();
        applyMenuLook();
        m_param->colorPanel()->setColor(QColor::fromString(m_shell.settings().colorMenu));
    });
    connect(colors, &ColorPanel::closed, this, [this] {
        m_shell.navigation().colorPanel = false;
        showActive();
    });
    // A double tap on either panel says the picked colour.
    const auto sayColor = [this] {
        m_prompt.message(m_param->colorPanel()->color().name(QColor::HexArgb).toUpper());
    };
    connect(colors, &ColorPanel::colorTextRequested, this, sayColor);
    connect(m_menu, &MenuPage::colorTextRequested, this, sayColor);
}

void TfrmMain::wireMenuLayout()
{
    // The layout panel: tiles hidden and swapped on screen, kept by "OK".
    connect(m_param, &ParamPage::menuLayoutRequested, this, &TfrmMain::btnNastavMenuClick);
    // The shell decides whether a tile may be hidden or shown and answers false when nothing is to
    // change; the menu is then left as it is. The same holds for the swap below.
    connect(m_menu, &MenuPage::tileLongTapped, this, [this](MenuLayout::Tile tile) {
        if (m_shell.toggleTile(tile))
            m_menu->applyLayout(m_shell.menuLayout());
    });
    connect(m_menu, &MenuPage::tilesSwapped, this,
            [this](MenuLayout::Tile pressed, MenuLayout::Tile released) {
                if (m_shell.swapTiles(pressed, released))
                    m_menu->applyLayout(m_shell.menuLayout());
            });
    connect(m_menu, &MenuPage::fontSizeChosen, this, [this](int size) {
        m_shell.setMenuFontSize(size);
        m_menu->setCaptionSize(size);
    });
    connect(m_menu, &MenuPage::layoutSaveRequested, this, [this] {
        m_shell.saveMenuLayout();
        showActive();
    });
    // The default layout also concerns the size of the captions, so the menu takes both again from
    // the shell.
    connect(m_menu, &MenuPage::layoutDefaultRequested, this, [this] {
        m_shell.defaultMenuLayout();
        m_menu->applyLayout(m_shell.menuLayout());
        m_menu->setCaptionSize(m_shell.settings().menuFontSize);
        showActive();
    });
    connect(m_menu, &MenuPage::layoutPanelClosed, this, [this] {
        m_shell.closeMenuLayout();
        showActive();
    });
}

void TfrmMain::wireSettings()
{
    // On the settings page the button switches the about panel on and off. The entry in the
    // overflow menu opens it and does not close it.
    connect(m_param, &ParamPage::aboutRequested, this, [this] {
        m_shell.navigation().aboutPanel = !m_shell.navigation().aboutPanel;
        showActive();
    });
    connect(m_menu, &MenuPage::operatorMachineTapped, this, &TfrmMain::operatorMachineTapped);
    connect(m_param, &ParamPage::languageChosen, this, &TfrmMain::cbLangChange);
    // Labels and frames have no clicked signal, so taps on the user's name and on the about panel
    // are caught in eventFilter().
    m_user->installEventFilter(this);
    m_about->installEventFilter(this);
    connect(qApp, &QGuiApplication::applicationStateChanged, this, &TfrmMain::AppEvent);
    // The alarm controls answer only a logged-in user.
    connect(m_param, &ParamPage::alarmChosen, this, [this](int index) {
        if (!m_shell.navigation().isVisible(Screen::Login))
            m_alarmChoice.choose(index);
    });
    connect(m_param, &ParamPage::alarmLoopChanged, this, [this](bool on) {
        if (!m_shell.navigation().isVisible(Screen::Login))
            m_alarmChoice.setLoop(on);
    });
}

TfrmMain::~TfrmMain() = default;

// The about panel covers the page stack without changing the stack's current page, so it has to be
// asked first.
QWidget *TfrmMain::activePage() const
{
    return m_about->isVisible() ? static_cast<QWidget *>(m_about) : m_pages->currentWidget();
}

// Draws the window from the navigation state and can be called as often as needed. Work that
// belongs to a change of screen, such as stopping the camera or resetting the repair, is done
// first and just when the shell reports such a change. The rest is set anew on each call, so a
// caller need not know which part of the state it has altered.
void TfrmMain::showActive()
{
    if (const auto change = m_shell.tabChanged()) {
        m_overflow->hide();
        if (change->stopCamera)
            m_scanning->leaveScanner();
        // The back key hides the plan itself before the change: leaving it
        // any way puts an entry without a plan row back in repair mode.
        if (change->resetRepair || change->from == Screen::Plan)
            m_repair->resetRepair();
    }
    const NavigationState &navigation = m_shell.navigation();
    m_overflowButton->setVisible(TabChange::overflowButtonShown(navigation.active));
    m_backButton->setVisible(TabChange::backButtonShown(navigation.active));
    // The menu marks its stock tile when stock rows are under way, so this is asked whenever the
    // menu is shown.
    if (navigation.active == Screen::Menu)
        m_menu->setStockUnderWay(m_stock->dm().hasRows());
    m_param->colorPanel()->setVisible(navigation.colorPanel);
    m_menu->setEditing(navigation.menuLayoutPanel, m_shell.settings().menuFontSize);
    m_about->setVisible(navigation.aboutPanel);
    m_pages->setVisible(!navigation.aboutPanel);
    m_scanButton->setVisible(m_scanning->offersScans(navigation.active));
    m_photoButton->setVisible(m_scanning->offersPhoto(navigation.active));
    // Called on each refresh, also when the machine screen is the active one, so it has to cope
    // with that.
    m_machines->left();
    m_repair->navigated(navigation);
    switch (navigation.active) {
    case Screen::Login: m_pages->setCurrentWidget(m_login); break;
    case Screen::Param: m_pages->setCurrentWidget(m_param); break;
    case Screen::Scanner: m_pages->setCurrentWidget(m_scanner); break;
    case Screen::NewHlas: m_pages->setCurrentWidget(m_newReport->page()); break;
    // With toolMenuPage set the menu is shown. With the flag clear, a disconnect page already open
    // is left alone, and in the remaining case showMenuPage(false) shows the connect page.
    case Screen::Harnik:
        // Away from its menu the tool screen keeps the page it was on.
        if (navigation.toolMenuPage || !m_harnik->isDisconnectPage())
            m_harnik->showMenuPage(navigation.toolMenuPage);
        m_pages->setCurrentWidget(m_harnik);
        break;
    case Screen::Stroje: m_pages->setCurrentWidget(m_machines->page()); break;
    case Screen::Plan: m_pages->setCurrentWidget(m_plan->page()); break;
    case Screen::DG: m_pages->setCurrentWidget(m_diagnostics->page()); break;
    // Both repair screens share the store choice. While its flag is set the picker replaces the
    // page, and the active screen stays the same, so closing the choice brings the entry back.
    case Screen::Oprava:
    case Screen::StrojeOpr:
        // The store choice of the entry's automatic issue lies over the entry.
        if (navigation.storeChoicePanel)
            m_pages->setCurrentWidget(m_stock->picker());
        else
            m_pages->setCurrentWidget(m_repair->pageFor(navigation.active));
        break;
    case Screen::KartaStroje:
    case Screen::UdrzbyS: m_pages->setCurrentWidget(m_card->pageFor(navigation.active)); break;
    case Screen::NevyrHlas:
    case Screen::VyrHlas:
    case Screen::WebBrowser:
        m_pages->setCurrentWidget(m_reports->pageFor(navigation));
        m_reports->shown(navigation);
        break;
    // Takes in the stock screens and the menu. The stock returns null for a state it has no page
    // for, and the menu is shown instead. A new screen without a case of its own ends here as
    // well.
    default: {
        QWidget *page = m_stock->pageFor(navigation);
        m_pages->setCurrentWidget(page ? page : static_cast<QWidget *>(m_menu));
        break;
    }
    }
}

// Reads colour and font size from the settings, so a caller has to change the settings before it
// calls this.
void TfrmMain::applyMenuLook()
{
    m_menu->applyLook(m_shell.settings().colorMenu, m_shell.settings().menuFontSize);
}

void TfrmMain::btnColorMenuClick()
{
    // The panel may still hold a colour picked earlier and not kept, so it is set to the stored
    // one before it opens.
    m_param->colorPanel()->setColor(QColor::fromString(m_shell.settings().colorMenu));
    m_shell.openColorPanel();
    showActive();
}

void TfrmMain::btnNastavMenuClick()
{
    // The shell may refuse to open the layout panel; then nothing is redrawn.
    if (m_shell.openMenuLayout())
        showActive();
}

// The work that follows blocks the event loop, so the sign would not be painted without processing
// events here. User input is held back meanwhile, or a second tap could start the same work again
// from inside this call. Each waitShow() needs its waitHide(), also on the way out after a
// failure.
void TfrmMain::waitShow()
{
    m_wait->show();
    QApplication::processEvents(QEventLoop::ExcludeUserInputEvents);
}

void TfrmMain::waitHide()
{
    m_wait->hide();
}

// The database and the user are shown independently: the first needs a name, the second a login.
// For a database called DB1 the label reads "db:DB1". Call this after a login, a logout or a test
// that may have ended the login.
void TfrmMain::showHeader()
{
    // After a change of database the header keeps naming the new one.
    const auto &user = m_shell.user();
    m_status->setVisible(!m_shell.currentDatabase().isEmpty());
    m_status->setText(u"db:"_s + m_shell.currentDatabase());
    m_user->setVisible(user.has_value());
    if (user)
        m_user->setText(user->label());
}

// Serves the button and a scanned login code, which fills the same two fields beforehand. The old
// error is cleared before the wait sign appears, and the password field is emptied whether or not
// the login worked.
void TfrmMain::btnPrihlaseniClick()
{
    m_login->showError({});
    waitShow();
    const QString error = m_shell.login(m_login->eUSERNAME()->text(), m_login->ePASSWORD()->text());
    waitHide();
    m_login->ePASSWORD()->clear();
    // Success is judged by the user the shell now holds, not by the error text, which is just
    // passed on to the page.
    if (!m_shell.user()) {
        m_login->showError(error);
        return;
    }
    // The field takes the login name as the shell knows it, which can differ from what was typed.
    // The screens are then told of the new login, so that they start afresh before one of them can
    // be opened.
    m_login->eUSERNAME()->setText(m_shell.user()->loginName);
    m_machines->reset();
    m_reports->loggedIn();
    m_plan->loggedIn();
    m_repair->loggedIn();
    applyMenuLook();
    m_menu->applyLayout(m_shell.menuLayout());
    // Goes through the tiles by number from 0 to TileCount - 1. Which of them are enabled depends
    // on the user, so this has to be repeated at each login.
    for (int i = 0; i < MenuLayout::TileCount; ++i) {
        const auto tile = MenuLayout::Tile(i);
        m_menu->tile(tile)->setEnabled(m_shell.tileEnabled(tile));
    }
    m_menu->setToolTile(m_shell.toolTile());
    QStringList machines;
    const auto &rows = m_shell.operatorMachines();
    // One line for each row and in the same order, because a tap comes back as a row number and is
    // passed to the shell unchanged. A machine M12 named Lis gives "M12  Lis". Skipping or sorting
    // lines here would make a tap hit another machine.
    for (int i = 0; i < rows.count(); ++i)
        machines << rows.value(i, u"EvidCislo"_s).toString() + u"  "_s + rows.value(i, u"Nazev"_s).toString();
    m_menu->showOperator(m_shell.operatorTitle(), machines);
    showHeader();
    showActive();
}

void TfrmMain::menuTileClick(MenuLayout::Tile tile)
{
    switch (tile) {
    case MenuLayout::Material:
        // The same tile opens the tool screen or the material list, depending on the installation;
        // the login sets the tile's look by the same question.
        if (m_scanning->opensToolScreen())
            m_scanning->openToolScreen();
        else
            m_stock->openMaterial();
        break;
    case MenuLayout::Param:
        // The page is loaded anew from the settings, so edits that were left without storing them
        // do not reappear.
        m_param->load(m_shell.settings());
        m_param->prepare(false);
        m_shell.openSettings();
        showActive();
        break;
    case MenuLayout::Sklad: m_stock->openSklad(); break;
    case MenuLayout::Stroje: m_machines->openFromMenu(); break;
    case MenuLayout::NewHlas: m_newReport->open(); break;
    case MenuLayout::NevyrHlas: m_reports->openFromMenu(); break;
    case MenuLayout::Plan: m_plan->openFromMenu(); break;
    case MenuLayout::Oprava: m_repair->openFromMenu(); break;
    default:
        // The other tiles' screens come with their own areas.
        break;
    }
}

// The test works on the settings, so the fields are copied there first; writing them to the file
// is left to the caller.
void TfrmMain::btnTestSpojeniClick()
{
    m_param->store(m_shell.settings());
    const bool wasLoggedIn = m_shell.user().has_value();
    waitShow();
    // The shell reports its progress through this function while it is still working. Without
    // processing events the captions in between would not be painted.
    m_shell.testConnection([this](const QString &text, quint32 argb) {
        m_param->setTestCaption(text, argb);
        QApplication::processEvents(QEventLoop::ExcludeUserInputEvents);
    });
    waitHide();
    m_param->setCertificateFile(m_shell.settings().caFile);
    // Testing can end the login, for instance when the database has changed. The header and the
    // screen are refreshed just in that case.
    if (wasLoggedIn && !m_shell.user()) {
        showHeader();
        showActive();
    }
}

void TfrmMain::btnUlozitClick()
{
    m_param->store(m_shell.settings());
    // ParamNewHlasMinChange: a running poll takes the new minutes.
    if (m_shell.pollTimer().isActive())
        m_shell.pollTimer().start(m_shell.settings().pollIntervalMs());
    // An address incomplete or being edited is neither tested nor stored;
    // a complete one is tested first and stored only when it connected.
    if (m_param->btnTestSpojeni()->isHidden()) {
        m_shell.writeSettings();
        return;
    }
    btnTestSpojeniClick();
    m_shell.writeSettings();
    NavigationState &navigation = m_shell.navigation();
    // With the login still visible and a connection made, the user is taken straight to the login
    // page. Someone already past the login stays on the settings.
    if (m_shell.isConnected() && navigation.isVisible(Screen::Login)) {
        m_shell.show(Screen::Login);
        showActive();
    }
}

void TfrmMain::OverFlowMenuItemAboutClick()
{
    // Sets the flag instead of showing the panel, because the next showActive() would hide a panel
    // shown without it.
    m_shell.navigation().aboutPanel = true;
    showActive();
}

// Does two jobs. At the login or without a user it opens or closes the overflow menu; otherwise it
// is the way home to the main menu. The new report and the repair use it for the second job once
// they are finished.
void TfrmMain::OverFlowButtonClick()
{
    NavigationState &navigation = m_shell.navigation();
    navigation.aboutPanel = false;
    // Without a user there is no menu to go home to.
    if (navigation.isVisible(Screen::Login) || !m_shell.user()) {
        // A second click closes the menu. It opens at the lower left corner of the button, the
        // point (0, height) turned into screen coordinates.
        if (m_overflow->isVisible())
            m_overflow->hide();
        else
            m_overflow->popup(m_overflowButton->mapToGlobal(QPoint(0, m_overflowButton->height())));
        showActive();
        return;
    }
    // The panels' flags are cleared along with the change of screen. A flag left set would show
    // its panel again as soon as the matching screen is opened.
    if (navigation.active == Screen::Scanner)
        m_scanning->leaveScanner();
    navigation.colorPanel = false;
    navigation.storeChoicePanel = false;
    m_shell.closeMenuLayout();
    m_shell.show(Screen::Menu);
    showActive();
}

// The shell reads the visit for the tapped row and keeps the result, which is then picked up from
// it for the signal. When the reading fails, no report is opened. The wait sign is taken away
// before the result is looked at, so it goes in both cases.
void TfrmMain::operatorMachineTapped(int row)
{
    waitShow();
    const bool read = m_shell.requestOperatorVisit(row);
    waitHide();
    if (!read)
        return;
    const OperatorRequest &request = m_shell.operatorRequest();
    Q_EMIT operatorReportRequested(m_shell.operatorMachine(), request.typ, request.popis);
}

// A repair entry that would be lost puts its warning on a line above the question; without one the
// question stands alone. The label's text supplies the user's name, so this must run before
// showHeader() hides it. The operator's machines are removed from the menu because they belong to
// the user who leaves.
void TfrmMain::lUISClick()
{
    if (!m_shell.user())
        return;
    const QString lost = m_repair->lostEntryWarning();
    const QString question =
        HandheldTexts::text(HandheldTexts::OpravduOdhlasit) + u' ' + m_user->text() + u" ?"_s;
    if (!m_prompt.confirm(lost.isEmpty() ? question : lost + u'\n' + question))
        return;
    m_shell.logOut();
    m_menu->showOperator({}, {});
    showHeader();
    showActive();
}

void TfrmMain::cbLangChange(int index)
{
    // The wait sign paints before the texts change.
    waitShow();
    // The switch is queued, so it runs after the slot that reported the choice has returned to the
    // event loop. With this form as the context object, the call is dropped if the form is
    // destroyed before then.
    QMetaObject::invokeMethod(
        this,
        [this, index] {
            // A new translator makes Qt post language events to the windows. Sending them now runs
            // retranslate() while the wait sign is still up; left in the queue, they would arrive
            // after it had gone. The version text is not part of retranslate() and is set here by
            // hand.
            m_shell.switchLanguage(index);
            // The form's texts change before the wait sign goes.
            QCoreApplication::sendPostedEvents(nullptr, QEvent::LanguageChange);
            m_version->setText(PocketaShell::versionText());
            waitHide();
        },
        Qt::QueuedConnection);
}

// Hidden and suspended can follow one another, so the flag lets the shell enter the background
// once. It also keeps an active state that follows a mere loss of focus from counting as a return.
// On a real return the scan is started again for the target that scan() stored in the navigation.
void TfrmMain::AppEvent(Qt::ApplicationState state)
{
    if (state == Qt::ApplicationHidden || state == Qt::ApplicationSuspended) {
        if (m_inBackground)
            return;
        m_inBackground = true;
        m_shell.enterBackground();
        m_scanning->leaveScanner();
        return;
    }
    if (state == Qt::ApplicationActive && m_inBackground) {
        m_inBackground = false;
        const NavigationState &navigation = m_shell.navigation();
        if (navigation.active == Screen::Scanner)
            m_scanning->scan(navigation.scanTarget);
    }
}

// Runs from the constructor and from changeEvent(). A text set elsewhere and not repeated here
// keeps its old language after a switch.
void TfrmMain::retranslate()
{
    m_wait->setText(tr("Čekejte..."));
    m_backButton->setText(tr("<   Zpět"));
    m_photoButton->setText(tr("FOTO"));
    m_scanButton->setText(tr("SKEN"));
    m_endAction->setText(tr("KONEC"));
    m_paramAction->setText(tr("Nastavení"));
    m_aboutAction->setText(tr("O aplikaci"));
    m_aboutText->setText(tr("Pocketa: hlášení poruch, údržba a sklad údržby na dílně."));
}

// The base class gets the event as well, because other kinds of change also pass through here.
void TfrmMain::changeEvent(QEvent *event)
{
    if (event->type() == QEvent::LanguageChange)
        retranslate();
    QMainWindow::changeEvent(event);
}

// Returning true ends the handling of the release for the watched widget. Other events and other
// objects go on to the base class.
bool TfrmMain::eventFilter(QObject *watched, QEvent *event)
{
    if (watched == m_user && event->type() == QEvent::MouseButtonRelease) {
        lUISClick();
        return true;
    }
    if (watched == m_about && event->type() == QEvent::MouseButtonRelease) {
        // A tap anywhere on the panel's own surface closes it.
        m_shell.navigation().aboutPanel = false;
        showActive();
        return true;
    }
    return QMainWindow::eventFilter(watched, event);
}

void TfrmMain::ShowKeyboard()
{
    QGuiApplication::inputMethod()->show();
}

void TfrmMain::OverFlowMenuItemEndClick()
{
    end();
}

// Reached from the menu entry and from closing the window. The warning about an unfinished repair
// goes into the question, and without a yes nothing happens.
void TfrmMain::end()
{
    if (m_shell.confirmEnd(m_repair->lostEntryWarning()))
        QCoreApplication::quit();
}

// Shared by the button in the header and the key on the device. The keyboard's state is noted and
// the camera stopped before the shell decides where to go, because both concern the screen being
// left.
void TfrmMain::backKey()
{
    // While the on-screen keyboard shows, the key is the platform's.
    m_shell.navigation().keyboardVisible = QGuiApplication::inputMethod()->isVisible();
    if (m_shell.navigation().active == Screen::Scanner)
        m_scanning->leaveScanner();
    m_shell.back();
    // Going back can lead to the settings, from the scanner for instance, so the page is prepared
    // again to suit a user who is or is not logged in.
    if (m_shell.navigation().active == Screen::Param)
        m_param->prepare(m_shell.navigation().isVisible(Screen::Login));
    showActive();
}

// Acts on the release of the key. Escape does the same as the device's back key, which is
// recognised by its native code. Marking the event as accepted keeps it from being passed on.
void TfrmMain::keyReleaseEvent(QKeyEvent *event)
{
    if (event->key() == Qt::Key_Escape || event->nativeVirtualKey() == BackKey::backKeyCode) {
        backKey();
        event->accept();
        return;
    }
    QMainWindow::keyReleaseEvent(event);
}

void TfrmMain::closeEvent(QCloseEvent *event)
{
    // The window never closes by itself; only the end of the app closes it.
    event->ignore();
    end();
}

} // namespace handheld::shell
