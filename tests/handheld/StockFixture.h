#pragma once

#include "HandheldServiceFixture.h"

#include "core/app/Clock.h"
#include "core/app/ScriptedPrompt.h"
#include "core/services/Money.h"
#include "handheld/shell/HandheldUser.h"

namespace handheldtest {

// A served database with the stock tables (seedStockDatabase).
class StockFixture : public HandheldServiceFixture
{
protected:
    void SetUp() override;

    // Novak as the login keeps him.
    handheld::shell::HandheldUser novak() const;
    void setStock(const QString &kodMat, const QString &sklad, double mnozstvi,
                  core::services::Money cena);
    void setParam(const QString &field, const QVariant &value);
    QVariant value(const QString &sql, const QVariantList &values = {});
    double stockOf(const QString &kodMat, const QString &sklad);
    int count(const QString &table);

    core::ScriptedPrompt prompt;
    // Fixed, so a result that carries the time is the same on each run.
    core::FixedClock clock{QDateTime(QDate(2024, 3, 4), QTime(10, 30))};
};

} // namespace handheldtest
