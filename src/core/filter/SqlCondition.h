#pragma once

#include <QString>
#include <QVariantList>

namespace core::filter {

// A WHERE condition with its values: the text holds only column names from
// the caller's fields, fixed SQL and '?' placeholders; `values` bind to them
// in order (core::db::Connection::exec). Empty text: no condition.
struct SqlCondition
{
    QString sql;
    QVariantList values;
};

} // namespace core::filter
