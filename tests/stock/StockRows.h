#pragma once

#include "core/services/Money.h"

#include <QString>
#include <QVariantMap>

namespace stocktest {

// A material of the catalogue, all of it received at its price.
inline QVariantMap materialRow(const QString &code, const QString &name, double quantity,
                               qint64 price, const QVariant &minLimit = {})
{
    using core::services::Money;
    QVariantMap row{
        {QStringLiteral("KodMat"), code},
        {QStringLiteral("NazevMat"), name},
        {QStringLiteral("Mnozstvi"), quantity},
        {QStringLiteral("Prijem"), quantity},
        {QStringLiteral("PrijemKc"), Money::fromDouble(quantity * double(price)).toSqlValue()},
        {QStringLiteral("Cena"), Money::fromWhole(price).toSqlValue()}};
    if (!minLimit.isNull())
        row.insert(QStringLiteral("MinLimit"), minLimit);
    return row;
}

// The stock of a material in a store, all of it received at its price.
inline QVariantMap stockRow(const QString &code, const QString &store, double quantity,
                            qint64 price)
{
    using core::services::Money;
    return {{QStringLiteral("KodMat"), code},
            {QStringLiteral("CisSklad"), store},
            {QStringLiteral("Mnozstvi"), quantity},
            {QStringLiteral("Prijem"), quantity},
            {QStringLiteral("PrijemKc"), Money::fromDouble(quantity * double(price)).toSqlValue()},
            {QStringLiteral("Cena"), Money::fromWhole(price).toSqlValue()}};
}

} // namespace stocktest
