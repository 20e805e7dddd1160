#include "core/modules/tdmobj/CurrencyRule.h"

#include "core/app/Prompt.h"
#include "core/data/DataModules.h"
#include "core/data/TableDataset.h"
#include "core/db/Connection.h"
#include "core/db/SaveScope.h"
#include "core/modules/TDM.h"
#include "core/modules/TDMobj.h"

namespace core::modules::tdmobj {

using namespace Qt::StringLiterals;
using services::Money;

CurrencyRule::CurrencyRule(TDMobj &dm, data::TableDataset &header, data::TableDataset &rows)
    : m_dm(dm)
    , m_header(header)
    , m_rows(rows)
{
    rows[u"NabCenaKc"_s].onChange += [this](data::Field &f) { homePriceChanged(f); };
    rows[u"NabCenaCM"_s].onChange += [this](data::Field &f) { foreignPriceChanged(f); };
    header[u"NabKurz"_s].onChange += [this](data::Field &) { rateChanged(); };
    header[u"Mena"_s].onChange += [this](data::Field &) { currencyChanged(); };
}

Money CurrencyRule::foreignPrice(Money home, double rate, bool ratePerHomeUnit)
{
    return ratePerHomeUnit ? Money::product(rate, home) : Money::fromDouble(home.toDouble() / rate);
}

Money CurrencyRule::homePrice(Money foreign, double rate, bool ratePerHomeUnit)
{
    return ratePerHomeUnit ? Money::fromDouble(foreign.toDouble() / rate)
                           : Money::product(rate, foreign);
}

bool CurrencyRule::ratePerHomeUnit() const
{
    data::TableDataset &param = m_dm.modules().get<TDM>().fftParam;
    param.isActive() ? param.refresh() : param.open();
    return !param.isEmpty() && param[u"PrevodMenyEUR"_s].asBool();
}

void CurrencyRule::homePriceChanged(data::Field &price)
{
    const double rate = m_header[u"NabKurz"_s].asFloat();
    if (rate <= 0 || m_header[u"JeCenaCM"_s].asBool())
        return;
    price.dataset()[u"NabCenaCM"_s].setValue(
        foreignPrice(price.asMoney(), rate, ratePerHomeUnit()));
}

void CurrencyRule::foreignPriceChanged(data::Field &price)
{
    const double rate = m_header[u"NabKurz"_s].asFloat();
    if (rate <= 0 || !m_header[u"JeCenaCM"_s].asBool())
        return;
    price.dataset()[u"NabCenaKc"_s].setValue(homePrice(price.asMoney(), rate, ratePerHomeUnit()));
}

void CurrencyRule::rateChanged()
{
    const double rate = m_header[u"NabKurz"_s].asFloat();
    if (rate <= 0)
        return;
    if (!m_rows.isActive())
        m_rows.open();
    if (m_rows.isEmpty())
        return;
    const bool fromForeign = m_header[u"JeCenaCM"_s].asBool();
    const bool perHome = ratePerHomeUnit();
    db::Connection &connection = m_dm.context().connection;
    db::SaveScope write(connection);
    for (m_rows.first(); !m_rows.eof(); m_rows.next()) {
        m_rows.edit();
        if (fromForeign)
            m_rows[u"NabCenaKc"_s].setValue(
                homePrice(m_rows[u"NabCenaCM"_s].asMoney(), rate, perHome));
        else
            m_rows[u"NabCenaCM"_s].setValue(
                foreignPrice(m_rows[u"NabCenaKc"_s].asMoney(), rate, perHome));
        m_rows.post();
    }
    write.commit();
}

void CurrencyRule::currencyChanged()
{
    data::TableDataset &rates = m_dm.nxKurzy;
    rates.isActive() ? rates.refresh() : rates.open();
    const QString currency = m_header[u"Mena"_s].asString();
    const QDate issued = m_header[u"DatVyst"_s].asDate();
    for (rates.first(); !rates.eof(); rates.next()) {
        if (rates[u"Mena"_s].asString().compare(currency, Qt::CaseInsensitive) != 0)
            continue;
        const QDate from = rates[u"Od"_s].asDate();
        const QDate to = rates[u"Do"_s].asDate();
        if (issued < from || issued > to)
            continue;
        const QVariant rate = rates[u"Kurz"_s].value();
        m_dm.context().prompt.message(tr("Akt.kurz ") + currency + tr(" pro přepočet je ")
                                          + rates[u"Kurz"_s].asString(),
                                      Prompt::Icon::None);
        m_header[u"NabKurz"_s] = rate;
    }
}

} // namespace core::modules::tdmobj
