/*
 * Describes the register of repairs and non-stepped maintenance to the common register kit. rows
 * makes the StrojeProf dataset with the machine's name looked up beside it; declaration lays out
 * the list, the printed report and the button that runs the jump handed in by the caller. The
 * dataset comes first, as declaration points at it and shows its lookup field by name.
 */
#include "machines/registers/RepairStatesRegister.h"

#include "core/app/AppContext.h"
#include "core/data/DataModules.h"
#include "core/data/TableDataset.h"
#include "core/modules/TDMLookUp.h"
#include "ui/kit/FrameRegister.h"

#include <QCoreApplication>

using namespace Qt::StringLiterals;

namespace machines::registers {

namespace {

// Serves d.context only. QT_TRANSLATE_NOOP needs the literal itself, because the translation tools
// read the source text, so a new context name has to be changed there as well.
constexpr const char *texts = "machines::registers::RepairStatesRegister";

// Columns shown under their field's name.
ui::kit::ListColumn named(const char16_t *field, const char *title, int width)
{
    // The remaining column members keep their defaults, so a column that needs more than these
    // three has to be written out in full.
    return {QString::fromUtf16(field), title, width};
}

} // namespace

std::unique_ptr<core::data::TableDataset> RepairStatesRegister::rows(core::AppContext &context)
{
    core::data::DataModules &modules = *context.modules;
    auto rows = ui::kit::FrameRegister::rows(context, u"StrojeProf"_s, u"tblStrojeProfAll"_s,
                                             u"byDefault"_s);
    // Found by the row's EvidCislostroje in the machine lookup table. NazevLookUp is used in both
    // the grid and the printed columns, so a rename has to reach both.
    rows->addLookupField(u"NazevLookUp"_s, core::data::FieldType::String, 50,
                         modules.get<core::modules::TDMLookUp>().fftStrojeLU, u"EvidCislostroje"_s,
                         u"Nazev"_s);
    return rows;
}

// The caller keeps rows alive while the declaration is in use, since only its address is stored.
// jump is taken by value and moved in, so whatever it refers to must live as long too.
ui::kit::RegisterDeclaration RepairStatesRegister::declaration(core::data::TableDataset &rows,
                                                               std::function<void()> jump)
{
    ui::kit::RegisterDeclaration d;
    d.formName = formName;
    d.master = &rows;
    d.keyField = u"EvidCislostroje"_s;
    d.context = texts;
    // The tab's name is also the page of the list below; the shared constant ties the grid to its
    // tab.
    d.tabs = {ui::kit::RegisterTab{
        .name = listTab,
        .caption = QT_TRANSLATE_NOOP("machines::registers::RepairStatesRegister",
                                     " Opravy a Nestupňovité údržby"),
        .datasets = {&rows}}};
    // The widths are on the grid's own scale: the machine's name takes 25 here and 70 in print.
    // EvidCislostroje, IDstupneU, PoslPC and TypUdr are also the fields MachineCardJump::run reads
    // from a row. Unlike the extra data register, this one sets okInPicker to false and offers a
    // single sort order.
    d.list = ui::kit::FrameRegister::withBar({
        .page = listTab,
        .grid = u"SMDBGrid2"_s,
        .columns =
            {named(u"EvidCislostroje",
                   QT_TRANSLATE_NOOP("machines::registers::RepairStatesRegister", "Evid.č."), 12),
             named(u"NazevLookUp",
                   QT_TRANSLATE_NOOP("machines::registers::RepairStatesRegister", "Název"), 25),
             named(u"IDstupneU",
                   QT_TRANSLATE_NOOP("machines::registers::RepairStatesRegister", "Druh údržby"),
                   15),
             named(u"PoslUdrzba",
                   QT_TRANSLATE_NOOP("machines::registers::RepairStatesRegister", "Posl.údržba"),
                   12),
             named(u"Te",
                   QT_TRANSLATE_NOOP("machines::registers::RepairStatesRegister", "Tol.před"), 4),
             named(u"To", QT_TRANSLATE_NOOP("machines::registers::RepairStatesRegister", "Tol.po"),
                   4),
             named(u"TypUdr",
                   QT_TRANSLATE_NOOP("machines::registers::RepairStatesRegister", "Typ údržby"),
                   10),
             named(u"Interval",
                   QT_TRANSLATE_NOOP("machines::registers::RepairStatesRegister", "Interval"), 6),
             named(u"PoslPC",
                   QT_TRANSLATE_NOOP("machines::registers::RepairStatesRegister", "Posl.PC"), 6),
             named(u"PerDg",
                   QT_TRANSLATE_NOOP("machines::registers::RepairStatesRegister", "Perioda diagn."),
                   6),
             named(
                 u"TolDg",
                 QT_TRANSLATE_NOOP("machines::registers::RepairStatesRegister", "Tolerance diagn."),
                 6),
             named(u"DnuPerDg",
                   QT_TRANSLATE_NOOP("machines::registers::RepairStatesRegister",
                                     "Dnů periody diagn."),
                   6),
             named(u"RidU",
                   QT_TRANSLATE_NOOP("machines::registers::RepairStatesRegister", "Řízení údržby"),
                   4),
             named(u"PocPlan",
                   QT_TRANSLATE_NOOP("machines::registers::RepairStatesRegister", "Poč.plán."), 5),
             named(u"PorHlas",
                   QT_TRANSLATE_NOOP("machines::registers::RepairStatesRegister", "Hlášení"), 7),
             named(u"PorPoh",
                   QT_TRANSLATE_NOOP("machines::registers::RepairStatesRegister", "Pohyb"), 7),
             named(
                 u"PoslStavDg",
                 QT_TRANSLATE_NOOP("machines::registers::RepairStatesRegister", "Posl.stav diagn."),
                 8),
             named(u"Zamek",
                   QT_TRANSLATE_NOOP("machines::registers::RepairStatesRegister", "Zámek"), 4),
             named(u"PrDenNapoc",
                   QT_TRANSLATE_NOOP("machines::registers::RepairStatesRegister",
                                     "Prům.denní nápočet"),
                   8)},
        .designReadOnly = true,
        .sort = {{u"EvidCislostroje"_s, u"byDefault"_s}},
        .locateField = u"EvidCislostroje"_s,
        .locateTitle = QT_TRANSLATE_NOOP("machines::registers::RepairStatesRegister", "Evid.č."),
        .okInPicker = false,
    });
    // The period print goes by PoslUdrzba, which is printed under the shorter title "Datum". The
    // printed columns are a list of their own, four of the grid's fields with widths 25, 70, 25
    // and 40, together 160, so a new grid column does not reach the paper by itself. jump is moved
    // from here and must not be used after this assignment.
    d.frame = {
        .reportKey = reportKey,
        .printTitle = QT_TRANSLATE_NOOP("machines::registers::RepairStatesRegister",
                                        "Evidence Oprav a Nestupňovitých údržeb"),
        .print = ui::kit::FramePrint::ForPeriod,
        .printPeriodField = u"PoslUdrzba"_s,
        .printColumns =
            {named(u"EvidCislostroje",
                   QT_TRANSLATE_NOOP("machines::registers::RepairStatesRegister", "Evid.č."), 25),
             named(u"NazevLookUp",
                   QT_TRANSLATE_NOOP("machines::registers::RepairStatesRegister", "Název"), 70),
             named(u"PoslUdrzba",
                   QT_TRANSLATE_NOOP("machines::registers::RepairStatesRegister", "Datum"), 25),
             named(u"IDstupneU",
                   QT_TRANSLATE_NOOP("machines::registers::RepairStatesRegister", "Druh údržby"),
                   40)},
        .columnFind = true,
        .exports = true,
        .closeButton = true,
        .jump = {.button = u"LMDButton1"_s,
                 .caption =
                     QT_TRANSLATE_NOOP("machines::registers::RepairStatesRegister", "Karta stroje"),
                 .hint = QT_TRANSLATE_NOOP("machines::registers::RepairStatesRegister",
                                           "Odskok na podrobný zápis provedené údržby"),
                 .run = std::move(jump)},
    };
    return d;
}

} // namespace machines::registers
