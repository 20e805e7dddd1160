#pragma once

#include "core/data/QueryDataset.h"

#include <QString>
#include <QVariant>

namespace core::data {
class DataModules;
}

namespace machines::toolshop {

// The daily report rows charged to one worker line of the plan, of a
// performed maintenance record or of an archived one: the rows whose plan item has the line's tool,
// maintenance kind and number and whose profession is the line's, whoever
// reported them. Rows never charged belong to no line.
class ChargedReportRows
{
public:
    // What a worker line names of its plan item.
    struct Line
    {
        QString tool;
        QString kind;
        QVariant number;
        QString profession;

        // Of a planned worker (PlanPrac), a performed one (UdrzbyPrac) or an
        // archived one (UdrzbyPracA).
        static Line of(const core::data::Dataset &worker);
    };

    explicit ChargedReportRows(core::data::DataModules &modules);

    core::data::QueryDataset &rows() { return m_rows; }
    void show(const Line &line);

private:
    core::data::QueryDataset m_rows;
};

} // namespace machines::toolshop
