#pragma once

#include <QStringList>

#include <vector>

namespace core {
class Prompt;
}
namespace core::data {
class Dataset;
}

namespace ui::kit {

// Brings a screen's lists up to date with another workstation's save
// (core::data::WrittenTables::writtenElsewhere): every open table cursor over
// one of the tables is read again, or only marked stale (read on its next
// move) while it is being edited or its screen is hidden, so nothing typed is
// lost. The cursors in their order, a master before its details; a reading
// that fails shows its error and leaves the rest (answers false).
bool followWrittenElsewhere(const std::vector<core::data::Dataset *> &datasets,
                            const QStringList &tables, bool shown, core::Prompt &prompt);

} // namespace ui::kit
