/*
 * Resolves table definitions and the current time from what the context was given, with a fallback
 * or an error when it is absent.
 */
#include "core/data/DataContext.h"

#include "core/app/Clock.h"
#include "core/data/DatasetError.h"

#include <QCoreApplication>

namespace core::data {

const schema::TableDef &DataContext::table(const QString &name) const
{
    // An empty catalogue function is tested first, since calling it would throw
    // std::bad_function_call.
    if (const schema::TableDef *def = tables ? tables(name) : nullptr)
        return *def;
    throw DatasetError(QCoreApplication::translate("core::data::DataModule",
                                                   "Tabulka %1 není ve schématu databáze.")
                           .arg(name));
}

QDateTime DataContext::now() const
{
    return clock ? clock->now() : QDateTime::currentDateTime();
}

} // namespace core::data
