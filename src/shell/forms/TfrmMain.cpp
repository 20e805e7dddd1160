/*
 * Ties the widgets of the main window to the shell, which holds the menu items, the toolbar layout
 * and the progress state. Actions are kept under the names of their items and buttons; a click
 * goes back to the shell by name, and the shell's signals lead to the update methods, which copy
 * its state into the widgets. The constructor builds a window without a user, and login() then
 * fits toolbar, menu font, height and tray icon to one. The menu is built once, the toolbar anew
 * whenever its layout, the look or the help-desk setting changes.
 */
#include "shell/forms/TfrmMain.h"

#include "core/db/Connection.h"
#include "core/log/VypisLog.h"
#include "core/schema/upgrade/ParamRow.h"
#include "core/services/UpgradeLogViewer.h"
#include "core/services/forms/DesktopServicesOpener.h"
#include "shell/AccessKeys.h"
#include "shell/WindowHeight.h"
#include "shell/forms/ProgramIcon.h"
#include "ui/forms/SheetSaveDialog.h"
#include "ui/forms/TfrmFormCaption.h"
#include "ui/kit/FormEditorHost.h"

#include <QActionGroup>
#include <QApplication>
#include <QSettings>
#include <QCloseEvent>
#include <QShowEvent>
#include <QHBoxLayout>
#include <QLabel>
#include <QMenu>
#include <QMenuBar>
#include <QProgressBar>
#include <QStatusBar>
#include <QStyle>
#include <QSystemTrayIcon>
#include <QTimer>
#include <QToolBar>
#include <QVBoxLayout>

#include <optional>

using namespace Qt::StringLiterals;

namespace shell {

namespace {

// The window's size and place, kept in the workstation's settings.
const QString geometryKey = u"frmMain/Geometry"_s;

constexpr int mailSeconds = 60;

// Buttons the help-desk version does without.
const QStringList helpDeskHidden{u"tbDoc"_s, u"tbOsobniMenu"_s, u"tbZmenaHesla"_s};

// Settings keep colours as 0x00BBGGRR; a negative value names a system colour
// and leaves the window's own.
std::optional<QColor> settingsColour(int value)
{
    // The lowest byte is red: 0x00794E1F gives red 0x1F, green 0x4E and blue 0x79.
    if (value < 0)
        return std::nullopt;
    return QColor(value & 0xFF, (value >> 8) & 0xFF, (value >> 16) & 0xFF);
}

// The table is filled on the first call and kept; a field it does not list gets the plain file
// icon. The style is asked each time, so a rebuilt toolbar takes its icons from the current style.
QIcon buttonIcon(const QString &field)
{
    static const QHash<QString, QStyle::StandardPixmap> icons{
        {u"tbStroje"_s, QStyle::SP_ComputerIcon},
        {u"tbHlaseni"_s, QStyle::SP_MessageBoxWarning},
        {u"tbNaklStred"_s, QStyle::SP_DirHomeIcon},
        {u"tbBodyOdst"_s, QStyle::SP_MediaStop},
        {u"tbUmisteni"_s, QStyle::SP_DirIcon},
        {u"tbPlanovani"_s, QStyle::SP_FileDialogDetailedView},
        {u"tbUdrzba"_s, QStyle::SP_DialogApplyButton},
        {u"tbPracovnici"_s, QStyle::SP_FileDialogContentsView},
        {u"tbPosta"_s, QStyle::SP_DialogOpenButton},
        {u"tbOsobniOprava"_s, QStyle::SP_BrowserReload},
        {u"tbObj"_s, QStyle::SP_FileDialogListView},
        {u"tbSklad"_s, QStyle::SP_DriveHDIcon},
        {u"tbOsobniMenu"_s, QStyle::SP_TitleBarMenuButton},
        {u"tbZmenaHesla"_s, QStyle::SP_DialogResetButton},
        {u"tbDateCalc"_s, QStyle::SP_FileDialogInfoView},
        {u"tbDoc"_s, QStyle::SP_FileIcon},
        {u"tbInfoTabule"_s, QStyle::SP_MessageBoxInformation},
        {u"tbSMS"_s, QStyle::SP_CommandLink},
        {u"tbSQLeditor"_s, QStyle::SP_DriveNetIcon},
        {u"tbKonec"_s, QStyle::SP_DialogCloseButton},
    };
    return QApplication::style()->standardIcon(icons.value(field, QStyle::SP_FileIcon));
}

} // namespace

// The order matters in several places: the hosts are set before anything can open a screen, menu
// and toolbar come before the central widget, and the progress signals are connected only once the
// strip's widgets exist. m_host is built from m_shell.state, so m_shell has to stay declared
// before it.
TfrmMain::TfrmMain(core::AppContext &context, QWidget *parent)
    : QMainWindow(parent)
    , m_context(context)
    , m_shell(context)
    , m_host(*this, m_shell.state)
    , m_timerHlas(new QTimer(this))
    , m_timerMail(new QTimer(this))
{
    // Screens, form editor and services receive plain pointers to objects this window owns; the
    // destructor takes them back.
    m_shell.screens.setHost(&m_host);
    m_formEditorHost = std::make_unique<ui::forms::TfrmFormCaption::Host>(context, this);
    m_shell.formEditor.setHost(m_formEditorHost.get());
    context.services.set<ui::kit::FormEditorOpening>(&m_shell.formEditor);
    m_sheetSave = std::make_unique<ui::forms::SheetSaveDialog>(this);
    context.services.set<ui::forms::SheetSaveDialog>(m_sheetSave.get());
    // The object name of a timer is also the name of the command it runs. It is looked up at every
    // tick, so a command registered later is picked up without touching the timer, and until then
    // the tick does nothing.
    for (QTimer *timer : {m_timerHlas, m_timerMail}) {
        timer->setObjectName(timer == m_timerHlas ? u"TimerHlas"_s : u"TimerMail"_s);
        connect(timer, &QTimer::timeout, this, [this, timer] {
            if (m_shell.screens.hasMenuItem(timer->objectName()))
                m_shell.screens.openMenuItem(timer->objectName());
        });
    }
    // 60 seconds, given to the timer as 60000 ms. The interval is fixed here; startTimers() only
    // decides whether the timer runs.
    m_timerMail->setInterval(mailSeconds * 1000);
    setWindowTitle(QStringLiteral("VELMARIS"));
    setWindowIcon(programIcon());
    setObjectName(u"frmMain"_s);

    m_shell.screens.addCommand(u"KonecP"_s, [this] { close(); });
    // The progress panel for work of other areas: a percentage shows it at that
    // point, an empty argument hides it.
    m_shell.screens.add(
        {u"ProgressPanel"_s, core::ScreenKind::Command, {}, {}, [this](const QString &percent) {
             if (percent.isEmpty()) {
                 m_shell.progress.ProgressPanelHide();
             } else {
                 // Only the first percentage shows the panel, later ones just move the bar. Text
                 // that is not a number counts as 0.
                 if (!m_shell.progress.isShown())
                     m_shell.progress.ProgressPanelShow();
                 m_shell.progress.setPosition(percent.toInt());
             }
             return true;
         }});
    // Stores the window's toolbar into the user's row (before his parameters are copied).
    m_shell.screens.add(
        {u"UlozToolBar"_s, core::ScreenKind::Command, {}, {}, [this](const QString &) {
             m_shell.UlozToolBar();
             return true;
         }});
    // The setting is read from the parameter row at each run, and counts as 0 while the database
    // is closed, so the log can be opened without a connection.
    m_shell.screens.addCommand(u"Upgradelog1"_s, [this] {
        core::services::DesktopServicesOpener opener;
        const int openFile = m_context.connection.isOpen()
            ? core::schema::ParamRow(m_context.connection).value(u"OpenFile"_s).toInt()
            : 0;
        core::services::UpgradeLogViewer::LogWindow logWindow;
        // Looked at when the command runs, so a listing set after construction is used. Without
        // one the viewer gets an empty function.
        if (m_listing) {
            logWindow = [this](const QString &text) {
                m_listing->append(text);
                m_listing->showModal();
            };
        }
        core::services::UpgradeLogViewer(opener, m_context.prompt, logWindow)
            .show(m_context.baseFolder, openFile);
    });

    // buildToolbar() ends in updateTexts(), which therefore runs here before the progress bar and
    // the status labels exist; the null checks there are needed for this call.
    buildMenu();
    buildToolbar();

    auto *central = new QWidget(this);
    auto *layout = new QVBoxLayout(central);
    layout->setContentsMargins(0, 0, 0, 0);
    m_progressPanel = new QWidget(central);
    m_progressPanel->setObjectName(u"ProgressPanel"_s);
    m_progressPanel->setFixedHeight(shell::ProgressPanel::height - 1);
    m_progressPanel->setStyleSheet(u"#ProgressPanel { background: lime; }"_s);
    auto *progressLayout = new QHBoxLayout(m_progressPanel);
    progressLayout->setContentsMargins(4, 2, 4, 2);
    m_P1 = new QProgressBar(m_progressPanel);
    m_P1->setRange(0, 100);
    m_lLevel = new QLabel(m_progressPanel);
    m_lLevel2 = new QLabel(m_progressPanel);
    progressLayout->addWidget(m_P1, 1);
    progressLayout->addWidget(m_lLevel);
    progressLayout->addWidget(m_lLevel2);
    m_progressPanel->hide();
    layout->addWidget(m_progressPanel);
    auto *logo = new QLabel(QStringLiteral("VELMARIS"), central);
    logo->setObjectName(u"LogoQVX"_s);
    logo->setAlignment(Qt::AlignCenter);
    QFont logoFont = logo->font();
    logoFont.setPointSize(28);
    logoFont.setBold(true);
    logo->setFont(logoFont);
    logo->setStyleSheet(u"color: #1f4e79;"_s);
    // The window may shrink to its strips.
    logo->setSizePolicy(QSizePolicy::Preferred, QSizePolicy::Ignored);
    layout->addWidget(logo, 1);
    setCentralWidget(central);

    m_databaseLabel = new QLabel(this);
    m_databaseLabel->setObjectName(u"JvxLabelDb"_s);
    m_versionLabel = new QLabel(this);
    m_versionLabel->setObjectName(u"JvxLabelVerze"_s);
    m_lastLogin = new QLabel(this);
    m_lastLogin->setObjectName(u"edLastLogin"_s);
    statusBar()->addWidget(m_databaseLabel);
    statusBar()->addWidget(m_versionLabel);
    statusBar()->addWidget(m_lastLogin);
    m_autoMinimTime = new QLabel(this);
    m_autoMinimTime->setObjectName(u"lAutoMinimTime"_s);
    m_autoMinimTime->hide();
    statusBar()->addPermanentWidget(m_autoMinimTime);
    m_loggedUsers = new QLabel(this);
    m_loggedUsers->setObjectName(u"lPrihlUIS"_s);
    statusBar()->addPermanentWidget(m_loggedUsers);

    // A change of the panel's contents only refreshes the strip, while a change of its height also
    // resizes the window.
    connect(&m_shell.progress, &shell::ProgressPanel::changed, this, &TfrmMain::updateProgress);
    connect(&m_shell.progress, &shell::ProgressPanel::heightChanged, this, [this] {
        updateProgress(); // the panel shows or hides before the window measures its strips
        NastavVyskuOkna();
    });
    connect(&m_shell, &Shell::languageChanged, this, &TfrmMain::updateTexts);
    // The registers show the language they were made in: they are made again.
    connect(&m_shell, &Shell::languageChanged, this,
            [this] { m_host.renewRegisters(m_shell.screens); });
    connect(&m_shell, &Shell::menuChanged, this, &TfrmMain::updateStates);
    connect(&m_shell, &Shell::loggedUsersChanged, this,
            [this] { m_loggedUsers->setText(m_shell.loggedUsersText()); });

    // The size for a workstation with no stored geometry; a stored one replaces it on the next
    // line.
    resize(1024, 700);
    restoreGeometryOfWorkstation();
    updateTexts();
    updateStates();
    updateProgress();
}

// Runs before the members are destroyed, while the hosts are still alive, so that shell and
// context are not left with pointers to them.
TfrmMain::~TfrmMain()
{
    m_shell.screens.setHost(nullptr);
    m_shell.formEditor.setHost(nullptr);
    // The services are shared through the context. They are withdrawn only if they still point to
    // this window's objects; an entry someone else has set since then stays.
    if (ui::kit::formEditorOf(m_context) == &m_shell.formEditor)
        m_context.services.set<ui::kit::FormEditorOpening>(nullptr);
    if (m_context.services.get<ui::forms::SheetSaveDialog>() == m_sheetSave.get())
        m_context.services.set<ui::forms::SheetSaveDialog>(nullptr);
}

void TfrmMain::restoreGeometryOfWorkstation()
{
    const QByteArray geometry = m_context.registry.value(geometryKey).toByteArray();
    if (!geometry.isEmpty())
        restoreGeometry(geometry);
}

// The status is kept, not just shown, because updateTexts() writes the labels again from it after
// a change of language.
void TfrmMain::setStatus(const core::startup::StatusLine &status)
{
    m_status = status;
    updateTexts();
}

// The shell takes over the user first, since toolbar, menu font and tray are read from it
// afterwards. The height comes after toolbar and font, because it is measured from them. May be
// called again for another user.
void TfrmMain::login(int kodUis, int typUis)
{
    m_shell.login(kodUis, typUis);
    buildToolbar();
    NastavVelikostMenu(m_shell.toolbar.menuFont());
    NastavVyskuOkna();
    // A desktop without a tray gets no icon, and m_tray stays null. The icon and its menu are made
    // once; a later login only renews the hint and shows the icon again.
    if (m_shell.trayVisible() && QSystemTrayIcon::isSystemTrayAvailable()) {
        if (!m_tray) {
            m_tray = new QSystemTrayIcon(
                windowIcon().isNull() ? buttonIcon(u"tbStroje"_s) : windowIcon(), this);
            // The notice items the timers show; the icon blinks while one does.
            auto *notices = new QMenu(this);
            QAction *newReports = notices->addAction(tr("Nové hlášení"));
            newReports->setObjectName(TrayNotices::TrayNewHlas);
            newReports->setVisible(false);
            connect(newReports, &QAction::triggered, &m_shell.tray,
                    &TrayNotices::TrayNewHlasClick);
            m_tray->setContextMenu(notices);
            // The icon at rest is remembered here, because the blinking replaces the tray's own
            // and has to find its way back.
            const QIcon still = m_tray->icon();
            connect(&m_shell.tray, &TrayNotices::changed, m_tray, [this, newReports, still] {
                newReports->setVisible(m_shell.tray.isShown(TrayNotices::TrayNewHlas));
                m_tray->setIcon(m_shell.tray.blinkPhase()
                                    ? QApplication::style()->standardIcon(
                                          QStyle::SP_MessageBoxInformation)
                                    : still);
            });
        }
        m_tray->setToolTip(m_shell.trayHint());
        m_tray->show();
    }
    updateStates();
}

// The size goes through the toolbar layout and is read back from it, so the menu shows the value
// the layout holds. The bar and each of its menus get the font separately.
void TfrmMain::NastavVelikostMenu(int size)
{
    m_shell.toolbar.setMenuFont(size);
    QFont font = menuBar()->font();
    font.setPointSize(m_shell.toolbar.menuFont());
    menuBar()->setFont(font);
    for (QMenu *menu : std::as_const(m_menus))
        menu->setFont(font);
}

// Sets the height only, the width stays. Does its sums with the outer height, frame included, and
// takes the frame off at the end, because resize() expects the inner size: a result of 150 with a
// frame of 30 gives 120.
void TfrmMain::NastavVyskuOkna()
{
    // A strip shown or hidden just now changes the window's minimum only once laid out.
    centralWidget()->layout()->activate();
    layout()->activate();
    // isHidden() tells whether a strip was hidden on purpose. isVisible() would be false for every
    // strip as long as the window itself is not shown, and the strips would drop out of the sum.
    const WindowHeight strips{frameGeometry().height() - geometry().height(),
                              menuBar()->isHidden() ? 0 : menuBar()->sizeHint().height(),
                              m_toolbar ? m_toolbar->sizeHint().height() : 0,
                              m_toolbar && !m_toolbar->isHidden(),
                              statusBar()->sizeHint().height()};
    resize(width(),
           strips.NastavVyskuOkna(m_shell.progress)
               - (frameGeometry().height() - geometry().height()));
}

// Can be called for one user after another: the palette starts from the application's, not from
// the window's present one, so a user without a colour of his own does not inherit the previous
// user's.
void TfrmMain::setLook(const core::startup::UserStart::Look &look)
{
    m_look = look;
    QPalette palette = QApplication::palette(this);
    if (const auto colour = settingsColour(look.appColor)) {
        palette.setColor(QPalette::Window, *colour);
        palette.setColor(QPalette::Button, *colour);
    }
    setPalette(palette);
    // Taken from the application's palette, so it is the system's window colour even when the
    // window has just been tinted.
    const QColor systemWindow = QApplication::palette().color(QPalette::Window);
    for (QLabel *label : {m_databaseLabel, m_versionLabel, m_lastLogin, m_loggedUsers}) {
        QPalette text = label->palette();
        text.setColor(QPalette::WindowText,
                      look.labelsInWindowColour ? systemWindow : QColor(Qt::black));
        label->setPalette(text);
    }
    QPalette countdown = m_autoMinimTime->palette();
    countdown.setColor(QPalette::WindowText,
                       look.countdownInWindowColour ? systemWindow : QColor(Qt::black));
    m_autoMinimTime->setPalette(countdown);
    // The icon of the SMS button depends on the look and is chosen while the toolbar is built.
    buildToolbar();
}

// Stops both timers first, so a second call can switch off what the first one started. Listeners
// therefore get timersStopped before each timersStarted.
void TfrmMain::startTimers(int reportInterval, bool mail)
{
    stopTimers();
    // An interval of 0 must not reach the timer: it would then fire on every pass of the event
    // loop instead of being off.
    if (reportInterval > 0) {
        m_timerHlas->setInterval(reportInterval);
        m_timerHlas->start();
    }
    if (mail)
        m_timerMail->start();
    Q_EMIT timersStarted();
}

void TfrmMain::stopTimers()
{
    m_timerHlas->stop();
    m_timerMail->stop();
    Q_EMIT timersStopped();
}

// The buttons are left out while the toolbar is built, so the change needs a rebuild.
void TfrmMain::setHelpDeskVersion(bool helpDesk)
{
    m_helpDesk = helpDesk;
    buildToolbar();
}

void TfrmMain::closeEvent(QCloseEvent *event)
{
    // Without a query the window closes. A refusal ends here, before anything is stored or the
    // tray icon is hidden.
    event->setAccepted(!m_closeQuery || m_closeQuery());
    if (!event->isAccepted())
        return;
    m_shell.UlozToolBar();
    m_context.registry.setValue(geometryKey, saveGeometry());
    if (m_tray)
        m_tray->hide();
}

// Comes again each time the window is shown, for instance after hiding; the height is measured
// each time, the first-show handler runs once.
void TfrmMain::showEvent(QShowEvent *event)
{
    QMainWindow::showEvent(event);
    // The strips measure their real height only once shown.
    if (m_shell.userCode())
        NastavVyskuOkna();
    // The exchange empties the member, so a later show finds no handler. The call is queued: the
    // handler starts from the event loop after this event is finished, and a long start-up
    // sequence does not run inside it.
    if (auto handler = std::exchange(m_firstShow, {}))
        QMetaObject::invokeMethod(this, std::move(handler), Qt::QueuedConnection);
}

// Hides or shows both strips together. The height is adjusted only with a user logged in; before
// that the window keeps its size.
void TfrmMain::setStartupMenu(bool ready)
{
    menuBar()->setVisible(ready);
    if (m_toolbar)
        m_toolbar->setVisible(ready);
    if (m_shell.userCode())
        NastavVyskuOkna();
}

// Goes through the items once, in their order, so a submenu must stand before the items that name
// it as parent. The actions are made without text; updateTexts() fills it in.
void TfrmMain::buildMenu()
{
    for (const MainMenu::Item &item : m_shell.menu.items()) {
        // An unknown or empty parent gives null: a submenu then goes onto the menu bar, while any
        // other item is skipped below.
        QMenu *parentMenu = m_menus.value(item.parent);
        if (item.kind == MainMenu::Kind::Submenu) {
            QMenu *menu =
                parentMenu ? parentMenu->addMenu(QString()) : menuBar()->addMenu(QString());
            menu->setObjectName(item.name);
            connect(menu, &QMenu::aboutToShow, this, [this, name = item.name] {
                // Without rules nothing can have changed, so the refresh of the whole menu is
                // saved.
                if (m_shell.openingRules.empty())
                    return;
                for (const auto &rule : m_shell.openingRules)
                    rule(m_shell.menu, name);
                // A rule may show, hide or switch items as well as name them.
                updateStates();
                // Also lays the access keys again, since a rule may have given an item another
                // caption.
                updateTexts();
            });
            m_menus.insert(item.name, menu);
            // The submenu's own action is kept with the others, so its caption, visibility and
            // enabled state are updated in the same loops.
            m_menuActions.insert(item.name, menu->menuAction());
            continue;
        }
        if (!parentMenu)
            continue;
        if (item.isSeparator()) {
            parentMenu->addSeparator();
            continue;
        }
        QAction *action = parentMenu->addAction(QString());
        action->setObjectName(item.name);
        if (item.kind == MainMenu::Kind::Language) {
            // One group for all languages, made with the first of them; it is exclusive by
            // default, so a click moves the check from one language to another.
            if (!m_languages)
                m_languages = new QActionGroup(this);
            action->setCheckable(true);
            m_languages->addAction(action);
            // A refused language leaves the check on the current one.
            connect(action, &QAction::triggered, this, &TfrmMain::updateLanguageChecks,
                    Qt::QueuedConnection);
        }
        const QString name = item.name;
        connect(action, &QAction::triggered, this, [this, name] { m_shell.run(name); });
        m_menuActions.insert(item.name, action);
    }
}

// The first call makes the bar, later calls only replace its contents. Run it after any change of
// the layout's visibility, of the look or of the help-desk setting.
void TfrmMain::buildToolbar()
{
    if (!m_toolbar) {
        m_toolbar = addToolBar(QString());
        m_toolbar->setObjectName(u"SMToolbar1"_s);
        m_toolbar->setMovable(false);
        m_toolbar->setToolButtonStyle(Qt::ToolButtonTextUnderIcon);
        m_toolbar->setContextMenuPolicy(Qt::CustomContextMenu);
        connect(m_toolbar, &QWidget::customContextMenuRequested, this, &TfrmMain::toolbarMenu);
    }
    // The toolbar made every action it holds; rebuilt, they go.
    const QList<QAction *> previous = m_toolbar->actions();
    // clear() only takes the actions off the bar, it does not delete them. The list has to be
    // copied before, as the bar no longer knows them afterwards.
    m_toolbar->clear();
    qDeleteAll(previous);
    // Would otherwise keep pointers to the deleted actions.
    m_buttons.clear();
    for (const ToolbarLayout::Button *button : m_shell.toolbar.ordered()) {
        // A button left out here has no entry in m_buttons, which is why the update methods check
        // for null.
        if (!button->visible || (m_helpDesk && helpDeskHidden.contains(button->field)))
            continue;
        if (button->separator) {
            m_toolbar->addSeparator();
            continue;
        }
        // The SMS button shows whether the user sends text messages.
        const QIcon icon = button->field == u"tbSMS"_s && !m_look.smsButtonOn
            ? QApplication::style()->standardIcon(QStyle::SP_DialogNoButton)
            : buttonIcon(button->field);
        QAction *action = m_toolbar->addAction(icon, QString());
        action->setObjectName(button->field);
        const QString field = button->field;
        connect(action, &QAction::triggered, this, [this, field] {
            // Looked up at the click, so an assignment changed since the toolbar was built applies
            // at once. An assigned command replaces the button's own, together with its argument.
            const ToolbarLayout::Button *b = m_shell.toolbar.find(field);
            if (b->assigned.isEmpty())
                m_shell.run(b->command, b->argument);
            else
                m_shell.run(b->assigned);
        });
        m_buttons.insert(button->field, action);
    }
    // The new actions have neither text nor enabled state yet.
    updateTexts();
    updateStates();
}

// Offers the user's buttons with a tick for the visible ones. A choice changes the layout and
// rebuilds the bar at once; it is stored later, when the window closes or the UlozToolBar command
// runs.
void TfrmMain::toolbarMenu(const QPoint &position)
{
    QMenu menu(this);
    for (const ToolbarLayout::Button *button : m_shell.toolbar.ordered()) {
        // A button the user's row does not keep is not his to hide.
        if (button->separator || !button->stored)
            continue;
        QAction *toggle = menu.addAction(QCoreApplication::translate("TfrmMain", button->hint));
        toggle->setCheckable(true);
        // Set before the signal is connected, so the initial tick does not count as a choice and
        // rebuild the toolbar.
        toggle->setChecked(button->visible);
        const QString field = button->field;
        connect(toggle, &QAction::toggled, this, [this, field](bool visible) {
            m_shell.toolbar.setVisible(field, visible);
            buildToolbar();
        });
    }
    menu.exec(m_toolbar->mapToGlobal(position));
}

// Writes every text again, so it serves the first build as well as a change of language. Plain
// captions come first, then the access keys, which are chosen by looking at all captions of one
// menu together.
void TfrmMain::updateTexts()
{
    for (const MainMenu::Item &item : m_shell.menu.items()) {
        if (QAction *action = m_menuActions.value(item.name))
            action->setText(item.caption());
    }
    // Null stands for the menu bar, whose titles get access keys among themselves.
    updateMenuTexts(nullptr);
    for (QMenu *menu : std::as_const(m_menus))
        updateMenuTexts(menu);
    updateLanguageChecks();
    for (const ToolbarLayout::Button &button : m_shell.toolbar.buttons()) {
        if (QAction *action = m_buttons.value(button.field)) {
            const QString text = QCoreApplication::translate("TfrmMain", button.hint);
            action->setText(text);
            action->setToolTip(text);
        }
    }
    if (m_toolbar)
        m_toolbar->setWindowTitle(QCoreApplication::translate("TfrmMain", "Nástrojová lišta"));
    if (m_P1)
        m_P1->setFormat(QCoreApplication::translate("TfrmMain", "čekejte prosím...") + u" %p%"_s);
    if (m_loggedUsers)
        m_loggedUsers->setText(m_shell.loggedUsersText());
    // The three labels are made one after the other in the constructor with no refresh between
    // them, so checking the first covers the others.
    if (m_databaseLabel) {
        m_databaseLabel->setText(m_status.databaseText());
        m_databaseLabel->setStyleSheet(m_status.databaseLocked ? u"color: red;"_s : QString());
        m_versionLabel->setText(m_status.versionText());
        m_lastLogin->setText(m_status.lastLoginText());
    }
}

void TfrmMain::updateLanguageChecks()
{
    if (!m_languages)
        return;
    // Languages count from 1, the list of names from 0: language 2 is the name at index 1.
    const QString current = LanguageSwitch::itemNames().value(m_shell.language.current() - 1);
    for (QAction *action : m_languages->actions())
        action->setChecked(action->objectName() == current);
}

// Access keys over the captions of one menu, or of the menu bar.
void TfrmMain::updateMenuTexts(QMenu *menu)
{
    // Separators stay in the list of captions so that both lists keep the same positions. Keys
    // from an earlier run are stripped first; the method can be repeated without piling them up.
    const QList<QAction *> actions = menu ? menu->actions() : menuBar()->actions();
    QStringList captions;
    for (const QAction *action : actions)
        captions << AccessKeys::plainText(action->text());
    const QStringList keyed = AccessKeys::assign(captions);
    for (qsizetype i = 0; i < actions.size(); ++i) {
        if (!actions.at(i)->isSeparator())
            actions.at(i)->setText(keyed.at(i));
    }
}

// Menu items get both their enabled state and their visibility here. Toolbar buttons get only the
// enabled state, since their visibility is settled by which actions buildToolbar() makes.
void TfrmMain::updateStates()
{
    for (auto it = m_menuActions.cbegin(); it != m_menuActions.cend(); ++it) {
        it.value()->setEnabled(m_shell.itemEnabled(it.key()));
        it.value()->setVisible(m_shell.menu.isVisible(it.key()));
    }
    for (const ToolbarLayout::Button &button : m_shell.toolbar.buttons()) {
        if (QAction *action = m_buttons.value(button.field))
            action->setEnabled(m_shell.buttonEnabled(button));
    }
}

// Copies the panel's state into the strip and leaves the window's size alone. The caller that
// reacts to a new height runs NastavVyskuOkna() afterwards.
void TfrmMain::updateProgress()
{
    const shell::ProgressPanel &panel = m_shell.progress;
    m_progressPanel->setVisible(panel.isShown());
    m_P1->setValue(panel.position());
    m_lLevel->setText(panel.level());
    m_lLevel2->setText(panel.level2());
    m_lLevel2->setVisible(panel.level2Visible());
}

} // namespace shell
