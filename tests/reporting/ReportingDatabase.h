#pragma once

#include "DatabaseTest.h"
#include "core/app/Clock.h"
#include "core/app/ScriptedPrompt.h"
#include "core/data/DataModules.h"
#include "reporting/engine/ReportLayout.h"

#include <QTemporaryDir>

#include <memory>

namespace core::modules {
class TDM;
}

namespace reportingtest {

// A database with the tables the prints use, the main data module over it and
// a logged-in user: 1 an administrator allowed to edit layouts, 2 a user who
// is not.
class ReportingDatabase : public testsupport::DatabaseTest
{
protected:
    void SetUp() override;
    void TearDown() override;

    void logIn(int user);
    void insertRow(const QString &table, const QVariantMap &values);
    QVariant scalar(const QString &sql, const QVariantList &values = {});
    // A stored layout row.
    void storeLayout(const QString &report, const QString &name, const QString &text,
                     const reporting::ReportLayout &layout);
    QString pdfPath(const QString &name) const { return m_dir.filePath(name); }

    core::ScriptedPrompt prompt;
    core::FixedClock clock{QDateTime(QDate(2026, 3, 20), QTime(9, 0))};
    std::unique_ptr<core::data::DataModules> modules;
    core::modules::TDM *dm = nullptr;

private:
    QTemporaryDir m_dir;
};

} // namespace reportingtest
