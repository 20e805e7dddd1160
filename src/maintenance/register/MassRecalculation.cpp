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
    // The listed records to do, by key; locked ones are counted and left.
    const auto keyOf = [](const QVariant &machine, const QVariant &kind,
                          const QVariant &number) -> QString {
        return machine.toString() + u'\t' + kind.toString() + u'\t' + number.toString();
    };
    QHash<QString, int> pending;
    for (qsizetype i = 0; i < listed->size(); ++i) {
        const QVariantList &record = (*listed)[i];
        if (record[3].toBool())
            ++outcome.locked;
        else
            pending.insert(keyOf(record[0], record[1], record[2]), int(i));
    }
    const int count = int(pending.size());
    const auto currentKey = [&] {
        return keyOf(list[u"EvidCisloStroje"_s].value(), list[u"DruhUdrzby"_s].value(),
                     list[u"ProfPC"_s].value());
    };
    // The record the list stands on; false when the run is to stop.
    const auto recalculate = [&] {
        if (pace.progress)
            pace.progress(int(std::lround(100.0 * double(outcome.recalculated + 1) / count)));
        if (pace.stopped && pace.stopped()) {
            outcome.stopped = true;
            return false;
        }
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
        return true;
    };
    // One walk down the list, as it reads on; a record a save moved out of
    // the list leaves the cursor on the next one already.
    list.first();
    while (!list.eof() && !pending.isEmpty()) {
        const QString key = currentKey();
        if (!pending.remove(key)) {
            list.next();
            continue;
        }
        if (!recalculate())
            break;
        if (!list.eof() && currentKey() == key)
            list.next();
    }
    // Whatever the walk did not meet (the list's order moved under it).
    for (auto it = pending.cbegin(); !outcome.stopped && it != pending.cend(); ++it) {
        const QVariantList &record = (*listed)[it.value()];
        if (list.locate(u"EvidCisloStroje;DruhUdrzby;ProfPC"_s, {record[0], record[1], record[2]})
            && !recalculate())
            break;
    }
    // The list read again under its filter, on its record when it is still there.
    list.refresh();
    list.gotoBookmark(at);
    return outcome;
}

} // namespace maintenance::performed
