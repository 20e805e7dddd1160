#pragma once

#include <QDateTime>
#include <QString>
#include <QVariantList>

namespace core::data {
class Dataset;
}

namespace machines::toolshop {

// One daily report of a tool-shop worker: his personal number, the day and
// the shift, as the report's rows and links are keyed.
struct ReportKey
{
    QVariant worker;
    QDateTime day;
    QString shift;

    QVariantList values() const { return {worker, day, shift}; }
    // The report the record (a header, a row or a link) belongs to.
    static ReportKey of(const core::data::Dataset &record);
};

// A plan item as a link names it: the tool, the maintenance kind and the
// item's number.
struct PlanItemKey
{
    QString tool;
    QString kind;
    QVariant number;

    QVariantList values() const { return {tool, kind, number}; }
    bool operator==(const PlanItemKey &) const = default;
};

} // namespace machines::toolshop
