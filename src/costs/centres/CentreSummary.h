#pragma once

#include "costs/centres/CostCentreRollUps.h"

#include <QCoreApplication>
#include <QHash>
#include <QString>
#include <QVariant>

#include <utility>
#include <vector>

namespace core::data {
class MemDataset;
}
namespace core::db {
class Connection;
}

namespace costs::centres {

// What the summary print of a roll-up run lists, without its layout: the
// columns of the measure (costs, times or timeliness), the caption, the
// stored report's key and the line per centre in a memory table. The print
// lays these out and prints them.
class CentreSummary
{
    Q_DECLARE_TR_FUNCTIONS(machines::TfrmNS)

public:
    // A column of the line per centre and, for the times and the
    // timeliness, the field under it on the centre's second line. The
    // heading is translated where it is printed.
    struct Column
    {
        QString field;
        const char *heading;
        QString below;
    };
    // A centre's number and its parent's, by its code.
    using Numbers = QHash<QString, std::pair<QVariant, QVariant>>;

    explicit CentreSummary(const RollUpRun &run);

    const std::vector<Column> &columns() const { return m_columns; }
    // The caption over some of the measure's columns (none: nullptr) and the
    // first and last of them, counted with the centre's four.
    const char *over() const { return m_over; }
    std::pair<std::size_t, std::size_t> overColumns() const { return m_overColumns; }
    // The fields printed under others: (upper, lower).
    std::vector<std::pair<QString, QString>> below() const;
    // The number format of the measure's columns.
    QString format() const;
    // The print's title, with the period when the run totalled one.
    QString caption() const;
    QString key() const;

    // The memory table's fields: the centre's, then the measure's.
    void declareFields(core::data::MemDataset &rows) const;
    static Numbers readNumbers(const core::db::Connection &connection);
    // A line per centre, by depth, then code; codes no centre has at the end.
    void fill(core::data::MemDataset &rows, const Numbers &numbers) const;

private:
    void fillCentre(core::data::MemDataset &rows, const CentreTotals &centre,
                    const Numbers &numbers) const;
    void fillCosts(core::data::MemDataset &rows, const CentreTotals &centre) const;
    void fillTimeliness(core::data::MemDataset &rows, const CentreTotals &centre) const;
    void fillTimes(core::data::MemDataset &rows, const CentreTotals &centre) const;

    const RollUpRun &m_run;
    RollUpRequest::Measure m_measure;
    std::vector<Column> m_columns;
    const char *m_over = nullptr;
    std::pair<std::size_t, std::size_t> m_overColumns{4, 8};
};

} // namespace costs::centres
