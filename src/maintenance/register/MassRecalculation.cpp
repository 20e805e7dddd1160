#include "maintenance/register/MassRecalculation.h"

#include "core/data/DataModules.h"
#include "core/data/DatasetError.h"
#include "core/data/TableDataset.h"
#include "core/data/ViewHold.h"
#include "core/db/Connection.h"
#include "core/db/Dialect.h"
#include "core/modules/MaintenanceCosts.h"
#include "core/modules/TDM.h"
#include "core/modules/TDM2.h"
#include "core/services/Money.h"

#include <QHash>

#include <cmath>

using namespace Qt::StringLiterals;

namespace maintenance::performed {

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
    const qsizetype count = listed->size();
    for (qsizetype i = 0; i < count; ++i) {
        if (pace.progress)
            pace.progress(int(std::lround(100.0 * double(i + 1) / double(count))));
        if (pace.stopped && pace.stopped()) {
            outcome.stopped = true;
            break;
        }
        const QVariantList &record = (*listed)[i];
        if (record[3].toBool()) {
            ++outcome.locked;
            continue;
        }
        if (!list.locate(u"EvidCisloStroje;DruhUdrzby;ProfPC"_s, {record[0], record[1], record[2]}))
            continue;
        const core::services::Money price = prices.value(record[0].toString());
        if (list[u"CenaProstoje"_s].asMoney() != price) {
            list.edit();
            list[u"CenaProstoje"_s].setValue(price);
        }
        // Prices the downtime with the machine's rate and saves the record.
        costs.PrepocetNakladuUdrzby();
        if (list.isEditing())
            list.post();
        ++outcome.recalculated;
    }
    list.gotoBookmark(at);
    return outcome;
}

} // namespace maintenance::performed
