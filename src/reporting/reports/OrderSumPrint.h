#pragma once

#include "reporting/engine/ReportLayout.h"

#include <QCoreApplication>
#include <QString>

namespace reporting {

class Report;
struct ReportCommandContext;

// "Suma schválených cen za dodavatele": the approved prices of the orders
// issued in a period, one line per supplier with his code in the accounting
// system. The orders are read for this print alone, so the orders register
// keeps its filter and record.
class OrderSumPrint
{
    Q_DECLARE_TR_FUNCTIONS(reporting::OrderSumPrint)

public:
    static inline const QString report = QStringLiteral("rSumObj");

    explicit OrderSumPrint(ReportCommandContext &context);

    // False when the period dialog was closed.
    bool print();

    static bool addBands(const QString &name, ReportLayout &layout);

private:
    ReportCommandContext &m_context;
};

} // namespace reporting
