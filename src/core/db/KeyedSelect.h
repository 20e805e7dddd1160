#pragma once

#include <QString>
#include <QVariantList>

#include <functional>

namespace core::db {

class Connection;
class ResultRows;

// A SELECT over many keys by a few statements, each binding within what a
// statement binds on either backend: "%1" in select stands for the
// placeholders of up to `part` keys, `leading` binds before them in each
// statement, and every row read goes to row.
void selectByKeys(const Connection &connection, const QString &select, const QVariantList &leading,
                  const QVariantList &keys, const std::function<void(const ResultRows &row)> &row,
                  qsizetype part = 500);

} // namespace core::db
