#pragma once

#include "core/db/DbError.h"

#include <functional>

namespace core::data {

class Dataset;

// What a post or edit error handler decides.
enum class ErrorAction {
    Fail,  // the error goes on to the caller (the default)
    Abort, // the handler has told the user; the operation ends silently
    Retry, // try the operation again
};

// The handlers of a dataset, run in this order:
//   insert: beforeInsert, (link fields from the master), onNewRecord, afterInsert
//   edit:   beforeEdit, row lock (onEditError on failure)
//   field:  Field::onValidate, value stored, Field::onChange, calculated fields
//   post:   beforePost, required fields and write (onPostError on failure), afterPost
//   delete: beforeDelete, delete, afterDelete
// onCalcFields fills calculated fields whenever a record is read or changed;
// onFilterRecord decides whether a record is shown while the dataset is
// filtered. A handler refuses by throwing Abort (after its message).
struct DatasetEvents
{
    std::function<void(Dataset &)> beforeInsert;
    std::function<void(Dataset &)> onNewRecord;
    std::function<void(Dataset &)> afterInsert;
    std::function<void(Dataset &)> beforeEdit;
    std::function<void(Dataset &)> beforePost;
    std::function<void(Dataset &)> afterPost;
    std::function<void(Dataset &)> beforeDelete;
    std::function<void(Dataset &)> afterDelete;
    std::function<void(Dataset &)> onCalcFields;
    std::function<bool(const Dataset &)> onFilterRecord;
    std::function<ErrorAction(Dataset &, const db::DbError &)> onPostError;
    std::function<ErrorAction(Dataset &, const db::DbError &)> onEditError;
};

} // namespace core::data
