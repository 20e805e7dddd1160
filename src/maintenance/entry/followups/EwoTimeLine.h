#pragma once

#include "maintenance/entry/followups/CountermeasureReports.h"

#include <QCoreApplication>
#include <QDateTime>
#include <QString>

#include <optional>

namespace core::data {
class Dataset;
class TableDataset;
} // namespace core::data

namespace maintenance::entry::followups {

// The breakdown analysis' time line as the user fills it: a calendar opens on
// the previous step's day when its own field is empty, the dismantling,
// stock and assembly times take the start of diagnosis on request, a
// countermeasure's mark is switched, and a countermeasure gets its owner.
class EwoTimeLine
{
    Q_DECLARE_TR_FUNCTIONS(maintenance::entry::TfrmZapisUdrzby)

public:
    // The time line's fields in their order.
    static const QStringList &steps();
    // The step before a field whose calendar is preset; empty for the first two.
    static QString previousStep(const QString &field);
    // The day the calendar of field opens on: the previous step's day at
    // 00:00, only when that is set and field is empty.
    static std::optional<QDateTime> calendarPreset(const core::data::Dataset &ewo,
                                                   const QString &field);
    // The context menu's item of Demontaz, Vyskladnen and Montaz.
    static QString fillCaption(const core::data::Dataset &ewo);
    // The item chosen: ZacDiag (date and time) into field, posted.
    static void fillFromDiagnosis(core::data::TableDataset &ewo, const QString &field);
    // A double click on a countermeasure: white or lime turns red (left out
    // of the reports), red turns white.
    static CountermeasureReports::Mark toggled(CountermeasureReports::Mark mark);
    // The chosen worker as countermeasure n's owner (OpaProKdo1-6), posted.
    static void setOwner(core::data::TableDataset &ewo, int n, const QString &surname,
                         const QString &name);
    // How the time line shows its values.
    static QString display(const QDateTime &value);
};

} // namespace maintenance::entry::followups
