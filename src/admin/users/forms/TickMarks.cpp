#include "admin/users/forms/TickMarks.h"

#include "core/services/forms/WaitCursor.h"
#include "core/data/Dataset.h"
#include "ui/forms/DatasetGrid.h"

#include <QApplication>
#include <QHBoxLayout>
#include <QPushButton>

using namespace Qt::StringLiterals;

namespace admin::users {

QHBoxLayout *tickMarks(ui::forms::DatasetGrid *grid, QWidget *parent, const QString &prefix)
{
    auto *row = new QHBoxLayout;
    auto *all = new QPushButton(
        QCoreApplication::translate("admin::users::TickMarks", "Označit vše"), parent);
    all->setObjectName(prefix + u"All"_s);
    all->setFlat(true);
    auto *none = new QPushButton(
        QCoreApplication::translate("admin::users::TickMarks", "Odznačit vše"), parent);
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

void markUsersOfGroup(ui::forms::DatasetGrid &users, const QString &groupField)
{
    core::data::Dataset &list = users.dataset();
    if (list.isEmpty())
        return;
    core::services::WaitCursor wait;
    const QString group = list.field(groupField).asString();
    const core::data::Bookmark back = list.bookmark();
    for (list.first(); !list.eof(); list.next()) {
        if (list.field(groupField).asString() == group)
            users.SelectedRows().select(list.bookmark());
    }
    list.gotoBookmark(back);
    users.viewport()->update();
}

void rereadKeepingTicks(ui::forms::DatasetGrid &grid, const QString &keyField,
                        const std::function<void()> &reread)
{
    const QStringList ticked = grid.tickedValues(keyField);
    grid.SelectedRows().clear();
    reread();
    core::data::Dataset &list = grid.dataset();
    if (!ticked.isEmpty() && !list.isEmpty()) {
        const core::data::Bookmark back = list.bookmark();
        for (list.first(); !list.eof(); list.next()) {
            if (ticked.contains(list.field(keyField).asString()))
                grid.SelectedRows().select(list.bookmark());
        }
        list.gotoBookmark(back);
    }
    grid.viewport()->update();
}

} // namespace admin::users
