#pragma once

#include "core/services/Money.h"

#include <QHash>
#include <QString>

#include <optional>

namespace core::db {
class Connection;
}

namespace stock::taking {

// The closing values of one period's store states (SkladStavUco): the
// closing quantity from the opening and the period's movements, rounded;
// nothing when it is 0; else with FIFO the opening value and the movements'
// FIFO values, without FIFO the quantity at the average price.
class PeriodStates
{
public:
    static PeriodStates read(const core::db::Connection &connection, const QString &period,
                             bool fifo);

    // None when the material has no state in the store in that period.
    std::optional<core::services::Money> closingValue(const QString &kodMat,
                                                      const QString &sklad) const;

private:
    static QString keyOf(const QString &kodMat, const QString &sklad);

    QHash<QString, core::services::Money> m_values;
};

} // namespace stock::taking
