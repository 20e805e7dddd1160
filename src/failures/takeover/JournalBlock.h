#pragma once

#include <QStringList>

#include <functional>

namespace core {
struct AppContext;
}

namespace failures::takeover {

// One change of the report DMdiag.fftHlaseniAll stands on with its stamped
// journal block: edited, `change` sets the fields and answers the block's
// lines, the stamp line, those lines and an empty line are appended to the
// text and the report posted. When anything throws the report is cancelled.
void postWithJournalBlock(core::AppContext &context, const std::function<QStringList()> &change);

} // namespace failures::takeover
