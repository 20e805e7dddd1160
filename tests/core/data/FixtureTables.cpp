/*
 * Describes the small tables that the data tests run on and creates them in a given database. Each
 * description is built on the first call and then handed out by reference to a static object, so a
 * pointer to it can be kept by a suite or returned by the catalogue. createTables() turns the
 * descriptions into SQL for the backend of the connection, while catalogue() finds one by name for
 * the data modules.
 */
#include "FixtureTables.h"

#include "core/db/Connection.h"
#include "core/schema/DdlWriter.h"
#include "core/schema/SchemaCatalog.h"

namespace datatest {

using namespace core::schema;

namespace {

// The defaults describe an optional column without a size. A required column of another type than
// string has to pass 0 for the size to reach the last argument, as Por does.
FieldDef field(const QString &name, FieldType type, int size = 0, bool required = false)
{
    FieldDef f;
    f.name = name;
    f.type = type;
    f.size = size;
    f.required = required;
    return f;
}

// The keys keep the order of the given names, which decides the sort order. Direction and placing
// of nulls stay at the defaults of IndexKeyField; strojTable() changes them afterwards.
IndexDef index(const QString &name, bool unique, std::initializer_list<QString> fields)
{
    IndexDef def;
    def.name = name;
    def.unique = unique;
    for (const QString &f : fields) {
        IndexKeyField key;
        key.field = f;
        def.fields.push_back(key);
    }
    return def;
}

} // namespace

const TableDef &strojTable()
{
    static const TableDef table = [] {
        TableDef t;
        t.name = QStringLiteral("Stroj");
        t.fields = {field(QStringLiteral("Kod"), FieldType::String, 10, true),
                    field(QStringLiteral("Nazev"), FieldType::String, 30),
                    field(QStringLiteral("Cena"), FieldType::Currency),
                    field(QStringLiteral("Datum"), FieldType::Date),
                    field(QStringLiteral("Aktivni"), FieldType::Boolean)};
        // Built apart from the list because field() takes no default value. No test row has to
        // name this column: the database fills in 7.
        FieldDef counter = field(QStringLiteral("Pocet"), FieldType::Int16);
        counter.defaultValue = 7;
        t.fields.push_back(counter);
        // byDatumDesc must stay the last index and Datum its first key, because the lines below
        // reach that key through back() and front() and would otherwise alter another one.
        t.indices = {index(QStringLiteral("FF$PRIMARY"), true, {QStringLiteral("Kod")}),
                     index(QStringLiteral("byNazev"), false, {QStringLiteral("Nazev")}),
                     index(QStringLiteral("byDatumDesc"), false,
                           {QStringLiteral("Datum"), QStringLiteral("Nazev")})};
        // Newest first, machines without a date last.
        t.indices.back().fields.front().descending = true;
        t.indices.back().fields.front().nullsLast = true;
        return t;
    }();
    return table;
}

// Stroj and Por form the key together, so S1 with 1 and S2 with 1 may both be stored, but not a
// second S1 with 1.
const TableDef &opravaTable()
{
    static const TableDef table = [] {
        TableDef t;
        t.name = QStringLiteral("Oprava");
        t.fields = {field(QStringLiteral("Stroj"), FieldType::String, 10, true),
                    field(QStringLiteral("Por"), FieldType::Int16, 0, true),
                    field(QStringLiteral("Popis"), FieldType::String, 40)};
        t.indices = {index(QStringLiteral("FF$PRIMARY"), true,
                           {QStringLiteral("Stroj"), QStringLiteral("Por")})};
        return t;
    }();
    return table;
}

// The first two key columns match the key of Oprava in type and size but not in name, so a link
// between the two tables has to name the columns of both sides.
const TableDef &ukonTable()
{
    static const TableDef table = [] {
        TableDef t;
        t.name = QStringLiteral("Ukon");
        t.fields = {field(QStringLiteral("IDstroje"), FieldType::String, 10, true),
                    field(QStringLiteral("IDpor"), FieldType::Int16, 0, true),
                    field(QStringLiteral("Radek"), FieldType::Int16, 0, true),
                    field(QStringLiteral("Text"), FieldType::String, 40)};
        t.indices = {
            index(QStringLiteral("FF$PRIMARY"), true,
                  {QStringLiteral("IDstroje"), QStringLiteral("IDpor"), QStringLiteral("Radek")})};
        return t;
    }();
    return table;
}

// The tables of the machine tasks and the daily work report, with the
// columns the query tests read.
const TableDef &strojeTable()
{
    static const TableDef table = [] {
        TableDef t;
        t.name = QStringLiteral("Stroje");
        // Has the same type and size as EvidCislostroje in taskColumns() and EvidCislo in
        // denVykRTable(); change them together so that a value fitting one fits the others.
        t.fields = {field(QStringLiteral("EvidCislo"), FieldType::String, 15, true),
                    field(QStringLiteral("Nazev"), FieldType::String, 50)};
        t.indices = {index(QStringLiteral("byEvidCisloAsc"), true, {QStringLiteral("EvidCislo")})};
        return t;
    }();
    return table;
}

// Returned by value, so each table owns its copy, and a column added here appears in both
// StrojeUkony and StrojeDenikU. None of the columns is required.
std::vector<FieldDef> taskColumns()
{
    return {field(QStringLiteral("EvidCislostroje"), FieldType::String, 15),
            field(QStringLiteral("Ukon"), FieldType::String, 10),
            field(QStringLiteral("Popis"), FieldType::String, 255),
            field(QStringLiteral("IntNaklady"), FieldType::Currency),
            field(QStringLiteral("ExtNaklady"), FieldType::Currency),
            field(QStringLiteral("MatNaklady"), FieldType::Currency)};
}

// The index sorts by machine and then by Ukon but is not unique, so the same pair may occur in
// several rows.
const TableDef &strojeUkonyTable()
{
    static const TableDef table = [] {
        TableDef t;
        t.name = QStringLiteral("StrojeUkony");
        t.fields = taskColumns();
        t.indices = {index(QStringLiteral("byDefault"), false,
                           {QStringLiteral("EvidCislostroje"), QStringLiteral("Ukon")})};
        return t;
    }();
    return table;
}

// Differs from StrojeUkony in its name alone, so a query can read both tables with the same column
// list.
const TableDef &strojeDenikUTable()
{
    static const TableDef table = [] {
        TableDef t;
        t.name = QStringLiteral("StrojeDenikU");
        t.fields = taskColumns();
        t.indices = {index(QStringLiteral("byDefault"), false,
                           {QStringLiteral("EvidCislostroje"), QStringLiteral("Ukon")})};
        return t;
    }();
    return table;
}

// These required columns open both report tables. DenVykH is unique by them alone, while DenVykR
// needs PorVyk in addition.
std::vector<FieldDef> reportKey()
{
    return {field(QStringLiteral("OsobniCislo"), FieldType::Word32, 0, true),
            field(QStringLiteral("Datum"), FieldType::DateTime, 0, true),
            field(QStringLiteral("Smena"), FieldType::String, 1, true)};
}

// The index starts with Datum although the columns start with OsobniCislo, so the key order of
// this table cannot be taken from its column order.
const TableDef &denVykHTable()
{
    static const TableDef table = [] {
        TableDef t;
        t.name = QStringLiteral("DenVykH");
        t.fields = reportKey();
        t.indices = {index(
            QStringLiteral("byDefault"), true,
            {QStringLiteral("Datum"), QStringLiteral("OsobniCislo"), QStringLiteral("Smena")})};
        return t;
    }();
    return table;
}

// PorVyk tells apart the rows that share the first three values: with PorVyk 1 and 2 they are two
// rows, and a repeated 1 is refused by the unique index.
const TableDef &denVykRTable()
{
    static const TableDef table = [] {
        TableDef t;
        t.name = QStringLiteral("DenVykR");
        t.fields = reportKey();
        t.fields.push_back(field(QStringLiteral("PorVyk"), FieldType::Word32));
        t.fields.push_back(field(QStringLiteral("EvidCislo"), FieldType::String, 15, true));
        t.fields.push_back(field(QStringLiteral("DobaPrace"), FieldType::Time));
        t.indices = {index(QStringLiteral("byDefault"), true,
                           {QStringLiteral("OsobniCislo"), QStringLiteral("Datum"),
                            QStringLiteral("Smena"), QStringLiteral("PorVyk")})};
        return t;
    }();
    return table;
}

// The returned function captures nothing and reads static tables, so it may outlive its caller. It
// compares whole names regardless of case: "STROJ" finds Stroj, not Stroje, and an unknown name
// gives null. A new fixture table has to be added to this list to be found.
core::data::TableCatalogue catalogue()
{
    return [](const QString &name) -> const TableDef * {
        for (const TableDef *t :
             {&strojTable(), &opravaTable(), &ukonTable(), &strojeTable(), &strojeUkonyTable(),
              &strojeDenikUTable(), &denVykHTable(), &denVykRTable()})
            if (t->name.compare(name, Qt::CaseInsensitive) == 0)
                return t;
        return nullptr;
    };
}

void createTables(core::db::Connection &connection, const std::vector<const TableDef *> &tables)
{
    // The writer gets the full set with each table, so the set must be complete before the first
    // statement is produced.
    std::vector<TableDef> schema;
    for (const TableDef *t : tables)
        schema.push_back(*t);
    SchemaCatalog(connection).ensure(); // the counters of automatic numbers
    // One description may give several statements, which are run in the order the writer returns
    // them.
    const auto writer = DdlWriter::create(connection.backend());
    for (const TableDef *t : tables)
        for (const QString &statement : writer->createTable(*t, t->name, schema))
            connection.exec(statement);
}

// Unlike field(), takes a default value and chooses the size itself: 20 for a string, 0 for any
// other type.
FieldDef fieldOf(const QString &name, FieldType type, bool required, const QVariant &defaultValue)
{
    FieldDef f;
    f.name = name;
    f.type = type;
    f.size = type == FieldType::String ? 20 : 0;
    f.required = required;
    f.defaultValue = defaultValue;
    return f;
}

} // namespace datatest
