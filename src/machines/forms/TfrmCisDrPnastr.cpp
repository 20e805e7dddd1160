/*
 * Edits the kinds of tool movements in a code list and fills two of their fields from other
 * screens. Constructor, pickers and printing reach the same dataset through kindsOf(), so they act
 * on the row current in the grid. An ellipsis button in the grid leads to pickRepairKind() or
 * pickPartner(), which open a registered screen and then copy a value from the current row of that
 * screen's dataset. Printing adds temporary handlers to the report and removes them afterwards.
 * The registration function at the end makes the dialog available by its name.
 */
#include "machines/forms/TfrmCisDrPnastr.h"

#include "core/app/AppContext.h"
#include "core/app/ScreenRegistry.h"
#include "core/data/DataModules.h"
#include "core/data/ErrorDisplay.h"
#include "core/data/TableDataset.h"
#include "core/modules/TDM.h"
#include "core/modules/TDM2.h"
#include "core/modules/TDMdiag.h"
#include "core/requests/KindPickerRequest.h"
#include "machines/forms/ToolListPrint.h"
#include "machines/tools/MovementPrintLayouts.h"
#include "machines/toolshop/forms/ToolShopReports.h"
#include "reporting/engine/Report.h"
#include "ui/forms/DatasetGrid.h"
#include "ui/forms/FieldEditor.h"
#include "ui/forms/PickListDelegate.h"
#include "ui/forms/ScreenServices.h"
#include "ui/grid/GridColumn.h"

#include <QPushButton>
#include <QScopeGuard>
#include <QVBoxLayout>

using namespace Qt::StringLiterals;

namespace machines {

namespace {

// The definition uses this as its form name, while the QT_TRANSLATE_NOOP calls repeat the literal
// because Qt's string extraction needs it spelled out. The two must stay equal for the captions to
// be found.
constexpr const char *context = "machines::TfrmCisDrPnastr";

// The dataset belongs to the diagnostics data module, not to the dialog, so its position and any
// pending edit are shared with other users of that module.
core::data::TableDataset &kindsOf(core::AppContext &context)
{
    return ui::forms::dataModules(context).get<core::modules::TDMdiag>().fftCisDrPnastr;
}

} // namespace

const ui::forms::CodeListDialog::Definition TfrmCisDrPnastr::definition{
    .formName = context,
    .caption = QT_TRANSLATE_NOOP("machines::TfrmCisDrPnastr", "Číselník druhů pohybů nástroje"),
    .keyField = u"KodStav"_s,
    .columns = {{u"KodStav"_s, QT_TRANSLATE_NOOP("machines::TfrmCisDrPnastr", "Kód"), 6},
                {u"Stav"_s, QT_TRANSLATE_NOOP("machines::TfrmCisDrPnastr", "Stav"), 10},
                {u"Nazev"_s, QT_TRANSLATE_NOOP("machines::TfrmCisDrPnastr", "Název"), 30},
                {u"JeExt"_s, QT_TRANSLATE_NOOP("machines::TfrmCisDrPnastr", "Externí?"), 7},
                {u"ImplOprava"_s, QT_TRANSLATE_NOOP("machines::TfrmCisDrPnastr", "Druh opravy"),
                 16},
                {u"Partner"_s, QT_TRANSLATE_NOOP("machines::TfrmCisDrPnastr", "Partner"), 8},
                {u"PartnerNazevLookUp"_s,
                 QT_TRANSLATE_NOOP("machines::TfrmCisDrPnastr", "Název partnera"), 30}},
};

TfrmCisDrPnastr::TfrmCisDrPnastr(core::AppContext &context, const core::ScreenRegistry &screens,
                                 QWidget *owner)
    : CodeListDialog(kindsOf(context), definition, context.prompt, owner)
    , m_context(context)
    , m_screens(screens)
{
    setObjectName(name);
    core::data::TableDataset &kinds = kindsOf(context);
    ui::forms::DatasetGrid *list = grid();
    // Offers the six states as a fixed list. They are stored values and therefore not passed
    // through tr(); translating them would change the data.
    list->setItemDelegateForColumn(
        list->columnOf(u"Stav"_s),
        new ui::forms::PickListDelegate(
            kinds.field(u"Stav"_s),
            {u"Vyroba"_s, u"Sklad"_s, u"Oprava"_s, u"Udrzba"_s, u"Po oprave"_s, u"Prestavba"_s},
            list));
    // The partner's name is a lookup value that goes with Partner, so it is changed by picking
    // another partner, not by typing.
    list->setReadOnlyFields({u"PartnerNazevLookUp"_s});
    // Both positions are used unchecked as indexes and again in the click handler, so the two
    // fields must stay in the definition's columns.
    const int repair = list->columnOf(u"ImplOprava"_s);
    const int partner = list->columnOf(u"Partner"_s);
    list->columns()[repair].ellipsisButton = true;
    list->columns()[partner].ellipsisButton = true;
    connect(list, &ui::forms::TSMDBGrid::editButtonClicked, this,
            [this, repair, partner](int column) {
                if (column == repair)
                    pickRepairKind();
                else if (column == partner)
                    pickPartner();
            });
    auto *description = new ui::forms::FieldEditor(kinds.field(u"Popis"_s), context.prompt, this);
    description->setObjectName(u"DBMemo1"_s);
    description->setMaximumHeight(120);
    body()->addWidget(description);
    auto *print = new QPushButton(tr("Tisk"), this);
    print->setObjectName(u"btnTisk"_s);
    connect(print, &QPushButton::clicked, this, &TfrmCisDrPnastr::printKinds);
    body()->addWidget(print, 0, Qt::AlignLeft);
    setSizeGripEnabled(true);
    setMinimumSize(610, 406);
}

void TfrmCisDrPnastr::pickRepairKind()
{
    // The picker may not be registered; the button then does nothing.
    if (!m_screens.contains(u"TfrmStupneUdrzby"_s))
        return;
    core::data::TableDataset &kinds = kindsOf(m_context);
    // Everything from opening the picker to setting the field runs inside the wrapper, so an
    // exception on the way is shown to the user.
    core::data::runShowingErrors(&m_context.prompt, [&] {
        core::requests::KindPickerRequest request;
        // Fixes the picker to the repair type and passes the present value as its starting point,
        // or an empty one when there are no kinds yet.
        request.type = u"Oprava"_s;
        request.typeReadOnly = true;
        request.hideCopy = true;
        request.defaultRepair = true;
        request.current = kinds.isEmpty() ? QString() : kinds[u"ImplOprava"_s].asString();
        core::data::TableDataset &repairs =
            ui::forms::dataModules(m_context).get<core::modules::TDM>().fftStupneUdrzby;
        // A true result means a choice was made, and it is read from the current row of
        // fftStupneUdrzby. An empty table leaves nothing to copy.
        if (!m_screens.open(u"TfrmStupneUdrzby"_s, request.toArgument()) || repairs.isEmpty())
            return;
        // An edit the user has already begun is continued, so the other typed fields are kept.
        if (!kinds.isEditing())
            kinds.edit();
        // The repair kind is linked by its name, not by a code. The row is left in edit state,
        // unlike in pickPartner(), so the user still has to post or cancel it.
        kinds[u"ImplOprava"_s] = repairs[u"Nazev"_s].value();
    });
}

void TfrmCisDrPnastr::pickPartner()
{
    if (!m_screens.contains(u"TfrmPartneri"_s))
        return;
    core::data::TableDataset &kinds = kindsOf(m_context);
    const QString current = kinds.isEmpty() ? QString() : kinds[u"Partner"_s].asString();
    if (!m_screens.open(u"TfrmPartneri"_s, current))
        return;
    core::data::runShowingErrors(&m_context.prompt, [&] {
        core::data::TableDataset &partners =
            ui::forms::dataModules(m_context).get<core::modules::TDM2>().fftPartneri;
        if (partners.isEmpty())
            return;
        if (!kinds.isEditing())
            kinds.edit();
        // The post stores the whole row, so changes that were pending in its other fields are
        // saved together with the partner.
        kinds[u"Partner"_s] = partners[u"Kod"_s].value();
        kinds.post();
    });
}

void TfrmCisDrPnastr::printKinds()
{
    using tools::MovementPrintLayouts;
    reporting::Report *report = toolshop::forms::toolShopReport(
        m_context, MovementPrintLayouts::kindsKey, &MovementPrintLayouts::kinds);
    core::data::TableDataset &kinds = kindsOf(m_context);
    // A row being edited blocks the print, so the list does not go out with values that are not
    // posted yet.
    if (!report || kinds.isEditing())
        return;
    // Returns the names of the report elements that print JeExt as yes or no; the names serve
    // below to take their handlers off again.
    const QStringList yesNo = toolshop::forms::printYesNo(*report, {u"JeExt"_s});
    // The report lives on after this call, so the handlers must not stay on it. The guard runs on
    // every way out and reads yesNo by reference, which is why yesNo is declared first.
    const auto putBack = qScopeGuard([report, &yesNo] {
        for (const QString &element : yesNo)
            report->events.beforeElement.remove(element);
    });
    core::data::runShowingErrors(&m_context.prompt, [&] {
        // The number of kinds is handed over as text, so with 12 records the layout receives "12".
        printToolList(m_context, *report, kinds,
                      {{MovementPrintLayouts::count, QString::number(kinds.recordCount())}});
    });
}

void registerToolMovementKinds(core::ScreenRegistry &screens, core::AppContext &context)
{
    screens.add({TfrmCisDrPnastr::name,
                 core::ScreenKind::CodeList,
                 u"selnkdruhpohybnstroj1"_s,
                 [&context, &screens](const core::ScreenCall &call) {
                     auto *kinds = new TfrmCisDrPnastr(context, screens, call.owner);
                     kinds->setOpenedFromMenu(call.fromMenu);
                     kinds->grid()->setContext(ui::forms::gridContext(context));
                     kinds->grid()->setLayoutName(TfrmCisDrPnastr::name, u"SMDBGrid1"_s);
                     return kinds;
                 },
                 {}});
}

} // namespace machines
