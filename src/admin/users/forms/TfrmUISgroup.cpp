/*
 * Edits two lists in one dialog: the base class drives the group rows, and this class adds a
 * navigator and grid for the member rows. Both datasets belong to the TDMdiag module and are used
 * by reference, so cursor moves and pending edits act on the module's own datasets. The pickers
 * write to the current member through NotificationMembers. Closing has to deal with both lists, so
 * accept() and reject() settle the member rows before handing over to the base.
 */
#include "admin/users/forms/TfrmUISgroup.h"

#include "admin/users/NotificationMembers.h"
#include "admin/users/forms/TfrmUISposition.h"
#include "core/app/AppContext.h"
#include "core/data/DataModules.h"
#include "core/data/ErrorDisplay.h"
#include "core/modules/TDMdiag.h"
#include "ui/forms/DatasetGrid.h"
#include "ui/forms/DatasetNavigator.h"
#include "ui/forms/FieldEditor.h"
#include "ui/forms/ScreenServices.h"
#include "ui/kit/CodeListBehaviour.h"

#include <QVBoxLayout>

using namespace Qt::StringLiterals;

namespace admin::users {

namespace {

core::modules::TDMdiag &diag(core::AppContext &context)
{
    return ui::forms::dataModules(context).get<core::modules::TDMdiag>();
}

} // namespace

const ui::forms::CodeListDialog::Definition TfrmUISgroup::definition{
    "admin::users::TfrmUISgroup",
    QT_TRANSLATE_NOOP("admin::users::TfrmUISgroup", "UIS skupina"),
    u"UISgr"_s,
    {{u"UISgr"_s, QT_TRANSLATE_NOOP("admin::users::TfrmUISgroup", "UIS skupina"), 15},
     {u"Popis"_s, QT_TRANSLATE_NOOP("admin::users::TfrmUISgroup", "Popis"), 40}},
};

TfrmUISgroup::TfrmUISgroup(core::AppContext &context, core::ScreenRegistry &screens, QWidget *owner)
    : CodeListDialog(diag(context).nxUISgroupH, definition, context.prompt, owner)
    , m_context(context)
    , m_screens(screens)
    , m_memberRows(diag(context).nxUISgroupR)
{
    grid()->setContext(ui::forms::gridContext(context));
    grid()->setLayoutName(u"TfrmUISgroup"_s, u"SMDBGrid1"_s);
    // The module's dataset may already be open, and then it is used as it stands.
    if (!m_memberRows.isActive())
        m_memberRows.open();

    auto *navigator = new ui::forms::DatasetNavigator(m_memberRows, context.prompt, this);
    navigator->setObjectName(u"DBNavigator2"_s);
    body()->addWidget(navigator);
    m_members = new ui::forms::DatasetGrid(m_memberRows, context.prompt, this);
    m_members->setObjectName(u"SMDBGrid2"_s);
    // The flag is added to the grid's existing options, so the others stay set.
    m_members->setExOptions(m_members->exOptions() | ui::forms::TSMDBGrid::eoShowLookup);
    m_members->setColumns(
        {{u"Pozice"_s, QT_TRANSLATE_NOOP("admin::users::TfrmUISgroup", "Pozice"), 15},
         {u"KodUIS"_s, QT_TRANSLATE_NOOP("admin::users::TfrmUISgroup", "Uživatel"), 8},
         {u"CeleJmenoCalc"_s, QT_TRANSLATE_NOOP("admin::users::TfrmUISgroup", "Celé jméno"), 25},
         {u"Mail"_s, QT_TRANSLATE_NOOP("admin::users::TfrmUISgroup", "Mail"), 30}},
        definition.formName);
    m_members->setContext(ui::forms::gridContext(context));
    m_members->setLayoutName(u"TfrmUISgroup"_s, u"SMDBGrid2"_s);
    // Position and user come only from the pickers, so a change to either goes through
    // NotificationMembers.
    buttonOnlyColumn(*m_members, u"Pozice"_s, [this] { choosePosition(); });
    buttonOnlyColumn(*m_members, u"KodUIS"_s, [this] { chooseUser(); });
    body()->addWidget(m_members, 1);
}

void TfrmUISgroup::choosePosition()
{
    core::data::Dataset &positions = diag(m_context).nxUISposition;
    TfrmUISposition list(m_context, m_screens, this);
    // With no member row there is no field to read, so the list gets a null value to position on.
    list.positionOn(m_memberRows.isEmpty() ? QVariant() : m_memberRows.field(u"Pozice"_s).value());
    // The choice is read from the current row of nxUISposition after the list closes, so an
    // accepted but empty list counts as no choice.
    if (list.exec() != QDialog::Accepted || positions.isEmpty())
        return;
    core::data::runShowingErrors(
        &m_context.prompt, [&] { NotificationMembers::takePosition(m_memberRows, positions); });
}

void TfrmUISgroup::chooseUser()
{
    // 0 stands for no current user when the member list is empty.
    const int current = m_memberRows.isEmpty() ? 0 : m_memberRows.field(u"KodUIS"_s).asInt();
    const std::optional<int> chosen = pickUser(m_context, m_screens, current);
    if (!chosen)
        return;
    core::data::runShowingErrors(&m_context.prompt,
                                 [&] { NotificationMembers::takeUser(m_memberRows, *chosen); });
}

void TfrmUISgroup::accept()
{
    // Text still in the focused editor must reach its dataset first, or the isEditing() checks
    // below could miss it.
    ui::forms::FieldEditor::commitFocused();
    // The group first: a new member needs its group stored.
    core::data::runShowingErrors(&m_context.prompt, [&] {
        if (dataset().isEditing())
            dataset().post();
        if (m_memberRows.isEditing())
            m_memberRows.post();
    });
    // A dataset still editing here means its post did not go through, so the dialog stays open. If
    // the group's post throws, the member's post is skipped as well.
    if (!dataset().isEditing() && !m_memberRows.isEditing())
        CodeListDialog::accept();
}

void TfrmUISgroup::reject()
{
    ui::forms::FieldEditor::commitFocused();
    // A false result keeps the dialog open; the group rows are left to the base reject().
    if (ui::kit::CodeListBehaviour::settlePending(m_memberRows, m_context.prompt))
        CodeListDialog::reject();
}

} // namespace admin::users
