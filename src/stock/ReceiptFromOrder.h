#pragma once

#include "stock/ReceiptInstallations.h"

#include <QCoreApplication>
#include <QString>
#include <QStringList>

#include <functional>

namespace core {
class Prompt;
}
namespace core::log {
class VypisLog;
}
namespace core::modules {
class TDMsklad;
}

namespace stock {

// "přiřadit položky dle objednávky": the rows of an approved, open order of
// one of the user's order series become the lines of the receipt, each with
// the quantity still to receive (two rows of one material give one line), the
// order's price (converted at the rate valid on the receipt's date when the
// order has a currency) and the order's number; the order's other costs
// ("QvxON") go into the receipt's cost split. Nothing is fixed here.
class ReceiptFromOrder
{
    Q_DECLARE_TR_FUNCTIONS(stock::TfrmPrijemka)

public:
    ReceiptFromOrder(core::modules::TDMsklad &stock, core::Prompt &prompt,
                     core::log::VypisLog *listing);

    // Where the installation copies order data into the receipt (the worker
    // dimensions' cost centre, order number and machine; the delivery note).
    void setInstallations(const ReceiptInstallations &installations)
    {
        m_installations = installations;
    }
    // The notes StrM01-StrM03 of each material a line is made for (where the
    // installation shows them).
    using Notes =
        std::function<void(const QString &code, const QString &name, const QStringList &notes)>;
    void setNotes(Notes notes) { m_notes = std::move(notes); }

    // The orders the user may take lines from: CisObj, PCisObj, Nazev,
    // DatVyst, Mena, KcNab; bound to :Uzivatel, :Ano and :Ne.
    static QString ordersSql();

    // Whether lines may be taken now: a movement kind, the delivery note
    // where the installation wants it, no order taken into lines yet, a
    // series of the user (IDS_9 without any).
    bool mayTake(int kodUis);

    // Takes the order's rows; true when the order was found (the receipt is
    // then one from an order).
    bool take(qint64 order);

    // The order had a cost row: the caller splits the costs.
    bool hadCosts() const { return m_hadCosts; }

private:
    core::modules::TDMsklad &m_stock;
    core::Prompt &m_prompt;
    core::log::VypisLog *m_listing;
    ReceiptInstallations m_installations;
    Notes m_notes;
    bool m_hadCosts = false;
};

} // namespace stock
