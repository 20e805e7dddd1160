#pragma once

#include <QCoreApplication>
#include <QString>
#include <QVariant>

namespace core {
class Prompt;
}
namespace core::db {
class Connection;
}
namespace core::modules {
class TDMobj;
}

namespace purchasing::requests {

// An enquiry turned into an order of the current series (AktRadaObj): the
// order header from the enquiry and its partner (PoptH.Partner, the winner
// of a side-by-side enquiry), its rows from the partner's enquiry rows with
// the offered prices, the enquiry's documents linked to the order and the
// enquiry closed with the order's number, in one transaction. The enquiry's
// row is locked and read again first: a closed one is refused before
// anything is written.
class OrderFromEnquiry
{
    Q_DECLARE_TR_FUNCTIONS(TfrmPoptavky)

public:
    OrderFromEnquiry(core::modules::TDMobj &dm, core::Prompt &prompt);

    // Why the current enquiry of TDMobj.fftPoptH cannot be ordered: closed,
    // or without a cost centre; empty otherwise.
    QString refusal() const;

    // Appends the order to TDMobj.fftObjH (left current) and answers its
    // CisObj. Throws a DatasetError with the reason when refused; nothing
    // stays written then.
    qint64 make(qint64 enquiry, const QDate &today);
    // The same into the current order of TDMobj.fftObjH (the order form's
    // enquiry picker): its cost centre kept when it has one, the enquiry's
    // rows added to its rows.
    void takeInto(qint64 enquiry, const QDate &today);

    // The open enquiries of the request other than the one given.
    static int othersOpen(const core::db::Connection &connection, qint64 request, qint64 except);
    // Closes them, in one statement.
    static void closeOthers(const core::db::Connection &connection, qint64 request, qint64 except,
                            const QDate &today);

private:
    qint64 convert(qint64 enquiry, const QDate &today, bool newOrder);
    void fillHeader(qint64 enquiry, bool newOrder);
    // Side by side, the transport mode of the slot chosen for the order.
    static QVariant chosenTransport(const core::db::Connection &connection, qint64 enquiry);
    void addRows(qint64 enquiry);

    core::modules::TDMobj &m_dm;
    core::Prompt &m_prompt;
};

} // namespace purchasing::requests
