/*
 * Loads the maintenance kinds into a hash once, at construction, and offers the comparison and
 * text helpers used when machines' copies are checked against them. Lookups see that snapshot, so
 * a later change to StupneUdrzby needs a new catalogue. Pointers from find() point into the hash
 * and live no longer than the catalogue.
 */
#include "admin/service/KindCatalogue.h"

#include "core/db/Connection.h"
#include "core/db/Dialect.h"
#include "core/db/ResultRows.h"

#include <QDateTime>
#include <QLocale>

using namespace Qt::StringLiterals;

namespace admin::service {

namespace {

// Loading and lookup must both fold names through this function, or a stored kind would not be
// found.
QString key(const QString &name)
{
    return name.toCaseFolded();
}

// Only the letters a to z count as a case difference.
QString upperAtoZ(QString text)
{
    for (QChar &c : text) {
        if (c >= u'a' && c <= u'z')
            c = QChar(c.unicode() - u'a' + u'A');
    }
    return text;
}

} // namespace

KindCatalogue::KindCatalogue(const core::db::Connection &connection)
{
    // The columns are read by position below, so their order here must match the fields of Kind.
    // The column To shares its name with an SQL keyword and is therefore quoted by the dialect.
    const auto rows = connection.select(
        u"SELECT Nazev, TypUdr, RidU, Diagnostika, Interval, Te, %1, TolerDg, PeriodaDg, "
        u"PrDenNapoc, DnuNaPerDg FROM StupneUdrzby ORDER BY Nazev"_s.arg(
            connection.dialect().identifier(u"To"_s)));
    while (rows->next()) {
        Kind kind{rows->value(0).toString(),
                  rows->value(1).toString(),
                  rows->value(2).toString(),
                  rows->value(3).toString(),
                  rows->value(4),
                  rows->value(5),
                  rows->value(6),
                  rows->value(7),
                  rows->value(8),
                  rows->value(9),
                  rows->value(10)};
        // Of names differing only in case, the first in the query's order is kept; nameless kinds
        // are skipped.
        if (!kind.nazev.isEmpty() && !m_kinds.contains(key(kind.nazev)))
            m_kinds.insert(key(kind.nazev), std::move(kind));
    }
}

const KindCatalogue::Kind *KindCatalogue::find(const QString &name) const
{
    if (name.isEmpty())
        return nullptr;
    const auto found = m_kinds.constFind(key(name));
    return found == m_kinds.cend() ? nullptr : &found.value();
}

// The fix is narrower than find(): "mazání" against "Mazání" gives "Mazání", but "MAZÁNÍ" gives
// none, because Á and á stay different here although find() matches them.
std::optional<QString> KindCatalogue::caseFix(const QString &stored, const QString &kindName)
{
    if (stored != kindName && upperAtoZ(stored) == upperAtoZ(kindName))
        return kindName;
    return std::nullopt;
}

bool valuesDiffer(const QVariant &stored, const QVariant &wanted, bool floating)
{
    // Two nulls are equal, while null and 0 differ, so an empty copy is still filled when the kind
    // holds 0.
    if (stored.isNull() || wanted.isNull())
        return stored.isNull() != wanted.isNull();
    if (floating)
        return stored.toDouble() != wanted.toDouble();
    return stored.toLongLong() != wanted.toLongLong();
}

QString integerText(const QVariant &value)
{
    return value.isNull() ? QString() : QString::number(value.toLongLong());
}

QString generalText(const QVariant &value)
{
    if (value.isNull())
        return {};
    QLocale locale;
    // The option is set on a local copy of the locale; 1234.5 comes out without a separator
    // between 1 and 2.
    locale.setNumberOptions(QLocale::OmitGroupSeparator);
    return locale.toString(value.toDouble(), 'g', 15);
}

QString kindFloatText(const QVariant &value)
{
    return value.isNull() ? QString() : QLocale().toString(value.toDouble(), 'f', 3);
}

QString dateText(const QVariant &value)
{
    const QDateTime when = value.toDateTime();
    return when.isValid() ? when.toString(u"dd.MM.yyyy"_s) : QString();
}

} // namespace admin::service
