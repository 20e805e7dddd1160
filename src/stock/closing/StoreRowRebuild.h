#pragma once

#include "stock/closing/StockRows.h"

#include <QCoreApplication>
#include <QStringList>

#include <vector>

namespace stock::closing {

// One installation's repair of a running store row from its document rows,
// before the catalogue is summed: when the row's quantity is not what its
// receipts and issues (transfers in and out counted) leave, the quantity, the
// movements, their values and the price are set from the documents, every
// change logged, and the stock before and after each document row chained
// again from the first one. A row whose quantity agrees is left as it is,
// whatever its movements say.
class StoreRowRebuild
{
    Q_DECLARE_TR_FUNCTIONS(TfrmMain)

public:
    // rows: the material's document rows of the store (its own or a
    // transfer's target) in document order. Answers whether anything changed.
    static bool rebuild(RunningStoreRow &store, const std::vector<MovementRow *> &rows,
                        QStringList &log);
};

} // namespace stock::closing
