#pragma once

#include <QString>
#include <QStringList>

#include <optional>

namespace core::db {
class Connection;
}

namespace ui::kit {

// A register's side of the run-time form designer over the
// override rows of FormEditor (one language, one form): which tab of the
// override editor a selected control's row belongs to, and the "Visible"
// item of the designer's menu for one or several selected controls.
class DesignerVisibility
{
public:
    DesignerVisibility(core::db::Connection &connection, int language, QString form);

    // The editor's tab (1 other controls, 2 tab sheets, 3 buttons, 4 data
    // edits) of a row: the checks run in that order and the last match decides.
    static int tabFor(const QString &name, const QString &button, const QString &dbEdit);
    // The tab of a control's row; 0 when it has none.
    int tabOf(const QString &name) const;
    // The item's check mark: the first control's Visible; empty (the item
    // hidden) when that control has no row.
    std::optional<bool> visibleOf(const QStringList &names) const;
    // The item chosen: every selected control with a row gets the opposite
    // of the first control's visibility, in one transaction. Answers how many
    // rows changed.
    int toggle(const QStringList &names);

private:
    core::db::Connection &m_connection;
    int m_language;
    QString m_form;
};

} // namespace ui::kit
