#pragma once

#include "core/services/Money.h"

#include <QString>

#include <functional>

namespace core::db {
class Connection;
}

namespace stock::taking {

// A line of a stock-taking's surplus receipt or shortage issue, valued.
struct DocumentLine
{
    QString sklad;
    QString kodPol;
    bool receipt = false;
    core::services::Money price; // FakCena of a receipt, CenaMJ of an issue
    core::services::Money value; // quantity × price
};

// Walks the documents of a stock-taking (its InvDokl rows) line by line;
// `take` answers whether the line's row is in the stock-taking (only those
// count). Each InvDokl row gets the sums: with `asAtEnd` the values at the
// end and the re-valued ones, without only the re-valued ones.
void valueDocuments(const core::db::Connection &connection, int porInv, bool asAtEnd,
                    const std::function<bool(const DocumentLine &)> &take);

// "<store>\x1f<code>", case-folded: the key of a row by store and material.
QString rowKey(const QString &sklad, const QString &kodMat);

} // namespace stock::taking
