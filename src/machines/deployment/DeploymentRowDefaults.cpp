/*
 * Works out the values a deployment row takes over from the machine, tool and product records.
 * fillAfterMachine is the one method that changes a row: it finds the attached tools, then asks
 * lastProduct for the removed and the mounted tool. The others only compute or query and leave
 * storing to the caller.
 */
#include "machines/deployment/DeploymentRowDefaults.h"

#include "core/data/Dataset.h"
#include "core/data/Field.h"
#include "core/db/Connection.h"
#include "core/db/ResultRows.h"

using namespace Qt::StringLiterals;

namespace machines::deployment {

namespace {

constexpr int typeSize = 7;

} // namespace

DeploymentRowDefaults::DeploymentRowDefaults(const core::db::Connection &connection)
    : m_connection(connection)
{
}

QString DeploymentRowDefaults::changeoverType(const QString &productType)
{
    // A shorter type stays whole; "ABCDEFGHI" becomes "ABCDEFG".
    return productType.left(typeSize);
}

QVariant DeploymentRowDefaults::duration(double average, const QVariant &current)
{
    // An average of 0 keeps the current value, even when that is null.
    return average > 0 ? QVariant(average) : current;
}

QStringList DeploymentRowDefaults::attachedTools(const QString &machine) const
{
    QStringList tools;
    // An empty code would otherwise be compared with PripojenK as if it were a machine.
    if (machine.isEmpty())
        return tools;
    const auto rows = m_connection.select(
        u"SELECT t.EvidCislo FROM Stroje t WHERE t.PripojenK = ? AND t.JeNastroj = ? AND "
        "EXISTS (SELECT 1 FROM Stroje m WHERE m.EvidCislo = ?) ORDER BY t.EvidCislo"_s,
        {machine, true, machine});
    while (rows->next())
        tools.append(rows->value(0).toString());
    return tools;
}

QString DeploymentRowDefaults::lastProduct(const QString &tool) const
{
    if (tool.isEmpty())
        return {};
    // Readings of the same time are decided by the higher CisDavky. A tool without readings gives
    // a null, which becomes an empty text.
    return m_connection
        .scalar(u"SELECT Vyrobek FROM DenikDg WHERE EvidCislo = ? "
                "ORDER BY PorOdectu DESC, CisDavky DESC LIMIT 1"_s,
                {tool})
        .toString();
}

QString DeploymentRowDefaults::productType(const QString &product) const
{
    if (product.isEmpty())
        return {};
    return changeoverType(
        m_connection.scalar(u"SELECT TypPrestavby FROM Vyrobky WHERE KodVyr = ?"_s, {product})
            .toString());
}

void DeploymentRowDefaults::fillAfterMachine(core::data::Dataset &row) const
{
    if (!row.isEditing())
        row.edit();
    const QStringList attached = attachedTools(row[u"EvcStroj"_s].asString());
    // Both fields are cleared so that the tool and product of a machine chosen earlier do not stay
    // in the row.
    if (attached.isEmpty()) {
        row[u"DemNastr"_s].clear();
        row[u"DemVyr"_s].clear();
    } else {
        row[u"DemNastr"_s] = attached.first();
        const QString removedProduct = lastProduct(attached.first());
        if (removedProduct.isEmpty())
            row[u"DemVyr"_s].clear();
        else
            row[u"DemVyr"_s] = removedProduct;
    }
    const QString tool = row[u"EvcNastroj"_s].asString();
    // Without a mounted tool KodVyrPred is left as it was, not cleared.
    if (tool.isEmpty())
        return;
    const QString previous = lastProduct(tool);
    if (previous.isEmpty())
        row[u"KodVyrPred"_s].clear();
    else
        row[u"KodVyrPred"_s] = previous;
}

} // namespace machines::deployment
