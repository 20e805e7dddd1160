/*
 * Reads a field from all rows of a list and appends rows for codes it lacks. addMissing() takes
 * the held codes from values(), so an inactive or empty list counts as holding none.
 */
#include "machines/card/DetailRows.h"

#include "core/data/Dataset.h"
#include "core/db/SaveScope.h"

namespace machines::card {

QStringList DetailRows::values(core::data::Dataset &rows, const QString &field)
{
    QStringList found;
    if (!rows.isActive() || rows.isEmpty())
        return found;
    const int column = rows.field(field).index();
    for (int row = 0;; ++row) {
        // Rows arrive in portions, so more are fetched until this row exists or none are left.
        while (row >= rows.fetchedCount() && rows.canFetchMore())
            rows.fetchMore();
        if (row >= rows.fetchedCount())
            break;
        found << rows.valueAt(row, column).toString();
    }
    return found;
}

int DetailRows::addMissing(core::data::Dataset &rows, core::db::Connection &connection,
                           const QString &codeField, const QStringList &codes, const Fill &fill)
{
    QStringList held = values(rows, codeField);
    int added = 0;
    try {
        core::db::SaveScope scope(connection);
        for (const QString &code : codes) {
            if (code.isEmpty() || held.contains(code, Qt::CaseInsensitive))
                continue;
            rows.append();
            rows[codeField] = code;
            if (fill)
                fill(rows, code);
            rows.post();
            // Makes a code repeated in the choice, such as "A1" then "a1", add one row only.
            held << code;
            ++added;
        }
        scope.commit();
    } catch (...) {
        // An error while tidying up is swallowed, so the caller gets the original failure.
        try {
            if (rows.isEditing())
                rows.cancel();
            rows.refresh();
        } catch (...) {
        }
        throw;
    }
    return added;
}

} // namespace machines::card
