/*
 * Describes the register of extra data items to the common register kit. rows makes the StrExUd
 * dataset and adds the machine's own data as lookup fields; declaration then names those fields
 * beside the table's own as grid columns, so the dataset has to come from rows first and the names
 * in both must agree. valueField stands apart and maps an item's format to the column that holds
 * its value.
 */
#include "machines/registers/ExtraDataRegister.h"

#include "core/app/AppContext.h"
#include "core/data/DataModules.h"
#include "core/data/TableDataset.h"
#include "core/modules/TDMLookUp.h"
#include "ui/kit/FrameRegister.h"

#include <QCoreApplication>

using namespace Qt::StringLiterals;

namespace machines::registers {

std::unique_ptr<core::data::TableDataset> ExtraDataRegister::rows(core::AppContext &context)
{
    using core::data::FieldType;
    core::data::DataModules &modules = *context.modules;
    // The order name byDefault is the one declaration pairs with EvidCisStroje, so both have to
    // change together.
    auto rows =
        ui::kit::FrameRegister::rows(context, u"StrExUd"_s, u"tblStrExUdAll"_s, u"byDefault"_s);
    core::data::TableDataset &machines = modules.get<core::modules::TDMLookUp>().fftStrojeLU;
    // One entry per lookup: the new field's name, type and size, then the machine field it shows.
    // Typ1Calc, for instance, becomes a text of size 4 filled from the machine's Typ1. The Integer
    // entries need no length and give 0.
    const struct
    {
        const char16_t *name;
        FieldType type;
        int size;
        const char16_t *field;
    } looked[] = {
        {u"NazevStrojeLookUp", FieldType::String, 50, u"Nazev"},
        {u"NaklStrediskoCalc", FieldType::String, 10, u"NaklStredisko"},
        {u"ZodOsobaStrojCalc", FieldType::Integer, 0, u"ZodOsobaStroj"},
        {u"Typ1Calc", FieldType::String, 4, u"Typ1"},
        {u"Typ2Calc", FieldType::String, 4, u"Typ2"},
        {u"Typ3Calc", FieldType::String, 4, u"Typ3"},
        {u"Typ4Calc", FieldType::String, 4, u"Typ4"},
        {u"Str01Calc", FieldType::String, 40, u"Str01"},
        {u"ZodOsobaSafetyCalc", FieldType::Integer, 0, u"ZodOsobaSafety"},
        {u"RizikoCalc", FieldType::String, 10, u"Riziko"},
    };
    // Each is resolved through the item's EvidCisStroje, so the machine data follows the row
    // without being stored in StrExUd.
    for (const auto &field : looked)
        rows->addLookupField(QString::fromUtf16(field.name), field.type, field.size, machines,
                             u"EvidCisStroje"_s, QString::fromUtf16(field.field));
    return rows;
}

// Compared exactly, case included: "Link" gives hLink, while "link" gives an empty string, so a
// caller has to test for an empty name before reading a field by it.
QString ExtraDataRegister::valueField(const QString &format)
{
    static const struct
    {
        const char16_t *format;
        const char16_t *field;
    } fields[] = {{u"Num", u"hNum"},        {u"Boolean", u"hBool"}, {u"Date", u"hDate"},
                  {u"String40", u"hStr40"}, {u"Memo", u"hMemo"},    {u"Link", u"hLink"}};
    for (const auto &known : fields)
        if (format == QString::fromUtf16(known.format))
            return QString::fromUtf16(known.field);
    return {};
}

// The declaration holds a plain pointer to rows, which stays owned by the caller and must live as
// long as the declaration is used.
ui::kit::RegisterDeclaration ExtraDataRegister::declaration(core::data::TableDataset &rows)
{
    ui::kit::RegisterDeclaration d;
    d.formName = formName;
    d.master = &rows;
    d.keyField = u"EvidCisStroje"_s;
    // Captions are only marked for translation here, so this has to equal the context in each
    // QT_TRANSLATE_NOOP, otherwise the later lookup misses them.
    d.context = "machines::registers::ExtraDataRegister";
    d.tabs = {ui::kit::RegisterTab{
        .name = listTab,
        .caption = QT_TRANSLATE_NOOP("machines::registers::ExtraDataRegister", " Údaje strojů"),
        .datasets = {&rows}}};
    // A column gives field, title and width, in that order. The further values of JePorDoOkna are
    // positional too, so its empty braces only hold the place before the final false that hides
    // it. Designated members must stay in the order the struct declares them, or the code does not
    // compile. Each sort entry pairs a field with the name of its order in the dataset.
    d.list = ui::kit::FrameRegister::withBar({
        .page = listTab,
        .grid = u"SMDBGrid1"_s,
        .columns =
            {{u"EvidCisStroje"_s,
              QT_TRANSLATE_NOOP("machines::registers::ExtraDataRegister", "Evid.č."), 12},
             {u"NazevStrojeLookUp"_s,
              QT_TRANSLATE_NOOP("machines::registers::ExtraDataRegister", "Název stroje"), 25},
             {u"SkupUdaju"_s,
              QT_TRANSLATE_NOOP("machines::registers::ExtraDataRegister", "Skupina údajů"), 10},
             {u"KodUdaje"_s,
              QT_TRANSLATE_NOOP("machines::registers::ExtraDataRegister", "Kód údaje"), 12},
             {u"NazevUdaje"_s,
              QT_TRANSLATE_NOOP("machines::registers::ExtraDataRegister", "Název údaje"), 25},
             {u"Format"_s, QT_TRANSLATE_NOOP("machines::registers::ExtraDataRegister", "Formát"),
              8},
             {u"hNum"_s,
              QT_TRANSLATE_NOOP("machines::registers::ExtraDataRegister", "Číselná hodnota"), 8},
             {u"hBool"_s, QT_TRANSLATE_NOOP("machines::registers::ExtraDataRegister", "Ano/Ne"), 5},
             {u"hDate"_s, QT_TRANSLATE_NOOP("machines::registers::ExtraDataRegister", "Datum"), 10},
             {u"hStr40"_s, QT_TRANSLATE_NOOP("machines::registers::ExtraDataRegister", "Text"), 20},
             {u"hMemo"_s,
              QT_TRANSLATE_NOOP("machines::registers::ExtraDataRegister", "Dlouhý text"), 20},
             {u"hLink"_s, QT_TRANSLATE_NOOP("machines::registers::ExtraDataRegister", "Odkaz"), 25},
             {u"NaklStrediskoCalc"_s,
              QT_TRANSLATE_NOOP("machines::registers::ExtraDataRegister", "Nákl.středisko"), 10},
             {u"ZodOsobaStrojCalc"_s,
              QT_TRANSLATE_NOOP("machines::registers::ExtraDataRegister", "Zodp.osoba stroj"), 8},
             {u"Typ1Calc"_s, QT_TRANSLATE_NOOP("machines::registers::ExtraDataRegister", "Typ1"),
              5},
             {u"Typ2Calc"_s, QT_TRANSLATE_NOOP("machines::registers::ExtraDataRegister", "Typ2"),
              5},
             {u"Typ3Calc"_s, QT_TRANSLATE_NOOP("machines::registers::ExtraDataRegister", "Typ3"),
              5},
             {u"Typ4Calc"_s, QT_TRANSLATE_NOOP("machines::registers::ExtraDataRegister", "Typ4"),
              5},
             {u"Str01Calc"_s, QT_TRANSLATE_NOOP("machines::registers::ExtraDataRegister", "Str01"),
              15},
             {u"ZodOsobaSafetyCalc"_s,
              QT_TRANSLATE_NOOP("machines::registers::ExtraDataRegister", "Zodp.osoba safety"), 8},
             // Kept for the user's layout, not shown at first.
             {u"JePorDoOkna"_s,
              QT_TRANSLATE_NOOP("machines::registers::ExtraDataRegister", "Pořadí v okně"),
              5,
              {},
              false},
             {u"RizikoCalc"_s,
              QT_TRANSLATE_NOOP("machines::registers::ExtraDataRegister", "Riziko"), 8}},
        .designReadOnly = true,
        .sort = {{u"EvidCisStroje"_s, u"byDefault"_s}, {u"KodUdaje"_s, u"byKod&EvidCis"_s}},
        .locateField = u"EvidCisStroje"_s,
        .locateTitle = QT_TRANSLATE_NOOP("machines::registers::ExtraDataRegister", "Evid.č."),
        .cellsMoveLocate = true,
        .okInPicker = true,
    });
    // Only finding, export and closing are switched on; RepairStatesRegister also sets printing
    // and a jump button.
    d.frame = {.columnFind = true, .exports = true, .closeButton = true};
    return d;
}

} // namespace machines::registers
