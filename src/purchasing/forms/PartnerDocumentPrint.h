#pragma once

#include "purchasing/forms/DocumentPrint.h"

#include <optional>

namespace core::data {
class MemDataset;
}

namespace purchasing {

// The documents a partner gets, printed alike (A4 portrait, the
// installation's stored layout under the report key when it has one): the
// orderer and the purchasing parameters' contacts above the partner's
// address, the text before the rows, the rows with their codes and names, who
// issued and reviewed it, the text after the rows. "Objednávka" adds the
// order's approval mark; "Poptávka" is the enquiry. The transport notes of
// an order's equipment to repair ("PruvOUT") and back from it ("PruvIN")
// list the order's rows without prices under the day they are made.
class PartnerDocumentPrint : public DocumentPrint
{
public:
    enum class Kind { Order, Enquiry, TransportOut, TransportIn };

    // partner: in a side-by-side enquiry the slot's partner whose rows print.
    PartnerDocumentPrint(core::AppContext &context, Kind kind,
                         std::optional<int> partner = std::nullopt);

    static reporting::ReportLayout layout(Kind kind);
    static QString key(Kind kind);
    void fill(core::data::MemDataset &rows, qint64 number);

    // The row's printed text: a text row ("TXT…") with a name shows the name
    // only, any other the code and the name; the supplier's own code and name
    // follow when the row has the code.
    static QString rowText(const QString &material, const QString &name,
                           const QString &supplierCode, const QString &supplierName);
    // The order's approval mark, empty when none shows: not approved while
    // in approval or not yet decided (only in a series with approvers),
    // rejected, or cancelled.
    struct OrderState
    {
        bool inApproval = false;
        bool approved = false;
        bool rejected = false;
        bool cancelled = false; // JeStorno, or a phase named STORNO
        bool seriesHasApprovers = false;
    };
    static QString approvalMark(const OrderState &order);

private:
    static reporting::ReportLayout transportLayout(Kind kind);

    Kind m_kind;
    std::optional<int> m_partner;
};

} // namespace purchasing
