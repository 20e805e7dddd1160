/*
 * Builds list and header widgets over datasets that the caller passes by reference and that must
 * outlive them. The header follows the plan through two signals, while a grid and its navigator
 * get the same dataset and so work on the same current row.
 */
#include "maintenance/plan/forms/PlanResourceList.h"

#include "core/data/Dataset.h"
#include "core/data/Field.h"
#include "ui/forms/DatasetGrid.h"
#include "ui/forms/DatasetNavigator.h"

#include <QCoreApplication>
#include <QLabel>
#include <QVBoxLayout>

using namespace Qt::StringLiterals;

namespace machines {

QLabel *addPlanKindHeader(QWidget *tab, QBoxLayout *layout, const QString &name,
                          core::data::Dataset &plan)
{
    auto *header = new QLabel(tab);
    header->setObjectName(name);
    layout->addWidget(header);
    // A closed or empty plan leaves the caption with nothing after the colon.
    const auto show = [header, &plan] {
        header->setText(
            QCoreApplication::translate("machines::PlanResourceList", "Druh údržby :") + u' '
            + (plan.isActive() && !plan.isEmpty() ? plan[u"DruhUdrzby"_s].asString() : QString()));
    };
    // The label is the context object, so both connections end with it. The text is not set here:
    // it stays empty until the first of these signals.
    QObject::connect(&plan, &core::data::Dataset::currentChanged, header, show);
    QObject::connect(&plan, &core::data::Dataset::resetDone, header, show);
    return header;
}

ui::forms::DatasetGrid *addResourceList(QBoxLayout *layout, QWidget *parent, const QString &heading,
                                        core::data::Dataset &rows, const QString &gridName,
                                        const QString &navigatorName,
                                        const std::vector<ui::kit::ListColumn> &columns,
                                        const char *context, core::Prompt &prompt)
{
    layout->addWidget(new QLabel(heading, parent));
    auto *grid = new ui::forms::DatasetGrid(rows, prompt, parent);
    grid->setObjectName(gridName);
    grid->setColumns(columns, context);
    // The stretch gives the spare height to the grid; heading and navigator keep theirs.
    layout->addWidget(grid, 1);
    auto *navigator = new ui::forms::DatasetNavigator(rows, prompt, parent);
    navigator->setObjectName(navigatorName);
    layout->addWidget(navigator);
    return grid;
}

} // namespace machines
