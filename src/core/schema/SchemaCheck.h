#pragma once

#include "core/app/Clock.h"
#include "core/app/Prompt.h"
#include "core/db/Connection.h"
#include "core/schema/SchemaVersion.h"
#include "core/schema/TableDesigner.h"

#include <QCoreApplication>

#include <functional>
#include <memory>
#include <vector>

namespace core::log {
class VypisLog;
}

namespace core::schema {

struct SchemaCheckSettings
{
    QString baseFolder; // the log file goes to its "Gridy/Upgrade.log"
    QString loginName;  // the logged-in user, named in the closing line
    SchemaVersion version = programSchemaVersion();
};

// Brings the database to the program's schema: creates the missing tables,
// restructures the changed ones and stamps the version into Param; also packs
// every table. One designer per table, in the order of the definitions.
class SchemaCheck
{
    Q_DECLARE_TR_FUNCTIONS(SchemaCheck)

public:
    SchemaCheck(db::Connection &connection, const std::vector<TableDef> &schema, log::VypisLog &log,
                Prompt &prompt, const Clock &clock, SchemaCheckSettings settings);
    ~SchemaCheck();

    // With isStart only checks (changes nothing) and answers whether every table
    // is present and equal to its definition; otherwise repairs and answers
    // whether every table now is.
    bool checkTables(bool isStart);

    // Called before each table is packed: its name, its running number, the total.
    using PackProgress = std::function<void(const QString &table, int number, int total)>;
    void packTables(const PackProgress &progress = {});

    const std::vector<std::unique_ptr<TableDesigner>> &designers() const { return m_designers; }

    // Date and time as the program shows them: "26.03.2024 9:05:00"; the time
    // is left out at midnight.
    static QString displayed(const QDateTime &dateTime);

private:
    bool check(bool isStart);
    // Writes the program's version into Param and the closing lines into the log.
    void stampVersion();
    // Writes the log to "Gridy/Upgrade.log" and shows it.
    void publishLog();
    QString serverPart() const;

    db::Connection &m_connection;
    log::VypisLog &m_log;
    Prompt &m_prompt;
    const Clock &m_clock;
    SchemaCheckSettings m_settings;
    std::vector<std::unique_ptr<TableDesigner>> m_designers;
};

} // namespace core::schema
