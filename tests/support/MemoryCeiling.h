#pragma once

#include <QtGlobal>

namespace testsupport {

// A test's ceiling of resident memory, raised for a sanitizer build: shadow
// memory and the quarantine of freed blocks come on top of what the code holds.
constexpr qint64 memoryCeilingKiB(qint64 plainKiB)
{
#ifdef VELMARIS_SANITIZED
    return plainKiB * 2;
#else
    return plainKiB;
#endif
}

} // namespace testsupport
