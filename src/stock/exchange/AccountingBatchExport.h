#pragma once

#include "core/services/Money.h"

#include <QDate>
#include <QDateTime>
#include <QString>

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

    explicit AccountingBatchExport(core::db::Connection &connection);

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
    QString headFilter(const Request &request, QVariantList *values) const;
    // The date field, the same for many lines: formatted once for them.
    static QString dateField(const QDateTime &moment);
    // Appends the line (with CR LF when `crlf`) to `out`.
    static void appendLine(QString &out, const QString &date, const Row &row, int numberOffset,
                           bool crlf);

    core::db::Connection &m_connection;
};

} // namespace stock::exchange
