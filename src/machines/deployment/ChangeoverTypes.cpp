/*
 * Recomputes the changeover data of the deployment plan in memory and then writes back what
 * differs. The whole plan is loaded into one vector, with two sets of pointers into it: one per
 * tool for looking back, and one in day order for the rows to recompute. Because the run goes
 * forward in time, each row sees the types already renewed in earlier rows. The updates start only
 * when all rows are computed.
 */
#include "machines/deployment/ChangeoverTypes.h"

#include "core/db/Connection.h"
#include "core/db/ResultRows.h"
#include "core/db/SaveScope.h"
#include "machines/deployment/DeploymentRowDefaults.h"
#include "machines/deployment/DeploymentRowKey.h"

#include <QHash>

#include <algorithm>
#include <cmath>
#include <vector>

using namespace Qt::StringLiterals;

namespace machines::deployment {

namespace {

struct PlanRow
{
    QDate day;
    int order = -1; // an empty order within the day comes first
    QString product, tool, machine, removed;
    QString type, previousType;
    bool rebuild = false;
    bool productKnown = false;
    QString productType;
    bool changed = false;
};

// Orders the rows of one tool. The run's sort differs only by including the tool, so within a tool
// both agree, and an earlier row of the run is always finished before a later one looks back at
// it.
bool earlier(const PlanRow *a, const PlanRow *b)
{
    return std::tie(a->day, a->order, a->product, a->machine, a->removed)
        < std::tie(b->day, b->order, b->product, b->machine, b->removed);
}

} // namespace

ChangeoverTypes::ChangeoverTypes(core::db::Connection &connection)
    : m_connection(connection)
{
}

int ChangeoverTypes::recalculate(QDate from, const std::function<void(int)> &progress)
{
    std::vector<PlanRow> rows;
    {
        // The left join keeps deployments whose product is not in the product list; a null product
        // code in the result marks them.
        const auto read = m_connection.select(
            u"SELECT n.Datum, n.DenniPoradi, n.KodVyr, n.EvcNastroj, n.EvcStroj, n.DemNastr, "
            "n.TypPrestavby, n.MinTypPrestavby, n.JePrestavba, v.KodVyr, v.TypPrestavby "
            "FROM NasazPlan n LEFT JOIN Vyrobky v ON v.KodVyr = n.KodVyr"_s);
        while (read->next()) {
            PlanRow row;
            row.day = read->value(0).toDate();
            row.order = read->value(1).isNull() ? -1 : read->value(1).toInt();
            row.product = read->value(2).toString();
            row.tool = read->value(3).toString();
            row.machine = read->value(4).toString();
            row.removed = read->value(5).toString();
            row.type = read->value(6).toString();
            row.previousType = read->value(7).toString();
            row.rebuild = read->value(8).toBool();
            row.productKnown = !read->value(9).isNull();
            row.productType = DeploymentRowDefaults::changeoverType(read->value(10).toString());
            rows.push_back(std::move(row));
        }
    }
    // Each tool's deployments in order, and the run's rows by day.
    QHash<QString, std::vector<PlanRow *>> byTool;
    // Pointers are taken only now that the vector is full, since growing it would move the rows.
    std::vector<PlanRow *> run;
    for (PlanRow &row : rows) {
        byTool[row.tool].push_back(&row);
        // Rows before the start day stay in the tool lists as predecessors but are never changed.
        if (row.day >= from)
            run.push_back(&row);
    }
    for (auto &deployments : byTool)
        std::sort(deployments.begin(), deployments.end(), earlier);
    std::sort(run.begin(), run.end(), [](const PlanRow *a, const PlanRow *b) {
        return std::tie(a->day, a->order, a->tool, a->product, a->machine, a->removed)
            < std::tie(b->day, b->order, b->tool, b->product, b->machine, b->removed);
    });

    for (std::size_t i = 0; i < run.size(); ++i) {
        PlanRow &row = *run[i];
        // An unknown product, or one without a type, leaves the type the row already has.
        if (row.productKnown && !row.productType.isEmpty() && row.productType != row.type) {
            row.type = row.productType;
            row.changed = true;
        }
        QString previous;
        // A row without a type gets no previous type and therefore no rebuild.
        if (!row.type.isEmpty()) {
            const std::vector<PlanRow *> &deployments = byTool[row.tool];
            auto at = std::find(deployments.begin(), deployments.end(), &row);
            // Steps back over rows without a type. If a tool's deployments have types A, none and
            // B, the third finds A and is marked as a rebuild; the second is skipped.
            while (at != deployments.begin()) {
                --at;
                if (!(*at)->type.isEmpty()) {
                    previous = (*at)->type;
                    break;
                }
            }
        }
        // The tool's first typed deployment has nothing to differ from, so it is no rebuild.
        const bool rebuild = !previous.isEmpty() && previous != row.type;
        if (previous != row.previousType || rebuild != row.rebuild) {
            row.previousType = previous;
            row.rebuild = rebuild;
            row.changed = true;
        }
        // Counted after the row: three rows report 33, 67 and 100.
        if (progress)
            progress(int(std::lround((i + 1) * 100.0 / run.size())));
    }

    int written = 0;
    core::db::SaveScope write(m_connection);
    for (const PlanRow *row : run) {
        if (!row->changed)
            continue;
        // Empty types are stored as null, not as empty text. The last five values must follow the
        // order of the key's WHERE clause.
        m_connection.exec(
            u"UPDATE NasazPlan SET TypPrestavby = ?, MinTypPrestavby = ?, "
            "JePrestavba = ? WHERE "_s
                + DeploymentRowKey::whereSql(),
            {row->type.isEmpty() ? QVariant(QMetaType(QMetaType::QString)) : QVariant(row->type),
             row->previousType.isEmpty() ? QVariant(QMetaType(QMetaType::QString))
                                         : QVariant(row->previousType),
             row->rebuild, row->day, row->product, row->tool, row->machine, row->removed});
        ++written;
    }
    write.commit();
    return written;
}

} // namespace machines::deployment
