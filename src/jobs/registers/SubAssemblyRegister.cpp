/*
 * Supplies the sub-assembly register with its data and its screen description, and copies the
 * orderers from the job headers into the rows. cursors() creates the three lookup sources and then
 * the ZakR rows, whose extra fields read from those sources. The rows then go to declaration(),
 * whose column list mixes plain table fields with the lookup and calculated fields that cursors()
 * added. The two sides meet only through field names written as strings, so a field renamed in one
 * has to be renamed in the other. fillOrderers() stands apart from the cursors and works in the
 * database with a single UPDATE.
 */
#include "jobs/registers/SubAssemblyRegister.h"

#include "core/data/DataModules.h"
#include "core/data/Field.h"
#include "core/data/TableDataset.h"
#include "core/db/Connection.h"
#include "core/db/QuotedSql.h"
#include "core/db/SaveScope.h"

#include <QCoreApplication>
#include <QLocale>
#include <QSqlQuery>

using namespace Qt::StringLiterals;

namespace jobs {

namespace {

// The job's fields shown beside each row, each as "<field>LookUp".
const QStringList jobFields{u"Zadavatel"_s, u"RozbTyp1"_s,  u"NaklStred"_s,    u"CisSumObj"_s,
                            u"CisIntObj"_s, u"PCisZak"_s,   u"DatVyst"_s,      u"KdoVyst"_s,
                            u"TypZak"_s,    u"PocetKs"_s,   u"PlanHodinKs"_s,  u"PlanHodinSum"_s,
                            u"AktTermin"_s, u"PuvTermin"_s, u"PorHlas"_s,      u"EvidCislo"_s,
                            u"JeKon"_s,     u"DatKon"_s,    u"RealHodinSum"_s, u"SumKc"_s,
                            u"NazevZak"_s,  u"CisVykres"_s, u"RozbTyp2"_s,     u"DatKontr"_s,
                            u"SAP"_s,       u"SumKcMat"_s,  u"SumKcKoop"_s};

// Creates one lookup source. Its dataset name joins a fixed prefix with the table, so Partneri
// becomes "tblEvidZakRPartneri" and each source gets a name of its own. The table definition comes
// from the modules' context and is dereferenced unchecked, so the table must be known there.
std::unique_ptr<core::data::TableDataset> source(core::db::Connection &connection,
                                                 core::data::DataModules &modules,
                                                 const QString &table, const QString &keys)
{
    auto cursor = std::make_unique<core::data::TableDataset>(
        connection, *modules.context().tables(table), u"tblEvidZakR"_s + table);
    // The index field is the source's side of the match: CisZak for ZakH, Kod for Partneri, Typ
    // for RozbTypPodZak. addLookupField() is given only the rows' side, so this is the one place
    // where the other side is named.
    cursor->setIndexFieldNames(keys);
    // The sources serve for display only; the register does not change jobs, partners or types
    // through them.
    cursor->setReadOnly(true);
    return cursor;
}

// Adds to the rows a field that shows a value from another dataset. The key is a field of the rows
// and may be called differently in the source: the rows' Partner is looked up among the partners'
// Kod.
void lookUp(core::data::TableDataset &rows, const QString &name, core::data::TableDataset &from,
            const QString &key, const QString &field)
{
    // Type and size are taken from the source field, so the lookup follows a change of the table's
    // definition and no width has to be repeated here.
    const core::data::Field &result = from.field(field);
    rows.addLookupField(name, result.type(), result.size(), from, key, field);
}

// Each column is given by field, caption and width. QT_TRANSLATE_NOOP only marks a caption for the
// translation tools and leaves the Czech text as it is, so the context written in each entry has
// to equal the one declaration() sets for the later translation. A field ending in "LookUp" comes
// from a source and must not be confused with the row's own: Zadavatel is the sub-assembly's
// orderer, ZadavatelLookUp the job's.
std::vector<ui::kit::ListColumn> columns()
{
    return {
        {u"CisZak"_s, QT_TRANSLATE_NOOP("jobs::forms::TfrmEvidZakR", "Č.zak"), 8},
        {u"Por"_s, QT_TRANSLATE_NOOP("jobs::forms::TfrmEvidZakR", "Poř."), 4},
        {u"CisVykres"_s, QT_TRANSLATE_NOOP("jobs::forms::TfrmEvidZakR", "Č.výkresu"), 16},
        {u"NazevR"_s, QT_TRANSLATE_NOOP("jobs::forms::TfrmEvidZakR", "Název"), 20},
        {u"PocetKs"_s, QT_TRANSLATE_NOOP("jobs::forms::TfrmEvidZakR", "Počet ks"), 8},
        {u"PlanHodin"_s, QT_TRANSLATE_NOOP("jobs::forms::TfrmEvidZakR", "Plán.hodin"), 8},
        {u"RealHodin"_s, QT_TRANSLATE_NOOP("jobs::forms::TfrmEvidZakR", "Skut.hodin"), 8},
        {u"SumKc"_s, QT_TRANSLATE_NOOP("jobs::forms::TfrmEvidZakR", "Celkem Kč"), 10},
        {u"PuvTermin"_s, QT_TRANSLATE_NOOP("jobs::forms::TfrmEvidZakR", "Pův.termín"), 10},
        {u"calcDenPuv"_s, QT_TRANSLATE_NOOP("jobs::forms::TfrmEvidZakR", "Den"), 3},
        {u"AktTermin"_s, QT_TRANSLATE_NOOP("jobs::forms::TfrmEvidZakR", "Akt.termín"), 10},
        {u"calcDenAkt"_s, QT_TRANSLATE_NOOP("jobs::forms::TfrmEvidZakR", "Den"), 3},
        {u"DatKon"_s, QT_TRANSLATE_NOOP("jobs::forms::TfrmEvidZakR", "Datum ukončení"), 10},
        {u"Partner"_s, QT_TRANSLATE_NOOP("jobs::forms::TfrmEvidZakR", "Partner"), 6},
        {u"NazevPLookUp"_s, QT_TRANSLATE_NOOP("jobs::forms::TfrmEvidZakR", "Název partnera"), 20},
        {u"RozbTyp"_s, QT_TRANSLATE_NOOP("jobs::forms::TfrmEvidZakR", "Rozb.typ"), 7},
        {u"RozbTypLookUp"_s, QT_TRANSLATE_NOOP("jobs::forms::TfrmEvidZakR", "RozbTyp název"), 20},
        {u"Zadavatel"_s, QT_TRANSLATE_NOOP("jobs::forms::TfrmEvidZakR", "Zadavatel"), 16},
        {u"CisObj"_s, QT_TRANSLATE_NOOP("jobs::forms::TfrmEvidZakR", "Č.obj."), 8},
        {u"Material"_s, QT_TRANSLATE_NOOP("jobs::forms::TfrmEvidZakR", "Materiál"), 16},
        {u"Typ"_s, QT_TRANSLATE_NOOP("jobs::forms::TfrmEvidZakR", "Typ podsestavy"), 14},
        {u"Pozn"_s, QT_TRANSLATE_NOOP("jobs::forms::TfrmEvidZakR", "Poznámka"), 16},
        {u"NazevZakLookUp"_s, QT_TRANSLATE_NOOP("jobs::forms::TfrmEvidZakR", "Název zakázky"), 24},
        {u"PCisZakLookUp"_s, QT_TRANSLATE_NOOP("jobs::forms::TfrmEvidZakR", "Podnik.č.zak."), 16},
        {u"IDradyLookUp"_s, QT_TRANSLATE_NOOP("jobs::forms::TfrmEvidZakR", "Řada zakázky"), 6},
        {u"EvidCisloLookUp"_s, QT_TRANSLATE_NOOP("jobs::forms::TfrmEvidZakR", "Stroj"), 12},
        {u"NaklStredLookUp"_s, QT_TRANSLATE_NOOP("jobs::forms::TfrmEvidZakR", "Nákl.středisko"), 8},
        {u"ZadavatelLookUp"_s, QT_TRANSLATE_NOOP("jobs::forms::TfrmEvidZakR", "Zadavatel zakázky"),
         16},
        {u"JeKonLookUp"_s, QT_TRANSLATE_NOOP("jobs::forms::TfrmEvidZakR", "Zakázka ukončena"), 6},
        {u"AktTerminLookUp"_s, QT_TRANSLATE_NOOP("jobs::forms::TfrmEvidZakR", "Akt.termín zakázky"),
         10},
        {u"JePruvodka"_s, QT_TRANSLATE_NOOP("jobs::forms::TfrmEvidZakR", "JePrůvodka?"), 6},
        {u"RozbTyp1LookUp"_s, QT_TRANSLATE_NOOP("jobs::forms::TfrmEvidZakR", "Rozb.typ1 zakázky"),
         7},
        {u"CisSumObjLookUp"_s, QT_TRANSLATE_NOOP("jobs::forms::TfrmEvidZakR", "Č.sum.obj."), 12},
        {u"CisIntObjLookUp"_s, QT_TRANSLATE_NOOP("jobs::forms::TfrmEvidZakR", "Č.int.obj."), 12},
        {u"DatVystLookUp"_s, QT_TRANSLATE_NOOP("jobs::forms::TfrmEvidZakR", "Zadáno"), 10},
        {u"KdoVystLookUp"_s, QT_TRANSLATE_NOOP("jobs::forms::TfrmEvidZakR", "Zadal"), 16},
        {u"TypZakLookUp"_s, QT_TRANSLATE_NOOP("jobs::forms::TfrmEvidZakR", "Typ zakázky"), 16},
        {u"PocetKsLookUp"_s, QT_TRANSLATE_NOOP("jobs::forms::TfrmEvidZakR", "Počet ks zakázky"), 8},
        {u"PlanHodinKsLookUp"_s,
         QT_TRANSLATE_NOOP("jobs::forms::TfrmEvidZakR", "Plán.hodin/ks zakázky"), 8},
        {u"PlanHodinSumLookUp"_s,
         QT_TRANSLATE_NOOP("jobs::forms::TfrmEvidZakR", "Plán.hodin zakázky"), 8},
        {u"PuvTerminLookUp"_s, QT_TRANSLATE_NOOP("jobs::forms::TfrmEvidZakR", "Pův.termín zakázky"),
         10},
        {u"PorHlasLookUp"_s, QT_TRANSLATE_NOOP("jobs::forms::TfrmEvidZakR", "Hlášení"), 8},
        {u"DatKonLookUp"_s, QT_TRANSLATE_NOOP("jobs::forms::TfrmEvidZakR", "Ukončení zakázky"), 10},
        {u"RealHodinSumLookUp"_s,
         QT_TRANSLATE_NOOP("jobs::forms::TfrmEvidZakR", "Skut.hodin zakázky"), 8},
        {u"SumKcLookUp"_s, QT_TRANSLATE_NOOP("jobs::forms::TfrmEvidZakR", "Kč zakázky"), 10},
        {u"CisVykresLookUp"_s, QT_TRANSLATE_NOOP("jobs::forms::TfrmEvidZakR", "Č.výkresu zakázky"),
         16},
        {u"RozbTyp2LookUp"_s, QT_TRANSLATE_NOOP("jobs::forms::TfrmEvidZakR", "Rozb.typ2 zakázky"),
         7},
        {u"DatKontrLookUp"_s, QT_TRANSLATE_NOOP("jobs::forms::TfrmEvidZakR", "Kontrola"), 10},
        {u"SAPLookUp"_s, QT_TRANSLATE_NOOP("jobs::forms::TfrmEvidZakR", "SAP zak."), 12},
        {u"SumKcMatLookUp"_s, QT_TRANSLATE_NOOP("jobs::forms::TfrmEvidZakR", "Mat zakázky"), 10},
        {u"SumKcKoopLookUp"_s, QT_TRANSLATE_NOOP("jobs::forms::TfrmEvidZakR", "Koop zakázky"), 10}};
}

} // namespace

// Sets up the four datasets in the order they depend on each other and returns them together. The
// rows refer to the sources, so a caller has to keep the whole struct for as long as it uses the
// rows.
SubAssemblyRegister::Cursors SubAssemblyRegister::cursors(core::db::Connection &connection,
                                                          core::data::DataModules &modules)
{
    using core::data::FieldType;
    // The members are destroyed in the reverse of their declared order, so the rows go before the
    // sources they refer to. Reordering the struct would break this.
    Cursors c;
    c.jobs = source(connection, modules, u"ZakH"_s, u"CisZak"_s);
    c.partners = source(connection, modules, u"Partneri"_s, u"Kod"_s);
    c.analysisTypes = source(connection, modules, u"RozbTypPodZak"_s, u"Typ"_s);
    c.rows = std::make_unique<core::data::TableDataset>(
        connection, *modules.context().tables(u"ZakR"_s), u"tblEvidZakR"_s);
    core::data::TableDataset &rows = *c.rows;
    // This is the index that declaration() pairs with the CisZak column, so the starting order is
    // one of the sorts the list offers.
    rows.setIndexName(u"byDefault"_s);
    rows.setFilterCompiler(modules.context().filterCompiler);
    // The names follow from the list: "SAP" gives the field SAPLookUp with the value of SAP in the
    // job whose CisZak equals the row's. A field added to the list is available to the columns
    // without further code.
    for (const QString &field : jobFields)
        lookUp(rows, field + u"LookUp"_s, *c.jobs, u"CisZak"_s, field);
    // Added separately because the name does not follow the pattern: the job's field is IDradyZak,
    // but the columns expect IDradyLookUp.
    lookUp(rows, u"IDradyLookUp"_s, *c.jobs, u"CisZak"_s, u"IDradyZak"_s);
    lookUp(rows, u"NazevPLookUp"_s, *c.partners, u"Partner"_s, u"Nazev"_s);
    lookUp(rows, u"RozbTypLookUp"_s, *c.analysisTypes, u"RozbTyp"_s, u"Nazev"_s);
    // Both weekday fields hold three characters, the same as the width of their columns.
    rows.addCalculatedField(u"calcDenPuv"_s, FieldType::String, 3);
    rows.addCalculatedField(u"calcDenAkt"_s, FieldType::String, 3);
    // Fills the weekday beside each of the two dates, calcDenPuv from PuvTermin and calcDenAkt
    // from AktTermin. The format "ddd" gives the short day name in the application's default
    // locale, "Mon" for a Monday in English. A missing date gives a null value, so the cell stays
    // empty. The handler captures nothing and works on the dataset it is passed, so it does not
    // depend on this function's locals.
    rows.events.onCalcFields += [](core::data::Dataset &row) {
        for (const auto &[day, date] : {std::pair{u"calcDenPuv"_s, u"PuvTermin"_s},
                                        std::pair{u"calcDenAkt"_s, u"AktTermin"_s}})
            row[day] = row[date].isNull()
                ? QVariant()
                : QVariant(QLocale().toString(row[date].asDate(), u"ddd"_s));
    };
    // Returning the struct moves the pointers and not the datasets behind them, so the references
    // held by the lookup fields stay valid.
    return c;
}

// Describes the register around the given rows. Only their address is kept, so they must outlive
// the declaration and whatever is built from it.
ui::kit::RegisterDeclaration SubAssemblyRegister::declaration(core::data::TableDataset &rows)
{
    ui::kit::RegisterDeclaration d;
    d.formName = u"TfrmEvidZakR"_s;
    d.master = &rows;
    d.keyField = u"CisZak"_s;
    d.tabs = {ui::kit::RegisterTab{
        .name = listTab, .caption = QT_TRANSLATE_NOOP("jobs::forms::TfrmEvidZakR", " Podsestavy")}};
    // Must be the same text as the context in the QT_TRANSLATE_NOOP entries, since a translation
    // is found by context and source text together.
    d.context = "jobs::forms::TfrmEvidZakR";
    // The sort entries pair a column with the name of an index on ZakR, so another sortable column
    // needs an index of its own. Locating goes by the job number, which all the sub-assemblies of
    // one job share.
    d.list = {
        .page = listTab,
        .grid = u"SMDBGrid1"_s,
        .columns = columns(),
        .sort = {{u"CisZak"_s, u"byDefault"_s}, {u"CisVykres"_s, u"byCisVykres"_s}},
        .locateField = u"CisZak"_s,
        .locateTitle = QT_TRANSLATE_NOOP("jobs::forms::TfrmEvidZakR", "Č.zak"),
        .filter = {.lamp = u"btnFiltr"_s},
    };
    return d;
}

// Overwrites the orderer in each row that has a job header, including one that was filled in by
// hand. A header without an orderer clears it in its rows.
int SubAssemblyRegister::fillOrderers(core::db::Connection &connection)
{
    core::db::SaveScope scope(connection);
    // The EXISTS condition protects rows without a header: for them the inner SELECT yields null,
    // and without the condition their orderer would be erased. Old and new values are not
    // compared, so rows that already agree are written again.
    const int changed =
        connection
            .exec(core::db::quotedSql(
                connection,
                u"UPDATE {ZakR} SET {Zadavatel} = (SELECT {ZakH}.{Zadavatel} FROM "
                u"{ZakH} WHERE {ZakH}.{CisZak} = {ZakR}.{CisZak}) WHERE EXISTS "
                u"(SELECT 1 FROM {ZakH} WHERE {ZakH}.{CisZak} = {ZakR}.{CisZak})"_s))
            .numRowsAffected();
    // The count is taken before the commit, and the commit is reached only when the statement has
    // run without an exception.
    scope.commit();
    return changed;
}

} // namespace jobs
