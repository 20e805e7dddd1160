/*
 * Runs the diary of diagnostic readings as one tab widget whose pages are swapped between a
 * browsing set (list, detail, stored filter) and a lone entry page. The entry form, the list and
 * the detail are bound to one dataset, m_readings, so they share its current row and its edit
 * state. An entry begins in showEntryMode, is written by ReadingSave for one reading or by
 * BulkReadings for many, and ends in leaveEntry and refreshAfterSave. m_entry tells which kind of
 * entry is running, and the tab handler and reject() decide by it whether an open edit is posted.
 */
#include "machines/forms/TfrmDenikDg.h"

#include "core/app/AppContext.h"
#include "core/app/Clock.h"
#include "core/app/Prompt.h"
#include "core/app/ScreenRegistry.h"
#include "core/data/DataContext.h"
#include "core/data/DataModules.h"
#include "core/log/VypisLog.h"
#include "core/data/ErrorDisplay.h"
#include "core/data/Field.h"
#include "core/data/TableDataset.h"
#include "core/db/Connection.h"
#include "core/db/SaveScope.h"
#include "core/login/RoleRights.h"
#include "core/modules/TDM.h"
#include "core/modules/TDMdiag.h"
#include "core/modules/TDMrep.h"
#include "core/requests/CodePickerRequest.h"
#include "core/requests/MachinePickerRequest.h"
#include "core/requests/WorkerPickerRequest.h"
#include "core/services/forms/DesktopServicesOpener.h"
#include "core/services/forms/WaitCursor.h"
#include "machines/MachineRegisterDeclaration.h"
#include "machines/diagnostics/BulkReadings.h"
#include "machines/diagnostics/ReadingRows.h"
#include "machines/diagnostics/ReadingEntry.h"
#include "machines/diagnostics/ReadingSave.h"
#include "machines/forms/DiagnosticsPageParts.h"
#include "machines/forms/DiaryExcelExport.h"
#include "machines/forms/StoredFilterReadingsPage.h"
#include "ui/forms/DatasetGrid.h"
#include "ui/forms/DatasetNavigator.h"
#include "ui/forms/FieldEditor.h"
#include "ui/forms/FieldForm.h"
#include "ui/forms/FilterButtons.h"
#include "ui/forms/GridFindDialog.h"
#include "ui/forms/GridPopupMenu.h"
#include "ui/forms/ScreenServices.h"
#include "ui/kit/DocumentsFolder.h"

#include <QApplication>
#include <QFileDialog>
#include <QFormLayout>
#include <QHBoxLayout>
#include <QLabel>
#include <QPushButton>
#include <QSqlQuery>
#include <QTabWidget>
#include <QTimer>
#include <QToolButton>
#include <QVBoxLayout>

using namespace Qt::StringLiterals;

namespace machines {

namespace {

// The translation context passed along with the two tables below. QT_TRANSLATE_NOOP merely marks
// their titles for extraction, so this text must equal the context written in the macros, or the
// lookup at run time finds no translation.
constexpr const char *texts = "machines::TfrmDenikDg";

using Column = ui::kit::ListColumn;
using FormEntry = ui::forms::FieldForm::Entry;

// Built on the first call and kept for the rest of the run, so the returned reference stays valid.
const std::vector<Column> &listColumns()
{
    static const std::vector<Column> columns{
        {u"PorOdectu"_s, QT_TRANSLATE_NOOP("machines::TfrmDenikDg", "Poř.odečtu")},
        {u"EvidCislo"_s, QT_TRANSLATE_NOOP("machines::TfrmDenikDg", "Evid.č.")},
        {u"NazevLookUp"_s, QT_TRANSLATE_NOOP("machines::TfrmDenikDg", "Název")},
        {u"JineEvCis"_s, QT_TRANSLATE_NOOP("machines::TfrmDenikDg", "JinéEvid.č.")},
        {u"DatOdectu"_s, QT_TRANSLATE_NOOP("machines::TfrmDenikDg", "DatumOdečtu")},
        {u"CasOdectu"_s, QT_TRANSLATE_NOOP("machines::TfrmDenikDg", "ČasOdečtu")},
        {u"TypOdectu"_s, QT_TRANSLATE_NOOP("machines::TfrmDenikDg", "TypOdečtu")},
        {u"StavDg"_s, QT_TRANSLATE_NOOP("machines::TfrmDenikDg", "StavDiag.")},
        {u"MinStavDg"_s, QT_TRANSLATE_NOOP("machines::TfrmDenikDg", "Minul.stavDiag.")},
        {u"DavkaDg"_s, QT_TRANSLATE_NOOP("machines::TfrmDenikDg", "DávkaDiag.")},
        {u"ZmetkyDg"_s, QT_TRANSLATE_NOOP("machines::TfrmDenikDg", "ZmetkyDiag.")},
        {u"NajizdeniDg"_s, QT_TRANSLATE_NOOP("machines::TfrmDenikDg", "NajížděníDiag.")},
        {u"PripojenK"_s, QT_TRANSLATE_NOOP("machines::TfrmDenikDg", "PřipojenK")},
        {u"PripojenKjineCis"_s, QT_TRANSLATE_NOOP("machines::TfrmDenikDg", "PřipojenKjinéEvid.č.")},
        {u"KoefVyrNaDg"_s, QT_TRANSLATE_NOOP("machines::TfrmDenikDg", "Koeficient")},
        {u"ZmetkyVyr"_s, QT_TRANSLATE_NOOP("machines::TfrmDenikDg", "ZmetkyVýroby")},
        {u"NajizdeniVyr"_s, QT_TRANSLATE_NOOP("machines::TfrmDenikDg", "NajížděníVýroby")},
        {u"VyvolStav"_s, QT_TRANSLATE_NOOP("machines::TfrmDenikDg", "VyvolanýStav")},
        {u"VyvolKodStav"_s, QT_TRANSLATE_NOOP("machines::TfrmDenikDg", "VyvolanýKódStav")},
        {u"CisDavky"_s, QT_TRANSLATE_NOOP("machines::TfrmDenikDg", "Č.dávky")},
        {u"Kdo"_s, QT_TRANSLATE_NOOP("machines::TfrmDenikDg", "Zapsal")},
        {u"Kdy"_s, QT_TRANSLATE_NOOP("machines::TfrmDenikDg", "Zapsáno")},
        {u"Vyrobek"_s, QT_TRANSLATE_NOOP("machines::TfrmDenikDg", "Výrobek")},
        {u"Obsluha"_s, QT_TRANSLATE_NOOP("machines::TfrmDenikDg", "Obsluha")}};
    return columns;
}

// The rows of both the entry form and the detail form, in display order. The third text names the
// picker button beside a field. buildEntry connects six pickers by field name without testing
// them, so an entry that loses its button name must lose its connect there too.
const std::vector<FormEntry> &formFields()
{
    static const std::vector<FormEntry> fields{
        {u"EvidCislo"_s, QT_TRANSLATE_NOOP("machines::TfrmDenikDg", "Evid.č."), u"btnEvidCislo"_s},
        {u"NazevLookUp"_s, QT_TRANSLATE_NOOP("machines::TfrmDenikDg", "Název")},
        {u"JineEvCis"_s, QT_TRANSLATE_NOOP("machines::TfrmDenikDg", "Jiné evid.č."),
         u"btnJineEvCis"_s},
        {u"TypOdectu"_s, QT_TRANSLATE_NOOP("machines::TfrmDenikDg", "Typ odečtu")},
        {u"MinStavDg"_s, QT_TRANSLATE_NOOP("machines::TfrmDenikDg", "Minul.stav diag.")},
        {u"StavDg"_s, QT_TRANSLATE_NOOP("machines::TfrmDenikDg", "Stav diagnostiky")},
        {u"DavkaDg"_s, QT_TRANSLATE_NOOP("machines::TfrmDenikDg", "Dávka")},
        {u"ZmetkyDg"_s, QT_TRANSLATE_NOOP("machines::TfrmDenikDg", "Zmetky")},
        {u"NajizdeniDg"_s, QT_TRANSLATE_NOOP("machines::TfrmDenikDg", "Najíždění")},
        {u"Obsluha"_s, QT_TRANSLATE_NOOP("machines::TfrmDenikDg", "Obsluha"), u"btnObsluha"_s},
        {u"PripojenK"_s, QT_TRANSLATE_NOOP("machines::TfrmDenikDg", "Připojen k"),
         u"btnPripojenK"_s},
        {u"PripojenKjineCis"_s, QT_TRANSLATE_NOOP("machines::TfrmDenikDg", "Připojen k jiné"),
         u"btnPripojenKjineCis"_s},
        {u"Vyrobek"_s, QT_TRANSLATE_NOOP("machines::TfrmDenikDg", "Výrobek")},
        {u"KoefVyrNaDg"_s, QT_TRANSLATE_NOOP("machines::TfrmDenikDg", "Koeficient")},
        {u"ZmetkyVyr"_s, QT_TRANSLATE_NOOP("machines::TfrmDenikDg", "Zmetky výroby")},
        {u"NajizdeniVyr"_s, QT_TRANSLATE_NOOP("machines::TfrmDenikDg", "Najíždění výroby")},
        {u"PorOdectu"_s, QT_TRANSLATE_NOOP("machines::TfrmDenikDg", "Poř.odečtu")},
        {u"VyvolKodStav"_s, QT_TRANSLATE_NOOP("machines::TfrmDenikDg", "Vyvolaný Kód stavu"),
         u"btnVyvolKodStav"_s},
        {u"VyvolStav"_s, QT_TRANSLATE_NOOP("machines::TfrmDenikDg", "Vyvolaný stav")},
        {u"CisDavky"_s, QT_TRANSLATE_NOOP("machines::TfrmDenikDg", "Č.dávky")},
        {u"DatOdectu"_s, QT_TRANSLATE_NOOP("machines::TfrmDenikDg", "Datum odečtu")},
        {u"CasOdectu"_s, QT_TRANSLATE_NOOP("machines::TfrmDenikDg", "Čas odečtu")},
        {u"Kdo"_s, QT_TRANSLATE_NOOP("machines::TfrmDenikDg", "Zapsal")},
        {u"Kdy"_s, QT_TRANSLATE_NOOP("machines::TfrmDenikDg", "Zapsáno")},
        {u"Popis"_s, QT_TRANSLATE_NOOP("machines::TfrmDenikDg", "Popis")}};
    return fields;
}

// Shown on the entry page, never typed.
// "Sestavit plán údržeb / odstávek".
const QString totalPlanningItem = u"sESTAVITPLN1"_s;

// buildEntry disables these editors once, but the code may still fill the fields, as
// prepareFilterReading does with TypOdectu.
const QStringList displayOnly{u"NazevLookUp"_s, u"MinStavDg"_s, u"VyvolStav"_s, u"Kdo"_s,
                              u"Kdy"_s,         u"CisDavky"_s,  u"PorOdectu"_s, u"TypOdectu"_s};
// Hidden while one value is written to many machines.
const QStringList ownOfEachMachine{u"EvidCislo"_s, u"JineEvCis"_s, u"PripojenKjineCis"_s,
                                   u"NazevLookUp"_s, u"MinStavDg"_s};

QStringList allFields()
{
    QStringList fields;
    for (const FormEntry &entry : formFields())
        fields << entry.field;
    return fields;
}

core::modules::TDMdiag &diag(core::AppContext &context)
{
    return ui::forms::dataModules(context).get<core::modules::TDMdiag>();
}

core::modules::TDM &tdm(core::AppContext &context)
{
    return ui::forms::dataModules(context).get<core::modules::TDM>();
}

core::data::TableDataset &allMachines(core::AppContext &context)
{
    return ui::forms::dataModules(context).get<core::modules::TDMrep>().fftStrojeAll;
}

// Asks RoleRights for the logged user's role on each call; nothing is kept here between calls.
bool hasRight(core::AppContext &context, const QString &right)
{
    return core::login::RoleRights::load(context.connection, tdm(context).loggedUserRole())
        .right(right);
}

// The column name is joined into the SQL text because a placeholder can't stand for a column, so
// pass fixed names from the code and no user input. A null value counts as false.
bool paramFlag(core::AppContext &context, const QString &name)
{
    return context.connection.scalar(u"SELECT "_s + name + u" FROM Param"_s).toBool();
}

} // namespace

// Builds the pages and buttons once and then picks the starting mode. For the entry and bulk modes
// the opener must already have m_readings in an editing state; otherwise the diary falls back to
// the list on its last row. The pages come before the mode switch because showListMode and
// showEntryMode use the widgets made there.
TfrmDenikDg::TfrmDenikDg(core::AppContext &context, const core::ScreenRegistry &screens,
                         diagnostics::DiaryOpening opening, bool fromCard, QWidget *owner)
    : QDialog(owner)
    , m_context(context)
    , m_screens(screens)
    , m_readings(diag(context).fftDenikDgAll)
    , m_fromCard(fromCard)
    , m_opener(std::make_unique<core::services::DesktopServicesOpener>())
{
    setObjectName(u"TfrmDenikDg"_s);
    setWindowTitle(tr("Deník odečtů diagnostik"));
    // Held as a callable that exportToExcel passes on, so the file dialog isn't shown here.
    // getSaveFileName returns an empty string when the user cancels.
    chooseExportFile = [this] {
        return QFileDialog::getSaveFileName(this, tr("Export - Excel"),
                                            ui::kit::documentsPath(u"DenikDg.xlsx"_s),
                                            tr("Excel soubory (*.xlsx)"));
    };
    auto *column = new QVBoxLayout(this);
    auto *strip = new QLabel(tr(" Odečty diagnostik"), this);
    strip->setObjectName(u"lblHeader"_s);
    column->addWidget(strip);
    m_pages = new QTabWidget(this);
    m_pages->setObjectName(u"PageControl1"_s);
    column->addWidget(m_pages, 1);
    // An active dataset is left as it is, since it may hold a reading the opener has begun and the
    // entry modes below continue.
    if (!m_readings.isActive())
        m_readings.open();
    m_entryPage = buildEntry();
    m_listPage = buildList();
    m_detailPage = buildDetail();
    m_storedPage = new StoredFilterReadingsPage(context, this);
    // The total planning starts from the main menu's command a moment after
    // the diary closes.
    m_storedPage->replan = [this] {
        // The timer is tied to the parent window or the application and captures the registry
        // instead of this, because the dialog may be gone when the 200 ms are over. If the host is
        // destroyed sooner, Qt drops the call. The reject() below runs at once, before the timer
        // fires.
        QObject *host = parentWidget() ? static_cast<QObject *>(parentWidget()) : qApp;
        QTimer::singleShot(200, host, [&screens = m_screens] {
            if (screens.hasMenuItem(totalPlanningItem))
                screens.openMenuItem(totalPlanningItem);
        });
        reject();
    };

    auto *buttons = new QHBoxLayout;
    m_new = DiagnosticsPageParts::button(u"btnNovyOdecet"_s, tr("Zapsat nový odečet"), this);
    m_bulk = DiagnosticsPageParts::button(u"btnHrOdecet"_s,
                                          tr("Hromadný odečet pro filtr nástrojů a strojů"), this);
    m_card = DiagnosticsPageParts::button(u"btnNastroj"_s, tr("Karta nástroje"), this);
    m_card->setToolTip(tr("Odskok na kartu nástroje"));
    m_filter = new ui::forms::FilterButtons(context, this);
    m_filter->filterButton()->setObjectName(u"btnFiltr"_s);
    // The diary's "Filtr" is a switch of the filter builder alone.
    for (QWidget *extra : {static_cast<QWidget *>(m_filter->storedButton()),
                           static_cast<QWidget *>(m_filter->quickButton())})
        if (extra)
            extra->hide();
    // Needs m_list, so it has to follow buildList.
    m_filter->setList(m_readings, m_list);
    m_find = DiagnosticsPageParts::button(u"btnFind"_s, tr("Najít"), this);
    m_close = DiagnosticsPageParts::button(u"btnZpet"_s, tr("Zavřít"), this);
    for (QPushButton *b : {m_new, m_bulk, m_card})
        buttons->addWidget(b);
    buttons->addWidget(m_filter->filterButton());
    buttons->addWidget(m_find);
    buttons->addStretch();
    buttons->addWidget(m_close);
    column->addLayout(buttons);
    connect(m_new, &QPushButton::clicked, this, &TfrmDenikDg::newReading);
    connect(m_bulk, &QPushButton::clicked, this, &TfrmDenikDg::prepareFilterReading);
    connect(m_card, &QPushButton::clicked, this, &TfrmDenikDg::jumpToCard);
    connect(m_find, &QPushButton::clicked, this,
            [this] { ui::forms::GridFindDialog::run(*m_list, m_context.prompt, this); });
    connect(m_close, &QPushButton::clicked, this, &TfrmDenikDg::reject);
    // An administrator's correction of the detail is stored when he leaves it.
    connect(m_pages, &QTabWidget::currentChanged, this, [this] {
        // Clearing and adding tabs emits currentChanged as well, not just a click by the user.
        // Both mode methods therefore set m_entry before they touch the tabs: with Entry::None
        // still set, showEntryMode would post a half-filled reading from here.
        if (m_entry == Entry::None && m_readings.isEditing())
            core::data::runShowingErrors(&m_context.prompt, [this] { m_readings.post(); });
    });
    resize(980, 640);

    // Detail keeps the dataset's current row, while the fallback to the list moves to the last
    // one. A case that breaks out of the switch has found no reading being edited.
    switch (opening.mode) {
    case diagnostics::DiaryOpening::Mode::Entry:
        if (m_fromCard && m_readings.isEditing()) {
            showEntryMode(Entry::Single);
            // A day the opener has already set is kept; an empty one becomes today.
            if (m_readings[u"DatOdectu"_s].isNull())
                m_readings[u"DatOdectu"_s] = m_context.clock.today();
            // The card has fixed the tool, so its two pickers are switched off. showListMode
            // switches them on again.
            for (const QString &field : {u"EvidCislo"_s, u"JineEvCis"_s})
                if (QToolButton *picker = m_entryForm->picker(field))
                    picker->setEnabled(false);
            enableValueEditors(opening.incrementTyped);
            return;
        }
        break;
    case diagnostics::DiaryOpening::Mode::Bulk:
        if (m_readings.isEditing()) {
            showEntryMode(Entry::AttachedTools);
            // One batch is typed for all the attached tools, so DavkaDg is the sole editor left
            // enabled.
            for (const FormEntry &entry : formFields())
                if (ui::forms::FieldEditor *editor = m_entryForm->editor(entry.field))
                    editor->setEnabled(entry.field == u"DavkaDg"_s);
            // Has to follow showEntryMode, which makes all rows visible before it hides its own
            // set.
            setRowsVisible({u"PripojenK"_s, u"StavDg"_s}, false);
            return;
        }
        break;
    case diagnostics::DiaryOpening::Mode::Detail:
        showListMode();
        m_pages->setCurrentWidget(m_detailPage);
        return;
    }
    // Reached by the list mode, and by the entry and bulk modes when no reading was being edited.
    showListMode();
    m_readings.last();
}

TfrmDenikDg::~TfrmDenikDg() = default;

// Builds the page shared by the three kinds of entry. It is made once with the rows and buttons
// for all of them, and showEntryMode then shows what the running kind needs.
QWidget *TfrmDenikDg::buildEntry()
{
    auto *page = new QWidget(this);
    page->setObjectName(u"TabSheet1"_s);
    auto *column = new QVBoxLayout(page);
    m_entryForm = new ui::forms::FieldForm(m_readings, formFields(), texts, m_context.prompt, page);
    m_entryForm->setObjectName(u"entryFields"_s);
    for (const QString &field : displayOnly)
        if (ui::forms::FieldEditor *editor = m_entryForm->editor(field))
            editor->setEnabled(false);
    column->addWidget(m_entryForm);
    // Both numbers of the tool lead to the same picker, and so do both numbers of the machine it
    // is attached to. The flag of pickMachine tells the two pairs apart.
    connect(m_entryForm->picker(u"EvidCislo"_s), &QToolButton::clicked, this,
            [this] { pickMachine(false); });
    connect(m_entryForm->picker(u"JineEvCis"_s), &QToolButton::clicked, this,
            [this] { pickMachine(false); });
    connect(m_entryForm->picker(u"PripojenK"_s), &QToolButton::clicked, this,
            [this] { pickMachine(true); });
    connect(m_entryForm->picker(u"PripojenKjineCis"_s), &QToolButton::clicked, this,
            [this] { pickMachine(true); });
    connect(m_entryForm->picker(u"VyvolKodStav"_s), &QToolButton::clicked, this,
            &TfrmDenikDg::pickToolState);
    connect(m_entryForm->picker(u"Obsluha"_s), &QToolButton::clicked, this,
            &TfrmDenikDg::pickOperator);

    // Shows the filter and the number of machines a bulk reading will cover. prepareFilterReading
    // fills it, and it is visible in the filter entry alone.
    m_filterPanel = new QWidget(page);
    m_filterPanel->setObjectName(u"Panel1"_s);
    auto *panel = new QVBoxLayout(m_filterPanel);
    m_filterText = new QLabel(m_filterPanel);
    m_filterText->setObjectName(u"lblFiltr"_s);
    m_filterCount = new QLabel(m_filterPanel);
    m_filterCount->setObjectName(u"lblPocet"_s);
    panel->addWidget(m_filterText);
    panel->addWidget(m_filterCount);
    m_filterPanel->hide();
    column->addWidget(m_filterPanel);

    auto *buttons = new QHBoxLayout;
    // Three save buttons share the place, two of them with the same caption. showEntryMode shows
    // the one that belongs to the running kind, so a click can't reach the save of another.
    m_save = DiagnosticsPageParts::button(u"LMDButton1"_s, tr("Uložit"), page);
    m_saveAttached = DiagnosticsPageParts::button(u"btnHromOdecet"_s, tr("Uložit"), page);
    m_saveFilter = DiagnosticsPageParts::button(u"btnFiltrOdecet"_s, tr("Hromadný odečet"), page);
    m_cancel = DiagnosticsPageParts::button(u"LMDButton2"_s, tr("Zrušit zápis"), page);
    for (QPushButton *b : {m_save, m_saveAttached, m_saveFilter, m_cancel})
        buttons->addWidget(b);
    buttons->addStretch();
    column->addLayout(buttons);
    connect(m_save, &QPushButton::clicked, this, &TfrmDenikDg::save);
    connect(m_saveAttached, &QPushButton::clicked, this, &TfrmDenikDg::saveAttachedTools);
    connect(m_saveFilter, &QPushButton::clicked, this, &TfrmDenikDg::saveFilterReading);
    connect(m_cancel, &QPushButton::clicked, this, &TfrmDenikDg::cancelEntry);
    return page;
}

QWidget *TfrmDenikDg::buildList()
{
    auto *page = new QWidget(this);
    page->setObjectName(u"TabSheet2"_s);
    auto *column = new QVBoxLayout(page);
    m_list = DiagnosticsPageParts::readOnlyList(m_readings, u"SMDBGrid1"_s, listColumns(),
                                                m_context.prompt, page);
    m_list->setColumns(listColumns(), texts);
    m_list->setContext(ui::forms::gridContext(m_context));
    m_list->setLayoutName(u"TfrmDenikDg"_s, u"SMDBGrid1"_s);
    column->addWidget(m_list, 1);
    column->addWidget(DiagnosticsPageParts::browsingNavigator(m_readings, m_context.prompt, page));
    ui::forms::GridPopupMenu *menu = m_list->popupMenu();
    menu->addSeparator();
    QAction *excel = menu->addAction(tr("Export - Excel"));
    excel->setObjectName(u"ExportExcel1"_s);
    connect(excel, &QAction::triggered, this, &TfrmDenikDg::exportToExcel);
    return page;
}

// Shows the current row of the list in a second form over the same dataset. Pickers are hidden for
// administrators too, so a correction is typed by hand; it is posted by the tab handler in the
// constructor or by reject().
QWidget *TfrmDenikDg::buildDetail()
{
    auto *page = new QWidget(this);
    page->setObjectName(u"TabSheet3"_s);
    auto *column = new QVBoxLayout(page);
    auto *fields =
        new ui::forms::FieldForm(m_readings, formFields(), texts, m_context.prompt, page);
    fields->setObjectName(u"detailFields"_s);
    // Administrators may correct the day and the time of a stored reading.
    const bool administrator = tdm(m_context).loggedUserIsAdministrator();
    for (const FormEntry &entry : formFields()) {
        ui::forms::FieldEditor *editor = fields->editor(entry.field);
        const bool corrected =
            administrator && (entry.field == u"DatOdectu"_s || entry.field == u"CasOdectu"_s);
        if (editor)
            editor->setEnabled(corrected);
        if (QToolButton *picker = fields->picker(entry.field))
            picker->hide();
    }
    column->addWidget(fields, 1);
    column->addWidget(DiagnosticsPageParts::browsingNavigator(m_readings, m_context.prompt, page));
    return page;
}

// Puts the browsing pages back and undoes what an entry has narrowed: hidden rows, disabled
// pickers and the filter panel. No entry may still be open on m_readings here, because with
// m_entry at None the tab changes below would post it.
void TfrmDenikDg::showListMode()
{
    m_entry = Entry::None;
    // QTabWidget::clear takes the pages out without deleting them, which lets the same widgets be
    // added again each time the mode changes.
    m_pages->clear();
    m_pages->addTab(m_listPage, tr("Seznam"));
    m_pages->addTab(m_detailPage, tr("Detail"));
    m_pages->addTab(m_storedPage, tr("Hromadný odečet "));
    m_entryPage->hide();
    m_pages->setCurrentWidget(m_listPage);
    for (QPushButton *b : {m_new, m_bulk, m_card, m_find, m_close})
        b->show();
    m_filter->filterButton()->show();
    m_filterPanel->hide();
    setRowsVisible(allFields(), true);
    for (const FormEntry &entry : formFields())
        if (QToolButton *picker = m_entryForm->picker(entry.field))
            picker->setEnabled(true);
}

// Hides or shows whole form rows, the label together with its editor. A field without an editor is
// skipped, and nothing changes unless the form is laid out by a QFormLayout.
void TfrmDenikDg::setRowsVisible(const QStringList &fields, bool visible)
{
    auto *layout = qobject_cast<QFormLayout *>(m_entryForm->layout());
    for (const QString &field : fields) {
        ui::forms::FieldEditor *editor = m_entryForm->editor(field);
        if (editor && layout)
            layout->setRowVisible(editor, visible);
    }
}

// Leaves the entry page as the sole tab, so the user can't browse to another row of the shared
// dataset during an entry. The caller enables the value editors afterwards, and may hide further
// rows.
void TfrmDenikDg::showEntryMode(Entry entry)
{
    // Set before the tabs change, so the tab handler sees a running entry and leaves the reading
    // unposted.
    m_entry = entry;
    m_pages->clear();
    m_pages->addTab(m_entryPage, tr("Zápis"));
    m_pages->setCurrentWidget(m_entryPage);
    // With the close button hidden, the page offers saving or cancelling. Escape and the window's
    // own close button still reach reject(), which drops the reading.
    for (QPushButton *b : {m_new, m_bulk, m_card, m_find, m_close})
        b->hide();
    m_filter->filterButton()->hide();
    m_save->setVisible(entry == Entry::Single);
    m_saveAttached->setVisible(entry == Entry::AttachedTools);
    m_saveFilter->setVisible(entry == Entry::Filter);
    m_filterPanel->setVisible(entry == Entry::Filter);
    // All rows come back first, so that rows hidden by an earlier kind of entry don't stay hidden
    // in this one.
    setRowsVisible(allFields(), true);
    if (entry != Entry::Single)
        setRowsVisible(ownOfEachMachine, false);
}

// Exactly one of the two values is typed. With true the user enters the batch in DavkaDg and
// StavDg is locked; with false it is the other way round. Both fields must stay in formFields, as
// their editors are used without a test.
void TfrmDenikDg::enableValueEditors(bool incrementTyped)
{
    m_entryForm->editor(u"DavkaDg"_s)->setEnabled(incrementTyped);
    m_entryForm->editor(u"StavDg"_s)->setEnabled(!incrementTyped);
}

// Starts a single reading from the diary. m_writable is taken before the row is appended and held
// until leaveEntry or reject() resets it. The page is switched while no row is being added yet.
void TfrmDenikDg::newReading()
{
    core::data::runShowingErrors(&m_context.prompt, [this] {
        m_writable.emplace(m_context.readOnly);
        showEntryMode(Entry::Single);
        m_readings.append();
        m_readings[u"DatOdectu"_s] = m_context.clock.today();
        // No tool is chosen yet, so the batch is enabled to begin with; pickMachine sets the
        // editors again once the tool's reading type is known.
        enableValueEditors(true);
    });
}

// Picks either the tool the reading belongs to or, with attachedTo, the machine that tool is
// attached to. The condition limits the picker to tools or to machines that aren't tools, and the
// position passes the number now in the reading. A picker that returns false or an empty number
// leaves the reading as it was.
void TfrmDenikDg::pickMachine(bool attachedTo)
{
    core::data::runShowingErrors(&m_context.prompt, [&] {
        core::requests::MachinePickerRequest request;
        if (attachedTo) {
            request.caption = tr("Výběr stroje");
            request.condition = u"JeNastroj = false"_s;
            request.position = m_readings[u"PripojenK"_s].asString();
        } else {
            request.condition = u"JeNastroj = true"_s;
            request.position = m_readings[u"EvidCislo"_s].asString();
        }
        QStringList chosen;
        if (!m_screens.open(core::requests::machinePickerName, request.toArgument(), &chosen))
            return;
        const QString machine = core::requests::MachinePickerAnswer::fromList(chosen).current;
        if (machine.isEmpty())
            return;
        if (attachedTo) {
            // The picker's answer is used for the number alone, so the machine's other number is
            // read from the database. A null there becomes an empty text.
            const QVariant other = m_context.connection.scalar(
                u"SELECT JineEvidCislo FROM Stroje WHERE EvidCislo = ?"_s, {machine});
            // Fields can be assigned in an editing state only, and a dataset that is already
            // editing keeps its changes.
            if (!m_readings.isEditing())
                m_readings.edit();
            m_readings[u"PripojenK"_s] = machine;
            m_readings[u"PripojenKjineCis"_s] = other.toString();
            return;
        }
        diagnostics::ReadingSave save(m_context.connection, m_context.prompt, m_context.clock,
                                      tdm(m_context).loggedUserName());
        // takeMachine works on the reading itself and gives back the reading type if it has one.
        // Without a type the value editors keep their state.
        if (const auto type = save.takeMachine(m_readings, machine))
            enableValueEditors(diagnostics::incrementTyped(*type));
    });
}

// Takes the state and its code from the row on which the code list screen leaves the shared
// dataset, since the screen itself returns no value.
void TfrmDenikDg::pickToolState()
{
    core::data::runShowingErrors(&m_context.prompt, [this] {
        core::data::TableDataset &states = diag(m_context).fftCisDrPnastr;
        if (!states.isActive())
            states.open();
        // Moves to the code already in the reading, so that the list opens on it.
        const QString current = m_readings[u"VyvolKodStav"_s].asString();
        if (!current.isEmpty())
            states.locate(u"KodStav"_s, {current});
        // A false answer means no choice was made, and an empty list has no row to read from; in
        // both cases the reading keeps its state.
        if (!m_screens.open(u"TfrmCisDrPnastr"_s) || states.isEmpty())
            return;
        if (!m_readings.isEditing())
            m_readings.edit();
        m_readings[u"VyvolStav"_s] = states[u"Stav"_s].asString();
        m_readings[u"VyvolKodStav"_s] = states[u"KodStav"_s].asString();
    });
}

// Writes the worker's name into the reading, not the personal number: the first item of the answer
// is looked up in Pracovnici, and first name and surname are joined with a space. An unknown
// number changes nothing.
void TfrmDenikDg::pickOperator()
{
    core::data::runShowingErrors(&m_context.prompt, [this] {
        QStringList chosen;
        if (!m_screens.open(u"TfrmCisPrac"_s, core::requests::WorkerPickerRequest{}.toArgument(),
                            &chosen)
            || chosen.isEmpty())
            return;
        QSqlQuery worker = m_context.connection.exec(
            u"SELECT Jmeno, Prijmeni FROM Pracovnici WHERE OsobniCislo = ?"_s,
            {chosen.constFirst().toUInt()});
        if (!worker.next())
            return;
        const QString name = worker.value(0).toString() + u' ' + worker.value(1).toString();
        // Frees the query's result before the dataset goes into editing.
        worker.finish();
        if (!m_readings.isEditing())
            m_readings.edit();
        m_readings[u"Obsluha"_s] = name;
    });
}

// Saves a single reading, then does the follow-up work in separate steps. An error in a later step
// is shown, but it doesn't undo the reading already stored.
void TfrmDenikDg::save()
{
    // Brings a value still sitting in an editor into the dataset before anything reads it.
    ui::forms::FieldEditor::commitAll(*this);
    if (!m_context.prompt.confirm(tr("Chcete opravdu uložit nový odečet diagnostiky nástroje?")))
        return;
    diagnostics::ReadingSave saving(m_context.connection, m_context.prompt, m_context.clock,
                                    tdm(m_context).loggedUserName());
    qint64 number = 0;
    // A failed save returns with the entry page still open, so the user can correct the reading
    // and try again.
    if (!core::data::runShowingErrors(&m_context.prompt, [&] { number = saving.save(m_readings); }))
        return;
    leaveEntry();
    refreshAfterSave();
    core::data::runShowingErrors(&m_context.prompt, [&] {
        // The tool is moved only if the parameter is on, since the right side of && isn't
        // evaluated otherwise. The tool movements and machines are reloaded when moveTool reports
        // true, and just where they are open.
        if (paramFlag(m_context, u"JePohNastrVSzDavky"_s) && saving.moveTool(number)) {
            core::modules::TDMdiag &dm = diag(m_context);
            if (dm.fftPohNastr.isActive()) {
                dm.fftPohNastr.refresh();
                dm.fftPohNastr.last();
            }
            core::data::TableDataset &machines = tdm(m_context).fftStroje;
            if (machines.isActive())
                machines.refresh();
        }
    });
    // Opened from a card, the diary is done after one reading. It plans first and closes then,
    // even if the step above showed an error, because its result isn't tested.
    if (m_fromCard) {
        replanMachine();
        accept();
    }
}

void TfrmDenikDg::replanMachine()
{
    replanAfterCardEntry(m_context, m_screens);
}

// Works from the context and registry alone, so it needs no open diary. The current row of
// fftStroje has to be the machine concerned. Planning is skipped without a message if the command
// isn't registered, PlanPoDG is off, the user lacks the right SpoustetPlan, or the machine is
// marked JeMimoProvoz.
void TfrmDenikDg::replanAfterCardEntry(core::AppContext &context,
                                       const core::ScreenRegistry &screens)
{
    core::data::runShowingErrors(&context.prompt, [&] {
        // The registry is asked first, so a missing command costs no database query.
        if (!screens.contains(replanCommand) || !paramFlag(context, u"PlanPoDG"_s)
            || !hasRight(context, u"SpoustetPlan"_s)
            || tdm(context).fftStroje[u"JeMimoProvoz"_s].asBool())
            return;
        screens.open(replanCommand);
    });
}

// Ends an entry. The reading must be saved or cancelled beforehand: showListMode sets m_entry to
// None and changes the tabs, and the tab handler would post a row still being edited.
void TfrmDenikDg::leaveEntry()
{
    showListMode();
    m_writable.reset();
}

// Reloads the machines, the card's diary and this diary, and puts both diaries on their last row.
// One error scope covers the whole sequence, so a failure skips the steps after it.
void TfrmDenikDg::refreshAfterSave()
{
    core::data::runShowingErrors(&m_context.prompt, [this] {
        core::data::TableDataset &machines = tdm(m_context).fftStroje;
        machines.isActive() ? machines.refresh() : machines.open();
        core::data::TableDataset &diary = diag(m_context).fftDenikDg;
        diary.isActive() ? diary.refresh() : diary.open();
        diary.last();
        m_readings.refresh();
        m_readings.last();
    });
}

void TfrmDenikDg::cancelEntry()
{
    if (!m_context.prompt.confirm(tr("Chcete opravdu zrušit zápis odečtu diagnostiky nástroje?")))
        return;
    // Nothing is being edited if appending the row failed earlier, and then there is nothing to
    // cancel.
    if (m_readings.isEditing())
        m_readings.cancel();
    leaveEntry();
    if (m_fromCard)
        QDialog::reject();
}

// Writes one typed batch to the tools attached to the current machine. The reading on the page
// serves as a template and isn't posted itself.
void TfrmDenikDg::saveAttachedTools()
{
    ui::forms::FieldEditor::commitAll(*this);
    // Written as a negated comparison, so zero, a negative number and a NaN are all refused.
    if (!(m_readings[u"DavkaDg"_s].asFloat() > 0)) {
        m_context.prompt.warning(tr("Není zadána dávka odečtu!"));
        return;
    }
    if (!m_context.prompt.confirm(tr("Chcete opravdu uložit hromadný odečet diagnostiky pro "
                                     "všechny připojené nástroje?")))
        return;
    // Asked before any writing starts; a refusal leaves the entry page and the typed values in
    // place.
    if (core::db::SaveScope::refusesRunning(m_context.connection, m_context.prompt))
        return;
    const bool written = core::data::runShowingErrors(&m_context.prompt, [this] {
        const core::services::WaitCursor wait;
        // Relies on fftStroje standing on the machine whose tools are read.
        const QString machine = tdm(m_context).fftStroje[u"EvidCislo"_s].asString();
        QStringList tools;
        QSqlQuery attached = m_context.connection.exec(
            u"SELECT EvidCislo FROM Stroje WHERE PripojenK = ? AND JeNastroj = ? "
            "ORDER BY EvidCislo"_s,
            {machine, true});
        // The numbers are read to the end and the query is finished before the writing starts.
        // With three attached tools, writeAttachedTools gets three numbers, one template and the
        // machine.
        while (attached.next())
            tools << attached.value(0).toString();
        attached.finish();
        diagnostics::BulkReadings(m_context.connection, m_context.clock,
                                  tdm(m_context).loggedUserName())
            .writeAttachedTools(diagnostics::ReadingRows::templateOf(m_readings), tools, machine);
    });
    if (!written)
        return;
    // Posting the template would add one more row beside those written for the tools. It must also
    // be cancelled before leaveEntry, whose tab changes would post it.
    m_readings.cancel();
    leaveEntry();
    refreshAfterSave();
    if (m_fromCard)
        accept();
}

// Starts a reading for the machines in the register's filter. A second dataset, fftStrojeAll,
// takes over that filter and is surveyed, so the register's own dataset isn't the one walked
// through. The entry begins only if the survey reports no differences and the user agrees.
void TfrmDenikDg::prepareFilterReading()
{
    core::data::TableDataset &machines = tdm(m_context).fftStroje;
    // A text alone isn't enough: the filter must also be switched on, as the register would
    // otherwise be showing more machines than the text describes.
    if (machines.filterText().trimmed().isEmpty() || !machines.isFiltered()) {
        m_context.prompt.warning(tr("Filtr nenastaven!"));
        return;
    }
    diagnostics::BulkReadings::Survey survey;
    const bool surveyed = core::data::runShowingErrors(&m_context.prompt, [&] {
        const core::services::WaitCursor wait;
        core::data::TableDataset &all = allMachines(m_context);
        if (!all.isActive())
            all.open();
        // The text is set just when it differs, while the options and the switch are copied every
        // time.
        if (all.filterText() != machines.filterText())
            all.setFilterText(machines.filterText());
        all.setFilterOptions(machines.filterOptions());
        all.setFiltered(true);
        survey = diagnostics::BulkReadings::survey(all);
    });
    if (!surveyed)
        return;
    // Differences found by the survey are listed in the log and no entry is started.
    if (!survey.differences.isEmpty()) {
        DiagnosticsPageParts::showLog(m_context, survey.differences);
        return;
    }
    if (!m_context.prompt.confirm(tr("Filtr: ") + machines.filterText() + u"\n\r"_s
                                  + tr("Počet entit: ") + QString::number(survey.machines.size())
                                  + u"\n\r"_s + tr("Pokračovat?")))
        return;
    core::data::runShowingErrors(&m_context.prompt, [&] {
        m_writable.emplace(m_context.readOnly);
        // The machines and their type are kept from the survey, and saveFilterReading writes to
        // this list without evaluating the filter again.
        m_filterMachines = survey.machines;
        m_filterType = survey.type;
        showEntryMode(Entry::Filter);
        m_filterText->setText(tr("Filtr : ") + machines.filterText());
        m_filterCount->setText(tr("Entit pro hromadný odečet : ")
                               + QString::number(survey.machines.size()));
        m_readings.append();
        m_readings[u"TypOdectu"_s] = survey.type;
        m_readings[u"DatOdectu"_s] = m_context.clock.today();
        // One type holds for the whole filter, so it settles once which value is typed.
        enableValueEditors(diagnostics::incrementTyped(survey.type));
    });
}

// Checks the value the type calls for, asks, and writes the template to the surveyed machines. For
// a counting type a DavkaDg of 250 passes and StavDg isn't looked at; for another type a StavDg of
// 0 stops with a warning, whatever DavkaDg holds.
void TfrmDenikDg::saveFilterReading()
{
    ui::forms::FieldEditor::commitAll(*this);
    const bool counting = diagnostics::incrementTyped(m_filterType);
    if (counting && !(m_readings[u"DavkaDg"_s].asFloat() > 0)) {
        m_context.prompt.warning(tr("Není zadána dávka odečtu!"));
        return;
    }
    if (!counting && !(m_readings[u"StavDg"_s].asFloat() > 0)) {
        m_context.prompt.warning(tr("Není zadán stav odečtu!"));
        return;
    }
    const QString filter = tdm(m_context).fftStroje.filterText();
    if (!m_context.prompt.confirm(
            tr("Chcete opravdu uložit hromadný odečet diagnostiky pro všechny stroje a nástroje "
               "ve filtru?")
            + u"\n\r"_s + tr("Filtr : ") + filter + u"\n\r"_s + tr("Počet entit: ")
            + QString::number(m_filterMachines.size())))
        return;
    if (core::db::SaveScope::refusesRunning(m_context.connection, m_context.prompt))
        return;
    const bool written = core::data::runShowingErrors(&m_context.prompt, [this] {
        const core::services::WaitCursor wait;
        diagnostics::BulkReadings(m_context.connection, m_context.clock,
                                  tdm(m_context).loggedUserName())
            .writeFilter(diagnostics::ReadingRows::templateOf(m_readings), m_filterMachines,
                         m_filterType);
    });
    // After a failed write the page stays open with its values and no success message appears.
    if (!written)
        return;
    // The typed row was a template here too, so it is dropped before leaveEntry changes the tabs.
    m_readings.cancel();
    leaveEntry();
    refreshAfterSave();
    m_context.prompt.message(tr("Hromadný odečet proběhl v pořádku."));
}

void TfrmDenikDg::exportToExcel()
{
    exportDiaryToExcel(m_context, *m_opener, m_readings, m_list->columns(), chooseExportFile);
}

// Opens the machine's card on the page of its diary and moves that diary to the reading chosen
// here. Without the right or with an empty list it does nothing and says nothing.
void TfrmDenikDg::jumpToCard()
{
    if (!hasRight(m_context, u"mniStroje"_s) || m_readings.isEmpty())
        return;
    // Copied out of the dataset now, because the reading's number is needed after reject() has
    // cleared the filter and may have moved the current row.
    const QString machine = m_readings[u"EvidCislo"_s].asString();
    const QVariant reading = m_readings[u"PorOdectu"_s].value();
    // "Diag." on its page "Deník odečtů".
    core::Jump toMachine{.key = machine,
                         .tab = MachineTabs::Diagnostics + u'/' + MachineTabs::Diary,
                         .asMenuItem = true};
    bool opened = false;
    // The registry reports two things: the return value tells whether the screen opened, and
    // toMachine.reached whether the machine was found there. Opened but not reached means the
    // register's filter leaves the machine out, so the diary stays open with a warning.
    core::data::runShowingErrors(&m_context.prompt,
                                 [&] { opened = m_screens.jump(machineRegisterName, toMachine); });
    if (!opened)
        return;
    if (!toMachine.reached) {
        m_context.prompt.warning(tr("Na strojích je aplikován filtr. Tento stroj je mimo filtr."));
        return;
    }
    // The diary closes first: the card, kept above it until then, shows again
    // as it goes back to the main window, and its page shows the last reading
    // as it shows.
    core::AppContext &context = m_context;
    // From here on only local variables are used, as the dialog may be destroyed once it is
    // closed.
    reject();
    core::data::runShowingErrors(&context.prompt, [&] {
        core::data::TableDataset &diary = diag(context).fftDenikDg;
        if (!diary.isActive())
            diary.open();
        diary.locate(u"PorOdectu"_s, {reading});
    });
}

// Closes the diary by its button, Escape or the window frame, and settles whatever is still being
// edited first.
void TfrmDenikDg::reject()
{
    // A reading still being entered is dropped with the form; an
    // administrator's correction of a stored one is kept.
    if (m_readings.isEditing()) {
        // A correction is an edit of a stored row outside an entry. A newly added row isn't in the
        // Edit state, and during an entry m_entry isn't None, so both are dropped.
        const bool correction =
            m_entry == Entry::None && m_readings.state() == core::data::Dataset::State::Edit;
        // A row that isn't a correction goes straight to cancel without an attempt to post. A
        // correction that can't be posted shows its error and is then cancelled too, so the dialog
        // closes with no edit left open.
        if (!correction
            || !core::data::runShowingErrors(&m_context.prompt, [this] { m_readings.post(); }))
            m_readings.cancel();
    }
    // The dataset belongs to the data module and outlives the dialog, so a filter left on would
    // still apply at the next opening.
    core::data::runShowingErrors(&m_context.prompt, [this] {
        m_readings.setFilterText({});
        m_readings.setFiltered(false);
    });
    // Released after the post or cancel above, not before.
    m_writable.reset();
    QDialog::reject();
}

} // namespace machines
