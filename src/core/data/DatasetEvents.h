#pragma once

#include "core/data/EventListeners.h"
#include "core/db/DbError.h"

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
//
// Each event has several listeners (EventListeners): the data module's rules
// (`+=`) first, then the screens' (`attach`). Every listener runs, except
// that a refusal ends the event. A record passes the filter only when every
// onFilterRecord listener accepts it. Every onPostError and onEditError
// listener is asked, in order; the first answer other than Fail decides.
struct DatasetEvents
{
    EventListeners<void(Dataset &)> beforeInsert;
    EventListeners<void(Dataset &)> onNewRecord;
    EventListeners<void(Dataset &)> afterInsert;
    EventListeners<void(Dataset &)> beforeEdit;
    EventListeners<void(Dataset &)> beforePost;
    EventListeners<void(Dataset &)> afterPost;
    EventListeners<void(Dataset &)> beforeDelete;
    EventListeners<void(Dataset &)> afterDelete;
    EventListeners<void(Dataset &)> onCalcFields;
    EventListeners<bool(const Dataset &)> onFilterRecord;
    EventListeners<ErrorAction(Dataset &, const db::DbError &)> onPostError;
    EventListeners<ErrorAction(Dataset &, const db::DbError &)> onEditError;
};

} // namespace core::data
