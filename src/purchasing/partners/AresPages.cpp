/*
 * Builds the browser addresses by joining a base from the settings, a fixed path and an encoded
 * value. Most of the pages go through page, which expects path and rest to be encoded already and
 * encodes only the value. An empty QUrl tells the caller that there is no page to open; web and
 * mail instead fall back to the product's own address when the partner has none.
 */
#include "purchasing/partners/AresPages.h"

using namespace Qt::StringLiterals;

namespace purchasing::partners {

namespace {

QString encoded(const QString &value)
{
    // Trimmed first, so blanks around a pasted number do not end up as %20. The encoded text is
    // plain ASCII, which makes Latin-1 enough: "a b&c" becomes "a%20b%26c", and the "&" cannot
    // start a new query key.
    return QString::fromLatin1(QUrl::toPercentEncoding(value.trimmed()));
}

QString withoutSlash(QString base)
{
    // The paths bring their own leading slash, so a base set with one or more at its end would
    // otherwise give a double slash.
    while (base.endsWith(u'/'))
        base.chop(1);
    return base;
}

} // namespace

AresPages::AresPages(AresSettings settings)
    : m_settings(std::move(settings))
{
}

QUrl AresPages::page(const QString &base, const QString &path, const QString &value,
                     const QString &rest) const
{
    // The text is already percent-encoded, hence fromEncoded; StrictMode turns a malformed base
    // into an invalid QUrl instead of repairing it.
    return QUrl::fromEncoded((withoutSlash(base) + path + encoded(value) + rest).toLatin1(),
                             QUrl::StrictMode);
}

QUrl AresPages::companyRecord(const QString &ico) const
{
    return page(m_settings.webBase, u"/ekonomicke-subjekty?ico="_s, ico);
}

QUrl AresPages::statistical(const QString &ico) const
{
    return page(m_settings.webBase, u"/ekonomicke-subjekty/res/"_s, ico);
}

QUrl AresPages::tradeLicences(const QString &ico) const
{
    if (ico.trimmed().isEmpty())
        return {};
    return page(m_settings.tradeRegisterBase, u"/verejne-udaje/cs/udaje/vyber-subjektu;ico="_s, ico,
                u";roleSubjektu=P"_s);
}

QUrl AresPages::insolvency(const QString &ico) const
{
    if (ico.trimmed().isEmpty())
        return {};
    return page(m_settings.insolvencyBase, u"/p_i6.php?vyber=0&nazev=&ico="_s, ico,
                u"&obec=&senat=&ktyp=&znacka=&rok=&soud=&MAXPOC=50&TYP_SORT=0&stav=&od=&do=&akce="
                u"&aod=&ado=&fprijmeni=&frc=&prijmeni="_s);
}

QUrl AresPages::vatPayer(const QString &dic) const
{
    if (dic.trimmed().isEmpty())
        return {};
    return page(m_settings.vatBase, u"/dpr/DphReg?id=1&pocet=1&fu=&OK=+Search+&ZPRAC=RDPHI1&dic="_s,
                dic);
}

QUrl AresPages::byName(const QString &name) const
{
    if (name.trimmed().isEmpty())
        return {};
    return page(m_settings.webBase, u"/ekonomicke-subjekty?obchodniJmeno="_s, name);
}

QUrl AresPages::slovakCommercial(const QString &ico) const
{
    return page(m_settings.skCommercialBase, u"/hladaj_ico.asp?ICO="_s, ico);
}

QUrl AresPages::slovakTrade() const
{
    return QUrl(withoutSlash(m_settings.skTradeBase) + u"/zr_ico.aspx"_s);
}

QUrl AresPages::map(const QString &street, const QString &town) const
{
    if (street.trimmed().isEmpty() && town.trimmed().isEmpty())
        return {};
    // The comma is encoded with the rest: town "Brno" without a street gives "?q=%2CBrno".
    return page(m_settings.mapSearch, u"?q="_s, street.trimmed() + u',' + town.trimmed());
}

QUrl AresPages::web(const QString &address) const
{
    QString text = address.trimmed();
    if (text.isEmpty())
        text = m_settings.productWeb;
    if (!text.contains(u"://"_s))
        text.prepend(u"https://"_s);
    const QUrl url(text);
    const QString scheme = url.scheme().toLower();
    return url.isValid() && (scheme == u"http"_s || scheme == u"https"_s) ? url : QUrl();
}

QUrl AresPages::mail(const QString &address) const
{
    const QString to = address.trimmed().isEmpty() ? m_settings.supportMail : address.trimmed();
    QUrl url;
    url.setScheme(u"mailto"_s);
    url.setPath(to);
    return url;
}

} // namespace purchasing::partners
