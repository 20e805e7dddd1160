/*
 * Builds the dataset and the declaration of a read-only list of planned professions from
 * PlanProfs. The dataset comes first and gains the profession's name, the machine's name and the
 * plan's priority as lookup fields; the declaration then refers to these by name in its columns.
 * Inside the declaration the list has to be filled before the frame, because the print takes its
 * columns from the finished list.
 */
#include "maintenance/registers/PlannedProfessionsRegister.h"

#include "core/app/AppContext.h"
#include "core/data/DataModules.h"
#include "core/data/TableDataset.h"
#include "core/modules/TDMLookUp.h"
#include "ui/kit/FrameRegister.h"

#include <QCoreApplication>

using namespace Qt::StringLiterals;

namespace maintenance::registers {

// The caller owns the result. Its opening index, byKodProfs&Datum, is also the one behind the
// list's KodProfs sort.
std::unique_ptr<core::data::TableDataset>
PlannedProfessionsRegister::rows(core::AppContext &context)
{
    using core::data::FieldType;
    core::data::DataModules &modules = *context.modules;
    auto rows = ui::kit::FrameRegister::rows(context, u"PlanProfs"_s, u"tblPlanProfsAll"_s,
                                             u"byKodProfs&Datum"_s);
    // Changes only how the hours are shown, with two decimals and at least one digit before them;
    // the stored value keeps its precision.
    rows->field(u"Hodiny"_s).setDisplayFormat(u"0.00"_s);
    auto &lookUp = modules.get<core::modules::TDMLookUp>();
    // The three lookups read from three different datasets of the same module, each with its own
    // key, so a row can have a machine name and yet no profession name.
    rows->addLookupField(u"NazevProfsCalc"_s, FieldType::String, 30, lookUp.nxProfeseLU,
                         u"KodProfs"_s, u"NazevProfs"_s);
    rows->addLookupField(u"NazevStrojeCalc"_s, FieldType::String, 50, lookUp.fftStrojeLU,
                         u"IDstroje"_s, u"Nazev"_s);
    // The priority belongs to a plan entry, not to a machine, so the key takes three fields,
    // separated by semicolons; IDstroje alone could match several entries with different
    // priorities.
    rows->addLookupField(u"PriorCalc"_s, FieldType::String, 3, lookUp.nxPlanLU2,
                         u"IDstroje;IDprof;ProfPC"_s, u"Prior"_s);
    return rows;
}

// Takes no jump, and the frame below sets neither a jump nor a period field. The dataset is held
// by pointer and must outlive the declaration.
ui::kit::RegisterDeclaration PlannedProfessionsRegister::declaration(core::data::TableDataset &rows)
{
    ui::kit::RegisterDeclaration d;
    d.formName = formName;
    d.master = &rows;
    d.keyField = u"KodProfs"_s;
    // Has to be the same text as the context in the macros below, since the captions are stored
    // untranslated and looked up under it later.
    d.context = "maintenance::registers::PlannedProfessionsRegister";
    d.tabs = {ui::kit::RegisterTab{
        .name = listTab,
        .caption =
            QT_TRANSLATE_NOOP("maintenance::registers::PlannedProfessionsRegister", " Profese"),
        .datasets = {&rows}}};
    // The order of the first nine columns matters beyond the grid: the print picks them by
    // position. A new column placed among them would shift what is printed, while one added after
    // Hodiny would not.
    d.list = ui::kit::FrameRegister::withBar({
        .page = listTab,
        .grid = u"SMDBGrid2"_s,
        .columns =
            {{u"KodProfs"_s,
              QT_TRANSLATE_NOOP("maintenance::registers::PlannedProfessionsRegister",
                                "Kód profese"),
              8},
             {u"NazevProfsCalc"_s,
              QT_TRANSLATE_NOOP("maintenance::registers::PlannedProfessionsRegister",
                                "Název profese"),
              20},
             {u"Datum"_s,
              QT_TRANSLATE_NOOP("maintenance::registers::PlannedProfessionsRegister", "Datum"), 10},
             {u"IDstroje"_s,
              QT_TRANSLATE_NOOP("maintenance::registers::PlannedProfessionsRegister", "Evid.č."),
              12},
             {u"NazevStrojeCalc"_s,
              QT_TRANSLATE_NOOP("maintenance::registers::PlannedProfessionsRegister",
                                "Název stroje"),
              25},
             {u"IDprof"_s,
              QT_TRANSLATE_NOOP("maintenance::registers::PlannedProfessionsRegister",
                                "Druh údržby"),
              15},
             {u"ProfPC"_s,
              QT_TRANSLATE_NOOP("maintenance::registers::PlannedProfessionsRegister", "PC"), 5},
             {u"PocPrac"_s,
              QT_TRANSLATE_NOOP("maintenance::registers::PlannedProfessionsRegister", "Poč.prac."),
              6},
             {u"Hodiny"_s,
              QT_TRANSLATE_NOOP("maintenance::registers::PlannedProfessionsRegister",
                                "ČlovHodin celkem"),
              10},
             {u"Minuty"_s,
              QT_TRANSLATE_NOOP("maintenance::registers::PlannedProfessionsRegister",
                                "<=> Minuty celkem"),
              10},
             // Kept for the user's layout, not shown at first.
             {u"JeVyb"_s,
              QT_TRANSLATE_NOOP("maintenance::registers::PlannedProfessionsRegister", "Vybráno"),
              4,
              {},
              false},
             {u"PriorCalc"_s,
              QT_TRANSLATE_NOOP("maintenance::registers::PlannedProfessionsRegister", "Priorita"),
              6}},
        .designReadOnly = true,
        .sort = {{u"KodProfs"_s, u"byKodProfs&Datum"_s},
                 {u"Datum"_s, u"byDatum"_s},
                 {u"IDstroje"_s, u"byDatum&"_s}},
        .locateField = u"KodProfs"_s,
        .locateTitle =
            QT_TRANSLATE_NOOP("maintenance::registers::PlannedProfessionsRegister", "Kód profese"),
        .okInPicker = false,
    });
    // The macro returns the literal itself, so the pointer stays valid after this function ends.
    const char *title = QT_TRANSLATE_NOOP("maintenance::registers::PlannedProfessionsRegister",
                                          "Evidence plánování - PROFESE");
    // Columns 0 to 8 run from KodProfs to Hodiny, which leaves Minuty, JeVyb and PriorCalc off the
    // print. They are copies, so doubling their widths afterwards leaves the grid as it was: the
    // machine's name stays 25 in the list and becomes 50 on paper, and the nine together go from
    // 111 to 222.
    d.frame = {
        .reportKey = reportKey,
        .printTitle = title,
        .print = ui::kit::FramePrint::AsFiltered,
        .printColumns = {d.list.columns[0], d.list.columns[1], d.list.columns[2], d.list.columns[3],
                         d.list.columns[4], d.list.columns[5], d.list.columns[6], d.list.columns[7],
                         d.list.columns[8]},
        .columnFind = true,
        .exports = true,
        .closeButton = true,
    };
    // The list's widths are characters; the print's millimetres.
    for (ui::kit::ListColumn &column : d.frame.printColumns)
        column.width *= 2;
    return d;
}

} // namespace maintenance::registers
