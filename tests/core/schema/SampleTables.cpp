#include "SampleTables.h"

namespace sampletables {

using namespace core::schema;
using namespace Qt::StringLiterals;
using core::db::Collation;

FieldDef field(const QString &name, FieldType type, int size)
{
    FieldDef f;
    f.name = name;
    f.type = type;
    f.size = size;
    return f;
}

IndexKeyField key(const QString &name, Collation collation)
{
    return {.field = name, .descending = false, .nullsLast = false, .collation = collation};
}

namespace {

FieldDef required(FieldDef f)
{
    f.required = true;
    return f;
}

FieldDef withDefault(FieldDef f, QVariant value, DefaultMode mode = DefaultMode::OnInsert)
{
    f.defaultValue = std::move(value);
    f.defaultMode = mode;
    return f;
}

CascadeDef cascade(const QString &detail, const QString &index, std::vector<QString> owner)
{
    return {.detailTable = detail,
            .detailIndex = index,
            .ownerFields = std::move(owner),
            .cascadeUpdate = true};
}

const auto ss = Collation::CzechStringSort;

} // namespace

TableDef param()
{
    return {.name = u"Param"_s,
            .fields = {field(u"AdrKod"_s, FieldType::String, 10),
                       field(u"Verze"_s, FieldType::String, 6),
                       field(u"DatVer"_s, FieldType::DateTime),
                       withDefault(field(u"UpgProc"_s, FieldType::Byte), 0),
                       withDefault(field(u"JazMutUpg"_s, FieldType::Boolean), false)},
            .indices = {},
            .cascades = {},
            .blockSize = 4096,
            .description = {}};
}

TableDef udrzby()
{
    return {.name = u"Udrzby"_s,
            .fields = {required(field(u"EvidCisloStroje"_s, FieldType::String, 15)),
                       field(u"DruhUdrzby"_s, FieldType::String, 25),
                       field(u"ProfPC"_s, FieldType::Word32),
                       field(u"Datum"_s, FieldType::DateTime),
                       field(u"Naklady"_s, FieldType::Currency),
                       field(u"CisPracPri"_s, FieldType::String, 45),
                       field(u"ID"_s, FieldType::AutoInc)},
            .indices = {{.name = u"byDefault"_s,
                         .unique = true,
                         .fields = {key(u"EvidCisloStroje"_s, ss), key(u"DruhUdrzby"_s, ss),
                                    key(u"ProfPC"_s)}}},
            .cascades = {cascade(u"UdrzbyMat"_s, u"byDefault"_s,
                                 {u"EvidCisloStroje"_s, u"DruhUdrzby"_s, u"ProfPC"_s}),
                         cascade(u"UdrzbyProfs"_s, u"byDefault"_s,
                                 {u"EvidCisloStroje"_s, u"DruhUdrzby"_s, u"ProfPC"_s})},
            .blockSize = 4096,
            .description = {}};
}

TableDef udrzbyProfs()
{
    return {
        .name = u"UdrzbyProfs"_s,
        .fields = {field(u"EvidCisloStroje"_s, FieldType::String, 15),
                   field(u"DruhUdrzby"_s, FieldType::String, 25),
                   field(u"ProfPC"_s, FieldType::Word32),
                   field(u"KodProfs"_s, FieldType::String, 10),
                   field(u"Hodiny"_s, FieldType::Float)},
        .indices = {{.name = u"byDefault"_s,
                     .unique = false,
                     .fields = {key(u"EvidCisloStroje"_s, ss), key(u"DruhUdrzby"_s, ss),
                                key(u"ProfPC"_s), key(u"KodProfs"_s)}}},
        .cascades = {cascade(u"UdrzbyPrac"_s, u"byDefault"_s,
                             {u"EvidCisloStroje"_s, u"DruhUdrzby"_s, u"ProfPC"_s, u"KodProfs"_s})},
        .blockSize = 4096,
        .description = {}};
}

TableDef udrzbyPrac()
{
    return {.name = u"UdrzbyPrac"_s,
            .fields = {field(u"IDstroje"_s, FieldType::String, 15),
                       field(u"IDprof"_s, FieldType::String, 25),
                       field(u"ProfPC"_s, FieldType::Word32),
                       field(u"KodProfs"_s, FieldType::String, 10),
                       field(u"OsobniCislo"_s, FieldType::String, 10)},
            .indices = {{.name = u"byDefault"_s,
                         .unique = false,
                         .fields = {key(u"IDstroje"_s, ss), key(u"IDprof"_s, ss), key(u"ProfPC"_s),
                                    key(u"KodProfs"_s)}}},
            .cascades = {},
            .blockSize = 4096,
            .description = {}};
}

TableDef udrzbyMat()
{
    return {.name = u"UdrzbyMat"_s,
            .fields = {field(u"EvidCisloStroje"_s, FieldType::String, 15),
                       field(u"DruhUdrzby"_s, FieldType::String, 25),
                       field(u"ProfPC"_s, FieldType::Word32),
                       field(u"KodMat"_s, FieldType::String, 40)},
            .indices = {{.name = u"byDefault"_s,
                         .unique = false,
                         .fields = {key(u"EvidCisloStroje"_s, ss), key(u"DruhUdrzby"_s, ss),
                                    key(u"ProfPC"_s)}}},
            .cascades = {},
            .blockSize = 4096,
            .description = {}};
}

TableDef stupneUdrzby()
{
    return {.name = u"StupneUdrzby"_s,
            .fields = {required(field(u"Nazev"_s, FieldType::String, 25)),
                       field(u"ImplHodin"_s, FieldType::Float)},
            .indices = {{.name = u"byNazevAsc"_s, .unique = true, .fields = {key(u"Nazev"_s)}}},
            .cascades = {cascade(u"StupneUdrzbyProfs"_s, u"byDefault"_s, {u"Nazev"_s})},
            .blockSize = 4096,
            .description = {}};
}

TableDef stupneUdrzbyProfs()
{
    return {
        .name = u"StupneUdrzbyProfs"_s,
        .fields = {field(u"Nazev"_s, FieldType::String, 25),
                   field(u"KodProfs"_s, FieldType::String, 10)},
        .indices = {{.name = u"byDefault"_s,
                     .unique = true,
                     .fields = {key(u"Nazev"_s), key(u"KodProfs"_s)}}},
        .cascades = {cascade(u"StupneUdrzbyPrac"_s, u"byDefault"_s, {u"Nazev"_s, u"KodProfs"_s})},
        .blockSize = 4096,
        .description = {}};
}

TableDef stupneUdrzbyPrac()
{
    return {.name = u"StupneUdrzbyPrac"_s,
            .fields = {field(u"IDprof"_s, FieldType::String, 25),
                       field(u"KodProfs"_s, FieldType::String, 10),
                       field(u"OsobniCislo"_s, FieldType::String, 10)},
            .indices = {{.name = u"byDefault"_s,
                         .unique = false,
                         .fields = {key(u"IDprof"_s), key(u"KodProfs"_s), key(u"OsobniCislo"_s)}}},
            .cascades = {},
            .blockSize = 4096,
            .description = {}};
}

TableDef matCis()
{
    return {.name = u"MatCis"_s,
            .fields = {required(field(u"KodMat"_s, FieldType::String, 40)),
                       field(u"NazevMat"_s, FieldType::String, 100)},
            .indices = {{.name = u"byKodMat"_s, .unique = true, .fields = {key(u"KodMat"_s, ss)}}},
            .cascades = {cascade(u"Soucasti"_s, u"byKodMat"_s, {u"KodMat"_s})},
            .blockSize = 4096,
            .description = {}};
}

TableDef soucasti()
{
    return {.name = u"Soucasti"_s,
            .fields = {field(u"EvidCisloStroje"_s, FieldType::String, 15),
                       required(field(u"EvidCislo"_s, FieldType::String, 40)),
                       required(field(u"Nazev"_s, FieldType::String, 100))},
            .indices = {{.name = u"byNazevMat"_s, .unique = false, .fields = {key(u"Nazev"_s, ss)}},
                        {.name = u"byKodMat"_s,
                         .unique = false,
                         .fields = {key(u"EvidCislo"_s, ss), key(u"EvidCisloStroje"_s)}}},
            .cascades = {},
            .blockSize = 4096,
            .description = {}};
}

TableDef filtrPager()
{
    return {.name = u"FiltrPager"_s,
            .fields = {required(field(u"PorFP"_s, FieldType::Word16)),
                       field(u"Nazev"_s, FieldType::String, 60)},
            .indices = {{.name = u"byDefault"_s, .unique = true, .fields = {key(u"PorFP"_s)}}},
            .cascades = {cascade(u"SznPager"_s, u"byPorFP"_s, {u"PorFP"_s})},
            .blockSize = 4096,
            .description = {}};
}

TableDef filtrDenikDg()
{
    return {.name = u"FiltrDenikDg"_s,
            .fields = {required(field(u"Por"_s, FieldType::Word16)),
                       field(u"Nazev"_s, FieldType::String, 60)},
            .indices = {{.name = u"byDefault"_s, .unique = true, .fields = {key(u"Por"_s)}}},
            .cascades = {cascade(u"SznPager"_s, u"byPorFP"_s, {u"Por"_s})},
            .blockSize = 4096,
            .description = {}};
}

TableDef sznPager()
{
    return {.name = u"SznPager"_s,
            .fields = {field(u"CisPager"_s, FieldType::String, 7),
                       withDefault(required(field(u"PorFP"_s, FieldType::Word16)), 0)},
            .indices = {{.name = u"byPorFP"_s,
                         .unique = false,
                         .fields = {key(u"PorFP"_s), key(u"CisPager"_s)}}},
            .cascades = {},
            .blockSize = 4096,
            .description = {}};
}

std::vector<TableDef> all()
{
    return {param(),     udrzby(),       udrzbyProfs(),       udrzbyPrac(),
            udrzbyMat(), stupneUdrzby(), stupneUdrzbyProfs(), stupneUdrzbyPrac(),
            matCis(),    soucasti(),     filtrPager(),        filtrDenikDg(),
            sznPager()};
}

} // namespace sampletables
