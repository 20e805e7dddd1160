/*
 * Moves the periods that ended by a given moment from the live table to the archive table. run
 * checks the right, asks for the moment and a confirmation, and hands over to move, which
 * restricts the live dataset, copies and deletes row by row in one transaction and lifts the
 * restriction again. A cancelled or unreadable answer gives nullopt, while 0 means that no period
 * matched.
 */
#include "maintenance/planning/LinePeriodArchive.h"

#include "core/app/Prompt.h"
#include "core/data/DataContext.h"
#include "core/data/FilterExpression.h"
#include "core/data/TableDataset.h"
#include "core/db/SaveScope.h"
#include "core/modules/TDM2.h"

#include <memory>

using namespace Qt::StringLiterals;

namespace maintenance::planning {

namespace {

const QString momentFormat = u"dd.MM.yyyy hh:mm"_s;

// The periods that ended at or before a moment.
class EndedBy final : public core::data::FilterExpression
{
public:
    explicit EndedBy(QDateTime moment)
        : m_moment(std::move(moment))
    {
    }
    // sql and matches state the same rule for the database and for a record in memory, so they
    // must change together. A period without an end matches neither.
    QString sql() const override { return u"DatumDo <= ?"_s; }
    QVariantList values() const override { return {m_moment}; }
    bool matches(const core::data::Dataset &record) const override
    {
        const QVariant end = record[u"DatumDo"_s].value();
        return !end.isNull() && end.toDateTime() <= m_moment;
    }

private:
    QDateTime m_moment;
};

// Only these fields reach the archive, and the source row is deleted after the copy.
const QString copiedFields[] = {u"BodOdstavky"_s, u"DatumOd"_s, u"DatumDo"_s, u"Pozn"_s};

} // namespace

QDateTime LinePeriodArchive::parseMoment(const QString &text)
{
    const QString trimmed = text.simplified();
    // The single-letter fields also take leading zeros, so the default text built with
    // momentFormat can be read back.
    for (const QString &format : {u"d.M.yyyy h:mm"_s, u"d.M.yyyy h:mm:ss"_s}) {
        const QDateTime moment = QDateTime::fromString(trimmed, format);
        if (moment.isValid())
            return moment;
    }
    // A bare date means the start of that day, so a period ending at 08:00 on it stays in the live
    // table.
    const QDate day = QDate::fromString(trimmed, u"d.M.yyyy"_s);
    return day.isValid() ? QDateTime(day, QTime(0, 0)) : QDateTime();
}

std::optional<int> LinePeriodArchive::run(core::modules::TDM2 &dm, core::Prompt &prompt,
                                          const QDateTime &now)
{
    dm.requirePlanOdstavekRight();
    const std::optional<QString> text =
        prompt.input(tr("Datum"), tr("Poslední datum, které bude přesunuto:"),
                     now.addDays(-1).toString(momentFormat));
    if (!text)
        return std::nullopt;
    if (!prompt.confirm(tr("Chcete opravdu přesunout do archívu vše s DatumDo <= ") + *text
                        + u" ?"_s))
        return std::nullopt;
    const QDateTime moment = parseMoment(*text);
    if (!moment.isValid()) {
        prompt.warning(
            tr("\"%1\" není platné datum a čas (dd.mm.rrrr hh:mm). Nic nebylo přesunuto.")
                .arg(*text));
        return std::nullopt;
    }
    const int moved = move(dm, moment);
    prompt.message(tr("OK!"), core::Prompt::Icon::None);
    return moved;
}

int LinePeriodArchive::move(core::modules::TDM2 &dm, const QDateTime &moment)
{
    core::data::TableDataset &periods = dm.nxPlanOdstavLin;
    core::data::TableDataset archive(
        dm.context().connection, dm.context().table(u"PlanOdstavLinA"_s), u"tblPlanOdstavLinA"_s);
    if (!periods.isActive())
        periods.open();
    periods.checkBrowseMode();
    // The restriction replaces whatever filter the user had set.
    periods.setFiltered(false);
    periods.setFilterText({});
    periods.setAddedFilter(nullptr);
    periods.setRequiredCondition(std::make_shared<EndedBy>(moment));
    periods.setFiltered(true);
    // Needed on success and failure alike, or the dataset would go on showing only ended periods.
    // The user's own filter is not put back.
    const auto unrestrict = [&] {
        periods.setFiltered(false);
        periods.setRequiredCondition(nullptr);
    };
    int moved = 0;
    try {
        core::db::SaveScope scope(dm.context().connection);
        archive.open();
        // Each pass starts at the first row again, because the removed row leaves the restricted
        // set; the loop ends when that set is empty.
        for (periods.first(); !periods.isEmpty(); periods.first()) {
            archive.append();
            for (const QString &field : copiedFields)
                archive[field] = periods[field].value();
            archive.post();
            periods.remove();
            ++moved;
        }
        scope.commit();
    } catch (...) {
        // Lifted before the refresh so that it reads all periods again, not only the ended ones.
        unrestrict();
        periods.refresh();
        throw;
    }
    unrestrict();
    return moved;
}

} // namespace maintenance::planning
