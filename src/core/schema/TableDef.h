#pragma once

#include "core/db/Collation.h"

#include <QString>
#include <QVariant>

#include <vector>

namespace core::schema {

// The table definitions of the program: plain data, one source file per domain
// (tables/*.cpp). DDL for each backend, the schema check and the restructure
// are computed from them.

enum class FieldType {
    String,     // single-byte text of at most size characters
    WideString, // text of at most size characters
    NullString, // text of at most size characters
    Boolean,
    Byte,     // 0..255
    Int8,     // -128..127
    Int16,    // -32768..32767
    Word16,   // 0..65535
    Integer,  // 32-bit signed
    Word32,   // 0..4294967295
    AutoInc,  // unsigned 32-bit, set on insert unless given
    Float,    // double
    Currency, // exact, four decimals
    Date,
    Time, // time of day, millisecond precision
    DateTime,
    Memo,        // text of any length
    Blob,        // binary
    GraphicBlob, // a picture, binary
};

enum class DefaultMode {
    OnInsert,     // filled in when a row is inserted with the field empty
    AlsoOnChange, // also when a changed row is saved with the field empty
    NotApplied,   // stored with the definition, never filled in
};

struct FieldDef
{
    QString name;
    FieldType type = FieldType::String;
    int size = 0;     // characters, for the string types
    int decimals = 0; // display hint for Float and Currency
    bool required = false;
    QVariant defaultValue; // null: no default
    DefaultMode defaultMode = DefaultMode::OnInsert;
    QString description;
};

using db::Collation;

struct IndexKeyField
{
    QString field;
    bool descending = false;
    bool nullsLast = false;
    Collation collation = Collation::CzechAccentInsensitive; // text fields only
};

struct IndexDef
{
    QString name;
    bool unique = false;
    std::vector<IndexKeyField> fields;
};

// Deleting (and, where cascadeUpdate, re-keying) an owner row deletes (re-keys)
// the detail rows whose leading fields of detailIndex match ownerFields.
struct CascadeDef
{
    QString detailTable;
    QString detailIndex;
    std::vector<QString> ownerFields;
    bool cascadeUpdate = true;
};

struct TableDef
{
    QString name;
    std::vector<FieldDef> fields;  // stored order
    std::vector<IndexDef> indices; // the first is the default order
    std::vector<CascadeDef> cascades;
    int blockSize = 4096; // kept for reference; no backend uses it
    QString description;

    const FieldDef *field(const QString &fieldName) const; // case-insensitive
    const IndexDef *index(const QString &indexName) const; // case-insensitive
    const FieldDef *autoIncField() const;
};

} // namespace core::schema
