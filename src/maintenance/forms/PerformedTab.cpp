/*
 * Builds and drives a page over a maintenance list that belongs to the data module TDM, so moves,
 * filters and edits of that list reach the page through dataset signals. The constructor creates
 * the cost totals and the list condition first, then the grid, notes and bar, and connects most
 * dataset signals last, because their handlers use those widgets. showEvent reads the list and
 * decides anew what the user may see. Footer sums wait for the event loop, while the count and the
 * note's lock follow the record at once. The jumps to other screens, the material copy and the
 * print check their own conditions again when called.
 */
#include "maintenance/forms/PerformedTab.h"

#include "core/app/AppContext.h"
#include "core/app/Clock.h"
#include "core/app/Prompt.h"
#include "core/app/ScreenRegistry.h"
#include "core/data/DataModules.h"
#include "core/data/Dataset.h"
#include "core/data/ErrorDisplay.h"
#include "core/data/QueryDataset.h"
#include "core/data/TableDataset.h"
#include "core/db/Connection.h"
#include "core/filter/FilterError.h"
#include "core/login/RoleRights.h"
#include "core/modules/TDM.h"
#include "core/modules/TDMarchiv.h"
#include "machines/MachineRegisterDeclaration.h"
#include "machines/SubtreeMembers.h"
#include "core/login/CostHiding.h"
#include "machines/history/CostTotals.h"
#include "machines/forms/ConditionFilterButtons.h"
#include "machines/history/ListCondition.h"
#include "machines/history/MaintenanceRight.h"
#include "machines/history/RecordCall.h"
#include "machines/history/RecordMaterialToParts.h"
#include "maintenance/forms/TfrmUdrzbyA.h"
#include "maintenance/register/MaintenanceRegisterDeclaration.h"
#include "shell/Shell.h"
#include "ui/forms/DatasetGrid.h"
#include "ui/forms/DatasetNavigator.h"
#include "ui/forms/FieldEditor.h"
#include "ui/forms/FilterButtons.h"
#include "ui/forms/GridFindDialog.h"
#include "ui/forms/GridPopupMenu.h"
#include "reporting/forms/ReportingServices.h"
#include "reporting/reports/ParamTisk.h"
#include "ui/forms/ScreenServices.h"
#include "ui/kit/RowTotal.h"

#include <QGridLayout>
#include <QHBoxLayout>
#include <QLabel>
#include <QMenu>
#include <QPlainTextEdit>
#include <QScopeGuard>
#include <QPushButton>
#include <QSettings>
#include <QTabWidget>
#include <QTextEdit>
#include <QTimer>
#include <QToolButton>
#include <QVBoxLayout>

using namespace Qt::StringLiterals;

namespace machines {

namespace {

using Item = maintenance::performed::QuickPeriods::Item;

// The name is both looked up in the shell's screens and used to open one, so the button's enabled
// state and the jump itself depend on the same registration.
const QString maintenanceScreen = u"TfrmUdrzby"_s;
// The archive button follows the enabled state of this shell item; btnArchivClick asks for it
// again before it opens anything.
const QString archiveItem = u"ARCHIV1"_s;

// Fetches the module from the context at each call. What it returns is shared state: opening,
// filtering or moving one of its datasets here changes it for other users of the module too.
core::modules::TDM &tdm(core::AppContext &context)
{
    return ui::forms::dataModules(context).get<core::modules::TDM>();
}

// Where the sums of the totals area come from, in their order.
struct TotalLabel
{
    // Kept as plain source text so that the table can be constexpr; buildTotals passes it through
    // tr() when the label is made.
    const char *caption;
    // Name of the field in the totals query. It ends up as a property of the value label, by which
    // the constructor's handler finds the sum to show.
    const char *field;
};
// The order decides the place in the totals grid, four pairs to a row. Position 0 belongs to the
// lamp and CelkemNaklady, so the first entry here gets position 1 and the seventh gets position 7,
// the end of the second row.
constexpr TotalLabel totalLabels[] = {
    {QT_TRANSLATE_NOOP("machines::PerformedTab", "Počet údržeb :"), "Pocet"},
    {QT_TRANSLATE_NOOP("machines::PerformedTab", "Počet hodin trvání :"), "Trvani"},
    {QT_TRANSLATE_NOOP("machines::PerformedTab", "Počet hodin prostojů :"), "Prostoj"},
    {QT_TRANSLATE_NOOP("machines::PerformedTab", "interní"), "IntNaklady"},
    {QT_TRANSLATE_NOOP("machines::PerformedTab", "externí"), "ExtNaklady"},
    {QT_TRANSLATE_NOOP("machines::PerformedTab", "materiálové"), "MatNaklady"},
    {QT_TRANSLATE_NOOP("machines::PerformedTab", "prostoje"), "ProstojNaklady"},
};

// Columns whose footer shows the listed records' sum.
const QStringList summedColumns{u"CelkNakladyCalc"_s, u"IntNaklady"_s,     u"ExtNaklady"_s,
                                u"MatNaklady"_s,      u"ProstojNaklady"_s, u"Prostoj"_s,
                                u"Trvani"_s};

// The sequence here is the sequence handed to the grid. QT_TRANSLATE_NOOP only marks a caption for
// translation; the context given to setColumns must therefore stay the same as the one written in
// these macros, or the lookups miss.
std::vector<ui::kit::ListColumn> listColumns()
{
    std::vector<ui::kit::ListColumn> columns = {
        {u"Datum"_s, nullptr, 10},
        {u"DenCalc"_s, QT_TRANSLATE_NOOP("machines::PerformedTab", "den"), 4},
        {u"DruhUdrzby"_s, QT_TRANSLATE_NOOP("machines::PerformedTab", "Druh údržby"), 20},
        {u"Popis40"_s, QT_TRANSLATE_NOOP("machines::PerformedTab", "Popis40(z prov.údržby)"), 30},
        {u"Popis40LookUp"_s, QT_TRANSLATE_NOOP("machines::PerformedTab", "Popis40(z druhu údržby)"),
         30},
        {u"CelkNakladyCalc"_s, QT_TRANSLATE_NOOP("machines::PerformedTab", "Náklady celkem"), 12},
        {u"IntNaklady"_s, QT_TRANSLATE_NOOP("machines::PerformedTab", "Int.náklady"), 10},
        {u"ExtNaklady"_s, QT_TRANSLATE_NOOP("machines::PerformedTab", "Ext.náklady"), 10},
        {u"MatNaklady"_s, QT_TRANSLATE_NOOP("machines::PerformedTab", "Mat.náklady"), 10},
        {u"ProstojNaklady"_s, QT_TRANSLATE_NOOP("machines::PerformedTab", "ProstojNáklady"), 10},
        {u"Prostoj"_s, nullptr, 8},
        {u"Trvani"_s, QT_TRANSLATE_NOOP("machines::PerformedTab", "Trváni"), 8},
        {u"StavDg"_s, nullptr, 8},
        {u"ZodOsoba"_s, QT_TRANSLATE_NOOP("machines::PerformedTab", "č.zod.osoby"), 8},
        {u"PrijmeniZodOsobyLookUp"_s,
         QT_TRANSLATE_NOOP("machines::PerformedTab", "Příjmení zod.osoby"), 15},
        {u"JmenoZodOsobyLookUp"_s, QT_TRANSLATE_NOOP("machines::PerformedTab", "Jméno zod.osoby"),
         15},
        {u"ReDoba"_s, QT_TRANSLATE_NOOP("machines::PerformedTab", "Reakční doba"), 8},
    };
    // These go after the captioned columns and pass no caption of their own, with one common
    // width, which is why a loop over the names is enough.
    for (const QString &field : {u"KodModul"_s, u"NazevModul"_s, u"RadaStup"_s, u"Prior"_s,
                                 u"ZodProfese"_s, u"Prepocti"_s, u"SumaClovHod"_s, u"Partner"_s})
        columns.push_back({field, nullptr, 10});
    columns.push_back(
        {u"PartnerNazevCalc"_s, QT_TRANSLATE_NOOP("machines::PerformedTab", "Partner název"), 20});
    columns.push_back({u"TrvaniMin"_s, nullptr, 8});
    columns.push_back({u"TypOpr1calc"_s, nullptr, 20});
    // Offered to the user's layout only.
    for (const QString &field : {u"EvidCisloStroje"_s,
                                 u"NazevStroje"_s,
                                 u"Utvar"_s,
                                 u"Poznamka"_s,
                                 u"DatumZapisu"_s,
                                 u"NaklStredisko"_s,
                                 u"DoPlanu"_s,
                                 u"Naklady"_s,
                                 u"ProfPC"_s,
                                 u"Stupen"_s,
                                 u"TypUdr"_s,
                                 u"MotoHodiny"_s,
                                 u"Interval"_s,
                                 u"Te"_s,
                                 u"To"_s,
                                 u"DatumPlan"_s,
                                 u"Zacatek"_s,
                                 u"Konec"_s,
                                 u"CenaProstoje"_s,
                                 u"CisPracPri"_s,
                                 u"BodOdstavky"_s,
                                 u"Zapsal"_s,
                                 u"CisZak"_s,
                                 u"TypOpr1"_s,
                                 u"TypOpr2"_s,
                                 u"TypOpr3"_s,
                                 u"TypOpr4"_s,
                                 u"TypOpr5"_s,
                                 u"TypOpr6"_s,
                                 u"SklDokl"_s,
                                 u"SklDoklSAP"_s,
                                 u"DatKonec"_s,
                                 u"JeExpSpotreba"_s,
                                 u"JeNP"_s,
                                 u"RidU"_s,
                                 u"PeriodaDg"_s,
                                 u"TolerDg"_s,
                                 u"DnuNaPerDg"_s,
                                 u"PorHlas"_s,
                                 u"PorPoh"_s,
                                 u"JeKonVyk"_s,
                                 u"JeSprazeno"_s,
                                 u"SprazenoS"_s,
                                 u"PlanStavDg"_s,
                                 u"JeNastroj"_s})
        columns.push_back({field, nullptr, 10, {}, false});
    // Stands outside the loop because it brings its own caption. The field name is the key to the
    // dataset's field and has to keep this spelling, whatever the caption reads.
    columns.push_back({u"Daignostika"_s,
                       QT_TRANSLATE_NOOP("machines::PerformedTab", "Diagnostika"),
                       10,
                       {},
                       false});
    return columns;
}

} // namespace

// The shell is held twice: as a reference for ordinary use and as a QPointer that turns null when
// the shell is destroyed. Code that may run late tests the pointer before it touches the
// reference.
PerformedTab::PerformedTab(core::AppContext &context, shell::Shell &shell, Host host,
                           QWidget *parent)
    : QWidget(parent)
    , m_context(context)
    , m_shell(shell)
    , m_shellAlive(&shell)
    , m_host(std::move(host))
{
    core::modules::TDM &dm = tdm(context);
    core::data::TableDataset &list = dm.fftUdrzby;
    // Must exist before the list condition below, whose callback runs totalsOff and so
    // dereferences m_totals.
    m_totals = std::make_unique<history::CostTotals>(dm.ffqNaklady, list);
    m_list = std::make_unique<history::ListCondition>(list, [this] { totalsOff(); });

    auto *column = new QVBoxLayout(this);
    column->setContentsMargins(0, 0, 0, 0);
    m_grid = new ui::forms::DatasetGrid(list, context.prompt, this);
    m_grid->setObjectName(u"SMDBGrid2"_s);
    m_grid->setColumns(listColumns(), "machines::PerformedTab");
    m_grid->setReadOnly(true);
    m_grid->setFixedCols(1);
    // The footer flag is added to the options the grid already has; assigning it alone would
    // switch the others off. Without the footer the values set by showSums would have no place to
    // appear.
    m_grid->setExOptions(m_grid->exOptions() | ui::forms::TSMDBGrid::eoShowFooter);
    connect(m_grid, &ui::forms::DatasetGrid::rowDoubleClicked, this,
            &PerformedTab::SMDBGrid2DblClick);
    // Both the popup and its single actions may be null, hence the two tests. Qt runs the slots of
    // a signal in the order they were connected, so a handler connected here comes after one the
    // popup connected when it was built.
    if (ui::forms::GridPopupMenu *popup = m_grid->popupMenu()) {
        // Whatever the column editor or a stored layout showed, hidden costs
        // go again (after the popup's own handler).
        for (QAction *layout : {popup->gridEditor, popup->restoreLayout, popup->setup})
            if (layout)
                connect(layout, &QAction::triggered, this, &PerformedTab::hideCosts);
    }
    column->addWidget(m_grid, 1);
    column->addWidget(buildNotes());

    auto *bar = new QWidget(this);
    buildBar(bar);
    column->addWidget(bar);

    // Connected ahead of the other resetDone handlers, so the totals are brought in line with the
    // newly read list before the count and the note are updated.
    connect(&list, &core::data::Dataset::resetDone, this, [this] {
        core::data::runShowingErrors(&m_context.prompt, [&] { m_totals->follow(); });
    });
    // These are the events that can change which records are listed or what they contain.
    // currentChanged is left out on purpose: moving to another record does not alter a sum over
    // the list, and reading the list for each move would be wasted work.
    for (auto signal : {&core::data::Dataset::resetDone, &core::data::Dataset::rowsAppended,
                        &core::data::Dataset::rowRemoved, &core::data::Dataset::posted})
        connect(&list, signal, this, &PerformedTab::scheduleSums);
    // resetDone is needed beside currentChanged, since a list read again may have another length
    // or be empty, and the count and the lock must then be worked out afresh.
    for (auto signal : {&core::data::Dataset::currentChanged, &core::data::Dataset::resetDone})
        connect(&list, signal, this, [this] {
            showCount();
            followRecord();
        });
    // The totals query lives in the data module and can be opened or closed from outside this tab.
    // Listening to the query itself, not just to the lamp's click, keeps the lamp and the numbers
    // true in that case too.
    for (auto signal : {&core::data::Dataset::resetDone, &core::data::Dataset::stateChanged,
                        &core::data::Dataset::currentChanged})
        connect(&dm.ffqNaklady, signal, this, [this] {
            m_totalsLamp->setChecked(m_totals->isOpen());
            // Value labels are found by their common object name and carry their field name as a
            // property, so a new total needs just a new entry in totalLabels. The captions beside
            // them have no such name and are left alone.
            for (QLabel *value : m_totalsBox->findChildren<QLabel *>(u"value"_s)) {
                const core::data::QueryDataset &sums = tdm(m_context).ffqNaklady;
                // A closed or empty query, or a field it does not have, gives null and so clears
                // the label; otherwise old sums would stay on screen after the totals were closed.
                const core::data::Field *sum = sums.isActive() && !sums.isEmpty()
                    ? sums.findField(value->property("field").toString())
                    : nullptr;
                value->setText(sum ? sum->displayText() : QString());
            }
        });
}

// Defined here and not in the header because the unique_ptr members point to types the header only
// declares; their destructors need the full definitions included above.
PerformedTab::~PerformedTab() = default;

// The tab does not own this list. Its position, filter and open state are shared through the
// module, so a caller must not assume it is open or has a record.
core::data::TableDataset &PerformedTab::records() const
{
    return tdm(m_context).fftUdrzby;
}

// Needs m_grid's list but no open dataset: the editors are bound to fields here and get their
// content when the datasets are read. It also sets m_note, which followRecord uses without a null
// test.
QWidget *PerformedTab::buildNotes()
{
    core::data::TableDataset &list = records();
    auto *pages = new QTabWidget(this);
    pages->setObjectName(u"PageControl4"_s);
    auto *note = new QWidget(pages);
    note->setObjectName(MachineTabs::PerformedNote);
    auto *noteColumn = new QVBoxLayout(note);
    m_note = new ui::forms::FieldEditor(list[u"Poznamka"_s], m_context.prompt, note);
    m_note->setObjectName(u"RxDBRichEdit"_s);
    noteColumn->addWidget(m_note);
    auto *short40 = new QHBoxLayout;
    short40->addWidget(new QLabel(tr("Popis40"), note));
    auto *popis40 = new ui::forms::FieldEditor(list[u"Popis40"_s], m_context.prompt, note);
    popis40->setObjectName(u"DBEdit40"_s);
    short40->addWidget(popis40, 1);
    noteColumn->addLayout(short40);
    pages->addTab(note, tr("Poznámka"));

    auto *description = new QWidget(pages);
    description->setObjectName(MachineTabs::PerformedDescription);
    auto *descriptionColumn = new QVBoxLayout(description);
    core::data::DataModules &modules = ui::forms::dataModules(m_context);
    // A dataset of the tab's own, separate from the module's tables, so that its index, master
    // link and read-only state disturb nobody else.
    m_kind = std::make_unique<core::data::TableDataset>(
        m_context.connection, *modules.context().tables(u"StupneUdrzby"_s), u"tblStupneUdrzby"_s);
    m_kind->setIndexName(u"byNazevAsc"_s);
    // Ties the kind table to the list by DruhUdrzby, looked up through the index set just above.
    // While the table is open, its record follows the kind of the current maintenance record.
    m_kind->setMaster(&list, u"DruhUdrzby"_s);
    m_kind->setReadOnly(true);
    auto *kindText =
        new ui::forms::FieldEditor((*m_kind)[u"Popis"_s], m_context.prompt, description);
    kindText->setObjectName(u"DBMemo3"_s);
    kindText->setEnabled(false);
    descriptionColumn->addWidget(kindText);
    pages->addTab(description, tr("Popis údržby"));
    // The kind is read only while its page shows.
    connect(pages, &QTabWidget::currentChanged, this, [this, pages, description](int) {
        const bool shown = pages->currentWidget() == description;
        core::data::runShowingErrors(&m_context.prompt, [&] {
            // The isActive tests make the handler harmless when repeated: an open table is not
            // opened twice, nor a closed one closed.
            if (shown && !m_kind->isActive())
                m_kind->open();
            else if (!shown && m_kind->isActive())
                m_kind->close();
        });
    });
    return pages;
}

// Each item just carries its period to applyQuick; the dates are worked out at the click, not when
// the menu is built.
QMenu *PerformedTab::buildPeriodMenu(QWidget *owner)
{
    auto *menu = new QMenu(owner);
    menu->setObjectName(u"pmFiltrUdrzby"_s);
    // Returns the action because the two month items need theirs later for renaming. The period is
    // captured by value, as the parameter is gone by the time the item is clicked.
    const auto item = [this](QMenu *into, const QString &name, const QString &caption, Item quick) {
        QAction *action = into->addAction(caption);
        action->setObjectName(name);
        connect(action, &QAction::triggered, this, [this, quick] { applyQuick(quick); });
        return action;
    };
    item(menu, u"Opravy"_s, tr("Opravy"), Item::Repairs);
    item(menu, u"Prevence"_s, tr("Preventivní údržby"), Item::Preventive);
    item(menu, u"Dnes"_s, tr("Dnes"), Item::Today);
    item(menu, u"Vcera"_s, tr("Včera"), Item::Yesterday);
    QMenu *month = menu->addMenu(tr("Měsíc"));
    month->menuAction()->setObjectName(u"Mesic"_s);
    // Makes a new QuickPeriods from the clock's present date at each call. A tab left open from 31
    // January to 1 February thus names and filters the months by the February date.
    const auto caption = [this](Item period) {
        return maintenance::performed::QuickPeriods(m_context.clock.now().date(),
                                                    m_shell.state.shortDateFormat)
            .monthCaption(period);
    };
    QAction *prior = item(month, u"MinMes"_s, caption(Item::PriorMonth), Item::PriorMonth);
    QAction *current = item(month, u"AktMes"_s, caption(Item::CurrentMonth), Item::CurrentMonth);
    // The months are named again at each opening.
    connect(month, &QMenu::aboutToShow, this, [prior, current, caption] {
        prior->setText(caption(Item::PriorMonth));
        current->setText(caption(Item::CurrentMonth));
    });
    return menu;
}

// Runs after the grid and m_list exist, as the filter buttons are built over both. It also creates
// the widgets that showEvent later shows, hides or enables without testing them for null.
void PerformedTab::buildBar(QWidget *bar)
{
    core::data::TableDataset &list = records();
    auto *row = new QHBoxLayout(bar);
    row->setContentsMargins(0, 0, 0, 0);
    m_count = new QLabel(bar);
    m_count->setObjectName(u"JvDBStatusLabel2"_s);
    m_total = new ui::kit::RowTotal(list, m_count);
    row->addWidget(m_count);
    using Button = ui::forms::DatasetNavigator::Button;
    auto *navigator = new ui::forms::DatasetNavigator(list, m_context.prompt, bar);
    navigator->setObjectName(u"DBNavigator4"_s);
    // Insert and delete are not among the buttons, so from here the user can move, save or cancel
    // an edit and read again, but not add or remove a record.
    navigator->setVisibleButtons({Button::First, Button::Prior, Button::Next, Button::Last,
                                  Button::Post, Button::Cancel, Button::Refresh});
    row->addWidget(navigator);

    // The lamp and the sums share one box so that showEvent can hide them together when costs are
    // hidden.
    m_totalsBox = new QWidget(bar);
    buildTotals(m_totalsBox);
    row->addWidget(m_totalsBox);

    m_material = new QToolButton(bar);
    m_material->setObjectName(u"btnPridatMat"_s);
    m_material->setText(tr("Přidat mat. do dílů stroje"));
    m_material->setPopupMode(QToolButton::InstantPopup);
    auto *materialMenu = new QMenu(m_material);
    materialMenu->setObjectName(u"pmPridatMat"_s);
    materialMenu->addAction(tr("Aktuální údržba"), this, &PerformedTab::aktulnvta1Click)
        ->setObjectName(u"aktulnvta1"_s);
    materialMenu->addAction(tr("Všechny"), this, &PerformedTab::ve1Click)->setObjectName(u"ve1"_s);
    // The right to copy is worked out at each opening of the menu, so a change of role rights or
    // of the installation code counts without rebuilding the tab.
    connect(materialMenu, &QMenu::aboutToShow, this, &PerformedTab::pmPridatMatPopup);
    m_material->setMenu(materialMenu);
    row->addWidget(m_material);

    // The same m_list is given to the filter buttons and used by the quick periods, so both work
    // on one condition and one lamp.
    m_filter = conditionFilterButtons(m_context, bar, u"btnFiltrUdrzby"_s, u"LMDButton57"_s, list,
                                      m_grid, *m_list);
    row->addLayout(m_filter->row());
    auto *periods = new QToolButton(bar);
    periods->setObjectName(u"LMDButton58"_s);
    periods->setText(tr("Období"));
    periods->setPopupMode(QToolButton::InstantPopup);
    periods->setMenu(buildPeriodMenu(periods));
    row->addWidget(periods);

    auto *find = new QPushButton(tr("Najít"), bar);
    find->setObjectName(u"LMDButton21"_s);
    connect(find, &QPushButton::clicked, this, &PerformedTab::LMDButton21Click);
    row->addWidget(find);
    m_maintenance = new QPushButton(tr("Údržby"), bar);
    m_maintenance->setObjectName(u"LMDButton20"_s);
    connect(m_maintenance, &QPushButton::clicked, this, &PerformedTab::SMDBGrid2DblClick);
    row->addWidget(m_maintenance);
    m_print = new QPushButton(tr("Tisk"), bar);
    m_print->setObjectName(u"LMDButton19"_s);
    connect(m_print, &QPushButton::clicked, this, &PerformedTab::LMDButton19Click);
    row->addWidget(m_print);
    m_archive = new QPushButton(tr("Archiv"), bar);
    m_archive->setObjectName(u"btnArchiv"_s);
    connect(m_archive, &QPushButton::clicked, this, &PerformedTab::btnArchivClick);
    row->addWidget(m_archive);
    row->addStretch(1);
}

// Each total takes two grid columns, caption then value, and four totals fill a row. Position 5,
// for example, falls in row 5 / 4 = 1, with its caption in column 2 * (5 % 4) = 2 and its value in
// column 3.
void PerformedTab::buildTotals(QWidget *box)
{
    auto *grid = new QGridLayout(box);
    grid->setContentsMargins(0, 0, 0, 0);
    m_totalsLamp = new QPushButton(tr("Celkem náklady :"), box);
    m_totalsLamp->setObjectName(u"LEDButton2"_s);
    m_totalsLamp->setCheckable(true);
    connect(m_totalsLamp, &QPushButton::clicked, this, &PerformedTab::LEDButton2Click);
    grid->addWidget(m_totalsLamp, 0, 0);
    const auto addValue = [box, grid](const QString &field, int at) {
        auto *value = new QLabel(box);
        value->setObjectName(u"value"_s);
        value->setProperty("field", field);
        grid->addWidget(value, at / 4, 1 + 2 * (at % 4));
    };
    // The overall sum has no caption of its own: the lamp button in cell (0, 0) serves as one, and
    // the value goes to column 1 beside it.
    addValue(u"CelkemNaklady"_s, 0);
    int at = 1;
    for (const TotalLabel &label : totalLabels) {
        grid->addWidget(new QLabel(tr(label.caption), box), at / 4, 2 * (at % 4));
        addValue(QString::fromLatin1(label.field), at);
        ++at;
    }
}

// Combines the rights of the user's role, the installation code from the parameter table and the
// registry. The answer is not kept but read anew at each call, so callers that need it more than
// once hold it in a local. The parameter table is opened when closed and stays open.
bool PerformedTab::costsHidden() const
{
    core::modules::TDM &dm = tdm(m_context);
    if (!dm.fftParam.isActive())
        dm.fftParam.open();
    return core::login::CostHiding::of(
               core::login::RoleRights::load(m_context.connection, dm.loggedUserRole()),
               dm.fftParam[u"AdrKod"_s].asString(), m_context.registry)
        .hidden();
}

// Works in one direction: it takes cost columns away and never brings one back, so a column the
// user hid himself stays hidden. It has to run after anything that may show columns, such as a
// restored layout.
void PerformedTab::hideCosts()
{
    if (!costsHidden())
        return;
    bool changed = false;
    for (int at = 0; at < m_grid->columns().count(); ++at) {
        ui::grid::GridColumn &column = m_grid->columns()[at];
        if (column.visible && maintenance::performed::costFields().contains(column.fieldName)) {
            column.visible = false;
            changed = true;
        }
    }
    // The layout is applied once after the loop, and not at all when no cost column was visible.
    if (changed)
        m_grid->applyLayout();
}

// The list is refreshed when already open, since it may have changed while another page was shown,
// and the cursor then goes to the last record. Rights and the subtree state are read here as well,
// so switching away and back brings the page up to date.
void PerformedTab::showEvent(QShowEvent *event)
{
    core::data::TableDataset &list = records();
    core::data::runShowingErrors(&m_context.prompt, [&] {
        if (list.isActive())
            list.refresh();
        else
            list.open();
        // Inside the same guarded block as the opening: if the read throws, the move is skipped
        // and does not touch an unopened list.
        list.last();
    });
    const bool hidden = costsHidden();
    hideCosts();
    m_totalsBox->setVisible(!hidden);
    m_archive->setVisible(!hidden);
    // Printing comes with the main window's print services.
    m_print->setVisible(!hidden);
    // Visibility and enabling answer different questions: hidden costs remove the button, absent
    // print services leave it visible but grey.
    m_print->setEnabled(reporting::printsOf(m_context) != nullptr);
    // The pointer is tested first; && then keeps the shell from being asked once it is gone.
    m_archive->setEnabled(m_shellAlive && m_shell.itemEnabled(archiveItem));
    m_maintenance->setEnabled(m_shell.screens.contains(maintenanceScreen));
    // Copying goes into the parts of one machine, so the button disappears for a subtree.
    // copyMaterial refuses that case as well. An unset callback counts as no subtree.
    m_material->setVisible(!(m_host.subtreeShown && m_host.subtreeShown()));
    scheduleSums();
    showCount();
    followRecord();
    QWidget::showEvent(event);
}

void PerformedTab::scheduleSums()
{
    // Opening the list, moving to its end and showing the tab read it several
    // times in a row; the sums are read once after them.
    if (m_sumsDue)
        return;
    m_sumsDue = true;
    // A zero timer fires when control returns to the event loop. Passing this as context drops the
    // call if the tab is destroyed first.
    QTimer::singleShot(0, this, [this] {
        // Cleared before the reading, so that a change arriving during showSums can schedule
        // another round instead of being lost.
        m_sumsDue = false;
        showSums();
    });
}

// If reading the sums throws, the map stays empty and the footers get empty values, which replaces
// older sums that no longer match the list.
void PerformedTab::showSums()
{
    QVariantMap sums;
    core::data::runShowingErrors(&m_context.prompt,
                                 [&] { sums = history::CostTotals::listed(records()); });
    for (int at = 0; at < m_grid->columns().count(); ++at) {
        ui::grid::GridColumn &column = m_grid->columns()[at];
        if (!summedColumns.contains(column.fieldName))
            continue;
        column.footerValue = sums.value(column.fieldName);
    }
    m_grid->InvalidateFooter();
}

// recNo counts from 0, so one is added: on the first of 12 records it returns 0 and the label
// reads "1 / 12". A closed or empty list clears the label.
void PerformedTab::showCount()
{
    core::data::TableDataset &list = records();
    m_count->setText(list.isActive() && !list.isEmpty()
                         ? u"%1 / %2"_s.arg(list.recNo() + 1).arg(m_total->total())
                         : QString());
}

// A closed or empty list counts as unlocked. Text editors are made read-only instead of disabled,
// so a locked note can still be scrolled and selected; another sort of editor is disabled as a
// whole.
void PerformedTab::followRecord()
{
    // A locked record's note cannot be typed into.
    const core::data::TableDataset &list = records();
    const bool locked = list.isActive() && !list.isEmpty() && list[u"Zamek"_s].asBool();
    if (auto *rich = qobject_cast<QTextEdit *>(m_note->editor()))
        rich->setReadOnly(locked);
    else if (auto *plain = qobject_cast<QPlainTextEdit *>(m_note->editor()))
        plain->setReadOnly(locked);
    else
        m_note->setEnabled(!locked);
}

// Handed to the list condition as its callback in the constructor, so a change of condition does
// not leave totals open for the earlier selection.
void PerformedTab::totalsOff()
{
    core::data::runShowingErrors(&m_context.prompt, [&] { m_totals->close(); });
}

// Goes through the same condition object as the filter buttons and keeps the list's present filter
// options.
void PerformedTab::applyQuick(Item item)
{
    const maintenance::performed::QuickPeriods periods(m_context.clock.now().date(),
                                                       m_shell.state.shortDateFormat);
    try {
        m_list->apply(periods.filterText(item), records().filterOptions());
    } catch (const core::filter::FilterError &error) {
        m_context.prompt.message(error.userText(), core::Prompt::Icon::Warning);
    }
    // Asks the condition for its real state after success and after a reported filter error alike,
    // so the lamp does not light for a filter that did not take hold.
    m_filter->setLit(m_list->conditioned());
}

void PerformedTab::LEDButton2Click()
{
    core::data::runShowingErrors(&m_context.prompt, [&] {
        if (m_totals->isOpen())
            m_totals->close();
        else
            m_totals->open();
    });
    // A checkable button flips itself on a click, before this slot runs. If opening failed, isOpen
    // is false and this line turns the lamp off again.
    m_totalsLamp->setChecked(m_totals->isOpen());
}

// Serves both the button and the double click on a row, and the latter has no enabled state to
// stop it, so right, record and screen are tested here. Machine, kind and ProfPC together name the
// record to be found.
void PerformedTab::SMDBGrid2DblClick()
{
    core::data::TableDataset &list = records();
    if (!history::mayOpenMaintenance(m_context) || !list.isActive() || list.isEmpty()
        || !m_shell.screens.contains(maintenanceScreen))
        return;
    m_shell.screens.open(maintenanceScreen,
                         history::recordCall(list[u"EvidCisloStroje"_s].asString(),
                                             list[u"DruhUdrzby"_s].asString(),
                                             list[u"ProfPC"_s].asString()));
}

void PerformedTab::btnArchivClick()
{
    if (!history::mayOpenMaintenance(m_context) || !m_shellAlive
        || !m_shell.itemEnabled(archiveItem))
        return;
    core::data::runShowingErrors(&m_context.prompt, [&] {
        // The archive lists what the card lists: the subtree, or the machine.
        core::data::TableDataset &archive =
            ui::forms::dataModules(m_context).get<core::modules::TDMarchiv>().fftUdrzbyA;
        // Calling an empty std::function throws, hence the test. No members means the current
        // machine alone: its EvidCislo becomes a list of one, so the archive is never opened on an
        // empty selection.
        const QStringList machines = m_host.members ? m_host.members() : QStringList();
        // Set before the screen opens, so its first reading is already limited to these machines.
        archive.setRequiredCondition(std::make_shared<SubtreeMembers>(
            m_context.connection.dialect(), u"EvidCisloStroje"_s,
            machines.isEmpty() ? QStringList{tdm(m_context).fftStroje[u"EvidCislo"_s].asString()}
                               : machines));
        // Opened on them: the archive keeps them under every filter of the user.
        m_shell.screens.open(maintenance::TfrmUdrzbyA::formName,
                             maintenance::TfrmUdrzbyA::machineCardCall);
    });
}

void PerformedTab::pmPridatMatPopup()
{
    core::modules::TDM &dm = tdm(m_context);
    // The setting is a list separated by commas. With "A1,B2" and an installation code " b2 ",
    // trimming and the comparison without regard to case give a match. The entries themselves are
    // not trimmed, so a space after a comma is part of the entry. An empty code matches nothing.
    const QStringList installations = m_context.registry.value(u"MaterialToPartsInstallations"_s)
                                          .toString()
                                          .split(u',', Qt::SkipEmptyParts);
    if (!dm.fftParam.isActive())
        dm.fftParam.open();
    const QString installation = dm.fftParam[u"AdrKod"_s].asString().trimmed();
    const bool offered = history::RecordMaterialToParts::offered(
        dm.loggedUserIsAdministrator(),
        core::login::RoleRights::load(m_context.connection, dm.loggedUserRole())
            .right(u"mniUdrzba"_s),
        !installation.isEmpty() && installations.contains(installation, Qt::CaseInsensitive));
    // One decision covers both items; the current record and the whole list need the same
    // permission.
    for (QAction *item : m_material->menu()->actions())
        item->setEnabled(offered);
}

void PerformedTab::aktulnvta1Click()
{
    copyMaterial(u"frmStroje.aktulnvta1"_s, false);
}

void PerformedTab::ve1Click()
{
    copyMaterial(u"frmStroje.ve1"_s, true);
}

void PerformedTab::copyMaterial(const QString &origin, bool listed)
{
    core::data::TableDataset &list = records();
    // The parts of a whole subtree belong to no one machine.
    if (!history::mayOpenMaintenance(m_context) || !list.isActive() || list.isEmpty()
        || (m_host.subtreeShown && m_host.subtreeShown()))
        return;
    // The origin names the menu item to the gate, which can still refuse. It is asked after the
    // tab's own tests, so the gate is not bothered when there is nothing to copy.
    if (!m_shellAlive || !m_shell.gates.ServisniProcedura(origin))
        return;
    core::modules::TDM &dm = tdm(m_context);
    core::data::runShowingErrors(&m_context.prompt, [&] {
        // The copy works on the module's parts table, which may not have been opened yet; it is
        // left open afterwards.
        if (!dm.fftSoucasti.isActive())
            dm.fftSoucasti.open();
        history::RecordMaterialToParts copy(dm.fftSoucasti, m_context.connection);
        if (listed)
            copy.copyListed(list);
        else
            copy.copyRecord(list[u"EvidCisloStroje"_s].asString(), list[u"DruhUdrzby"_s].asString(),
                            list[u"ProfPC"_s].asInt());
    });
    if (m_host.showParts)
        m_host.showParts();
}

// The early return stands before the guard below, so a print that cannot start leaves the user's
// filter as it was.
void PerformedTab::LMDButton19Click()
{
    reporting::ReportingServices *prints = reporting::printsOf(m_context);
    core::data::TableDataset &list = records();
    if (!prints || !list.isActive() || costsHidden())
        return;
    // For machine S12 named Lis the title becomes "Provedené údržby - S12 Lis", and for a subtree
    // "Provedené údržby - uzel S12 Lis". The subtree also selects another report name below.
    const bool subtree = m_host.subtreeShown && m_host.subtreeShown();
    const core::data::TableDataset &machine = tdm(m_context).fftStroje;
    const QString title = tr("Provedené údržby") + u" - "_s
        + (subtree ? tr("uzel") + u' ' : QString()) + machine[u"EvidCislo"_s].asString() + u' '
        + machine[u"Nazev"_s].asString();
    // The print leaves the list without its period (a subtree keeps its members).
    const auto putBack = qScopeGuard([this] {
        core::data::runShowingErrors(&m_context.prompt, [&] { m_list->drop(); });
        m_filter->setLit(false);
    });
    core::data::runShowingErrors(&m_context.prompt, [&] {
        // Its button filters the list to the period the user chooses.
        prints->frmParamTisk().registerDataset(u"DM.fftUdrzby"_s, &list);
        prints->choosePeriod(u"btnSudrzby"_s);
        prints->printList(list, subtree ? u"rSudrzbyUZEL"_s : u"rSudrzby"_s, title,
                          {{u"Datum"_s, tr("Datum"), 20},
                           {u"EvidCisloStroje"_s, tr("Evid.č."), 20},
                           {u"DruhUdrzby"_s, tr("Druh údržby"), 30},
                           {u"Popis40"_s, tr("Popis"), 50},
                           {u"CelkNakladyCalc"_s, tr("Náklady celkem"), 20},
                           {u"Trvani"_s, tr("Trvání"), 12},
                           {u"Prostoj"_s, tr("Prostoj"), 12}});
    });
}

void PerformedTab::LMDButton21Click()
{
    ui::forms::GridFindDialog::run(*m_grid, m_context.prompt, this);
}

} // namespace machines
