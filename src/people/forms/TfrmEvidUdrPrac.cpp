#include "people/forms/TfrmEvidUdrPrac.h"

#include "core/app/AppContext.h"
#include "core/app/Prompt.h"
#include "core/app/TabRegistry.h"
#include "core/data/DataContext.h"
#include "core/data/DataModules.h"
#include "core/data/ErrorDisplay.h"
#include "core/data/TableDataset.h"
#include "core/login/RoleRights.h"
#include "core/modules/TDM.h"
#include "core/modules/TDMLookUp.h"
#include "core/db/SaveScope.h"
#include "core/services/forms/WaitCursor.h"
#include "shell/Shell.h"
#include "ui/forms/GridPopupMenu.h"
#include "core/services/Money.h"
#include "people/forms/FilterClearsPrintPeriod.h"
#include "people/time/DayNightSplit.h"
#include "people/forms/RegisterListOutputs.h"
#include "people/forms/WorkerListReport.h"
#include "reporting/forms/ReportingServices.h"
#include "reporting/forms/FilteredListPrint.h"
#include "ui/forms/DatasetGrid.h"
#include "ui/forms/ScreenServices.h"
#include "ui/grid/GridColumn.h"

#include <QAction>
#include <QBoxLayout>
#include <QCoreApplication>
#include <QMenu>
#include <QPushButton>
#include <QToolButton>

using namespace Qt::StringLiterals;

namespace people {

namespace {

constexpr const char *translationContext = "people::TfrmEvidUdrPrac";
using Button = ui::kit::NavigatorActions::Button;

// The description without its line breaks, short enough for one grid cell.
QString oneLine(QString text)
{
    text.remove(u'\r');
    text.remove(u'\n');
    return text.left(255);
}

std::unique_ptr<core::data::TableDataset> listOf(core::AppContext &context)
{
    using core::data::FieldType;
    auto &modules = ui::forms::dataModules(context);
    auto rows = std::make_unique<core::data::TableDataset>(
        context.connection, *modules.context().tables(u"UdrzbyPrac"_s), u"tblUdrzbyPracAll"_s);
    rows->setIndexName(u"byOC&Datum"_s);
    rows->setFilterCompiler(modules.context().filterCompiler);
    rows->setReadOnly(true);
    rows->field(u"Hodiny"_s).setDisplayFormat(u"0.00"_s);
    for (const QString &bound : {u"CasOd"_s, u"CasDo"_s})
        rows->field(bound).setDisplayFormat(u"hh:mm"_s);
    auto &lookUp = modules.get<core::modules::TDMLookUp>();
    const auto look = [&](const QString &name, FieldType type, int size,
                          core::data::TableDataset &source, const QString &key,
                          const QString &result) {
        rows->addLookupField(name, type, size, source, key, result);
    };
    look(u"JmenoLookUp"_s, FieldType::String, 15, lookUp.fftPracovniciLU, u"OsobniCislo"_s,
         u"Jmeno"_s);
    look(u"PrijmeniLookUp"_s, FieldType::String, 20, lookUp.fftPracovniciLU, u"OsobniCislo"_s,
         u"Prijmeni"_s);
    look(u"NazevStrojeLookUp"_s, FieldType::String, 40, lookUp.fftStrojeLU, u"IDstroje"_s,
         u"Nazev"_s);
    look(u"BodOdstavkyLookUp"_s, FieldType::String, 10, lookUp.fftStrojeLU, u"IDstroje"_s,
         u"BodOdstavky"_s);
    look(u"Str05calc"_s, FieldType::String, 40, lookUp.fftStrojeLU, u"IDstroje"_s, u"Str05"_s);
    look(u"Str01calc"_s, FieldType::String, 40, lookUp.fftStrojeLU, u"IDstroje"_s, u"Str01"_s);
    look(u"JineEvidCisloCalc"_s, FieldType::String, 30, lookUp.fftStrojeLU, u"IDstroje"_s,
         u"JineEvidCislo"_s);
    const QString record = u"IDstroje;IDprof;ProfPC"_s;
    look(u"Popis40LookUp"_s, FieldType::String, 40, lookUp.fftUdrzbyLU, record, u"Popis40"_s);
    look(u"PorHlasLookUp"_s, FieldType::Integer, 0, lookUp.fftUdrzbyLU, record, u"PorHlas"_s);
    look(u"JeNPcalc"_s, FieldType::Boolean, 0, lookUp.fftUdrzbyLU, record, u"JeNP"_s);
    look(u"NaklStredNazevCalc"_s, FieldType::String, 40, lookUp.fftNaklStrediskaLU,
         u"NaklStredisko"_s, u"Nazev"_s);
    look(u"Popis40DrUdrCalc"_s, FieldType::String, 40, lookUp.fftStupneUdrzbyLU, u"IDprof"_s,
         u"Popis40"_s);
    look(u"ProfsNazevLookUp"_s, FieldType::String, 30, lookUp.nxProfeseLU, u"KodProfs"_s,
         u"NazevProfs"_s);
    look(u"JeProduktivLookUp"_s, FieldType::Boolean, 0, lookUp.nxTypyPraceLU, u"TypPrace"_s,
         u"JeProduktiv"_s);
    rows->addCalculatedField(u"PopisCalc"_s, FieldType::String, 255);
    rows->addCalculatedField(u"CelkemKcCalc"_s, FieldType::Float);
    rows->field(u"CelkemKcCalc"_s).setDisplayFormat(u"0.00"_s);
    // The row's hours in its worker's day and night sum of the list print.
    for (const QString &shift : {u"Smena1Calc"_s, u"Smena2Calc"_s}) {
        rows->addCalculatedField(shift, FieldType::Float);
        rows->field(shift).setDisplayFormat(u"0.00"_s);
    }
    // The row's hours when its work type is productive (the productivity).
    rows->addCalculatedField(u"ProduktivniHodinyCalc"_s, FieldType::Float);
    rows->events.onCalcFields += [](core::data::Dataset &row) {
        row.field(u"ProduktivniHodinyCalc"_s)
            .setValue(row.field(u"JeProduktivLookUp"_s).asBool()
                          ? row.field(u"Hodiny"_s).value().toDouble()
                          : 0.0);
        const people::time::ShiftHours shifts = people::time::shiftHoursOfWorkRow(
            row.field(u"CasOd"_s).asTime(), row.field(u"CasDo"_s).asTime(),
            row.field(u"Hodiny"_s).value().toDouble());
        row.field(u"Smena1Calc"_s).setValue(shifts.day);
        row.field(u"Smena2Calc"_s).setValue(shifts.night);
        row.field(u"PopisCalc"_s).setValue(oneLine(row.field(u"Popis"_s).asString()));
        row.field(u"CelkemKcCalc"_s)
            .setValue(row.field(u"HodSazba"_s).asMoney().toDouble()
                      * row.field(u"Hodiny"_s).value().toDouble());
    };
    return rows;
}

ui::kit::RegisterDeclaration declaration(core::data::TableDataset &rows)
{
    ui::kit::RegisterDeclaration d;
    d.formName = u"TfrmEvidUdrPrac"_s;
    d.master = &rows;
    d.keyField = u"OsobniCislo"_s;
    d.context = translationContext;
    d.tabs = {
        ui::kit::RegisterTab{.name = u"tsPracovnici"_s,
                             .caption = QT_TRANSLATE_NOOP("people::TfrmEvidUdrPrac", " Pracovníci"),
                             .datasets = {&rows}}};
    d.list = {
        .page = u"tsPracovnici"_s,
        .grid = u"SMDBGrid2"_s,
        .columns =
            {{u"OsobniCislo"_s, QT_TRANSLATE_NOOP("people::TfrmEvidUdrPrac", "Osobní č."), 7},
             {u"JmenoLookUp"_s, QT_TRANSLATE_NOOP("people::TfrmEvidUdrPrac", "Jméno"), 10},
             {u"PrijmeniLookUp"_s, QT_TRANSLATE_NOOP("people::TfrmEvidUdrPrac", "Příjmení"), 14},
             {u"Datum"_s, QT_TRANSLATE_NOOP("people::TfrmEvidUdrPrac", "Datum"), 10},
             {u"IDstroje"_s, QT_TRANSLATE_NOOP("people::TfrmEvidUdrPrac", "Evid č."), 12},
             {u"NazevStrojeLookUp"_s, QT_TRANSLATE_NOOP("people::TfrmEvidUdrPrac", "Název stroje"),
              25},
             {u"IDprof"_s, QT_TRANSLATE_NOOP("people::TfrmEvidUdrPrac", "Druh údržby"), 15},
             {u"ProfPC"_s, QT_TRANSLATE_NOOP("people::TfrmEvidUdrPrac", "PC"), 5},
             {u"Hodiny"_s, QT_TRANSLATE_NOOP("people::TfrmEvidUdrPrac", "ČlovHodin"), 7},
             {u"Minuty"_s, QT_TRANSLATE_NOOP("people::TfrmEvidUdrPrac", "Minuty"), 6},
             {u"HodSazba"_s, nullptr, 8},
             {u"KodProfs"_s, QT_TRANSLATE_NOOP("people::TfrmEvidUdrPrac", "Profese"), 6},
             {u"ProfsNazevLookUp"_s, QT_TRANSLATE_NOOP("people::TfrmEvidUdrPrac", "Název profese"),
              20},
             {u"ZodOsoba"_s, QT_TRANSLATE_NOOP("people::TfrmEvidUdrPrac", "Zod.osoba"), 5},
             {u"NaklStredisko"_s, QT_TRANSLATE_NOOP("people::TfrmEvidUdrPrac", "Nákl.středisko"),
              10},
             {u"Utvar"_s, QT_TRANSLATE_NOOP("people::TfrmEvidUdrPrac", "Útvar"), 10},
             {u"CasOd"_s, nullptr, 6},
             {u"CasDo"_s, nullptr, 6},
             {u"Smena"_s, QT_TRANSLATE_NOOP("people::TfrmEvidUdrPrac", "Smena"), 4},
             {u"TypPrace"_s, QT_TRANSLATE_NOOP("people::TfrmEvidUdrPrac", "Typ  práce"), 5},
             {u"JeProduktivLookUp"_s,
              QT_TRANSLATE_NOOP("people::TfrmEvidUdrPrac", "Produktivní práce?"), 5},
             {u"Popis40LookUp"_s, QT_TRANSLATE_NOOP("people::TfrmEvidUdrPrac", "Popis údržby"), 25},
             {u"PorHlasLookUp"_s, QT_TRANSLATE_NOOP("people::TfrmEvidUdrPrac", "Hlášení"), 7},
             {u"PopisCalc"_s, QT_TRANSLATE_NOOP("people::TfrmEvidUdrPrac", "Popis"), 40},
             {u"AktTeam"_s, nullptr, 5},
             {u"KodProfsPrac"_s, QT_TRANSLATE_NOOP("people::TfrmEvidUdrPrac", "Profese prac."), 5},
             {u"BodOdstavkyLookUp"_s, QT_TRANSLATE_NOOP("people::TfrmEvidUdrPrac", "Bod odstávky"),
              8},
             {u"MaxBodu"_s, QT_TRANSLATE_NOOP("people::TfrmEvidUdrPrac", "Max.bodů"), 5},
             {u"DosBodu"_s, QT_TRANSLATE_NOOP("people::TfrmEvidUdrPrac", "Dosaženo bodů"), 5},
             {u"JeDotazBRC"_s, QT_TRANSLATE_NOOP("people::TfrmEvidUdrPrac", "Dotaz"), 5},
             {u"JeFix"_s, nullptr, 5},
             {u"TypOpr1"_s, nullptr, 8},
             {u"TypOpr2"_s, nullptr, 8},
             {u"TypOpr3"_s, nullptr, 8},
             {u"TypOpr4"_s, nullptr, 8},
             {u"TypOpr5"_s, nullptr, 8},
             {u"TypOpr6"_s, nullptr, 8},
             {u"Pripl"_s, QT_TRANSLATE_NOOP("people::TfrmEvidUdrPrac", "Příplatek"), 4},
             {u"CelkemKcCalc"_s, QT_TRANSLATE_NOOP("people::TfrmEvidUdrPrac", "Celkem Kč"), 10},
             {u"NaklStredNazevCalc"_s,
              QT_TRANSLATE_NOOP("people::TfrmEvidUdrPrac", "Nákl.středisko název"), 20},
             {u"DPH"_s, nullptr, 5},
             {u"RizikoS"_s, QT_TRANSLATE_NOOP("people::TfrmEvidUdrPrac", "Riziko"), 8},
             {u"Popis40DrUdrCalc"_s,
              QT_TRANSLATE_NOOP("people::TfrmEvidUdrPrac", "Popis druhu údržby"), 20},
             {u"JeNPcalc"_s,
              QT_TRANSLATE_NOOP("people::TfrmEvidUdrPrac", "Vícedenní (nedokončená) ?"), 5},
             {u"Str05calc"_s, QT_TRANSLATE_NOOP("people::TfrmEvidUdrPrac", "Str05"), 10},
             {u"Str01calc"_s, QT_TRANSLATE_NOOP("people::TfrmEvidUdrPrac", "Str01"), 10},
             {u"JineEvidCisloCalc"_s, QT_TRANSLATE_NOOP("people::TfrmEvidUdrPrac", "Jiné evid.č."),
              12}},
        .designReadOnly = true,
        // The columns with an index of their own; the others keep the order.
        .sort = {{u"OsobniCislo"_s, u"byOC&Datum"_s},
                 {u"Datum"_s, u"byDatum"_s},
                 {u"IDstroje"_s, u"byStroj"_s},
                 {u"TypPrace"_s, u"byTypPrace"_s},
                 {u"AktTeam"_s, u"byAktTeam"_s},
                 {u"KodProfsPrac"_s, u"byKodProfsPrac"_s},
                 {u"NaklStredisko"_s, u"byNS"_s}},
        .locateField = u"OsobniCislo"_s,
        .locateTitle = QT_TRANSLATE_NOOP("people::TfrmEvidUdrPrac", "Osobní č."),
        .navigator = u"DBNavigator1"_s,
        .buttons = {Button::First, Button::Prior, Button::Next, Button::Last, Button::Refresh},
        .filter = {.lamp = u"btnFiltr"_s},
        .okInPicker = false,
    };
    return d;
}

} // namespace

TfrmEvidUdrPrac::TfrmEvidUdrPrac(shell::Shell &shell, core::AppContext &context, QWidget *owner)
    : TfrmEvidUdrPrac(shell, context, owner, listOf(context))
{
}

TfrmEvidUdrPrac::TfrmEvidUdrPrac(shell::Shell &shell, core::AppContext &context, QWidget *owner,
                                 std::unique_ptr<core::data::TableDataset> rows)
    : RegisterWindow(declaration(*rows), context, owner)
    , m_shell(shell)
    , m_rows(own(std::move(rows)))
{
    setObjectName(u"TfrmEvidUdrPrac"_s);
    setWindowTitle(tr("Evidence provedených údržeb - PRACOVNÍCI"));
    ui::forms::DatasetGrid *grid = masterGrid();
    for (const QString &summed : {u"Hodiny"_s, u"Minuty"_s}) {
        if (const int index = grid->columns().indexOfField(summed); index >= 0)
            grid->columns()[index].footerType = ui::grid::FooterType::Sum;
    }
    core::data::runShowingErrors(&context.prompt, [this] { m_rows.open(); });

    QHBoxLayout *bar = listBarRow();
    auto *totals = new QPushButton(tr("CalculateTotals"), listBar());
    totals->setObjectName(u"CalculateTotals1"_s);
    connect(totals, &QPushButton::clicked, this, &TfrmEvidUdrPrac::PrepocetFooter);
    bar->addWidget(totals);
    addListOutputs(*this, context, m_rows, printKey, windowTitle(), [this] { print(); });
    m_calculateTotalsButton = totals;
    if (auto *printMenu = findChild<QMenu *>(u"PopupMenuTisk"_s))
        addContributed(*printMenu, contributedPrints);
    clearPrintPeriodOnFilter(*this, context, true);
    hideCosts();
    QMenu *popup = grid->popupMenu();
    popup->addSeparator();
    QAction *teams = popup->addAction(tr("Refresh AktTeam dle číselníku pracovníků"), this,
                                      &TfrmEvidUdrPrac::refreshTeams);
    teams->setObjectName(u"RefreshAktTeam"_s);
    teams->setEnabled(isAdministrator());
    addContributed(*popup, contributedGridItems);
    // Every new reading of the list (a filter, a refresh) recounts.
    connect(&m_rows, &core::data::Dataset::resetDone, this, &TfrmEvidUdrPrac::PrepocetFooter);
    PrepocetFooter();
    resize(1100, 600);
}

void TfrmEvidUdrPrac::addContributed(QMenu &menu, const QString &name)
{
    const core::TabRegistry *contributed = core::contributedTabsOf(context());
    if (!contributed)
        return;
    // The statistics over these rows belong to an area above this one: it
    // hands over a menu whose items join the register's own.
    if (QWidget *items =
            contributed->build<TfrmEvidUdrPrac>(u"TfrmEvidUdrPrac"_s, name, menu, *this);
        items && !items->actions().isEmpty()) {
        menu.addSeparator();
        menu.addActions(items->actions());
    }
}

void TfrmEvidUdrPrac::PrepocetFooter()
{
    ui::forms::DatasetGrid *grid = masterGrid();
    core::data::runShowingErrors(&context().prompt, [&] {
        // Read no further than the limit: a long list is never counted whole.
        while (m_rows.canFetchMore() && m_rows.fetchedCount() < footerLimit)
            m_rows.fetchMore();
        const bool few =
            m_rows.isActive() && !m_rows.canFetchMore() && m_rows.fetchedCount() < footerLimit;
        grid->setExOptions(few ? grid->exOptions() | ui::forms::TSMDBGrid::eoShowFooter
                               : grid->exOptions() & ~ui::forms::TSMDBGrid::eoShowFooter);
        m_calculateTotalsButton->setEnabled(few);
        if (few)
            grid->CalculateTotals(false);
    });
}

void TfrmEvidUdrPrac::hideCosts()
{
    core::modules::TDM &dm = ui::forms::dataModules(context()).get<core::modules::TDM>();
    if (!core::login::RoleRights::load(context().connection, dm.loggedUserRole())
             .right(u"SkrytNaklady"_s))
        return;
    if (auto *prints = findChild<QToolButton *>(u"btnTisk"_s))
        prints->setVisible(false);
    ui::forms::DatasetGrid *grid = masterGrid();
    const auto hide = [grid] {
        for (const QString &cost : {u"HodSazba"_s, u"CelkemKcCalc"_s})
            if (const int index = grid->columns().indexOfField(cost); index >= 0)
                grid->columns()[index].visible = false;
        grid->applyLayout();
    };
    hide();
    // The grid editor may show every column: the costs go again after it.
    connect(grid, &ui::forms::TSMDBGrid::layoutEdited, this, hide);
}

void TfrmEvidUdrPrac::refreshTeams()
{
    if (!isAdministrator())
        return;
    if (!m_rows.isFiltered() || m_rows.filterText().trimmed().isEmpty()) {
        context().prompt.message(tr("Nastavte filtr."), core::Prompt::Icon::Information,
                                 u"VELMARIS"_s);
        return;
    }
    if (!m_shell.gates.ServisniProcedura(u"frmEvidUdrPrac.RefreshAktTeam"_s))
        return;
    bool done = false;
    core::data::runShowingErrors(&context().prompt, [&] {
        // A second cursor under the list's filter: the list is not repainted
        // per row, and every change is one transaction.
        auto &modules = ui::forms::dataModules(context());
        core::data::TableDataset rows(context().connection, m_rows.table(),
                                      u"tblUdrzbyPracAllProc"_s);
        rows.setIndexName(u"byOC&Datum"_s);
        rows.setFilterCompiler(modules.context().filterCompiler);
        rows.setFilterText(m_rows.filterText());
        rows.setFiltered(true);
        rows.addLookupField(u"AktTeamCalc"_s, core::data::FieldType::String, 5,
                            modules.get<core::modules::TDMLookUp>().fftPracovniciLU,
                            u"OsobniCislo"_s, u"AktTeam"_s);
        const core::services::WaitCursor wait;
        rows.open();
        core::db::SaveScope scope(context().connection);
        for (rows.first(); !rows.eof(); rows.next()) {
            const QString team = rows[u"AktTeamCalc"_s].asString();
            if (!rows[u"AktTeam"_s].asString().isEmpty() || team.isEmpty())
                continue;
            rows.edit();
            rows[u"AktTeam"_s].setValue(team);
            rows.post();
        }
        scope.commit();
        done = true;
    });
    m_rows.refresh();
    if (done)
        context().prompt.message(tr("Hotovo"));
}

void TfrmEvidUdrPrac::opened(const core::ScreenCall &call)
{
    RegisterWindow::opened(call);
    PrepocetFooter();
}

const QString TfrmEvidUdrPrac::printKey = QStringLiteral("UdrzbyPrac");

std::vector<reporting::ListColumn> TfrmEvidUdrPrac::printColumns()
{
    return {
        {u"OsobniCislo"_s, QCoreApplication::translate("people::TfrmEvidUdrPrac", "Osobní.č."), 14},
        {u"JmenoLookUp"_s, QCoreApplication::translate("people::TfrmEvidUdrPrac", "Jméno"), 20},
        {u"PrijmeniLookUp"_s, QCoreApplication::translate("people::TfrmEvidUdrPrac", "Příjmení"),
         26},
        {u"Datum"_s, QCoreApplication::translate("people::TfrmEvidUdrPrac", "Datum"), 20},
        {u"IDstroje"_s, QCoreApplication::translate("people::TfrmEvidUdrPrac", "Evid.č."), 22},
        {u"NazevStrojeLookUp"_s,
         QCoreApplication::translate("people::TfrmEvidUdrPrac", "Název stroje"), 45},
        {u"IDprof"_s, QCoreApplication::translate("people::TfrmEvidUdrPrac", "Druh údržby"), 25},
        {u"ProfPC"_s, QCoreApplication::translate("people::TfrmEvidUdrPrac", "PC"), 10},
        {u"Hodiny"_s, QCoreApplication::translate("people::TfrmEvidUdrPrac", "ČlovHodin"), 15,
         u"0.00"_s, Qt::AlignRight | Qt::AlignVCenter},
        {u"Minuty"_s, QCoreApplication::translate("people::TfrmEvidUdrPrac", "Minuty"), 12},
        {u"TypPrace"_s, QCoreApplication::translate("people::TfrmEvidUdrPrac", "Typ práce"), 12}};
}

reporting::ListTotals TfrmEvidUdrPrac::printTotals()
{
    return {
        u"Hodiny"_s,
        {u"OsobniCislo"_s},
        {{u"Smena1Calc"_s, QCoreApplication::translate("people::TfrmEvidUdrPrac", "směna1")},
         {u"Smena2Calc"_s, QCoreApplication::translate("people::TfrmEvidUdrPrac", "směna2")},
         {u"MaxBodu"_s, QCoreApplication::translate("people::TfrmEvidUdrPrac", "Max.bodů")},
         {u"DosBodu"_s, QCoreApplication::translate("people::TfrmEvidUdrPrac", "Dosaženo bodů")}}};
}

std::unique_ptr<core::data::TableDataset> TfrmEvidUdrPrac::workRows(core::AppContext &context)
{
    return listOf(context);
}

void TfrmEvidUdrPrac::print()
{
    if (reporting::ReportingServices *services = reporting::printsOf(context()))
        workerListReport(*services, m_rows, windowTitle());
    reporting::printFilteredListForPeriod(context(), m_rows, u"Datum"_s, printKey, windowTitle(),
                                          printColumns(), QPageLayout::Landscape, printTotals());
}

} // namespace people
