/*
 * Builds the two halves of a read-only list over UkonyUdrzby: the dataset and the declaration that
 * describes its tab, grid, sorting, printing and jump. The caller first gets the dataset from
 * rows, which adds three machine values as lookup fields, and then hands it to declaration, whose
 * columns name those fields. Nothing is read or drawn by the declaration itself; it is plain data
 * built from field names, so a name changed in one half must be changed in the other.
 */
#include "maintenance/registers/PerformedTasksRegister.h"

#include "core/app/AppContext.h"
#include "core/data/DataModules.h"
#include "core/data/TableDataset.h"
#include "core/modules/TDMLookUp.h"
#include "ui/kit/FrameRegister.h"

#include <QCoreApplication>

using namespace Qt::StringLiterals;

namespace maintenance::registers {

// Ownership of the dataset passes to the caller. It is opened on the byDefault index, the same one
// the list's IDstroje sort uses.
std::unique_ptr<core::data::TableDataset> PerformedTasksRegister::rows(core::AppContext &context)
{
    using core::data::FieldType;
    core::data::DataModules &modules = *context.modules;
    auto rows = ui::kit::FrameRegister::rows(context, u"UkonyUdrzby"_s, u"tblUkonyUdrzbyAll"_s,
                                             u"byDefault"_s);
    // This dataset belongs to the lookup module and is only referred to here, not copied for the
    // register.
    core::data::TableDataset &machines = modules.get<core::modules::TDMLookUp>().fftStrojeLU;
    // The three lookups share the key IDstroje and differ only in the field they fetch. The Calc
    // suffix gives the results names of their own, and the column list must use these names, not
    // Str05 or Str01.
    rows->addLookupField(u"Str05calc"_s, FieldType::String, 40, machines, u"IDstroje"_s,
                         u"Str05"_s);
    rows->addLookupField(u"Str01calc"_s, FieldType::String, 40, machines, u"IDstroje"_s,
                         u"Str01"_s);
    rows->addLookupField(u"JineEvidCisloCalc"_s, FieldType::String, 15, machines, u"IDstroje"_s,
                         u"JineEvidCislo"_s);
    return rows;
}

// The declaration keeps a pointer to rows, both as master and in the tab, so the dataset must
// outlive it. The jump is taken by value and moved on into the frame.
ui::kit::RegisterDeclaration PerformedTasksRegister::declaration(core::data::TableDataset &rows,
                                                                 std::function<void()> jump)
{
    ui::kit::RegisterDeclaration d;
    d.formName = formName;
    d.master = &rows;
    d.keyField = u"IDstroje"_s;
    // QT_TRANSLATE_NOOP only marks a text for translation and returns it unchanged; the lookup
    // happens later under a context. This string must therefore equal the context written in the
    // macros below, or the captions stay untranslated.
    d.context = "maintenance::registers::PerformedTasksRegister";
    // The tab's name is the same listTab that the list gives as its page, which ties the grid to
    // this tab.
    d.tabs = {ui::kit::RegisterTab{
        .name = listTab,
        .caption = QT_TRANSLATE_NOOP("maintenance::registers::PerformedTasksRegister", " Úkony"),
        .datasets = {&rows}}};
    // Each column gives field, caption and width, and RealMin adds a final false that hides it at
    // first. The sort entries pair a column with the index that orders it, so a further sortable
    // column needs an index of its own: IDstroje goes with byDefault, KodUkon with byKodUkon.
    d.list = ui::kit::FrameRegister::withBar({
        .page = listTab,
        .grid = u"SMDBGrid2"_s,
        .columns =
            {{u"IDstroje"_s,
              QT_TRANSLATE_NOOP("maintenance::registers::PerformedTasksRegister", "Evid.č."), 12},
             {u"IDprof"_s,
              QT_TRANSLATE_NOOP("maintenance::registers::PerformedTasksRegister", "Druh údržby"),
              15},
             {u"ProfPC"_s,
              QT_TRANSLATE_NOOP("maintenance::registers::PerformedTasksRegister", "PC"), 5},
             {u"KodUkon"_s,
              QT_TRANSLATE_NOOP("maintenance::registers::PerformedTasksRegister", "Úkon"), 10},
             {u"NazevUkon"_s,
              QT_TRANSLATE_NOOP("maintenance::registers::PerformedTasksRegister", "Název"), 30},
             {u"Format"_s,
              QT_TRANSLATE_NOOP("maintenance::registers::PerformedTasksRegister", "Formát"), 8},
             {u"hNum"_s,
              QT_TRANSLATE_NOOP("maintenance::registers::PerformedTasksRegister",
                                "Číselná hodnota"),
              8},
             {u"hBool"_s,
              QT_TRANSLATE_NOOP("maintenance::registers::PerformedTasksRegister", "Ano/Ne"), 5},
             {u"hDate"_s,
              QT_TRANSLATE_NOOP("maintenance::registers::PerformedTasksRegister", "Datum hodnoty"),
              10},
             {u"hStr40"_s,
              QT_TRANSLATE_NOOP("maintenance::registers::PerformedTasksRegister", "Text"), 20},
             {u"hMemo"_s,
              QT_TRANSLATE_NOOP("maintenance::registers::PerformedTasksRegister", "Dlouhý text"),
              20},
             {u"PorHlas"_s,
              QT_TRANSLATE_NOOP("maintenance::registers::PerformedTasksRegister", "Hlášení"), 7},
             {u"Pozn"_s,
              QT_TRANSLATE_NOOP("maintenance::registers::PerformedTasksRegister", "Poznámka"), 20},
             {u"Datum"_s,
              QT_TRANSLATE_NOOP("maintenance::registers::PerformedTasksRegister", "Datum"), 10},
             {u"Str01calc"_s,
              QT_TRANSLATE_NOOP("maintenance::registers::PerformedTasksRegister", "Str01"), 15},
             {u"Str05calc"_s,
              QT_TRANSLATE_NOOP("maintenance::registers::PerformedTasksRegister", "Str05"), 15},
             {u"JineEvidCisloCalc"_s,
              QT_TRANSLATE_NOOP("maintenance::registers::PerformedTasksRegister", "Jiné evid.č."),
              12},
             // Kept for the user's layout, not shown at first.
             {u"RealMin"_s,
              QT_TRANSLATE_NOOP("maintenance::registers::PerformedTasksRegister",
                                "Skutečné minuty"),
              8,
              {},
              false}},
        .designReadOnly = true,
        .sort = {{u"IDstroje"_s, u"byDefault"_s}, {u"KodUkon"_s, u"byKodUkon"_s}},
        .locateField = u"IDstroje"_s,
        .locateTitle =
            QT_TRANSLATE_NOOP("maintenance::registers::PerformedTasksRegister", "Evid.č."),
        .okInPicker = false,
    });
    // The print has its own shorter column list with its own widths, so a change to the grid's
    // columns does not reach it: IDstroje is 12 wide in the list and 22 here. The eight widths add
    // up to 242, which matters when a column is added or widened. The period works on Datum, the
    // task's day, and not on hDate, which is a recorded result; Datum itself is not among the
    // printed columns. The jump is moved out of the parameter, which must not be used after this
    // statement.
    d.frame = {
        .periodField = u"Datum"_s,
        .reportKey = reportKey,
        .printTitle = QT_TRANSLATE_NOOP("maintenance::registers::PerformedTasksRegister",
                                        "Evidence provedených údržeb - ÚKONY"),
        .print = ui::kit::FramePrint::FilterRestored,
        .printColumns =
            {{u"IDstroje"_s,
              QT_TRANSLATE_NOOP("maintenance::registers::PerformedTasksRegister", "Evid.č."), 22},
             {u"IDprof"_s,
              QT_TRANSLATE_NOOP("maintenance::registers::PerformedTasksRegister", "Druh údržby"),
              30},
             {u"ProfPC"_s,
              QT_TRANSLATE_NOOP("maintenance::registers::PerformedTasksRegister", "PC"), 10},
             {u"KodUkon"_s,
              QT_TRANSLATE_NOOP("maintenance::registers::PerformedTasksRegister", "Úkon"), 22},
             {u"NazevUkon"_s,
              QT_TRANSLATE_NOOP("maintenance::registers::PerformedTasksRegister", "Název"), 70},
             {u"hNum"_s,
              QT_TRANSLATE_NOOP("maintenance::registers::PerformedTasksRegister",
                                "Číselná hodnota"),
              18},
             {u"hDate"_s,
              QT_TRANSLATE_NOOP("maintenance::registers::PerformedTasksRegister", "Datum hodnoty"),
              20},
             {u"hStr40"_s,
              QT_TRANSLATE_NOOP("maintenance::registers::PerformedTasksRegister", "Text"), 50}},
        .columnFind = true,
        .exports = true,
        .closeButton = true,
        .jump = {.button = u"LMDButton1"_s,
                 .caption =
                     QT_TRANSLATE_NOOP("maintenance::registers::PerformedTasksRegister", "Údržby"),
                 .hint = QT_TRANSLATE_NOOP("maintenance::registers::PerformedTasksRegister",
                                           "Odskok na podrobný zápis provedené údržby"),
                 .run = std::move(jump)},
    };
    return d;
}

} // namespace maintenance::registers
