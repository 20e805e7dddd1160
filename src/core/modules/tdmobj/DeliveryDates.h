#pragma once

#include <QCoreApplication>
#include <QDate>

namespace core::data {
class Dataset;
}

namespace core::modules {
class TDMobj;
}

namespace core::modules::tdmobj {

// Where an order's delivery dates travel on the installations that want it
// (workstation settings naming the installation code):
// - Purchasing/OrderDatesToDocumentsInstallation: an order's new Termin
//   becomes the expected date of its request (header and rows) and the
//   date of its enquiry (header and rows);
// - Purchasing/MaterialDeliveryDateInstallation: a later row date becomes
//   the material's Termin and CisObj while the material is on order (else
//   both are cleared);
// - Purchasing/RequestDeliveryDateInstallation: a row date becomes the
//   expected date of the request row of its material, and the latest of the
//   request's rows that of its header (told once).
class DeliveryDates
{
    Q_DECLARE_TR_FUNCTIONS(TDMobj)

public:
    explicit DeliveryDates(TDMobj &dm);

    // The current order's Termin was copied to its rows; runs in that
    // transaction.
    void orderDateChanged();
    // An order row with a new Termin was stored.
    void rowDateStored(const data::Dataset &row);

private:
    void toMaterial(const data::Dataset &row, const QDate &date);
    void toRequest(const data::Dataset &row, const QDate &date);
    void requestHeaderFollowsRows();

    TDMobj &m_dm;
};

} // namespace core::modules::tdmobj
