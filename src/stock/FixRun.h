#pragma once

#include "stock/StockPosting.h"

#include <functional>
#include <optional>

namespace core {
class Prompt;
}
namespace core::db {
class Connection;
}

namespace stock {

// What every kind of document does once its checks passed: the guard against
// a fix elsewhere, the marker, the posting in a transaction of its own
// (refused while another runs). A failure is shown as `failure` words it, the
// marker goes off again; nothing of the fix is left then.
struct FixRun
{
    // JePorizovanSklDokl: true when the fix must not go on.
    std::function<bool()> fixingElsewhere;
    // The messaging marker of a running fix, on and off.
    std::function<void(bool on)> marker;
    // The warning of a failed posting.
    std::function<QString(const PostingFailed &failed)> failure;

    std::optional<PostingResult> run(core::db::Connection &connection, core::Prompt &prompt,
                                     StockPosting &posting, qint64 temporaryNumber,
                                     const QString &loginName) const;
};

} // namespace stock
