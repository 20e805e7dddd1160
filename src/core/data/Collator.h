#pragma once

#include "core/db/Collation.h"

#include <QString>

struct UCollator;

namespace core::data {

// Compares text in memory by the same rules the databases use for a
// collation, for memory tables and look-ups that never reach SQL.
class Collator
{
public:
    explicit Collator(db::Collation collation);
    ~Collator();
    Collator(const Collator &) = delete;
    Collator &operator=(const Collator &) = delete;

    // <0, 0, >0.
    int compare(const QString &a, const QString &b) const;

private:
    db::Collation m_collation;
    UCollator *m_collator = nullptr;
};

} // namespace core::data
