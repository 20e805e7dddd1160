#pragma once

#include "machines/mtbf/DowntimeFromMaintenance.h"

#include <QCoreApplication>
#include <QDate>
#include <QTime>

namespace core {
class Prompt;
}
namespace core::data {
class DataModules;
}
namespace core::db {
class Connection;
}

namespace maintenance::entry {

// The saved record's downtime into the machine's downtime journal
// (StrSledPro): one row per day, rows the journal holds already (same day
// and start) left alone. The rows of one record are one transaction: a
// failure leaves none of them, is said once and never undoes the record.
class MtbfDowntime
{
    Q_DECLARE_TR_FUNCTIONS(maintenance::entry::TfrmZapisUdrzby)

public:
    MtbfDowntime(core::data::DataModules &modules, core::Prompt &prompt);

    // ZapisProstojeMTBF for the record TDM::fftUdrzbyAll stands on; the
    // rows written (0 after a failure, which was shown).
    int ZapisProstojeMTBF();
    // The same inside the caller's transaction, which a failure throws out of.
    int writeRecordRows();
    // The rule both run on, for any record of a machine (its kind and number
    // in record), inside the caller's transaction: times that say nothing
    // (both midnight of one day) are cleared on the record, and the type's
    // JePorucha marks the rows as failures. Throws when a row cannot be
    // written or the downtime has no start day.
    static int writeRows(core::db::Connection &connection, const QString &machine,
                         const machines::mtbf::DowntimeFromMaintenance::Record &record);
    // One day's interval of a worker of the record ("Kopie do prostoje"), the
    // worker as its operator; an end at 00:00 is the next midnight. Answers
    // the hours written, 0 when the journal holds that day and start already.
    // Throws when the row cannot be written; the caller says so.
    double writeInterval(const QDate &day, const QTime &from, const QTime &to, quint32 person);

private:
    core::data::DataModules &m_modules;
    core::Prompt &m_prompt;
};

} // namespace maintenance::entry
