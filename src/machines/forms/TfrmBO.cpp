/*
 * Adds a tab with the fixed shutdown periods to the code tree of shutdown points. The periods come
 * from a detail dataset that the form owns and that follows the current point through its Kod
 * field. The tab widget drives it: showing the tab opens the dataset, leaving it posts a pending
 * edit and closes it again. The tree, the machine list and the saving of the points themselves
 * stay with TfrmCodeTree.
 */
#include "machines/forms/TfrmBO.h"

#include "core/data/TableDataset.h"
#include "core/schema/tables/SchemaTables.h"
#include "ui/forms/DatasetGrid.h"
#include "ui/forms/DatasetNavigator.h"

#include <QLabel>
#include <QTabWidget>
#include <QVBoxLayout>

namespace machines {

namespace {

// Marked in TfrmCodeTree's context, not this class's, because the base class translates them
// there; under another context they would show untranslated.
const TfrmCodeTree::Texts texts{
    QT_TRANSLATE_NOOP("machines::TfrmCodeTree", "Body odstávky"),
    QT_TRANSLATE_NOOP("machines::TfrmCodeTree", "Body odstávky"),
    QT_TRANSLATE_NOOP("machines::TfrmCodeTree", "Stroje s daným BO"),
    QT_TRANSLATE_NOOP("machines::TfrmCodeTree", "Body odstávky - všechny stroje :  "),
};

} // namespace

TfrmBO::TfrmBO(core::data::TableDataset &points, core::Prompt &prompt, Services services,
               QWidget *parent)
    : TfrmCodeTree(points, codetrees::TreeTable::shutdownPoints(), texts, prompt,
                   std::move(services), parent)
{
    setObjectName(QStringLiteral("frmBO"));
    m_periods = std::make_unique<core::data::TableDataset>(
        points.connection(), *core::schema::findTable(QStringLiteral("PlanOdstavLin")),
        QStringLiteral("tblPlanOdstavLin"));
    m_periods->setIndexName(QStringLiteral("byBodOdstavky"));
    m_periods->setMaster(&points, QStringLiteral("Kod"));
    auto *tab = new QWidget(tabs());
    tab->setObjectName(QStringLiteral("tsPevnyPlan"));
    auto *header = new QLabel(tab);
    auto *grid = new ui::forms::DatasetGrid(*m_periods, prompt, tab);
    grid->setObjectName(QStringLiteral("gridPlanOdstavLin"));
    grid->setColumns({{QStringLiteral("DatumOd"), QT_TR_NOOP("Od"), 12},
                      {QStringLiteral("DatumDo"), QT_TR_NOOP("Do"), 12},
                      {QStringLiteral("Pozn"), QT_TR_NOOP("Poznámka"), 40}},
                     "machines::TfrmBO");
    auto *navigator = new ui::forms::DatasetNavigator(*m_periods, prompt, tab);
    auto *layout = new QVBoxLayout(tab);
    layout->addWidget(header);
    layout->addWidget(grid, 1);
    layout->addWidget(navigator);
    tabs()->addTab(tab, tr("Pevný plán odstávek"));
    // The heading is filled on each switch to the tab, from the point current at that moment. The
    // lambda keeps a reference to points, so that dataset has to outlive the form.
    connect(tabs(), &QTabWidget::currentChanged, this, [this, tab, header, &points](int) {
        if (tabs()->currentWidget() == tab) {
            header->setText(points.field(QStringLiteral("Kod")).asString() + QStringLiteral(" - ")
                            + points.field(QStringLiteral("Nazev")).asString());
            if (!m_periods->isActive())
                m_periods->open();
        } else if (m_periods->isActive()) {
            // Posted before closing so that a period typed just before the switch is kept.
            if (m_periods->isEditing())
                m_periods->post();
            m_periods->close();
        }
    });
}

TfrmBO::~TfrmBO()
{
    // Unlike a tab switch, destroying the form drops a period that is still being edited.
    if (m_periods->isEditing())
        m_periods->cancel();
    m_periods->close();
}

} // namespace machines
