#pragma once

#include "reporting/forms/StoredReport.h"

#include <QCoreApplication>
#include <QString>

namespace core::db {
class Connection;
}

namespace reporting {
struct ReportLayout;
}

namespace admin::users {

// "Uživatelské filtry" under the report key "UISfiltr": every saved filter,
// grouped by its user, with the user's own layouts, their designer and the
// way back to the built-in one.
class SavedFilterPrint
{
    Q_DECLARE_TR_FUNCTIONS(admin::users::TfrmManazFiltr)

public:
    static inline const QString key = QStringLiteral("UISfiltr");

    SavedFilterPrint(reporting::ReportingServices &services, core::db::Connection &connection);

    void print();
    void editTemplate() { m_report.editTemplate(); }
    void resetTemplate() { m_report.resetTemplate(); }

private:
    static reporting::ReportLayout savedFiltersLayout();
    reporting::StoredReport m_report;
    core::db::Connection &m_connection;
};

} // namespace admin::users
