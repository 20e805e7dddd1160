#pragma once

#include <QCoreApplication>
#include <QString>
#include <QStringList>
#include <QVariant>

#include <functional>
#include <optional>
#include <vector>

namespace core::modules {
class TDM;
}

namespace maintenance::performed {

// How a long run shows its progress and learns that the user stopped it
// (Esc); both are asked between chunks of records.
struct RunPace
{
    std::function<bool()> stopped = {};
    std::function<void(int)> progress = {}; // percent done
};

struct RunOutcome
{
    int done = 0;         // records written
    bool stopped = false; // Esc before the end
};

// The service runs of the register's list menu over the records of
// Udrzby, written by statements a chunk of records at a time instead of
// through a cursor: the back-fill of machine data and the durations over the
// listed records, each as one transaction (a stop or an error leaves every
// record as it was; the set of listed records is read once before the first
// write, so a back-fill of the filtered column still reaches each listed
// record once); the removal of line breaks from Popis40 over the listed
// records, the module names and the write dates without time over the whole
// table, each chunk saved on its own (a stop keeps what was done).
class ServiceRuns
{
    Q_DECLARE_TR_FUNCTIONS(maintenance::performed::ServiceRuns)

public:
    // The check items of "Zpětné naplnění údajů z karty stroje", in menu order.
    enum class MachineData {
        Name,
        CostCentre,
        ShutdownPoint,
        Location,
        Types,
        Risk,
        Unit,
        ResponsiblePerson
    };

    explicit ServiceRuns(core::modules::TDM &dm);

    // The names the service confirmation notes for the ticked items.
    static QString machineDataAction(const std::vector<MachineData> &items);
    static QString durationsAction(bool fromTimes, bool downtime);

    // Copies the ticked machine data from each listed record's machine card;
    // the cost centre also makes the job number when Param gives its prefix,
    // and goes with the risk to the record's worker (and material) rows.
    // Records whose machine is gone stay as they are.
    RunOutcome fillFromMachines(const std::vector<MachineData> &items, const RunPace &pace);
    // "Trvání údržby dle Od - Do" and "Trvání prostoje dle Trvání údržby" over
    // the listed records, the first before the second.
    RunOutcome fillDurations(bool fromTimes, bool downtime, const RunPace &pace);
    // Popis40 of every listed record without CR and LF, each record stamped
    // as edited; a kind the user has no right to refuses the run first.
    RunOutcome removeLineBreaks(const RunPace &pace);
    // NazevModul of every record with a module from the module table.
    RunOutcome fillModuleNames(const RunPace &pace);
    // DatumZapisu of every record without its time of day.
    RunOutcome stripWriteTimes(const RunPace &pace);

    // "Udrzby x UdrzbyOld": each record beside its twin of the working copy
    // (same key and write date) on the durations and downtime fields, the
    // differences listed and, with restore, the copy's values put back; one
    // transaction, also when it only lists. None without the copy table.
    struct Comparison
    {
        QStringList lines;
        bool stopped = false;
    };
    static bool hasWorkingCopy(const core::modules::TDM &dm);
    std::optional<Comparison> compareWithCopy(bool restore, const RunPace &pace);

    // The maintenance duration in hours from the times, to two decimals: the
    // days between the dates (when the end day is later) and the times; none
    // without both times.
    static std::optional<double> durationHours(const QVariant &day, const QVariant &endDay,
                                               const QVariant &start, const QVariant &end);

private:
    using Rows = QList<QVariantList>;
    Rows listedRows(const QString &fields);
    // Writes the rows (each's identity last) a chunk at a time; inOne: all
    // chunks in one transaction, else each in its own and rows held by
    // another session left out.
    RunOutcome write(Rows rows, bool inOne, const RunPace &pace,
                     const std::function<void(const Rows &chunk)> &chunkWrite);
    void updateRows(const Rows &chunk, const QStringList &fields,
                    const std::function<QVariantList(const QVariantList &row)> &values);
    void finish(const QStringList &tables);
    QString id(const QString &name) const;

    core::modules::TDM &m_dm;
};

} // namespace maintenance::performed
