/*
 * Runs planning for all machines on a worker, waits for the result and mails its errors. Only a
 * run that ends as Done goes on to the counter mails, which report moulds that have reached a
 * threshold and stamp each one mailed in Stroje. The open TDM datasets are then refreshed whatever
 * the result, so they show what the run and the stamps wrote.
 */
#include "maintenance/planning/AutomaticPlanning.h"

#include "core/data/DataContext.h"
#include "core/data/DataModules.h"
#include "core/data/TableDataset.h"
#include "core/data/TableWrites.h"
#include "core/db/Connection.h"
#include "core/db/ResultRows.h"
#include "core/modules/TDM.h"
#include "core/modules/tdmdiag/DiagnosticsInstallations.h"
#include "maintenance/planning/PlanRunStart.h"
#include "maintenance/planning/PlanningWorker.h"

#include <QSettings>

#include <utility>
#include <vector>

using namespace Qt::StringLiterals;

namespace maintenance::planning {

// Returns the number of mails sent; a missing callback, registry, Param row, matching installation
// code or recipient gives 0 before any mould is read.
int MouldCounterMails::send(core::data::DataModules &modules, const QDateTime &now,
                            const PlanMail &mail)
{
    using core::modules::tdmdiag::DiagnosticsInstallations;
    const core::data::DataContext &context = modules.context();
    core::db::Connection &connection = context.connection;
    if (!mail || !context.registry)
        return 0;
    const auto param = connection.select(u"SELECT AdrKod, PathPager FROM Param"_s);
    if (!param->next()
        || !DiagnosticsInstallations::names(
            DiagnosticsInstallations::codesAt(*context.registry,
                                              u"Planning/CounterMailInstallations"_s),
            param->value(0).toString()))
        return 0;
    // The list may be kept with commas or semicolons: "first,second" becomes "first;second".
    const QString recipients = param->value(1).toString().replace(u',', u';').trimmed();
    if (recipients.isEmpty())
        return 0;
    int sent = 0;
    const std::pair<const char *, const char *> levels[] = {{"500000", "500.000"},
                                                            {"800000", "800.000"}};
    for (const auto &[threshold, shown] : levels) {
        // Each threshold has its own stamp column, so the two mails are independent: a mould at
        // 820000 with both columns empty gets both mails in one run.
        const QString stamp = threshold[0] == '5' ? u"Str01"_s : u"Str02"_s;
        // The moulds are collected first, so the result set is gone before the loop below updates
        // the same table over the same connection.
        std::vector<std::pair<QString, QString>> moulds;
        {
            const auto rows = connection.select(
                u"SELECT EvidCislo, Nazev FROM Stroje WHERE Typ1 = ? AND StavDg >= ?"
                " AND ("_s
                    + stamp + u" IS NULL OR "_s + stamp + u" = ?) ORDER BY EvidCislo"_s,
                {u"mail"_s, QString::fromLatin1(threshold).toDouble(), u""_s});
            while (rows->next())
                moulds.emplace_back(rows->value(0).toString(), rows->value(1).toString());
        }
        for (const auto &[number, name] : moulds) {
            const QString subject = u"Forma ["_s + number + u"] "_s + name + u" dosáhla "_s
                + QString::fromLatin1(shown) + u" ZDV !"_s;
            // A mould whose mail fails keeps its empty stamp and is picked up again by the next
            // run.
            if (!mail(recipients, subject, subject))
                continue;
            // Any non-empty text here keeps the mould out of the query above; emptying the column
            // lets the mail go out again.
            connection.exec(u"UPDATE Stroje SET "_s + stamp + u" = ? WHERE EvidCislo = ?"_s,
                            {QString(u"Mail "_s + now.toString(u"d.M.yyyy H:mm:ss"_s)), number});
            ++sent;
        }
    }
    // One announcement covers the whole batch.
    if (sent > 0)
        core::data::TableWrites::of(connection, u"Stroje"_s).announce(nullptr);
    return sent;
}

PlanningRun::Outcome AutomaticPlanning::run(core::data::DataModules &modules,
                                            std::function<bool()> markOwnerConnected,
                                            const PlanMail &mail)
{
    const PlanRunStart::Settings settings = PlanRunStart::read(modules);
    PlanningRun::Request request =
        PlanRunStart::forAll(modules, modules.context().prompt, settings, true);
    request.markOwnerConnected = std::move(markOwnerConnected);
    PlanningWorker worker(modules.context());
    worker.start(request);
    // Blocks the caller until the worker ends; the outcome is read only after that.
    worker.wait();
    const PlanningRun::Outcome outcome = worker.outcome();
    core::db::Connection &connection = modules.context().connection;
    const QString recipients = connection.scalar(u"SELECT MailPlanErr FROM Eparam"_s).toString();
    PlanningRun::mailErrors(outcome, recipients, mail);
    if (outcome.result == PlanningRun::Result::Done)
        MouldCounterMails::send(modules, modules.context().now(), mail);
    readAgain(modules);
    return outcome;
}

// Cursors that are not active are left closed.
void AutomaticPlanning::readAgain(core::data::DataModules &modules)
{
    auto &tdm = modules.get<core::modules::TDM>();
    for (core::data::TableDataset *cursor :
         {&tdm.fftParam, &tdm.fftStroje, &tdm.fftPlanDetail, &tdm.fftPlan})
        if (cursor->isActive())
            cursor->refresh();
}

} // namespace maintenance::planning
