#pragma once

#include "stock/IssueLine.h"

#include <QCoreApplication>

namespace core {
struct AppContext;
}
namespace reporting {
class ReportingServices;
}

namespace stock {

// The prints of a stock document: the document ("SklDokl", unfixed with its
// "nefixováno" mark, or fixed with the stock after each line) and the stock
// of its lines before a fix ("rMinusStavy").
class StockPrints
{
    Q_DECLARE_TR_FUNCTIONS(stock::TfrmVydejka)

public:
    StockPrints(core::AppContext &context, reporting::ReportingServices *prints);

    // A document titled by its kind: "Výdejka", "Příjemka" ("STORNO …" for a
    // storno) or "Převodka".
    void document(qint64 cDokl, bool fixed);
    void stockBefore(const QList<IssueLine> &lines);

private:
    core::AppContext &m_context;
    reporting::ReportingServices *m_prints;
};

} // namespace stock
