/*
 * Builds the dataset behind the register and its prints, and describes the columns and sums of the
 * list print. The dataset reads UdrzbyPrac, takes names and flags from the shared lookup tables of
 * TDMLookUp, and computes the remaining fields in one onCalcFields handler. The print functions
 * refer to these fields by name, so a renamed field has to be changed in both places. The period
 * test at the end works on a row of any dataset that has the day and the two times.
 */
#include "people/workrows/WorkRowsList.h"

#include "core/app/AppContext.h"
#include "core/data/DataContext.h"
#include "core/data/DataModules.h"
#include "core/data/TableDataset.h"
#include "core/modules/TDMLookUp.h"
#include "people/time/DayNightSplit.h"
#include "people/time/WorkRowPeriod.h"
#include "ui/forms/ScreenServices.h"

#include <QCoreApplication>

using namespace Qt::StringLiterals;

namespace people::workrows {

namespace {

// The description without its line breaks, short enough for one grid cell.
QString oneLine(QString text)
{
    // Line breaks are dropped without a space in their place, so "oil" and "filter" on two lines
    // become "oilfilter". The cut at 255 matches the size of PopisCalc.
    text.remove(u'\r');
    text.remove(u'\n');
    return text.left(255);
}

} // namespace

std::unique_ptr<core::data::TableDataset> workRowsList(core::AppContext &context)
{
    using core::data::FieldType;
    auto &modules = ui::forms::dataModules(context);
    // The caller owns the dataset and gets it configured but not opened by any call here. As a
    // separate object it has its own index, filter and position, so a print can change them
    // without moving the register's list.
    auto rows = std::make_unique<core::data::TableDataset>(
        context.connection, *modules.context().tables(u"UdrzbyPrac"_s), u"tblUdrzbyPracAll"_s);
    rows->setIndexName(u"byOC&Datum"_s);
    rows->setFilterCompiler(modules.context().filterCompiler);
    rows->setReadOnly(true);
    rows->field(u"Hodiny"_s).setDisplayFormat(u"0.00"_s);
    for (const QString &bound : {u"CasOd"_s, u"CasDo"_s})
        rows->field(bound).setDisplayFormat(u"hh:mm"_s);
    auto &lookUp = modules.get<core::modules::TDMLookUp>();
    // Shortens the calls below: name is the new field, key the field or fields that find the
    // source row, and result the source field to show. Only text fields are given a size; the
    // others pass 0.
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
    // A maintenance record is found by all three fields together, the same three the back-fill of
    // stored values matches on. The machine alone would not tell its records apart.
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
        // Both shift fields are summed per worker by listPrintTotals, so they must exist even
        // where no grid shows them.
        rows->addCalculatedField(shift, FieldType::Float);
        rows->field(shift).setDisplayFormat(u"0.00"_s);
    }
    // The row's hours when its work type is productive (the productivity).
    rows->addCalculatedField(u"ProduktivniHodinyCalc"_s, FieldType::Float);
    // The handler captures nothing, so it can run long after this function has returned. It reads
    // JeProduktivLookUp, which means the lookup fields must have their values before the
    // calculated ones are worked out.
    rows->events.onCalcFields += [](core::data::Dataset &row) {
        // A row of 2.5 hours gives 2.5 when its work type is productive and 0 otherwise. The sum
        // of this field divided by the sum of Hodiny is the productivity in the worker list
        // report.
        row.field(u"ProduktivniHodinyCalc"_s)
            .setValue(row.field(u"JeProduktivLookUp"_s).asBool()
                          ? row.field(u"Hodiny"_s).value().toDouble()
                          : 0.0);
        // The split gets the row's hours as well as its start and end times, and returns the day
        // and night parts together, so both fields come from one call.
        const people::time::ShiftHours shifts = people::time::shiftHoursOfWorkRow(
            row.field(u"CasOd"_s).asTime(), row.field(u"CasDo"_s).asTime(),
            row.field(u"Hodiny"_s).value().toDouble());
        row.field(u"Smena1Calc"_s).setValue(shifts.day);
        row.field(u"Smena2Calc"_s).setValue(shifts.night);
        row.field(u"PopisCalc"_s).setValue(oneLine(row.field(u"Popis"_s).asString()));
        // The cost is the rate stored in the row times its hours, for example 200.00 times 1.5
        // gives 300. It is worked out in floating point and rounded only for display.
        row.field(u"CelkemKcCalc"_s)
            .setValue(row.field(u"HodSazba"_s).asMoney().toDouble()
                      * row.field(u"Hodiny"_s).value().toDouble());
    };
    return rows;
}

// The list is built on each call, so the headings follow the translation loaded at that time. The
// context string is the key under which the translations are found; changing it would leave the
// headings untranslated. Hodiny is the one column with its own number format and alignment.
std::vector<reporting::ListColumn> listPrintColumns()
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

// Hours are the main sum, grouped by worker, and the other four are summed beside them. MaxBodu
// and DosBodu are not added by workRowsList, so they come from the table itself. WorkerListReport
// finds the printed sums by element names that contain the group and field names, so a change here
// has to be made there too.
reporting::ListTotals listPrintTotals()
{
    return {
        u"Hodiny"_s,
        {u"OsobniCislo"_s},
        {{u"Smena1Calc"_s, QCoreApplication::translate("people::TfrmEvidUdrPrac", "směna1")},
         {u"Smena2Calc"_s, QCoreApplication::translate("people::TfrmEvidUdrPrac", "směna2")},
         {u"MaxBodu"_s, QCoreApplication::translate("people::TfrmEvidUdrPrac", "Max.bodů")},
         {u"DosBodu"_s, QCoreApplication::translate("people::TfrmEvidUdrPrac", "Dosaženo bodů")}}};
}

// Only the date part of Datum is used; the time of day comes from CasOd and CasDo.
bool workRowWithin(const core::data::Dataset &row, const QDateTime &start, const QDateTime &end)
{
    return people::time::workRowInPeriod(row[u"Datum"_s].asDateTime().date(),
                                         row[u"CasOd"_s].asTime(), row[u"CasDo"_s].asTime(), start,
                                         end);
}

} // namespace people::workrows
