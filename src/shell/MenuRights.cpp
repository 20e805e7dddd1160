/*
 * Loads the user's rows of MenuRights, enables the whole menu, then walks it down from the
 * top-level items and lets each matching row set its item's enabled state. The walk also writes
 * back to the table: it deletes the rows of language items and fills in empty captions.
 */
#include "shell/MenuRights.h"

#include "core/db/Connection.h"
#include "core/schema/SqlNames.h"
#include "shell/MainMenu.h"

#include <QSqlQuery>

using namespace Qt::StringLiterals;

namespace shell {

namespace {

struct Row
{
    qint64 id;
    QString item;
    bool enable;
    QString caption;
};

// Works depth first: the items under a child are handled before the child itself. The parent
// passed in is not looked up, so a row naming a top-level item has no effect.
void applyBelow(const core::db::Connection &connection, const QString &parent,
                std::vector<Row> &rows, MainMenu &menu)
{
    for (const MainMenu::Item *child : menu.children(parent)) {
        const QString name = child->name;
        applyBelow(connection, name, rows, menu);
        // Of two rows for one item, the first one read counts.
        const auto row = std::find_if(rows.begin(), rows.end(), [&](const Row &r) {
            return r.item.compare(name, Qt::CaseInsensitive) == 0;
        });
        if (row == rows.end())
            continue;
        if (child->kind == MainMenu::Kind::Language) {
            connection.exec(u"DELETE FROM MenuRights WHERE "_s + core::schema::sqlnames::rowId
                                + u" = ?"_s,
                            {row->id});
            rows.erase(row);
            continue;
        }
        menu.setEnabled(name, row->enable);
        // A NULL caption reads as an empty string, so it is filled in too.
        if (!child->isSeparator() && row->caption.isEmpty()) {
            connection.exec(u"UPDATE MenuRights SET Caption = ? WHERE "_s
                                + core::schema::sqlnames::rowId + u" = ?"_s,
                            {menu.find(name)->caption(), row->id});
        }
    }
}

} // namespace

void MenuRights::apply(const core::db::Connection &connection, int kodUis, MainMenu &menu)
{
    std::vector<Row> rows;
    QSqlQuery query =
        connection.exec(u"SELECT "_s + core::schema::sqlnames::rowId
                            + u", Item, Enable, Caption FROM MenuRights WHERE UIS = ?"_s,
                        {kodUis});
    while (query.next())
        rows.push_back({query.value(0).toLongLong(), query.value(1).toString(),
                        query.value(2).toBool(), query.value(3).toString()});
    // Enabling everything first also resets the items that the rows do not name.
    menu.PovolitMenu();
    if (rows.empty())
        return;
    for (const MainMenu::Item *top : menu.children(QString()))
        applyBelow(connection, top->name, rows, menu);
}

} // namespace shell
