#pragma once

#include <QString>

namespace admin::users {

// The stock closing's start of accounting periods (`StartUcSklad`): turns the
// current stock levels into the opening state of period p ("YYYYMM"), q being
// the month before. Runs inside the caller's transaction; throws to fail.
class StockClosingStep
{
public:
    virtual ~StockClosingStep() = default;
    virtual void StartUcSklad(const QString &p, const QString &q) = 0;
};

} // namespace admin::users
