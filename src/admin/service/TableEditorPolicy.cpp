/*
 * Holds the rules a table editor asks before it opens, changes or records a table. parse() splits
 * the typed request into field and table, the other methods judge such names, and rowText() turns
 * a row into masked text. No state is kept between calls. The name comparisons written out here
 * mostly ignore case, while the search for "from" in parse() does not.
 */
#include "admin/service/TableEditorPolicy.h"

#include "admin/service/SecretColumns.h"
#include "core/data/Dataset.h"
#include "core/schema/tables/SchemaTables.h"

#include <QStringList>

using namespace Qt::StringLiterals;

namespace admin::service {

std::optional<TableEditorPolicy::Request> TableEditorPolicy::parse(const QString &text)
{
    const qsizetype from = text.indexOf(u"from"_s);
    if (from < 0)
        return std::nullopt;
    // With "select Nazev from Stroje" from is 13: the field is the 13 - 1 - 7 = 5 characters from
    // position 7, and the table starts at 13 + 5 = 18. A "*" at position 7 leaves the field empty.
    Request request;
    if (text.size() <= 7 || text.at(7) != u'*')
        request.field = text.mid(7, from - 1 - 7).trimmed();
    request.table = text.mid(from + 5).trimmed();
    if (request.table.isEmpty() || request.table == u"table"_s || request.field.contains(u',')
        || request.field.contains(u';'))
        return std::nullopt;
    return request;
}

const core::schema::TableDef *TableEditorPolicy::find(const QString &name)
{
    return core::schema::findTable(name);
}

bool TableEditorPolicy::offersInsertDelete(const QString &table)
{
    return table.compare(u"Param"_s, Qt::CaseInsensitive) != 0;
}

bool TableEditorPolicy::isReadOnly(const QString &table)
{
    static const QStringList shownOnly{
        u"Uis"_s,         u"Rights"_s,    u"MenuRights"_s,  u"LDAPauth"_s,   u"SAPLogOn"_s,
        u"LUDROWparam"_s, u"Eparam"_s,    u"PswUis"_s,      u"Operatori"_s,  u"ZamekG"_s,
        u"JouStroje"_s,   u"JouMatCis"_s, u"JouPartneri"_s, u"SklDokRjou"_s, u"ServisAudit"_s,
    };
    // The ending catches rights tables that the list does not name.
    return shownOnly.contains(table, Qt::CaseInsensitive)
        || table.endsWith(u"Rights"_s, Qt::CaseInsensitive);
}

QString TableEditorPolicy::indexFor(const core::schema::TableDef &table)
{
    const auto has = [&table](const QString &name) {
        for (const auto &index : table.indices)
            if (index.name.compare(name, Qt::CaseInsensitive) == 0)
                return true;
        return false;
    };
    // Hlaseni without byPorHlas falls through to the choice made for other tables.
    if (table.name.compare(u"Hlaseni"_s, Qt::CaseInsensitive) == 0 && has(u"byPorHlas"_s))
        return u"byPorHlas"_s;
    if (has(u"byDefault"_s))
        return u"byDefault"_s;
    return table.indices.empty() ? QString() : table.indices.front().name;
}

bool TableEditorPolicy::isHiddenField(const QString &table, const QString &field)
{
    // These two names are hidden in whichever table they occur; other secret fields are judged
    // together with their table.
    return field.compare(u"HESLO"_s, Qt::CaseInsensitive) == 0
        || field.compare(u"HESLOKON"_s, Qt::CaseInsensitive) == 0
        || SecretColumns::isSecret(table, field);
}

QString TableEditorPolicy::rowText(const core::data::Dataset &row, bool oldValues)
{
    QStringList lines;
    for (int i = 0; i < row.fieldCount(); ++i) {
        const core::data::Field &field = row.fieldAt(i);
        if (field.kind() != core::data::Field::Kind::Data)
            continue;
        const QString name = field.name();
        const QVariant value = oldValues ? field.oldValue() : field.value();
        // The name stays while a secret value is masked, so the text still shows that the row has
        // the field. The check goes by the field name alone, since no table is passed in.
        lines.append(name + u'='
                     + (SecretColumns::isSecretName(name) ? u"***"_s : value.toString()));
    }
    return lines.join(u'\n');
}

} // namespace admin::service
