/*
 * Puts a maintenance kind into a numbered slot of a machine row, or empties the slot. The register
 * row and a further-series row carry the same slot columns, so one code serves both; the series
 * setting matters just for the module group, the duplicate check and the insert of a first row.
 * Taking a kind runs in a fixed order: rights, duplicate check, slot fields, sequence number, then
 * the kind's own module group. Both datasets must already stand on the rows meant, as nothing here
 * moves them.
 */
#include "machines/card/SteppedSlots.h"

#include "core/app/Prompt.h"
#include "core/data/Dataset.h"
#include "core/db/Connection.h"
#include "core/db/ResultRows.h"
#include "core/schema/tables/IndexKeys.h"
#include "machines/PerformedSteps.h"

using namespace Qt::StringLiterals;

namespace machines::card {

namespace {

// Blank never equals blank, so two empty slots do not count as duplicates. Otherwise outer spaces
// and case are ignored: " Mazání" matches "mazání".
bool sameKind(const QString &a, const QString &b)
{
    return !a.trimmed().isEmpty() && a.trimmed().compare(b.trimmed(), Qt::CaseInsensitive) == 0;
}

} // namespace

SteppedSlots::Fields SteppedSlots::fields(int slot)
{
    // Slot 3 gives NazevUdrzba3, Interval3, DatumUdrzba3, T3e, T3o and PCUdrzba3. The range is not
    // checked here; callers pass 1 to 5.
    const QString n = QString::number(slot);
    return {u"NazevUdrzba"_s + n, u"Interval"_s + n, u"DatumUdrzba"_s + n,
            u"T%1e"_s.arg(n),     u"T%1o"_s.arg(n),  u"PCUdrzba"_s + n};
}

SteppedSlots::SteppedSlots(core::data::Dataset &machines, core::data::Dataset &kinds,
                           core::db::Connection &connection, core::Prompt &prompt,
                           std::function<bool(const QString &)> mayUseKind, Series series)
    : m_machines(machines)
    , m_kinds(kinds)
    , m_connection(connection)
    , m_prompt(prompt)
    , m_mayUseKind(std::move(mayUseKind))
    , m_series(series)
{
}

QString SteppedSlots::machineNumber() const
{
    return m_machines.field(u"EvidCislo"_s).asString();
}

QString SteppedSlots::moduleGroup() const
{
    if (m_series == Series::Main)
        return m_machines.field(u"SkMod"_s).asString();
    // A further series takes the group from the machine's row in Stroje, found by its number,
    // instead of reading it from the series row.
    return m_connection
        .scalar(u"SELECT SkMod FROM Stroje WHERE "_s
                    + core::schema::keyEquals(u"Stroje"_s, u"byEvidCisloAsc"_s),
                {machineNumber()})
        .toString();
}

bool SteppedSlots::kindChosen(int slot, bool accepted)
{
    // A machine's first further series is made by its first pick.
    const bool firstSeries = m_series == Series::Further && m_machines.isEmpty();
    // An empty dataset is accepted just for a further series, where the row is inserted below; a
    // main series needs an existing machine.
    if (slot < 1 || slot > count || !m_machines.isActive()
        || (m_machines.isEmpty() && !firstSeries))
        return false;
    const Fields f = fields(slot);
    // With no series row yet there is nothing to read, so the held kind counts as empty and only
    // the chosen one is tested for rights.
    const QString held = firstSeries ? QString() : m_machines.field(f.kind).asString();
    const bool onKind = m_kinds.isActive() && !m_kinds.isEmpty();
    const QString chosen = onKind ? m_kinds.field(u"Nazev"_s).asString() : QString();
    // Whatever the answer, both kinds must be the user's.
    if ((onKind && !m_mayUseKind(chosen)) || (!held.isEmpty() && !m_mayUseKind(held))) {
        m_prompt.message(tr("Nemáte přiděleno právo na tento druh údržby!", "IDS_149"),
                         core::Prompt::Icon::Warning);
        return false;
    }
    if (!accepted || !onKind)
        return false;
    // Asked before insert() or edit(), so a refusal leaves the dataset as it was.
    if (!duplicateOf(slot, chosen).isEmpty()) {
        m_prompt.message(
            tr("POZOR! Tento druh údržby již na kartě tohoto stroje existuje", "IDS_151"),
            core::Prompt::Icon::Information);
        return false;
    }
    firstSeries ? m_machines.insert() : m_machines.edit();
    m_machines.field(f.kind).setValue(chosen);
    m_machines.field(f.interval).setValue(m_kinds.field(u"Interval"_s).value());
    m_machines.field(f.before).setValue(m_kinds.field(u"Te"_s).value());
    m_machines.field(f.after).setValue(m_kinds.field(u"To"_s).value());
    // The stored number still belongs to what the slot held before, while the last one is looked
    // up for the new kind. With 4 stored and 7 performed, the user reads of the change from 4 to 7
    // and the field becomes 7.
    const int stored = m_machines.field(f.sequence).value().toInt();
    const int last = lastSequence(chosen);
    if (last != stored) {
        m_prompt.message(tr("Změna PC z ", "IDS_82") + QString::number(stored) + tr(" na ")
                         + QString::number(last));
        m_machines.field(f.sequence).setValue(last);
        m_machines.post();
    }
    // The kind takes the machine's module group when it has none.
    const QString group = moduleGroup();
    // This writes to the kind's own record, not to the machine: the first machine with a group to
    // use a kind without one sets it for later users of that kind. A group already there is never
    // replaced.
    if (!group.trimmed().isEmpty() && m_kinds.field(u"SkMod"_s).asString().trimmed().isEmpty()) {
        m_kinds.edit();
        m_kinds.field(u"SkMod"_s).setValue(group);
        m_kinds.post();
    }
    return true;
}

bool SteppedSlots::clear(int slot)
{
    if (slot < 1 || slot > count || !m_machines.isActive() || m_machines.isEmpty())
        return false;
    const Fields f = fields(slot);
    const QString held = m_machines.field(f.kind).asString();
    // The right is tested against the kind about to be removed; an empty slot needs none.
    if (!held.isEmpty() && !m_mayUseKind(held)) {
        m_prompt.message(tr("Nemáte přiděleno právo na tento druh údržby!", "IDS_149"),
                         core::Prompt::Icon::Warning);
        return false;
    }
    // The question comes before edit(), so declining leaves the row unopened.
    if (!m_prompt.confirm(
            tr("Chcete opravdu vymazat tuto stupňovitou údržbu z karty stroje?", "IDS_557")))
        return false;
    m_machines.edit();
    // Kind and last date become null, while interval, tolerances and sequence number become 0.
    m_machines.field(f.kind).setValue(QVariant());
    m_machines.field(f.last).setValue(QVariant());
    for (const QString &number : {f.interval, f.before, f.after, f.sequence})
        m_machines.field(number).setValue(0);
    m_machines.post();
    return true;
}

QString SteppedSlots::duplicateOf(int slot, const QString &kind) const
{
    // The slot being filled is left out, so choosing the kind it already holds is no duplicate. A
    // hit returns the other slot's field name, such as NazevUdrzba2; the later checks return a
    // table name.
    for (int other = 1; other <= count; ++other) {
        if (other != slot && sameKind(m_machines.field(fields(other).kind).asString(), kind))
            return fields(other).kind;
    }
    const QString number = machineNumber();
    // Rada tells which stored series is the current one. For the main series 0 stands for "none to
    // leave out", so every further series is searched.
    const int ownSeries = m_series == Series::Further ? m_machines.field(u"Rada"_s).asInt() : 0;
    if (m_series == Series::Further) {
        // The dataset stands on a further series here, so the main series' slots have to be read
        // from the database.
        auto main = m_connection.select(
            u"SELECT NazevUdrzba1, NazevUdrzba2, NazevUdrzba3, NazevUdrzba4, NazevUdrzba5 "
            "FROM Stroje WHERE "_s
                + core::schema::keyEquals(u"Stroje"_s, u"byEvidCisloAsc"_s),
            {number});
        while (main->next())
            for (int i = 0; i < count; ++i)
                if (sameKind(main->value(i).toString(), kind))
                    return u"Stroje"_s;
    }
    // Machine numbers compared as the tables' indices compare them.
    static const QString seriesOfMachine =
        core::schema::keyEquals(u"StrojeRadyStup"_s, u"byDefault"_s, 0);
    // Static because table, index and key part are fixed: the condition is built on the first call
    // and reused.
    static const QString kindsOfMachine =
        core::schema::keyEquals(u"StrojeProf"_s, u"byDefault"_s, 0);
    auto series = m_connection.select(
        u"SELECT Rada, NazevUdrzba1, NazevUdrzba2, NazevUdrzba3, NazevUdrzba4, NazevUdrzba5 "
        "FROM StrojeRadyStup WHERE "_s
            + seriesOfMachine,
        {number});
    while (series->next()) {
        // The current series was already checked through the dataset, with the slot itself
        // excepted. Its stored row may still hold this kind in that slot, and without the skip
        // choosing it again would be refused.
        if (ownSeries != 0 && series->value(0).toInt() == ownSeries)
            continue;
        // Column 0 is Rada, so columns 1 to 5 match the slot numbers directly, unlike the
        // main-series query above, which starts at 0.
        for (int i = 1; i <= count; ++i) {
            if (sameKind(series->value(i).toString(), kind))
                return u"StrojeRadyStup"_s;
        }
    }
    // The TypUdr filter keeps assignments of other types in this table from counting as
    // duplicates.
    auto nonStepped = m_connection.select(u"SELECT IDstupneU FROM StrojeProf WHERE "_s
                                              + kindsOfMachine + u" AND TypUdr = ?"_s,
                                          {number, u"Nestupnovita"_s});
    while (nonStepped->next()) {
        if (sameKind(nonStepped->value(0).toString(), kind))
            return u"StrojeProf"_s;
    }
    return {};
}

int SteppedSlots::lastSequence(const QString &kind) const
{
    return lastPerformedStep(m_connection, machineNumber(), kind);
}

} // namespace machines::card
