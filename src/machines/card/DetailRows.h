#pragma once

#include <QString>
#include <QStringList>

#include <functional>

namespace core::data {
class Dataset;
}
namespace core::db {
class Connection;
}

namespace machines::card {

// Rows of a machine's detail list added from a choice of codes: only the
// codes the list does not hold yet (compared case aside), all in one save
// scope; a failure adds none and reads the list again.
class DetailRows
{
public:
    using Fill = std::function<void(core::data::Dataset &row, const QString &code)>;

    // The field's values of every row the list shows; the list stays where it was.
    static QStringList values(core::data::Dataset &rows, const QString &field);
    // Appends a row per missing code with the code in codeField, filled by
    // fill, and posts it. Returns how many were added.
    static int addMissing(core::data::Dataset &rows, core::db::Connection &connection,
                          const QString &codeField, const QStringList &codes, const Fill &fill);
};

} // namespace machines::card
