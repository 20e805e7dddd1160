#pragma once

#include <QDate>
#include <QString>

namespace maintenance::performed {

// The quick kinds and periods of the maintenance list: the filter text each
// applies and the captions of the two month items, from the workstation's
// date of today.
class QuickPeriods
{
public:
    enum class Item { Repairs, Preventive, Today, Yesterday, CurrentMonth, PriorMonth };

    QuickPeriods(QDate today, QString dateFormat);

    QString filterText(Item item) const;
    // "month/year" without leading zeros ("4/2024"; in January "12/" and the
    // previous year).
    QString monthCaption(Item item) const;
    // The kinds replace the whole filter; the periods are simple filters.
    static bool isKind(Item item) { return item == Item::Repairs || item == Item::Preventive; }

private:
    QString quoted(QDate day) const;
    // From the start of first to the start of end.
    QString days(QDate first, QDate end) const;
    QDate monthStart(Item item) const;

    QDate m_today;
    QString m_dateFormat;
};

} // namespace maintenance::performed
