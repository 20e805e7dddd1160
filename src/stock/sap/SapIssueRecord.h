#pragma once

#include "stock/sap/SapIssueSlip.h"

#include <QDate>
#include <QString>

#include <vector>

namespace core::data {
class Dataset;
}
namespace core::db {
class Connection;
}

namespace stock::sap {

// The material lines of the maintenance record being saved (TDM2's
// fftUdrzbyMat on the record) as the ERP goods issue takes them, and the
// slip's defaults from the settings.
class SapIssueRecord
{
public:
    SapIssueRecord(core::db::Connection &connection, core::data::Dataset &lines);

    // The head as the slip opens: the record's date, today, and the
    // installation's movement and cost centre.
    SapIssueHeader defaults(const QDate &recordDate, const QDate &today) const;
    // Param.ImplSkladSAP, else the store the stock module stands on.
    QString defaultStore(const QString &currentStore) const;

    // `Sklad` of every line, from the first.
    void setStore(const QString &store);
    // The lines in their order, each with its material's unit.
    std::vector<SapIssueLine> lines() const;

private:
    core::db::Connection &m_connection;
    core::data::Dataset &m_lines;
};

} // namespace stock::sap
