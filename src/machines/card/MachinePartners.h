#pragma once

#include <QString>
#include <QUrl>

namespace core::data {
class Dataset;
}

namespace machines::card {

// What the partners tab of the machine card opens from a row: the partner's
// e-mail as a "mailto:" address, and the performed maintenance an invoice
// line was charged to.
class MachinePartners
{
public:
    // "mailto:" + the address; invalid for an empty address or one that
    // would carry more than an address (blanks, several addresses, headers).
    static QUrl mailTo(const QString &address);
    // Stands maintenance (DM.fftUdrzbyAll) on the record of the line's
    // machine, kind and sequence number (its index "byMDplan"); false when
    // there is no such record.
    static bool locateMaintenance(core::data::Dataset &maintenance,
                                  const core::data::Dataset &line);
};

} // namespace machines::card
