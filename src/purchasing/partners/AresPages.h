#pragma once

#include "purchasing/partners/AresSettings.h"

#include <QUrl>

namespace purchasing::partners {

// The browser pages of the public registers for a partner's numbers and
// names: host from the settings, fixed paths and query keys, the value
// percent-encoded. An empty value gives no page where the page needs one.
class AresPages
{
public:
    explicit AresPages(AresSettings settings);

    QUrl companyRecord(const QString &ico) const;
    QUrl statistical(const QString &ico) const;
    QUrl tradeLicences(const QString &ico) const;
    QUrl insolvency(const QString &ico) const;
    QUrl vatPayer(const QString &dic) const;
    QUrl byName(const QString &name) const;
    QUrl slovakCommercial(const QString &ico) const;
    QUrl slovakTrade() const;
    // The map search for street and town; none when both are empty.
    QUrl map(const QString &street, const QString &town) const;
    // The partner's web address, or the product's own site when it has none;
    // only http(s) addresses (a bare host name is taken as https).
    QUrl web(const QString &address) const;
    // A new mail to the partner, or to the product's support when it has none.
    QUrl mail(const QString &address) const;

private:
    QUrl page(const QString &base, const QString &path, const QString &value,
              const QString &rest = {}) const;

    AresSettings m_settings;
};

} // namespace purchasing::partners
