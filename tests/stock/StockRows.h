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

// A requisition of the maintenance record (M1, K3, 7).
inline QVariantMap requisitionHead(int number)
{
    return {{QStringLiteral("CisZadanky"), number},
            {QStringLiteral("Rada"), QStringLiteral("Z")},
            {QStringLiteral("MnemoCisZadanky"), QStringLiteral("Z-%1").arg(number)},
            {QStringLiteral("IDstroje"), QStringLiteral("M1")},
            {QStringLiteral("IDprof"), QStringLiteral("K3")},
            {QStringLiteral("ProfPC"), 7}};
}

// A line of that requisition asking the quantity of the material at the price.
inline QVariantMap requisitionLine(int number, const QString &code, double quantity, qint64 price)
{
    return {{QStringLiteral("CisZadanky"), number},
            {QStringLiteral("Rada"), QStringLiteral("Z")},
            {QStringLiteral("MnemoCisZadanky"), QStringLiteral("Z-%1").arg(number)},
            {QStringLiteral("KodMat"), code},
            {QStringLiteral("ZadanyPocet"), quantity},
            {QStringLiteral("CenaZadMJ"), core::services::Money::fromWhole(price).toSqlValue()}};
}

} // namespace stocktest
