/*
 * Colours grid cells by the decision flags of their row, through a callback that reads the dataset
 * each time it is asked, so the dataset must live as long as the grid uses the style.
 */
#include "purchasing/forms/DecisionColours.h"

#include "core/data/Dataset.h"
#include "ui/forms/TSMDBGrid.h"

#include <QColor>

using namespace Qt::StringLiterals;

namespace purchasing {

void paintDecisions(ui::forms::TSMDBGrid &grid, const core::data::Dataset &decisions)
{
    const int rejected = decisions.field(u"JeNeschv"_s).index();
    const int approved = decisions.field(u"JeSchv"_s).index();
    grid.setCellStyle([&decisions, rejected, approved](int row, int, int role) -> QVariant {
        if (role != Qt::BackgroundRole && role != Qt::ForegroundRole)
            return {};
        // Rejection is tested first, so a row with both flags set is red.
        const bool no = decisions.valueAt(row, rejected).toBool();
        if (!no && !decisions.valueAt(row, approved).toBool())
            return {};
        if (role == Qt::ForegroundRole)
            return QColor(Qt::black);
        return no ? QColor(Qt::red) : QColor(0, 255, 0);
    });
}

} // namespace purchasing
