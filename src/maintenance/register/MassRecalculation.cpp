#include "maintenance/register/MassRecalculation.h"

#include "core/data/DataModules.h"
#include "core/data/DatasetError.h"
#include "core/data/RowLock.h"
#include "core/data/TableDataset.h"
#include "core/data/ViewHold.h"
#include "core/db/Connection.h"
#include "core/db/Dialect.h"
#include "core/db/SaveScope.h"
#include "core/modules/MaintenanceCostBatch.h"
#include "core/modules/MaintenanceCosts.h"
#include "core/modules/TDM.h"
#include "core/modules/TDM2.h"
#include "core/services/Money.h"

#include <QHash>

#include <cmath>

using namespace Qt::StringLiterals;

namespace maintenance::performed {

namespace {

// The records read and written at once; the progress and the Esc key are
// looked at between chunks.
constexpr qsizetype chunkSize = 500;

} // namespace

MassRecalculation::MassRecalculation(core::data::DataModules &modules)
    : m_modules(modules)
{
}

MassRecalculation::Outcome MassRecalculation::run(const RunPace &pace)
{
    auto &dm = m_modules.get<core::modules::TDM>();
    auto &dm2 = m_modules.get<core::modules::TDM2>();
    core::data::TableDataset &list = dm.fftUdrzbyAll;
    Outcome outcome;
    if (!list.isActive())
        list.open();
    if (list.isEditing())
        list.post();
    if (dm2.fftUdrzbyProfs.isActive())
        dm2.fftUdrzbyProfs.checkBrowseMode();
    if (dm2.fftUdrzbyPrac.isActive())
        dm2.fftUdrzbyPrac.checkBrowseMode();
    const std::optional<QList<QVariantList>> listed =
        list.shownRows(u"EvidCisloStroje;DruhUdrzby;ProfPC;Zamek"_s);
    if (!listed)
        throw core::data::DatasetError(ServiceRuns::tr("Seznam údržeb nelze projít."));

    // The machines' downtime prices, read once.
    core::db::Connection &connection = dm.context().connection;
    const auto id = [&](const QString &name) { return connection.dialect().identifier(name); };
    QHash<QString, core::services::Money> prices;
    {
        const auto machines = connection.select(u"SELECT %1, %2 FROM %3"_s.arg(
            id(u"EvidCislo"_s), id(u"CenaProstoje"_s), id(u"Stroje"_s)));
        while (machines->next())
            prices.insert(machines->value(0).toString(),
                          core::services::Money::fromSqlValue(machines->value(1)));
    }

    core::modules::MaintenanceCosts costs(m_modules);
    const core::data::ViewHold hold(
        {&list, &dm2.fftUdrzbyProfs, &dm2.fftUdrzbyPrac, &dm2.fftUdrzbyPrac2, &dm2.fftUdrzbyMat});
    const core::data::Bookmark at = list.bookmark();
    // Locked records are counted and left. The rest are written set-based,
    // apart from those a rule must see one by one: of a kind the user may
    // not edit (the record's rules refuse it and say so), held by another
    // session, or with a total no amount holds; in the read-only mode all.
    const bool allByRules = list.isReadOnly() || dm2.fftUdrzbyProfs.isReadOnly();
    QHash<QString, bool> kindAllowed;
    QList<QVariantList> setBased;
    QList<QVariantList> byRules;
    for (const QVariantList &record : *listed) {
        if (record[3].toBool()) {
            ++outcome.locked;
            continue;
        }
        const QString kind = record[1].toString();
        auto allowed = kindAllowed.find(kind);
        if (allowed == kindAllowed.end())
            allowed = kindAllowed.insert(kind, dm.kindRights.KontrolaDrUdrRights(kind));
        (allByRules || !*allowed ? byRules : setBased).append(record);
    }
    const qsizetype count = setBased.size() + byRules.size();
    const auto progress = [&] {
        if (pace.progress)
            pace.progress(
                int(std::lround(100.0 * double(outcome.recalculated + 1) / double(count))));
    };
    const auto stopped = [&] {
        outcome.stopped = outcome.stopped || (pace.stopped && pace.stopped());
        return outcome.stopped;
    };

    core::modules::MaintenanceCostBatch batch(m_modules, costs);
    for (qsizetype from = 0; from < setBased.size() && !stopped(); from += chunkSize) {
        progress();
        QList<QVariantList> chunk = setBased.mid(from, chunkSize);
        // Each chunk saved on its own, so a stop keeps the chunks done.
        core::db::SaveScope write(connection);
        QVariantList identities;
        for (const QVariantList &record : std::as_const(chunk))
            identities.append(record.last());
        const QList<qsizetype> held =
            core::data::RowLock::heldElsewhere(connection, list.table().name, identities);
        for (auto it = held.crbegin(); it != held.crend(); ++it) {
            byRules.append(chunk.takeAt(*it));
            identities.removeAt(*it);
        }
        const QVariantList left = batch.run(identities, prices);
        write.commit();
        outcome.recalculated += int(identities.size() - left.size());
        for (const QVariantList &record : std::as_const(chunk))
            if (left.contains(record.last()))
                byRules.append(record);
    }

    // The record the list stands on, through the record's own rules.
    const auto recalculate = [&] {
        progress();
        const core::services::Money price = prices.value(list[u"EvidCisloStroje"_s].asString());
        if (list[u"CenaProstoje"_s].asMoney() != price) {
            list.edit();
            list[u"CenaProstoje"_s].setValue(price);
        }
        // Prices the downtime with the machine's rate and saves the record.
        costs.PrepocetNakladuUdrzby();
        if (list.isEditing())
            list.post();
        ++outcome.recalculated;
    };
    for (const QVariantList &record : std::as_const(byRules)) {
        if (stopped())
            break;
        if (list.locate(u"EvidCisloStroje;DruhUdrzby;ProfPC"_s, {record[0], record[1], record[2]}))
            recalculate();
    }
    // The list read again under its filter, on its record when it is still there.
    list.refresh();
    list.gotoBookmark(at);
    return outcome;
}

} // namespace maintenance::performed
