#pragma once

#include <QVariantList>

namespace core::data {

// A remembered record: its identity in the dataset's store (the primary key of
// a table row), so it survives a close, a reopen and a re-read.
struct Bookmark
{
    QVariantList identity;
    bool isNull() const { return identity.isEmpty(); }
    friend bool operator==(const Bookmark &, const Bookmark &) = default;
};

} // namespace core::data
