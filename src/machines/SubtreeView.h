#pragma once

#include "core/data/Bookmark.h"
#include "core/data/FilterExpression.h"

#include <QCoreApplication>
#include <QSet>
#include <QString>
#include <QStringList>

#include <memory>
#include <vector>

namespace core::data {
class Dataset;
class TableDataset;
} // namespace core::data
namespace core::db {
class Dialect;
}

namespace machines {

// The whole-subtree view of the machine register, without widgets: while it
// is on, the detail datasets of the tabs show the rows of every member of a
// subtree (their link to the current machine lifted, the members as a
// condition with bound values, the view's order) instead of the current
// machine's. Ending it, or a failure while starting or ending it, puts each
// dataset back as it was: link, order, filter and position.
class SubtreeView
{
    Q_DECLARE_TR_FUNCTIONS(machines::SubtreeView)

public:
    // A number that is never a member: ending with it always ends the view.
    static inline const QString endAlways = QStringLiteral("ZRUS");

    struct Detail
    {
        core::data::TableDataset *dataset = nullptr;
        QString memberField; // the row's machine number
        QString viewIndex;   // the order while the view is on; empty: unchanged
        QString link = QStringLiteral("EvidCislo"); // the master fields of its link
    };

    SubtreeView(const core::db::Dialect &dialect, std::vector<Detail> details);
    ~SubtreeView();

    bool active() const { return m_active; }
    const QString &rootNumber() const { return m_rootNumber; }
    const QString &rootName() const { return m_rootName; }
    const QStringList &members() const { return m_members; }
    bool contains(const QString &number) const;
    int machineCount() const { return int(m_members.size()); }
    int groupCount() const { return m_groups; }
    // The register's header while the view is on.
    QString caption() const;

    // Shows the members' rows (members: the root first); a view already on
    // is rebuilt. Throws after putting every dataset back.
    void start(const QString &rootNumber, const QString &rootName, const QStringList &members,
               int groups);
    // Ends the view unless number is a member; true when it ended. Every
    // dataset is put back even when one of them fails, then the first
    // failure is thrown.
    bool end(const QString &number);

private:
    struct Saved
    {
        core::data::Dataset *master = nullptr;
        QString index;
        bool filtered = false;
        std::shared_ptr<const core::data::FilterExpression> required;
        core::data::Bookmark position;
    };
    void restore();
    void clear();

    const core::db::Dialect &m_dialect;
    std::vector<Detail> m_details;
    std::vector<Saved> m_saved; // one per switched detail, in the order switched
    bool m_active = false;
    QString m_rootNumber;
    QString m_rootName;
    QStringList m_members;
    QSet<QString> m_memberSet;
    int m_groups = 0;
};

} // namespace machines
