#pragma once

#include <QString>
#include <QStringList>

#include <vector>

namespace core::schema {
struct FieldDef;
}

namespace admin::renumbering {

// The keys the service tools give new values everywhere they are held.
enum class KeyKind {
    Machine,         // Stroje.EvidCislo, a string of 15
    MaintenanceKind, // StupneUdrzby.Nazev, a string of 25
    Material,        // MatCis.KodMat, a string of 40
    Worker,          // Pracovnici.OsobniCislo, an unsigned 32-bit number
};

// One table holding a key, with its fields that hold it, in the order they
// are rewritten.
struct KeyReference
{
    QString table;
    QStringList fields;
};

// A field whose name or type looks like a key of the kind but which holds
// something else.
struct NotAReference
{
    QString table;
    QString field;
    QString reason;
};

// Where each key is held: its own table first, then every live table, archive,
// journal, handheld row and setting that names it. Internal ids are never
// among them, so a renumbering never changes one. The schema test keeps the
// lists complete as tables are added: every field that looks like such a key
// is here or among the fields named as no reference.
class KeyReferences
{
public:
    static const std::vector<KeyReference> &of(KeyKind kind);
    static const std::vector<NotAReference> &notReferences(KeyKind kind);

    static QString mainTable(KeyKind kind);
    static QString keyField(KeyKind kind);
    // The memo of the main record that gets the change's line; empty when none.
    static QString noteField(KeyKind kind);
    // The main record's field that keeps the previous key; empty when none.
    static QString previousKeyField(KeyKind kind);
    static bool isNumeric(KeyKind kind) { return kind == KeyKind::Worker; }
    // The key's width in characters; 0 for the number.
    static int width(KeyKind kind);

    // True when the field's name and type mark it as holding a key of the
    // kind: what the schema test walks.
    static bool looksLikeKey(KeyKind kind, const core::schema::FieldDef &field);
    // Whether the table and field are registered (names compared without
    // regard to case).
    static bool holds(KeyKind kind, const QString &table, const QString &field);
};

} // namespace admin::renumbering
