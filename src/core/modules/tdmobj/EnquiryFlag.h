#pragma once

#include <QString>
#include <QVariant>

namespace core::modules {
class TDMobj;
}

namespace core::modules::tdmobj {

// MatCis.JePoptavka: the material stands in an open enquiry. Set by the first
// row with a positive quantity that names it, cleared when the last row of an
// open enquiry naming it goes (deleted, changed to another material, or its
// enquiry finished). Each change is one bound update in the caller's
// transaction.
class EnquiryFlag
{
public:
    explicit EnquiryFlag(TDMobj &dm);

    void flag(const QString &material);
    // Clears the flag unless another row of the enquiry (other than row) or a
    // row of another open enquiry names the material.
    void release(const QString &material, const QVariant &enquiry, const QVariant &row);
    // The enquiry was finished or is being deleted: its materials not in
    // another open enquiry lose the flag.
    void releaseFinished(const QVariant &enquiry);

private:
    bool inOtherOpenEnquiry(const QString &material, const QVariant &enquiry);
    void write(const QString &material, bool on);

    TDMobj &m_dm;
};

} // namespace core::modules::tdmobj
