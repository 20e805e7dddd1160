#pragma once

#include <QCoreApplication>

#include <QString>

#include <functional>
#include <optional>

namespace core {
struct AppContext;
}
namespace core::data {
class Dataset;
}

namespace failures::takeover {

// "Zpětně změnit Evid.číslo": the report DMdiag.fftHlaseniAll stands on,
// entered on the wrong machine, moves to another one with its journal block
// and its EWO sheet, in one transaction. Asks nothing.
class ReportMachineChange
{
    Q_DECLARE_TR_FUNCTIONS(failures::TfrmHlaseni)

public:
    explicit ReportMachineChange(core::AppContext &context);

    // The report has a maintenance record (table Udrzby).
    bool hasRecord() const;
    // The key of the report's (first) maintenance record, none without one.
    struct RecordKey
    {
        QString machine; // EvidCisloStroje
        QString kind;    // DruhUdrzby
        int pc = 0;      // ProfPC
    };
    std::optional<RecordKey> record() const;
    // The menu item is offered: an open report, or one without a record.
    bool offered() const;
    // The report takes the machine (a row of Stroje); false when it is the
    // report's own. Throws what failed: then nothing is changed. alongside
    // runs inside the same transaction (the report's maintenance record
    // moving with it).
    bool change(const core::data::Dataset &machine, bool withJob,
                const std::function<void()> &alongside = {});

private:
    core::AppContext &m_context;
};

} // namespace failures::takeover
