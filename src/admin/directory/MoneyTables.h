#pragma once

#include <QString>
#include <QStringList>

#include <vector>

namespace admin::directory {

// A table with the money fields a change of the base currency converts.
struct MoneyTable
{
    QString name;
    QStringList fields;
};

// Every money field of the database, in the order a conversion runs.
const std::vector<MoneyTable> &moneyTables();

} // namespace admin::directory
