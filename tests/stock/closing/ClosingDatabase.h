#pragma once

#include "../StockDatabase.h"

#include "core/services/Money.h"

#include <QDateTime>

namespace closingtest {

// The stock database with the closing tables, the current period 202403
// after 202402 and the shortage kind "MANKO".
class ClosingDatabaseTest : public stocktest::StockDatabaseTest
{
protected:
    void SetUp() override;

    // A document header of a period; cancelled: the document it cancels.
    void addHead(qint64 number, const QString &zn, const QString &period, qint64 cancelled = 0);
    struct Line
    {
        qint64 number;
        QString zn;
        QString material;
        double quantity;
        core::services::Money price; // FakCena of a receipt, CenaMJ otherwise
        QString period = QStringLiteral("202403");
        qint64 cancels = 0;
        QDate date = QDate(2024, 3, 10);
        QString drp = QStringLiteral("V1");
        QString store = QStringLiteral("01");
        QString target = {};
        int por = 1;
    };
    void addLine(const Line &line);

    // February closed 6 LOZ in "01" at 60; March receives 4 at 12.5
    // (document 100) and issues 1 (101).
    void addMarchMovements();

    // Every row of a table of a period as text, in key order.
    QStringList rowsOf(const QString &table, const QString &order);
};

} // namespace closingtest
