/*
 * Handles keys, double clicks and a picker button on some of the material card's fields. Watched
 * inputs carry their field name in a dynamic property, so a single event filter can tell them
 * apart and call the matching method. The choose methods follow one path: check that the catalogue
 * has a row, place a register on the current value, open its screen, then copy the row left
 * current there into the catalogue. The catalogue goes into edit only after a choice is made, so a
 * cancelled one leaves its state alone.
 */
#include "stock/forms/MaterialFieldGestures.h"

#include "core/app/AppContext.h"
#include "core/app/ScreenRegistry.h"
#include "core/data/DataModules.h"
#include "core/data/Dataset.h"
#include "core/data/ErrorDisplay.h"
#include "core/data/Field.h"
#include "core/data/TableDataset.h"
#include "core/db/Connection.h"
#include "core/modules/TDM2.h"
#include "core/modules/TDMrep.h"
#include "core/modules/TDMsklad.h"
#include "core/requests/MachinePickerRequest.h"
#include "ui/forms/FieldEditor.h"
#include "ui/forms/FieldForm.h"
#include "ui/forms/ScreenServices.h"

#include <QEvent>
#include <QKeyEvent>
#include <QSettings>
#include <QToolButton>
#include <QWidget>

using namespace Qt::StringLiterals;

namespace stock {

namespace {

const char *const fieldProperty = "materialField";

} // namespace

const QString MaterialFieldGestures::machineSpecificationSetting =
    u"MaterialCard/SpecificationFromMachines"_s;

MaterialFieldGestures::MaterialFieldGestures(core::AppContext &context,
                                             const core::ScreenRegistry &screens,
                                             core::data::Dataset &catalogue,
                                             ui::forms::FieldForm &card, QObject *parent)
    : QObject(parent)
    , m_context(context)
    , m_screens(screens)
    , m_catalogue(catalogue)
{
    for (const QString &field : {u"ArtGrp"_s, u"DruhMat"_s, u"Vyrobce"_s, u"Specifikace"_s})
        watch(card, field);
    // The card may give no button, and one whose units screen is not registered is disabled.
    if (QToolButton *unit = card.addPicker(u"Jednotka"_s, u"btnJednotka"_s)) {
        unit->setEnabled(m_screens.contains(u"TfrmCisMJ"_s));
        connect(unit, &QToolButton::clicked, this, &MaterialFieldGestures::chooseUnit);
    }
}

// A field without an editor on the card, or whose editor has no input widget, is skipped and gets
// no gesture.
void MaterialFieldGestures::watch(const ui::forms::FieldForm &card, const QString &field)
{
    ui::forms::FieldEditor *editor = card.editor(field);
    if (!editor || !editor->editor())
        return;
    editor->editor()->setProperty(fieldProperty, field);
    editor->editor()->installEventFilter(this);
}

bool MaterialFieldGestures::eventFilter(QObject *watched, QEvent *event)
{
    // An object without the property yields an empty name, which matches none of the fields below.
    const QString field = watched->property(fieldProperty).toString();
    const bool cleared = field == u"ArtGrp" || field == u"DruhMat";
    if (event->type() == QEvent::KeyPress && cleared
        && static_cast<QKeyEvent *>(event)->key() == Qt::Key_Delete) {
        clearField(field);
        return true;
    }
    if (event->type() == QEvent::MouseButtonDblClick && field == u"Vyrobce") {
        chooseMaker();
        return true;
    }
    // The setting is looked up at the double click, not at construction; while it is off the event
    // goes on to the editor as usual.
    if (event->type() == QEvent::MouseButtonDblClick && field == u"Specifikace"
        && m_context.registry.value(machineSpecificationSetting).toBool()) {
        chooseMachineSpecification();
        return true;
    }
    return QObject::eventFilter(watched, event);
}

void MaterialFieldGestures::clearField(const QString &field)
{
    core::data::runShowingErrors(&m_context.prompt, [&] {
        if (!m_catalogue.isActive() || m_catalogue.isEmpty())
            return;
        // An edit already open is continued, so its pending changes stay together with this one.
        if (!m_catalogue.isEditing())
            m_catalogue.edit();
        m_catalogue[field].clear();
    });
}

void MaterialFieldGestures::chooseMaker()
{
    core::data::TableDataset &partners =
        ui::forms::dataModules(m_context).get<core::modules::TDM2>().fftPartneri;
    core::data::runShowingErrors(&m_context.prompt, [&] {
        if (!m_catalogue.isActive() || m_catalogue.isEmpty())
            return;
        // The register stands on the partner of the maker's name (the first without one).
        const QString maker = m_catalogue[u"Vyrobce"_s].asString();
        // MIN picks one code when partners share a name: for A10 and A20 it gives A10. An unknown
        // name gives NULL and so an empty code; an empty maker gives the same without asking the
        // database.
        const QString code = maker.isEmpty()
            ? QString()
            : m_context.connection
                  .scalar(u"SELECT MIN(Kod) FROM Partneri WHERE Nazev = ?"_s, {maker})
                  .toString();
        // The screen must run first, as the partners table is judged and read in the state it
        // leaves behind.
        if (!m_screens.open(u"TfrmPartneri"_s, code) || !partners.isActive() || partners.isEmpty())
            return;
        if (!m_catalogue.isEditing())
            m_catalogue.edit();
        m_catalogue[u"Vyrobce"_s] = partners[u"Nazev"_s].value();
        m_catalogue.post();
    });
}

void MaterialFieldGestures::chooseUnit()
{
    core::data::TableDataset &units =
        ui::forms::dataModules(m_context).get<core::modules::TDMsklad>().nxCisMJ;
    core::data::runShowingErrors(&m_context.prompt, [&] {
        if (!m_catalogue.isActive() || m_catalogue.isEmpty())
            return;
        // The table is brought up to date before the search, so the unit is looked for among
        // current rows; if it is missing, the cursor goes to the first row.
        units.isActive() ? units.refresh() : units.open();
        if (!units.locate(u"MJ"_s, {m_catalogue[u"Jednotka"_s].value()}))
            units.first();
        if (!m_screens.open(u"TfrmCisMJ"_s) || units.isEmpty())
            return;
        if (!m_catalogue.isEditing())
            m_catalogue.edit();
        m_catalogue[u"Jednotka"_s] = units[u"MJ"_s].value();
    });
}

void MaterialFieldGestures::chooseMachineSpecification()
{
    core::data::runShowingErrors(&m_context.prompt, [&] {
        // The picker's presence is checked before the query, so nothing is read from the database
        // when it cannot open.
        if (!m_catalogue.isActive() || m_catalogue.isEmpty()
            || !m_screens.contains(core::requests::machinePickerName))
            return;
        // The picker stands on the machine of that name (the first without one).
        const QString name = m_catalogue[u"Specifikace"_s].asString();
        core::requests::MachinePickerRequest request;
        request.caption = QCoreApplication::translate("stock::TfrmCisMat", "Výběr stroje");
        request.position = name.isEmpty()
            ? QString()
            : m_context.connection
                  .scalar(u"SELECT MIN(EvidCislo) FROM Stroje WHERE Nazev = ?"_s, {name})
                  .toString();
        if (!m_screens.open(core::requests::machinePickerName, request.toArgument()))
            return;
        // open() reports just success: the chosen machine is the current row of this table, so it
        // is read afterwards.
        const core::data::Dataset &machines =
            ui::forms::dataModules(m_context).get<core::modules::TDMrep>().fftStrojeAll;
        if (!machines.isActive() || machines.isEmpty())
            return;
        if (!m_catalogue.isEditing())
            m_catalogue.edit();
        m_catalogue[u"Specifikace"_s] = machines[u"Nazev"_s].value();
        // The post stores the whole row, including changes pending from an edit that was already
        // open.
        m_catalogue.post();
    });
}

} // namespace stock
