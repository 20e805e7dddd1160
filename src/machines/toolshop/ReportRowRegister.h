#pragma once

#include "ui/kit/RegisterDeclaration.h"

namespace core::data {
class Dataset;
}

namespace machines::toolshop {

// "Evidence řádků pracovních výkazů": every row of every daily report, read
// only, with the quick filter of the rows never charged to a plan item.
struct ReportRowRegister
{
    static inline const QString listTab = QStringLiteral("TabSheet1");

    static ui::kit::RegisterDeclaration declaration(core::data::Dataset &rows);
    // The hours of the rows the list shows, as the printout sums them (not
    // wrapping at a day), with two decimals.
    static QString hoursText(core::data::Dataset &rows);
};

} // namespace machines::toolshop
