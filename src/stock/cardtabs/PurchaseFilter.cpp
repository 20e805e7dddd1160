#include "stock/cardtabs/PurchaseFilter.h"

#include "core/data/Dataset.h"
#include "core/data/Field.h"
#include "core/db/Connection.h"
#include "core/db/ResultRows.h"
#include "core/db/SaveScope.h"
#include "core/schema/tables/IndexKeys.h"

#include <QCoreApplication>

using namespace Qt::StringLiterals;

namespace stock::cardtabs {

namespace {

// The codes of the lines of the enquiries or orders not yet ended.
QString openLines(const QString &lines, const QString &heads, const QString &number)
{
    return u"SELECT R.KodMat FROM "_s + lines + u" R JOIN "_s + heads + u" H ON H."_s + number
        + u" = R."_s + number + u" WHERE H.JeKon = ?"_s;
}

const QString enquiryLines = openLines(u"PoptR"_s, u"PoptH"_s, u"CisPopt"_s);
// The material's code as its index compares it, as the list's cursor does.
QString materialCode()
{
    return core::schema::keyColumn(u"MatCis"_s, u"byKodMat"_s);
}
const QString orderLines = openLines(u"ObjR"_s, u"ObjH"_s, u"CisObj"_s);

QSet<QString> codes(core::db::Connection &connection, const QString &select)
{
    QSet<QString> found;
    const auto rows = connection.select(select, {false});
    while (rows->next())
        found.insert(rows->value(0).toString().toCaseFolded());
    return found;
}

} // namespace

PurchaseFilter::PurchaseFilter(core::db::Connection &connection, Kind kind)
    : m_kind(kind)
{
    if (kind != Kind::Ordered)
        m_enquired = codes(connection, enquiryLines);
    if (kind != Kind::Enquired)
        m_ordered = codes(connection, orderLines);
}

const char *PurchaseFilter::caption(Kind kind)
{
    switch (kind) {
    case Kind::BelowLimitUnasked:
        return QT_TRANSLATE_NOOP("stock::TfrmCisMat",
                                 "Podlimitní nepoptávané a neobjednané materiály");
    case Kind::Enquired: return QT_TRANSLATE_NOOP("stock::TfrmCisMat", "Poptávané materiály");
    case Kind::Ordered: return QT_TRANSLATE_NOOP("stock::TfrmCisMat", "Objednané materiály");
    }
    return "";
}

int PurchaseFilter::markEnquired(core::db::Connection &connection)
{
    core::db::SaveScope scope(connection);
    const int marked = connection
                           .exec(u"UPDATE MatCis SET JePoptavka = ? WHERE (JePoptavka = ? OR "
                                 u"JePoptavka IS NULL) AND "_s
                                     + materialCode() + u" IN ("_s + enquiryLines + u')',
                                 {true, false, false})
                           .numRowsAffected();
    scope.commit();
    return marked;
}

QString PurchaseFilter::sql() const
{
    switch (m_kind) {
    case Kind::BelowLimitUnasked:
        return u"("_s + materialCode() + u" NOT IN ("_s + enquiryLines + u")) AND ("_s
            + materialCode() + u" NOT IN ("_s + orderLines + u")) AND (MinLimit > Mnozstvi)"_s;
    case Kind::Enquired: return u"("_s + materialCode() + u" IN ("_s + enquiryLines + u"))"_s;
    case Kind::Ordered: return u"("_s + materialCode() + u" IN ("_s + orderLines + u"))"_s;
    }
    return {};
}

QVariantList PurchaseFilter::values() const
{
    return m_kind == Kind::BelowLimitUnasked ? QVariantList{false, false} : QVariantList{false};
}

bool PurchaseFilter::matches(const core::data::Dataset &record) const
{
    const QString code = record[u"KodMat"_s].asString().toCaseFolded();
    switch (m_kind) {
    case Kind::Enquired: return m_enquired.contains(code);
    case Kind::Ordered: return m_ordered.contains(code);
    case Kind::BelowLimitUnasked: {
        const QVariant minimum = record[u"MinLimit"_s].value();
        const QVariant quantity = record[u"Mnozstvi"_s].value();
        return !m_enquired.contains(code) && !m_ordered.contains(code) && !minimum.isNull()
            && !quantity.isNull() && minimum.toDouble() > quantity.toDouble();
    }
    }
    return false;
}

} // namespace stock::cardtabs
