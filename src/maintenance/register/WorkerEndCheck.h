#pragma once

#include <QCoreApplication>
#include <QDateTime>
#include <QString>

namespace core {
class Prompt;
}
namespace core::data {
class DataModules;
}

namespace maintenance::performed {

// The record's end against its workers' work: when a worker's latest end
// (Datum + CasDo of the record's worker rows, an end of 00:00 counting as
// the start of its day) is later than the record's end (DatKonec + Konec),
// the user is asked whether the record ends then; Yes moves the end and
// recounts the duration.
class WorkerEndCheck
{
    Q_DECLARE_TR_FUNCTIONS(maintenance::TfrmUdrzby)

public:
    WorkerEndCheck(core::data::DataModules &modules, core::Prompt &prompt);

    struct LatestEnd
    {
        QDateTime end;  // invalid when the record has no worker row
        QString worker; // first name and surname
    };
    // The latest end over the record's worker rows; of equal ends the first.
    LatestEnd latestEnd() const;
    // The question's point in time: the workstation's short date and long
    // time, the time left out at midnight.
    static QString shown(const QDateTime &when);

    // True when the record's end was moved.
    bool run();

private:
    core::data::DataModules &m_modules;
    core::Prompt &m_prompt;
};

} // namespace maintenance::performed
