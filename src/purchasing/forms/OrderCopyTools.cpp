#include "purchasing/forms/OrderCopyTools.h"

#include "core/app/AppContext.h"
#include "core/app/Clock.h"
#include "core/app/Prompt.h"
#include "core/data/DataModules.h"
#include "core/data/ErrorDisplay.h"
#include "core/data/TableDataset.h"
#include "core/modules/TDM.h"
#include "core/modules/TDMobj.h"
#include "purchasing/forms/DocumentHeaderPickers.h"
#include "purchasing/orders/Installation.h"
#include "purchasing/orders/OrderCopy.h"
#include "purchasing/orders/OrderRegisterDeclaration.h"
#include "ui/forms/DatasetGrid.h"
#include "ui/forms/RegisterWindow.h"
#include "ui/forms/ScreenServices.h"

#include <QCoreApplication>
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
    button.setMenu(menu);
}

int OrderCopyTools::user() const
{
    return ui::forms::dataModules(m_context).get<core::modules::TDM>().loggedUserCode();
}

bool OrderCopyTools::anyWriterMayBeCopied() const
{
    core::modules::TDM &main = ui::forms::dataModules(m_context).get<core::modules::TDM>();
    return orders::isInstallation(main, orders::Installation::ServiceText)
        || orders::isInstallation(main, orders::Installation::FreeCopy);
}

void OrderCopyTools::btnKopieClick()
{
    if (m_owner.isCurrentTab(orders::OrderTabs::Detail))
        copyCurrent();
    else if (m_owner.isCurrentTab(orders::OrderTabs::List))
        copySelected();
}

void OrderCopyTools::copyCurrent()
{
    core::modules::TDMobj &obj = ui::forms::dataModules(m_context).get<core::modules::TDMobj>();
    m_storePending();
    core::data::TableDataset &orders = obj.fftObjH;
    if (!orders.isActive() || orders.isEmpty() || orders.isEditing()
        || orders[u"CisObj"_s].isNull())
        return;
    const qint64 order = orders[u"CisObj"_s].asLargeInt();
    orders::OrderCopy copy(obj, m_context.clock.now());
    core::Prompt &prompt = m_context.prompt;
    if (!anyWriterMayBeCopied() && copy.firstForeign({order}, user())) {
        prompt.warning(orders::OrderCopy::refusal());
        return;
    }
    if (!prompt.confirm(translated(QT_TRANSLATE_NOOP(
            "purchasing::TfrmObjednavky", "Opravdu vytvořit kopii aktuální objednávky?"))))
        return;
    if (!core::data::runShowingErrors(
            &prompt, [&] { copy.make({order}, orders::OrderCopy::Source::Order); }))
        return;
    m_changed();
    prompt.message(translated(QT_TRANSLATE_NOOP("purchasing::TfrmObjednavky", "Hotovo.")));
}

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
    m_storePending();
    orders::OrderCopy copy(obj, m_context.clock.now());
    if (!anyWriterMayBeCopied())
        if (const std::optional<qint64> foreign = copy.firstForeign(selected, user())) {
            prompt.warning(orders::OrderCopy::refusal(*foreign));
            return;
        }
    if (!core::data::runShowingErrors(
            &prompt, [&] { copy.make(selected, orders::OrderCopy::Source::Order); }))
        return;
    m_changed();
    prompt.message(translated(QT_TRANSLATE_NOOP("purchasing::TfrmObjednavky", "Hotovo.")));
}

} // namespace purchasing
