/*
 * Turns a report's analysis type 2 into a state code and moves the tool into that state. The state
 * and the tool's row are read first, then the movement is inserted with the tool's previous state
 * beside the new one, and last the tool's row is updated with the movement's number. An empty
 * result means the tool's row was not updated.
 */
#include "failures/entry/ReportToolMovement.h"

#include "core/db/Connection.h"
#include "core/schema/SqlNames.h"

#include <QSqlQuery>
#include <QSqlRecord>

#include <cmath>

using namespace Qt::StringLiterals;

namespace failures::entry {

// The whole word must match, in either case: "oprava" gives FPIN, "OPRAVA 2" gives nothing.
QString ReportToolMovement::stateCodeFor(const QString &rozbTyp2)
{
    const QString word = rozbTyp2.toUpper();
    if (word == u"KONEC"_s || word == u"UDRZBA"_s)
        return u"FPUN"_s;
    if (word == u"OPRAVA"_s)
        return u"FPIN"_s;
    if (word == u"PRESTAV"_s)
        return u"FPPR"_s;
    return {};
}

QString ReportToolMovement::write(core::db::Connection &connection, const QString &evidCislo,
                                  const QString &rozbTyp2, int porHlas, const QDateTime &kdy,
                                  const QDateTime &now, const QString &login)
{
    // Other analysis types end here, before the database is touched.
    const QString code = stateCodeFor(rozbTyp2);
    if (code.isEmpty())
        return {};
    return moveTo(connection, evidCislo, code,
                  u"Navozen zápisem hlášení č."_s + QString::number(porHlas), kdy, now, login);
}

QString ReportToolMovement::moveTo(core::db::Connection &connection, const QString &evidCislo,
                                   const QString &code, const QString &popis, const QDateTime &kdy,
                                   const QDateTime &now, const QString &login,
                                   const QVariant &reading)
{
    // Both lookups precede the first write, so an unknown code or tool leaves both tables as they
    // were. The code is found in either case, but the rows get the spelling of CisDrPnastr.
    QSqlQuery state = connection.exec(
        u"SELECT Stav, KodStav FROM CisDrPnastr WHERE UPPER(KodStav) = UPPER(?)"_s, {code});
    if (!state.next())
        return {};
    QSqlQuery machine = connection.exec(
        u"SELECT Typ1, Typ2, Typ3, Typ4, StavDg, KodStav, Stav, PripojenK, DatCasPoh "
        "FROM Stroje WHERE EvidCislo = ?"_s,
        {evidCislo});
    if (!machine.next())
        return {};
    const QSqlRecord tool = machine.record();
    const QString stav = state.value(0).toString();
    // Rebuilt from date and clock time, so it is a local time whatever time specification kdy
    // carries.
    const QDateTime moved(kdy.date(), kdy.time());
    // Columns and values are paired by position only; a column added here needs its value at the
    // same place below.
    QStringList columns{u"EvidCislo"_s,  u"TypStroje1"_s, u"TypStroje2"_s,   u"TypStroje3"_s,
                        u"TypStroje4"_s, u"Stav"_s,       u"KodStav"_s,      u"StavDg"_s,
                        u"MinKodStav"_s, u"MinStav"_s,    u"MinPripojenK"_s, u"PripojenK"_s,
                        u"DatPoh"_s,     u"CasPoh"_s,     u"Kdy"_s,          u"KdoPoh"_s,
                        u"Kdo"_s,        u"Popis"_s};
    // The Min columns take the tool's state as read before the update. PripojenK is bound twice
    // because the movement changes the state, not the mounting. Only an invalid reading falls back
    // to the tool's StavDg; a null with a type is still valid and is stored.
    QVariantList values{evidCislo,
                        tool.value(u"Typ1"_s),
                        tool.value(u"Typ2"_s),
                        tool.value(u"Typ3"_s),
                        tool.value(u"Typ4"_s),
                        stav,
                        state.value(1),
                        reading.isValid() ? reading : tool.value(u"StavDg"_s),
                        tool.value(u"KodStav"_s),
                        tool.value(u"Stav"_s),
                        tool.value(u"PripojenK"_s),
                        tool.value(u"PripojenK"_s),
                        QDateTime(kdy.date(), QTime(0, 0)),
                        kdy.time(),
                        now,
                        login,
                        login,
                        popis};
    const QDateTime last = tool.value(u"DatCasPoh"_s).toDateTime();
    // A tool without an earlier movement has nothing to measure from, so both columns are left out
    // of the INSERT.
    if (last.isValid()) {
        columns << u"MinDatCasPoh"_s << u"Trvani"_s;
        // Hours in the previous state to two decimals: 5400 seconds / 36 = 150 hundredths, stored
        // as 1.5; 100 seconds round to 3 hundredths, 0.03.
        values << last << std::round(last.secsTo(moved) / 36.0) / 100.0;
    }
    QStringList marks;
    for (qsizetype i = 0; i < columns.size(); ++i)
        marks << u"?"_s;
    const QString rowId = core::schema::sqlnames::rowId;
    QSqlQuery inserted =
        connection.exec(u"INSERT INTO PohNastr ("_s + columns.join(u", "_s) + u") VALUES ("_s
                            + marks.join(u", "_s) + u") RETURNING "_s + rowId,
                        values);
    if (!inserted.next())
        return {};
    // Copied before finish(), after which the query no longer gives its values; the row id then
    // finds the movement's number.
    const QVariant row = inserted.value(0);
    inserted.finish();
    // The movement's number is the table's own counter.
    const QVariant number =
        connection.scalar(u"SELECT PorPoh FROM PohNastr WHERE "_s + rowId + u" = ?"_s, {row});
    // Comes after the insert because it needs the movement's number. The DatCasPoh written here is
    // the start from which the next movement counts its Trvani.
    connection.exec(
        u"UPDATE Stroje SET Stav = ?, KodStav = ?, PorPohybu = ?, DatCasPoh = ? WHERE EvidCislo = ?"_s,
        {stav, state.value(1), number, moved, evidCislo});
    return stav;
}

} // namespace failures::entry
