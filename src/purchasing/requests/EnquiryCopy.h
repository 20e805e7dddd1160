#pragma once

#include <QCoreApplication>

#include <optional>

namespace core::modules {
class TDMobj;
}

namespace purchasing::requests {

// "Kopie": a new open enquiry of the current user with the header, the rows
// and the documents of another. The copy keeps the request, the partners,
// texts, conditions and sums; it is issued today by the user and has no
// order, sending, review, closing, deadlines or row dates. Header, rows and
// documents are one transaction.
class EnquiryCopy
{
    Q_DECLARE_TR_FUNCTIONS(TfrmPoptavky)

public:
    explicit EnquiryCopy(core::modules::TDMobj &dm);

    // Appends the copy to TDMobj.fftPoptH (left current) and answers its
    // CisPopt; 0, and nothing made, when the source is gone. partner: the
    // copy's partner, chosen beforehand; none keeps the source's (the
    // side-by-side partners of the multi-partner installation).
    qint64 make(qint64 enquiry, std::optional<int> partner);

private:
    core::modules::TDMobj &m_dm;
};

} // namespace purchasing::requests
