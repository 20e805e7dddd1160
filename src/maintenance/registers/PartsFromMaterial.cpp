/*
 * Adds parts to Soucasti from the machine and material pairs of the listed rows. Each row passes
 * the same checks in turn: both codes filled, pair not yet met in this run, pair not yet stored;
 * what remains is inserted and reported as a line in added. The checks and inserts share one
 * SaveScope, committed after the loop even when a stop cut it short.
 */
#include "maintenance/registers/PartsFromMaterial.h"

#include "core/data/TableDataset.h"
#include "core/db/Connection.h"
#include "core/db/SaveScope.h"
#include "core/schema/tables/IndexKeys.h"

#include <QSet>

#include <cmath>

using namespace Qt::StringLiterals;

namespace maintenance::registers {

PartsFromMaterial::PartsFromMaterial(core::db::Connection &connection)
    : m_connection(connection)
{
}

performed::RunOutcome PartsFromMaterial::run(const core::data::TableDataset &list,
                                             QStringList &added, const performed::RunPace &pace)
{
    using core::schema::keyCollation;
    performed::RunOutcome outcome;
    // The values come back in the order named here, which row.value(0) to row.value(2) rely on;
    // without a result nothing is done and the outcome stays at its defaults.
    const auto rows = list.shownRows(u"IDstroje;KodMat;KodModul"_s);
    if (!rows)
        return outcome;
    const QString held = u"SELECT COUNT(*) FROM Soucasti WHERE EvidCisloStroje"_s
        + keyCollation(u"Soucasti"_s, u"byEvidCislo"_s, 0) + u" = ? AND EvidCislo"_s
        + keyCollation(u"Soucasti"_s, u"byEvidCislo"_s, 1) + u" = ?"_s;
    const QString name = u"SELECT NazevMat FROM MatCis WHERE KodMat"_s
        + keyCollation(u"MatCis"_s, u"byKodMat"_s, 0) + u" = ? LIMIT 1"_s;
    QSet<QString> done; // machine and material, case-folded
    core::db::SaveScope scope(m_connection);
    int i = 0;
    for (const QVariantList &row : *rows) {
        if (pace.stopped && pace.stopped()) {
            outcome.stopped = true;
            break;
        }
        ++i;
        if (pace.progress)
            pace.progress(int(std::nearbyint(100.0 * i / rows->size())));
        const QString machine = row.value(0).toString();
        const QString material = row.value(1).toString();
        // The tab keeps pairs apart that would otherwise join to the same text, such as "A1" with
        // "2" and "A" with "12".
        const QString key = machine.toCaseFolded() + u'\t' + material.toCaseFolded();
        if (machine.isEmpty() || material.isEmpty() || done.contains(key))
            continue;
        // Noted before the database check, so a repeated pair costs no second query whether or not
        // the machine already has the part.
        done.insert(key);
        if (m_connection.scalar(held, {machine, material}).toInt() > 0)
            continue;
        // A missing catalogue row and an empty name both end up as empty text here, and the
        // material code then serves as the name.
        QString partName = m_connection.scalar(name, {material}).toString();
        if (partName.isEmpty())
            partName = material;
        m_connection.exec(u"INSERT INTO Soucasti (EvidCisloStroje, EvidCislo, Nazev, KodModul, "
                          u"JeKriticky, JeNeaktivni) VALUES (?, ?, ?, ?, ?, ?)"_s,
                          {machine, material, partName, row.value(2), false, false});
        added << tr("U stroje ") + machine + tr(" doplněn díl : ") + material;
        ++outcome.done;
    }
    scope.commit();
    return outcome;
}

} // namespace maintenance::registers
