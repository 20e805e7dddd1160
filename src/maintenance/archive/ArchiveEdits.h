#pragma once

#include <QCoreApplication>
#include <QDateTime>
#include <QVariant>

namespace core {
class Prompt;
}
namespace core::data {
class Dataset;
}
namespace core::db {
class Connection;
}
namespace core::modules {
class TDMarchiv;
}

namespace maintenance::archive {

// The corrections of the archived record DMarchiv.fftUdrzbyA stands on, as
// its detail makes them: the duration and the downtime that follow their
// dates and times, the minutes twins, the downtime start from the linked
// report, the copy of the work into the downtime, the short description from
// the remark, the end of a multi-day record, the SAP flag on the breakdown
// sheet, the downtime costs, and the workers' times and the professions'
// sums. A rule that writes several rows runs in one transaction: a refusal
// leaves every row as it was and the cursors read again; the error goes on
// to the caller. A single-row refusal leaves the record in edit.
class ArchiveEdits
{
    Q_DECLARE_TR_FUNCTIONS(maintenance::TfrmUdrzbyA)

public:
    ArchiveEdits(core::db::Connection &connection, core::Prompt &prompt,
                 core::modules::TDMarchiv &archive);

    // Hours from a start to an end: the times' difference plus a whole day
    // for every day the end date lies after the start date (halves to even),
    // two decimals. An end time before the start on the same day is negative.
    static double hoursBetween(const QDateTime &startDay, QTime start, const QDateTime &endDay,
                               QTime end);
    // Whole days from a start to an end date, halves to even.
    static int daysBetween(const QDateTime &startDay, const QDateTime &endDay);
    // The value field of a task row of that Format ("Num": hNum, ...); empty
    // for an unknown format.
    static QString taskValueField(const QString &format);

    // Leaving the end date or a work time: with a time set, "Změnit a
    // přepočítat?"; Yes recomputes Trvani and saves, No cancels the edit.
    void workTimesLeft();
    // The same for the downtime and Prostoj.
    void downtimeTimesLeft();
    // Leaving TrvaniMin (downtime false) or ProstojMin: the hours follow, saved.
    void minutesLeft(bool downtime);
    // "F": the downtime start from the linked report's entry time.
    void downtimeStartFromReport();
    // "kopie do prostoje", once the caller has it confirmed: the work's dates,
    // times and duration into the downtime, saved.
    void copyToDowntime();
    // Leaving the remark: an empty Popis40 takes its first 40 characters.
    void remarkLeft();
    // "Vícedenní (nedokončená) ?" clicked to unchecked: asked; No sets it again.
    void multiDayUnchecked();
    // "SAP?" clicked: the breakdown sheet, when there is one, follows.
    void sapClicked();
    // "Přepočet": the machine's downtime price and the downtime costs.
    void recalculateCosts();
    // A downtime type or module chosen in its picker, saved at once.
    void takeDowntimeType(const QVariant &type);
    void takeModule(const QVariant &code, const QVariant &name);
    // The hierarchical repair type (TypOpr7) chosen, saved at once; the
    // group the picker stands on is the record's machine's usual one.
    void takeRepairGroup(const QString &code);
    QString machineRepairGroup() const;
    // The failure report chosen for the record, with the report's module when
    // it names one; the record stays in edit.
    void takeReport(const QVariant &report);
    // A material row's code from the catalogue with the catalogue's price,
    // the row left in edit; its module (code and name), saved at once.
    void takeMaterial(const QString &code);
    void takeMaterialModule(const QVariant &code, const QVariant &name);

    // "Naplnit ...": the unlocked workers' times after the record's, one row
    // per further day of a multi-day record, then the professions' hours.
    // False when the user said No.
    bool fillWorkerTimes();
    // "S": the professions' hours from their workers, the duration from them.
    void summarize();

    // A picker's choice written into the rows' current row (a new one when
    // there is none), saved or left in edit.
    static void writeChosen(core::data::Dataset &rows, const QString &field, const QVariant &value,
                            bool save);

    // A BRC questionnaire answered for the current worker row refuses its
    // pickers: the warning, the row's edit cancelled, true.
    bool questionnaireRefuses();

private:
    // The record's pending edit saved.
    void save();
    void timesLeft(const QString &startDay, const QString &start, const QString &endDay,
                   const QString &end, const QString &hours);
    // Every profession's hours := its workers' (rows already in edit are
    // saved with them); answers the professions' total.
    double sumProfessions();

    core::db::Connection &m_connection;
    core::Prompt &m_prompt;
    core::modules::TDMarchiv &m_archive;
};

} // namespace maintenance::archive
