/*
 * Serves as the checking stage of a conversion: lockDocument holds the source row and reads it,
 * requireKnownMaterials vets the document's rows, and filled tells which values are worth taking
 * over. Both refusals leave as a DatasetError, so a caller gets past them only with a document
 * that exists and has known materials.
 */
#include "purchasing/requests/ConversionSteps.h"

#include "core/data/DatasetError.h"
#include "core/db/Connection.h"
#include "core/db/Dialect.h"

#include <QCoreApplication>
#include <QSqlQuery>
#include <QSqlRecord>

using namespace Qt::StringLiterals;

namespace purchasing::requests {

bool filled(const QVariant &value)
{
    // The number 0 counts as filled, since its text is "0".
    return !value.isNull() && !value.toString().isEmpty();
}

QVariantList lockDocument(const core::db::Connection &connection, const QString &table,
                          const QString &key, qint64 number, const QString &columns,
                          const QString &notFound)
{
    // Only number is bound; table, key and columns enter the text as they stand and must be SQL
    // names.
    QSqlQuery locked = connection.exec(u"SELECT "_s + columns + u" FROM "_s + table + u" WHERE "_s
                                           + key + u" = ?"_s + connection.dialect().lockRowsSql(),
                                       {number});
    if (!locked.next())
        throw core::data::DatasetError(notFound);
    // The values keep the order of columns, so callers read them by position.
    QVariantList values;
    for (int i = 0; i < locked.record().count(); ++i)
        values.append(locked.value(i));
    return values;
}

void requireKnownMaterials(const core::db::Connection &connection, const QString &rowTable,
                           const QString &key, qint64 number)
{
    // A row without a code is found too, because NULL equals nothing in MatCis. Por decides which
    // row is reported first.
    QSqlQuery unknown =
        connection.exec(u"SELECT R.KodMat FROM "_s + rowTable + u" R WHERE R."_s + key
                            + u" = ? AND NOT EXISTS (SELECT 1 FROM MatCis M "
                              "WHERE M.KodMat = R.KodMat) ORDER BY R.Por"_s,
                        {number});
    while (unknown.next())
        if (const QString code = unknown.value(0).toString();
            !code.startsWith(u"TXT"_s, Qt::CaseInsensitive))
            throw core::data::DatasetError(
                QCoreApplication::translate("TfrmPozadavky", "Kód materiálu není v číselníku.")
                + u" ("_s + code + u')');
}

} // namespace purchasing::requests
