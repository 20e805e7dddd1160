#pragma once

#include "admin/users/UserParameters.h"
#include "core/data/Bookmark.h"
#include "ui/kit/ListSort.h"

#include <QCoreApplication>
#include <QStringList>

#include <functional>
#include <memory>
#include <vector>

namespace core {
class Prompt;
}
namespace core::data {
struct DataContext;
class TableDataset;
} // namespace core::data

namespace admin::users {

// Every user's parameters ("Uživatelské parametry" of the administrator):
// the users list with its entry filter, the parameter row of the user under
// the cursor, copying a row to other users, copying one setting to every
// listed user and marking users by group or role.
class AllUsersParameters
{
    Q_DECLARE_TR_FUNCTIONS(admin::users::TfrmUISparamAll)

public:
    // entryFilters: the stored filters searched by "User;File;JeVstupni"
    // (`TDM::UISfiltrVstupni`); loggedUser: the logged user's code.
    AllUsersParameters(const core::data::DataContext &context,
                       core::data::TableDataset &entryFilters, core::Prompt &prompt,
                       int loggedUser);
    ~AllUsersParameters();

    // Gives every user without a parameter row one with the table's defaults,
    // blocked users too; then opens the list and the parameter row.
    void open();
    core::data::TableDataset &users() const { return *m_users; }
    core::data::TableDataset &parameters() const { return *m_parameters; }
    UserParameters &rules() { return m_rules; }

    // The logged user's entry filter of this list, or "[Blokace] = False"
    // without one. An entry filter that names a date ("TODAY") is left to the
    // filter dialog, which stands on it (`TDM::UISfiltrVstupni`): the list
    // stays unfiltered until the dialog applies it.
    enum class EntryFilter { HidesBlockedUsers, Stored, NeedsDate };
    EntryFilter applyEntryFilter();
    void setFilterOff();
    // The list's title-click orders: by code, login name or full name.
    static const ui::kit::ListSort &titleSort();
    // The list in the order of a column's title click; false for a column
    // that does not sort.
    bool sortBy(const QString &field);

    // The fields a copy leaves to each target: its key, contact fields,
    // signature and the rights kept in the row.
    static bool keptByTarget(const QString &field);
    // Copies the row of the user under the cursor to the selected users
    // (codes), after a question. saveToolbar stores the logged user's
    // current toolbar into his row first when he is the source; progress
    // gets 0-100. True when copied.
    bool copyToSelected(const QList<int> &targets, const std::function<void()> &saveToolbar,
                        const std::function<void(int)> &progress = {});
    // "Copy to all users": the current user's value of the field into every
    // user the list shows under its filter.
    void copyToAll(const QString &field);
    // The list's users whose field (`Group` or `TypUIS`) holds the current
    // user's value; an empty group matches an empty one.
    std::vector<core::data::Bookmark> usersLikeCurrent(const QString &field);
    // Names for the marking menu: the current user's role and group.
    QString currentRoleName() const;
    QString currentGroupName() const;

    // Posts a pending edit of the parameter row (closing, whichever button).
    void close();

private:
    void createMissingRows();

    const core::data::DataContext &m_context;
    core::data::TableDataset &m_entryFilters;
    core::Prompt &m_prompt;
    int m_loggedUser;
    std::unique_ptr<core::data::TableDataset> m_users;
    std::unique_ptr<core::data::TableDataset> m_parameters;
    UserParameters m_rules;
};

} // namespace admin::users
