#pragma once

#include <QDate>
#include <QString>

#include <optional>
#include <utility>

namespace ui::kit {

// The quick kinds and periods of a register's list: the days each period
// holds, the filter text the maintenance list applies, and the captions of the
// two month items, from the workstation's date of today.
class QuickPeriods
{
public:
    enum class Item { Repairs, Preventive, Today, Yesterday, CurrentMonth, PriorMonth };

    QuickPeriods(QDate today, QString dateFormat);

    QString filterText(Item item) const;
    // The period's first day and the day after its last; none for the kinds.
    std::optional<std::pair<QDate, QDate>> days(Item item) const;
    // "month/year" without leading zeros ("4/2024"; in January "12/" and the
    // previous year).
    QString monthCaption(Item item) const;
    // The kinds replace the whole filter; the periods are simple filters.
    static bool isKind(Item item) { return item == Item::Repairs || item == Item::Preventive; }

private:
    QString quoted(QDate day) const;
    // From the start of first to the start of end.
    QString daysText(QDate first, QDate end) const;
    QDate monthStart(Item item) const;

    QDate m_today;
    QString m_dateFormat;
};

} // namespace ui::kit
