#pragma once

#include "reporting/forms/StoredReport.h"

#include <QCoreApplication>
#include <QString>

namespace core::data {
class Dataset;
}
namespace reporting {
class Report;
class ReportingServices;
} // namespace reporting

namespace reporting {
struct ReportLayout;
}

namespace admin::users {

// The print of the menu rights register under the report key "MenuRights":
// the rows with the filter line when the register is filtered; the user's
// layouts with their designer and the way back to the built-in one.
class MenuRightsPrint
{
    Q_DECLARE_TR_FUNCTIONS(admin::users::TfrmEvidMenuRights)

public:
    static inline const QString key = QStringLiteral("MenuRights");

    explicit MenuRightsPrint(reporting::ReportingServices &services);

    // "Evidence MenuRights".
    void print(core::data::Dataset &rows);
    // "Editace vlastní šablony".
    void editTemplate() { m_report.editTemplate(); }
    // "Nastavit zpět původní šablonu".
    void resetTemplate() { m_report.resetTemplate(); }

private:
    static reporting::ReportLayout menuRightsLayout();
    reporting::StoredReport m_report;
};

} // namespace admin::users
