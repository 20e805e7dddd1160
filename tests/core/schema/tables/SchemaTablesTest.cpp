/*
 * Checks the table definitions as plain data, without a database. Counts per domain, per field
 * type and for the whole schema catch a definition lost or added by accident. Other tests follow
 * the references between tables, fields, indices and cascades, check the types of default values,
 * and pin single facts. The last ones compare archive tables with their sources and test the
 * helper that derives one field list from another.
 */
#include "core/schema/tables/SchemaTables.h"

#include "core/schema/tables/DerivedFields.h"
#include "core/schema/tables/FieldBuilder.h"

#include <QRegularExpression>
#include <QSet>
#include <QTime>

#include <gtest/gtest.h>

#include <functional>
#include <map>
#include <stdexcept>
#include <utility>

using namespace Qt::StringLiterals;
using core::db::Collation;
using core::schema::allTables;
using core::schema::DefaultMode;
using core::schema::FieldDef;
using core::schema::FieldType;
using core::schema::findTable;
using core::schema::IndexDef;
using core::schema::schemaDomains;
using core::schema::TableDef;

namespace {

// Throws on an unknown name, so a misspelt table in a test is reported by name as a failure
// instead of crashing on a null pointer. The result refers to the schema's own definition, not to
// a copy.
const TableDef &table(const QString &name)
{
    const TableDef *found = findTable(name);
    if (!found)
        throw std::runtime_error("no table " + name.toStdString());
    return *found;
}

// Goes through table(), so an unknown table and an unknown field give different messages.
const FieldDef &field(const QString &tableName, const QString &fieldName)
{
    const FieldDef *found = table(tableName).field(fieldName);
    if (!found)
        throw std::runtime_error("no field " + tableName.toStdString() + '.'
                                 + fieldName.toStdString());
    return *found;
}

// The types that carry a length and may have a collation. Memo holds text too but has no length,
// so it does not belong here.
bool isText(FieldType type)
{
    return type == FieldType::String || type == FieldType::WideString
        || type == FieldType::NullString;
}

// Expected figures of one domain. The entries are compared with schemaDomains() by position, so
// their order matters as well as their numbers.
struct DomainCounts
{
    const char *name;
    int tables;
    int fields;
    int indices;
    int cascades;
};

// The figures the definitions were written from, per domain; stock has one
// field more, the split rows' line number `Por` that their key needs.
constexpr DomainCounts expectedDomains[] = {
    {"settings", 12, 464, 4, 0},
    {"users", 22, 320, 33, 0},
    {"ui", 17, 197, 38, 1},
    {"machines", 28, 297, 84, 0},
    {"maintenanceKinds", 19, 309, 76, 7},
    {"performedMaintenance", 20, 353, 91, 6},
    {"failureReports", 18, 444, 64, 0},
    {"workPermits", 6, 394, 6, 0},
    {"stock", 26, 443, 74, 2},
    {"stockClosing", 15, 233, 36, 0},
    {"purchasing", 25, 447, 64, 2},
    {"partners", 14, 159, 61, 0},
    {"jobs", 39, 395, 82, 0},
    {"workers", 18, 188, 32, 1},
    {"archives", 33, 954, 112, 0},
};

TEST(SchemaTables, eachDomainHasItsTablesFieldsIndicesAndCascades)
{
    const auto &domains = schemaDomains();
    // The loop indexes both lists with the same number, so a different length has to stop the test
    // before it reads past the end.
    ASSERT_EQ(domains.size(), std::size(expectedDomains));
    for (std::size_t i = 0; i < domains.size(); ++i) {
        const DomainCounts &expected = expectedDomains[i];
        SCOPED_TRACE(expected.name);
        EXPECT_EQ(domains[i].name, QString::fromLatin1(expected.name));
        const std::vector<TableDef> tables = domains[i].tables();
        // Summed over the tables of the domain; a field moved from one table to another within it
        // would not show here.
        int fields = 0;
        int indices = 0;
        int cascades = 0;
        for (const TableDef &t : tables) {
            fields += int(t.fields.size());
            indices += int(t.indices.size());
            cascades += int(t.cascades.size());
        }
        EXPECT_EQ(int(tables.size()), expected.tables);
        EXPECT_EQ(fields, expected.fields);
        EXPECT_EQ(indices, expected.indices);
        EXPECT_EQ(cascades, expected.cascades);
    }
}

TEST(SchemaTables, wholeSchemaHasTheStatedTotals)
{
    int fields = 0, indices = 0, cascades = 0, owners = 0, defaults = 0, required = 0, autoIncs = 0;
    for (const TableDef &t : allTables()) {
        fields += int(t.fields.size());
        indices += int(t.indices.size());
        cascades += int(t.cascades.size());
        // Counts tables with at least one cascade, not cascades: StupneUdrzby has four and adds
        // one.
        owners += t.cascades.empty() ? 0 : 1;
        for (const FieldDef &f : t.fields) {
            // Null means that no default is given. A default of false or 0 is a value and is
            // counted.
            defaults += f.defaultValue.isNull() ? 0 : 1;
            required += f.required ? 1 : 0;
            autoIncs += f.type == FieldType::AutoInc ? 1 : 0;
        }
    }
    // The first four figures are the sums of the domain list above; for the cascades 1 + 7 + 6 + 2
    // + 2 + 1 = 19. A table or field added to the schema has to be entered in both places, and in
    // the type counts below.
    EXPECT_EQ(allTables().size(), 312u);
    EXPECT_EQ(fields, 5597);
    EXPECT_EQ(indices, 857);
    EXPECT_EQ(cascades, 19);
    EXPECT_EQ(owners, 12);
    EXPECT_EQ(defaults, 1041);
    EXPECT_EQ(required, 425);
    EXPECT_EQ(autoIncs, 44);
}

TEST(SchemaTables, fieldTypesHaveTheStatedCounts)
{
    // The counts add up to the 5597 fields of the whole schema. The maps are compared whole, so a
    // field of a type that is not listed fails the test too.
    const std::map<FieldType, int> expected{
        {FieldType::String, 2316},    {FieldType::WideString, 3}, {FieldType::NullString, 2},
        {FieldType::Boolean, 826},    {FieldType::Byte, 205},     {FieldType::Int8, 1},
        {FieldType::Int16, 114},      {FieldType::Word16, 134},   {FieldType::Integer, 153},
        {FieldType::Word32, 304},     {FieldType::AutoInc, 44},   {FieldType::Float, 409},
        {FieldType::Currency, 257},   {FieldType::Date, 128},     {FieldType::Time, 112},
        {FieldType::DateTime, 389},   {FieldType::Memo, 176},     {FieldType::Blob, 8},
        {FieldType::GraphicBlob, 16},
    };
    std::map<FieldType, int> counted;
    for (const TableDef &t : allTables())
        for (const FieldDef &f : t.fields)
            ++counted[f.type];
    EXPECT_EQ(counted, expected);
}

TEST(SchemaTables, namesAreUniqueAndEveryReferenceResolves)
{
    QSet<QString> tableNames;
    for (const TableDef &t : allTables()) {
        SCOPED_TRACE(t.name.toStdString());
        // Compared without case, as findTable looks names up that way: of two tables that differ
        // in case alone, one could not be reached.
        EXPECT_FALSE(tableNames.contains(t.name.toCaseFolded()));
        tableNames.insert(t.name.toCaseFolded());
        ASSERT_FALSE(t.fields.empty());

        QSet<QString> fieldNames;
        int autoIncs = 0;
        for (const FieldDef &f : t.fields) {
            EXPECT_FALSE(fieldNames.contains(f.name.toCaseFolded())) << f.name.toStdString();
            fieldNames.insert(f.name.toCaseFolded());
            // Holds in both directions: a text field needs a length, and a field of another type
            // must not have one.
            EXPECT_EQ(isText(f.type), f.size > 0) << f.name.toStdString();
            autoIncs += f.type == FieldType::AutoInc ? 1 : 0;
        }
        // The row counter is kept per table, so there is room for one automatic number.
        EXPECT_LE(autoIncs, 1);

        // Index names have to differ within their table alone; several tables use the name
        // byDefault.
        QSet<QString> indexNames;
        for (const IndexDef &index : t.indices) {
            SCOPED_TRACE(index.name.toStdString());
            EXPECT_FALSE(indexNames.contains(index.name.toCaseFolded()));
            indexNames.insert(index.name.toCaseFolded());
            ASSERT_FALSE(index.fields.empty());
            for (const auto &keyField : index.fields) {
                const FieldDef *f = t.field(keyField.field);
                // Has to stop the test here, as the type is read through the pointer next.
                ASSERT_NE(f, nullptr) << keyField.field.toStdString();
                // A collation on a number would make the DDL invalid.
                if (!isText(f->type)) {
                    // The one collation value accepted on a key field that is not text.
                    EXPECT_EQ(keyField.collation, Collation::CzechAccentInsensitive)
                        << f->name.toStdString();
                }
            }
        }

        for (const auto &cascade : t.cascades) {
            SCOPED_TRACE(cascade.detailTable.toStdString());
            const TableDef *detail = findTable(cascade.detailTable);
            ASSERT_NE(detail, nullptr);
            const IndexDef *index = detail->index(cascade.detailIndex);
            ASSERT_NE(index, nullptr);
            // The owner's fields are paired by position with the leading fields of the detail's
            // index. The index may have more: an owner with one field can use an index over that
            // field and a second one, but not the other way round.
            ASSERT_LE(cascade.ownerFields.size(), index->fields.size());
            for (std::size_t i = 0; i < cascade.ownerFields.size(); ++i) {
                const FieldDef *owner = t.field(cascade.ownerFields[i]);
                const FieldDef *key = detail->field(index->fields[i].field);
                ASSERT_NE(owner, nullptr);
                ASSERT_NE(key, nullptr);
                // An automatic number in the owner is repeated in the detail as a plain Word32,
                // since the detail must take the owner's value and not count its own. For the
                // comparison the two are therefore the same type.
                const auto storage = [](FieldType type) {
                    return type == FieldType::AutoInc ? FieldType::Word32 : type;
                };
                EXPECT_EQ(storage(owner->type), storage(key->type)) << owner->name.toStdString();
                // With different lengths a key that fits the owner might not fit the detail. Types
                // without a length have 0 on both sides.
                EXPECT_EQ(owner->size, key->size) << owner->name.toStdString();
            }
        }
    }
}

TEST(SchemaTables, findTableIgnoresCaseAndRejectsUnknownNames)
{
    const TableDef *uis = findTable(u"Uis"_s);
    ASSERT_NE(uis, nullptr);
    EXPECT_EQ(uis->name, u"Uis"_s);
    // Compares pointers, so each spelling has to lead to the same definition and not to an equal
    // copy.
    EXPECT_EQ(findTable(u"UIS"_s), uis);
    EXPECT_EQ(findTable(u"uis"_s), uis);
    EXPECT_EQ(findTable(u"UdrzbyA"_s)->name, u"UdrzbyA"_s);
    EXPECT_EQ(findTable(u"Nic"_s), nullptr);
    // An empty name is answered with null like an unknown one.
    EXPECT_EQ(findTable(QString()), nullptr);
}

TEST(SchemaTables, knownFacts)
{
    EXPECT_EQ(table(u"Param"_s).fields.size(), 280u);
    EXPECT_EQ(table(u"UisParam"_s).fields.size(), 172u);
    EXPECT_EQ(table(u"Param"_s).blockSize, 8192);
    EXPECT_EQ(table(u"Eparam"_s).blockSize, 4096);

    const IndexDef *byJmeno = table(u"Uis"_s).index(u"ByJmeno"_s);
    ASSERT_NE(byJmeno, nullptr);
    EXPECT_TRUE(byJmeno->unique);
    // Guards the access to fields[0] below.
    ASSERT_EQ(byJmeno->fields.size(), 1u);
    EXPECT_EQ(byJmeno->fields[0].field, u"JMENOUIS"_s);
    EXPECT_EQ(byJmeno->fields[0].collation, Collation::CzechStringSort); // case-insensitive

    // The first index is the default order.
    EXPECT_EQ(table(u"Udrzby"_s).indices.front().name, u"byEvidCisloStroje"_s);

    const IndexDef *mdPlanDes = table(u"UdrzbyA"_s).index(u"byMDplanDes"_s);
    ASSERT_NE(mdPlanDes, nullptr);
    EXPECT_TRUE(mdPlanDes->fields[0].descending);
    EXPECT_EQ(mdPlanDes->fields[0].collation, Collation::CzechStringSort);
    // Direction is set for each key field, so the first and the third are checked separately.
    EXPECT_TRUE(mdPlanDes->fields[2].descending);

    const auto &poptCascade = table(u"PoptH"_s).cascades;
    ASSERT_EQ(poptCascade.size(), 1u);
    EXPECT_EQ(poptCascade[0].detailTable, u"PoptR"_s);
    // Both values of cascadeUpdate are covered: off here, on for the maintenance kinds below.
    EXPECT_FALSE(poptCascade[0].cascadeUpdate);
    const auto &kindCascades = table(u"StupneUdrzby"_s).cascades;
    ASSERT_EQ(kindCascades.size(), 4u);
    EXPECT_TRUE(kindCascades[0].cascadeUpdate);
    EXPECT_EQ(kindCascades[0].detailIndex, u"byID&KodMat"_s);
    // at() throws on an empty list, where an index in brackets would be undefined behaviour.
    EXPECT_EQ(table(u"FiltrDenikDg"_s).cascades.at(0).ownerFields, std::vector<QString>{u"Por"_s});
}

TEST(SchemaTables, theReportFilterCaptionsKeepTheirCzechLetters)
{
    // Once read through a wrong code page: "ř" came out as "o", "ě" as "i".
    const std::pair<QString, QString> captions[] = {
        {u"FiltrHlas"_s, u"Filtr na vyřízení"_s},
        {u"FiltrHlas2"_s, u"Filtr na převzetí"_s},
        {u"FiltrHlas3"_s, u"Filtr na upozornění"_s},
    };
    for (const auto &[name, caption] : captions)
        EXPECT_EQ(field(u"Uis"_s, name).description, caption) << name.toStdString();
}

TEST(SchemaTables, defaultsHoldTheirValuesAndModes)
{
    EXPECT_EQ(field(u"Param"_s, u"ColUdrKal5"_s).defaultValue,
              QVariant(0x000080)); // #800000: red low byte
    // Shows the byte order once more: red FF is the low byte, green FF the next and blue 00 the
    // third, so #FFFF00 is written 0x00FFFF.
    EXPECT_EQ(field(u"Param"_s, u"ColUdrKal1"_s).defaultValue, QVariant(0x00FFFF)); // #FFFF00
    EXPECT_EQ(field(u"Param"_s, u"Currency"_s).defaultValue, QVariant(u"Kč"_s));
    EXPECT_EQ(field(u"Param"_s, u"PovolMinusStav"_s).defaultValue, QVariant(true));
    EXPECT_EQ(field(u"Param"_s, u"BeznaTolerMezFIFOkonzist"_s).defaultValue, QVariant(0.1));
    EXPECT_EQ(field(u"QvxAppServ"_s, u"Cas"_s).defaultValue, QVariant(QTime(12, 0)));
    // A money default is text with four decimals, which keeps it exact.
    EXPECT_EQ(field(u"ZkrOprava"_s, u"CenaMJZap1"_s).defaultValue, QVariant(u"0.0000"_s));
    // QVariant compares integers of different types by value, so this line fixes the zero alone;
    // the type is checked by everyDefaultHasTheTypeOfItsField.
    EXPECT_EQ(field(u"Param"_s, u"PosuvCisSklDokl"_s).defaultValue, QVariant(qlonglong(0)));
    // A field without a default has a null value, which is not the same as an empty text or 0.
    EXPECT_TRUE(field(u"Param"_s, u"Nazev"_s).defaultValue.isNull());

    EXPECT_EQ(field(u"Param"_s, u"CisSkladDokl"_s).defaultMode, DefaultMode::OnInsert);
    EXPECT_EQ(field(u"Param"_s, u"AutoVyrHlas"_s).defaultMode, DefaultMode::AlsoOnChange);
    EXPECT_EQ(field(u"Eparam"_s, u"IMAPssl"_s).defaultMode, DefaultMode::NotApplied);
    // The value is kept in the definition even when its mode says that it is not applied.
    EXPECT_EQ(field(u"Eparam"_s, u"IMAPssl"_s).defaultValue, QVariant(false));

    EXPECT_EQ(field(u"Uis"_s, u"HESLO"_s).description, u"Heslo"_s);
    EXPECT_EQ(field(u"Param"_s, u"RefHlasInt"_s).description,
              u"interval v min. pro refresh hlášení"_s);
    EXPECT_TRUE(field(u"UkonyDrUdr"_s, u"IDprof"_s).required);
}

// The DDL writer turns a default into a literal of the column's type; a value
// of another type would be written wrongly or refused.
TEST(SchemaTables, everyDefaultHasTheTypeOfItsField)
{
    // An optional minus, at least one digit, a dot and exactly four decimals: "0.0000" and
    // "-12.3456" pass, "12.5" and "0,0000" do not.
    static const QRegularExpression exactMoney(u"^-?\\d+\\.\\d{4}$"_s);
    for (const TableDef &t : allTables()) {
        for (const FieldDef &f : t.fields) {
            // Most of the fields end here; 1041 of 5597 have a default.
            if (f.defaultValue.isNull())
                continue;
            SCOPED_TRACE(QString(t.name + u'.' + f.name).toStdString());
            const QMetaType::Type type = QMetaType::Type(f.defaultValue.typeId());
            switch (f.type) {
            case FieldType::Boolean: EXPECT_EQ(type, QMetaType::Bool); break;
            case FieldType::Byte:
            case FieldType::Int8:
            case FieldType::Int16:
            case FieldType::Word16:
            // The values of these five types fit into a signed 32-bit int.
            case FieldType::Integer: EXPECT_EQ(type, QMetaType::Int); break;
            case FieldType::Word32:
            // An unsigned 32-bit number reaches 4294967295, beyond the 2147483647 of an int, so
            // its default is held in 64 bits.
            case FieldType::AutoInc: EXPECT_EQ(type, QMetaType::LongLong); break;
            case FieldType::Float: EXPECT_EQ(type, QMetaType::Double); break;
            case FieldType::Currency:
                // The text is examined next, so a wrong type ends the test here.
                ASSERT_EQ(type, QMetaType::QString);
                EXPECT_TRUE(exactMoney.match(f.defaultValue.toString()).hasMatch());
                break;
            case FieldType::String:
            case FieldType::WideString:
            case FieldType::NullString:
                ASSERT_EQ(type, QMetaType::QString);
                // A default longer than its column could not be stored in it. A default of exactly
                // the full length is allowed.
                EXPECT_LE(f.defaultValue.toString().size(), f.size);
                break;
            case FieldType::Time: EXPECT_EQ(type, QMetaType::QTime); break;
            // Reached by dates, date-times, memos and blobs. A default on one of them needs a case
            // of its own here first.
            default: ADD_FAILURE() << "a default on a field of this type";
            }
        }
    }
}

TEST(SchemaTables, passwordColumnsHoldASaltedHash)
{
    // A filler with the shape of a stored hash; just its length counts. The prefix has 21
    // characters, then come 24, a separator and 44, 90 together, which leaves 38 of the 128 free.
    const QString hash = u"pbkdf2-sha256$600000$"_s + QString(24, u'S') + u'$' + QString(44, u'H');
    const std::pair<QString, QString> columns[] = {
        {u"Uis"_s, u"HESLO"_s},    {u"Uis"_s, u"HesloKon"_s},    {u"PswUis"_s, u"Heslo"_s},
        {u"ZamekG"_s, u"Heslo"_s}, {u"Operatori"_s, u"HESLO"_s},
    };
    for (const auto &[tableName, fieldName] : columns) {
        SCOPED_TRACE(QString(tableName + u'.' + fieldName).toStdString());
        const FieldDef &f = field(tableName, fieldName);
        EXPECT_EQ(f.type, FieldType::String);
        EXPECT_EQ(f.size, 128);
        // Restates the reason for the length: if the hash format grows past 128 characters, this
        // line fails and the columns have to grow with it.
        EXPECT_GE(f.size, hash.size());
    }
}

// Compares the fields by position, so the order has to agree as well as each property. Indices,
// cascades and block size are left out. The failed ASSERT on the count returns from this function
// alone, and the caller goes on with the next pair.
void expectSameFields(const TableDef &twin, const TableDef &source)
{
    ASSERT_EQ(twin.fields.size(), source.fields.size());
    for (std::size_t i = 0; i < source.fields.size(); ++i) {
        const FieldDef &a = twin.fields[i];
        const FieldDef &b = source.fields[i];
        SCOPED_TRACE(b.name.toStdString());
        EXPECT_EQ(a.name, b.name);
        EXPECT_EQ(a.type, b.type);
        EXPECT_EQ(a.size, b.size);
        EXPECT_EQ(a.decimals, b.decimals);
        EXPECT_EQ(a.required, b.required);
        EXPECT_EQ(a.defaultValue, b.defaultValue);
        EXPECT_EQ(a.defaultMode, b.defaultMode);
        EXPECT_EQ(a.description, b.description);
    }
}

TEST(SchemaTables, archiveTwinsHaveTheFieldsOfTheirSources)
{
    // Each pair is the archive table followed by its source. An archive table that is meant to
    // differ from its source does not belong in this list.
    const std::pair<QString, QString> twins[] = {
        {u"UdrzbyA"_s, u"Udrzby"_s},
        {u"UdrzbyProfsA"_s, u"UdrzbyProfs"_s},
        {u"UdrzbyPracA"_s, u"UdrzbyPrac"_s},
        {u"DokProvUdrA"_s, u"DokProvUdr"_s},
        {u"PlanOdstavLinA"_s, u"PlanOdstavLin"_s},
        {u"HlaseniMatA"_s, u"HlaseniMat"_s},
        {u"DokumentyHlaA"_s, u"DokumentyHla"_s},
        {u"EWOhlasA"_s, u"EWOhlas"_s},
        {u"ObjHa"_s, u"ObjH"_s},
        {u"ObjRa"_s, u"ObjR"_s},
        {u"SchvalObjA"_s, u"SchvalObj"_s},
        {u"DokumentyObjA"_s, u"DokumentyObj"_s},
        {u"ZakHA"_s, u"ZakH"_s},
        {u"ZakRA"_s, u"ZakR"_s},
        {u"ZakOpA"_s, u"ZakOp"_s},
        {u"ZakVykA"_s, u"ZakVyk"_s},
        {u"ZakMatA"_s, u"ZakMat"_s},
        {u"OperDnyA"_s, u"OperDny"_s},
        {u"OperMesA"_s, u"OperMes"_s},
        {u"LoginA"_s, u"Login"_s},
    };
    for (const auto &[twin, source] : twins) {
        SCOPED_TRACE(twin.toStdString());
        expectSameFields(table(twin), table(source));
    }
    // The comparison alone would still pass if a field vanished from both tables; the fixed count
    // catches that.
    EXPECT_EQ(table(u"UdrzbyA"_s).fields.size(), 99u);
}

// A copy that names a field or index its source no longer has must fail when
// the schema is built, not silently keep the old shape.
TEST(SchemaTables, aDerivedCopyRefusesNamesItsSourceLacks)
{
    using core::schema::tables::DerivedFields;
    using core::schema::tables::str;
    const std::vector<FieldDef> source{str(u"A"_s, 1), str(u"B"_s, 1), str(u"C"_s, 1)};
    // Has a name and no key fields, which is enough for a search by name.
    IndexDef byA;
    byA.name = u"byA"_s;
    // Each case builds its own DerivedFields and names X, which is not among A, B and C. A method
    // that looks a field up by name should get a case here.
    const std::function<void()> cases[] = {
        [&] { DerivedFields(source).from(u"X"_s); },
        [&] { DerivedFields(source).before(u"X"_s); },
        [&] { DerivedFields(source).without(u"X"_s); },
        [&] { DerivedFields(source).optional(u"X"_s); },
        [&] { DerivedFields(source).withoutDefault(u"X"_s); },
        [&] { DerivedFields(source).resized(u"X"_s, 1); },
        [&] { DerivedFields(source).retyped(u"X"_s, FieldType::Integer); },
        [&] { DerivedFields(source).described(u"X"_s, {}); },
        [&] { DerivedFields(source).insertBefore(u"X"_s, {}); },
        [&] { core::schema::tables::indicesBefore({byA}, u"byX"_s); },
    };
    for (size_t i = 0; i < std::size(cases); ++i) {
        SCOPED_TRACE(i);
        // Not finding the name is an error in the definitions, not in the data, hence logic_error.
        EXPECT_THROW(cases[i](), std::logic_error);
    }

    // The lower-case b finds B, so names are matched without case. from() drops what stands before
    // it, leaving B and C, and N then goes in ahead of C: the result is B, N, C.
    const std::vector<FieldDef> kept =
        DerivedFields(source).from(u"b"_s).insertBefore(u"C"_s, {str(u"N"_s, 1)});
    ASSERT_EQ(kept.size(), 3u);
    EXPECT_EQ(kept[0].name, u"B"_s);
    EXPECT_EQ(kept[1].name, u"N"_s);
    EXPECT_EQ(kept[2].name, u"C"_s);
}

} // namespace
