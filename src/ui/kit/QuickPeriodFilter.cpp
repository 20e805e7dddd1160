#include "ui/kit/QuickPeriodFilter.h"

#include "core/data/DatasetError.h"
#include "core/data/ErrorDisplay.h"
#include "core/data/TableDataset.h"
#include "core/db/DbError.h"
#include "ui/kit/DayRange.h"
#include "ui/kit/RegisterFilter.h"

#include <QLoggingCategory>

using namespace Qt::StringLiterals;

Q_LOGGING_CATEGORY(quickPeriodLog, "velmaris.ui.quickperiods")

namespace ui::kit {

QuickPeriodFilter::QuickPeriodFilter(RegisterFilter &filter, core::data::TableDataset &list,
                                     QString dateField, core::Prompt &prompt)
    : m_filter(filter)
    , m_list(list)
    , m_field(std::move(dateField))
    , m_prompt(prompt)
{
}

QString QuickPeriodFilter::caption(QDate first, QDate last, const QString &dateFormat) const
{
    const QString field = u'[' + m_field + u']';
    return u'(' + field + u" >= '"_s + first.toString(dateFormat) + u"' AND "_s + field + u" <= '"_s
        + last.toString(dateFormat) + u"')"_s;
}

void QuickPeriodFilter::apply(const QuickPeriods &periods, QuickPeriods::Item item,
                              const QString &dateFormat)
{
    std::optional<core::data::Bookmark> stoodOn;
    if (m_list.isActive() && !m_list.isEmpty())
        stoodOn = m_list.bookmark();
    const bool applied = core::data::runShowingErrors(&m_prompt, [&] {
        if (QuickPeriods::isKind(item)) {
            m_filter.applyText(periods.filterText(item));
            return;
        }
        const auto days = periods.days(item);
        m_filter.applyCondition(DayRange::on(m_list, m_field, days->first, days->second),
                                caption(days->first, days->second.addDays(-1), dateFormat));
    });
    // Told once above: the list then shows every row, the lamp lit.
    if (!applied)
        core::data::runShowingErrors(&m_prompt, [&] { m_filter.applyText(QString()); });
    if (!stoodOn || !m_list.isActive())
        return;
    // A row the period no longer lists leaves the list on its first row.
    try {
        m_list.gotoBookmark(*stoodOn);
    } catch (const core::data::DatasetError &error) {
        qCWarning(quickPeriodLog) << "back to the row before the period:" << error.what();
    } catch (const core::db::DbError &error) {
        qCWarning(quickPeriodLog) << "back to the row before the period:" << error.what();
    }
}

} // namespace ui::kit
