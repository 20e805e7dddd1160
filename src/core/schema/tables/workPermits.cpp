/*
 * Builds in-memory definitions of the work permit tables, with no database access of its own. Each
 * helper fills one TableDef with name, description, fields and indices and returns it by value,
 * and workPermitsTables() gathers the results into the list that callers receive. CisPovolenky
 * links the permit table to its workers, contractors and journals, while CisPovolenkyHlas stands
 * apart and is keyed by field code. The helpers share no state, but the change journal derives its
 * columns from the permit definition, so editing the permit's field list also changes that
 * journal.
 */
#include "core/schema/tables/DomainTables.h"

#include "core/schema/tables/DerivedFields.h"
#include "core/schema/tables/FieldBuilder.h"
#include "core/schema/tables/KeyBuilder.h"

// Tables of the database: work permits.

namespace core::schema::tables {

using namespace Qt::StringLiterals;

namespace {

// The order of the field list is part of the contract here. tablePovolenkyHlasIntJou() cuts this
// list at 0_2, so a field declared from there on also lands in the change journal, while one
// placed earlier, among the creation and fixing columns, does not.
TableDef tablePovolenkyHlas()
{
    TableDef t;
    t.name = u"PovolenkyHlas"_s;
    t.description = u"Work permit for failure reports (many numbered check fields)."_s;
    // Set explicitly because this row is far wider than those of the sibling tables, which leave
    // the block size alone. The change journal repeats the value since it carries nearly the same
    // columns; keep the two in step.
    t.blockSize = 8192;
    // Numbered names start with a digit, so SQL has to quote them. Some groups are grids flattened
    // into columns and declared one grid column at a time. The 5_1_n fields form five rows of
    // five: n = 13 gives (13 - 1) / 5 = 2 and (13 - 1) % 5 = 2, the third row and third column,
    // which is a time like 5_1_3 and 5_1_8. The 13_1_n fields step by seven in the same way, so
    // 13_1_1, 13_1_8 and 13_1_15 are the dates of successive rows.
    t.fields = {
        autoInc(u"CisPovolenky"_s),
        str(u"KdoZalozil"_s, 15).required(),
        dateTime(u"KdyZalozil"_s).required(),
        boolean(u"JeFix"_s).def(false),
        str(u"KdoFix"_s, 15),
        dateTime(u"KdyFix"_s),
        int16(u"PocHlas"_s),
        str(u"Poznamka"_s, 50),
        boolean(u"JeOdfix"_s).def(false),
        str(u"TypOpr1"_s, 10),
        str(u"TypOpr2"_s, 10),
        str(u"TypOpr3"_s, 10),
        str(u"0_2"_s, 20),
        boolean(u"0_3"_s).def(false),
        boolean(u"0_4"_s).def(false),
        boolean(u"0_5"_s).def(false),
        boolean(u"0_6"_s).def(false),
        boolean(u"0_7"_s).def(false),
        boolean(u"0_8"_s).def(false),
        time(u"0_9_1"_s),
        time(u"0_9_2"_s),
        str(u"0_10"_s, 20),
        boolean(u"1_1"_s).def(false),
        boolean(u"1_2"_s).def(false),
        boolean(u"1_3"_s).def(false),
        boolean(u"1_4"_s).def(false),
        boolean(u"1_5"_s).def(false),
        boolean(u"1_6"_s).def(false),
        boolean(u"1_7"_s).def(false),
        boolean(u"1_8"_s).def(false),
        boolean(u"1_9"_s).def(false),
        boolean(u"1_10"_s).def(false),
        boolean(u"1_11"_s).def(false),
        boolean(u"1_12"_s).def(false),
        boolean(u"1_13"_s).def(false),
        boolean(u"1_14"_s).def(false),
        boolean(u"1_15"_s).def(false),
        boolean(u"1_16"_s).def(false),
        boolean(u"1_17"_s).def(false),
        str(u"1_1_2"_s, 20),
        floating(u"1_2_1"_s),
        str(u"1_2_2"_s, 20),
        str(u"1_3_2"_s, 20),
        str(u"1_4_2"_s, 20),
        floating(u"1_5_1"_s),
        str(u"1_5_2"_s, 20),
        floating(u"1_6_1"_s),
        str(u"1_6_2"_s, 20),
        floating(u"1_7_1"_s),
        str(u"1_7_2"_s, 20),
        str(u"1_8_2"_s, 36),
        str(u"1_9_2"_s, 36),
        str(u"1_10_2"_s, 20),
        byte(u"1_12_2"_s),
        floating(u"1_12_3"_s),
        str(u"1_12_4"_s, 20),
        str(u"1_13_2"_s, 20),
        time(u"1_13_3"_s),
        str(u"1_13_4"_s, 20),
        byte(u"1_14_2"_s),
        byte(u"1_15_2"_s),
        str(u"1_15_3"_s, 20),
        byte(u"1_16_2"_s),
        str(u"1_16_3"_s, 20),
        str(u"1_16_4"_s, 20),
        str(u"1_17_2"_s, 50),
        str(u"2_1"_s, 20),
        boolean(u"2_1_2"_s).def(false),
        str(u"2_2"_s, 20),
        str(u"2_3"_s, 20),
        str(u"2_4"_s, 20),
        str(u"2_5"_s, 20),
        str(u"2_6"_s, 20),
        str(u"2_7"_s, 20),
        str(u"2_8"_s, 50),
        str(u"2_9_1"_s, 36),
        str(u"2_10_1"_s, 36),
        str(u"2_10_4"_s, 36),
        str(u"2_10_7"_s, 36),
        str(u"2_10_2"_s, 20),
        str(u"2_10_5"_s, 20),
        str(u"2_10_8"_s, 20),
        str(u"2_11"_s, 36),
        str(u"4_1"_s, 255),
        str(u"4_2"_s, 36),
        str(u"4_3"_s, 20),
        date(u"4_3_1"_s),
        time(u"4_3_2"_s),
        str(u"4_4"_s, 36),
        str(u"5_1_1"_s, 20),
        str(u"5_1_6"_s, 20),
        str(u"5_1_11"_s, 20),
        str(u"5_1_16"_s, 20),
        str(u"5_1_21"_s, 20),
        date(u"5_1_2"_s),
        date(u"5_1_7"_s),
        date(u"5_1_12"_s),
        date(u"5_1_17"_s),
        date(u"5_1_22"_s),
        time(u"5_1_3"_s),
        time(u"5_1_8"_s),
        time(u"5_1_13"_s),
        time(u"5_1_18"_s),
        time(u"5_1_23"_s),
        str(u"5_1_4"_s, 20),
        str(u"5_1_9"_s, 20),
        str(u"5_1_14"_s, 20),
        str(u"5_1_19"_s, 20),
        str(u"5_1_24"_s, 20),
        floating(u"5_1_5"_s),
        floating(u"5_1_10"_s),
        floating(u"5_1_15"_s),
        floating(u"5_1_20"_s),
        floating(u"5_1_25"_s),
        str(u"6_1"_s, 255),
        str(u"6_2"_s, 36),
        date(u"6_3"_s),
        time(u"6_4"_s),
        str(u"7_1"_s, 255),
        date(u"8_1"_s),
        time(u"8_2"_s),
        str(u"8_3"_s, 36),
        str(u"8_4"_s, 36),
        date(u"9_1"_s),
        time(u"9_2"_s),
        str(u"9_3"_s, 36),
        str(u"9_4"_s, 36),
        date(u"10_1"_s),
        time(u"10_2"_s),
        str(u"10_3"_s, 36),
        str(u"10_4"_s, 36),
        time(u"11_1"_s),
        time(u"11_2"_s),
        str(u"11_3"_s, 36),
        date(u"12_1"_s),
        time(u"12_2"_s),
        str(u"12_3"_s, 255),
        str(u"12_4"_s, 36),
        date(u"13_1_1"_s),
        date(u"13_1_8"_s),
        date(u"13_1_15"_s),
        date(u"13_1_22"_s),
        date(u"13_1_29"_s),
        date(u"13_1_36"_s),
        byte(u"13_1_4"_s),
        byte(u"13_1_11"_s),
        byte(u"13_1_18"_s),
        byte(u"13_1_25"_s),
        byte(u"13_1_32"_s),
        byte(u"13_1_39"_s),
        str(u"13_1_5"_s, 36),
        str(u"13_1_12"_s, 36),
        str(u"13_1_19"_s, 36),
        str(u"13_1_26"_s, 36),
        str(u"13_1_33"_s, 36),
        str(u"13_1_40"_s, 36),
        str(u"13_1_6"_s, 36),
        str(u"13_1_13"_s, 36),
        str(u"13_1_20"_s, 36),
        str(u"13_1_27"_s, 36),
        str(u"13_1_34"_s, 36),
        str(u"13_1_41"_s, 36),
        str(u"13_1_7"_s, 36),
        str(u"13_1_14"_s, 36),
        str(u"13_1_21"_s, 36),
        str(u"13_1_28"_s, 36),
        str(u"13_1_35"_s, 36),
        str(u"13_1_42"_s, 36),
        date(u"13_2_1"_s),
        date(u"13_2_7"_s),
        date(u"13_2_13"_s),
        date(u"13_2_19"_s),
        date(u"13_2_25"_s),
        date(u"13_2_31"_s),
        byte(u"13_2_4"_s),
        byte(u"13_2_10"_s),
        byte(u"13_2_16"_s),
        byte(u"13_2_22"_s),
        byte(u"13_2_28"_s),
        byte(u"13_2_34"_s),
        str(u"13_2_5"_s, 36),
        str(u"13_2_11"_s, 36),
        str(u"13_2_17"_s, 36),
        str(u"13_2_23"_s, 36),
        str(u"13_2_29"_s, 36),
        str(u"13_2_35"_s, 36),
        str(u"13_2_6"_s, 36),
        str(u"13_2_12"_s, 36),
        str(u"13_2_18"_s, 36),
        str(u"13_2_24"_s, 36),
        str(u"13_2_30"_s, 36),
        str(u"13_2_38"_s, 36),
        str(u"14_1"_s, 255),
    };
    // The index itself does not enforce one row per number; distinct values come from CisPovolenky
    // being an autoInc field.
    t.indices = {
        duplicates(u"byDefault"_s, {key(u"CisPovolenky"_s)}),
    };
    return t;
}

// Links workers to a permit by number, with no data of its own. The index accepts duplicates, so
// the same OsobniCislo can stand twice under one CisPovolenky, and code that counts workers must
// allow for that. Leading with CisPovolenky lets the index serve a lookup of all workers of one
// permit.
TableDef tablePovolenkyHlasPrac()
{
    TableDef t;
    t.name = u"PovolenkyHlasPrac"_s;
    t.description = u"Workers on a work permit."_s;
    t.fields = {
        integer(u"CisPovolenky"_s),
        word32(u"OsobniCislo"_s),
    };
    t.indices = {
        duplicates(u"byDefault"_s, {key(u"CisPovolenky"_s), key(u"OsobniCislo"_s)}),
    };
    return t;
}

// Unlike the worker list, the pair of permit and contractor is unique here. A contractor sending
// more people is therefore recorded by raising PocPrac on the existing row, not by adding a second
// row.
TableDef tablePovolenkyHlasPartneri()
{
    TableDef t;
    t.name = u"PovolenkyHlasPartneri"_s;
    t.description = u"Contractors on a work permit (number of workers)."_s;
    t.fields = {
        integer(u"CisPovolenky"_s),
        word32(u"Dodavatel"_s),
        byte(u"PocPrac"_s),
    };
    t.indices = {
        unique(u"byDefault"_s, {key(u"CisPovolenky"_s), key(u"Dodavatel"_s)}),
    };
    return t;
}

// Uniqueness covers code and value together: one CisUdaj may have many Hodnota rows, and the same
// Hodnota may appear under several codes, but an identical pair is refused. Both columns are
// required, so neither half of the key can be left out.
TableDef tableCisPovolenkyHlas()
{
    TableDef t;
    t.name = u"CisPovolenkyHlas"_s;
    t.description =
        u"Value lists (choices) for work-permit fields, one row per field code and value."_s;
    t.fields = {
        str(u"CisUdaj"_s, 20).required(),
        str(u"Hodnota"_s, 100).required(),
    };
    t.indices = {
        unique(u"byDefault"_s, {key(u"CisUdaj"_s), key(u"Hodnota"_s)}),
    };
    return t;
}

// A permit can have many entries here, ordered within the permit by KdyOdfix. That column is not
// required and the index allows duplicates, so entries without a time, or with equal times, can
// coexist.
TableDef tablePovolenkyHlasJou()
{
    TableDef t;
    t.name = u"PovolenkyHlasJou"_s;
    t.description = u"Journal of work permits."_s;
    t.fields = {
        integer(u"CisPovolenky"_s).required(),
        str(u"KdoOdfix"_s, 15),
        dateTime(u"KdyOdfix"_s),
        str(u"KdoFix"_s, 15),
        dateTime(u"KdyFix"_s),
        memo(u"Zmeny"_s),
    };
    t.indices = {
        duplicates(u"byDefault"_s, {key(u"CisPovolenky"_s), key(u"KdyOdfix"_s)}),
    };
    return t;
}

// Reuses the permit's field list, so a new numbered field needs no second declaration here. The
// journal row holds the permit's values in columns of the same name and type.
TableDef tablePovolenkyHlasIntJou()
{
    TableDef t;
    t.name = u"PovolenkyHlasIntJou"_s;
    t.description = u"Change journal of work permits."_s;
    t.blockSize = 8192;
    // Each prepend goes in front of what is already there, so the calls read in reverse of the
    // final order: journal header first, then CisPovolenky, then the permit fields from 0_2 on.
    // CisPovolenky has to be added back because the cut drops it, and it returns as a plain
    // integer: many journal rows may repeat one permit number, which an autoInc column would not
    // suit.
    t.fields = DerivedFields(tablePovolenkyHlas().fields)
                   .from(u"0_2"_s)
                   .prepend({integer(u"CisPovolenky"_s).required()})
                   .prepend(journalHeader(true));
    // ID is not among the permit fields or the prepended CisPovolenky; it arrives with the journal
    // header, so the index depends on that header staying in the list.
    t.indices = {
        unique(u"byDefault"_s, {key(u"ID"_s)}),
    };
    return t;
}

} // namespace

// The helpers have internal linkage, so a table becomes visible to the rest of the program only by
// being pushed here. The reserve matches the six pushes and merely avoids reallocation; a new
// table needs its own push, and a stale count would do no harm.
std::vector<TableDef> workPermitsTables()
{
    std::vector<TableDef> tables;
    tables.reserve(6);
    tables.push_back(tablePovolenkyHlas());
    tables.push_back(tablePovolenkyHlasPrac());
    tables.push_back(tablePovolenkyHlasPartneri());
    tables.push_back(tableCisPovolenkyHlas());
    tables.push_back(tablePovolenkyHlasJou());
    tables.push_back(tablePovolenkyHlasIntJou());
    return tables;
}

} // namespace core::schema::tables
