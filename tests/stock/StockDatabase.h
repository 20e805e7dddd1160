#pragma once

#include "DatabaseTest.h"

#include "core/app/Clock.h"
#include "core/app/ScriptedPrompt.h"
#include "core/app/ShellValues.h"
#include "core/data/DataModules.h"
#include "core/log/VypisLog.h"
#include "core/services/Money.h"

#include <functional>
#include <memory>
#include <string>

#include <QStringList>

namespace core::db {
class Connection;
class SaveScope;
} // namespace core::db

namespace stocktest {

// A database with the stock tables: the counter at 500, stores "01" (Hlavní)
// and "03" (Dílna), the user NOVAK (code 5, right to "01") and an
// administrator (code 1), the materials "LOZ" (30 in "01" at 12, 20 in "03"
// at 11; 50 in the catalogue) and "SRB" (no stock row), and the issue kinds
// "V1" and "V2" and a receipt kind "P1".
class StockDatabaseTest : public testsupport::DatabaseTest
{
protected:
    void SetUp() override;
    void TearDown() override;

    // The program's data modules over the database, NOVAK logged in.
    void makeModules();

    void createTables(const QStringList &tables);
    QString column(const QString &name) const;
    QVariant value(const QString &sql, const QVariantList &values = {});
    core::services::Money money(const QString &sql, const QVariantList &values = {});
    void setParam(const QString &field, const QVariant &value);

    // An unfixed document of NOVAK in "01" (or the given store) with its lines
    // (material, quantity, price); answers its temporary number.
    qint64 addIssue(const QList<std::tuple<QString, double, core::services::Money>> &lines,
                    const QString &store = QStringLiteral("01"), int kodUis = 5);

    // Runs `theirs` on a second workstation's connection while `holding`
    // keeps the caller's transaction open, then commits it; the number the
    // second writer answered, or its error. `waited` tells whether it was
    // still waiting 300 ms after it started.
    struct SecondWriter
    {
        qint64 number = 0;
        std::string error;
        bool waited = false;
    };
    SecondWriter whileHolding(core::db::SaveScope &holding,
                              const std::function<qint64(core::db::Connection &)> &theirs);

    core::FixedClock clock{QDateTime(QDate(2024, 3, 26), QTime(9, 0))};
    core::ScriptedPrompt prompt;
    core::ShellValues shellValues;
    core::log::VypisLog listing;
    std::unique_ptr<core::data::DataModules> modules;
};

} // namespace stocktest
