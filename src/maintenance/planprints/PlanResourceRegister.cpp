/*
 * Describes the two registers of planned resources, one for materials and one for workers, from a
 * single Kind value. Names, table, columns and sort orders branch on Kind, so the same Kind has to
 * go through each call made for one register. addNames puts lookup and calculated fields on the
 * dataset, and the column lists used by declaration refer to those fields by name. withPeriod
 * stands apart: it only joins a date range to a filter text.
 */
#include "maintenance/planprints/PlanResourceRegister.h"

#include "core/data/DataModules.h"
#include "core/data/Field.h"
#include "core/data/TableDataset.h"
#include "core/modules/TDMLookUp.h"

#include <QCoreApplication>

using namespace Qt::StringLiterals;

namespace maintenance::planprints {

namespace {

// Writes the date as a quoted literal, day first: 5 March 2024 becomes '05.03.2024'. An invalid
// QDate formats to an empty text, which leaves just the two quotes.
QString quoted(const QDate &date)
{
    return u'\'' + date.toString(u"dd.MM.yyyy"_s) + u'\'';
}

// The NOOP macro only marks a caption for extraction and returns it unchanged. The translation has
// to happen later, under the same context that declaration puts in d.context. The two LookUp
// columns exist only after addNames has run for Material.
std::vector<ui::kit::ListColumn> materialColumns()
{
    return {{u"KodMat"_s, QT_TRANSLATE_NOOP("maintenance::TfrmEvidPlan", "Kód mat."), 15},
            {u"NazevMatLookUp"_s, QT_TRANSLATE_NOOP("maintenance::TfrmEvidPlan", "Název"), 30},
            {u"IDstroje"_s, QT_TRANSLATE_NOOP("maintenance::TfrmEvidPlan", "Evid.č."), 12},
            {u"NazevStrojeLookUp"_s, QT_TRANSLATE_NOOP("maintenance::TfrmEvidPlan", "Název stroje"),
             25},
            {u"IDprof"_s, QT_TRANSLATE_NOOP("maintenance::TfrmEvidPlan", "Druh údržby"), 15},
            {u"ProfPC"_s, QT_TRANSLATE_NOOP("maintenance::TfrmEvidPlan", "PC"), 5},
            {u"Mnozstvi"_s, QT_TRANSLATE_NOOP("maintenance::TfrmEvidPlan", "Množství"), 8},
            {u"Datum"_s, QT_TRANSLATE_NOOP("maintenance::TfrmEvidPlan", "Datum"), 10},
            {u"KodModul"_s, QT_TRANSLATE_NOOP("maintenance::TfrmEvidPlan", "Modul"), 12}};
}

// Columns with nullptr have no caption text of their own. PorHlas and Popis40calc are calculated
// fields filled by the handler in addNames, so they stay unset on rows without a failure report.
std::vector<ui::kit::ListColumn> workerColumns()
{
    return {{u"OsobniCislo"_s, QT_TRANSLATE_NOOP("maintenance::TfrmEvidPlan", "Osobní č."), 8},
            {u"JmenoLookUp"_s, QT_TRANSLATE_NOOP("maintenance::TfrmEvidPlan", "Jméno"), 12},
            {u"PrijmeniLookUp"_s, QT_TRANSLATE_NOOP("maintenance::TfrmEvidPlan", "Příjmení"), 15},
            {u"IDstroje"_s, QT_TRANSLATE_NOOP("maintenance::TfrmEvidPlan", "Evid.č."), 12},
            {u"NazevStrojeLookUp"_s, QT_TRANSLATE_NOOP("maintenance::TfrmEvidPlan", "Název stroje"),
             25},
            {u"IDprof"_s, QT_TRANSLATE_NOOP("maintenance::TfrmEvidPlan", "Druh údržby"), 15},
            {u"ProfPC"_s, QT_TRANSLATE_NOOP("maintenance::TfrmEvidPlan", "PC"), 5},
            {u"Hodiny"_s, QT_TRANSLATE_NOOP("maintenance::TfrmEvidPlan", "Hodiny"), 6},
            {u"KodProfs"_s, QT_TRANSLATE_NOOP("maintenance::TfrmEvidPlan", "Profese"), 6},
            {u"ProfsNazevLookUp"_s, QT_TRANSLATE_NOOP("maintenance::TfrmEvidPlan", "Název profese"),
             20},
            {u"Datum"_s, QT_TRANSLATE_NOOP("maintenance::TfrmEvidPlan", "Datum"), 10},
            {u"ZodOsoba"_s, QT_TRANSLATE_NOOP("maintenance::TfrmEvidPlan", "Zodpovědná osoba"), 5},
            {u"Minuty"_s, QT_TRANSLATE_NOOP("maintenance::TfrmEvidPlan", "Minuty"), 5},
            {u"JeFix"_s, nullptr, 4, {}, false},
            {u"TypPrace"_s, QT_TRANSLATE_NOOP("maintenance::TfrmEvidPlan", "Typ práce"), 10},
            {u"PorHlas"_s, nullptr, 8},
            {u"Popis40calc"_s, nullptr, 40}};
}

} // namespace

// Here, as in the three functions below, whatever is not Material gets the worker name, so a third
// Kind would silently pass as Workers.
QString PlanResourceRegister::formName(Kind kind)
{
    return kind == Kind::Material ? u"TfrmEvidPlanMat"_s : u"TfrmEvidPlanPrac"_s;
}

QString PlanResourceRegister::menuItem(Kind kind)
{
    return kind == Kind::Material ? u"MATERIL2"_s : u"PRACOVNCI3"_s;
}

QString PlanResourceRegister::reportKey(Kind kind)
{
    return kind == Kind::Material ? u"PlanMall"_s : u"PlanPall"_s;
}

QString PlanResourceRegister::tableName(Kind kind)
{
    return kind == Kind::Material ? u"PlanMat"_s : u"PlanPrac"_s;
}

// Adds the display fields to rows, and for workers also switches the index of planItems, a side
// effect its other users will see. A second call on the same dataset would add the fields and the
// calculation handler again.
void PlanResourceRegister::addNames(Kind kind, core::data::TableDataset &rows,
                                    core::data::DataModules &modules,
                                    core::data::TableDataset &planItems)
{
    using core::data::FieldType;
    auto &lookUp = modules.get<core::modules::TDMLookUp>();
    rows.addLookupField(u"NazevStrojeLookUp"_s, FieldType::String, 50, lookUp.fftStrojeLU,
                        u"IDstroje"_s, u"Nazev"_s);
    // The machine name above is common to both kinds. Material needs only one more lookup, so it
    // leaves before the worker fields, and planItems is not touched for it.
    if (kind == Kind::Material) {
        rows.addLookupField(u"NazevMatLookUp"_s, FieldType::String, 100, lookUp.fftMatCisLU,
                            u"KodMat"_s, u"NazevMat"_s);
        return;
    }
    rows.addLookupField(u"JmenoLookUp"_s, FieldType::String, 15, lookUp.fftPracovniciLU,
                        u"OsobniCislo"_s, u"Jmeno"_s);
    rows.addLookupField(u"PrijmeniLookUp"_s, FieldType::String, 15, lookUp.fftPracovniciLU,
                        u"OsobniCislo"_s, u"Prijmeni"_s);
    rows.addLookupField(u"ProfsNazevLookUp"_s, FieldType::String, 50, lookUp.nxProfeseLU,
                        u"KodProfs"_s, u"NazevProfs"_s);
    // The plan item's failure report, and the start of its text.
    planItems.setIndexName(u"byEC&IDprof&PC"_s);
    // Three values together identify the plan item: machine, kind of maintenance and PC. The index
    // on planItems is set before this lookup is added, and its parts run in the same order as the
    // key fields here.
    rows.addLookupField(u"PlanPorHlasLookUp"_s, FieldType::Integer, 0, planItems,
                        u"IDstroje;IDprof;ProfPC"_s, u"PorHlas"_s);
    rows.addCalculatedField(u"PorHlas"_s, FieldType::Integer);
    // A lookup keyed by another lookup: the row leads to its plan item, the item to its report
    // number, and that number to the report's text. PlanPorHlasLookUp therefore has to be declared
    // first.
    rows.addLookupField(u"HlaseniPopisLookUp"_s, FieldType::Memo, 0, lookUp.fftHlaseniLU,
                        u"PlanPorHlasLookUp"_s, u"Popis"_s);
    rows.addCalculatedField(u"Popis40calc"_s, FieldType::String, 40);
    // The handler captures nothing and works only on the row it is handed, so it holds no
    // reference to the arguments of addNames.
    rows.events.onCalcFields += [](core::data::Dataset &row) {
        const int report = row[u"PlanPorHlasLookUp"_s].asInt();
        // Zero stands for a plan item without a report. Leaving here keeps both calculated fields
        // unset instead of showing a 0 in the list.
        if (report == 0)
            return;
        row[u"PorHlas"_s] = report;
        // The cut matches the size of 40 the field was declared with: a text of 55 characters
        // keeps its first 40, a shorter one stays whole.
        row[u"Popis40calc"_s] = row[u"HlaseniPopisLookUp"_s].asString().left(40);
    };
}

// Fills the declaration by value except for master, which is the address of rows. The dataset must
// therefore outlive the declaration and whatever is built from it.
ui::kit::RegisterDeclaration PlanResourceRegister::declaration(Kind kind,
                                                               core::data::TableDataset &rows)
{
    using Button = ui::kit::NavigatorActions::Button;
    const bool material = kind == Kind::Material;
    ui::kit::RegisterDeclaration d;
    d.formName = formName(kind);
    d.master = &rows;
    d.keyField = material ? u"KodMat"_s : u"OsobniCislo"_s;
    d.tabs = {ui::kit::RegisterTab{
        .name = listTab,
        .caption = material ? QT_TRANSLATE_NOOP("maintenance::TfrmEvidPlan", " Materiál")
                            : QT_TRANSLATE_NOOP("maintenance::TfrmEvidPlan", " Pracovníci")}};
    d.context = "maintenance::TfrmEvidPlan";
    // Each sort entry pairs a column with the name of an index on the table. The first entry
    // differs by kind: materials start with the machine under byDefault, workers with the personal
    // number under byOC&Datum.
    d.list = {
        .page = listTab,
        .grid = u"SMDBGrid1"_s,
        .columns = material ? materialColumns() : workerColumns(),
        .designReadOnly = true,
        .sort = material ? std::vector<ui::kit::SortColumn>{{u"IDstroje"_s, u"byDefault"_s},
                                                            {u"KodMat"_s, u"byKod&Datum"_s}}
                         : std::vector<ui::kit::SortColumn>{{u"OsobniCislo"_s, u"byOC&Datum"_s},
                                                            {u"IDstroje"_s, u"byDefault"_s}},
        .locateField = material ? u"KodMat"_s : u"OsobniCislo"_s,
        .locateTitle = material ? QT_TRANSLATE_NOOP("maintenance::TfrmEvidPlan", "Kód mat.")
                                : QT_TRANSLATE_NOOP("maintenance::TfrmEvidPlan", "Osobní č."),
        .navigator = u"DBNavigator1"_s,
        .buttons = {Button::First, Button::Prior, Button::Next, Button::Last, Button::Refresh},
        .count = u"JvDBStatusLabel1"_s,
        .countName = material ? u"tblPlanMatAll"_s : u"tblPlanPracAll"_s,
        .filter = {.lamp = u"btnFiltr"_s},
    };
    return d;
}

// Both ends of the period are included. With the filter A = 1 OR B = 2 and March 2024 the result
// is (A = 1 OR B = 2) AND [Datum] <= '31.03.2024' AND [Datum] >= '01.03.2024'. A filter of blanks
// only counts as none, since empty brackets would not be a valid condition.
QString PlanResourceRegister::withPeriod(const QString &filter, const QDate &from, const QDate &to)
{
    const QString period = u"[Datum] <= "_s + quoted(to) + u" AND [Datum] >= "_s + quoted(from);
    // Bracketed, so a top-level OR of the filter cannot escape the period.
    return filter.trimmed().isEmpty() ? period : u'(' + filter + u") AND "_s + period;
}

} // namespace maintenance::planprints
