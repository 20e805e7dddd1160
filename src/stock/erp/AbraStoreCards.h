#pragma once

#include <QCoreApplication>
#include <QString>

namespace core::db {
class Connection;
}

namespace stock::erp {

class AbraSession;
struct AbraStoreCard;

// The ERP system's store cards in the material catalogue, matched by the
// exact material code. Each action fetches all it needs first and writes it
// in one transaction: a failure leaves the catalogue as it was.
class AbraStoreCards
{
    Q_DECLARE_TR_FUNCTIONS(stock::TfmImports)

public:
    AbraStoreCards(core::db::Connection &connection, AbraSession &session);

    // "Importovat vše": the cards of a picked store-menu item, name, unit and
    // quantity overwritten, new codes appended.
    bool importAll();
    // "Výběr z číselníku": one picked card, asking before a differing name or
    // unit is overwritten.
    bool pickOne();
    // "Refresh stavů": only the quantity of cards the catalogue has.
    bool refresh();

private:
    // The card with the stored name or unit kept where the user says so.
    AbraStoreCard answered(const AbraStoreCard &card);
    // Updates the card's row or appends one.
    void write(const AbraStoreCard &card);

    core::db::Connection &m_connection;
    AbraSession &m_session;
};

} // namespace stock::erp
