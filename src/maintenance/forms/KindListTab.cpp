/*
 * Builds a column of grids from a list of descriptions, with optional heading, memo and navigator
 * under the name of the current kind. The constructor only creates the widgets; the datasets are
 * opened or refreshed in showEvent, and those marked onlyWhileShown are closed again in hideEvent.
 * The datasets belong to the caller and must outlive the tab.
 */
#include "maintenance/forms/KindListTab.h"

#include "core/app/AppContext.h"
#include "core/data/DataModules.h"
#include "core/data/ErrorDisplay.h"
#include "maintenance/forms/KindNameHeader.h"
#include "maintenance/forms/KindsData.h"
#include "ui/forms/DatasetGrid.h"
#include "ui/forms/DatasetNavigator.h"
#include "ui/forms/FieldEditor.h"

#include <QLabel>
#include <QVBoxLayout>

using namespace Qt::StringLiterals;

namespace maintenance::forms {

KindListTab::KindListTab(core::AppContext &context, const QString &name, std::vector<List> lists,
                         QWidget *parent)
    : QWidget(parent)
    , m_context(context)
    , m_lists(std::move(lists))
{
    setObjectName(name);
    auto *column = new QVBoxLayout(this);
    m_kind = addKindNameHeader(this, column);
    m_body = new QWidget(this);
    auto *body = new QVBoxLayout(m_body);
    body->setContentsMargins(0, 0, 0, 0);
    for (const List &list : m_lists) {
        // A null or empty heading adds no label. The text is translated here at run time, so the
        // caller passes the untranslated source string.
        if (list.heading && *list.heading)
            body->addWidget(new QLabel(tr(list.heading), m_body));
        auto *grid = new ui::forms::DatasetGrid(*list.dataset, context.prompt, m_body);
        grid->setObjectName(u"dbg"_s + list.dataset->name());
        grid->setColumns(list.columns, "maintenance::forms::KindListTab");
        body->addWidget(grid, 1);
        if (!list.memoField.isEmpty()) {
            body->addWidget(new QLabel(tr(list.memoCaption), m_body));
            auto *memo =
                new ui::forms::FieldEditor((*list.dataset)[list.memoField], context.prompt, m_body);
            memo->setObjectName(u"DBMemo"_s + list.memoField);
            body->addWidget(memo);
        }
        body->addWidget(new ui::forms::DatasetNavigator(*list.dataset, context.prompt, m_body));
        // Pushed in the order of m_lists, which is what lets grid(int) use the position of a list
        // as its index.
        m_grids.push_back(grid);
    }
    column->addWidget(m_body, 1);
}

void KindListTab::showEvent(QShowEvent *event)
{
    QWidget::showEvent(event);
    const core::data::TableDataset &kinds = kindsModule(m_context).fftStupneUdrzby;
    m_kind->setText(kinds[u"Nazev"_s].asString());
    // Only the body is disabled, so the kind's name above it keeps its normal look on a locked
    // kind.
    m_body->setEnabled(!kinds[u"Zamek"_s].asBool());
    core::data::runShowingErrors(&m_context.prompt, [this] {
        for (const List &list : m_lists) {
            // Lists not marked onlyWhileShown stay open between visits, so they are refreshed to
            // pick up changes made meanwhile.
            if (list.dataset->isActive())
                list.dataset->refresh();
            else
                list.dataset->open();
        }
    });
}

void KindListTab::hideEvent(QHideEvent *event)
{
    for (ui::forms::DatasetGrid *grid : m_grids) {
        // Keeps the row and changes just the column; a grid without a current cell is left alone.
        const QModelIndex current = grid->currentIndex();
        if (current.isValid())
            grid->setCurrentIndex(current.siblingAtColumn(0));
    }
    for (const List &list : m_lists) {
        if (list.onlyWhileShown)
            list.dataset->close();
    }
    QWidget::hideEvent(event);
}

} // namespace maintenance::forms
