#pragma once

namespace core {

// Names the system's own zone file in TZ when TZ is not set, before any
// thread starts. Without TZ the C library looks at /etc/localtime again on
// every local-time conversion, a file status call for each date or time read
// from the database; named, the zone stays the same and is read once. Qt
// treats ":/etc/localtime" as no TZ at all. A TZ already set is kept.
void pinLocalTimeZone();

} // namespace core
