#pragma once

#include <QCoreApplication>
#include <QDate>
#include <QString>
#include <QTime>

#include <functional>
#include <optional>

namespace core {
class Prompt;
}
namespace core::data {
class DataModules;
class Dataset;
} // namespace core::data

namespace maintenance::performed {

// The BRC hygiene checklist of one worker row of a maintenance record
// (DotazBRC, one row per record, profession and worker): made for the row,
// fixed (its working time then becomes the worker row's hours and moves the
// record's internal costs by the worker's rate times the difference) and
// cancelled (the hours the fix replaced come back, the costs with them).
// Fix and cancel are each one transaction.
class BrcChecklist
{
    Q_DECLARE_TR_FUNCTIONS(maintenance::TfrmDotazBRC)

public:
    // A worker row: the checklist's key and the row's own day and start.
    struct Key
    {
        QString machine;
        QString kind;
        qint64 number = 0;
        QString profession;
        qint64 worker = 0;
        QDate day;
        QTime from;

        static Key of(const core::data::Dataset &workerRow);
        // Tab-separated, for a screen's argument.
        QString toArgument() const;
        static std::optional<Key> fromArgument(const QString &text);
    };

    BrcChecklist(core::data::DataModules &modules, core::Prompt &prompt);

    // A user who is not read-only and is an administrator or has the right
    // "MenitBRC" changes checklists; everybody else only looks.
    bool mayChange() const;

    bool workerRowExists(const Key &key) const;
    bool exists(const Key &key) const;
    bool isFixed(const Key &key) const;
    // A fixed checklist whose upper part (KdoVypln without CasVypl) or lower
    // part (KdoVypln2 without CasVypl2) is still to be filled.
    enum class Part { None, Upper, Lower };
    Part unfilledPart(const Key &key) const;

    // A checklist for the worker row that has none: its day, the worker's
    // name, the record's start and end as its times. The Czech checklist
    // names the worker as checker; the Slovak one the failure report's
    // author (555555) on a repair, else the machine's safety person, with no
    // lubricant and the record's short description as the kind of work.
    void create(const Key &key, bool slovak = false);
    // The checklist's working time from its times, to 0.01 h (an end of
    // 00:00 is midnight).
    static double workingHours(const QTime &from, const QTime &to);
    // The two-part checklist's answer still missing before it may be fixed
    // (the lubricant named when used, an option of part 5a besides the
    // wipes, a remark for "jiné"), empty when none.
    static QString twoPartGap(const core::data::Dataset &checklist);
    // After "Chcete opravdu fixovat zápis dotazníku BRC?". False when not fixed.
    // stampFiller names the kind of work, the user and the moment of the
    // fix (the two-part checklist leaves them to its own parts).
    bool fix(const Key &key, bool stampFiller = true);
    // After "Chcete opravdu zrušit zápis dotazníku BRC?". False when not cancelled.
    bool cancel(const Key &key);
    // Deletes an unfixed checklist (the form closed without fixing it).
    void discard(const Key &key);
    // "Naplnění 6. (Kdo kontroloval)": every checklist without a checker
    // gets its own worker, told to `progress` in per cent of the rows to
    // fill. Answers how many changed.
    int fillCheckers(const std::function<void(int percent)> &progress = {});
    // The list's preset filter of the logged user's own open checklists:
    // the rows of his worker without a fixed checklist, and, but for the
    // two-part installations, only those the maintenance entry asked for.
    QString ownOpenFilter(bool twoPart) const;

private:
    // The worker row's hours become `hours`, the record's IntNaklady moves by
    // the worker's rate times the change; `fixed` is the row's new mark.
    void applyHours(const Key &key, double hours, bool fixed);

    core::data::DataModules &m_modules;
    core::Prompt &m_prompt;
};

} // namespace maintenance::performed
