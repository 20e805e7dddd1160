/*
 * Builds the cursors behind a list of operations and describes the list shown over them. cursors()
 * joins three look-up sources to the operations cursor and adds a computed plan total;
 * declaration() names those added fields next to the table's own, so it needs a cursor prepared
 * that way. The piece count is looked up for the computation and has no column in the list.
 */
#include "jobs/registers/OperationRegister.h"

#include "core/data/DataModules.h"
#include "core/data/TableDataset.h"
#include "jobs/registers/RecordColumns.h"

#include <QCoreApplication>

using namespace Qt::StringLiterals;

namespace jobs {

namespace {

// The translation macros below repeat this text because lupdate reads the context from a literal,
// not from a variable.
const char *const texts = "jobs::forms::TfrmEvidZakOp";

// The order here is the order of the grid's columns. Fields ending in Calc are the ones cursors()
// adds.
std::vector<ui::kit::ListColumn> columns()
{
    return recordColumns(
        {u"CisZak"_s,           u"CisVykres"_s,   u"Por"_s,       u"TypOp"_s,
         u"NazevOp"_s,          u"Pozn"_s,        u"PlanHodin"_s, u"RealHodin"_s,
         u"PlanHodinSumCalc"_s, u"JeKon"_s,       u"IDprof"_s,    u"NadPlan"_s,
         u"PodPlan"_s,          u"CisSumObj"_s,   u"Zadavatel"_s, u"Datum"_s,
         u"NazevZakCalc"_s,     u"NazevRCalc"_s,  u"IDradyZak"_s, u"NazevRadyZakCalc"_s,
         u"JeSpotrMat"_s,       u"RelPredstih"_s, u"AktTermin"_s});
}

// The table's name is appended to keep the cursor names apart: ZakH gives tblEvidZakOpZakH, beside
// the main tblEvidZakOp.
std::unique_ptr<core::data::TableDataset> source(core::db::Connection &connection,
                                                 core::data::DataModules &modules,
                                                 const QString &table, const QString &index)
{
    auto cursor = std::make_unique<core::data::TableDataset>(
        connection, *modules.context().tables(table), u"tblEvidZakOp"_s + table);
    cursor->setIndexName(index);
    return cursor;
}

} // namespace

OperationRegister::Cursors OperationRegister::cursors(core::db::Connection &connection,
                                                      core::data::DataModules &modules)
{
    using core::data::FieldType;
    Cursors c;
    c.jobs = source(connection, modules, u"ZakH"_s, u"byDefault"_s);
    c.parts = source(connection, modules, u"ZakR"_s, u"byCisZak"_s);
    // No named index is given; the order by ID set next serves the look-up, which comes with the
    // operation's IDradyZak.
    c.series = source(connection, modules, u"RadyZak"_s, {});
    c.series->setIndexFieldNames(u"ID"_s);
    c.operations = std::make_unique<core::data::TableDataset>(
        connection, *modules.context().tables(u"ZakOp"_s), u"tblEvidZakOp"_s);
    core::data::TableDataset &operations = *c.operations;
    operations.setIndexName(u"byDefault"_s);
    operations.setFilterCompiler(modules.context().filterCompiler);
    operations.addLookupField(u"NazevZakCalc"_s, FieldType::String, 40, *c.jobs, u"CisZak"_s,
                              u"NazevZak"_s);
    // One drawing can occur in several jobs, so a sub-assembly is found by job and drawing
    // together.
    operations.addLookupField(u"NazevRCalc"_s, FieldType::String, 40, *c.parts,
                              u"CisZak;CisVykres"_s, u"NazevR"_s);
    operations.addLookupField(u"PocetKsLookUp"_s, FieldType::Float, 0, *c.parts,
                              u"CisZak;CisVykres"_s, u"PocetKs"_s);
    operations.addLookupField(u"NazevRadyZakCalc"_s, FieldType::String, 50, *c.series,
                              u"IDradyZak"_s, u"Nazev"_s);
    operations.addCalculatedField(u"PlanHodinSumCalc"_s, FieldType::Float);
    // Depends on the PocetKsLookUp field added above: 1.5 planned hours and 4 pieces give 6. The
    // handler captures nothing and works on the dataset passed to it, so it stays valid once the
    // cursors are moved to the caller.
    operations.events.onCalcFields += [](core::data::Dataset &operation) {
        operation[u"PlanHodinSumCalc"_s] =
            operation[u"PlanHodin"_s].asFloat() * operation[u"PocetKsLookUp"_s].asFloat();
    };
    return c;
}

ui::kit::RegisterDeclaration OperationRegister::declaration(core::data::TableDataset &operations)
{
    ui::kit::RegisterDeclaration d;
    d.formName = u"TfrmEvidZakOp"_s;
    d.master = &operations;
    d.keyField = u"CisZak"_s;
    d.tabs = {ui::kit::RegisterTab{
        .name = listTab, .caption = QT_TRANSLATE_NOOP("jobs::forms::TfrmEvidZakOp", " Operace")}};
    d.context = texts;
    // CisZak is paired with byDefault, the index on which cursors() starts the operations.
    d.list = {
        .page = listTab,
        .grid = u"SMDBGrid1"_s,
        .columns = columns(),
        .sort = {{u"CisZak"_s, u"byDefault"_s},
                 {u"Zadavatel"_s, u"byZadavatel"_s},
                 {u"Datum"_s, u"byDatum"_s},
                 {u"CisSumObj"_s, u"byCisSumObj"_s},
                 {u"TypOp"_s, u"byTypOp"_s},
                 {u"AktTermin"_s, u"byAktTermin"_s}},
        .locateField = u"CisZak"_s,
        .locateTitle = QT_TRANSLATE_NOOP("jobs::forms::TfrmEvidZakOp", "Č.zak"),
        .filter = {.lamp = u"btnFiltr"_s},
    };
    return d;
}

} // namespace jobs
