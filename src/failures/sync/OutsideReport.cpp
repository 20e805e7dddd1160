/*
 * Inserts one failure report as a single statement, built from the caller's values and the
 * machine's register row, and reads back the number it was stored under. The machine is looked up
 * first, so an unknown one throws before anything is written. Its values are merged in after the
 * caller's and replace entries of the same name, except the machine number, which the caller may
 * set.
 */
#include "failures/sync/OutsideReport.h"

#include "core/data/DatasetError.h"
#include "core/db/Connection.h"
#include "core/schema/SqlNames.h"
#include "failures/terminal/FirstRow.h"

#include <QCoreApplication>
#include <QStringList>

using namespace Qt::StringLiterals;
using failures::terminal::firstRow;
using failures::terminal::firstValue;

namespace failures::sync {

qint64 insertOutsideReport(core::db::Connection &connection, const QString &machine,
                           QVariantMap fields)
{
    static const QStringList copied{u"JineEvidCislo"_s, u"BodOdstavky"_s, u"NaklStredisko"_s,
                                    u"Umisteni"_s,      u"JeNastroj"_s,   u"Utvar"_s,
                                    u"Typ1"_s,          u"Typ2"_s,        u"Typ3"_s,
                                    u"Typ4"_s,          u"Riziko"_s,      u"Nazev"_s};
    // The two extra columns follow the 12 copied ones, so they are read below at indexes 12 and
    // 13; the last argument must match the number of columns selected.
    const QVariantList row = firstRow(connection,
                                      u"SELECT "_s + copied.join(u", "_s)
                                          + u", SkMod, ZodOsobaSafety FROM Stroje WHERE "
                                            u"EvidCislo = ?"_s,
                                      {machine}, int(copied.size()) + 2);
    if (row.isEmpty())
        throw core::data::DatasetError(
            QCoreApplication::translate("failures::sync::MesImport",
                                        "Stroj č. %1 v Velmarisu neexistuje.")
                .arg(machine));
    // The report keeps the number as the outside system spells it, when given.
    if (!fields.contains(u"EvidCislo"_s))
        fields.insert(u"EvidCislo"_s, machine);
    for (int i = 0; i < copied.size(); ++i)
        fields.insert(copied[i], row[i]);
    if (const QString module = row[copied.size()].toString(); !module.isEmpty())
        fields.insert(u"SkMod"_s, module);
    if (const qint64 safety = row[copied.size() + 1].toLongLong(); safety != 0)
        fields.insert(u"ZodOsobaSafety"_s, safety);
    // QVariantMap sorts by key and gives keys() and values() in the same order, so each bound
    // value meets its own column.
    QStringList marks;
    for (qsizetype i = 0; i < fields.size(); ++i)
        marks.append(u"?"_s);
    const QVariant identity = firstValue(
        connection,
        u"INSERT INTO Hlaseni (%1) VALUES (%2) RETURNING %3"_s.arg(
            fields.keys().join(u", "_s), marks.join(u", "_s), core::schema::sqlnames::rowId),
        fields.values());
    return firstValue(connection,
                      u"SELECT PorHlas FROM Hlaseni WHERE "_s + core::schema::sqlnames::rowId
                          + u" = ?"_s,
                      {identity})
        .toLongLong();
}

} // namespace failures::sync
