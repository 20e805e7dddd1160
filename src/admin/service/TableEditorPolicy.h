#pragma once

#include <QString>

#include <optional>

namespace core::data {
class Dataset;
}
namespace core::schema {
struct TableDef;
}

namespace admin::service {

// The table editor's rules: how its request is read, which tables it opens
// and in which order, which it only shows, which fields it never shows, and
// what a posted row leaves in the service record.
class TableEditorPolicy
{
public:
    struct Request
    {
        QString table;
        QString field; // empty: every field
    };

    // "select <field|*> from <table>": the field part from the 8th character
    // ("*" there: every field) up to the blank before the first "from",
    // looked for in lower case only; the table after it. Nothing for a
    // table named "table", a field part holding "," or ";", or no "from".
    static std::optional<Request> parse(const QString &text);
    // The definition in the schema catalogue, the name compared ignoring
    // case; null for a table the database does not have.
    static const core::schema::TableDef *find(const QString &name);
    // Every table but Param lets rows be inserted and deleted.
    static bool offersInsertDelete(const QString &table);
    // The users, rights, directory and ERP credentials, the change journals
    // and the service record are shown, never changed.
    static bool isReadOnly(const QString &table);
    // "byDefault" where the table has it (Hlaseni always "byPorHlas"),
    // otherwise its first index; empty for a table without any.
    static QString indexFor(const core::schema::TableDef &table);
    // A password or a credential: never shown.
    static bool isHiddenField(const QString &table, const QString &field);
    // The row's fields as "name=value" lines, the old values or the new.
    static QString rowText(const core::data::Dataset &row, bool oldValues);
};

} // namespace admin::service
