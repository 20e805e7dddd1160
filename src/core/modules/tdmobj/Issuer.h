#pragma once

#include <QString>

namespace core::data {
class Dataset;
}

namespace core::modules {
class TDMobj;
}

namespace core::modules::tdmobj {

// The logged user as the issuer of a purchase document.
class Issuer
{
public:
    explicit Issuer(TDMobj &dm);

    int code() const;
    QString loginName() const;
    QString fullName() const;
    // The full name, or the login name when the full name is empty.
    QString displayName() const;

    // DatVyst (today), KdoVyst, MailVyst, Zapsal, the issuer's telephones and
    // the reviewer and payment terms of the purchasing settings, for a new
    // enquiry or order.
    void fillNewDocument(data::Dataset &header) const;

private:
    TDMobj &m_dm;
};

} // namespace core::modules::tdmobj
