/*
 * Collects the unfinished document heads first, then decides for each one, from its number and the
 * login record, whether its author is gone, and deletes it with its rows. The log is built
 * alongside and returned after the commit, so it lists only deletions that took effect.
 */
#include "stock/closing/UnfinishedDocuments.h"

#include "stock/TemporaryNumber.h"

#include "core/data/DisplayFormat.h"
#include "core/db/Connection.h"
#include "core/db/ResultRows.h"
#include "core/db/SaveScope.h"
#include "core/lifecycle/LoginRecord.h"

#include <QDateTime>
#include <QHash>

#include <optional>
#include <vector>

using namespace Qt::StringLiterals;

namespace stock::closing {

namespace {

// Also the base for temporary numbers: subtracting it gives the author's user code, so 1000000011
// belongs to user 12.
constexpr qint64 noOnesNumber = lastFinalNumber + 1;

struct Head
{
    qint64 number = 0;
    QDateTime created;
    QString creator;
};

} // namespace

UnfinishedDocuments::UnfinishedDocuments(core::db::Connection &connection,
                                         const ClosingProgress &progress)
    : m_connection(connection)
    , m_progress(progress)
{
}

QStringList UnfinishedDocuments::run()
{
    core::db::SaveScope scope(m_connection);
    std::vector<Head> heads;
    {
        // The heads are copied out and the result is closed with this block before any delete
        // touches the same table.
        const auto rows = m_connection.select(
            u"SELECT CDokl, DatCasCreate, CreateUIS FROM SklDokH WHERE (Zapsal IS NULL OR "
            u"Zapsal = '') AND DatCasFixace IS NULL ORDER BY CDokl"_s);
        while (rows->next())
            heads.push_back({rows->value(0).toLongLong(), rows->value(1).toDateTime(),
                             rows->value(2).toString()});
    }
    const core::lifecycle::LoginRecord logins(m_connection);
    // The creators of final numbers are named by their login names.
    QHash<QString, std::optional<int>> codesByName;
    // A name that was not found is remembered too, as an empty code, so many documents of one
    // unknown creator cost one query.
    const auto codeOf = [&](const QString &name) -> std::optional<int> {
        const auto known = codesByName.constFind(name);
        if (known != codesByName.constEnd())
            return *known;
        const QVariant code = m_connection.scalar(
            u"SELECT KODUIS FROM Uis WHERE UPPER(JMENOUIS) = UPPER(?)"_s, {name.trimmed()});
        const std::optional<int> found =
            code.isValid() && !code.isNull() ? std::optional<int>(code.toInt()) : std::nullopt;
        codesByName.insert(name, found);
        return found;
    };

    int steps = 0;
    ClosingRun progress(m_progress, steps, 1);
    progress.beginLabelled(QString(), int(heads.size()));
    QStringList log;
    for (const Head &head : heads) {
        progress.row();
        bool remove = false;
        if (head.number > noOnesNumber) {
            // The author is entering it until his last login ended.
            remove = logins.loggedOut(int(head.number - noOnesNumber)).value_or(false);
        } else if (head.number < noOnesNumber) {
            const std::optional<int> creator = codeOf(head.creator);
            // Here doubt goes the other way: a creator who is not among the users, or for whom
            // there is no login answer, does not hold the document back.
            remove = !creator || logins.loggedOut(*creator).value_or(true);
        }
        if (!remove)
            continue;
        m_connection.exec(u"DELETE FROM SklDokR WHERE CDokl = ?"_s, {head.number});
        m_connection.exec(u"DELETE FROM SklDokH WHERE CDokl = ?"_s, {head.number});
        log << tr("Vymazán nedofixovaný doklad č.") + QString::number(head.number) + u" - "_s
                + (head.created.isValid() ? core::data::formatDateTime(head.created) : QString())
                + u" ["_s + head.creator + u']';
    }
    scope.commit();
    return log;
}

} // namespace stock::closing
