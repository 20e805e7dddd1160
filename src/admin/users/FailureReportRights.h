#pragma once

#include <QCoreApplication>
#include <QList>
#include <QString>

#include <vector>

namespace core {
class Prompt;
}
namespace core::data {
class Dataset;
}
namespace core::db {
class Connection;
}

namespace admin::users {

// The six rights filters of failure reports in each user's row of Uis. The
// administrator does not type them: he takes one of his own stored filters of
// the tab's list and gives it to the selected users, or clears the tab's
// filter of them, each time in one transaction.
class FailureReportRights
{
    Q_DECLARE_TR_FUNCTIONS(admin::users::TfrmFiltrHlas)

public:
    struct Tab
    {
        const char *caption; // Czech
        QString field;
        QString list;            // UISFiltr.File of the stored filters offered
        const char *exportTitle; // Czech; null: not exported
    };
    struct StoredFilter
    {
        int cis = 0;
        QString popis;
        QString filter;
    };

    static const std::vector<Tab> &tabs();

    FailureReportRights(core::db::Connection &connection, core::Prompt &prompt);

    // The users listed (not blocked) with row_seq (the view writes Uis), the
    // role and group names and the six filters, in a UserListOrder.
    QString usersSql(const QString &orderField = QStringLiteral("CELEJMENO")) const;

    // The administrator's own stored filters of the tab's list.
    std::vector<StoredFilter> storedFilters(int administrator, int tab) const;
    // Restricts the shared stored-filter dataset (TDM.fftUISfiltr) to those
    // filters for the stored-filter picker; the restriction stays.
    static void offerStoredFilters(core::data::Dataset &stored, int administrator, int tab);
    // False (after "Vyberte uživatele!") when no user is selected.
    bool checkUsers(const QList<int> &users);
    // False (after "Vyberte uživatele!") when no user is selected.
    bool assign(int tab, const QString &filter, const QList<int> &users);
    // Asks first; false when no user is selected or the answer is not Yes.
    bool clear(int tab, const QList<int> &users);

    // Writes the users of the view (usersSql) to an XLSX workbook with the
    // export's columns; throws std::runtime_error when it cannot be written.
    static void exportUsers(const QString &path, core::data::Dataset &users);

private:
    void write(int tab, const QVariant &value, const QList<int> &users);

    core::db::Connection &m_connection;
    core::Prompt &m_prompt;
};

} // namespace admin::users
