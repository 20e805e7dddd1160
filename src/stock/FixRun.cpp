/*
 * Takes a checked document through the guard and the permission test, then sets the marker and
 * posts in a transaction of its own, turning the three expected exceptions into messages and an
 * empty result.
 */
#include "stock/FixRun.h"

#include "stock/StockEntry.h"

#include "core/app/Prompt.h"
#include "core/db/DbError.h"
#include "core/db/Transaction.h"

namespace stock {

std::optional<PostingResult> FixRun::run(core::db::Connection &connection, core::Prompt &prompt,
                                         StockPosting &posting, qint64 temporaryNumber,
                                         const QString &loginName) const
{
    if (fixingElsewhere && fixingElsewhere())
        return std::nullopt;
    if (!StockEntry(connection, prompt).mayFixDocuments())
        return std::nullopt;
    const auto setMarker = [this](bool on) {
        if (marker)
            marker(on);
    };
    setMarker(true);
    try {
        core::db::Transaction transaction(connection);
        PostingResult result = posting.fix(temporaryNumber, loginName);
        // Reached only when the posting returned; a throw skips the commit and goes to the
        // handlers.
        transaction.commit();
        return result;
    } catch (const core::db::DbError &error) {
        prompt.warning(error.userText());
    } catch (const PostingRefused &refused) {
        prompt.message(refused.message());
    } catch (const PostingFailed &failed) {
        // Without a failure hook the exception's own message is shown.
        prompt.warning(failure ? failure(failed) : failed.message());
    }
    setMarker(false);
    return std::nullopt;
}

} // namespace stock
