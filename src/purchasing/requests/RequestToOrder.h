#pragma once

#include <QCoreApplication>
#include <QString>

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

// A purchase request turned into an order of the current series
// (AktRadaObj): the order header from the request and the chosen partner,
// its rows from the request's rows and their totals, the request's documents linked to the
// order and the request marked processed with the order's issue date, all
// in one transaction. The request's row is locked first and the order made
// of it looked for again under that lock, so two workstations never make
// two orders of one request; a row with a material the catalogue does not
// know stops the conversion before anything is written.
class RequestToOrder
{
    Q_DECLARE_TR_FUNCTIONS(TfrmPozadavky)

public:
    RequestToOrder(core::modules::TDMobj &dm, core::Prompt &prompt);

    // "Na tento požadavek je již vystavena objednávka č.…" for a request an
    // order names; empty when none does.
    static QString existingOrder(const core::db::Connection &connection, qint64 request);

    // Appends the order to TDMobj.fftObjH (left current) and answers its
    // CisObj. Throws a DatasetError with the reason when refused; nothing
    // stays written then.
    qint64 make(qint64 request, int partner);

private:
    void fillHeader(qint64 request, int partner);
    void addRows(qint64 request);

    core::modules::TDMobj &m_dm;
    core::Prompt &m_prompt;
};

} // namespace purchasing::requests
