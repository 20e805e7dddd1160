#pragma once

#include <QDate>
#include <QString>
#include <QVariant>

namespace core::data {
class Dataset;
}

namespace machines::deployment {

// A deployment row's key (day, product, tool, machine, removed tool) as a
// condition with bound values; an empty part matches an empty or missing one,
// as the plan counts them the same.
struct DeploymentRowKey
{
    static QString whereSql();
    // The row's key, on another day when one is given.
    static QVariantList values(const core::data::Dataset &row, QDate day = {});
    // The tool a row's plan item is kept under: the mounted one, else the
    // removed one.
    static QString planTool(const core::data::Dataset &row);
};

} // namespace machines::deployment
