#pragma once

#include "core/services/DaySplit.h"

#include <QCoreApplication>
#include <QDateTime>
#include <QList>
#include <QString>
#include <QVariant>

#include <functional>

namespace core::data {
class DataModules;
}
namespace core::db {
class SaveScope;
}

namespace failures::sync {

// The repair that ended an outside failure: one performed-maintenance record
// of the user's repair kind, numbered after the machine's plan and records,
// with the kind's professions, every worker's rows split at midnight, the
// machine's downtime rows per day (a day already holding a row of the same
// start keeps it) and the costs recomputed. Writes inside the caller's
// scope; throws DatasetError with the reason, and the caller rolls back.
class MesRepairWriter
{
    Q_DECLARE_TR_FUNCTIONS(failures::sync::MesRepairWriter)

public:
    struct Repair
    {
        QString kind;      // StupneUdrzby.Nazev
        QString machine;   // Stroje.EvidCislo
        qint64 report = 0; // PorHlas, 0: none
        QDateTime from;    // the failure's start
        QDateTime to;      // the repair's end
        QList<qint64> workers;
        QVariant note;       // Poznamka, null: none
        QString failureType; // TypOpr2
        QDateTime written;   // DatumZapisu
    };
    // One worker row as written.
    using WorkerRow = core::services::DaySpan;

    // write's steps in their order: the record numbered and written, the
    // professions, the workers' rows, the downtime, the costs.
    enum Step { Record = 1, Professions, WorkerRows, Downtime, Costs };

    MesRepairWriter(core::db::SaveScope &scope, core::data::DataModules &modules);

    // Told each step as it starts (tests make a step fail).
    void setStepHook(std::function<void(Step)> hook) { m_stepHook = std::move(hook); }

    // Answers the record's sequence number (ProfPC).
    qint64 write(const Repair &repair) const;

    // The worker rows of a span, split by calendar day; an end at 00:00 of
    // the next day keeps one row.
    static QList<WorkerRow> workerRows(const QDateTime &from, const QDateTime &to);
    // Hours to two decimals, minutes only.
    static double hours(const QDateTime &from, const QDateTime &to);

private:
    struct Written;

    void enter(Step step) const;
    // The record's row; answers its identity.
    QVariant insertRecord(const Written &record) const;
    void addProfession(Written &record, const QString &code, const QVariant &count) const;
    // The kind's professions.
    void addKindProfessions(Written &record) const;
    // Each worker's rows, under his own profession (added when missing) or
    // the record's first.
    void addWorkerRows(Written &record) const;
    void writeDowntime(const Written &record) const;
    void computeCosts(const Written &record) const;

    core::db::SaveScope &m_scope;
    core::data::DataModules &m_modules;
    std::function<void(Step)> m_stepHook;
};

} // namespace failures::sync
