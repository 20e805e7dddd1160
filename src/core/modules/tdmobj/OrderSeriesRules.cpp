#include "core/modules/tdmobj/OrderSeriesRules.h"

#include "core/db/Connection.h"
#include "core/db/SaveScope.h"
#include "core/modules/TDMobj.h"
#include "core/data/BoundWrite.h"

namespace core::modules::tdmobj {

using namespace Qt::StringLiterals;

OrderSeriesRules::OrderSeriesRules(TDMobj &dm)
    : m_dm(dm)
{
    data::TableDataset &series = dm.fftRadyObj;
    // A series whose flag is empty is not shown either.
    series.events.onFilterRecord += [](const data::Dataset &row) {
        const data::Field &inactive = row[u"JeNeaktivni"_s];
        return !inactive.isNull() && !inactive.asBool();
    };
    series.setFiltered(true);
    series.events.beforeDelete += [this](data::Dataset &row) { deleteSeries(row); };
    for (data::TableDataset *rows : {&dm.fftUisRadyObj, &dm.fftPostSchObj})
        (*rows)[u"JeHlavni"_s].onChange += [](data::Field &main) { validFollowsMain(main); };
    // A user added to a series is one of its main users, his rights in force
    // (as an added approver is); a stand-by deputy is the one whose "Je
    // hlavní?" the series' keeper clears. Otherwise the first user of a new
    // plant's series is told of orders to send that his list never shows.
    dm.fftUisRadyObj.events.onNewRecord += [](data::Dataset &row) { row[u"JeHlavni"_s] = true; };
}

void OrderSeriesRules::deleteSeries(const data::Dataset &series)
{
    db::Connection &connection = m_dm.context().connection;
    const QVariant id = series[u"ID"_s].value();
    db::SaveScope write(connection);
    // The approval chain goes with the series also when it has no users left:
    // steps of a deleted series could never be used again.
    for (const QString &detail : {u"PostSchObj"_s, u"UisRadyObj"_s})
        data::boundWrite(connection, detail,
                         u"DELETE FROM {%1} WHERE {IDradyObj} = ?"_s.arg(detail), {id});
    // The series goes in the same transaction; the cursor's own delete then
    // finds nothing left to remove.
    data::boundWrite(connection, u"RadyObj"_s, u"DELETE FROM {RadyObj} WHERE {ID} = ?"_s, {id});
    write.commit();
}

void OrderSeriesRules::validFollowsMain(data::Field &main)
{
    data::Dataset &row = main.dataset();
    if (!row.isEditing())
        row.edit();
    row[u"JePlatny"_s] = main.value();
}

} // namespace core::modules::tdmobj
