/*
 * Two ways to locate a machine in a MachineList, neither of which moves its current row: the
 * caller gets a row or result back and acts on it. The typed find scans from the top by number
 * prefix, while the button find leaves the walk to DirectionalFind and supplies only the test of
 * one row.
 */
#include "handheld/maintenance/MachineFind.h"

#include "handheld/maintenance/MachineList.h"

namespace handheld::maintenance {

std::optional<int> MachineFind::incremental(const MachineList &list, const QString &text)
{
    // Each string starts with an empty text, so without this check clearing the input would match
    // row 0.
    if (text.isEmpty())
        return std::nullopt;
    for (int row = 0; row < list.count(); ++row) {
        if (list.text(row, MachineList::EvidCislo).startsWith(text, Qt::CaseInsensitive))
            return row;
    }
    return std::nullopt;
}

shell::DirectionalFind::Result MachineFind::directional(const MachineList &list, const QString &text,
                                                         shell::DirectionalFind::Direction direction)
{
    using Field = MachineList::Field;
    // The walk gets the current row and the direction; the lambda reads the six columns of a row
    // only when that row is tested.
    return shell::DirectionalFind::find(list.count(), list.current(), direction, [&](int row) {
        const auto field = [&](Field f) { return list.text(row, f); };
        return shell::DirectionalFind::contains(
            text, {field(Field::EvidCislo), field(Field::Nazev), field(Field::JineEvidCislo),
                   field(Field::NaklStredisko), field(Field::BodOdstavky), field(Field::Umisteni)});
    });
}

} // namespace handheld::maintenance
