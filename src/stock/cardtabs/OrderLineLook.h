#pragma once

#include <QString>

namespace stock::cardtabs {

// How a line of the material's orders shows: the lines of a rejected order on
// red; those of a cancelled order, or of one whose phase is named a
// cancellation, also struck out.
enum class OrderLineLook { Plain, Rejected, Cancelled };

OrderLineLook orderLineLook(bool rejected, bool cancelled, const QString &phaseName);

} // namespace stock::cardtabs
