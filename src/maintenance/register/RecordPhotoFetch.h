#pragma once

#include <QString>

#include <optional>

namespace core::data {
class Dataset;
}
namespace core::db {
class Connection;
}

namespace maintenance::performed {

// A photo the handheld app took for a maintenance record: its document row
// ("n_Pocketa", or the older app's "Pocketa") names a file that does not
// exist yet, the picture waits in table Pocketa. Fetching writes the picture
// into the record's document folder (never over another file), points the
// row at it, marks the row "Pocketacopy<n>" and removes the Pocketa row - the
// rows in one transaction. A fetch that fails changes nothing, so the next
// opening tries again.
class RecordPhotoFetch
{
public:
    explicit RecordPhotoFetch(core::db::Connection &connection);

    // The photo number a row's description names: 1-5 for "n_Pocketa", 0 for
    // the older "Pocketa"; none for any other row.
    static std::optional<int> photoOf(const QString &filePopis);
    // The current row of the record's documents (DokProvUdr) fetched into
    // the folder; true when a photo was written.
    bool fetch(core::data::Dataset &documents, const QString &folder);

private:
    core::db::Connection &m_connection;
};

} // namespace maintenance::performed
