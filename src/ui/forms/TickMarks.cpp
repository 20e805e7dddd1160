#include "ui/forms/TickMarks.h"

#include "core/services/forms/WaitCursor.h"
#include "ui/forms/DatasetGrid.h"

#include <QCoreApplication>
#include <QHBoxLayout>
#include <QPushButton>

using namespace Qt::StringLiterals;

namespace ui::forms {

QHBoxLayout *tickMarks(DatasetGrid *grid, QWidget *parent, const QString &prefix)
{
    auto *row = new QHBoxLayout;
    auto *all =
        new QPushButton(QCoreApplication::translate("ui::forms::TickMarks", "Označit vše"), parent);
    all->setObjectName(prefix + u"All"_s);
    all->setFlat(true);
    auto *none = new QPushButton(
        QCoreApplication::translate("ui::forms::TickMarks", "Odznačit vše"), parent);
    none->setObjectName(prefix + u"None"_s);
    none->setFlat(true);
    QObject::connect(all, &QPushButton::clicked, grid, [grid] {
        core::services::WaitCursor wait;
        grid->SelectAllClick();
        wait.restore();
    });
    QObject::connect(none, &QPushButton::clicked, grid, [grid] { grid->UnSelectAllClick(); });
    row->addWidget(all);
    row->addWidget(none);
    row->addStretch();
    return row;
}

} // namespace ui::forms
