/*
 * Shows a read-only grid of the users whose ImplOsOpr equals the name of the current kind. The
 * query is opened with that name on show and closed on hide, so a change of kind while the tab is
 * visible does not reload it.
 */
#include "maintenance/forms/KindPersonalCodeTab.h"

#include "core/app/AppContext.h"
#include "core/data/DataModules.h"
#include "maintenance/forms/KindsData.h"
#include "core/data/ErrorDisplay.h"
#include "core/data/QueryDataset.h"
#include "ui/forms/DatasetGrid.h"

#include <QVBoxLayout>

using namespace Qt::StringLiterals;

namespace maintenance::forms {

KindPersonalCodeTab::KindPersonalCodeTab(core::AppContext &context, QWidget *parent)
    : QWidget(parent)
    , m_context(context)
    , m_users(std::make_unique<core::data::QueryDataset>(context.connection, u"qOsobniKod"_s))
{
    setObjectName(u"tsOsobniKod"_s);
    // The left join keeps a UisParam row that has no match in Uis; its two name columns are then
    // null.
    m_users->setSql(u"SELECT p.KodUIS AS KodUIS, u.JMENOUIS AS JmenoUIS, u.CELEJMENO AS CeleJmeno "
                    "FROM UisParam p LEFT JOIN Uis u ON u.KODUIS = p.KodUIS "
                    "WHERE p.ImplOsOpr = ? ORDER BY p.KodUIS"_s);
    m_users->setReadOnly(true);
    auto *column = new QVBoxLayout(this);
    auto *grid = new ui::forms::DatasetGrid(*m_users, context.prompt, this);
    grid->setObjectName(u"dbgOsobniKod"_s);
    // QT_TR_NOOP only marks the headings for translation; the context string passed below has to
    // match the class's full name for them to be found.
    grid->setColumns({{u"KodUIS"_s, QT_TR_NOOP("Kód"), 6},
                      {u"JmenoUIS"_s, QT_TR_NOOP("Jméno"), 15},
                      {u"CeleJmeno"_s, QT_TR_NOOP("Celé jméno"), 30}},
                     "maintenance::forms::KindPersonalCodeTab");
    column->addWidget(grid);
}

// Members are destroyed before the QWidget base deletes its children, so without this loop m_users
// would be gone while the grid still refers to it.
KindPersonalCodeTab::~KindPersonalCodeTab()
{
    // The grid reads the tab's own cursor while it goes (its layout is saved,
    // its filter bar reset): the children go before the cursor does.
    qDeleteAll(findChildren<QWidget *>(Qt::FindDirectChildrenOnly));
}

void KindPersonalCodeTab::showEvent(QShowEvent *event)
{
    QWidget::showEvent(event);
    const QString kind = kindsModule(m_context).fftStupneUdrzby[u"Nazev"_s].asString();
    core::data::runShowingErrors(&m_context.prompt, [&] {
        // Closed before the new parameter is set, so the previous kind's rows do not stay if the
        // open fails.
        m_users->close();
        m_users->setParams({kind});
        m_users->open();
    });
}

void KindPersonalCodeTab::hideEvent(QHideEvent *event)
{
    m_users->close();
    QWidget::hideEvent(event);
}

} // namespace maintenance::forms
