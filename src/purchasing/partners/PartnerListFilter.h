#pragma once

#include <QString>
#include <QVariant>

namespace core::data {
class Dataset;
}

namespace purchasing::partners {

// The partner list's base condition and how a user's filter joins it: the
// list shows active partners unless the user asks for inactive ones too.
class PartnerListFilter
{
public:
    static inline const QString base = QStringLiteral("JeNeaktivni=false");

    // The user's condition joined to the base one; the base alone for none.
    static QString joined(const QString &userFilter);

    // "Zobrazit i neaktivní": every partner. "Opět skrýt neaktivní": active ones.
    static void showInactive(core::data::Dataset &partners);
    static void hideInactive(core::data::Dataset &partners);

    // The register closes. By OK the chosen partner stays current for the
    // caller (the filter emptied when it hid the partner); otherwise the
    // list goes back to its base filter.
    static void afterClose(core::data::Dataset &partners, bool byOk, const QVariant &kod);
};

} // namespace purchasing::partners
