/*
 * Copies orders: the current one from the detail tab, the ticked ones from the list, or new ones
 * from template orders ticked in a picker on the list page. The three ways share one course:
 * collect the order numbers, ask the user, check that the writer's orders may be copied, let
 * OrderCopy make the copies, then tell the form and report. A refusal or an error ends the course
 * before the form is told. The picker reads the order table through a dataset of its own, so
 * browsing templates does not move the form's current order.
 */
#include "purchasing/forms/OrderCopyTools.h"

#include "core/app/AppContext.h"
#include "core/app/Clock.h"
#include "core/app/Prompt.h"
#include "core/data/DataModules.h"
#include "core/data/ErrorDisplay.h"
#include "core/data/TableDataset.h"
#include "core/modules/TDM.h"
#include "core/modules/TDMobj.h"
#include "core/schema/tables/SchemaTables.h"
#include "purchasing/forms/DocumentHeaderPickers.h"
#include "purchasing/orders/Installation.h"
#include "purchasing/orders/OrderCopy.h"
#include "purchasing/orders/OrderRegisterDeclaration.h"
#include "ui/forms/DatasetGrid.h"
#include "ui/forms/RegisterWindow.h"
#include "ui/forms/ScreenServices.h"

#include <QCoreApplication>
#include <QGroupBox>
#include <QHBoxLayout>
#include <QLayout>
#include <QVBoxLayout>
#include <QMenu>
#include <QPushButton>

using namespace Qt::StringLiterals;

namespace purchasing {

namespace {

QString translated(const char *text)
{
    return QCoreApplication::translate("purchasing::TfrmObjednavky", text);
}

} // namespace

// Hangs the copy menu on the given button and builds the hidden picker. The owner's list page must
// already exist with a layout, because buildPicker adds the group box to it.
OrderCopyTools::OrderCopyTools(ui::forms::RegisterWindow &owner, ui::forms::DatasetGrid &list,
                               core::AppContext &context, QPushButton &button,
                               std::function<void()> storePending, std::function<void()> changed)
    : QObject(&owner)
    , m_owner(owner)
    , m_list(list)
    , m_context(context)
    , m_storePending(std::move(storePending))
    , m_changed(std::move(changed))
{
    button.setToolTip(translated(
        QT_TRANSLATE_NOOP("purchasing::TfrmObjednavky",
                          "Vytvoření nové objednávky zkopírováním aktuální objednávky")));
    auto *menu = new QMenu(&button);
    menu->setObjectName(u"pmKopieObj"_s);
    m_copy = addMenuItem(menu, u"Kopieobj1"_s,
                         translated(QT_TRANSLATE_NOOP("purchasing::TfrmObjednavky", "Kopie obj.")),
                         this, [this] { btnKopieClick(); });
    m_fromTemplates = addMenuItem(
        menu, u"MenuItem6"_s,
        translated(QT_TRANSLATE_NOOP("purchasing::TfrmObjednavky", "Vytvořit nové dle vzorů")),
        this, [this] { MenuItem6Click(); });
    connect(menu, &QMenu::aboutToShow, this, &OrderCopyTools::pmKopieObjPopup);
    button.setMenu(menu);
    buildPicker();
}

// The body runs before the members are destroyed, so the grid is gone while m_templates still
// exists. Deleting a null pointer does nothing, which covers the case where the page has already
// deleted the picker.
OrderCopyTools::~OrderCopyTools()
{
    // The grid leaves the template view before the view goes, unless the
    // list's page took it first.
    delete m_picker.data();
}

// Prepares the template view without opening it; the rows are read when the user asks for the
// picker.
void OrderCopyTools::buildPicker()
{
    m_templates = std::make_unique<core::data::TableDataset>(
        m_context.connection, *core::schema::findTable(u"ObjH"_s), u"tblObjHkopie"_s);
    m_templates->setReadOnly(true);
    // The view borrows the filter compiler of the form's order dataset to understand the filter
    // text, which keeps only orders with JeVzor set.
    m_templates->setFilterCompiler(
        ui::forms::dataModules(m_context).get<core::modules::TDMobj>().fftObjH.filterCompiler());
    m_templates->setFilterText(u"JeVzor=true"_s);
    m_templates->setFiltered(true);
    QWidget *page = m_owner.page(orders::OrderTabs::List);
    m_picker = new QGroupBox(
        translated(QT_TRANSLATE_NOOP("purchasing::TfrmObjednavky", "Výběr vzoru")), page);
    m_picker->setObjectName(u"GroupBox2"_s);
    auto *column = new QVBoxLayout(m_picker);
    m_templateGrid = new ui::forms::DatasetGrid(*m_templates, m_context.prompt, m_picker);
    m_templateGrid->setObjectName(u"DBGrid1"_s);
    m_templateGrid->setColumns(
        {{u"PCisObj"_s, QT_TRANSLATE_NOOP("purchasing::TfrmObjednavky", "Číslo obj."), 14},
         {u"Zkratka"_s, QT_TRANSLATE_NOOP("purchasing::TfrmObjednavky", "Zkratka"), 20},
         {u"Nazev"_s, QT_TRANSLATE_NOOP("purchasing::TfrmObjednavky", "Název"), 30},
         {u"DatVyst"_s, QT_TRANSLATE_NOOP("purchasing::TfrmObjednavky", "Vystaveno"), 12},
         {u"KdyDleVzoru"_s, QT_TRANSLATE_NOOP("purchasing::TfrmObjednavky", "Kdy dle vzoru"), 16}},
        "purchasing::TfrmObjednavky");
    // Ticks let the user choose several templates for one run.
    m_templateGrid->setTickable(true);
    column->addWidget(m_templateGrid);
    auto *buttons = new QHBoxLayout;
    m_create = new QPushButton(
        translated(QT_TRANSLATE_NOOP("purchasing::TfrmObjednavky", "Vytvořit nové dle vzorů")),
        m_picker);
    m_create->setObjectName(u"LMDButton8"_s);
    auto *close = new QPushButton(
        translated(QT_TRANSLATE_NOOP("purchasing::TfrmObjednavky", "Zavřít")), m_picker);
    close->setObjectName(u"LMDButton9"_s);
    buttons->addWidget(m_create);
    buttons->addWidget(close);
    buttons->addStretch(1);
    column->addLayout(buttons);
    connect(m_create, &QPushButton::clicked, this, &OrderCopyTools::LMDButton8Click);
    connect(close, &QPushButton::clicked, this, &OrderCopyTools::closePicker);
    page->layout()->addWidget(m_picker);
    m_picker->hide();
}

// The picker sits on the list page and would be out of sight on another tab, so its menu item
// shows only there.
void OrderCopyTools::pmKopieObjPopup()
{
    m_fromTemplates->setVisible(m_owner.isCurrentTab(orders::OrderTabs::List));
}

// Shows the picker with fresh rows. If they cannot be read, the picker is left as it was.
void OrderCopyTools::MenuItem6Click()
{
    m_storePending();
    if (!core::data::runShowingErrors(&m_context.prompt, [this] {
            m_templates->isActive() ? m_templates->refresh() : m_templates->open();
        }))
        return;
    // Ticks from an earlier showing must not count towards the next run.
    m_templateGrid->SelectedRows().clear();
    m_picker->show();
}

// Closing the dataset means the next showing goes through open and not refresh.
void OrderCopyTools::closePicker()
{
    m_templateGrid->SelectedRows().clear();
    m_templates->close();
    m_picker->hide();
}

// Makes new orders from the ticked templates. With nothing ticked no question is asked and the
// picker just closes, as it does when the question is declined. When copying is refused or fails,
// the picker stays open with its ticks, so the user can change the choice and try again.
void OrderCopyTools::LMDButton8Click()
{
    std::vector<qint64> ticked;
    for (const QString &number : m_templateGrid->tickedValues(u"CisObj"_s))
        ticked.push_back(number.toLongLong());
    core::Prompt &prompt = m_context.prompt;
    if (ticked.empty()
        || !prompt.confirm(
            translated(QT_TRANSLATE_NOOP("purchasing::TfrmObjednavky", "Opravdu naplnit?")))) {
        closePicker();
        return;
    }
    if (!mayCopy(ticked, true))
        return;
    core::modules::TDMobj &obj = ui::forms::dataModules(m_context).get<core::modules::TDMobj>();
    if (!core::data::runShowingErrors(&prompt, [&] {
            orders::OrderCopy(obj, m_context.clock.now())
                .make(ticked, orders::OrderCopy::Source::Template);
        }))
        return;
    m_changed();
    prompt.message(translated(QT_TRANSLATE_NOOP("purchasing::TfrmObjednavky", "Hotovo.")));
    closePicker();
}

// Tells whether this user may copy the given orders, and shows the warning itself, so callers only
// need to stop on false. For orders 12 and 15 where firstForeign returns 15, the warning is made
// for 15 if named is set, and without a number otherwise. A single current order needs no number,
// as the user is looking at it.
bool OrderCopyTools::mayCopy(const std::vector<qint64> &orders, bool named)
{
    // Some installations let any user's orders be copied; for them the orders are not looked at.
    if (anyWriterMayBeCopied())
        return true;
    core::modules::TDMobj &obj = ui::forms::dataModules(m_context).get<core::modules::TDMobj>();
    const std::optional<qint64> foreign =
        orders::OrderCopy(obj, m_context.clock.now()).firstForeign(orders, user());
    if (!foreign)
        return true;
    m_context.prompt.warning(named ? orders::OrderCopy::refusal(*foreign)
                                   : orders::OrderCopy::refusal());
    return false;
}

int OrderCopyTools::user() const
{
    return ui::forms::dataModules(m_context).get<core::modules::TDM>().loggedUserCode();
}

// Either of the two installation settings is enough.
bool OrderCopyTools::anyWriterMayBeCopied() const
{
    core::modules::TDM &main = ui::forms::dataModules(m_context).get<core::modules::TDM>();
    return orders::isInstallation(main, orders::Installation::ServiceText)
        || orders::isInstallation(main, orders::Installation::FreeCopy);
}

// The tab decides what is copied: the detail tab means the order shown, the list tab the ticked
// rows. On any other tab the click does nothing.
void OrderCopyTools::btnKopieClick()
{
    if (m_owner.isCurrentTab(orders::OrderTabs::Detail))
        copyCurrent();
    else if (m_owner.isCurrentTab(orders::OrderTabs::List))
        copySelected();
}

// Copies the order on which the form stands, after the right to copy is checked and the user has
// agreed.
void OrderCopyTools::copyCurrent()
{
    core::modules::TDMobj &obj = ui::forms::dataModules(m_context).get<core::modules::TDMobj>();
    // Pending input is stored first so the copy is made from the stored order. If the dataset is
    // still editing afterwards, or the order has no number yet, the method stops without a
    // message.
    m_storePending();
    core::data::TableDataset &orders = obj.fftObjH;
    if (!orders.isActive() || orders.isEmpty() || orders.isEditing()
        || orders[u"CisObj"_s].isNull())
        return;
    const qint64 order = orders[u"CisObj"_s].asLargeInt();
    orders::OrderCopy copy(obj, m_context.clock.now());
    core::Prompt &prompt = m_context.prompt;
    if (!mayCopy({order}, false))
        return;
    if (!prompt.confirm(translated(QT_TRANSLATE_NOOP(
            "purchasing::TfrmObjednavky", "Opravdu vytvořit kopii aktuální objednávky?"))))
        return;
    if (!core::data::runShowingErrors(
            &prompt, [&] { copy.make({order}, orders::OrderCopy::Source::Order); }))
        return;
    m_changed();
    prompt.message(translated(QT_TRANSLATE_NOOP("purchasing::TfrmObjednavky", "Hotovo.")));
}

// Copies the ticked rows of the order list in one run. With nothing ticked it returns at once,
// without falling back to the current row.
void OrderCopyTools::copySelected()
{
    std::vector<qint64> selected;
    for (const QString &number : m_list.tickedValues(u"CisObj"_s))
        selected.push_back(number.toLongLong());
    if (selected.empty())
        return;
    core::Prompt &prompt = m_context.prompt;
    if (!prompt.confirm(
            translated(QT_TRANSLATE_NOOP("purchasing::TfrmObjednavky", "Opravdu naplnit?"))))
        return;
    core::modules::TDMobj &obj = ui::forms::dataModules(m_context).get<core::modules::TDMobj>();
    // Stored only after the question, so a declined one leaves the typed input as it is.
    m_storePending();
    orders::OrderCopy copy(obj, m_context.clock.now());
    if (!mayCopy(selected, true))
        return;
    // All the ticked numbers go to one call of make, and an error there skips both the form's
    // update and the closing message.
    if (!core::data::runShowingErrors(
            &prompt, [&] { copy.make(selected, orders::OrderCopy::Source::Order); }))
        return;
    m_changed();
    prompt.message(translated(QT_TRANSLATE_NOOP("purchasing::TfrmObjednavky", "Hotovo.")));
}

} // namespace purchasing
