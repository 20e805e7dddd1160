/*
 * Picks the number a repair follows by taking the maximum of the candidates.
 */
#include "core/planitems/RepairSequence.h"

#include <algorithm>

namespace core::planitems {

quint32 RepairSequence::after(const Row &repair, quint32 performed, const std::vector<Row> &rows,
                              quint32 planned)
{
    if (repair.counter != 0 || repair.mark >= 1)
        return std::max(repair.counter, performed);
    quint32 last = std::max(performed, planned);
    for (const Row &row : rows)
        if (row.mark > 0)
            last = std::max(last, row.counter + 1);
    return last;
}

} // namespace core::planitems
