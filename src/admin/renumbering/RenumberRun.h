#pragma once

#include "admin/renumbering/KeyReferences.h"
#include "admin/renumbering/RenumberPlan.h"

#include <QCoreApplication>
#include <QDateTime>
#include <QString>

#include <functional>
#include <optional>
#include <vector>

namespace core::db {
class Connection;
}

namespace admin::renumbering {

// Where a run stands: the change (1 to changes) and its step, one step per
// registered table (1 to steps).
struct RunProgress
{
    int change = 0;
    int changes = 0;
    int step = 0;
    int steps = 0;
};

// Rows an installation deletes under the new key before a change moves its
// rows there: the one pair of keys it applies to and the tables it empties
// under the new key, each with its key field.
struct PreDeleteRule
{
    QString oldKey;
    QString newKey;
    std::vector<std::pair<QString, QString>> tables;

    bool appliesTo(const KeyChange &change) const
    {
        return !oldKey.isEmpty() && change.oldKey == oldKey && change.newKey == newKey;
    }
};

// Gives keys their new values in every registered table and field, in the
// plan's order, in one transaction: all of it is written or none of it. The
// main record of each change gets the dated note line (and the material its
// previous code). Values are bound; table and field names come from the
// registry only. The caller has refused to start inside a running
// transaction and asked the user before.
class RenumberRun
{
    Q_DECLARE_TR_FUNCTIONS(admin::renumbering::RenumberRun)

public:
    RenumberRun(core::db::Connection &connection, KeyKind kind);

    // Told at the start of every step.
    std::function<void(const RunProgress &)> onProgress;
    // Called before every step; what it throws fails the run (tests force a
    // failure in the last step so).
    std::function<void(const RunProgress &)> beforeStep;

    void setPreDelete(std::optional<PreDeleteRule> rule) { m_preDelete = std::move(rule); }
    // The rows the rule would delete for these changes (the count the user is
    // asked about).
    qint64 preDeleteCount(const std::vector<KeyChange> &order) const;

    // Runs the changes; throws the database's error after rolling back.
    void run(const std::vector<KeyChange> &order, const QDateTime &now);

    int stepCount() const { return int(KeyReferences::of(m_kind).size()); }

    // The line added to the main record's note: LF CR, the moment, the text
    // of the change, the old key, " na : " and the new key as typed.
    static QString noteLine(KeyKind kind, const QDateTime &now, const QString &oldKey,
                            const QString &typed);

private:
    QVariant bound(const QString &key) const;
    void changeMainRecord(const KeyChange &change, const QDateTime &now);
    void preDelete(const KeyChange &change);

    core::db::Connection &m_connection;
    KeyKind m_kind;
    std::optional<PreDeleteRule> m_preDelete;
};

} // namespace admin::renumbering
