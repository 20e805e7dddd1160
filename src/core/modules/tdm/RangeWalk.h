#pragma once

#include <QVariantList>

#include <functional>

namespace core::data {
class TableDataset;
}

namespace core::modules::tdm {

// Edits and posts every row of rows whose index starts with key (a private
// cursor, opened when closed); change sets the row's new values. A failed
// write leaves rows in edit for the caller to release after its rollback
// (data::PostScope::run).
void editRange(data::TableDataset &rows, const QVariantList &key,
               const std::function<void(data::TableDataset &)> &change);

} // namespace core::modules::tdm
