#pragma once

#include "core/data/FilterExpression.h"
#include "core/services/Money.h"

#include <QList>
#include <QString>
#include <QTime>

#include <optional>

namespace core::data {
class DataModules;
class Dataset;
class TableDataset;
} // namespace core::data

namespace maintenance::entry {

// Editing the worker rows of the "Pracovníci" tab (TDM2::fftUdrzbyPrac2):
// workers taken from the workers list, the work type, surcharge and VAT
// codes, the hours typed as a time or as minutes.
class WorkerRowEditing
{
public:
    explicit WorkerRowEditing(core::data::DataModules &modules);

    // The worker's rate, raised by the surcharge's ProcNavic when the code is
    // one of PracPriplatky; the worker's own rate otherwise.
    core::services::Money rateFor(quint32 worker, const QString &surcharge) const;

    // Workers chosen in the list. One (none ticked): a new row for it, left
    // open for the user. Several: a posted row each. Either way a profession
    // the record lacks gets its row first. Several are one transaction.
    void takeWorkers(core::data::TableDataset &rows, const QList<quint32> &workers);
    // The work type chosen: its code, and its rate when it has one.
    void takeWorkType(core::data::TableDataset &rows, const core::data::Dataset &type);
    // A surcharge (Pripl) or VAT rate (DPH) chosen; the row stays in edit.
    void takeCode(core::data::TableDataset &rows, const QString &field, const QVariant &code);

    // The minute cell left: the hours from the minutes.
    static void hoursFromMinutes(core::data::Dataset &rows);

    // The user's input filter of the workers list ("Pracovnici"), applied
    // when the list opens as a picker.
    struct WorkerFilter
    {
        QString text;
        core::data::FilterOptions options;
    };
    std::optional<WorkerFilter> inputFilter(int user) const;

private:
    core::data::DataModules &m_modules;
};

} // namespace maintenance::entry
