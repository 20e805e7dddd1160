/*
 * Mass corrections of the stored reports, plus the test whether a user may correct a given one.
 * removeLineBreaks() rewrites short texts that RemoveWS changes; backFill() copies machine, module
 * and team data into the reports. Both read what they need into memory, then update row by row
 * inside one transaction, so an error before the commit leaves no partial correction.
 */
#include "failures/takeover/ReportCorrections.h"

#include "core/data/Dataset.h"
#include "core/data/Field.h"
#include "core/db/Connection.h"
#include "core/db/Transaction.h"
#include "core/schema/upgrade/ParamRow.h"
#include "shell/TextServices.h"

#include <QDateTime>
#include <QHash>
#include <QSqlQuery>

#include <cmath>

using namespace Qt::StringLiterals;

namespace failures::takeover {

namespace {

// The machine's fields a report keeps as they are named in both tables.
const QStringList machineCopies{
    u"JineEvidCislo"_s, u"BodOdstavky"_s, u"NaklStredisko"_s, u"Umisteni"_s, u"Utvar"_s,
    u"Typ1"_s,          u"Typ2"_s,        u"Typ3"_s,          u"Typ4"_s,     u"Riziko"_s,
    u"SkMod"_s,         u"Nazev"_s,       u"JeNastroj"_s};
// Copied only when the machine names somebody.
const QStringList machinePersons{u"ZodOsobaSafety"_s, u"ZodOsobaStroj"_s};

// Key column -> the other columns of one row, read whole.
QHash<QString, QVariantList> readAll(core::db::Connection &db, const QString &table,
                                     const QString &key, const QStringList &columns)
{
    // Keys are compared as text, and a key that occurs twice keeps its last row. The names are
    // joined straight into the SQL, so they must come from constants in the code.
    QHash<QString, QVariantList> rows;
    QSqlQuery query =
        db.exec(u"SELECT "_s + key + u", "_s + columns.join(u", "_s) + u" FROM "_s + table);
    while (query.next()) {
        QVariantList values;
        for (int column = 1; column <= columns.size(); ++column)
            values << query.value(column);
        rows.insert(query.value(0).toString(), values);
    }
    return rows;
}

} // namespace

ReportCorrections::ReportCorrections(core::db::Connection &connection)
    : m_connection(connection)
{
}

bool ReportCorrections::mayCorrect(const core::data::Dataset &report, const QString &login)
{
    // The state tests come first so that no field is read without a current row. An empty login is
    // refused, as it would otherwise match a report with an empty Kdo.
    return report.isActive() && !report.isEmpty() && !report.field(u"Odsunuto"_s).asBool()
        && !report.field(u"Vyrizeno"_s).asBool() && !login.isEmpty()
        && report.field(u"Kdo"_s).asString() == login;
}

int ReportCorrections::removeLineBreaks()
{
    core::db::Transaction transaction(m_connection);
    QSqlQuery rows = m_connection.exec(u"SELECT PorHlas, ZkratkaHlas FROM Hlaseni "
                                       "ORDER BY PorHlas"_s);
    QList<std::pair<int, QString>> changed;
    while (rows.next()) {
        const QString text = rows.value(1).toString();
        const QString cleaned = shell::RemoveWS(text);
        // Only texts that really change are written, and the answer counts just those.
        if (cleaned != text)
            changed.append({rows.value(0).toInt(), cleaned});
    }
    for (const auto &[porHlas, text] : std::as_const(changed))
        m_connection.exec(u"UPDATE Hlaseni SET ZkratkaHlas = ? WHERE PorHlas = ?"_s,
                          {text, porHlas});
    transaction.commit();
    return int(changed.size());
}

void ReportCorrections::backFill(const std::function<void(int)> &progress)
{
    core::db::Transaction transaction(m_connection);
    // ReDoba is recalculated only when WendrikTeam is empty.
    const bool resolutionTime =
        core::schema::ParamRow(m_connection).value(u"WendrikTeam"_s).toString().isEmpty();
    // The joined list fixes the positions: the 13 copied fields are at 0 to 12, the two persons at
    // 13 and 14.
    const QHash<QString, QVariantList> machines =
        readAll(m_connection, u"Stroje"_s, u"EvidCislo"_s, machineCopies + machinePersons);
    const QHash<QString, QVariantList> modules =
        readAll(m_connection, u"Moduly"_s, u"KodModul"_s, {u"NazevModul"_s});
    const QHash<QString, QVariantList> teams =
        readAll(m_connection, u"RozbTyp2"_s, u"Typ"_s, {u"Team"_s});

    struct Report
    {
        int porHlas;
        QString machine, module, analysis;
        bool resolved;
        QDateTime kdy, kdyVyr;
    };
    std::vector<Report> reports;
    QSqlQuery rows = m_connection.exec(u"SELECT PorHlas, EvidCislo, KodModul, RozbTyp2, Vyrizeno, "
                                       "Kdy, KdyVyr FROM Hlaseni ORDER BY PorHlas"_s);
    while (rows.next())
        reports.push_back({rows.value(0).toInt(), rows.value(1).toString(),
                           rows.value(2).toString(), rows.value(3).toString(),
                           rows.value(4).toBool(), rows.value(5).toDateTime(),
                           rows.value(6).toDateTime()});

    int counted = 0;
    for (const Report &report : reports) {
        ++counted;
        if (progress)
            progress(int(std::lround(counted * 100.0 / double(reports.size()))));
        // Both lists must grow together, because the values are bound to the question marks by
        // position.
        QStringList set;
        QVariantList values;
        if (const auto machine = machines.constFind(report.machine); machine != machines.cend()) {
            for (int i = 0; i < machineCopies.size(); ++i) {
                set << machineCopies[i] + u" = ?"_s;
                // Copied even when the machine's value is NULL, which then replaces what the
                // report had.
                values << machine->at(i);
            }
            for (int i = 0; i < machinePersons.size(); ++i) {
                const QVariant person = machine->at(machineCopies.size() + i);
                // NULL also converts to 0, so a machine without a person leaves the report's own
                // one in place.
                if (person.toLongLong() == 0)
                    continue;
                set << machinePersons[i] + u" = ?"_s;
                values << person;
            }
            // Stands inside the machine branch, so a report whose machine is not found keeps its
            // ReDoba.
            if (resolutionTime && report.resolved && report.kdy.isValid()
                && report.kdyVyr.isValid()) {
                set << u"ReDoba = ?"_s;
                // Milliseconds to hours: 90 minutes are 5400000 ms, which gives 1.5. The divisor
                // is a floating-point number so that the fraction is kept.
                values << report.kdy.msecsTo(report.kdyVyr) / 3600000.0;
            }
        }
        // An empty code is left out even if the table has a row with an empty key; the team below
        // follows the same rule.
        if (const auto module = modules.constFind(report.module);
            !report.module.isEmpty() && module != modules.cend()) {
            set << u"NazevModul = ?"_s;
            values << module->at(0);
        }
        if (const auto team = teams.constFind(report.analysis);
            !report.analysis.isEmpty() && team != teams.cend()) {
            set << u"Team = ?"_s;
            values << team->at(0);
        }
        // Without any match there is nothing to set, and an UPDATE with an empty SET list would be
        // invalid SQL.
        if (set.isEmpty())
            continue;
        // The column names come from the lists above; the values are bound.
        values << report.porHlas;
        m_connection.exec(u"UPDATE Hlaseni SET "_s + set.join(u", "_s) + u" WHERE PorHlas = ?"_s,
                          values);
    }
    transaction.commit();
}

} // namespace failures::takeover
