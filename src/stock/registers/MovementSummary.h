#pragma once

#include "core/services/Money.h"

#include <QDate>
#include <QString>

#include <optional>
#include <utility>
#include <vector>

namespace stock::registers {

// The movement register's period prints: "Položky sum" and the three
// accounting summaries. Each prints the listed rows of its kind within the
// chosen period, in its own order, under its layout key.
class MovementSummary
{
public:
    enum class Kind { ItemSums, ReceiptsByDocument, ReceiptsByInvoice, IssuesByCentre };
    using Period = std::optional<std::pair<QDate, QDate>>;

    struct Print
    {
        QString key;   // the layout key users store their templates under
        QString index; // the list's order while it prints
        QString zn;    // the document kind it prints; empty: every kind
        QString group; // the field whose change closes a group; empty: none
    };
    static Print of(Kind kind);

    // The rows a print takes besides the listed ones, in the filter language:
    // the period's days, its last day whole, and the print's kind; empty when
    // it takes every listed row.
    static QString condition(Kind kind, const Period &period);

    // One line of "Položky sum": a material's movements summed, with its
    // stock after its last listed movement.
    struct MaterialSum
    {
        QString code;
        QString name;
        QString unit;
        double received = 0;
        double issued = 0;
        core::services::Money atAverage;
        core::services::Money atInvoice;
        double stockAfter = 0;
    };
    // Adds the rows of the list in the print's order (a material's rows
    // together); the lines come out in that order.
    class Sums
    {
    public:
        void add(const MaterialSum &row);
        const std::vector<MaterialSum> &lines() const { return m_lines; }
        // Every sum over all materials, "Stav po" the sum of the lines'.
        MaterialSum total() const;

    private:
        std::vector<MaterialSum> m_lines;
    };
};

} // namespace stock::registers
