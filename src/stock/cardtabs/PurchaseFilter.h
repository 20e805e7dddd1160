#pragma once

#include "core/data/FilterExpression.h"

#include <QSet>
#include <QString>

namespace core::db {
class Connection;
}

namespace stock::cardtabs {

// The material list's purchasing filters: materials below their minimum
// that no open enquiry or order asks for, materials of an open enquiry,
// materials of an open order. The database answers them by sub-selects; the
// rows already read are tested against the codes read with them. Inactive
// materials are not left out.
class PurchaseFilter final : public core::data::FilterExpression
{
public:
    enum class Kind { BelowLimitUnasked, Enquired, Ordered };

    PurchaseFilter(core::db::Connection &connection, Kind kind);

    // The menu item's text, which reports print as the filter.
    static const char *caption(Kind kind);
    // "Poptávané materiály" marks what it lists: JePoptavka set on every
    // material of an open enquiry still without it, in one transaction;
    // answers how many.
    static int markEnquired(core::db::Connection &connection);

    QString sql() const override;
    QVariantList values() const override;
    bool matches(const core::data::Dataset &record) const override;

private:
    Kind m_kind;
    QSet<QString> m_enquired;
    QSet<QString> m_ordered;
};

} // namespace stock::cardtabs
