#pragma once

#include "ui/kit/ListColumn.h"

#include <QString>

#include <functional>
#include <memory>
#include <vector>

class QComboBox;
class QPushButton;
class QVBoxLayout;
class QWidget;

namespace core {
struct AppContext;
}
namespace core::data {
class QueryDataset;
}
namespace core::db {
class Connection;
class Dialect;
} // namespace core::db
namespace ui::forms {
class DatasetGrid;
}

namespace admin::users {

// The unblocked users the rights tools give something to, in full-name order:
// the query (KODUIS, CELEJMENO, JMENOUIS, TypUIS, UisGroup, then the caller's
// further columns) and its grid with ticks and the tick buttons.
struct TickedUsers
{
    std::unique_ptr<core::data::QueryDataset> users;
    ui::forms::DatasetGrid *grid = nullptr;
};

// furtherColumns: ", <expression> AS <name>" parts over the alias "u", made
// for the connection's dialect.
TickedUsers addTickedUsers(QVBoxLayout &layout, QWidget &parent, core::AppContext &context,
                           const std::function<QString(const core::db::Dialect &)> &furtherColumns,
                           const QString &gridName, const std::vector<ui::kit::ListColumn> &columns,
                           const char *translationContext);

// "přiřadit práva podle vzoru uživatele": the template user, chosen by code,
// and the button that gives his rights.
struct TemplateUserChoice
{
    QComboBox *box = nullptr;
    QPushButton *ok = nullptr;
};
TemplateUserChoice addTemplateUserChoice(QVBoxLayout &layout, QWidget &parent,
                                         core::db::Connection &connection);

} // namespace admin::users
