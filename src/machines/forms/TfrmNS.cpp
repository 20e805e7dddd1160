/*
 * Supplies the general code tree with the cost centres' table, captions and services, and adds a
 * tab of roll-ups when the application's tab registry builds one.
 */
#include "machines/forms/TfrmNS.h"

#include "core/app/AppContext.h"
#include "core/app/TabRegistry.h"

#include <QTabWidget>

using namespace Qt::StringLiterals;

namespace machines {

namespace {

const TfrmCodeTree::Texts texts{
    QT_TRANSLATE_NOOP("machines::TfrmCodeTree", "Nákladová střediska"),
    QT_TRANSLATE_NOOP("machines::TfrmCodeTree", "Nákladová střediska"),
    QT_TRANSLATE_NOOP("machines::TfrmCodeTree", "Stroje s daným NS"),
    QT_TRANSLATE_NOOP("machines::TfrmCodeTree", "Nákladová střediska - všechny stroje : "),
    QT_TRANSLATE_NOOP("machines::TfrmCodeTree", "Nákl.středisko"),
};

} // namespace

TfrmNS::TfrmNS(core::AppContext &context, core::data::TableDataset &centres, Services services,
               QWidget *parent)
    : TfrmCodeTree(centres, codetrees::TreeTable::costCentres(), texts, context.prompt,
                   std::move(services), parent)
{
    setObjectName(u"frmNS"_s);
    setMinimumSize(858, 532);
    // Either the registry or the tab itself may be absent; m_rollUps then stays null, which
    // rollUps() passes on to its callers, and the tree works without the extra tab.
    if (const core::TabRegistry *contributed = core::contributedTabsOf(context))
        m_rollUps = contributed->build(u"TfrmNS"_s, rollUpsTab, *this, *this);
    if (m_rollUps)
        tabs()->addTab(m_rollUps, tr("Náklady přepočtené za období"));
}

} // namespace machines
