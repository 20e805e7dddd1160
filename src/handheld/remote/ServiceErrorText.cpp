/*
 * Picks the text for a database error: lock kinds get fixed words, others the program's text for
 * the error's code, and a general refusal stands in when that is empty.
 */
#include "handheld/remote/ServiceErrorText.h"

#include "core/db/DbError.h"
#include "core/db/TextChybyDB.h"

using namespace Qt::StringLiterals;

namespace handheld::remote {

QString serviceErrorText(const core::db::DbError &error)
{
    using Kind = core::db::DbError::Kind;
    switch (error.kind()) {
    case Kind::RecordLocked:
    case Kind::TableLocked: return u"Lock time out"_s;
    case Kind::LockFailed: return u"deadlock"_s;
    default: break;
    }
    const QString own = core::db::TextChybyDB(error.code());
    return own.isEmpty() ? u"Databáze požadavek odmítla"_s : own;
}

} // namespace handheld::remote
