#pragma once

#include <QTime>

namespace core::data {
class Dataset;
class TableDataset;
} // namespace core::data

namespace core::modules {
class TDMdiag;
}

namespace core::modules::tdmdiag {

// Downtime and available time: a stop's length follows its times, and the
// day, week and hours shown beside downtime and available-time rows.
class DowntimeRules
{
public:
    explicit DowntimeRules(TDMdiag &dm);

    // The stop's length follows its times on any cursor of downtime rows.
    static void followTimes(data::TableDataset &stops);
    // The length of a stop from start to end; an end before the start is a
    // stop over midnight and counts into the next day.
    static QTime stopLength(QTime start, QTime end);

private:
    void newStop(data::Dataset &stop);

    TDMdiag &m_dm;
};

} // namespace core::modules::tdmdiag
