/*
 * Converts a stock document to the JSON body of a service call and back, and maps document kinds
 * to call names. Reading goes through small helpers that throw RemoteError on a value of the wrong
 * type, so fromJson either returns a whole document or none. The keys written by toJson are the
 * ones fromJson reads and must change together.
 */
#include "handheld/remote/StockDocument.h"

#include "handheld/remote/RemoteError.h"

#include "core/services/MoneyError.h"

#include <QJsonArray>

#include <cmath>

using namespace Qt::StringLiterals;
using core::services::Money;

namespace handheld::remote {

namespace {

// A missing or null value counts as empty text, so the caller decides whether the field is
// required; a number or an object in its place is refused.
QString text(const QJsonObject &object, const QString &name)
{
    const QJsonValue value = object.value(name);
    if (!value.isString() && !value.isNull() && !value.isUndefined())
        throw RemoteError(u"Invalid value of %1 in the stock document"_s.arg(name));
    return value.toString().trimmed();
}

// Prices must come as text: a JSON number is already refused by text(). An empty price gives a
// default Money, and MoneyError is turned into RemoteError so that callers have one exception to
// handle.
Money money(const QJsonObject &object, const QString &name)
{
    const QString value = text(object, name);
    if (value.isEmpty())
        return {};
    try {
        return Money::fromString(value);
    } catch (const core::services::MoneyError &) {
        throw RemoteError(u"Invalid value of %1 in the stock document"_s.arg(name));
    }
}

// Unlike text(), this has no default: a missing quantity, or one sent as the text "5", is refused.
double number(const QJsonObject &object, const QString &name)
{
    const QJsonValue value = object.value(name);
    if (!value.isDouble() || !std::isfinite(value.toDouble()))
        throw RemoteError(u"Invalid value of %1 in the stock document"_s.arg(name));
    return value.toDouble();
}

} // namespace

QJsonObject StockDocument::toJson() const
{
    // The rows' nazevMat and por are not sent, so a document read back has them at their defaults.
    QJsonArray rowValues;
    for (const DocumentRow &row : rows) {
        rowValues.append(QJsonObject{{u"KodPol"_s, row.kodPol},
                                     {u"Mnozstvi"_s, row.quantity},
                                     {u"CenaMJ"_s, row.cenaMJ.toString()},
                                     {u"FakCena"_s, row.fakCena.toString()},
                                     {u"Umisteni"_s, row.umisteni},
                                     {u"UmisteniKam"_s, row.umisteniKam}});
    }
    const QJsonObject headerValues{{u"DrP"_s, header.drP},
                                   {u"DatumPoh"_s, header.datumPoh.toString(Qt::ISODate)},
                                   {u"Sklad"_s, header.sklad},
                                   {u"SklKam"_s, header.sklKam},
                                   {u"NaklStred"_s, header.naklStred},
                                   {u"VS"_s, header.vs},
                                   {u"Dim1"_s, header.dim1},
                                   {u"IDstroje"_s, header.idStroje},
                                   {u"IDprof"_s, header.idProf},
                                   {u"ProfPC"_s, header.profPC}};
    return {{u"header"_s, headerValues}, {u"rows"_s, rowValues}};
}

StockDocument StockDocument::fromJson(const QString &zn, const QJsonObject &body, int maxRows)
{
    const QJsonArray rowValues = body.value(u"rows"_s).toArray();
    // The limit is checked before any row is parsed, so an oversized body costs no further work.
    // With maxRows 200, 200 rows pass and 201 are refused.
    if (rowValues.size() > maxRows)
        throw RemoteError(
            u"Doklad má %1 položek, server jich přijme nejvýše %2."_s.arg(rowValues.size()).arg(maxRows));
    const QJsonObject h = body.value(u"header"_s).toObject();
    StockDocument document;
    DocumentHeader &header = document.header;
    header.zn = zn;
    header.drP = text(h, u"DrP"_s);
    // Text that is no ISO date gives an invalid QDate here, which the check of required fields
    // below refuses.
    header.datumPoh = QDate::fromString(text(h, u"DatumPoh"_s), Qt::ISODate);
    header.sklad = text(h, u"Sklad"_s);
    // The target store is taken only for a transfer; a receipt or issue that sends one has it
    // dropped.
    header.sklKam = zn == u"M" ? text(h, u"SklKam"_s) : QString();
    header.naklStred = text(h, u"NaklStred"_s);
    header.vs = text(h, u"VS"_s);
    header.dim1 = text(h, u"Dim1"_s);
    header.idStroje = text(h, u"IDstroje"_s);
    header.idProf = text(h, u"IDprof"_s);
    header.profPC = qint64(h.value(u"ProfPC"_s).toDouble());
    // Required are a valid date, the store, DrP and at least one row, and for a transfer also the
    // target store. The other header fields may stay empty.
    if (!header.datumPoh.isValid() || header.sklad.isEmpty() || header.drP.isEmpty()
        || (zn == u"M" && header.sklKam.isEmpty()) || rowValues.isEmpty())
        throw RemoteError(u"Nejsou vyplněné všechny požadované údaje!"_s);
    for (const QJsonValue &value : rowValues) {
        const QJsonObject r = value.toObject();
        DocumentRow row;
        row.kodPol = text(r, u"KodPol"_s);
        row.quantity = number(r, u"Mnozstvi"_s);
        row.cenaMJ = money(r, u"CenaMJ"_s);
        row.fakCena = money(r, u"FakCena"_s);
        row.umisteni = text(r, u"Umisteni"_s);
        row.umisteniKam = text(r, u"UmisteniKam"_s);
        if (row.kodPol.isEmpty())
            throw RemoteError(u"Nejsou vyplněné všechny požadované údaje!"_s);
        document.rows << row;
    }
    return document;
}

QString StockCalls::ofKind(const QString &zn)
{
    if (zn == u"P")
        return QString::fromLatin1(receipt);
    if (zn == u"V")
        return QString::fromLatin1(issue);
    return zn == u"M" ? QString::fromLatin1(transfer) : QString();
}

// Compares against ofKind, so the names are paired with their kinds in one place: "stockIssue"
// fails for "P", matches for "V" and returns "V". A call such as "stockTakingCounts" matches none
// and gives an empty string.
QString StockCalls::kindOf(const QString &call)
{
    for (const QString &zn : {u"P"_s, u"V"_s, u"M"_s}) {
        if (call == ofKind(zn))
            return zn;
    }
    return {};
}

} // namespace handheld::remote
