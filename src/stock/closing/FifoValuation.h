#pragma once

#include <QCoreApplication>
#include <QStringList>

namespace core {
class Prompt;
}
namespace core::db {
class Connection;
}

namespace stock::closing {

class ClosingRun;
struct ClosingSettings;

// FIFO valuation of a period: the receipt layers (`SklPrijPol`) carried over
// from the period before and opened by the period's receipts, every issue
// and transfer split over them in receipt order (`SklDokRPP`), cancellations
// reversed or re-booked, the lines valued at the weighted price of their
// parts. The layers and split rows of the period and later ones are rebuilt
// whole, so a second run gives the same rows.
class FifoValuation
{
    Q_DECLARE_TR_FUNCTIONS(stock::closing::TfrmUzaverka)

public:
    FifoValuation(const core::db::Connection &connection, core::Prompt &prompt);

    // Six steps; false when the run failed (a receipt number used twice, an
    // issue the layers cannot cover): the caller rolls back.
    bool run(const ClosingSettings &settings, ClosingRun &run);

private:
    struct Data;

    const core::db::Connection &m_connection;
    core::Prompt &m_prompt;
};

} // namespace stock::closing
