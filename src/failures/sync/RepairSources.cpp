/*
 * Reads the register values that imported repair records copy, and finds the name to put down as a
 * record's writer. The kind and machine lookups throw when the row is missing, while the writer
 * lookup answers an empty text. Rows are unpacked by position, so each SELECT list, its column
 * count and the field order of the struct must change together.
 */
#include "failures/sync/RepairSources.h"

#include "core/data/DatasetError.h"
#include "core/db/Connection.h"
#include "core/db/Dialect.h"
#include "failures/terminal/FirstRow.h"

#include <QCoreApplication>

using namespace Qt::StringLiterals;
using failures::terminal::firstRow;
using failures::terminal::firstValue;

namespace failures::sync {

RepairKind repairKind(const core::db::Connection &connection, const QString &kind)
{
    // The column To shares its name with an SQL keyword, so the dialect has to spell it as an
    // identifier.
    const QVariantList row = firstRow(
        connection,
        u"SELECT Nazev, TypUdr, Interval, Te, %1, TypProstoje, RidU, ZodOsoba, ZodProfese FROM "
        u"StupneUdrzby WHERE Nazev = ?"_s.arg(connection.dialect().identifier(u"To"_s)),
        {kind}, 9);
    if (row.isEmpty())
        throw core::data::DatasetError(
            QCoreApplication::translate("failures::sync::MesRepairWriter",
                                        "Druh údržby \"%1\" v Velmarisu neexistuje.")
                .arg(kind));
    return {row[0].toString(), row[1], row[2], row[3], row[4], row[5], row[6], row[7], row[8]};
}

RepairMachine repairMachine(const core::db::Connection &connection, const QString &machine)
{
    const QVariantList row = firstRow(
        connection,
        u"SELECT Nazev, NaklStredisko, BodOdstavky, Umisteni, Utvar, CenaProstoje, JeNastroj, "
        u"SkMod, Riziko, Typ1, Typ2, Typ3, Typ4, ZodOsobaStroj FROM Stroje WHERE EvidCislo = ?"_s,
        {machine}, 14);
    if (row.isEmpty())
        throw core::data::DatasetError(
            QCoreApplication::translate("failures::sync::MesRepairWriter",
                                        "Stroj č. %1 v Velmarisu neexistuje.")
                .arg(machine));
    // The inner braces fill the array of four types from columns 9 to 12; a null safety person
    // becomes 0 through toLongLong.
    return {row[0],
            row[1],
            row[2],
            row[3],
            row[4],
            row[5],
            row[6],
            row[7],
            row[8],
            {row[9], row[10], row[11], row[12]},
            row[13].toLongLong()};
}

QString recordWriter(const core::db::Connection &connection, qint64 personalNumber)
{
    const QString user =
        firstValue(connection, u"SELECT JMENOUIS FROM Uis WHERE OsCis = ?"_s, {personalNumber})
            .toString();
    // A user row with a null or empty login counts as no login, so the surname is tried next.
    if (!user.isEmpty())
        return user;
    return firstValue(connection, u"SELECT Prijmeni FROM Pracovnici WHERE OsobniCislo = ?"_s,
                      {personalNumber})
        .toString();
}

} // namespace failures::sync
