#pragma once

#include "core/data/FilterExpression.h"

#include <QDate>
#include <QString>

namespace core::data {
class TableDataset;
}
namespace core::db {
class Dialect;
}

namespace ui::kit {

// "The date field lies in these days": field >= first AND field < end, the
// days bound as values (midnight for a field that keeps the time too), so no
// date is ever read as filter text and no date format can change the period.
class DayRange final : public core::data::FilterExpression
{
public:
    // end is the day after the last one.
    DayRange(const core::db::Dialect &dialect, QString field, bool withTime, QDate first,
             QDate end);
    // The range over a dataset's date field (its type tells whether times are kept).
    static std::shared_ptr<const DayRange> on(const core::data::TableDataset &dataset,
                                              const QString &field, QDate first, QDate end);

    QString sql() const override;
    QVariantList values() const override;
    bool matches(const core::data::Dataset &record) const override;

private:
    QVariant bound(QDate day) const;

    QString m_column;
    QString m_field;
    bool m_withTime;
    QDate m_first;
    QDate m_end;
};

} // namespace ui::kit
