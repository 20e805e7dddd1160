/*
 * Sorts listed maintenance records into two queues and recalculates each queue in its own way.
 * Records that are unlocked and of an allowed kind go in chunks to the batch, inside one
 * transaction. The rest wait for the rules, joined by those the batch stage turns away. Only after
 * the commit does the record cursor visit the waiting ones, one by one.
 */
#include "core/modules/MaintenanceCostRun.h"

#include "core/data/AfterRollback.h"
#include "core/data/DataModules.h"
#include "core/data/RowLock.h"
#include "core/data/TableDataset.h"
#include "core/db/Connection.h"
#include "core/db/ResultRows.h"
#include "core/db/SaveScope.h"
#include "core/modules/MaintenanceCostBatch.h"
#include "core/modules/MaintenanceCosts.h"
#include "core/modules/TDM.h"
#include "core/modules/TDM2.h"
#include "core/schema/SqlNames.h"

#include <QHash>

namespace core::modules {

using namespace Qt::StringLiterals;

namespace {

// The records read and written by one batch, their identities bound in one
// list (under SQLite's 32766 bound values). Few and large: a server joins
// each of the rows' tables whole to a chunk (hashing the keys in their
// collations), so the reads' cost grows with the chunks times the table.
constexpr qsizetype chunkSize = 10000;

// Positions within a listed record, in the order of listedColumns: the two change together, and
// ColumnCount stays last because the reading loop stops at it.
enum Column { Machine, Kind, Number, Locked, Identity, ColumnCount };

} // namespace

const QString MaintenanceCostRun::listedColumns =
    u"EvidCisloStroje, DruhUdrzby, ProfPC, Zamek, "_s + schema::sqlnames::rowId;

QList<QVariantList> MaintenanceCostRun::listed(db::ResultRows &rows)
{
    QList<QVariantList> records;
    while (rows.next()) {
        QVariantList record;
        for (int column = 0; column < ColumnCount; ++column)
            record.append(rows.value(column));
        records.append(record);
    }
    return records;
}

MaintenanceCostRun::MaintenanceCostRun(data::DataModules &modules)
    : m_modules(modules)
{
}

void MaintenanceCostRun::run(const QList<QVariantList> &records)
{
    TDM &dm = m_modules.get<TDM>();
    TDM2 &dm2 = m_modules.get<TDM2>();
    // Checked before the cursors are touched, so a run with nothing to do neither opens the list
    // nor stores a half-typed row.
    if (records.isEmpty() || dm2.fftUdrzbyProfs.isReadOnly())
        return;
    data::TableDataset &list = dm.fftUdrzbyAll;
    if (!list.isActive())
        list.open();
    // What is being typed in is stored first, as the rules store it before
    // they read the rows.
    list.checkBrowseMode();
    if (dm2.fftUdrzbyProfs.isActive())
        dm2.fftUdrzbyProfs.checkBrowseMode();
    if (dm2.fftUdrzbyPrac.isActive())
        dm2.fftUdrzbyPrac.checkBrowseMode();

    // Shared by the batch and the loop at the end, so the workers' statement and the collator it
    // keeps are built once, not per record.
    MaintenanceCosts costs(m_modules);
    QList<QVariantList> byRules;
    QList<QVariantList> setBased;
    if (list.isReadOnly()) {
        byRules = records;
    } else {
        // The right is asked once for each distinct kind and remembered for the other records of
        // that kind.
        QHash<QString, bool> kindAllowed;
        for (const QVariantList &record : records) {
            const QString kind = record[Kind].toString();
            auto allowed = kindAllowed.find(kind);
            if (allowed == kindAllowed.end())
                allowed = kindAllowed.insert(kind, dm.kindRights.KontrolaDrUdrRights(kind));
            (record[Locked].toBool() || !*allowed ? byRules : setBased).append(record);
        }
    }

    if (!setBased.isEmpty()) {
        db::Connection &connection = dm.context().connection;
        db::SaveScope write(connection, data::rereadCursors({&list, &dm2.fftUdrzbyProfs}));
        MaintenanceCostBatch batch(m_modules, costs);
        // 25000 records make chunks of 10000, 10000 and 5000; mid() cuts the last one short.
        for (qsizetype from = 0; from < setBased.size(); from += chunkSize) {
            QList<QVariantList> chunk = setBased.mid(from, chunkSize);
            QVariantList identities;
            for (const QVariantList &record : std::as_const(chunk))
                identities.append(record[Identity]);
            const QList<qsizetype> held =
                data::RowLock::heldElsewhere(connection, list.table().name, identities);
            // Taken from the back so that the earlier positions stay valid: with 2 and 5 held,
            // removing 2 first would shift the record at 5 to 4. Both lists lose the same position
            // and stay in step.
            for (auto it = held.crbegin(); it != held.crend(); ++it) {
                byRules.append(chunk.takeAt(*it));
                identities.removeAt(*it);
            }
            const QVariantList left = batch.run(identities);
            for (const QVariantList &record : std::as_const(chunk))
                if (left.contains(record[Identity]))
                    byRules.append(record);
        }
        write.commit();
    }

    for (const QVariantList &record : std::as_const(byRules)) {
        // The recalculation takes no argument and works on the row this cursor stands on, so a
        // record that is not found must be skipped, or another row would be recalculated.
        if (list.locate(u"EvidCisloStroje;DruhUdrzby;ProfPC"_s,
                        {record[Machine], record[Kind], record[Number]}))
            costs.PrepocetNakladuUdrzby();
    }
}

} // namespace core::modules
