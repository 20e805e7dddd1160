#pragma once

#include "core/data/PostScope.h"
#include "core/data/TableDataset.h"
#include "core/modules/tdm2/RecordGuards.h"

#include <QTime>

#include <memory>
#include <vector>

namespace core::modules {
class TDM;
class TDM2;
} // namespace core::modules
namespace core::modules::tdm {
class LookupSources;
}

namespace core::modules::tdm2 {

// The worker rows of a maintenance record, on both cursors (under the
// profession row and over the whole record): the record's lock, the kind and
// worker rights, fixed rows and rows with a hygiene questionnaire, hours from
// the times, the weekend surcharge and the rate it raises, the checks against
// the worker's planned time and other maintenance, the responsible worker.
class RecordWorkerRules
{
public:
    RecordWorkerRules(TDM2 &dm, tdm::LookupSources &lookUps);
    ~RecordWorkerRules();

    // Whether two times of one day overlap; an end of 00:00 counts as 23:59
    // and touching ends do not overlap.
    static bool overlaps(QTime from, QTime to, QTime otherFrom, QTime otherTo);
    // Whether planned time covers the worked time (the same midnight rule).
    static bool covers(QTime plannedFrom, QTime plannedTo, QTime from, QTime to);

private:
    struct Cursor;

    void attach(Cursor &cursor);
    void newRow(const Cursor &cursor, data::Dataset &row);
    void beforeDelete(const Cursor &cursor, data::Dataset &row);
    void beforePost(Cursor &cursor, data::Dataset &row);
    void afterPost();
    void checkWorkerRight(const data::Dataset &row);
    void checkFixed(data::Dataset &row);
    bool hasQuestionnaire(const Cursor &cursor);
    void workerChanged(data::Field &worker);
    void hoursChanged(const Cursor &cursor, data::Field &hours);
    void timesChanged(data::Field &time);
    void dateChanged(data::Field &date);
    void surchargeChanged(data::Field &surcharge);
    void responsibleChanged(data::Field &flag);
    void checkPlannedTime(data::Dataset &row);
    void checkOtherMaintenance(data::Dataset &row);
    void clearOtherResponsible(const data::Dataset &row);
    QString workerName(const data::Dataset &row) const;

    TDM2 &m_dm;
    TDM &m_main;
    tdm::LookupSources &m_lookUps;
    RecordGuards m_guards;
    // The record's worker rows, to clear a previous responsible one.
    data::TableDataset m_rows;
    std::vector<std::unique_ptr<Cursor>> m_cursors;
};

} // namespace core::modules::tdm2
