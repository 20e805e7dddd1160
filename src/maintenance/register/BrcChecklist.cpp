/*
 * Manages the BRC checklist of one worker's row in a maintenance record, from creation through
 * fixing to cancelling. The checklist lives in DotazBRC, while its fixed mark and the hours it
 * yields live in the worker's row in UdrzbyPrac, and the cost of those hours in Udrzby. Fixing
 * saves the previous hours in the checklist before applyHours replaces them, and cancelling a
 * fixed one puts them back before the checklist is deleted. Changes to several tables share one
 * save scope.
 */
#include "maintenance/register/BrcChecklist.h"

#include "core/app/AppContext.h"
#include "core/app/Prompt.h"
#include "core/data/DataModules.h"
#include "core/data/Field.h"
#include "core/data/TableDataset.h"
#include "core/db/Connection.h"
#include "core/db/SaveScope.h"
#include "core/login/RoleRights.h"
#include "core/modules/TDM.h"
#include "core/services/Money.h"

#include <QSqlQuery>

#include <cmath>
#include <utility>
#include <vector>

using namespace Qt::StringLiterals;

namespace maintenance::performed {

using core::services::Money;

namespace {

// The checker that stands for the author of the record's failure report.
constexpr qint64 reportAuthor = 555555;

// Its five parameters are bound from checklistKey, in the same order. Day and start are not part
// of it, so worker rows that differ only in these share one checklist.
const QString checklistWhere =
    u" WHERE IDstroje = ? AND IDprof = ? AND ProfPC = ? AND KodProfs = ? AND OsobniCislo = ?"_s;

QVariantList checklistKey(const BrcChecklist::Key &key)
{
    return {key.machine, key.kind, key.number, key.profession, key.worker};
}

// The worker row itself: the checklist's key, its day and start.
QString workerRowWhere(const BrcChecklist::Key &key)
{
    // A missing day or start has to be matched with IS NULL, since a comparison with a null
    // parameter finds no row. The day is a half-open range, so a stored time of day does not
    // matter.
    QString where = checklistWhere;
    where += key.day.isValid() ? u" AND Datum >= ? AND Datum < ?"_s : u" AND Datum IS NULL"_s;
    where += key.from.isValid() ? u" AND CasOd = ?"_s : u" AND CasOd IS NULL"_s;
    return where;
}

// Has to branch exactly as workerRowWhere does: a day adds two values, a start one, a missing one
// none. Otherwise the parameters no longer fit the placeholders.
QVariantList workerRowKey(const BrcChecklist::Key &key)
{
    QVariantList values = checklistKey(key);
    if (key.day.isValid())
        values << QDateTime(key.day, QTime(0, 0)) << QDateTime(key.day.addDays(1), QTime(0, 0));
    if (key.from.isValid())
        values << key.from;
    return values;
}

} // namespace

BrcChecklist::Key BrcChecklist::Key::of(const core::data::Dataset &row)
{
    Key key;
    key.machine = row[u"IDstroje"_s].asString();
    key.kind = row[u"IDprof"_s].asString();
    key.number = row[u"ProfPC"_s].value().toLongLong();
    key.profession = row[u"KodProfs"_s].asString();
    key.worker = row[u"OsobniCislo"_s].value().toLongLong();
    key.day = row[u"Datum"_s].asDate();
    // Left invalid when null, which workerRowWhere turns into IS NULL; midnight is a valid start
    // and must stay distinct from it.
    if (!row[u"CasOd"_s].isNull())
        key.from = row[u"CasOd"_s].asTime();
    return key;
}

// Seven fields joined by tabs, to be read back by fromArgument. An invalid day or start becomes an
// empty field, so the count stays seven. The start is kept to whole seconds.
QString BrcChecklist::Key::toArgument() const
{
    return QStringList{machine,
                       kind,
                       QString::number(number),
                       profession,
                       QString::number(worker),
                       day.toString(Qt::ISODate),
                       from.isValid() ? from.toString(u"HH:mm:ss"_s) : QString()}
        .join(u'\t');
}

std::optional<BrcChecklist::Key> BrcChecklist::Key::fromArgument(const QString &text)
{
    const QStringList parts = text.split(u'\t');
    // Empty fields count as parts, so a key without day and start still passes. Only the count is
    // checked: a number that does not parse becomes 0, and a day or time that does not parse
    // becomes invalid and is then treated as null.
    if (parts.size() != 7)
        return std::nullopt;
    Key key;
    key.machine = parts[0];
    key.kind = parts[1];
    key.number = parts[2].toLongLong();
    key.profession = parts[3];
    key.worker = parts[4].toLongLong();
    key.day = QDate::fromString(parts[5], Qt::ISODate);
    key.from = QTime::fromString(parts[6], u"HH:mm:ss"_s);
    return key;
}

BrcChecklist::BrcChecklist(core::data::DataModules &modules, core::Prompt &prompt)
    : m_modules(modules)
    , m_prompt(prompt)
{
}

bool BrcChecklist::mayChange() const
{
    const auto &dm = m_modules.get<core::modules::TDM>();
    // Tested first, so a read-only user is refused even if he is an administrator.
    if (dm.loggedUserReadOnly())
        return false;
    if (dm.loggedUserIsAdministrator())
        return true;
    return core::login::RoleRights::load(m_modules.context().connection, dm.loggedUserRole())
        .right(u"MenitBRC"_s);
}

bool BrcChecklist::workerRowExists(const Key &key) const
{
    // The statement selects a constant, so a null result can only mean that no row matched.
    return !m_modules.context()
                .connection
                .scalar(u"SELECT 1 FROM UdrzbyPrac"_s + workerRowWhere(key), workerRowKey(key))
                .isNull();
}

bool BrcChecklist::exists(const Key &key) const
{
    return !m_modules.context()
                .connection.scalar(u"SELECT 1 FROM DotazBRC"_s + checklistWhere, checklistKey(key))
                .isNull();
}

bool BrcChecklist::isFixed(const Key &key) const
{
    // The mark is on the worker's row, not in the checklist; a missing row or a null mark counts
    // as not fixed.
    return m_modules.context()
        .connection
        .scalar(u"SELECT JeDotazBRC FROM UdrzbyPrac"_s + workerRowWhere(key), workerRowKey(key))
        .toBool();
}

// Looks for a part that names who fills it but has no time of filling yet. The upper part is
// tested first, so with both open the lower one is reported once the upper is filled. A checklist
// that is not fixed yields None.
BrcChecklist::Part BrcChecklist::unfilledPart(const Key &key) const
{
    if (!isFixed(key))
        return Part::None;
    QSqlQuery row = m_modules.context().connection.exec(
        u"SELECT KdoVypln, CasVypl, KdoVypln2, CasVypl2 FROM DotazBRC"_s + checklistWhere,
        checklistKey(key));
    if (!row.next())
        return Part::None;
    const auto open = [&row](int who, int when) {
        return !row.value(who).toString().trimmed().isEmpty() && row.value(when).isNull();
    };
    if (open(0, 1))
        return Part::Upper;
    if (open(2, 3))
        return Part::Lower;
    return Part::None;
}

void BrcChecklist::create(const Key &key, bool slovak)
{
    // An existing checklist is left untouched, so the call can be repeated.
    if (exists(key))
        return;
    const core::db::Connection &connection = m_modules.context().connection;
    QSqlQuery record = connection.exec(
        u"SELECT u.Zacatek, u.Konec, u.TypUdr, u.Popis40, s.ZodOsobaSafety FROM Udrzby u "
        u"LEFT JOIN Stroje s ON s.EvidCislo = u.EvidCisloStroje "
        u"WHERE u.EvidCisloStroje = ? AND u.DruhUdrzby = ? AND u.ProfPC = ?"_s,
        {key.machine, key.kind, key.number});
    // Sized beforehand, so that a record not found leaves five nulls and the checklist is still
    // created, without times.
    QVariantList recordValues(5);
    if (record.next())
        for (int at = 0; at < 5; ++at)
            recordValues[at] = record.value(at);
    QSqlQuery worker = connection.exec(
        u"SELECT Jmeno, Prijmeni FROM Pracovnici WHERE OsobniCislo = ?"_s, {key.worker});
    const QString name =
        worker.next() ? worker.value(0).toString() + u' ' + worker.value(1).toString() : QString();
    QString columns = u"IDstroje, IDprof, ProfPC, KodProfs, OsobniCislo, Jmeno, Datum, CasOd, "
                      u"CasDo, KontrOsCis"_s;
    // The order has to follow the column list above. The start and end come from the maintenance
    // record, not from the key's own start, and the checker is at first the worker himself.
    QVariantList values = checklistKey(key)
        + QVariantList{name.left(35), key.day.isValid() ? QVariant(key.day) : QVariant(),
                       recordValues[0], recordValues[1], key.worker};
    if (slovak) {
        const bool repair = recordValues[2].toString().trimmed() == u"Oprava"_s;
        // The last value is the checker only until the work type is appended below, so this has to
        // come first. A repair gets the report author's number, other kinds the machine's safety
        // person, or null without one.
        values.last() = repair ? QVariant(reportAuthor) : recordValues[4];
        columns += u", NazTypPr"_s;
        values << recordValues[3].toString().left(50);
    }
    QStringList marks;
    // One mark for each value: ten, or eleven for the Slovak checklist.
    for (qsizetype at = 0; at < values.size(); ++at)
        marks << u"?"_s;
    core::db::SaveScope scope(m_modules.context().connection);
    connection.exec(u"INSERT INTO DotazBRC (%1) VALUES (%2)"_s.arg(columns, marks.join(u", "_s)),
                    values);
    // The table gives an empty lubricant its default; the Slovak one is chosen later.
    if (slovak)
        connection.exec(u"UPDATE DotazBRC SET Mazivo = NULL"_s + checklistWhere, checklistKey(key));
    scope.commit();
}

// Returns the message for the first gap found, or an empty string when there is none. A lubricant
// is required only if its use is ticked, at least one of the four fields of part 5a has to be
// ticked, and JeDesSRC3 also requires a note.
QString BrcChecklist::twoPartGap(const core::data::Dataset &checklist)
{
    const auto yes = [&checklist](const QString &field) {
        return checklist[field].value().toBool();
    };
    if (yes(u"JeMazivo"_s) && checklist[u"Mazivo"_s].asString().trimmed().isEmpty())
        return tr("Vyplňte druh použitého maziva!");
    if (!yes(u"JeDesSRC2"_s) && !yes(u"JeDesSintex3"_s) && !yes(u"JeDesSintex2"_s)
        && !yes(u"JeDesSRC3"_s))
        return tr("Vyplňte část 5a) !");
    if (yes(u"JeDesSRC3"_s) && checklist[u"Poznamka"_s].asString().trimmed().isEmpty())
        return tr("Vyplňte poznámku v části 7) !");
    return {};
}

double BrcChecklist::workingHours(const QTime &from, const QTime &to)
{
    if (!from.isValid() || !to.isValid())
        return 0;
    // An end at midnight means the end of the day: 22:00 to 00:00 is 86400 - 79200 = 7200 seconds,
    // or 2 hours, instead of -22.
    const int end = to == QTime(0, 0) ? 24 * 3600 : QTime(0, 0).secsTo(to);
    const double hours = (end - QTime(0, 0).secsTo(from)) / 3600.0;
    // Rounded to hundredths of an hour: 07:00 to 15:20 gives 8.33.
    return std::round(hours * 100) / 100;
}

// Returns false when there is no checklist or the user declines, in both cases with nothing
// changed. The question comes before the save scope is opened, so no transaction waits for the
// answer.
bool BrcChecklist::fix(const Key &key, bool stampFiller)
{
    if (!exists(key))
        return false;
    if (m_prompt.ask(tr("Chcete opravdu fixovat zápis dotazníku BRC?", "IDS_6"))
        != core::Prompt::Answer::Yes)
        return false;
    const core::db::Connection &connection = m_modules.context().connection;
    QSqlQuery row = connection.exec(u"SELECT CasOd, CasDo, TypPr FROM DotazBRC"_s + checklistWhere,
                                    checklistKey(key));
    if (!row.next())
        return false;
    const double hours = workingHours(row.value(0).toTime(), row.value(1).toTime());
    const QVariant workName = connection.scalar(u"SELECT Nazev FROM TypyPrace WHERE Typ = ?"_s,
                                                {row.value(2).toString()});
    // Has to be read before applyHours overwrites it; it goes to HodinyPred, from which cancel
    // restores it.
    const QVariant before = connection.scalar(
        u"SELECT Hodiny FROM UdrzbyPrac"_s + workerRowWhere(key), workerRowKey(key));
    auto &dm = m_modules.get<core::modules::TDM>();
    core::db::SaveScope scope(m_modules.context().connection);
    // Null hours are kept as 0, so cancelling later leaves 0 in the worker's row, not null.
    const QVariant replaced = before.isNull() ? QVariant(0.0) : before;
    // Without the stamp only the total and the replaced hours are written; who filled the
    // checklist, when, and its work type stay as they are.
    if (!stampFiller)
        connection.exec(u"UPDATE DotazBRC SET CelkCas = ?, HodinyPred = ?"_s + checklistWhere,
                        QVariantList{hours, replaced} + checklistKey(key));
    else
        connection.exec(
            u"UPDATE DotazBRC SET CelkCas = ?, NazTypPr = COALESCE(?, NazTypPr), CasVypl = ?, "
            u"KdoVypln = ?, "
            u"HodinyPred = ?"_s
                + checklistWhere,
            // A checklist without a work type keeps the kind of work it was made with.
            QVariantList{hours,
                         workName.toString().isEmpty() ? QVariant() : workName.toString().left(50),
                         m_modules.context().now(), dm.loggedUserName().left(15), replaced}
                + checklistKey(key));
    applyHours(key, hours, true);
    scope.commit();
    return true;
}

bool BrcChecklist::cancel(const Key &key)
{
    if (!exists(key))
        return false;
    if (m_prompt.ask(tr("Chcete opravdu zrušit zápis dotazníku BRC?", "IDS_0"))
        != core::Prompt::Answer::Yes)
        return false;
    const core::db::Connection &connection = m_modules.context().connection;
    core::db::SaveScope scope(m_modules.context().connection);
    // Only a fixed checklist has changed the worker's hours, so an unfixed one is simply deleted.
    // The restoring has to come before the delete, since the old hours are stored in the row being
    // deleted.
    if (isFixed(key)) {
        // The hours the fix replaced; a checklist fixed before they were kept gives 0.
        const QVariant before = connection.scalar(
            u"SELECT HodinyPred FROM DotazBRC"_s + checklistWhere, checklistKey(key));
        applyHours(key, before.toDouble(), false);
    }
    connection.exec(u"DELETE FROM DotazBRC"_s + checklistWhere, checklistKey(key));
    scope.commit();
    return true;
}

// Deletes without asking, but leaves a fixed checklist alone, because its hours are already in the
// worker's row and the costs; cancel is the way to undo those.
void BrcChecklist::discard(const Key &key)
{
    if (isFixed(key))
        return;
    core::db::SaveScope scope(m_modules.context().connection);
    m_modules.context().connection.exec(u"DELETE FROM DotazBRC"_s + checklistWhere,
                                        checklistKey(key));
    scope.commit();
}

// Sets the worker's hours and fixed mark and shifts the record's internal costs by the difference.
// It opens no save scope of its own; fix and cancel call it within theirs.
void BrcChecklist::applyHours(const Key &key, double hours, bool fixed)
{
    const core::db::Connection &connection = m_modules.context().connection;
    QSqlQuery record = connection.exec(u"SELECT IntNaklady FROM Udrzby WHERE EvidCisloStroje = ? "
                                       u"AND DruhUdrzby = ? AND ProfPC = ?"_s,
                                       {key.machine, key.kind, key.number});
    const bool recordFound = record.next();
    const Money costs = recordFound ? Money::fromSqlValue(record.value(0)) : Money();
    // Read before the update below, or the old and new hours would be equal and the costs would
    // never move.
    const double old =
        connection
            .scalar(u"SELECT Hodiny FROM UdrzbyPrac"_s + workerRowWhere(key), workerRowKey(key))
            .toDouble();
    const Money rate = Money::fromSqlValue(connection.scalar(
        u"SELECT HodSazba FROM Pracovnici WHERE OsobniCislo = ?"_s, {key.worker}));
    connection.exec(u"UPDATE UdrzbyPrac SET Hodiny = ?, Minuty = ?, JeDotazBRC = ?"_s
                        + workerRowWhere(key),
                    QVariantList{hours, int(std::lrint(hours * 60)), fixed} + workerRowKey(key));
    // Without a maintenance record there are no costs to adjust, but the worker's row has been
    // updated all the same.
    if (!recordFound)
        return;
    // The other costs in the sum are preserved. Costs 1000, rate 200, hours from 2 to 3.5: 1000 +
    // 700 - 400 = 1300; cancelling goes from 3.5 back to 2 and gives 1300 + 400 - 700 = 1000.
    const Money moved = costs + Money::product(hours, rate) - Money::product(old, rate);
    connection.exec(u"UPDATE Udrzby SET IntNaklady = ? WHERE EvidCisloStroje = ? AND DruhUdrzby = "
                    u"? AND ProfPC = ?"_s,
                    {moved.toSqlValue(), key.machine, key.kind, key.number});
}

// Sets the worker himself as the checker wherever the checker is 0, and returns the number of rows
// changed. A null checker is not matched. Progress is optional and starts at 0; the commit comes
// after the last worker, so an exception on the way leaves the scope uncommitted.
int BrcChecklist::fillCheckers(const std::function<void(int percent)> &progress)
{
    core::db::Connection &connection = m_modules.context().connection;
    core::db::SaveScope scope(connection);
    // One statement per worker, so that the progress moves on a large table.
    std::vector<std::pair<qint64, int>> workers;
    int total = 0;
    QSqlQuery open = connection.exec(u"SELECT OsobniCislo, COUNT(*) FROM DotazBRC WHERE KontrOsCis "
                                     u"= 0 GROUP BY OsobniCislo ORDER BY OsobniCislo"_s);
    // Read to the end before the updates start, since the total is needed for the percentages.
    while (open.next()) {
        workers.emplace_back(open.value(0).toLongLong(), open.value(1).toInt());
        total += workers.back().second;
    }
    if (progress)
        progress(0);
    int done = 0;
    int changed = 0;
    for (const auto &[worker, rows] : workers) {
        changed += connection
                       .exec(u"UPDATE DotazBRC SET KontrOsCis = OsobniCislo WHERE KontrOsCis = 0 "
                             u"AND OsobniCislo = ?"_s,
                             {worker})
                       .numRowsAffected();
        done += rows;
        if (progress)
            progress(int(std::lround(done * 100.0 / total)));
    }
    scope.commit();
    return changed;
}

// Builds a filter text for the logged-in user's worker rows that are not fixed yet. The user's
// code is translated to his worker number through Uis; a user without one gets number 0. Unless
// the checklist has two parts, the rows are narrowed further by DPH.
QString BrcChecklist::ownOpenFilter(bool twoPart) const
{
    const auto &dm = m_modules.get<core::modules::TDM>();
    const qint64 worker =
        m_modules.context()
            .connection.scalar(u"SELECT OsCis FROM Uis WHERE KODUIS = ?"_s, {dm.loggedUserCode()})
            .toLongLong();
    QString filter = u"[JeDotazBRC] = false AND [OsobniCislo] = "_s + QString::number(worker);
    if (!twoPart)
        filter += u" AND [DPH]=99"_s;
    return filter;
}

} // namespace maintenance::performed
