/*
 * Builds two blocks that rights screens put into their own layouts: a tickable grid over the
 * unblocked users, and a box for choosing a template user with its OK button. Each function adds
 * its widgets to the given layout and hands back the parts the caller has to work with. No click
 * handling is attached here, so the caller connects the OK button itself.
 */
#include "admin/users/forms/TickedUsers.h"

#include "admin/users/UserListOrder.h"
#include "admin/users/forms/TemplateUserBox.h"
#include "admin/users/forms/TickMarks.h"
#include "core/app/AppContext.h"
#include "core/data/QueryDataset.h"
#include "core/db/Connection.h"
#include "core/db/Dialect.h"
#include "ui/forms/DatasetGrid.h"

#include <QComboBox>
#include <QCoreApplication>
#include <QGroupBox>
#include <QHBoxLayout>
#include <QPushButton>
#include <QVBoxLayout>

using namespace Qt::StringLiterals;

namespace admin::users {

TickedUsers addTickedUsers(QVBoxLayout &layout, QWidget &parent, core::AppContext &context,
                           const std::function<QString(const core::db::Dialect &)> &furtherColumns,
                           const QString &gridName, const std::vector<ui::kit::ListColumn> &columns,
                           const char *translationContext)
{
    const core::db::Dialect &dialect = context.connection.dialect();
    TickedUsers list;
    list.users = std::make_unique<core::data::QueryDataset>(context.connection);
    // The caller's columns follow UisGroup directly, so their text has to begin with a comma.
    // Group is an SQL keyword and goes through the dialect's quoting. The IS NULL test is needed
    // because comparing NULL with :Blokace is not true and would drop users who have no value
    // there.
    list.users->setSql(u"SELECT u.KODUIS, u.CELEJMENO, u.JMENOUIS, u.TypUIS, u."_s
                       + dialect.identifier(u"Group"_s) + u" AS UisGroup"_s
                       + (furtherColumns ? furtherColumns(dialect) : QString())
                       + u" FROM Uis u WHERE u.Blokace IS NULL OR u.Blokace = :Blokace ORDER BY "_s
                       + UserListOrder::orderBy(dialect, u"CELEJMENO"_s));
    list.users->setParams({false});
    list.users->open();

    // The grid is built on the dataset itself, not on the unique_ptr. Returning the struct moves
    // the pointer while the dataset stays where it is, but the caller must keep users alive as
    // long as the grid uses it.
    list.grid = new ui::forms::DatasetGrid(*list.users, context.prompt, &parent);
    list.grid->setObjectName(gridName);
    list.grid->setColumns(columns, translationContext);
    list.grid->setTickable(true);
    list.grid->applyLayout();
    layout.addLayout(tickMarks(list.grid, &parent, u"lblUsers"_s));
    layout.addWidget(list.grid, 1);
    return list;
}

TemplateUserChoice addTemplateUserChoice(QVBoxLayout &layout, QWidget &parent,
                                         core::db::Connection &connection)
{
    // A free function has no tr() of its own, so the translation context is named explicitly;
    // changing it would lose the existing translations.
    auto *group = new QGroupBox(QCoreApplication::translate(
                                    "admin::users::TfrmStrojeRights",
                                    "přiřadit práva podle vzoru uživatele"),
                                &parent);
    auto *row = new QHBoxLayout(group);
    TemplateUserChoice choice;
    choice.box = new QComboBox(group);
    fillTemplateUsers(*choice.box, connection);
    choice.ok = new QPushButton(QCoreApplication::translate("admin::users::TfrmStrojeRights", "OK"),
                                group);
    row->addWidget(choice.box, 1);
    row->addWidget(choice.ok);
    layout.addWidget(group);
    return choice;
}

} // namespace admin::users
