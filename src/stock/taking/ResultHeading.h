#pragma once

#include "core/services/Money.h"

#include <QCoreApplication>
#include <QString>

namespace core::db {
class Connection;
}

namespace stock::taking {

// The texts of the result prints re-valued by the accounting closing.
class ResultHeading
{
    Q_DECLARE_TR_FUNCTIONS(stock::TfrmInventura)

public:
    // Whether the valuation of the stock-taking's period is final: "[uzavřeno]"
    // with the time of its accounting closing once the current accounting
    // period is later, else "[otevřeno]" with its last preliminary closing.
    static QString subheading(const core::db::Connection &connection, const QString &uco);

    // "Rozdíl :": surplus less shortage to two decimals; empty when 0.
    static QString difference(core::services::Money surplus, core::services::Money shortage);
};

} // namespace stock::taking
