/*
 * Runs one frameless window in two modes: login, driven by LoginDialogLogic, and unlock, driven by
 * UnlockDialogLogic. Keys, card scans, the service entry and the choice of a database all end in
 * the same few fields, and OkBtnClick passes those to the logic of the mode. The Environment
 * supplies optional parts, and each missing one switches its feature off or falls back to a
 * default. The installation code, read at the start and again after a change of database, steers
 * the card and keyboard rules.
 */
#include "core/login/forms/TRxnxLoginForm.h"

#include "core/app/Clock.h"
#include "core/app/Prompt.h"
#include "core/app/Texts.h"
#include "core/login/ChristmasSeason.h"
#include "core/login/LoginAliasBox.h"
#include "core/login/LoginCloseTimer.h"
#include "core/login/LoginDialogLogic.h"
#include "core/login/LoginFormLanguage.h"
#include "core/login/LoginSettings.h"
#include "core/login/UnlockDialogLogic.h"
#include "core/login/forms/FadeOut.h"
#include "core/services/forms/WaitCursor.h"

#include <QAbstractItemView>
#include <QApplication>
#include <QComboBox>
#include <QDialogButtonBox>
#include <QEvent>
#include <QFormLayout>
#include <QGraphicsOpacityEffect>
#include <QHBoxLayout>
#include <QInputMethod>
#include <QKeyEvent>
#include <QLabel>
#include <QLineEdit>
#include <QLinearGradient>
#include <QPropertyAnimation>
#include <QPushButton>
#include <QStyle>
#include <QTimer>
#include <QVBoxLayout>

#include <exception>

using namespace Qt::StringLiterals;

namespace core::login {

namespace {

constexpr int fadeOutMs = 250;
constexpr int twinkleMs = 1600;
constexpr int iconSize = 32;

// A program without an icon of its own gets the style's computer icon, so the header is not left
// blank.
QIcon applicationIcon(const QStyle *style)
{
    const QIcon icon = QApplication::windowIcon();
    return icon.isNull() ? style->standardIcon(QStyle::SP_ComputerIcon) : icon;
}

} // namespace

TRxnxLoginForm::TRxnxLoginForm(LoginDialogLogic &logic, const QString &initialUser,
                               const QStringList &userList, const QString &serverName,
                               ServiceEntry serviceEntry, QWidget *parent)
    : TRxnxLoginForm(logic, initialUser, userList, serverName, std::move(serviceEntry),
                     Environment{}, parent)
{
}

TRxnxLoginForm::TRxnxLoginForm(LoginDialogLogic &logic, const QString &initialUser,
                               const QStringList &userList, const QString &serverName,
                               ServiceEntry serviceEntry, Environment environment, QWidget *parent)
    : TRxnxLoginForm(&logic, nullptr, initialUser, userList, serverName, std::move(serviceEntry),
                     std::move(environment), parent)
{
}

TRxnxLoginForm::TRxnxLoginForm(UnlockDialogLogic &unlock, const QString &loggedUser,
                               const QString &serverName, Environment environment, QWidget *parent)
    : TRxnxLoginForm(nullptr, &unlock, loggedUser, {}, serverName, {}, std::move(environment),
                     parent)
{
}

// The public constructors all end here with exactly one of `logic` and `unlock` set; the other is
// null and tells the mode everywhere else. Code reached in both modes must test m_logic before
// using it. Only the login window stays on top of other windows.
TRxnxLoginForm::TRxnxLoginForm(LoginDialogLogic *logic, UnlockDialogLogic *unlock,
                               const QString &initialUser, const QStringList &userList,
                               const QString &serverName, ServiceEntry serviceEntry,
                               Environment environment, QWidget *parent)
    : QDialog(parent,
              unlock ? Qt::Dialog | Qt::FramelessWindowHint
                     : Qt::Dialog | Qt::FramelessWindowHint | Qt::WindowStaysOnTopHint)
    , m_logic(logic)
    , m_unlock(unlock)
    , m_serverName(serverName)
    , m_serviceEntry(std::move(serviceEntry))
    , m_environment(std::move(environment))
    , m_title(new QLabel(this))
    , m_hint(new QLabel(this))
    , m_userLabel(new QLabel(this))
    , m_user(new QComboBox(this))
    , m_password(new QLineEdit(this))
    , m_passwordLabel(new QLabel(this))
    , m_aliasLabel(new QLabel(this))
    , m_alias(new QComboBox(this))
    , m_language(new QLabel(this))
    , m_keyboard(new QLabel(this))
    , m_christmas(new QLabel(u"❄ ❄ ❄"_s, this))
    , m_ok(new QPushButton(this))
    , m_cancel(new QPushButton(this))
    , m_minimize(new QPushButton(this))
    , m_closeTimer(new QTimer(this))
{
    // Must come before the first call of clock(), which falls back to this one when the
    // environment brings none.
    if (!m_environment.clock)
        m_ownClock = std::make_unique<SystemClock>();
    if (m_environment.registry)
        m_installations = LoginFormInstallations::read(*m_environment.registry);
    // Without a connection m_installation keeps its default, and the installation rules below are
    // asked with that.
    if (m_environment.connection)
        m_installation = LoginSettings::read(*m_environment.connection).AdrKod;

    setWindowIcon(applicationIcon(style()));
    resize(309, 176);

    auto *icon = new QLabel(this);
    icon->setPixmap(windowIcon().pixmap(iconSize, iconSize));
    const int language = m_environment.registry
        ? loginFormLanguage(*m_environment.registry, m_environment.language)
        : m_environment.language;
    m_language->setText(Texts::code(language));
    m_language->setFrameShape(QFrame::Box);
    auto *header = new QHBoxLayout;
    header->addWidget(icon);
    header->addWidget(m_title, 1);
    header->addWidget(m_christmas);
    header->addWidget(m_keyboard);
    header->addWidget(m_language);

    m_user->setMaxVisibleItems(20);
    if (m_logic) {
        fillUsers(userList);
        m_user->setCurrentText(initialUser);
    } else {
        // The user whose password unlocks cannot be changed.
        m_user->setEditable(true);
        m_user->setCurrentText(initialUser);
        // A combo box has a line edit only while it is editable, so setEditable(true) has to come
        // first.
        m_user->lineEdit()->setReadOnly(true);
        QPalette grey = m_user->palette();
        grey.setColor(QPalette::Text, Qt::gray);
        m_user->setPalette(grey);
    }
    m_password->setEchoMode(QLineEdit::Password);
    m_password->setMaxLength(m_logic ? m_logic->passwordMaxLength()
                                     : LoginDialogLogic::typedPasswordMaxLength);
    if (m_logic)
        buildAliasBox();
    m_hint->setVisible(m_unlock != nullptr);

    auto *form = new QFormLayout;
    form->addRow(m_userLabel, m_user);
    form->addRow(m_passwordLabel, m_password);
    form->addRow(m_aliasLabel, m_alias);
    // In login mode the row also shows when the database cannot be changed but its name is known:
    // with currentAlias set and no alias box, it holds that one name, disabled. Unlock mode hides
    // it.
    form->setRowVisible(m_alias, m_logic && (m_aliasBox || !m_environment.currentAlias.isEmpty()));
    auto *server = new QLabel(serverName, this);
    auto *buttons = new QDialogButtonBox(this);
    buttons->addButton(m_ok, QDialogButtonBox::AcceptRole);
    m_ok->setDefault(true);
    buttons->addButton(m_cancel, QDialogButtonBox::RejectRole);
    // The action role keeps this button from accepting or rejecting the dialog.
    buttons->addButton(m_minimize, QDialogButtonBox::ActionRole);
    m_minimize->setVisible(m_environment.visibleMinimize);
    auto *layout = new QVBoxLayout(this);
    layout->addLayout(header);
    layout->addWidget(m_hint);
    layout->addLayout(form);
    layout->addWidget(server);
    layout->addWidget(buttons);
    // The labels and buttons were created empty and get their first texts here.
    retranslate();

    connect(buttons, &QDialogButtonBox::accepted, this, &TRxnxLoginForm::OkBtnClick);
    connect(buttons, &QDialogButtonBox::rejected, this, &TRxnxLoginForm::CancelBtnClick);
    connect(m_minimize, &QPushButton::clicked, this, &TRxnxLoginForm::minimizeProgram);
    connect(QGuiApplication::inputMethod(), &QInputMethod::localeChanged, this,
            &TRxnxLoginForm::updateKeyboardIndicator);
    // The filter sees the keys of the password field and the double click on its label, neither of
    // which needs a subclass this way.
    m_password->installEventFilter(this);
    m_passwordLabel->installEventFilter(this);
    setBackgroundShown(true);
    updateKeyboardIndicator();
    startChristmas();

    m_closeCountdown = std::make_unique<LoginCloseTimer>(clock());
    m_closeTimer->setSingleShot(true);
    connect(m_closeTimer, &QTimer::timeout, this, &TRxnxLoginForm::closeTimerFired);
    // The timer is single-shot, and closeTimerFired starts it again if it fires before the
    // countdown has run out.
    if (m_installations.closeTimerRuns(m_installation))
        m_closeTimer->start(static_cast<int>(m_closeCountdown->msLeft()));
    m_password->setFocus();
}

TRxnxLoginForm::~TRxnxLoginForm() = default;

const Clock &TRxnxLoginForm::clock() const
{
    return m_environment.clock ? *m_environment.clock : *m_ownClock;
}

// Replaces the names but keeps the current text, which clear() would lose. With an empty list the
// box becomes editable so that a name can be typed. With names it is a pure choice, where
// setCurrentText selects an exact match and otherwise leaves the first name selected.
void TRxnxLoginForm::fillUsers(const QStringList &userList)
{
    const QString text = m_user->currentText();
    m_user->clear();
    m_user->setEditable(userList.isEmpty());
    QStringList sorted = userList;
    sorted.sort(Qt::CaseInsensitive);
    m_user->addItems(sorted);
    m_user->setCurrentText(text);
    // This method runs again after a change of database and may meet the same line edit; the
    // unique connection stops userBoxLeft from being called twice.
    if (QLineEdit *edit = m_user->lineEdit())
        connect(edit, &QLineEdit::editingFinished, this, &TRxnxLoginForm::userBoxLeft,
                Qt::UniqueConnection);
}

// Connected only through fillUsers, which runs in login mode alone, so m_logic is set here.
void TRxnxLoginForm::userBoxLeft()
{
    m_user->setCurrentText(m_logic->leaveUserBox(m_user->currentText()));
}

// The box logic exists only when connection, registry and prompt are all given. Without it the
// combo box still shows the current database but is neither enabled nor editable.
void TRxnxLoginForm::buildAliasBox()
{
    const Environment &env = m_environment;
    if (env.connection && env.registry && env.prompt) {
        m_aliasBox =
            std::make_unique<LoginAliasBox>(*env.connection, *env.registry, *env.prompt,
                                            env.aliases, env.commandLineDatabase, env.reconnect);
    }
    m_alias->setMaxVisibleItems(25);
    QStringList items = m_aliasBox ? m_aliasBox->aliases() : QStringList();
    // A current database missing from the list is put first. With "A" and "B" listed and "C"
    // current, the box offers C, A, B; a current "a" adds nothing, because case is ignored.
    if (!env.currentAlias.isEmpty() && !items.contains(env.currentAlias, Qt::CaseInsensitive))
        items.prepend(env.currentAlias);
    m_alias->addItems(items);
    m_alias->setCurrentText(env.currentAlias);
    const bool changeable = m_aliasBox && m_aliasBox->changeable();
    // A database named on the command line keeps the box active so that it can say why it stays.
    m_alias->setEnabled(changeable || (m_aliasBox && !env.commandLineDatabase.isEmpty()));
    m_alias->setEditable(m_aliasBox && m_aliasBox->acceptsTyping());
    m_alias->installEventFilter(this);
    // A line edit exists only if m_aliasBox accepts typing, so the lambda may use m_aliasBox
    // without a test. A typed name is taken on leaving the field, a listed one as soon as it is
    // picked.
    if (QLineEdit *edit = m_alias->lineEdit()) {
        edit->installEventFilter(this);
        connect(edit, &QLineEdit::editingFinished, this, [this] {
            if (const auto alias = m_aliasBox->aliasOnLeave(m_alias->currentText()))
                chooseAlias(*alias);
        });
    } else if (changeable) {
        connect(m_alias, &QComboBox::activated, this,
                [this](int index) { chooseAlias(m_alias->itemText(index)); });
    }
}

// Switches to another database and reloads what depends on it. An exception is shown to the user
// and then treated like an empty answer: the dialog closes rejected. The prompt needs no test,
// since m_aliasBox is not created without one.
void TRxnxLoginForm::chooseAlias(const QString &alias)
{
    m_alias->setCurrentText(alias);
    std::optional<LoginAliasBox::Reloaded> reloaded;
    try {
        reloaded = m_aliasBox->choose(alias);
    } catch (const std::exception &error) {
        m_environment.prompt->error(QString::fromLocal8Bit(error.what()));
    }
    if (!reloaded) {
        reject();
        return;
    }
    // Set before updateKeyboardIndicator, which asks the rules for this installation.
    m_installation = reloaded->installationCode;
    fillUsers(reloaded->userList);
    updateKeyboardIndicator();
}

void TRxnxLoginForm::updateKeyboardIndicator()
{
    // The desktop owns the keyboard layout: the form shows the input language
    // and marks it while card readers need the English one.
    const bool wanted =
        m_installations.wantsEnglishKeyboard(m_installation, m_logic && m_logic->cardActive());
    // For Czech input the label reads CS in red, for English input EN in the normal colour.
    const QLocale input = QGuiApplication::inputMethod()->locale();
    m_keyboard->setText(QLocale::languageToCode(input.language()).toUpper());
    m_keyboard->setStyleSheet(input.language() == QLocale::English ? QString() : u"color: red"_s);
    m_keyboard->setVisible(wanted);
}

void TRxnxLoginForm::startChristmas()
{
    const QDate today = clock().today();
    const QDate advent =
        m_environment.adventStart ? m_environment.adventStart(today.year()) : QDate();
    m_christmas->setVisible(isChristmasSeason(today, advent));
    // The form is not shown yet, so isVisible() would be false here in every season; isVisibleTo
    // tells whether the label will show along with the form.
    if (!m_christmas->isVisibleTo(this))
        return;
    auto *effect = new QGraphicsOpacityEffect(m_christmas);
    m_christmas->setGraphicsEffect(effect);
    auto *twinkle = new QPropertyAnimation(effect, "opacity", m_christmas);
    twinkle->setDuration(twinkleMs);
    twinkle->setStartValue(1.0);
    // Opacity falls from 1.0 to 0.2 halfway through and returns to 1.0, so the endless loop has no
    // jump.
    twinkle->setKeyValueAt(0.5, 0.2);
    twinkle->setEndValue(1.0);
    twinkle->setLoopCount(-1);
    twinkle->start();
}

void TRxnxLoginForm::setBackgroundShown(bool shown)
{
    m_backgroundShown = shown;
    setAutoFillBackground(true);
    QPalette background = palette();
    if (shown) {
        QLinearGradient gradient(0, 0, 0, 1);
        // Object mode stretches the coordinates 0 to 1 over the widget, so the gradient fits the
        // form at any height.
        gradient.setCoordinateMode(QGradient::ObjectMode);
        gradient.setColorAt(0, QColor(214, 228, 245));
        gradient.setColorAt(1, QColor(160, 190, 225));
        background.setBrush(QPalette::Window, gradient);
    } else {
        background.setBrush(QPalette::Window, QApplication::palette().window());
    }
    setPalette(background);
}

void TRxnxLoginForm::retranslate()
{
    // The window is frameless and has no title bar, so m_title repeats the caption inside it. For
    // a server named "srv" the login shows "Přihlášení  (srv)".
    const QString caption =
        (m_unlock ? tr("Odemknutí aplikace") : tr("Přihlášení")) + u"  ("_s + m_serverName + u')';
    setWindowTitle(caption);
    m_title->setText(caption);
    m_hint->setText(tr("Vložte vaše heslo"));
    m_userLabel->setText(tr("Uživatelské jméno:"));
    m_passwordLabel->setText(tr("Heslo:"));
    m_aliasLabel->setText(tr("Databáze :"));
    m_ok->setText(tr("OK"));
    m_cancel->setText(tr("Zpět"));
    m_minimize->setText(tr("Minimalizovat"));
}

void TRxnxLoginForm::changeEvent(QEvent *event)
{
    // Qt sends this event when a translator is installed or removed, so an open form changes its
    // language at once.
    if (event->type() == QEvent::LanguageChange)
        retranslate();
    QDialog::changeEvent(event);
}

void TRxnxLoginForm::mouseDoubleClickEvent(QMouseEvent *event)
{
    // A double click on the form switches between the gradient and the application's plain
    // background.
    setBackgroundShown(!m_backgroundShown);
    QDialog::mouseDoubleClickEvent(event);
}

bool TRxnxLoginForm::eventFilter(QObject *watched, QEvent *event)
{
    // On release the field already holds the typed character, which it would not yet on press. The
    // event still goes on to the field.
    if (watched == m_password && event->type() == QEvent::KeyRelease)
        passwordKeyReleased();
    if (watched == m_passwordLabel && event->type() == QEvent::MouseButtonDblClick) {
        runServiceEntry();
        return true;
    }
    // While the box is editable its line edit receives the clicks and keys, so both objects are
    // watched.
    const bool aliasBox =
        watched == m_alias || (m_alias->lineEdit() && watched == m_alias->lineEdit());
    if (aliasBox && m_aliasBox) {
        switch (event->type()) {
        case QEvent::MouseButtonPress:
        case QEvent::MouseButtonDblClick:
        case QEvent::KeyPress:
            if (m_aliasBox->refuseChange())
                return true;
            // Without typing, a key that yields text, such as a letter, is swallowed before it can
            // jump to another entry. Arrow keys carry no text and still move the choice.
            if (event->type() == QEvent::KeyPress && !m_aliasBox->acceptsTyping()
                && !static_cast<QKeyEvent *>(event)->text().isEmpty())
                return true;
            break;
        default: break;
        }
    }
    return QDialog::eventFilter(watched, event);
}

void TRxnxLoginForm::passwordKeyReleased()
{
    if (!m_logic)
        return;
    // A scan that holds both name and password fills the fields and logs in at once. The return
    // keeps the card test below from pressing OK a second time.
    if (const auto scanned = m_logic->scannedText(m_password->text())) {
        m_user->setCurrentText(scanned->userName);
        m_password->setText(scanned->password);
        OkBtnClick();
        return;
    }
    if (m_logic->cardKeyReleased(m_password->text(),
                                 m_installations.pressesOkOnCard(m_installation)))
        OkBtnClick();
}

void TRxnxLoginForm::runServiceEntry()
{
    // Does nothing in unlock mode, without a PrgServis callback, or when that callback answers
    // false.
    if (!m_logic || !m_serviceEntry.PrgServis || !m_serviceEntry.PrgServis())
        return;
    // A name in the answer is only filled in; the user still has to enter the password and press
    // OK.
    if (const auto administrator = m_logic->serviceEntry(m_serviceEntry.lockOwner)) {
        m_user->setCurrentText(*administrator);
        m_password->clear();
        m_password->setFocus();
    }
}

// In unlock mode a wrong password closes the form rejected, with no second try. In login mode the
// logic chooses between success, end and another try.
void TRxnxLoginForm::OkBtnClick()
{
    if (m_unlock) {
        // The lambda limits the wait cursor to the check itself, so it is gone before the window
        // fades or closes.
        const bool right = [this] {
            const services::WaitCursor wait;
            return m_unlock->pressOk(m_password->text());
        }();
        if (right) {
            fadeOut();
            accept();
        } else {
            reject();
        }
        return;
    }
    const LoginDialogLogic::Outcome outcome = [this] {
        const services::WaitCursor wait;
        return m_logic->pressOk(m_user->currentText(), m_password->text());
    }();
    switch (outcome) {
    case LoginDialogLogic::Outcome::LoggedIn:
        fadeOut();
        accept();
        return;
    case LoginDialogLogic::Outcome::EndProgram: reject(); return;
    case LoginDialogLogic::Outcome::Retry:
        m_password->clear();
        m_password->setFocus();
        return;
    }
}

void TRxnxLoginForm::CancelBtnClick()
{
    // The fade needs a closeSplash callback that answers true; the dialog is rejected either way.
    if (m_environment.closeSplash && m_environment.closeSplash())
        fadeOut();
    reject();
}

void TRxnxLoginForm::closeTimerFired()
{
    // A timer can fire slightly early, so the countdown has the last word and the timer runs on
    // for the rest. Once it has expired without ending the program, the timer is not started again
    // and the form stays open.
    if (!m_closeCountdown->expired()) {
        m_closeTimer->start(static_cast<int>(m_closeCountdown->msLeft()));
        return;
    }
    if (m_installations.closeTimerEndsProgram(m_environment.reloginInstallation))
        reject();
}

void TRxnxLoginForm::minimizeProgram()
{
    for (QWidget *window : QApplication::topLevelWidgets()) {
        // showMinimized also shows a hidden window, so only visible ones are minimized.
        if (window->isVisible())
            window->showMinimized();
    }
}

// The main window's preparation goes on while the picture fades.
void TRxnxLoginForm::fadeOut()
{
    // The qualified name calls the free function; a plain call would find this method first.
    login::fadeOut(*this, fadeOutMs);
}

} // namespace core::login
