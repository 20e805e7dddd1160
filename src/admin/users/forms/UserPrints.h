#pragma once

#include "reporting/forms/StoredReport.h"

#include <QCoreApplication>
#include <QHash>
#include <QString>

namespace core {
class Clock;
class Prompt;
} // namespace core
namespace core::data {
class Dataset;
class TableDataset;
} // namespace core::data
namespace core::db {
class Connection;
}

namespace reporting {
struct ReportLayout;
}

namespace admin::users {

// The user form's prints of the users its list shows, in its order: the
// users list ("UIS") and the QR login labels ("QRlogin"), each with the
// user's own layouts, their designer and the way back to the built-in one. A
// label carries a fresh login token of its user, never the password: printing
// labels voids the users' earlier labels.
class UserPrints
{
    Q_DECLARE_TR_FUNCTIONS(admin::users::TfrmUIS)

public:
    static inline const QString usersKey = QStringLiteral("UIS");
    static inline const QString labelsKey = QStringLiteral("QRlogin");

    UserPrints(reporting::ReportingServices &services, core::db::Connection &connection,
               core::Prompt &prompt, const core::Clock &clock);

    // list: the form's user list, whose filter and order the print takes.
    void printUsers(const core::data::TableDataset &list);
    void printLabels(const core::data::TableDataset &list);
    // "Editace vlastní šablony" and "Nastavit zpět původní šablonu".
    void editTemplate(const QString &key);
    void resetTemplate(const QString &key);

private:
    static reporting::ReportLayout usersLayout();
    static reporting::ReportLayout labelsLayout();
    reporting::StoredReport &stored(const QString &key)
    {
        return key == labelsKey ? m_labels : m_users;
    }
    void print(const QString &key, const core::data::TableDataset &list, bool labels);

    reporting::StoredReport m_users;
    reporting::StoredReport m_labels;
    core::db::Connection &m_connection;
    core::Prompt &m_prompt;
    const core::Clock &m_clock;
};

} // namespace admin::users
