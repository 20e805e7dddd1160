#pragma once

#include "costs/invoices/InvoiceData.h"

#include <functional>
#include <utility>
#include <vector>

namespace core::db {
class Connection;
}

namespace costs::invoices {

// Columns and values of one row to insert.
using ColumnValues = std::vector<std::pair<QString, QVariant>>;
// Inserts one row, every value bound.
void insertRow(const core::db::Connection &connection, const QString &table,
               const ColumnValues &values);

// What a breakdown row of a new automatic record gets from its caller.
struct BreakdownLine
{
    core::services::Money amount;
    QDateTime date;
    QString costCentre;
    QString text;
    // CisObj is the invoice's order even when that is none (the invoice
    // screen's commands); otherwise only a real order is copied.
    bool orderAlways = true;
    // The record's risk goes into its rows (not for the imports).
    bool copyRisk = true;
    // Udrzby.ZodOsoba: null keeps the kind's, or none without responsibleFromKind.
    QVariant responsible;
    bool responsibleFromKind = true;
    QString note; // Udrzby.Poznamka
    // The XLS import adds the invoice's clerk as a worker of the record.
    bool clerkAsWorker = false;
};

// "ZalozAutUdrzbu": a new repair record (JeAutFEX) for the invoice's work on
// a machine, with the kind's professions, workers and material, one
// breakdown row and its costs, written in the caller's transaction. ProfPC is
// one above the highest of the machine and kind, gaps left as they are.
class AutomaticRepairRecord
{
public:
    AutomaticRepairRecord(core::db::Connection &connection, const BreakdownUser &user,
                          QDateTime now);

    // The steps of a new record, in their order.
    enum Step {
        Read = 1,
        Number,
        Professions,
        MaterialList,
        Record,
        ProfessionRows,
        MaterialRows,
        Breakdown
    };

    // Told each step as it starts (tests make a step fail).
    void setStepHook(std::function<void(Step)> hook) { m_stepHook = std::move(hook); }

    // kind and machine as stored (findKind, findMachine); the record's key.
    RecordKey ZalozAutUdrzbu(const InvoiceHeader &invoice, const QString &kind,
                             const QString &machine, const BreakdownLine &line);

private:
    struct Worker;
    struct Profession;
    struct Material;
    struct Creation;

    void enter(Step step);
    void read(Creation &c);
    void number(Creation &c);
    void gatherProfessions(Creation &c);
    void gatherMaterial(Creation &c);
    void writeRecord(const Creation &c);
    void writeProfessions(const Creation &c);
    void writeMaterial(const Creation &c);
    void writeBreakdown(const Creation &c);

    core::db::Connection &m_connection;
    const BreakdownUser &m_user;
    QDateTime m_now;
    std::function<void(Step)> m_stepHook;
};

} // namespace costs::invoices
