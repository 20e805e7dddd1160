#pragma once

#include <QStringList>

#include <functional>

namespace core {
struct AppContext;
}
namespace core::data {
class TableDataset;
}

namespace failures::takeover {

// The report the register's list stands on (DMdiag.fftHlaseniAll), which
// the changes of a stored report work on.
core::data::TableDataset &currentReport(core::AppContext &context);

// The stamp line, the lines and an empty line appended to the text of the
// report DMdiag.fftHlaseniAll stands on, which must be in edit.
void appendJournalBlock(core::AppContext &context, const QStringList &lines);

// One change of the report DMdiag.fftHlaseniAll stands on with its stamped
// journal block: edited, `change` sets the fields and answers the block's
// lines, the block is appended to the text and the report posted. When
// anything throws the report is cancelled.
void postWithJournalBlock(core::AppContext &context, const std::function<QStringList()> &change);

} // namespace failures::takeover
