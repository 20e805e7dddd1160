/*
 * Sets up the tables and parameters of a monthly closing and gives the tests short ways to write
 * documents and read tables back. Heads and lines are separate rows tied by number and Zn, and
 * neither helper looks for the other, so a test has to write both. The March movements are built
 * from the same helpers on top of a February state. Tables come back as lists of text, which lets
 * a test compare a whole table before and after a step.
 */
#include "ClosingDatabase.h"

#include "core/db/Connection.h"

#include <QSqlRecord>

using namespace Qt::StringLiterals;

namespace closingtest {

void ClosingDatabaseTest::SetUp()
{
    StockDatabaseTest::SetUp();
    if (IsSkipped())
        return;
    createTables({u"SkladSmStavUco"_s, u"SkladStavUco"_s,  u"SkladStavUcoH"_s, u"StupneUdrzby"_s,
                  u"TypOpr1"_s,        u"TypOpr2"_s,       u"TypOpr3"_s,       u"Moduly"_s,
                  u"DokProvUdr"_s,     u"DrUdrRights"_s,   u"Udrzby"_s,        u"UdrzbyProfs"_s,
                  u"UdrzbyPrac"_s,     u"UdrzbyMat"_s,     u"UkonyUdrzby"_s,   u"CisProstoj"_s,
                  u"Profese"_s,        u"PracPriplatky"_s, u"CisDPH"_s,        u"PracDispCas"_s,
                  u"DotazBRC"_s,       u"PracRights"_s,    u"FEXTNH"_s,        u"FEXTNR"_s,
                  u"UkonyDrUdr"_s,     u"CisUkony"_s,      u"ObjH"_s,          u"SklPrijPol"_s,
                  u"SklDokRPP"_s,      u"SkladStavUcoU"_s, u"KSklad"_s});
    setParam(u"AktUcoSkl"_s, u"202403"_s);
    setParam(u"MinUcoSkl"_s, u"202402"_s);
    setParam(u"DrPmanko"_s, u"MANKO"_s);
    setParam(u"DrPprebytek"_s, u"PREB"_s);
}

void ClosingDatabaseTest::addHead(qint64 number, const QString &zn, const QString &period,
                                  qint64 cancelled)
{
    QVariantMap head{
        {u"CDokl"_s, number}, {u"Zn"_s, zn}, {u"Uco"_s, period}, {u"Sklad"_s, u"01"_s}};
    // Zero means that nothing is cancelled. The column is then left out of the insert instead of
    // being set to 0.
    if (cancelled)
        head.insert(u"StornDokl"_s, cancelled);
    insertRow(u"SklDokH"_s, head);
}

void ClosingDatabaseTest::addMarchMovements()
{
    // February has no movements here, so its opening 6 pieces at 60 are also its closing. March
    // then goes 6 + 4 - 1 = 9 pieces.
    insertRow(u"SkladStavUco"_s,
              {{u"UcO"_s, u"202402"_s},
               {u"KodMat"_s, u"LOZ"_s},
               {u"CisSklad"_s, u"01"_s},
               {u"PocStav"_s, 6.0},
               {u"PocStavKc"_s, core::services::Money::fromWhole(60).toSqlValue()},
               {u"PrumCena"_s, core::services::Money::fromWhole(10).toSqlValue()}});
    addHead(100, u"P"_s, u"202403"_s);
    addLine({100, u"P"_s, u"LOZ"_s, 4, core::services::Money::fromDouble(12.5)});
    addHead(101, u"V"_s, u"202403"_s);
    addLine({101, u"V"_s, u"LOZ"_s, 1, core::services::Money::fromWhole(10)});
}

void ClosingDatabaseTest::addLine(const Line &line)
{
    QVariantMap row{
        {u"CDokl"_s, line.number},    {u"Zn"_s, line.zn},
        {u"KodPol"_s, line.material}, {u"Sklad"_s, line.store},
        {u"Uco"_s, line.period},      {u"DrP"_s, line.drp},
        {u"Por"_s, line.por},         {u"DatumPoh"_s, QDateTime(line.date, QTime(8, 0))}};
    if (!line.target.isEmpty())
        row.insert(u"SklKam"_s, line.target);
    if (line.cancels)
        row.insert(u"StorDoklKdokl"_s, line.cancels);
    // The quantity goes into one of three columns by Zn: "P" into Prijem, "V" into Vydej and any
    // other into Prevod. A line "M" of 2 is thus a transfer of 2.
    if (line.zn == u"P"_s) {
        row.insert(u"Prijem"_s, line.quantity);
        row.insert(u"FakCena"_s, line.price.toSqlValue());
        row.insert(u"CenaMJ"_s, line.price.toSqlValue());
    } else {
        row.insert(line.zn == u"V"_s ? u"Vydej"_s : u"Prevod"_s, line.quantity);
        row.insert(u"CenaMJ"_s, line.price.toSqlValue());
    }
    insertRow(u"SklDokR"_s, row);
}

// Both arguments are pasted into the SQL, so table may also be a bracketed subquery with an alias,
// and order may use column positions.
QStringList ClosingDatabaseTest::rowsOf(const QString &table, const QString &order)
{
    QStringList rows;
    const auto result = db().select(u"SELECT * FROM %1 ORDER BY %2"_s.arg(table, order));
    // The same statement runs a second time for the names and number of its columns; the values
    // come from result. Both list the columns in the same order.
    QSqlQuery query = db().exec(u"SELECT * FROM %1 ORDER BY %2"_s.arg(table, order));
    const int columns = query.record().count();
    while (result->next()) {
        QStringList values;
        for (int c = 0; c < columns; ++c)
            if (query.record().fieldName(c).compare(u"row_seq"_s, Qt::CaseInsensitive) != 0)
                values.append(result->value(c).toString());
        // A null turns into empty text, so null and an empty string look the same in the list.
        rows.append(values.join(u'|'));
    }
    return rows;
}

} // namespace closingtest
