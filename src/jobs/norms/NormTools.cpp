/*
 * Works on the norm that the fftTypyZak list stands on. copyCurrent duplicates it with its
 * sub-assemblies, operations and material under a code the user types, and recount works its
 * planned hours out again from the operations upwards. Both write with SQL past the cursors inside
 * a SaveScope, and refresh the datasets only after the commit so that they show the stored result.
 */
#include "jobs/norms/NormTools.h"

#include "core/app/Prompt.h"
#include "core/data/AfterRollback.h"
#include "core/data/TableDataset.h"
#include "core/db/Connection.h"
#include "core/db/SaveScope.h"
#include "core/modules/TDMzak.h"
#include "core/data/BoundWrite.h"
#include "jobs/norms/NormRecords.h"

#include <QTime>

#include <cmath>

using namespace Qt::StringLiterals;

namespace jobs {

using norms::at;
using norms::readRows;

namespace {

// Planned hours as the time of day the operation grid edits.
QVariant plannedTime(const QVariantMap &operation)
{
    const QVariant stored = at(operation, u"PlanHodinMin"_s);
    const QTime time = stored.toTime();
    // Midnight counts as no time entered, so the time is then worked out from PlanHodin: 1.5 hours
    // become 5400 seconds, or 01:30. Without positive hours the stored value goes through
    // unchanged, even when it is null.
    if (time.isValid() && time != QTime(0, 0))
        return stored;
    const double hours = at(operation, u"PlanHodin"_s).toDouble();
    if (hours <= 0)
        return stored;
    return QTime(0, 0).addSecs(int(std::lround(hours * 3600)));
}

} // namespace

NormTools::NormTools(core::modules::TDMzak &dm, core::Prompt &prompt)
    : m_dm(dm)
    , m_prompt(prompt)
{
}

// Gives back the new code, or an empty string when nothing was copied: no current norm, input
// cancelled or blank, code too long or already taken.
QString NormTools::copyCurrent()
{
    core::data::TableDataset &list = m_dm.fftTypyZak;
    if (!list.isActive() || list.isEmpty())
        return {};
    // Cancel copies nothing.
    const std::optional<QString> typed =
        m_prompt.input(tr("Zadejte"), tr("Typ zakázky (30míst)"), u"New"_s);
    if (!typed || typed->trimmed().isEmpty())
        return {};
    // Trimmed before the checks, so the text measured and looked up is the same text that is
    // stored. A code of exactly 30 characters passes.
    const QString code = typed->trimmed();
    if (code.size() > norms::codeWidth) {
        m_prompt.message(tr("Více jak 30 míst!"));
        return {};
    }
    core::db::Connection &connection = m_dm.context().connection;
    if (norms::countOf(connection, u"TypyZak"_s, u"{TypZak} = ?"_s, {code}) > 0) {
        m_prompt.message(tr("Typ již existuje!"));
        // The list moves to the norm that already has the code, though the result is still empty.
        list.locate(u"TypZak"_s, {code});
        return {};
    }
    // Kept before the writes, because the source's code is needed for each child query while the
    // inserts use the new one.
    const QString source = list[u"TypZak"_s].asString();
    {
        // The inner block ends the scope before the list is refreshed.
        core::db::SaveScope scope(connection);
        norms::insertInto(connection, u"TypyZak"_s,
                          {{u"TypZak"_s, code},
                           {u"NazevTypZak"_s, QString(tr("norma : ") + code)},
                           {u"PrumHodinKs"_s, list[u"PrumHodinKs"_s].value()},
                           {u"PlanHodinSum"_s, list[u"PlanHodinSum"_s].value()},
                           {u"PocetKs"_s, list[u"PocetKs"_s].value()},
                           {u"Pozn"_s, list[u"Pozn"_s].value()}});
        // The rows are already in memory, so inserting into TypyZakR inside the loop does not feed
        // the loop its own copies.
        for (const QVariantMap &row :
             readRows(connection, u"SELECT * FROM {TypyZakR} WHERE {TypZak} = ? ORDER BY {Por}"_s,
                      {source})) {
            const QVariant drawing = at(row, u"CisVykres"_s);
            QList<std::pair<QString, QVariant>> values{{u"TypZak"_s, code}};
            for (const QString &field :
                 {u"Por"_s, u"CisVykres"_s, u"PlanHodin"_s, u"SumKc"_s, u"PocetKs"_s, u"Pozn"_s,
                  u"NazevR"_s, u"Material"_s, u"Typ"_s})
                values.append({field, at(row, field)});
            norms::insertInto(connection, u"TypyZakR"_s, values);
            // Operations and material hang on the norm's code and the drawing number together; the
            // copies change the code and keep the drawing number.
            const QVariantList key{source, drawing};
            for (const QVariantMap &operation :
                 readRows(connection,
                          u"SELECT * FROM {TypyZakOp} WHERE {TypZak} = ? AND {CisVykres} = ? "
                          u"ORDER BY {Por}"_s,
                          key)) {
                // PlanHodinMin is the one operation value that may differ from its source, as
                // plannedTime can fill it from the hours.
                QList<std::pair<QString, QVariant>> copied{
                    {u"TypZak"_s, code},
                    {u"CisVykres"_s, drawing},
                    {u"PlanHodinMin"_s, plannedTime(operation)}};
                for (const QString &field : {u"Por"_s, u"TypOp"_s, u"NazevOp"_s, u"PlanHodin"_s,
                                             u"Pozn"_s, u"JeSpotrMat"_s, u"RelPredstih"_s})
                    copied.append({field, at(operation, field)});
                norms::insertInto(connection, u"TypyZakOp"_s, copied);
            }
            for (const QVariantMap &material :
                 readRows(connection,
                          u"SELECT * FROM {TypyZakMat} WHERE {TypZak} = ? AND {CisVykres} = ? "
                          u"ORDER BY {KodMat}"_s,
                          key)) {
                QList<std::pair<QString, QVariant>> copied{{u"TypZak"_s, code},
                                                           {u"CisVykres"_s, drawing}};
                for (const QString &field : {u"KodMat"_s, u"Mnozstvi"_s, u"Jakost"_s, u"Rozmer"_s})
                    copied.append({field, at(material, field)});
                norms::insertInto(connection, u"TypyZakMat"_s, copied);
            }
        }
        scope.commit();
    }
    // The refresh has to come first: the new row was inserted past the cursor, and locate could
    // not find it before.
    list.refresh();
    list.locate(u"TypZak"_s, {code});
    return code;
}

// Hours flow upwards: operations give each sub-assembly's hours, and these add up to the norm's
// total. The operations themselves are only read.
void NormTools::recount()
{
    core::data::TableDataset &list = m_dm.fftTypyZak;
    if (!list.isActive() || list.isEmpty())
        return;
    // An edit in progress is stored first, so that the refresh at the end meets no pending edit
    // and the pieces used below match the stored row.
    if (list.isEditing())
        list.post();
    core::db::Connection &connection = m_dm.context().connection;
    const QString norm = list[u"TypZak"_s].asString();
    const auto write = [&connection](const QString &table, const QString &sql,
                                     const QVariantList &values) {
        core::data::boundWrite(connection, table, sql, values);
    };
    {
        core::db::SaveScope scope(connection);
        double total = 0;
        for (const QVariantMap &row : readRows(
                 connection,
                 u"SELECT r.{Por}, r.{PocetKs}, (SELECT SUM(o.{PlanHodin}) FROM {TypyZakOp} o "
                 u"WHERE "
                 u"o.{TypZak} = r.{TypZak} AND o.{CisVykres} = r.{CisVykres}) AS {Planned} FROM "
                 u"{TypyZakR} r WHERE r.{TypZak} = ?"_s,
                 {norm})) {
            // Operations of 0.5 and 1.5 hours in a sub-assembly of 3 pieces give 2 * 3 = 6 hours.
            const double planned =
                at(row, u"Planned"_s).toDouble() * at(row, u"PocetKs"_s).toDouble();
            write(u"TypyZakR"_s,
                  u"UPDATE {TypyZakR} SET {PlanHodin} = ? WHERE {TypZak} = ? AND {Por} = ?"_s,
                  {planned, norm, at(row, u"Por"_s)});
            total += planned;
        }
        // A norm of no pieces keeps its hours per piece.
        const double pieces = list[u"PocetKs"_s].asFloat();
        // A total of 12 hours over 4 pieces stores 3 hours per piece; the test also keeps the
        // division from meeting zero.
        if (pieces > 0)
            write(
                u"TypyZak"_s,
                u"UPDATE {TypyZak} SET {PlanHodinSum} = ?, {PrumHodinKs} = ? WHERE {TypZak} = ?"_s,
                {total, total / pieces, norm});
        else
            write(u"TypyZak"_s, u"UPDATE {TypyZak} SET {PlanHodinSum} = ? WHERE {TypZak} = ?"_s,
                  {total, norm});
        scope.commit();
    }
    // Both the header and the sub-assembly rows were changed past their cursors. The sub-assembly
    // dataset may be closed, and is then left closed.
    for (core::data::TableDataset *dataset : {&list, &m_dm.fftTypyZakR})
        if (dataset->isActive())
            dataset->refresh();
}

} // namespace jobs
