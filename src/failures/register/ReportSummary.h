#pragma once

#include "core/data/MemDataset.h"

#include <QString>

namespace core::db {
class Connection;
}

namespace failures {

// What the maintenance written from one failure report used: its workers
// (rxPrac), material (rxMat) and external invoices (rxFEXTNR), for the
// summary panel and the report's cost print. Rows of every record are kept
// as they are (a worker on two records is listed twice), each list in the
// order of its key: personal number, material code, invoice number.
class ReportSummary
{
public:
    explicit ReportSummary(const core::db::Connection &connection);

    core::data::MemDataset rxPrac;
    core::data::MemDataset rxMat;
    core::data::MemDataset rxFEXTNR;

    // The lists of the report read again; a report below 1 empties them.
    void NaplnPracMat(int porHlas);
    // The note of the report's last maintenance record (Udrzby.Poznamka).
    const QString &note() const { return m_note; }

    // A material row's value: the price recorded on the row when it has
    // one, else the catalogue's.
    static double rowTotal(double quantity, double unitPrice, double cataloguePrice);

private:
    const core::db::Connection &m_connection;
    QString m_note;
};

} // namespace failures
