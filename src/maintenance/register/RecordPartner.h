#pragma once

#include <QString>
#include <QVariant>

namespace core::modules {
class TDM;
}

namespace maintenance::performed {

// The supplier who did the work on the current performed maintenance record
// (Udrzby.Partner, a Partneri.Kod): picked, cleared, or taken over from an
// outside invoice broken down onto a record that names none yet.
class RecordPartner
{
public:
    explicit RecordPartner(core::modules::TDM &dm);

    // The partner is changed only on an unlocked record.
    bool editable() const;
    // The record's partner; 0 when it has none.
    quint32 partner() const;
    // The partner's name; empty without one.
    QString partnerName() const;
    // The partner set (an empty value clears it) and the record posted.
    void set(const QVariant &partner);
    // An invoice's supplier becomes the partner when the record has none and
    // the supplier is known; true when it did.
    bool takeSupplier(const QVariant &supplier);

private:
    core::modules::TDM &m_dm;
};

} // namespace maintenance::performed
