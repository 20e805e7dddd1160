/*
 * Runs the tool movement journal as a dialog whose list, entry and detail tabs work on one dataset
 * of the diagnostics data module, so the current row and an open insert are common to them. The
 * constructor builds the tabs and then chooses the opening by the dataset's state and the
 * argument: an insert already under way, a selection for a caller, one movement in detail, or the
 * end of the list. A new movement lifts the read-only mode, starts an insert and shows the entry
 * tab alone. The pickers and two field watches fill that insert until it is saved or cancelled,
 * which brings the list back. Closing cancels an open edit and clears the filters, because the
 * dataset outlives the dialog.
 */
#include "machines/forms/TfrmPohNastr.h"

#include "core/app/AppContext.h"
#include "core/app/Clock.h"
#include "core/app/Prompt.h"
#include "core/app/ScreenRegistry.h"
#include "core/data/DataModules.h"
#include "core/data/ErrorDisplay.h"
#include "core/data/Field.h"
#include "core/data/ReadOnlyMode.h"
#include "core/data/TableDataset.h"
#include "core/db/ResultRows.h"
#include "core/modules/TDM.h"
#include "core/modules/TDMdiag.h"
#include "core/modules/tdm2/InstallationRule.h"
#include "core/requests/KindPickerRequest.h"
#include "core/requests/MachinePickerRequest.h"
#include "core/requests/WorkerPickerRequest.h"
#include "core/schema/upgrade/ParamRow.h"
#include "machines/MachineRegisterDeclaration.h"
#include "machines/diagnostics/DiaryOpening.h"
#include "machines/forms/MachineDiagnosticsTab.h"
#include "machines/forms/ToolMovementsPage.h"
#include "machines/forms/ReportPicker.h"
#include "machines/forms/ToolListPrint.h"
#include "machines/forms/TfrmCisDrPnastr.h"
#include "shell/Shell.h"
#include "machines/tools/MovementPrintLayouts.h"
#include "machines/tools/ToolMovementSave.h"
#include "machines/toolshop/forms/ToolShopReports.h"
#include "reporting/engine/Report.h"
#include "reporting/forms/ReportingServices.h"
#include "reporting/reports/TemplateStore.h"
#include "reporting/reports/TfrmTisky.h"
#include "core/login/RoleRights.h"
#include "ui/forms/DatasetGrid.h"
#include "ui/forms/DatasetNavigator.h"
#include "ui/forms/FieldEditor.h"
#include "ui/forms/FieldForm.h"
#include "ui/forms/ListFilterButtons.h"
#include "ui/forms/ScreenServices.h"
#include "ui/forms/TitleSort.h"

#include <QApplication>
#include <QHBoxLayout>
#include <QLabel>
#include <QLocale>
#include <QMenu>
#include <QPushButton>
#include <QTabWidget>
#include <QToolButton>
#include <QVBoxLayout>

using namespace Qt::StringLiterals;

namespace machines {

namespace {

// Handed to the grid and both forms with the tables below. It repeats the literal in each
// QT_TRANSLATE_NOOP, because the translation tools read the macro's arguments from the source text
// and file the captions under that context; changing one without the other loses the translations.
constexpr const char *context = "machines::TfrmPohNastr";
using Column = ui::kit::ListColumn;

// Built at namespace scope before a translator can be installed, so the captions are only marked
// for translation here and are not passed through tr(). An entry may give just the field name, as
// StavDg does.
const std::vector<Column> listColumns{
    {u"DatPoh"_s, QT_TRANSLATE_NOOP("machines::TfrmPohNastr", "Datum"), 10},
    {u"PorPoh"_s, QT_TRANSLATE_NOOP("machines::TfrmPohNastr", "Poř.")},
    {u"EvidCislo"_s, QT_TRANSLATE_NOOP("machines::TfrmPohNastr", "Evid.č.")},
    {u"NazevLookUp"_s, QT_TRANSLATE_NOOP("machines::TfrmPohNastr", "Název"), 25},
    {u"CasPoh"_s, QT_TRANSLATE_NOOP("machines::TfrmPohNastr", "Čas")},
    {u"Kdy"_s, QT_TRANSLATE_NOOP("machines::TfrmPohNastr", "Zapsáno"), 15},
    {u"Kdo"_s, QT_TRANSLATE_NOOP("machines::TfrmPohNastr", "Zapsal")},
    {u"StavDg"_s},
    {u"KodStav"_s, QT_TRANSLATE_NOOP("machines::TfrmPohNastr", "KódStav")},
    {u"Stav"_s},
    {u"MinKodStav"_s, QT_TRANSLATE_NOOP("machines::TfrmPohNastr", "Minul.KódStav")},
    {u"MinStav"_s, QT_TRANSLATE_NOOP("machines::TfrmPohNastr", "Minul.Stav")},
    {u"JeExt"_s, QT_TRANSLATE_NOOP("machines::TfrmPohNastr", "Externí?")},
    {u"Partner"_s},
    {u"PripojenK"_s, QT_TRANSLATE_NOOP("machines::TfrmPohNastr", "PřipojenK")},
    {u"MinPripojenK"_s, QT_TRANSLATE_NOOP("machines::TfrmPohNastr", "Minul.PřipojenK")},
    {u"KdoPoh"_s, QT_TRANSLATE_NOOP("machines::TfrmPohNastr", "KdoPohyb")},
    {u"CDoklPoh"_s, QT_TRANSLATE_NOOP("machines::TfrmPohNastr", "Č.dokladu")},
    {u"DruhOpravy"_s},
    {u"PorHlas"_s},
    {u"ZkratkaPopisu"_s, QT_TRANSLATE_NOOP("machines::TfrmPohNastr", "Popis")},
    {u"NazevStrPripojenK"_s, QT_TRANSLATE_NOOP("machines::TfrmPohNastr", "Název PřipojenK")},
    {u"NazevStrMinPripojenK"_s,
     QT_TRANSLATE_NOOP("machines::TfrmPohNastr", "Název Minul.PřipojenK")},
    {u"MinDatCasPoh"_s},
    {u"Trvani"_s},
    {u"KodStavNazevLookUp"_s, QT_TRANSLATE_NOOP("machines::TfrmPohNastr", "Stav název")},
    {u"MinKodStavNazevLookUp"_s, QT_TRANSLATE_NOOP("machines::TfrmPohNastr", "Minul.stav název")},
    // Offered by the layout editor only.
    {u"JineEvCisLookUp"_s,
     QT_TRANSLATE_NOOP("machines::TfrmPohNastr", "Jiné Evid.č."),
     0,
     {},
     false},
    {u"VyrobceLookUp"_s, QT_TRANSLATE_NOOP("machines::TfrmPohNastr", "Výrobce"), 0, {}, false},
    {u"HmotnostLookUp"_s, QT_TRANSLATE_NOOP("machines::TfrmPohNastr", "Hmotnost"), 0, {}, false},
    {u"VyrCisloLookUp"_s, QT_TRANSLATE_NOOP("machines::TfrmPohNastr", "Výr.číslo"), 0, {}, false},
    {u"NazevPohybuLookUp"_s,
     QT_TRANSLATE_NOOP("machines::TfrmPohNastr", "Název pohybu"),
     0,
     {},
     false}};

// Both the entry and the detail form are built from this table, so a field added here appears on
// both tabs. On the entry tab it can then be typed in unless it is also put into shownOnly; on the
// detail tab it is disabled unless it is Popis.
const std::vector<ui::forms::FieldForm::Entry> movementFields{
    {u"EvidCislo"_s, QT_TRANSLATE_NOOP("machines::TfrmPohNastr", "Evid.č.")},
    {u"NazevLookUp"_s, QT_TRANSLATE_NOOP("machines::TfrmPohNastr", "Název")},
    {u"KodStav"_s, QT_TRANSLATE_NOOP("machines::TfrmPohNastr", "Kód stavu")},
    {u"KodStavNazevLookUp"_s, QT_TRANSLATE_NOOP("machines::TfrmPohNastr", "Název druhu")},
    {u"Stav"_s, QT_TRANSLATE_NOOP("machines::TfrmPohNastr", "Stav")},
    {u"PripojenK"_s, QT_TRANSLATE_NOOP("machines::TfrmPohNastr", "Připojen k")},
    {u"DatPoh"_s, QT_TRANSLATE_NOOP("machines::TfrmPohNastr", "Datum pohybu")},
    {u"CasPoh"_s, QT_TRANSLATE_NOOP("machines::TfrmPohNastr", "Čas pohybu")},
    {u"StavDg"_s, QT_TRANSLATE_NOOP("machines::TfrmPohNastr", "Stav diagnostiky")},
    {u"CDoklPoh"_s, QT_TRANSLATE_NOOP("machines::TfrmPohNastr", "Č.dokladu")},
    {u"DruhOpravy"_s, QT_TRANSLATE_NOOP("machines::TfrmPohNastr", "Druh opravy")},
    {u"KdoPoh"_s, QT_TRANSLATE_NOOP("machines::TfrmPohNastr", "Kdo pohyb")},
    {u"PorHlas"_s, QT_TRANSLATE_NOOP("machines::TfrmPohNastr", "Hlášení")},
    {u"Popis"_s, QT_TRANSLATE_NOOP("machines::TfrmPohNastr", "Popis")},
    {u"MinStav"_s, QT_TRANSLATE_NOOP("machines::TfrmPohNastr", "Předešlý stav")},
    {u"MinKodStav"_s, QT_TRANSLATE_NOOP("machines::TfrmPohNastr", "Předešlý kód stavu")},
    {u"MinPripojenK"_s, QT_TRANSLATE_NOOP("machines::TfrmPohNastr", "Předešle připojen k")}};

// Fields the user never types on the entry tab.
const QStringList shownOnly{u"NazevLookUp"_s, u"KodStavNazevLookUp"_s, u"Stav"_s,
                            u"MinStav"_s,     u"MinKodStav"_s,         u"MinPripojenK"_s};

core::modules::TDMdiag &diagOf(core::AppContext &context)
{
    return ui::forms::dataModules(context).get<core::modules::TDMdiag>();
}

core::modules::TDM &tdmOf(core::AppContext &context)
{
    return ui::forms::dataModules(context).get<core::modules::TDM>();
}

// The caption beside a field's editor.
QLabel *captionOf(ui::forms::FieldForm &form, const QString &field)
{
    // Null when the form has no editor for the field; the loop then matches no label and the
    // result is null as well, so callers test the returned pointer.
    ui::forms::FieldEditor *editor = form.editor(field);
    // The label is recognised by its buddy, which may be the FieldEditor itself or the input
    // widget inside it, so both are compared.
    for (QLabel *label : form.findChildren<QLabel *>())
        if (editor && (label->buddy() == editor || label->buddy() == editor->editor()))
            return label;
    return nullptr;
}

// An editor with the caption beside it, shown or hidden together.
void setEditorShown(ui::forms::FieldForm &form, const QString &field, bool shown)
{
    ui::forms::FieldEditor *editor = form.editor(field);
    // A field without an editor is passed over, so callers may name a field the form does not
    // hold.
    if (!editor)
        return;
    editor->setVisible(shown);
    if (QLabel *label = captionOf(form, field))
        label->setVisible(shown);
}

QPushButton *button(const QString &name, const QString &caption, QWidget *parent)
{
    auto *made = new QPushButton(caption, parent);
    made->setObjectName(name);
    return made;
}

} // namespace

// The context, the shell and the dataset are kept by reference and must outlive the dialog. The
// chosen list belongs to the caller, may be null, and is written in choose() alone.
TfrmPohNastr::TfrmPohNastr(core::AppContext &context, shell::Shell &shell, const QString &argument,
                           QStringList *chosen, QWidget *owner)
    : QDialog(owner)
    , m_context(context)
    , m_shell(shell)
    , m_screens(shell.screens)
    , m_movements(diagOf(context).fftPohNastrAll)
    , m_log(context.baseFolder)
    , m_chosen(chosen)
{
    setObjectName(name);
    setWindowTitle(tr("Deník pohybů nástrojů"));
    setSizeGripEnabled(true);
    setMinimumSize(761, 492);
    resize(1000, 600);
    auto *column = new QVBoxLayout(this);
    // The tab widget must exist before the three build methods, which add their pages to it in the
    // order list, entry, detail. The caption change after them needs both forms, and the filter
    // button further down needs the grid.
    m_tabs = new QTabWidget(this);
    m_tabs->setObjectName(u"PageControl1"_s);
    column->addWidget(m_tabs, 1);
    buildList();
    buildEntry();
    buildDetail();
    // The installation whose store movements are dated by month.
    if (core::modules::tdm2::installationRule(tdmOf(context),
                                              tools::ToolMovementSave::documentNumberInstallation))
        for (ui::forms::FieldForm *form : {m_entry, m_detail})
            if (QLabel *label = captionOf(*form, u"CDoklPoh"_s))
                label->setText(tr("Datum (1-12)"));

    // The buttons sit in a widget of their own so that showEntry() can hide the whole bar with one
    // call and showList() can bring it back.
    m_buttons = new QWidget(this);
    auto *row = new QHBoxLayout(m_buttons);
    row->setContentsMargins(0, 0, 0, 0);
    m_newMovement = button(u"btnNovyPohyb"_s, tr("Zapsat nový pohyb"), m_buttons);
    connect(m_newMovement, &QPushButton::clicked, this, &TfrmPohNastr::newMovement);
    row->addWidget(m_newMovement);
    m_filter = new ui::forms::ListFilterButtons(context, m_buttons);
    m_filter->filterButton()->setObjectName(u"btnFiltr"_s);
    // Ties the filter button to the dataset and the grid, so it has to follow buildList(), which
    // creates the grid.
    m_filter->setList(m_movements, m_list);
    row->addWidget(m_filter->filterButton());
    row->addWidget(m_filter->storedButton());
    m_toolCard = button(u"btnKartaNastroje"_s, tr("Karta nástroje"), m_buttons);
    connect(m_toolCard, &QPushButton::clicked, this, &TfrmPohNastr::showToolCard);
    row->addWidget(m_toolCard);
    m_print = makePrintButton(m_buttons);
    row->addWidget(m_print);
    row->addStretch(1);
    m_ok = button(u"btnOK"_s, tr("OK"), m_buttons);
    // Hidden in the ordinary journal; startSelection() shows it when a caller wants one movement
    // back.
    m_ok->hide();
    connect(m_ok, &QPushButton::clicked, this, &TfrmPohNastr::choose);
    row->addWidget(m_ok);
    auto *close = button(u"btnZavrit"_s, tr("Zavřít"), m_buttons);
    connect(close, &QPushButton::clicked, this, &QDialog::reject);
    row->addWidget(close);
    column->addWidget(m_buttons);

    // Acts during an insert only. In any other dataset state a change of Stav leaves the repair
    // kind of the row and the visibility of the entry editors as they are.
    m_stateWatch = m_movements[u"Stav"_s].onChange.attach([this](core::data::Field &) {
        if (m_movements.state() == core::data::Dataset::State::Insert)
            stateChanged();
    });

    // A typed tool brings its state as the picked one does.
    m_toolWatch = m_movements[u"EvidCislo"_s].onChange.attach([this](core::data::Field &tool) {
        // An emptied number is skipped, so no tool is looked up for a null value; the lookup is
        // also kept to inserts, so an existing movement is not refilled.
        if (m_movements.state() == core::data::Dataset::State::Insert && !tool.isNull())
            tools::MovementEntry::takeTool(m_movements, m_context.connection, tool.asString());
    });

    // The widgets and watches are complete before this block, since it moves the dataset and
    // switches tabs. An error raised in it is shown to the user, and the dialog still gets
    // constructed.
    core::data::runShowingErrors(&context.prompt, [&] {
        // Opened only when closed, so an insert that a caller started on the shared dataset is
        // still there for the next test.
        if (!m_movements.isActive())
            m_movements.open();
        // Tested before the argument, so an open insert wins over whatever the argument asks for.
        // This path makes no read-only lift of its own; the later resets of m_writable then have
        // nothing to release.
        if (m_movements.state() == core::data::Dataset::State::Insert) {
            // The machine card inserted the movement of its tool.
            m_closeAfterEntry = true;
            showEntry();
            // The movement was started for one particular tool, so its number is shown but cannot
            // be changed here.
            if (ui::forms::FieldEditor *tool = m_entry->editor(u"EvidCislo"_s))
                tool->setEnabled(false);
            return;
        }
        if (argument.startsWith(u"select:"_s)) {
            // Passes on everything after the first colon: "select:15" gives "15" and "select:"
            // gives an empty text, which startSelection() reads as no current movement.
            startSelection(argument.section(u':', 1));
            return;
        }
        const diagnostics::DiaryOpening opening = diagnostics::DiaryOpening::fromArgument(argument);
        bool plainNumber = false;
        // The flag tells a real number from text that merely converts to 0. With "57" it is true
        // and movement 57 is sought; with an empty argument it is false and the parsed opening
        // decides.
        const qint64 number = argument.toLongLong(&plainNumber);
        if (opening.mode == diagnostics::DiaryOpening::Mode::Detail || plainNumber) {
            showList();
            // showList() makes the list page current, so the detail page is chosen after it. A
            // plain number takes precedence over the row of the parsed opening.
            m_movements.locate(u"PorPoh"_s, {plainNumber ? number : opening.row});
            m_tabs->setCurrentWidget(m_detailPage);
            return;
        }
        showList();
        // Without a special request the journal opens at the last row of the dataset's current
        // order.
        m_movements.last();
    });
}

TfrmPohNastr::~TfrmPohNastr() = default;

void TfrmPohNastr::buildList()
{
    // Created without a parent; addTab() at the end of the method hands the page to the tab
    // widget, which owns it from then on. The other two pages are built the same way.
    m_listPage = new QWidget;
    m_listPage->setObjectName(u"TabSheet1"_s);
    auto *column = new QVBoxLayout(m_listPage);
    m_list = new ui::forms::DatasetGrid(m_movements, m_context.prompt, m_listPage);
    m_list->setObjectName(u"SMDBGrid1"_s);
    m_list->setColumns(listColumns, context);
    // Rows are not edited in the grid: a new movement is written on the entry tab and the
    // description on the detail tab.
    m_list->setReadOnly(true);
    m_list->setSelectionBehavior(QAbstractItemView::SelectRows);
    m_list->setContext(ui::forms::gridContext(m_context));
    m_list->setLayoutName(name, u"SMDBGrid1"_s);
    // A title click orders the movements by these.
    new ui::forms::TitleSort(*m_list, m_movements,
                             ui::kit::ListSort({{u"PorPoh"_s, u"byPorPoh"_s},
                                                {u"EvidCislo"_s, u"byDefault"_s},
                                                {u"PripojenK"_s, u"byPripojenK"_s},
                                                {u"DatPoh"_s, u"byDatum"_s}}),
                             m_context.prompt);
    column->addWidget(m_list, 1);
    auto *navigator = new ui::forms::DatasetNavigator(m_movements, m_context.prompt, m_listPage);
    using Button = ui::kit::NavigatorActions::Button;
    // Insert, edit, delete and post are left out. An insert has to start in newMovement(), which
    // lifts the read-only mode first and then switches to the entry tab.
    navigator->setVisibleButtons(
        {Button::First, Button::Prior, Button::Next, Button::Last, Button::Refresh});
    column->addWidget(navigator, 0, Qt::AlignLeft);
    m_tabs->addTab(m_listPage, tr("Seznam"));
}

void TfrmPohNastr::buildEntry()
{
    m_entryPage = new QWidget;
    m_entryPage->setObjectName(u"TabSheet2"_s);
    auto *column = new QVBoxLayout(m_entryPage);
    m_entry = new ui::forms::FieldForm(m_movements, movementFields, context, m_context.prompt,
                                       m_entryPage);
    m_entry->setObjectName(u"EntryFields"_s);
    for (const QString &field : shownOnly)
        if (ui::forms::FieldEditor *editor = m_entry->editor(field))
            editor->setEnabled(false);
    // The six picker buttons lead to slots that return at once unless the dataset is inserting, so
    // a click in another state changes nothing.
    connect(m_entry->addPicker(u"EvidCislo"_s, u"btnVyberNastroj"_s), &QToolButton::clicked, this,
            &TfrmPohNastr::pickTool);
    connect(m_entry->addPicker(u"KodStav"_s, u"btnVyberKodStav"_s), &QToolButton::clicked, this,
            &TfrmPohNastr::pickKind);
    connect(m_entry->addPicker(u"PripojenK"_s, u"btnVyberStroj"_s), &QToolButton::clicked, this,
            &TfrmPohNastr::pickMachine);
    connect(m_entry->addPicker(u"DruhOpravy"_s, u"btnVyberDruhOpravy"_s), &QToolButton::clicked,
            this, &TfrmPohNastr::pickRepairKind);
    connect(m_entry->addPicker(u"KdoPoh"_s, u"btnVyberKdoPoh"_s), &QToolButton::clicked, this,
            &TfrmPohNastr::pickWorker);
    connect(m_entry->addPicker(u"PorHlas"_s, u"btnVyberHlaseni"_s), &QToolButton::clicked, this,
            &TfrmPohNastr::pickReport);
    column->addWidget(m_entry, 1);
    auto *row = new QHBoxLayout;
    m_save = button(u"LMDButton1"_s, tr("Uložit"), m_entryPage);
    connect(m_save, &QPushButton::clicked, this, &TfrmPohNastr::save);
    row->addWidget(m_save);
    m_cancelEntry = button(u"LMDButton2"_s, tr("Zrušit zápis"), m_entryPage);
    connect(m_cancelEntry, &QPushButton::clicked, this, &TfrmPohNastr::cancelEntry);
    row->addWidget(m_cancelEntry);
    row->addStretch(1);
    column->addLayout(row);
    m_tabs->addTab(m_entryPage, tr("Zápis"));
    // Puts the machine, repair kind and report editors into the default state of Shown before any
    // kind of movement is chosen.
    showFields({});
}

void TfrmPohNastr::buildDetail()
{
    m_detailPage = new QWidget;
    m_detailPage->setObjectName(u"TabSheet3"_s);
    auto *column = new QVBoxLayout(m_detailPage);
    // A second form over the same dataset and fields; it follows the row chosen in the list
    // without any copying between the tabs.
    m_detail = new ui::forms::FieldForm(m_movements, movementFields, context, m_context.prompt,
                                        m_detailPage);
    m_detail->setObjectName(u"DetailFields"_s);
    // Of a stored movement just the description, Popis, stays open to typing; the other editors
    // are disabled and serve for reading.
    for (const auto &entry : movementFields)
        if (ui::forms::FieldEditor *editor = m_detail->editor(entry.field))
            editor->setEnabled(entry.field == u"Popis"_s);
    column->addWidget(m_detail, 1);
    auto *navigator = new ui::forms::DatasetNavigator(m_movements, m_context.prompt, m_detailPage);
    using Button = ui::kit::NavigatorActions::Button;
    // Post and Cancel are here, unlike on the list's navigator, because a changed description has
    // to be stored or dropped from this tab.
    navigator->setVisibleButtons(
        {Button::First, Button::Prior, Button::Next, Button::Last, Button::Post, Button::Cancel});
    column->addWidget(navigator, 0, Qt::AlignLeft);
    m_tabs->addTab(m_detailPage, tr("Detail"));
}

void TfrmPohNastr::showList()
{
    // Hiding the current tab makes Qt move to another one, so the page wanted is set explicitly
    // after the visibility changes. This is also the way back from a saved or cancelled entry.
    m_tabs->setTabVisible(m_tabs->indexOf(m_entryPage), false);
    m_tabs->setTabVisible(m_tabs->indexOf(m_listPage), true);
    m_tabs->setTabVisible(m_tabs->indexOf(m_detailPage), true);
    m_tabs->setCurrentWidget(m_listPage);
    m_buttons->setVisible(true);
}

// Turns the journal into a picker of repair movements for the caller. With "15" the filter admits
// every repair and movement 15 is sought; with an empty text it admits only repairs whose CisObj
// is null and goes to the last of them.
void TfrmPohNastr::startSelection(const QString &currentText)
{
    // An order without a movement holds none or 0.
    const qint64 current = currentText.toLongLong();
    showList();
    // A selection offers existing movements, so the button for a new one gives way to OK.
    m_newMovement->hide();
    m_ok->show();
    // Repair movements; without a current one only those of no order.
    m_movements.setFilterText(current == 0 ? u"[Stav] = 'Oprava' AND [CisObj] IS NULL"_s
                                           : u"[Stav] = 'Oprava'"_s);
    // Switched on before the search below, so that the movement is sought among the filtered rows.
    // done() removes the filter again.
    m_movements.setFiltered(true);
    // With current 0 the search is skipped. A movement that is not found, for example because it
    // is no repair, also ends at the last row.
    if (current == 0 || !m_movements.locate(u"PorPoh"_s, {current}))
        m_movements.last();
}

void TfrmPohNastr::choose()
{
    // With nothing to choose OK does nothing and the dialog stays open.
    if (m_movements.isEmpty())
        return;
    // Replaces the caller's list with the single movement number. It is written just before
    // accept(), so leaving by another way keeps the list as the caller passed it.
    if (m_chosen)
        *m_chosen = {m_movements[u"PorPoh"_s].asString()};
    accept();
}

void TfrmPohNastr::showEntry()
{
    // The reverse of showList(). With the other tabs and the button bar hidden, the user cannot
    // move to another row while the insert is open and leaves it by saving, cancelling or closing
    // the dialog.
    m_tabs->setTabVisible(m_tabs->indexOf(m_entryPage), true);
    m_tabs->setTabVisible(m_tabs->indexOf(m_listPage), false);
    m_tabs->setTabVisible(m_tabs->indexOf(m_detailPage), false);
    m_tabs->setCurrentWidget(m_entryPage);
    m_buttons->setVisible(false);
    // Clears what the kind chosen in a previous entry had made visible.
    showFields({});
}

void TfrmPohNastr::showFields(tools::MovementEntry::Shown shown)
{
    // Remembered because stateChanged() works out the next visibility from the present one and not
    // from the state alone.
    m_shown = shown;
    setEditorShown(*m_entry, u"PripojenK"_s, shown.machine);
    setEditorShown(*m_entry, u"DruhOpravy"_s, shown.repairKind);
    setEditorShown(*m_entry, u"PorHlas"_s, shown.report);
}

bool TfrmPohNastr::impliedRepairSwitch() const
{
    // Read from the parameters again at each call, so a change applies to the next kind picked. A
    // null value counts as off.
    return core::schema::ParamRow(m_context.connection).value(u"ImpDiagPellar"_s).toBool();
}

// Runs from the watch on Stav during an insert: it adjusts the visible editors and, for the state
// Oprava, presets the repair kind from the tool. Other states leave the repair kind untouched.
void TfrmPohNastr::stateChanged()
{
    const QString state = m_movements[u"Stav"_s].asString();
    showFields(tools::MovementEntry::afterStateChanged(m_shown, state));
    if (state == u"Oprava"_s) {
        const QString implied = tools::MovementEntry::toolRepairKind(
            m_context.connection, m_movements[u"EvidCislo"_s].asString());
        // Overwrites a repair kind entered earlier. A tool without one gives a null and not an
        // empty text, because pickKind() asks isNull() to learn whether a repair kind is set.
        m_movements[u"DruhOpravy"_s] = implied.isEmpty() ? QVariant() : QVariant(implied);
    }
}

void TfrmPohNastr::newMovement()
{
    core::data::runShowingErrors(&m_context.prompt, [this] {
        // Taken before the insert is started, which needs a writable dataset. It is held in a
        // member because the insert stays open after this method returns; save(), cancelEntry()
        // and done() release it.
        m_writable = std::make_unique<core::data::ReadOnlyLift>(m_context.readOnly);
        tools::MovementEntry::start(m_movements, tdmOf(m_context).loggedUserName(),
                                    m_context.clock.today());
        showEntry();
    });
}

void TfrmPohNastr::save()
{
    // Text still being typed reaches the dataset only by this commit; without it the value in the
    // focused editor would be missing from the saved movement.
    ui::forms::FieldEditor::commitAll(*m_entryPage);
    if (m_movements.state() != core::data::Dataset::State::Insert)
        return;
    tools::ToolMovementSave saving(ui::forms::dataModules(m_context), m_context.prompt, m_log);
    const tools::ToolMovementSave::Result result = saving.run(m_movements);
    // The save stopped at the document number: the insert and the entry tab stay open and the
    // cursor goes to that field for correction.
    if (result == tools::ToolMovementSave::Result::DocumentNumber) {
        if (ui::forms::FieldEditor *number = m_entry->editor(u"CDoklPoh"_s))
            number->setFocus();
        return;
    }
    // Any other outcome than Saved also leaves the entry open with its values, so the user can try
    // again or cancel.
    if (result != tools::ToolMovementSave::Result::Saved)
        return;
    // Released only once the movement is saved; an earlier release would take away writing while
    // the insert is still open.
    m_writable.reset();
    showList();
    // True when the dialog was opened over an insert started elsewhere. The caller then gets
    // Accepted here and Rejected from cancelEntry(), and the list is not left on screen.
    if (m_closeAfterEntry)
        accept();
}

void TfrmPohNastr::cancelEntry()
{
    // A refusal returns before anything is touched, so the insert and the typed values remain.
    if (!m_context.prompt.confirm(tr("Chcete opravdu zrušit zápis pohybu nástroje?", "IDS_47")))
        return;
    // The insert is dropped while the dataset is still writable; the lift is released after it.
    if (m_movements.isEditing())
        m_movements.cancel();
    m_writable.reset();
    showList();
    if (m_closeAfterEntry)
        reject();
}

void TfrmPohNastr::pickTool()
{
    // Besides the insert the picker screen must be registered; if it is not, the button does
    // nothing.
    if (m_movements.state() != core::data::Dataset::State::Insert
        || !m_screens.contains(core::requests::machinePickerName))
        return;
    core::requests::MachinePickerRequest request;
    request.caption = tr("Výběr nástroje");
    request.condition = u"JeNastroj = true"_s;
    // Opens the picker at the tool already entered; during a fresh insert this is an empty text.
    request.position = m_movements[u"EvidCislo"_s].asString();
    QStringList chosen;
    core::data::runShowingErrors(&m_context.prompt, [&] {
        if (!m_screens.open(core::requests::machinePickerName, request.toArgument(), &chosen))
            return;
        const QString tool = core::requests::MachinePickerAnswer::fromList(chosen).current;
        // An empty answer keeps the present tool. A chosen one goes through takeTool() and not a
        // plain assignment, so that its state comes along with the number.
        if (!tool.isEmpty())
            tools::MovementEntry::takeTool(m_movements, m_context.connection, tool);
    });
}

// Works as pickTool() does but offers the machines that are not tools, and writes the answer
// straight into PripojenK, since nothing else is filled from it.
void TfrmPohNastr::pickMachine()
{
    if (m_movements.state() != core::data::Dataset::State::Insert
        || !m_screens.contains(core::requests::machinePickerName))
        return;
    core::requests::MachinePickerRequest request;
    request.caption = tr("Výběr stroje", "IDS_0");
    request.condition = u"JeNastroj = false"_s;
    request.position = m_movements[u"PripojenK"_s].asString();
    QStringList chosen;
    core::data::runShowingErrors(&m_context.prompt, [&] {
        if (!m_screens.open(core::requests::machinePickerName, request.toArgument(), &chosen))
            return;
        const QString machine = core::requests::MachinePickerAnswer::fromList(chosen).current;
        if (!machine.isEmpty())
            m_movements[u"PripojenK"_s] = machine;
    });
}

void TfrmPohNastr::pickKind()
{
    if (m_movements.state() != core::data::Dataset::State::Insert)
        return;
    core::data::TableDataset &kinds = diagOf(m_context).fftCisDrPnastr;
    core::data::runShowingErrors(&m_context.prompt, [&] {
        if (!kinds.isActive())
            kinds.open();
        // The picker works with the current row of this dataset, so the row is set to the present
        // kind first; a null kind leaves the position as it is.
        if (!m_movements[u"KodStav"_s].isNull())
            kinds.locate(u"KodStav"_s, {m_movements[u"KodStav"_s].value()});
        // The choice is not returned in a list: it is the row the picker leaves current in kinds.
        // An empty table has no such row and ends the method.
        if (!m_screens.open(TfrmCisDrPnastr::name) || kinds.isEmpty())
            return;
        tools::MovementEntry::takeKind(m_movements, kinds, m_context.connection);
        // Has to follow takeKind(), because the decision is made from the state and repair kind
        // the movement holds after it. It also replaces the visibility set by the state watch, if
        // takeKind() changed Stav.
        showFields(tools::MovementEntry::afterKindPicked(m_movements[u"Stav"_s].asString(),
                                                         !m_movements[u"DruhOpravy"_s].isNull(),
                                                         impliedRepairSwitch()));
    });
}

void TfrmPohNastr::pickRepairKind()
{
    if (m_movements.state() != core::data::Dataset::State::Insert
        || !m_screens.contains(u"TfrmStupneUdrzby"_s))
        return;
    core::data::runShowingErrors(&m_context.prompt, [&] {
        // The picker is limited to repairs: the type is preset to Oprava and marked read only, so
        // the user chooses among kinds that fit this field.
        core::requests::KindPickerRequest request;
        request.type = u"Oprava"_s;
        request.typeReadOnly = true;
        request.hideCopy = true;
        request.defaultRepair = true;
        request.current = m_movements[u"DruhOpravy"_s].asString();
        core::data::TableDataset &repairs = tdmOf(m_context).fftStupneUdrzby;
        if (!m_screens.open(u"TfrmStupneUdrzby"_s, request.toArgument()) || repairs.isEmpty())
            return;
        // As in pickKind(), the choice is the current row of the data module's dataset. The
        // movement stores the name of the repair kind.
        m_movements[u"DruhOpravy"_s] = repairs[u"Nazev"_s].value();
    });
}

void TfrmPohNastr::pickWorker()
{
    if (m_movements.state() != core::data::Dataset::State::Insert
        || !m_screens.contains(u"TfrmCisPrac"_s))
        return;
    core::requests::WorkerPickerRequest request;
    request.filter = core::requests::WorkerPickerRequest::Filter::Rights;
    // Leaves inactive workers out of the offer.
    request.text = u"JeNeaktivni=False"_s;
    QStringList chosen;
    core::data::runShowingErrors(&m_context.prompt, [&] {
        if (!m_screens.open(u"TfrmCisPrac"_s, request.toArgument(), &chosen) || chosen.isEmpty())
            return;
        // The picker returns an identifier, while KdoPoh holds a name, so the first chosen entry
        // is translated. If no name is found, the field keeps its value.
        const QString worker =
            tools::MovementEntry::workerName(m_context.connection, chosen.constFirst());
        if (!worker.isEmpty())
            m_movements[u"KdoPoh"_s] = worker;
    });
}

void TfrmPohNastr::pickReport()
{
    if (m_movements.state() != core::data::Dataset::State::Insert)
        return;
    // Takes the tool and the report already entered; a null answer means no choice and leaves
    // PorHlas unchanged.
    const QVariant report =
        pickMachineReport(m_context, m_shell, m_movements[u"EvidCislo"_s].asString(),
                          m_movements[u"PorHlas"_s].value());
    if (!report.isNull())
        core::data::runShowingErrors(&m_context.prompt,
                                     [&] { m_movements[u"PorHlas"_s] = report; });
}

void TfrmPohNastr::showToolCard()
{
    // Refused during an edit as well, because a successful jump closes the journal and done()
    // would cancel the unsaved change.
    if (!m_movements.isActive() || m_movements.isEmpty() || m_movements.isEditing())
        return;
    const auto &dm = tdmOf(m_context);
    // Leads into the machine register, so the user's role needs the right to that menu item;
    // without it the click has no effect.
    if (!core::login::RoleRights::load(m_context.connection, dm.loggedUserRole())
             .right(u"mniStroje"_s))
        return;
    // Taken from the current row before the jump, for finding the same movement on the tool's card
    // afterwards.
    const QVariant movement = m_movements[u"PorPoh"_s].value();
    core::Jump toTool{.key = m_movements[u"EvidCislo"_s].value(), .tab = MachineTabs::Diagnostics};
    bool opened = false;
    core::data::runShowingErrors(&m_context.prompt,
                                 [&] { opened = m_screens.jump(machineRegisterName, toTool); });
    // False when the register did not open or an error was shown; the journal then stays as it
    // was.
    if (!opened)
        return;
    // The register opened but did not get to the tool, which its own filter hides. The user is
    // told so and the journal stays open.
    if (!toTool.reached) {
        m_context.prompt.warning(
            tr("Na strojích je aplikován filtr. Tento stroj je mimo filtr.", "IDS_51"));
        return;
    }
    // The card's "Diag." tab on its page of movements.
    for (QWidget *window : QApplication::topLevelWidgets())
        if (auto *diagnostics = window->findChild<MachineDiagnosticsTab *>())
            diagnostics->pages()->setCurrentWidget(diagnostics->movementsPage());
    // The card shows its movements from a different dataset than the journal, so the movement has
    // to be sought there by its number.
    core::data::TableDataset &toolMovements = diagOf(m_context).fftPohNastr;
    core::data::runShowingErrors(&m_context.prompt, [&] {
        if (toolMovements.isActive())
            toolMovements.locate(u"PorPoh"_s, {movement});
    });
    // Closes the journal so that the user is left with the card; this passes through done(), which
    // clears the journal's filters.
    accept();
}

QToolButton *TfrmPohNastr::makePrintButton(QWidget *parent)
{
    auto *print = new QToolButton(parent);
    print->setObjectName(u"btnTisk"_s);
    print->setText(tr("Tisk"));
    // The button has no action of its own: a click opens the menu at once.
    print->setPopupMode(QToolButton::InstantPopup);
    auto *prints = new QMenu(print);
    prints->addAction(tr("Deník pohybů nástrojů"), this, &TfrmPohNastr::printList)
        ->setObjectName(u"Denkpohybnstroj2"_s);
    prints->addAction(tr("Dodací list"), this, &TfrmPohNastr::printDeliveryNote)
        ->setObjectName(u"Dodacilist1"_s);
    prints
        ->addAction(
            tr("Editace vlastní šablony Dodacího listu"), this,
            [this] {
                reporting::ReportingServices *services = reporting::printsOf(m_context);
                // The report is asked for before the editor is opened under the same key; if none
                // is returned, the template is not edited.
                if (services
                    && toolshop::forms::toolShopReport(m_context,
                                                       tools::MovementPrintLayouts::deliveryNoteKey,
                                                       &tools::MovementPrintLayouts::deliveryNote))
                    services->frmTisky().editTemplate(tools::MovementPrintLayouts::deliveryNoteKey);
            })
        ->setObjectName(u"EditaceDL1"_s);
    prints
        ->addAction(tr("Nastavit zpět původní šablonu"), this,
                    [this] {
                        if (reporting::ReportingServices *services = reporting::printsOf(m_context))
                            services->templates().resetTemplate(
                                tools::MovementPrintLayouts::deliveryNoteKey,
                                tr("Chcete opravdu nastavit zpět původní šablonu?", "IDS_48"));
                    })
        ->setObjectName(u"NastavitzpetDL1"_s);
    print->setMenu(prints);
    return print;
}

void TfrmPohNastr::printList()
{
    reporting::Report *report = toolshop::forms::toolShopReport(
        m_context, tools::MovementPrintLayouts::listKey, &tools::MovementPrintLayouts::list);
    // Nothing is printed during an edit, since the rows could then include a movement that has not
    // been saved.
    if (!report || m_movements.isEditing())
        return;
    // A filter text may be set without being switched on, so it is printed only when it really
    // narrows the rows. With [Stav] = 'Oprava' in force the text and the caption "Filtr :" appear;
    // otherwise both are empty.
    const QString filter = m_movements.isFiltered() ? m_movements.filterText() : QString();
    using L = tools::MovementPrintLayouts;
    core::data::runShowingErrors(&m_context.prompt, [&] {
        printToolList(m_context, *report, m_movements,
                      {{L::filterText, filter},
                       {L::filterCaption, filter.isEmpty() ? QString() : tr("Filtr :")},
                       {L::count, QString::number(m_movements.recordCount())}},
                      {L::filterText, L::filterCaption});
    });
}

void TfrmPohNastr::printDeliveryNote()
{
    reporting::Report *report =
        toolshop::forms::toolShopReport(m_context, tools::MovementPrintLayouts::deliveryNoteKey,
                                        &tools::MovementPrintLayouts::deliveryNote);
    // The note is made out for the current movement, so an empty list or an unfinished edit ends
    // here.
    if (!report || m_movements.isEditing() || m_movements.isEmpty())
        return;
    using L = tools::MovementPrintLayouts;
    core::data::runShowingErrors(&m_context.prompt, [&] {
        const core::schema::ParamRow param(m_context.connection);
        // Three lines: name, street, then the postal code and town separated by a space. The
        // customer below is put together in the same way, but from the partner lookup fields of
        // the movement.
        const QString supplier = param.value(u"Nazev"_s).toString() + u'\n'
            + param.value(u"Ulice"_s).toString() + u'\n' + param.value(u"PSC"_s).toString() + u' '
            + param.value(u"Mesto"_s).toString();
        const core::data::TableDataset &m = m_movements;
        const QString customer = m[u"NazevPartnerLookUp"_s].asString() + u'\n'
            + m[u"UliceLookUp"_s].asString() + u'\n' + m[u"PSCLookUp"_s].asString() + u' '
            + m[u"MestoLookUp"_s].asString();
        const auto &dm = tdmOf(m_context);
        // The full name of the logged user, two spaces and today's date in the short local format.
        // The name is looked up by the user code passed as a bound value; if it is null, just the
        // date follows the spaces.
        const QString issuer =
            m_context.connection
                .scalar(u"SELECT CELEJMENO FROM Uis WHERE KODUIS = ?"_s, {dm.loggedUserCode()})
                .toString()
            + u"  "_s + QLocale().toString(m_context.clock.today(), QLocale::ShortFormat);
        printToolList(m_context, *report, m_movements,
                      {{L::supplier, supplier},
                       {L::customer, customer},
                       {L::toolNumber, m[u"EvidCislo"_s].asString()},
                       {L::toolName, m[u"NazevLookUp"_s].asString()},
                       {L::toolMaker, m[u"VyrobceLookUp"_s].asString()},
                       {L::toolWeight, m[u"HmotnostLookUp"_s].asString() + u" kg"_s},
                       {L::issuedBy, issuer}});
    });
}

// Qt's accept() and reject() both end here, so the cleanup covers OK, closing, a saved entry and
// the jump to a tool card alike.
void TfrmPohNastr::done(int result)
{
    // What the journal leaves behind: no open entry and no filter of its own.
    core::data::runShowingErrors(&m_context.prompt, [this] {
        // The open edit is cancelled before the filters change and before the read-only lift is
        // released, so no half-written movement is left in the dataset for its next user.
        if (m_movements.isEditing())
            m_movements.cancel();
        if (m_filter && m_filter->lit())
            m_filter->setLit(false);
        // Removes the selection's filter too, which was set directly on the dataset and not
        // through the filter button. Otherwise the next opening would show repairs only.
        m_movements.setFilterText({});
        m_movements.setFiltered(false);
    });
    // Stands outside the guarded block, so the lift is released even when the cleanup above ended
    // with an error message.
    m_writable.reset();
    QDialog::done(result);
}

void registerToolMovementJournal(shell::Shell &shell, core::AppContext &context)
{
    // The dialog is created anew for each call. The lambda holds the context and shell by
    // reference, so both must live as long as the registry; call.ticked becomes the list into
    // which choose() writes the selected movement.
    shell.screens.add({TfrmPohNastr::name,
                       core::ScreenKind::Dialog,
                       u"Denkpohybnstroj1"_s,
                       [&context, &shell](const core::ScreenCall &call) {
                           return new TfrmPohNastr(context, shell, call.argument, call.ticked,
                                                   call.owner);
                       },
                       {}});
}

} // namespace machines
