/*
 * Settles once, from the installation check and the workstation's settings, which mail rules hold,
 * then words the subject and signature that go with them.
 */
#include "purchasing/orders/OrderMailVariant.h"

#include "core/data/Dataset.h"
#include "purchasing/orders/Installation.h"

#include <QSettings>

using namespace Qt::StringLiterals;

namespace purchasing::orders {

OrderMailVariant OrderMailVariant::read(core::modules::TDM &main, const QSettings &registry)
{
    OrderMailVariant variant;
    variant.larmet = isInstallation(main, Installation::Larmet);
    if (variant.larmet) {
        // One setting of several lines; a line of the footer may hold commas.
        const QString footer = registry.value(u"Purchasing/LarmetMailFooter"_s).toString();
        // Splitting an empty text would still give one empty line, so without a setting the footer
        // stays an empty list.
        if (!footer.isEmpty())
            variant.footer = footer.split(u'\n');
    }
    if (isInstallation(main, Installation::Korvel))
        variant.orderMailbox = registry.value(u"SMTP/BlindCopy"_s).toString().trimmed();
    return variant;
}

QString OrderMailVariant::larmetSubject(const QString &layout, const QString &number)
{
    if (layout == u"Objed LARMET DE"_s)
        return u"LARMET Bestellung Nr. "_s + number;
    if (layout == u"Objed LARMET EN"_s)
        return u"LARMET Order No. "_s + number;
    // Any other layout name, an empty one included, takes the Czech subject.
    return u"LARMET Objednávka č. "_s + number;
}

QString OrderMailVariant::signature(const core::data::Dataset &order) const
{
    // The empty first entry makes the joined text begin with a line break, so it can follow the
    // body directly. Without a footer it ends with the break after the issuer.
    QStringList lines{QString(), u"S pozdravem / Mit freundlichen Grüßen/ Best regards"_s,
                      order[u"KdoVyst"_s].asString() + u", mail: "_s
                          + order[u"MailVyst"_s].asString(),
                      QString()};
    lines += footer;
    return lines.join(u"\r\n"_s);
}

} // namespace purchasing::orders
