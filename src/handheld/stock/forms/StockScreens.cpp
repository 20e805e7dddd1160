/*
 * Drives the stock pages of the handheld form: it connects their buttons and signals to the store
 * choice, the document data, the local counts and the remote database. Store choice steps go
 * through runChoice, which supplies the user and reports errors, and then handle, which turns the
 * outcome into a screen. Screens change by altering the shell's navigation state first and
 * emitting screenChanged second; pageFor then maps that state to a page. Remote and local database
 * errors are caught here and shown as messages. Blocking calls are bracketed by waitShow and
 * waitHide.
 */
#include "handheld/stock/forms/StockScreens.h"

#include "core/app/Prompt.h"
#include "core/db/DbError.h"
#include "handheld/remote/RemoteError.h"
#include "handheld/shell/PocketaShell.h"
#include "handheld/stock/CountSync.h"
#include "handheld/stock/StockDocumentSave.h"
#include "handheld/stock/StockTexts.h"
#include "handheld/stock/forms/MaterialCardPage.h"
#include "handheld/stock/forms/MaterialPage.h"
#include "handheld/stock/forms/SklDokPage.h"
#include "handheld/stock/forms/SkladPage.h"
#include "handheld/stock/forms/StorePickerPanel.h"

#include <QApplication>
#include <QDir>
#include <QFileInfo>
#include <QLabel>
#include <QLineEdit>
#include <QProgressBar>
#include <QPushButton>
#include <QStackedWidget>

using namespace Qt::StringLiterals;
using handheld::shell::Screen;

namespace handheld::stock {

namespace {

// The counts' file lies beside the device's settings file.
QString countsFile(const shell::PocketaShell &shell)
{
    // Only the directory is taken over: settings in /data/app.ini give /data/QVX.db.
    return QFileInfo(shell.settingsFile()).dir().filePath(u"QVX.db"_s);
}

// The maximum goes first because QProgressBar ignores a value outside its range: after a run of 10
// steps, setting 25 of 40 the other way round would be lost. The work blocks the event loop, so
// events are pumped here to repaint the bar, without user input, so that no tap starts another
// handler in the middle of the work.
void showProgress(QProgressBar *bar, int value, int maximum)
{
    bar->setMaximum(maximum);
    bar->setValue(value);
    bar->show();
    QApplication::processEvents(QEventLoop::ExcludeUserInputEvents);
}

} // namespace

// Members are initialised in the order the header declares them: m_choice is built from m_dm and
// m_counts, m_document from m_dm and m_material from m_list, so those must stay declared ahead.
// The pages get the stacked widget as parent, which owns them; the plain pointers here are not
// deleted by this class.
StockScreens::StockScreens(shell::PocketaShell &shell, core::Prompt &prompt, QStackedWidget &pages,
                           QLabel &wait, QObject *parent)
    : QObject(parent)
    , m_shell(shell)
    , m_prompt(prompt)
    , m_pages(pages)
    , m_wait(wait)
    , m_counts(countsFile(shell))
    , m_choice(shell.database(), prompt, m_dm, m_counts)
    , m_list(shell.database(), prompt)
    , m_sklad(new SkladPage(&pages))
    , m_picker(new StorePickerPanel(&pages))
    , m_document(new SklDokPage(m_dm, &pages))
    , m_inventura(new InventuraPage(&pages))
    , m_material(new MaterialPage(m_list, &pages))
    , m_card(new MaterialCardPage(&pages))
{
    for (QWidget *page :
         std::initializer_list<QWidget *>{m_sklad, m_picker, m_document, m_inventura, m_material, m_card})
        m_pages.addWidget(page);

    // Wraps a choice step as a slot. The handler is captured by copy, as run has long returned
    // when the button is tapped, and the user is looked up at the tap, not when connecting.
    const auto run = [this](auto handler) { return [this, handler] { runChoice(handler); }; };
    connect(m_sklad->btnPrijemka(), &QPushButton::clicked, this,
            run([this](const shell::HandheldUser &user) { return m_choice.prijemka(user); }));
    connect(m_sklad->btnPrevodka(), &QPushButton::clicked, this,
            run([this](const shell::HandheldUser &user) { return m_choice.prevodka(user); }));
    connect(m_sklad->btnVydejka(), &QPushButton::clicked, this,
            run([this](const shell::HandheldUser &) { return m_choice.vydejka(); }));
    connect(m_sklad->btnInventura(), &QPushButton::clicked, this,
            run([this](const shell::HandheldUser &) { return m_choice.inventura(); }));
    connect(m_picker, &StorePickerPanel::chosen, this, [this](int row) {
        runChoice(
            [this, row](const shell::HandheldUser &user) { return m_choice.choose(row, user); });
    });
    // Closing does not pass through handle, so the panel flag is cleared by hand;
    // navigation.active was not touched, and pageFor falls back to the screen it names.
    connect(m_picker, &StorePickerPanel::closed, this, [this] {
        m_choice.close();
        m_shell.navigation().storeChoicePanel = false;
        Q_EMIT screenChanged();
    });
    // Each call queries the server again for the given store. Nothing is caught here, so a failed
    // query reaches the page that called.
    m_document->setLocationSource([this](const QString &store) {
        QStringList codes;
        const remote::RemoteRows rows =
            m_shell.database().query(u"tblCisSklUmist"_s, {{u"Sklad"_s, store}});
        for (int i = 0; i < rows.count(); ++i)
            codes << rows.value(i, u"Kod"_s).toString();
        return codes;
    });
    connect(m_document->Button11(), &QPushButton::clicked, this,
            [this] { pickMaterial(Screen::SklDok); });
    connect(m_document->Button10(), &QPushButton::clicked, this, &StockScreens::removeRow);
    connect(m_document->btnUlozSklDok(), &QPushButton::clicked, this, &StockScreens::saveDocument);
    connect(m_inventura->Button7(), &QPushButton::clicked, this,
            [this] { pickMaterial(Screen::Inventura); });
    connect(m_inventura->Button4(), &QPushButton::clicked, this, &StockScreens::removeCount);
    connect(m_inventura->btnUlozInventuru(), &QPushButton::clicked, this,
            &StockScreens::synchronise);
    connect(m_inventura, &InventuraPage::countEdited, this, &StockScreens::editCount);
    connect(m_material, &MaterialPage::picked, this, &StockScreens::materialPicked);
    connect(m_material, &MaterialPage::cardRequested, this, &StockScreens::openMaterialCard);
    connect(m_card, &MaterialCardPage::storeSelected, this, &StockScreens::showMovements);
    connect(m_material, &MaterialPage::failed, this,
            [this](const QString &text) { m_prompt.message(text, core::Prompt::Icon::Error); });
}

StockScreens::~StockScreens() = default;

QWidget *StockScreens::pageFor(const shell::NavigationState &navigation) const
{
    // Tested before the active screen, because the picker covers it without becoming active
    // itself.
    if (navigation.storeChoicePanel)
        return m_picker;
    switch (navigation.active) {
    case Screen::Sklad: return m_sklad;
    case Screen::SklDok: return m_document;
    case Screen::Inventura: return m_inventura;
    case Screen::Material: return m_material;
    case Screen::KartaMat: return m_card;
    default: return nullptr;
    }
}

// The signal comes after the shell has switched, so that a slot asking pageFor gets the new page.
void StockScreens::showScreen(Screen screen)
{
    m_shell.show(screen);
    Q_EMIT screenChanged();
}

// Keeps the label's present text for waitHide to restore; an empty text shows the label as it is.
// Calls must not be nested: a second one before waitHide would save the temporary text as the one
// to restore. The events are processed so that the label is painted before the blocking call that
// follows.
void StockScreens::waitShow(const QString &text)
{
    m_waitText = m_wait.text();
    if (!text.isEmpty())
        m_wait.setText(text);
    m_wait.show();
    QApplication::processEvents(QEventLoop::ExcludeUserInputEvents);
}

void StockScreens::waitHide()
{
    m_wait.hide();
    m_wait.setText(m_waitText);
}

void StockScreens::openSklad()
{
    showScreen(Screen::Sklad);
}

// A failed load leaves the user on the present screen. Pick mode is switched off explicitly, as an
// earlier pickMaterial may have left it on.
void StockScreens::openMaterial()
{
    try {
        loadMaterials();
    } catch (const remote::RemoteError &error) {
        m_prompt.message(error.text(), core::Prompt::Icon::Error);
        return;
    }
    m_material->setPicking(false);
    showScreen(Screen::Material);
}

// Reads the material list and rebuilds the lookup of names and units used by the stock-taking
// grid. Errors pass to the caller, and m_materials then keeps its former content, since it is
// cleared only after a successful load.
void StockScreens::loadMaterials()
{
    waitShow();
    try {
        m_list.load();
    } catch (...) {
        // The wait label has to go on the failure path too, before the caller shows its message.
        waitHide();
        throw;
    }
    waitHide();
    const remote::RemoteRows &rows = m_list.rows();
    m_materials.clear();
    // Keys are upper case, so ab12 is stored under AB12 and a lookup has to use the same form. Of
    // codes that differ only in case, the last row wins.
    for (int i = 0; i < rows.count(); ++i)
        m_materials.insert(rows.value(i, u"KodMat"_s).toString().toUpper(),
                           {rows.value(i, u"NazevMat"_s).toString(), rows.value(i, u"Jednotka"_s).toString()});
    m_material->showList();
}

// Does nothing without a logged-in user. The handling of the outcome lies inside the try as well,
// so errors from reloading movement kinds or opening the stock-taking are reported here too.
void StockScreens::runChoice(
    const std::function<StoreChoice::Opened(const shell::HandheldUser &)> &step)
{
    if (!m_shell.user())
        return;
    // Read before the step runs, because the step works on the same m_dm and may change its rows;
    // handle needs to know whether a document existed beforehand.
    const bool underWay = m_dm.hasRows();
    try {
        handle(step(*m_shell.user()), underWay);
    } catch (const remote::RemoteError &error) {
        m_prompt.message(error.text(), core::Prompt::Icon::Error);
    } catch (const core::db::DbError &error) {
        m_prompt.message(error.userText(), core::Prompt::Icon::Error);
    }
}

// Capturing offered by reference is sound only because runChoice calls the step before it returns.
void StockScreens::chooseIssueStore(const std::function<QList<StoreChoice::Store>()> &offered)
{
    runChoice(
        [this, &offered](const shell::HandheldUser &) { return m_choice.vydejkaUdrzby(offered); });
}

// Brings the picker and its navigation flag in line with the choice first, whatever the outcome,
// so each branch below emits its signal with the flag already current.
void StockScreens::handle(StoreChoice::Opened opened, bool wasUnderWay)
{
    m_document->ProgressBar()->hide();
    m_shell.navigation().storeChoicePanel = m_choice.pickerVisible();
    m_picker->showChoice(m_choice);
    switch (opened) {
    case StoreChoice::Opened::Document:
        // A document under way comes back as it was left, with the lists
        // the server offers now.
        if (wasUnderWay) {
            // The code still selected on the page is passed along, and the reload has to precede
            // showMovementKinds, which reads the new list from m_choice.
            m_choice.reloadMovementKinds(m_document->movementCode());
            m_document->showMovementKinds(m_choice);
        } else {
            m_document->setUp(m_choice);
        }
        showScreen(Screen::SklDok);
        break;
    case StoreChoice::Opened::StockTaking: openStockTaking(); break;
    case StoreChoice::Opened::MaintenanceIssue:
        // The page is refreshed before the choice is announced, so a screen opened by the receiver
        // of issueStoreChosen is the last change.
        Q_EMIT screenChanged();
        Q_EMIT issueStoreChosen(m_choice.issueStore(), m_choice.issueMovementKind());
        break;
    // No screen opens, but the picker may have been opened or closed, so the form still has to
    // look again.
    case StoreChoice::Opened::Nothing: Q_EMIT screenChanged(); break;
    }
}

// Works without a connection too: the location list is then empty and the counts come from the
// local table. A RemoteError leaves through runChoice before the screen is switched.
void StockScreens::openStockTaking()
{
    m_inventura->eInvSklad()->setText(m_choice.sklad());
    QStringList locations;
    if (m_shell.isConnected()) {
        const remote::RemoteRows rows =
            m_shell.database().query(u"tblCisSklUmist"_s, {{u"Sklad"_s, m_choice.sklad()}});
        // Builds entries of code and name: code A1 with name Regal reads "[A1] Regal".
        for (int i = 0; i < rows.count(); ++i)
            locations << u'[' + rows.value(i, u"Kod"_s).toString() + u"] "_s
                    + rows.value(i, u"Nazev"_s).toString();
        // Loaded only when still empty; later openings reuse the names already held.
        if (m_materials.isEmpty())
            loadMaterials();
    }
    m_inventura->setLocations(locations);
    refreshCounts();
    // The location of the count the stock-taking resumes at.
    try {
        const auto counts = m_counts.rows();
        m_inventura->selectLocation(counts.isEmpty() ? QString() : counts.first().umisteni);
    } catch (const core::db::DbError &error) {
        m_prompt.message(error.userText(), core::Prompt::Icon::Error);
    }
    showScreen(Screen::Inventura);
}

// Reads the counts anew from the local table. If that fails, showCounts is not reached and the
// grid keeps what it last showed.
void StockScreens::refreshCounts()
{
    try {
        m_inventura->showCounts(m_counts.rows(), m_materials);
    } catch (const core::db::DbError &error) {
        m_prompt.message(error.userText(), core::Prompt::Icon::Error);
    }
}

void StockScreens::pickMaterial(Screen from)
{
    // A count belongs to a store, so no pick starts while the stock-taking has none.
    if (from == Screen::Inventura && m_inventura->eInvSklad()->text().isEmpty())
        return;
    // Already picking: the list keeps its rows, filter and position.
    if (m_material->btnVyberMat()->isHidden() || m_materials.isEmpty()) {
        try {
            loadMaterials();
        } catch (const remote::RemoteError &error) {
            m_prompt.message(error.text(), core::Prompt::Icon::Error);
            return;
        }
    }
    m_material->setPicking(true);
    // Material is added to the visible set and nothing is taken out: materialPicked looks for
    // SklDok there to decide where the pick goes.
    m_shell.navigation().visible.insert(Screen::Material);
    m_shell.navigation().active = Screen::Material;
    Q_EMIT screenChanged();
}

void StockScreens::addPiece(const QString &kodMat, const QString &nazevMat, const QString &jednotka)
{
    m_dm.addPiece(kodMat, nazevMat, jednotka);
    m_document->applyColumns();
}

// Store and location are taken from the stock-taking screen at the moment of the pick or scan. The
// grid is refreshed after an error too, so it matches what is stored.
void StockScreens::countPiece(const QString &kodMat)
{
    if (!m_shell.user())
        return;
    try {
        m_counts.countPiece(m_inventura->eInvSklad()->text(), kodMat, m_inventura->location(),
                            m_shell.user()->loginName, m_clock.now(), m_prompt);
    } catch (const core::db::DbError &error) {
        m_prompt.message(error.userText(), core::Prompt::Icon::Error);
    }
    refreshCounts();
}

void StockScreens::materialPicked(const QString &kodMat, const QString &nazevMat, const QString &jednotka)
{
    auto &navigation = m_shell.navigation();
    // The repair entry takes its own picks.
    if (navigation.isVisible(Screen::Oprava))
        return;
    // An open document takes precedence; anything else counts as stock-taking. The same test
    // decides both where the piece goes and which screen comes back.
    const Screen back = navigation.isVisible(Screen::SklDok) ? Screen::SklDok : Screen::Inventura;
    if (back == Screen::SklDok)
        addPiece(kodMat, nazevMat, jednotka);
    else
        countPiece(kodMat);
    navigation.visible.remove(Screen::Material);
    navigation.active = back;
    Q_EMIT screenChanged();
}

void StockScreens::openMaterialCard(const QString &kodMat, const QString &nazevMat,
                                    const QString &jednotka)
{
    // The back key returns to the list, and to the screen that asked for it.
    auto &navigation = m_shell.navigation();
    // With both screens visible SklDok wins; a card opened from neither, as during stock-taking,
    // gets None.
    navigation.materialCardFrom = navigation.isVisible(Screen::SklDok) ? Screen::SklDok
        : navigation.isVisible(Screen::Oprava)                         ? Screen::Oprava
                                                                        : Screen::None;
    waitShow();
    try {
        m_card->showMaterial(kodMat, nazevMat, jednotka,
                             m_shell.database().query(u"SkladStavLU"_s, {{u"KodMat"_s, kodMat}}));
    } catch (const remote::RemoteError &error) {
        // Hidden before the message, so the wait label does not stand behind it; the list stays on
        // screen.
        waitHide();
        m_prompt.message(error.text(), core::Prompt::Icon::Error);
        return;
    }
    waitHide();
    showScreen(Screen::KartaMat);
}

void StockScreens::showMovements(const QString &kodMat, const QString &sklad)
{
    try {
        m_card->showMovements(m_shell.database().query(
            u"tblSklDokRmat"_s, {{u"KodMat"_s, kodMat}, {u"Sklad"_s, sklad}}));
    } catch (const remote::RemoteError &error) {
        // Empties the grid, so that the previous store's movements are not taken for those of the
        // store just selected.
        m_card->showMovements({});
        m_prompt.message(error.text(), core::Prompt::Icon::Error);
    }
}

void StockScreens::removeRow()
{
    if (!m_dm.hasRows() || !m_prompt.confirm(StockTexts::text(StockTexts::OpravduVymazat)))
        return;
    // The emptiness is tested again after checkBrowseMode, as the first test preceded both the
    // question and the settling of the current record; remove needs a row.
    m_dm.memSklDokR.checkBrowseMode();
    if (!m_dm.memSklDokR.isEmpty())
        m_dm.memSklDokR.remove();
}

// Confirms, then writes. The entry is read from the page once, so both steps work with the same
// values. Success leads back to the stock menu; a refusal or failed write keeps the document open
// at its current row.
void StockScreens::saveDocument()
{
    if (!m_shell.user())
        return;
    StockDocumentSave save(m_shell.database(), m_prompt, m_clock, m_dm);
    StockDocumentSave::Missing missing;
    const StockDocumentSave::Entry entry = m_document->entry();
    const bool confirmed = save.confirm(entry, *m_shell.user(), missing);
    // Called whether or not the entry was confirmed, so labels left red by an earlier attempt are
    // reset.
    m_document->markMissing(missing);
    if (!confirmed) {
        m_document->showCurrentRow();
        return;
    }
    waitShow(StockTexts::waitDocument());
    // Must be set before write, which reports through it; the bar is hidden again whatever the
    // result.
    save.progress = [this](int value, int maximum) { showProgress(m_document->ProgressBar(), value, maximum); };
    const bool written = save.write(entry, *m_shell.user());
    waitHide();
    m_document->ProgressBar()->hide();
    if (written)
        showScreen(Screen::Sklad);
    else
        m_document->showCurrentRow();
}

// A declined question returns without refreshing, since nothing changed.
void StockScreens::removeCount()
{
    try {
        if (m_counts.rows().isEmpty() || !m_prompt.confirm(StockTexts::text(StockTexts::OpravduVymazat)))
            return;
        // An id of 0 means no count is selected, and nothing is removed.
        if (const qint64 id = m_inventura->currentCount())
            m_counts.remove(id);
    } catch (const core::db::DbError &error) {
        m_prompt.message(error.userText(), core::Prompt::Icon::Error);
    }
    refreshCounts();
}

void StockScreens::editCount(qint64 id, LocalCountTable::Cell cell, const QString &text)
{
    if (!m_shell.user())
        return;
    try {
        // A non-empty result is the text explaining why the value was refused; empty means it was
        // accepted.
        const QString refused =
            m_counts.edit(id, cell, text, m_shell.user()->loginName, m_clock.now());
        if (!refused.isEmpty())
            m_prompt.message(refused, core::Prompt::Icon::Warning);
    } catch (const core::db::DbError &error) {
        m_prompt.message(error.userText(), core::Prompt::Icon::Error);
    }
    // The grid shows what is stored: the change's stamp, or the value refused.
    refreshCounts();
}

// Both callbacks are in place before the run starts. The grid is read again after an error as
// well, as the run may already have changed local counts.
void StockScreens::synchronise()
{
    CountSync sync(m_shell.database(), m_prompt, m_counts);
    sync.started = [this] { waitShow(StockTexts::waitSync()); };
    sync.progress = [this](int value, int maximum) {
        showProgress(m_inventura->ProgressBar1(), value, maximum);
    };
    try {
        sync.synchronise(m_inventura->eInvSklad()->text());
    } catch (const remote::RemoteError &error) {
        m_prompt.message(error.text(), core::Prompt::Icon::Error);
    } catch (const core::db::DbError &error) {
        m_prompt.message(error.userText(), core::Prompt::Icon::Error);
    }
    waitHide();
    m_inventura->ProgressBar1()->hide();
    refreshCounts();
}

} // namespace handheld::stock
