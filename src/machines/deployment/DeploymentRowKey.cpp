/*
 * Identifies a deployment row in SQL by its five key fields. whereSql gives the condition and
 * values the list to bind to it, so the two are used as a pair.
 */
#include "machines/deployment/DeploymentRowKey.h"

#include "core/data/Dataset.h"
#include "core/data/Field.h"

using namespace Qt::StringLiterals;

namespace machines::deployment {

QString DeploymentRowKey::whereSql()
{
    // An empty text may be bound as null: both sides are coalesced.
    return u"Datum = ? AND COALESCE(KodVyr, '') = COALESCE(?, '') AND "
           "COALESCE(EvcNastroj, '') = COALESCE(?, '') AND "
           "COALESCE(EvcStroj, '') = COALESCE(?, '') AND COALESCE(DemNastr, '') = COALESCE(?, '')"_s;
}

QVariantList DeploymentRowKey::values(const core::data::Dataset &row, QDate day)
{
    // The default day is an invalid date, which selects the row's own Datum.
    QVariantList key{day.isValid() ? day : row[u"Datum"_s].asDate()};
    // Must follow the order of the placeholders in whereSql.
    for (const QString &field : {u"KodVyr"_s, u"EvcNastroj"_s, u"EvcStroj"_s, u"DemNastr"_s})
        key.append(row[field].asString());
    return key;
}

QString DeploymentRowKey::planTool(const core::data::Dataset &row)
{
    const QString tool = row[u"EvcNastroj"_s].asString();
    return tool.isEmpty() ? row[u"DemNastr"_s].asString() : tool;
}

} // namespace machines::deployment
