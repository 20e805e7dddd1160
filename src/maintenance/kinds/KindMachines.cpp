/*
 * Finds where machines hold a kind and words one such place as a line of text. The search runs
 * four queries one after another, on the machines, their non-stepped rows, their assigned repair
 * kinds and the further series, and appends to one vector. The result is therefore grouped by
 * source first and sorted by machine number only inside each source. Slot tables are read as wide
 * rows whose columns are picked by arithmetic, so the column lists and the slot loops must stay in
 * step.
 */
#include "maintenance/kinds/KindMachines.h"

#include "core/data/DisplayFormat.h"
#include "core/db/Connection.h"

#include <QLocale>
#include <QSqlQuery>

using namespace Qt::StringLiterals;

namespace maintenance::kinds {

namespace {

// For the prefix UdrDg and 3 slots this gives (UdrDg1 = ? OR UdrDg2 = ? OR UdrDg3 = ?). Each slot
// adds one placeholder, which the caller has to bind.
QString anySlot(const QString &prefix, int slots, const QString &alias = {})
{
    QStringList terms;
    for (int n = 1; n <= slots; ++n)
        terms << alias + prefix + QString::number(n) + u" = ?"_s;
    return u'(' + terms.join(u" OR "_s) + u')';
}

// Supplies the same kind for each placeholder that anySlot produced; the count must equal the sum
// of the slots asked for.
QVariantList repeated(const QString &kind, int times)
{
    QVariantList values;
    for (int i = 0; i < times; ++i)
        values << kind;
    return values;
}

QString dateText(const QDateTime &date)
{
    return date.isValid() ? core::data::formatDate(date.date()) : QString();
}

} // namespace

KindMachines::KindMachines(core::db::Connection &connection)
    : m_connection(connection)
{
}

std::vector<KindMachines::Holder> KindMachines::holders(const QString &kind, bool perSlot) const
{
    std::vector<Holder> found;
    if (kind.isEmpty())
        return found;
    // From column 2 on, the columns come in pairs of kind and date: five series pairs, then three
    // diagnostic ones. The reading loop below relies on this order.
    QStringList slots;
    for (int n = 1; n <= 5; ++n)
        slots << u"NazevUdrzba%1, DatumUdrzba%1"_s.arg(n);
    for (int m = 1; m <= 3; ++m)
        slots << u"UdrDg%1, DatDg%1"_s.arg(m);
    QSqlQuery machines =
        m_connection.exec(u"SELECT EvidCislo, Nazev, "_s + slots.join(u", "_s)
                              + u" FROM Stroje WHERE "_s + anySlot(u"NazevUdrzba"_s, 5) + u" OR "_s
                              + anySlot(u"UdrDg"_s, 3) + u" ORDER BY EvidCislo"_s,
                          repeated(kind, 8));
    while (machines.next()) {
        const QString machine = machines.value(0).toString();
        const QString name = machines.value(1).toString();
        bool listed = false;
        for (int slot = 0; slot < 8; ++slot) {
            // The row matched on at least one slot, but its other slots may hold other kinds, so
            // each is compared again. Without perSlot the first hit ends the row's contribution,
            // and a series slot wins over a diagnostic one.
            if (machines.value(2 + 2 * slot).toString() != kind || (listed && !perSlot))
                continue;
            const bool diagnostic = slot >= 5;
            // Turns the running index into the slot's own number. Index 6, for example, reads kind
            // column 14 and date column 15 and becomes diagnostic slot 2.
            found.push_back({machine,
                             name,
                             diagnostic ? Place::Diagnostic : Place::MainSeries,
                             diagnostic ? slot - 4 : slot + 1,
                             {},
                             machines.value(3 + 2 * slot).toDateTime()});
            listed = true;
        }
    }
    // As a subquery and not a join, this keeps rows whose machine number is not found in Stroje;
    // their name comes out empty.
    const QString named = u"(SELECT s.Nazev FROM Stroje s WHERE s.EvidCislo = r.EvidCislostroje)"_s;
    QSqlQuery nonStepped =
        m_connection.exec(u"SELECT r.EvidCislostroje, "_s + named
                              + u", r.TypUdr, r.PoslUdrzba FROM StrojeProf r WHERE r.IDstupneU = ?"
                                " ORDER BY r.EvidCislostroje"_s,
                          {kind});
    while (nonStepped.next())
        found.push_back({nonStepped.value(0).toString(), nonStepped.value(1).toString(),
                         Place::NonStepped, 0, nonStepped.value(2).toString(),
                         nonStepped.value(3).toDateTime()});
    QSqlQuery repairs = m_connection.exec(
        u"SELECT r.EvidCislostroje, "_s + named
            + u" FROM StrojeOpr r WHERE r.IDstupneU = ? ORDER BY r.EvidCislostroje"_s,
        {kind});
    while (repairs.next())
        found.push_back(
            {repairs.value(0).toString(), repairs.value(1).toString(), Place::Repair, 0, {}, {}});
    QStringList further;
    for (int n = 1; n <= 5; ++n)
        further << u"NazevUdrzba%1, DatumUdrzba%1"_s.arg(n);
    // One machine can have several rows here, told apart by Rada, and the listed flag starts
    // afresh for each. The same machine may thus come more than once even without perSlot.
    QSqlQuery series = m_connection.exec(
        u"SELECT EvidCislo, Nazev, "_s + further.join(u", "_s) + u" FROM StrojeRadyStup WHERE "_s
            + anySlot(u"NazevUdrzba"_s, 5) + u" ORDER BY EvidCislo, Rada"_s,
        repeated(kind, 5));
    while (series.next()) {
        bool listed = false;
        for (int slot = 0; slot < 5; ++slot) {
            if (series.value(2 + 2 * slot).toString() != kind || (listed && !perSlot))
                continue;
            found.push_back({series.value(0).toString(),
                             series.value(1).toString(),
                             Place::FurtherSeries,
                             slot + 1,
                             {},
                             series.value(3 + 2 * slot).toDateTime()});
            listed = true;
        }
    }
    return found;
}

QString KindMachines::previewLine(const Holder &holder)
{
    const QString machine = holder.machine + u" | "_s + holder.name;
    const QString last = u" | Posl.:"_s + dateText(holder.last);
    // Non-stepped and repair holders carry slot 0, so their lines show no slot number; a repair
    // holder has no date either, and its line leaves out the last execution.
    switch (holder.place) {
    case Place::MainSeries: return u"Stupňovitá_%1 - "_s.arg(holder.slot) + machine + last;
    case Place::Diagnostic: return u"DG%1 - "_s.arg(holder.slot) + machine + last;
    case Place::NonStepped: return holder.kindType + u" - "_s + machine + last;
    case Place::Repair: return tr("Přiřazené druhy oprav - ") + machine;
    case Place::FurtherSeries:
        return tr("Další řada Stupňovitá_%1 - ").arg(holder.slot) + machine + last;
    }
    return machine;
}

} // namespace maintenance::kinds
