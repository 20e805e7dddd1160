#pragma once

#include "costs/invoices/InvoiceData.h"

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

    // kind and machine as stored (findKind, findMachine); the record's key.
    RecordKey ZalozAutUdrzbu(const InvoiceHeader &invoice, const QString &kind,
                             const QString &machine, const BreakdownLine &line);

private:
    core::db::Connection &m_connection;
    const BreakdownUser &m_user;
    QDateTime m_now;
};

} // namespace costs::invoices
