/*
 * Asks for the ID of the series to copy from and turns the typed text into an ID that exists in
 * the given table. The caller passes the result of ask() on to confirmed(), which asks for consent
 * before it looks the series up.
 */
#include "core/modules/tdmobj/SeriesCopySource.h"

#include "core/app/Prompt.h"
#include "core/db/Connection.h"
#include "core/db/QuotedSql.h"

#include <QSqlQuery>

using namespace Qt::StringLiterals;

namespace core::modules::tdmobj {

SeriesCopySource::SeriesCopySource(db::Connection &connection, Prompt &prompt, QString table)
    : m_connection(connection)
    , m_prompt(prompt)
    , m_table(std::move(table))
{
}

std::optional<QString> SeriesCopySource::ask() const
{
    return m_prompt.input(tr("Zadejte"), tr("Kopie z ID řady : "));
}

std::optional<uint> SeriesCopySource::confirmed(const QString &typed, const QVariant &target) const
{
    if (m_prompt.ask(tr("Chcete opravdu zkopírovat vše z řady ID : ") + typed + tr(" do řady ID : ")
                     + target.toString() + u" ?"_s)
        != Prompt::Answer::Yes)
        return std::nullopt;
    bool numeric = false;
    // Spaces around the number are accepted, so " 12 " gives 12. Empty, negative or other text
    // leaves numeric false and ends in the refusal below.
    const uint id = typed.trimmed().toUInt(&numeric);
    QSqlQuery found = m_connection.exec(
        db::quotedSql(m_connection, u"SELECT {ID} FROM {"_s + m_table + u"} WHERE {ID} = ?"_s),
        {numeric ? QVariant(id) : QVariant()});
    if (!numeric || !found.next()) {
        m_prompt.message(tr("Řada ID : ") + typed + tr(" nenalezena!"));
        return std::nullopt;
    }
    return id;
}

} // namespace core::modules::tdmobj
