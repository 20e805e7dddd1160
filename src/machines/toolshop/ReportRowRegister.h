#pragma once

#include "ui/kit/RegisterDeclaration.h"

#include <functional>

namespace core::data {
class Dataset;
}

namespace machines::toolshop {

// "Evidence řádků pracovních výkazů": every row of every daily report, read
// only, with the quick filter of the rows never charged to a plan item.
struct ReportRowRegister
{
    static inline const QString listTab = QStringLiteral("TabSheet1");

    // storedName: the stored filter of the list last taken in this run, which
    // the printed filter names in parentheses.
    static ui::kit::RegisterDeclaration declaration(core::data::Dataset &rows,
                                                    std::function<QString()> storedName);
    // The hours of the rows the list shows, as the printout sums them (not
    // wrapping at a day), with two decimals.
    static QString hoursText(core::data::Dataset &rows);
};

} // namespace machines::toolshop
