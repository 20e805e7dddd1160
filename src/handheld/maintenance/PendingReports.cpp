/*
 * Builds the choices of the report filter and loads the rows of the chosen one through RemoteList.
 * buildEntries() comes first, since the entry indexes used by the other methods point into its
 * list. loadEntry() then turns an index into a variant name for the server, and the caption and
 * the search work on the rows it brought.
 */
#include "handheld/maintenance/PendingReports.h"

#include "handheld/maintenance/ReportTexts.h"
#include "handheld/remote/RemoteDatabase.h"

using namespace Qt::StringLiterals;

namespace handheld::maintenance {

PendingReports::PendingReports(remote::RemoteDatabase &database, QObject *parent)
    : RemoteList(database, parent)
{
}

void PendingReports::buildEntries(const QString &loginName, const QString &machine)
{
    // Queried before any member changes, so a RemoteError leaves the previous entries and choice
    // as they were.
    const remote::RemoteRows filter = database().query(u"tblUISFiltrHlas"_s);
    m_machine = machine;
    m_entries = {{ReportTexts::text(ReportTexts::Vse), Variant::All},
                 {ReportTexts::text(ReportTexts::MnouZapsana) + loginName + u']', Variant::Mine}};
    if (!machine.isEmpty())
        m_entries.append(
            {ReportTexts::text(ReportTexts::Stroj) + machine + u']', Variant::Machine});
    if (!filter.isEmpty()) {
        const QString text = filter.value(0, u"Filter"_s).toString();
        m_entries.append({ReportTexts::text(ReportTexts::Filtr) + text + u']', Variant::Filter});
    }
    // The old index may point to a different entry in the new list, so nothing counts as chosen
    // until loadEntry().
    m_entry = -1;
}

int PendingReports::tileEntry() const
{
    for (int i = 0; i < m_entries.size(); ++i)
        if (m_entries.at(i).variant == Variant::Filter)
            return i;
    // buildEntries() puts the "all" entry first, so 0 is the fallback.
    return 0;
}

int PendingReports::machineEntry() const
{
    for (int i = 0; i < m_entries.size(); ++i)
        if (m_entries.at(i).variant == Variant::Machine)
            return i;
    return -1;
}

void PendingReports::loadEntry(int index)
{
    if (index < 0 || index >= m_entries.size())
        return;
    // Indexed by the Variant value, so the order here has to follow the enumerators.
    static const QString variants[]{u"all"_s, u"mine"_s, u"machine"_s, u"filter"_s};
    const Variant variant = m_entries.at(index).variant;
    load(u"tblNevyrHlas"_s,
         {{u"variant"_s, variants[int(variant)]},
          {u"EvidCislo"_s, variant == Variant::Machine ? m_machine : QString()}});
    // Set after the load, so one that throws keeps the previous entry.
    m_entry = index;
}

bool PendingReports::isAllEntry() const
{
    return m_entry >= 0 && m_entries.at(m_entry).variant == Variant::All;
}

QString PendingReports::caption() const
{
    return ReportTexts::text(ReportTexts::NevyrizenaTab) + QString::number(count()) + u']';
}

shell::DirectionalFind::Result
PendingReports::find(const QString &text, shell::DirectionalFind::Direction direction) const
{
    // The search walks the loaded rows from the current one in the given direction; the lambda
    // decides whether a row matches, by five of its fields.
    return shell::DirectionalFind::find(count(), current(), direction, [&](int row) {
        const auto field = [&](const QString &name) { return value(row, name).toString(); };
        return shell::DirectionalFind::contains(text,
                                                {field(u"EvidCislo"_s), field(u"Nazev"_s),
                                                 field(u"NaklStredisko"_s), field(u"ZkratkaHlas"_s),
                                                 field(u"Popis"_s)});
    });
}

} // namespace handheld::maintenance
