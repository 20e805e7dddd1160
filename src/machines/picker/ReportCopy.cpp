/*
 * Writes one new Hlaseni row per machine number, joining values of the current report row with
 * values read from Stroje. Three field name lists decide what is taken from where, so a copy gains
 * a field by extending a list. The inserts share one SaveScope, committed after the loop, and the
 * caller hears the progress between machines.
 */
#include "machines/picker/ReportCopy.h"

#include "core/data/Dataset.h"
#include "core/data/Field.h"
#include "core/db/Connection.h"
#include "core/db/SaveScope.h"

#include <QDateTime>
#include <QSqlQuery>
#include <QSqlRecord>

#include <cmath>

using namespace Qt::StringLiterals;

namespace machines::picker {

namespace {

// Taken over from the copied report.
const QStringList reportFields{u"Popis"_s,       u"TypHlas"_s,  u"Vyrizeno"_s,  u"Odsunuto"_s,
                               u"ZkratkaHlas"_s, u"TypRes"_s,   u"VyresitDo"_s, u"KontrolaDne"_s,
                               u"RozbTyp1"_s,    u"RozbTyp2"_s, u"RozbTyp3"_s,  u"RozbTyp4"_s};
// Taken over from each machine.
const QStringList machineFields{
    u"EvidCislo"_s, u"JineEvidCislo"_s, u"BodOdstavky"_s, u"NaklStredisko"_s, u"Umisteni"_s,
    u"JeNastroj"_s, u"Utvar"_s,         u"Typ1"_s,        u"Typ2"_s,          u"Typ3"_s,
    u"Typ4"_s,      u"Riziko"_s,        u"Nazev"_s};
// Taken over only when the machine has them.
const QStringList filledFields{u"SkMod"_s, u"ZodOsobaSafety"_s};

// Null, empty text and the text "0" count as unset, so a numeric 0 does too.
bool isFilled(const QVariant &value)
{
    return !value.isNull() && !value.toString().isEmpty() && value.toString() != u"0"_s;
}

} // namespace

ReportCopy::ReportCopy(core::db::Connection &connection, QString login)
    : m_connection(connection)
    , m_login(std::move(login))
{
}

int ReportCopy::run(const core::data::Dataset &report, const QStringList &machines,
                    const QDateTime &now, const std::function<void(int percent)> &progress)
{
    const QString machineColumns = (machineFields + filledFields).join(u", "_s);
    core::db::SaveScope write(m_connection);
    int stored = 0;
    for (const QString &number : machines) {
        // Counts stored copies, not visited numbers: with three machines found the calls give 0,
        // 33 and 67, and 100 follows after the commit. A skipped number does not move the share.
        if (progress)
            progress(int(std::lround(100.0 * stored / std::max<qsizetype>(1, machines.size()))));
        QSqlQuery machine = m_connection.exec(
            u"SELECT "_s + machineColumns + u" FROM Stroje WHERE EvidCislo = ?"_s, {number});
        // A number without a Stroje row is skipped and not counted, so the result can be smaller
        // than the list.
        if (!machine.next())
            continue;
        const QSqlRecord row = machine.record();
        // Names and values grow in step, since the placeholders are bound by position.
        QStringList columns;
        QVariantList values;
        for (const QString &field : reportFields) {
            columns << field;
            values << report[field].value();
        }
        for (const QString &field : machineFields) {
            columns << field;
            values << row.value(field);
        }
        // An unset field is left out of the INSERT altogether, so the database decides its value
        // instead of an explicit null or 0 being written.
        for (const QString &field : filledFields) {
            if (!isFilled(row.value(field)))
                continue;
            columns << field;
            values << row.value(field);
        }
        columns << u"Kdy"_s << u"Kdo"_s;
        values << now << m_login;
        QStringList marks;
        for (qsizetype i = 0; i < columns.size(); ++i)
            marks << u"?"_s;
        m_connection.exec(u"INSERT INTO Hlaseni ("_s + columns.join(u", "_s) + u") VALUES ("_s
                              + marks.join(u", "_s) + u")"_s,
                          values);
        ++stored;
    }
    write.commit();
    if (progress)
        progress(100);
    return stored;
}

} // namespace machines::picker
