#pragma once

#include <QCoreApplication>
#include <QString>
#include <QVariant>

namespace core::db {
class Connection;
}
namespace core::modules {
class TDMobj;
}

namespace purchasing::requests {

// A purchase request turned into one enquiry: to the chosen partner, or in
// the multi-partner installation to 1 to 5 partner slots of the placeholder
// partner (codes 999999, 999998, …, named "Partner1", …), each slot with a
// copy of the request's rows. The header, the rows, the documents linked
// once and the request marked processed with the enquiry's issue date are
// one transaction; a duplicate enquiry or a material the catalogue does not
// know stops it before anything is written.
class RequestToEnquiry
{
    Q_DECLARE_TR_FUNCTIONS(TfrmPozadavky)

public:
    static constexpr int maxSlots = 5;
    static constexpr int firstSlotCode = 999999;

    explicit RequestToEnquiry(core::modules::TDMobj &dm);

    // The placeholder partner (KodABRA "Partner", in any case); 0 when none.
    static int placeholderPartner(const core::db::Connection &connection);

    // Appends the enquiry to TDMobj.fftPoptH (left current) and answers its
    // CisPopt. slots: 1 for an enquiry to the partner, 2 to 5 for the
    // placeholder's slots; multiPartner: the installation that allows the
    // same partner and request twice. Throws a DatasetError when refused.
    qint64 make(qint64 request, int partner, int slots, bool multiPartner);

    // The request linked to the current enquiry of TDMobj.fftPoptH: the
    // request's texts, terms, machine and cost centre on the header, its rows
    // after the enquiry's own, in one transaction. Throws a DatasetError for
    // a duplicate (another enquiry of the partner already holds the request,
    // outside the multi-partner installation) or an unknown material.
    void link(qint64 request, bool multiPartner);

    // The request's rows appended to the current enquiry through
    // TDMobj.fftPoptR, for slot (0 for the first) of an enquiry of that many
    // slots; inside the caller's transaction.
    void addRows(qint64 request, int slot, int slots);

private:
    void fillHeader(qint64 request, int partner, int slots);
    // "Duplicitní poptávka Partner - Požadavek!" when an enquiry to the
    // partner already holds the request.
    void refuseDuplicate(qint64 request, const QVariant &partner) const;
    // The request's header values on the enquiry header being edited.
    void takeHeader(qint64 request);

    core::modules::TDMobj &m_dm;
};

} // namespace purchasing::requests
