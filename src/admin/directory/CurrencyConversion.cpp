#include "admin/directory/CurrencyConversion.h"

#include "admin/directory/MoneyTables.h"
#include "core/app/Prompt.h"
#include "core/db/Connection.h"
#include "core/db/DbError.h"
#include "core/db/Dialect.h"
#include "core/db/SaveScope.h"
#include "core/db/Transaction.h"
#include "core/schema/SqlNames.h"
#include "core/services/MoneyError.h"

#include <QRegularExpression>
#include <QSqlQuery>

#include <limits>

using namespace Qt::StringLiterals;

namespace admin::directory {

namespace {

// A value times the rate's scale needs more than 64 bits.
__extension__ using Wide = __int128;

// Rows per written statement; far below both backends' limit of bound values.
constexpr int batchRows = 500;

} // namespace

CurrencyConversion::CurrencyConversion(core::db::Connection &connection, core::Prompt &prompt)
    : m_connection(connection)
    , m_prompt(prompt)
{
}

QString CurrencyConversion::currentCurrency() const
{
    return m_connection.scalar(u"SELECT Currency FROM Param"_s).toString();
}

QString CurrencyConversion::defaultRate(const QString &currency)
{
    return currency == u"Sk"_s ? u"30.126"_s : u"0"_s;
}

std::optional<qint64> CurrencyConversion::parseRate(const QString &text)
{
    static const QRegularExpression number(u"^\\+?(\\d{1,8})(?:[.,](\\d{0,10}))?$"_s);
    QString plain = text;
    plain.remove(QRegularExpression(u"[\\s\\x{00a0}]"_s));
    const QRegularExpressionMatch match = number.match(plain);
    if (!match.hasMatch())
        return std::nullopt;
    const qint64 whole = match.captured(1).toLongLong();
    const QString decimals = match.captured(2).leftJustified(10, u'0');
    const qint64 rate = whole * rateScale + decimals.toLongLong();
    if (rate <= 0)
        return std::nullopt;
    return rate;
}

QVariant CurrencyConversion::divide(const QVariant &units, qint64 rate)
{
    if (units.isNull())
        return units;
    const qint64 value = units.toLongLong();
    const bool negative = value < 0;
    const Wide numerator = (negative ? -Wide(value) : Wide(value)) * rateScale;
    Wide quotient = numerator / rate;
    const Wide twiceRest = (numerator % rate) * 2;
    if (twiceRest > rate || (twiceRest == rate && quotient % 2 != 0))
        ++quotient;
    if (quotient > std::numeric_limits<qint64>::max())
        throw core::services::MoneyError(tr("Přepočtená částka je mimo rozsah.").toStdString());
    return QVariant(qlonglong(negative ? -quotient : quotient));
}

bool CurrencyConversion::run(const QString &newCurrency, const QString &rateText)
{
    const QString current = currentCurrency();
    if (newCurrency.trimmed().isEmpty() || newCurrency == current) {
        m_prompt.message(tr("Převod do platné měny nelze provést!"), core::Prompt::Icon::Warning);
        return false;
    }
    const QStringList questions{
        tr("Chcete opravdu přepočítat všechny ceny v Velmarisu?"),
        tr("Stávající měna: ") + current + u"\n"_s + tr("Nová měna: ") + newCurrency + u"\n"_s
            + tr("Konverzní kurz: ") + rateText,
        tr("Opravdu spustit?"),
    };
    for (const QString &question : questions)
        if (!m_prompt.confirm(question))
            return false;
    const std::optional<qint64> rate = parseRate(rateText);
    if (!rate) {
        m_prompt.message(tr("Neplatný kurz!!!"), core::Prompt::Icon::Warning);
        return false;
    }
    m_started = true;
    if (core::db::SaveScope::refusesRunning(m_connection, m_prompt))
        return false;

    try {
        core::db::Transaction transaction(m_connection);
        const auto &tables = moneyTables();
        const int count = int(tables.size());
        for (int i = 0; i < count; ++i)
            convertTable(tables[i].name, tables[i].fields, *rate, i + 1, count);
        m_connection.exec(u"UPDATE Param SET Currency = ?"_s, {newCurrency});
        transaction.commit();
    } catch (const std::exception &) {
        m_prompt.error(tr("ERROR!!! Transaction Rollback."));
        throw;
    }
    m_prompt.message(tr("Převod proběhl OK!") + u"\n"_s + tr("Aktuální měna v Param změněna na: ")
                     + newCurrency);
    return true;
}

void CurrencyConversion::convertTable(const QString &table, const QStringList &fields, qint64 rate,
                                      int position, int tables)
{
    const core::db::Dialect &dialect = m_connection.dialect();
    const QString rowId = core::schema::sqlnames::rowId;
    QStringList columns;
    QStringList assignments;
    for (int i = 0; i < fields.size(); ++i) {
        columns << dialect.identifier(fields[i]);
        // The values list names its columns column1 (the row) onwards.
        assignments << dialect.identifier(fields[i]) + u" = v.column"_s + QString::number(i + 2);
    }
    const QString tableName = dialect.identifier(table);
    const qint64 rows = m_connection.scalar(u"SELECT COUNT(*) FROM "_s + tableName).toLongLong();
    if (progress)
        progress(position, tables, 0);
    QSqlQuery read = m_connection.exec(u"SELECT "_s + rowId + u", "_s + columns.join(u", "_s)
                                       + u" FROM "_s + tableName + u" ORDER BY "_s + rowId);
    // The rows are read whole before the first is written: both backends then
    // see a stable result however the writes move them.
    QList<QVariantList> values;
    values.reserve(rows);
    while (read.next()) {
        QVariantList row;
        for (int column = 0; column <= fields.size(); ++column)
            row << read.value(column);
        values << row;
    }
    read.finish();
    // Rows are written in batches, one statement each: a server database
    // otherwise spends a round trip per row.
    const QString tuple =
        u"(CAST(? AS BIGINT)"_s + u", CAST(? AS BIGINT)"_s.repeated(fields.size()) + u')';
    const auto write = [&](const QVariantList &bound, int count) {
        QStringList tuples(count, tuple);
        m_connection.exec(u"UPDATE "_s + tableName + u" SET "_s + assignments.join(u", "_s)
                              + u" FROM (VALUES "_s + tuples.join(u", "_s) + u") AS v WHERE "_s
                              + tableName + u'.' + rowId + u" = v.column1"_s,
                          bound);
    };
    QVariantList batch;
    int batched = 0;
    qint64 done = 0;
    int shown = 0;
    for (const QVariantList &row : std::as_const(values)) {
        bool changes = false;
        for (int column = 1; column < row.size(); ++column)
            changes = changes || !row[column].isNull();
        if (changes) {
            batch << row[0];
            for (int column = 1; column < row.size(); ++column)
                batch << divide(row[column], rate);
            if (++batched == batchRows) {
                write(batch, batched);
                batch.clear();
                batched = 0;
            }
        }
        const int percent = int(++done * 100 / rows);
        if (progress && percent != shown)
            progress(position, tables, shown = percent);
    }
    if (batched)
        write(batch, batched);
}

} // namespace admin::directory
