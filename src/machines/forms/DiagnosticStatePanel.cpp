/*
 * Lays out the diagnostic state of the current machine as an editable form: the reading type, the
 * attachment, the implicit repair and one row per maintenance slot. The editors are bound to the
 * shared fftStroje table, while changes of maintenance kinds go through DiagnosticSlots after a
 * picker screen has been used. The reading type is the exception: its combo box is not bound, so
 * update must be called to show the current row's value, and the panel writes a choice back
 * itself. Navigation to other machines and tabs is left to optional hooks.
 */
#include "machines/forms/DiagnosticStatePanel.h"

#include "core/app/AppContext.h"
#include "core/app/Prompt.h"
#include "core/app/ScreenRegistry.h"
#include "core/data/DataModules.h"
#include "core/data/ErrorDisplay.h"
#include "core/data/TableDataset.h"
#include "core/modules/TDM.h"
#include "core/requests/KindPickerRequest.h"
#include "machines/MachineRegisterDeclaration.h"
#include "machines/diagnostics/DiagnosticSlots.h"
#include "machines/forms/DiagnosticsPageParts.h"
#include "ui/forms/DatasetNavigator.h"
#include "ui/forms/FieldEditor.h"
#include "ui/forms/ScreenServices.h"

#include <QComboBox>
#include <QGridLayout>
#include <QHBoxLayout>
#include <QLabel>
#include <QPushButton>
#include <QToolButton>

#include <algorithm>

using namespace Qt::StringLiterals;

namespace machines {

namespace {

// One picker screen serves both the slots and the implicit repair; the request passed to it
// decides which kinds it offers.
const QString kindsPicker = u"TfrmStupneUdrzby"_s;

core::modules::TDM &tdm(core::AppContext &context)
{
    return ui::forms::dataModules(context).get<core::modules::TDM>();
}

// The same table the rest of the machine register works with, so its current row decides which
// machine this panel shows and changes.
core::data::TableDataset &machine(core::AppContext &context)
{
    return tdm(context).fftStroje;
}

} // namespace

DiagnosticStatePanel::DiagnosticStatePanel(core::AppContext &context,
                                           const core::ScreenRegistry &screens,
                                           diagnostics::DiagnosticSlots &diagnosticSlots,
                                           Hooks hooks, QWidget *parent)
    : QWidget(parent)
    , m_context(context)
    , m_screens(screens)
    , m_slots(diagnosticSlots)
    , m_hooks(std::move(hooks))
{
    core::data::TableDataset &machines = machine(m_context);
    auto *grid = new QGridLayout(this);
    // Editors are disabled unless asked otherwise. Only the date and the state of the last
    // maintenance in each slot, DatDg and PoslDg, can be typed in; the remaining fields are
    // display only and change through the buttons or elsewhere. The object name is derived from
    // the field, as in edtStavDg.
    const auto editor = [&](const QString &field, bool writable = false) {
        auto *e = new ui::forms::FieldEditor(machines[field], m_context.prompt, this);
        e->setObjectName(u"edt"_s + field);
        e->setEnabled(writable);
        return e;
    };
    int row = 0;
    grid->addWidget(new QLabel(tr("Typ odečtu"), this), row, 0);
    m_readingType = new QComboBox(this);
    m_readingType->setObjectName(u"cbTypOdectu"_s);
    // The blank entry stands first because update falls back to index 0 when the row has no type
    // or an unknown one. Each entry's data is the value stored in TypOdectu.
    m_readingType->addItem(QString(), QString());
    m_readingType->addItem(u"Stav"_s, u"Stav"_s);
    m_readingType->addItem(u"Napocet"_s, u"Napocet"_s);
    // The activated signal comes only from the user's choice, not from setCurrentIndex. update and
    // the undo in readingTypeChosen can therefore set the box without starting another write.
    connect(m_readingType, &QComboBox::activated, this, &DiagnosticStatePanel::readingTypeChosen);
    grid->addWidget(m_readingType, row, 1);
    grid->addWidget(new QLabel(tr("Poř.odečtu"), this), row, 2);
    grid->addWidget(editor(u"PorOdectu"_s), row, 3);
    grid->addWidget(new QLabel(tr("Stav :"), this), row, 4);
    grid->addWidget(editor(u"StavDg"_s), row, 5);
    grid->addWidget(editor(u"Diagnostika"_s), row, 6);
    ++row;
    grid->addWidget(new QLabel(tr("Stav nástr."), this), row, 0);
    grid->addWidget(editor(u"Stav"_s), row, 1);
    grid->addWidget(new QLabel(tr("Kód stavu"), this), row, 2);
    grid->addWidget(editor(u"KodStav"_s), row, 3);
    grid->addWidget(new QLabel(tr("Datum poh."), this), row, 4);
    grid->addWidget(editor(u"DatCasPoh"_s), row, 5);
    ++row;
    grid->addWidget(new QLabel(tr("Připojen ke stroji :"), this), row, 0);
    auto *attached = DiagnosticsPageParts::button(u"DBEdit85"_s, QString(), this);
    attached->setFlat(true);
    attached->setToolTip(tr("Odskok na kartu stroje"));
    connect(attached, &QPushButton::clicked, this, &DiagnosticStatePanel::jumpToAttachedMachine);
    // A plain button has no field binding, so its text follows the table's currentChanged signal
    // and stays empty until the first one arrives. With the button as context object, the
    // connection ends when the button is destroyed.
    connect(&machines, &core::data::Dataset::currentChanged, attached, [attached, &machines] {
        attached->setText(machines.isActive() && !machines.isEmpty()
                              ? machines[u"PripojenK"_s].asString()
                              : QString());
    });
    grid->addWidget(attached, row, 1);
    grid->addWidget(new QLabel(tr("Impl.oprava"), this), row, 2);
    grid->addWidget(editor(u"ImplOprava"_s), row, 3);
    auto *repair = new QToolButton(this);
    repair->setObjectName(u"RxDBComboEdit2"_s);
    repair->setText(u"…"_s);
    connect(repair, &QToolButton::clicked, this, &DiagnosticStatePanel::pickRepairKind);
    grid->addWidget(repair, row, 4);
    auto *noRepair = new QToolButton(this);
    noRepair->setObjectName(u"ImplOpravaClear"_s);
    noRepair->setText(u"×"_s);
    // The implicit repair is cleared through the slots object, not by emptying the disabled
    // editor, with errors shown like those of the pickers.
    connect(noRepair, &QToolButton::clicked, this, [this] {
        core::data::runShowingErrors(&m_context.prompt, [this] { m_slots.clearRepairKind(); });
    });
    grid->addWidget(noRepair, row, 5);
    m_attachedTools =
        DiagnosticsPageParts::button(u"btnPriNastroje"_s, tr("Připojené nástroje"), this);
    m_attachedTools->setToolTip(tr("Zobrazit aktuálně připojené nástroje k danému stroji"));
    connect(m_attachedTools, &QPushButton::clicked, this, [this] {
        if (m_hooks.showAttachedTools)
            m_hooks.showAttachedTools();
    });
    grid->addWidget(m_attachedTools, row, 6);
    ++row;
    const QStringList heads{tr("Stupeň"),        tr("Druh údržby"),    tr("Perioda"),
                            tr("Tolerance"),     tr("Datum poslední"), tr("Diag.poslední"),
                            tr("Další bude po"), tr("Zbývá"),          tr("Už v plánu")};
    for (int c = 0; c < heads.size(); ++c)
        grid->addWidget(new QLabel(heads.at(c), this), row, c);
    // Both lists are indexed by slot - 1, so they need an entry for every slot up to
    // DiagnosticSlots::count. Raising the count without adding names makes at() go out of range.
    const QStringList pickers{u"RxDBComboEdit1"_s, u"RxDBComboEdit3"_s, u"RxDBComboEdit4"_s};
    const QStringList clears{u"LMDButton26"_s, u"LMDButton27"_s, u"LMDButton28"_s};
    // Slots count from 1 because the number is part of the field names: slot 2 shows UdrDg2,
    // PerDg2, TolDg2 and so on. The headings stand in grid row 3, which puts slot 2 in row 5. The
    // columns must keep the order of the headings above.
    for (int slot = 1; slot <= diagnostics::DiagnosticSlots::count; ++slot) {
        ++row;
        const QString n = QString::number(slot);
        grid->addWidget(new QLabel(n + u'.', this), row, 0);
        auto *kind = new QWidget(this);
        auto *kindRow = new QHBoxLayout(kind);
        kindRow->setContentsMargins(0, 0, 0, 0);
        kindRow->addWidget(editor(u"UdrDg"_s + n), 1);
        auto *pick = new QToolButton(kind);
        pick->setObjectName(pickers.at(slot - 1));
        pick->setText(u"…"_s);
        // The slot is captured by value, since the loop variable is gone by the time the button is
        // clicked.
        connect(pick, &QToolButton::clicked, this, [this, slot] { pickSlotKind(slot); });
        kindRow->addWidget(pick);
        grid->addWidget(kind, row, 1);
        grid->addWidget(editor(u"PerDg"_s + n), row, 2);
        grid->addWidget(editor(u"TolDg"_s + n), row, 3);
        grid->addWidget(editor(u"DatDg"_s + n, true), row, 4);
        grid->addWidget(editor(u"PoslDg"_s + n, true), row, 5);
        grid->addWidget(editor(u"NewDg"_s + n), row, 6);
        grid->addWidget(editor(u"ZbyvaDg"_s + n), row, 7);
        grid->addWidget(editor(u"PocPla"_s + n), row, 8);
        auto *clear = new QToolButton(this);
        clear->setObjectName(clears.at(slot - 1));
        clear->setText(u"×"_s);
        clear->setToolTip(tr("Výmaz stupně údržby"));
        connect(clear, &QToolButton::clicked, this, [this, slot] { clearSlot(slot); });
        grid->addWidget(clear, row, 9);
    }
    ++row;
    auto *navigator = new ui::forms::DatasetNavigator(machines, m_context.prompt, this);
    navigator->setObjectName(u"DiagMachineNavigator"_s);
    using Button = ui::kit::NavigatorActions::Button;
    // Saving, cancelling and refreshing are enough for the two typed fields of a slot. There are
    // no buttons for moving, so the machine is not changed from here.
    navigator->setVisibleButtons({Button::Post, Button::Cancel, Button::Refresh});
    grid->addWidget(navigator, row, 0, 1, 3);
}

// To be called after the machine changes, as nothing else loads the reading type into the box. The
// flag tells whether the machine is a tool; a tool gets no button for attached tools.
void DiagnosticStatePanel::update(bool tool)
{
    m_attachedTools->setVisible(!tool);
    const core::data::TableDataset &machines = machine(m_context);
    // Remembers the value on display. readingTypeChosen needs it as the old value, because the box
    // already shows the new one when its signal arrives. A closed or empty table counts as no
    // type.
    m_shownReadingType = machines.isActive() && !machines.isEmpty()
        ? machines[u"TypOdectu"_s].asString()
        : QString();
    // findData returns -1 for a value that is not in the box, and max turns this into 0, the blank
    // entry. "Napocet" gives index 2.
    m_readingType->setCurrentIndex(std::max(0, m_readingType->findData(m_shownReadingType)));
}

// Runs in a fixed order: the slot may first offer to create an implicit kind, then the picker
// opens on that kind or on the slot's present one, and finally the slot takes over the result. All
// of it shares one error display, so a failure at any step skips the rest.
void DiagnosticStatePanel::pickSlotKind(int slot)
{
    core::data::runShowingErrors(&m_context.prompt, [&] {
        core::requests::KindPickerRequest request;
        request.type = u"Stupnovita"_s;
        request.control = u"DG"_s;
        request.typeReadOnly = true;
        const std::optional<QString> created = m_slots.offerImplicitKind(slot);
        request.current = created ? *created : m_slots.kindToLocate(slot);
        core::data::TableDataset &kinds = tdm(m_context).fftStupneUdrzby;
        // The new kind was created outside this open table, so the table is read again to let the
        // picker find it. A closed table needs no refresh.
        if (created && kinds.isActive())
            kinds.refresh();
        // A false result from the picker, or a table without rows, leaves the slot unchanged. The
        // emptiness test comes after the picker, since rows may be added or removed while it is
        // open.
        if (!m_screens.open(kindsPicker, request.toArgument()) || kinds.isEmpty())
            return;
        m_slots.take(slot, kinds);
    });
}

// Clearing is left to the slots object, because a slot is spread over several numbered fields of
// the machine's row.
void DiagnosticStatePanel::clearSlot(int slot)
{
    core::data::runShowingErrors(&m_context.prompt, [&] { m_slots.clear(slot); });
}

// Works like the slot picker but offers no creation, and asks the screen for repairs instead of
// graded maintenance.
void DiagnosticStatePanel::pickRepairKind()
{
    core::data::runShowingErrors(&m_context.prompt, [&] {
        core::requests::KindPickerRequest request;
        request.type = u"Oprava"_s;
        request.typeReadOnly = true;
        request.hideCopy = true;
        request.defaultRepair = true;
        request.current = m_slots.repairKindToLocate();
        core::data::TableDataset &kinds = tdm(m_context).fftStupneUdrzby;
        if (!m_screens.open(kindsPicker, request.toArgument()) || kinds.isEmpty())
            return;
        // Only the name is stored for the implicit repair. It is read from the shared kinds table
        // after the picker closes, so that table must still stand on the chosen row.
        m_slots.takeRepairKind(kinds[u"Nazev"_s].asString());
    });
}

// Writes the choice straight to the machine's row. Replacing an existing type needs a
// confirmation: going from Stav to Napocet asks, choosing Stav again does nothing, and a first
// choice is saved at once.
void DiagnosticStatePanel::readingTypeChosen()
{
    core::data::TableDataset &machines = machine(m_context);
    const QString chosen = m_readingType->currentData().toString();
    // The blank entry cannot be used to delete a type; choosing it writes nothing.
    if (chosen.isEmpty() || machines.isEmpty())
        return;
    const QString before = m_shownReadingType;
    if (before.isEmpty() && machines[u"TypOdectu"_s].isNull()) {
        // A type set for the first time asks nothing.
    } else if (before == chosen) {
        return;
    } else if (!before.isEmpty() && !m_context.prompt.confirm(tr("Chcete změnit?"))) {
        // The box already shows the refused choice, so it is set back to the remembered value; the
        // row has not been touched yet.
        m_readingType->setCurrentIndex(std::max(0, m_readingType->findData(before)));
        return;
    }
    // Edit, assignment and post belong together, so the type is saved at once and does not wait
    // for the navigator's save button.
    core::data::runShowingErrors(&m_context.prompt, [&] {
        machines.edit();
        machines[u"TypOdectu"_s] = chosen;
        machines.post();
    });
    // Read back from the table and not copied from the choice, so the next comparison starts from
    // what the row holds.
    m_shownReadingType = machines[u"TypOdectu"_s].asString();
}

// The attached machine's number is read before the hook is called, because showing another machine
// may move the table to a different row.
void DiagnosticStatePanel::jumpToAttachedMachine()
{
    core::data::TableDataset &machines = machine(m_context);
    if (machines.isEmpty())
        return;
    const QString attached = machines[u"PripojenK"_s].asString();
    // The detail tab is opened only after showMachine reports success; with no hook or a false
    // result the user stays where he is. showTab is optional too, and without it the machine is
    // shown on the current tab.
    if (attached.isEmpty() || !m_hooks.showMachine || !m_hooks.showMachine(attached))
        return;
    if (m_hooks.showTab)
        m_hooks.showTab(MachineTabs::Detail);
}

} // namespace machines
