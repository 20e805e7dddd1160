#pragma once

#include "reporting/engine/ReportData.h"

#include <QCoreApplication>
#include <QStringList>
#include <QVariantHash>

#include <vector>

namespace core::db {
class Connection;
}

namespace maintenance::planprints {

// The rows of "Plán preventivní údržby stroje": per machine one row per
// printed block, the filled level slots first ("Stupňovité údržby :"), then,
// when asked, its non-stepped kinds ("Nestupňovité údržby :"). Every row
// carries the machine's header and its daily and weekly operator routine; a
// machine without a block gets one row with an empty section.
class OperatorSheet final : public reporting::ReportData
{
    Q_DECLARE_TR_FUNCTIONS(maintenance::TfrmCisTPMobsluha)

public:
    OperatorSheet(core::db::Connection &connection, const QStringList &machines, bool nonStepped);

    const std::vector<QVariantHash> &rows() const { return m_rows; }

    void first() override { m_row = 0; }
    void next() override { ++m_row; }
    bool eof() const override { return m_row >= int(m_rows.size()); }
    int row() const override { return m_row; }
    void seek(int row) override { m_row = row; }
    QVariant value(const QString &field) const override;
    QString displayText(const QString &field, const QString &format) const override;

private:
    void addMachine(core::db::Connection &connection, const QString &machine, bool nonStepped);

    std::vector<QVariantHash> m_rows;
    int m_row = 0;
};

} // namespace maintenance::planprints
