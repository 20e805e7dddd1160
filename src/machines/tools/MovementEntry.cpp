/*
 * Fills a tool movement while it is being entered and decides which optional fields the entry
 * shows. The methods keep no state: they write into the dataset row passed in, read tools and
 * workers through the connection, and leave posting the row to the caller. The tool should be
 * taken before the kind, because takeKind() may look up a repair kind by the tool number already
 * in the row. The two functions for the optional fields work on plain values and touch no data.
 */
#include "machines/tools/MovementEntry.h"

#include "core/data/Dataset.h"
#include "core/data/Field.h"
#include "core/db/Connection.h"
#include "core/db/ResultRows.h"
#include "core/schema/tables/IndexKeys.h"

using namespace Qt::StringLiterals;

namespace machines::tools {

namespace {

const QString production = u"Vyroba"_s;
const QString repair = u"Oprava"_s;

// One condition for both queries on Stroje, so they find a tool by the same key; the tool's number
// is its bound value.
QString toolKey()
{
    return core::schema::keyEquals(u"Stroje"_s, u"byEvidCisloAsc"_s, 0);
}

} // namespace

void MovementEntry::start(core::data::Dataset &movements, const QString &login, const QDate &today)
{
    // A journal that is already open is not opened a second time.
    if (!movements.isActive())
        movements.open();
    movements.append();
    movements[u"KdoPoh"_s] = login;
    movements[u"DatPoh"_s] = QDateTime(today, QTime(0, 0));
}

void MovementEntry::takeTool(core::data::Dataset &movement, core::db::Connection &connection,
                             const QString &tool)
{
    const auto row = connection.select(u"SELECT EvidCislo, Typ1, Typ2, Typ3, Typ4, Stav, KodStav,"
                                       " PripojenK, StavDg FROM Stroje WHERE "_s
                                           + toolKey(),
                                       {tool});
    // An unknown tool leaves the movement as it was.
    if (!row->next())
        return;
    // An equal number is not written again; a differing spelling gives way to the one stored in
    // Stroje.
    if (movement[u"EvidCislo"_s].asString() != row->value(0).toString())
        movement[u"EvidCislo"_s] = row->value(0);
    // Typ1 to Typ4 stand at positions 1 to 4 of the SELECT, so the loop counter serves as column
    // and as field suffix. A column inserted ahead of them would shift these and the positions 5
    // to 8 below.
    for (int type = 1; type <= 4; ++type)
        movement[u"TypStroje%1"_s.arg(type)] = row->value(type);
    movement[u"MinStav"_s] = row->value(5);
    movement[u"MinKodStav"_s] = row->value(6);
    movement[u"MinPripojenK"_s] = row->value(7);
    movement[u"StavDg"_s] = row->value(8);
}

QString MovementEntry::workerName(core::db::Connection &connection, const QString &personalNumber)
{
    const auto row =
        connection.select(u"SELECT Jmeno, Prijmeni FROM Pracovnici WHERE OsobniCislo = ?"_s,
                          {personalNumber.toLongLong()});
    if (!row->next())
        return {};
    return row->value(0).toString() + u' ' + row->value(1).toString();
}

QString MovementEntry::toolRepairKind(core::db::Connection &connection, const QString &tool)
{
    return connection.scalar(u"SELECT ImplOprava FROM Stroje WHERE "_s + toolKey(), {tool})
        .toString();
}

void MovementEntry::takeKind(core::data::Dataset &movement, const core::data::Dataset &kind,
                             core::db::Connection &connection)
{
    movement[u"KodStav"_s] = kind[u"KodStav"_s].value();
    movement[u"JeExt"_s] = kind[u"JeExt"_s].value();
    movement[u"Partner"_s] = kind[u"Partner"_s].value();
    // Stav is read after KodStav was written, so a state set by that write counts here. The tool
    // is queried only for a repair whose kind implies nothing.
    QString implied = kind[u"ImplOprava"_s].asString();
    if (implied.isEmpty() && movement[u"Stav"_s].asString() == repair)
        implied = toolRepairKind(connection, movement[u"EvidCislo"_s].asString());
    // With nothing implied the field becomes null, not an empty text, and a value from an earlier
    // pick is cleared.
    movement[u"DruhOpravy"_s] = implied.isEmpty() ? QVariant() : QVariant(implied);
}

// Outside repairs, the repair kind shows only if the switch is on and the field is filled; the
// report shows for a repair alone.
MovementEntry::Shown MovementEntry::afterKindPicked(const QString &state, bool repairKindFilled,
                                                    bool impliedRepairSwitch)
{
    if (state == production)
        return {.machine = true,
                .repairKind = impliedRepairSwitch && repairKindFilled,
                .report = false};
    if (state == repair)
        return {.machine = false, .repairKind = true, .report = true};
    return {
        .machine = false, .repairKind = impliedRepairSwitch && repairKindFilled, .report = false};
}

// Starts from what is shown now: report passes through unchanged, and a state other than these two
// changes nothing.
MovementEntry::Shown MovementEntry::afterStateChanged(Shown shown, const QString &state)
{
    if (state == production) {
        shown.machine = true;
        shown.repairKind = false;
    } else if (state == repair) {
        shown.machine = false;
        shown.repairKind = true;
    }
    return shown;
}

} // namespace machines::tools
