/*
 * Gathers the labour, material and invoices of a report's maintenance records into three in-memory
 * lists, and the note of the last record beside them. The constructor declares each list's fields
 * and its order; NaplnPracMat then runs one query per list through fill, which empties the list
 * and copies the rows in. The object keeps a reference to the connection, so the connection must
 * outlive it.
 */
#include "failures/register/ReportSummary.h"

#include "core/db/Connection.h"
#include "core/db/ResultRows.h"
#include "core/services/Money.h"

using namespace Qt::StringLiterals;

namespace failures {

namespace {

using core::schema::FieldType;

// The rows of every maintenance record of the report, joined by the
// record's key (machine, maintenance kind, record number).
const QString ofRecords =
    u" FROM Udrzby B JOIN %1 R ON R.IDstroje = B.EvidCisloStroje AND R.IDprof = B.DruhUdrzby"
    " AND R.ProfPC = B.ProfPC"_s;

// Columns go to fields by position, so the SELECT and the field list must agree in number and
// order: in the material query the fourth column, NazevMat, lands in NazevMatCalc.
void fill(core::data::MemDataset &list, const core::db::Connection &connection, const QString &sql,
          int porHlas, const QStringList &fields,
          const std::function<void(core::data::MemDataset &)> &complete = {})
{
    if (!list.isActive())
        list.open();
    list.emptyTable();
    // A number below 1 skips the query but not the steps around it, which leaves the list open and
    // empty.
    if (porHlas >= 1) {
        const std::unique_ptr<core::db::ResultRows> rows = connection.select(sql, {porHlas});
        while (rows->next()) {
            list.append();
            for (qsizetype i = 0; i < fields.size(); ++i)
                list[fields[i]] = rows->value(int(i));
            // Runs before the post, so a computed field is stored with the record it belongs to.
            if (complete)
                complete(list);
            list.post();
        }
    }
    list.refresh();
    list.first();
}

} // namespace

ReportSummary::ReportSummary(const core::db::Connection &connection)
    : rxPrac(u"rxPrac"_s)
    , rxMat(u"rxMat"_s)
    , rxFEXTNR(u"rxFEXTNR"_s)
    , m_connection(connection)
{
    rxPrac.declareField(u"OsobniCislo"_s, FieldType::Integer);
    rxPrac.declareField(u"Hodiny"_s, FieldType::Float).setDisplayFormat(u"0.00"_s);
    rxPrac.declareField(u"PrijmeniCalc"_s, FieldType::String, 20);
    rxPrac.declareField(u"JmenoCalc"_s, FieldType::String, 15);
    // The queries have no ORDER BY; the order of each list comes from its index fields.
    rxPrac.setIndexFieldNames(u"OsobniCislo"_s);

    rxMat.declareField(u"KodMat"_s, FieldType::String, 40);
    rxMat.declareField(u"Mnozstvi"_s, FieldType::Float).setDisplayFormat(u"#.##"_s);
    rxMat.declareField(u"CenaMJ"_s, FieldType::Currency);
    rxMat.declareField(u"NazevMatCalc"_s, FieldType::String, 100);
    rxMat.declareField(u"JednotkaCalc"_s, FieldType::String, 10);
    rxMat.declareField(u"CenaMatCalc"_s, FieldType::Currency);
    rxMat.declareField(u"CenaCelkemCalc"_s, FieldType::Currency);
    rxMat.setIndexFieldNames(u"KodMat"_s);

    rxFEXTNR.declareField(u"ICF"_s, FieldType::String, 15);
    rxFEXTNR.declareField(u"Datum"_s, FieldType::Date);
    rxFEXTNR.declareField(u"Castka"_s, FieldType::Currency);
    rxFEXTNR.setIndexFieldNames(u"ICF"_s);
}

double ReportSummary::rowTotal(double quantity, double unitPrice, double cataloguePrice)
{
    // A row price of zero or less counts as not recorded. Three pieces at 0 with a catalogue price
    // of 12.5 make 37.5; with a row price of 10 they make 30.
    return quantity * (unitPrice > 0 ? unitPrice : cataloguePrice);
}

// The left joins keep a row whose worker or material is no longer in its register; its name fields
// then have no value.
void ReportSummary::NaplnPracMat(int porHlas)
{
    fill(rxPrac, m_connection,
         u"SELECT R.OsobniCislo, R.Hodiny, W.Prijmeni, W.Jmeno"_s + ofRecords.arg(u"UdrzbyPrac"_s)
             + u" LEFT JOIN Pracovnici W ON W.OsobniCislo = R.OsobniCislo WHERE B.PorHlas = ?"_s,
         porHlas, {u"OsobniCislo"_s, u"Hodiny"_s, u"PrijmeniCalc"_s, u"JmenoCalc"_s});
    fill(rxMat, m_connection,
         u"SELECT R.KodMat, R.Mnozstvi, R.CenaMJ, M.NazevMat, M.Jednotka, M.Cena"_s
             + ofRecords.arg(u"UdrzbyMat"_s)
             + u" LEFT JOIN MatCis M ON M.KodMat = R.KodMat WHERE B.PorHlas = ?"_s,
         porHlas,
         {u"KodMat"_s, u"Mnozstvi"_s, u"CenaMJ"_s, u"NazevMatCalc"_s, u"JednotkaCalc"_s,
          u"CenaMatCalc"_s},
         [](core::data::MemDataset &row) {
             // Reads fields that fill has just copied, so the catalogue price must stay in the
             // field list above.
             row[u"CenaCelkemCalc"_s] = QVariant::fromValue(core::services::Money::fromDouble(
                 rowTotal(row[u"Mnozstvi"_s].asFloat(), row[u"CenaMJ"_s].asFloat(),
                          row[u"CenaMatCalc"_s].asFloat())));
         });
    fill(rxFEXTNR, m_connection,
         u"SELECT R.ICF, R.Datum, R.Castka"_s + ofRecords.arg(u"FEXTNR"_s)
             + u" WHERE B.PorHlas = ?"_s,
         porHlas, {u"ICF"_s, u"Datum"_s, u"Castka"_s});
    // Cleared first, so a report without records does not show the note of the one before.
    m_note.clear();
    if (porHlas >= 1) {
        // The records in the order the register lists them; the panel shows
        // the note of the one its walk ends on.
        const std::unique_ptr<core::db::ResultRows> notes = m_connection.select(
            u"SELECT Poznamka FROM Udrzby WHERE PorHlas = ? ORDER BY EvidCisloStroje, DruhUdrzby, "
            "ProfPC"_s,
            {porHlas});
        // Each pass overwrites the last, so the final record's note stands even when it is empty.
        while (notes->next())
            m_note = notes->value(0).toString();
    }
}

} // namespace failures
