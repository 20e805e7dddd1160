/*
 * Supplies the work report register with its dataset and its screen description. cursor() adds the
 * worker's names and two computed fields to the ZakVyk reports, and declaration() lists them among
 * the columns by the same names. fulfilment() holds the percentage formula, kept separate so that
 * sums of hours can be put through it as well as single reports.
 */
#include "jobs/registers/WorkReportRegister.h"

#include "core/data/DataModules.h"
#include "core/data/TableDataset.h"
#include "core/modules/TDMLookUp.h"
#include "jobs/registers/RecordColumns.h"

#include <QCoreApplication>

using namespace Qt::StringLiterals;

namespace jobs {

namespace {

const char *const texts = "jobs::forms::TfrmEvidZakVyk";

// The names ending in LookUp or Calc exist only because cursor() adds them, so the two lists have
// to be changed together.
std::vector<ui::kit::ListColumn> columns()
{
    return recordColumns(
        {u"OsobniCislo"_s, u"JmenoLookUp"_s, u"PrijmeniLookUp"_s,  u"Datum"_s,
         u"CisZak"_s,      u"CisVykres"_s,   u"CasStart"_s,        u"CasKon"_s,
         u"PlanHodin"_s,   u"Hodin"_s,       u"RozdilHodinCalc"_s, u"Pozn"_s,
         u"PorOp"_s,       u"TypOp"_s,       u"PlneniCalc"_s,      u"IDstroje"_s,
         u"IDprof"_s,      u"ProfPC"_s,      u"JePlan"_s,          u"JeUdrzba"_s,
         u"Uco"_s,         u"PocetKs"_s,     u"Zmetky"_s,          u"DatCasZapis"_s});
}

} // namespace

std::unique_ptr<core::data::TableDataset>
WorkReportRegister::cursor(core::db::Connection &connection, core::data::DataModules &modules)
{
    using core::data::FieldType;
    auto reports = std::make_unique<core::data::TableDataset>(
        connection, *modules.context().tables(u"ZakVyk"_s), u"tblEvidZakVyk"_s);
    reports->setIndexName(u"byOsobniCislo"_s);
    reports->setFilterCompiler(modules.context().filterCompiler);
    auto &lookUp = modules.get<core::modules::TDMLookUp>();
    // The names come from a dataset owned by the shared lookup module and not by this register, so
    // that module has to outlive the cursor.
    reports->addLookupField(u"JmenoLookUp"_s, FieldType::String, 15, lookUp.fftPracovniciLU,
                            u"OsobniCislo"_s, u"Jmeno"_s);
    reports->addLookupField(u"PrijmeniLookUp"_s, FieldType::String, 15, lookUp.fftPracovniciLU,
                            u"OsobniCislo"_s, u"Prijmeni"_s);
    reports->addCalculatedField(u"RozdilHodinCalc"_s, FieldType::Float);
    reports->addCalculatedField(u"PlneniCalc"_s, FieldType::String, 12);
    // The difference is positive when the work took less than planned: 8 planned and 6 reported
    // give 2, and 10 reported give -2.
    reports->events.onCalcFields += [](core::data::Dataset &report) {
        const double planned = report[u"PlanHodin"_s].asFloat();
        const double hours = report[u"Hodin"_s].asFloat();
        report[u"RozdilHodinCalc"_s] = planned - hours;
        report[u"PlneniCalc"_s] = fulfilment(planned, hours);
    };
    return reports;
}

// With 8 planned hours, 6 reported give 2 / 8 * 100 + 100 = "125.00 %" and 10 give "75.00 %". More
// than twice the plan turns negative: 20 hours give "-50.00 %".
QVariant WorkReportRegister::fulfilment(double planned, double hours)
{
    if (planned <= 0)
        return {};
    // QString::number() writes a decimal point whatever the locale. The outer QString turns the
    // concatenation into a plain string, which QVariant can hold even where + builds a temporary
    // expression type.
    return QString(QString::number((planned - hours) / planned * 100 + 100, 'f', 2) + u" %"_s);
}

ui::kit::RegisterDeclaration WorkReportRegister::declaration(core::data::TableDataset &reports)
{
    ui::kit::RegisterDeclaration d;
    d.formName = u"TfrmEvidZakVyk"_s;
    d.master = &reports;
    d.keyField = u"OsobniCislo"_s;
    d.tabs = {ui::kit::RegisterTab{
        .name = listTab, .caption = QT_TRANSLATE_NOOP("jobs::forms::TfrmEvidZakVyk", " Výkazy")}};
    d.context = texts;
    d.list = {
        .page = listTab,
        .grid = u"SMDBGrid1"_s,
        .columns = columns(),
        .sort = {{u"CisVykres"_s, u"byCisVykres"_s}, {u"OsobniCislo"_s, u"byOsobniCislo"_s}},
        .locateField = u"OsobniCislo"_s,
        .locateTitle = QT_TRANSLATE_NOOP("jobs::forms::TfrmEvidZakVyk", "Osobní č."),
        .filter = {.lamp = u"btnFiltr"_s},
    };
    return d;
}

} // namespace jobs
