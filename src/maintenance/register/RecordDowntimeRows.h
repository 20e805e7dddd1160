#pragma once

#include <QCoreApplication>

namespace core {
class Prompt;
}
namespace core::data {
class DataModules;
}

namespace maintenance::performed {

// The downtime rows (StrSledPro) of the record TDM::fftUdrzbyAll stands on:
// "naplnit do MTBF" writes one row per production day of the record's
// downtime, or, when the record has rows already, regenerates them after a
// question. The rows of one record are one transaction: a failure leaves
// none and is said ("Chyba zápisu do MTBF! …").
class RecordDowntimeRows
{
    Q_DECLARE_TR_FUNCTIONS(maintenance::TfrmUdrzby)

public:
    RecordDowntimeRows(core::data::DataModules &modules, core::Prompt &prompt);

    // Before the rows' list shows: true when it should. A read-only user, a
    // record without a downtime type and, with failureOnly, a type that is
    // no failure get nothing. Rows are written when there are none; existing
    // ones are replaced only when the user says so.
    bool prepare(bool failureOnly);
    // The record's rows now.
    int count() const;
    // "Vymazat prostoj": after a question, the record's rows and its
    // downtime (type, times, hours) go together. False when not asked for.
    bool deleteDowntime();

private:
    // The rows deleted and written again, in one transaction.
    void regenerate();

    core::data::DataModules &m_modules;
    core::Prompt &m_prompt;
};

} // namespace maintenance::performed
