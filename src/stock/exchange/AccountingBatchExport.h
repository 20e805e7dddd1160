#pragma once

#include "core/services/Money.h"

#include <QDate>
#include <QDateTime>
#include <QString>

#include <functional>
#include <stdexcept>
#include <vector>

namespace core::db {
class Connection;
}

namespace stock::exchange {

// One numbered batch of stock accounting for the ERP system: the documents not
// exported yet up to the end of a month (or those of one batch again), each
// receipt and issue line of stocked material as a debit and a credit row in
// "ExUctSkl.csv", the batch's stock balance per material and store in
// SklStavDavka and the documents marked with the batch.
//
// The file is complete (written under a temporary name and renamed) before
// anything is recorded; the work rows, balances, marks and counter are then
// one transaction, with the settings row locked first so a second workstation
// waits instead of mixing its rows into the shared work table.
class AccountingBatchExport
{
public:
    struct Request
    {
        bool repeat = false; // false: a new batch of the month
        int month = 0;
        int year = 0;
        int batch = 0; // the batch to repeat
    };

    // A row of the work table and of the file.
    struct Row
    {
        QDateTime datumPoh;
        int cDokl = 0;
        QString ucet;
        bool debit = true; // the amount is CastkaMD, else CastkaDAL
        core::services::Money amount;
        QString text;
        QString dim1, dim2, naklStred, dim4, vs;
    };

    struct Outcome
    {
        int batch = 0;
        int documents = 0;
        int rows = 0;
    };

    // The file could not be written; nothing was recorded.
    class FileError : public std::runtime_error
    {
    public:
        using std::runtime_error::runtime_error;
    };

    // run's steps in their order: the counter locked, the lines read into
    // rows and balances, the balances opened from the batch before, the
    // file, then the work rows, the balances and the marks recorded.
    enum Step {
        LockBatch = 1,
        ReadLines,
        OpeningBalances,
        WriteFile,
        WorkRows,
        Balances,
        MarkDocuments,
        Commit
    };

    explicit AccountingBatchExport(core::db::Connection &connection);

    // Told each step as it starts (tests make a step fail).
    void setStepHook(std::function<void(Step)> hook) { m_stepHook = std::move(hook); }

    // The batch the request writes: the next number for a new one.
    int batchOf(const Request &request) const;
    // The documents the request takes; 0 leaves nothing to do.
    int documentCount(const Request &request) const;
    // Builds and writes the batch into `path`. Throws FileError when the file
    // cannot be written (nothing is recorded then) and the database's
    // error when recording fails (the file is removed again).
    Outcome run(const Request &request, const QString &path);

    // The last moment that still belongs to the month.
    static QDateTime monthEnd(int month, int year);
    // A line of the file without its CR LF.
    static QString fileLine(const Row &row, int numberOffset);
    // An amount as the file writes it: "0.00", "-12.50".
    static QString amountText(core::services::Money amount);

private:
    struct Batch;

    void enter(Step step);
    QString headFilter(const Request &request, QVariantList *values) const;
    void readLines(Batch &batch, const Request &request);
    // The file's order: date, document, account; a debit before its credit.
    void orderRows(Batch &batch) const;
    void openBalances(Batch &batch);
    void writeFile(const Batch &batch, const QString &path) const;
    void writeWorkRows(const Batch &batch);
    void writeBalances(const Batch &batch);
    // The documents of the batch: marked with it in a new batch, which moves
    // the counter on; counted in a repeat.
    int markDocuments(const Batch &batch, const Request &request);
    // The date field, the same for many lines: formatted once for them.
    static QString dateField(const QDateTime &moment);
    // Appends the line (with CR LF when `crlf`) to `out`.
    static void appendLine(QString &out, const QString &date, const Row &row, int numberOffset,
                           bool crlf);

    core::db::Connection &m_connection;
    std::function<void(Step)> m_stepHook;
};

} // namespace stock::exchange
