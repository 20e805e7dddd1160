/*
 * Creates a failure report from a plan row and writes the report's number back into that row's
 * PorHlas. offered tells whether the current row qualifies, but create does not ask it, so the
 * caller has to. create finds the machine, copies its fields into a new report, posts it and
 * updates Plan before the one commit; whatever happens after the machine lookup ends in a message
 * and a number, 0 standing for no report.
 */
#include "maintenance/planview/ReportFromPlan.h"

#include "core/app/Prompt.h"
#include "core/data/DataModules.h"
#include "core/data/Field.h"
#include "core/data/TableDataset.h"
#include "core/db/Connection.h"
#include "core/db/DbError.h"
#include "core/db/SaveScope.h"
#include "core/modules/TDM.h"

using namespace Qt::StringLiterals;

namespace maintenance::planview {

namespace {

void failed(core::Prompt &prompt, core::data::TableDataset &reports, const QString &text)
{
    // An error may come while the new record is still being filled, so the unfinished edit is
    // dropped before the message is shown.
    if (reports.isActive() && reports.isEditing())
        reports.cancel();
    prompt.message(QCoreApplication::translate("maintenance::TfrmPlan", "Chyba založení hlášení:")
                       + text,
                   core::Prompt::Icon::Warning);
}

} // namespace

bool ReportFromPlan::offered(const core::data::Dataset &plan)
{
    // The state of the list is tested first, so the fields are read only when there is a current
    // row. A PorHlas of 0 counts as no report.
    return plan.isActive() && !plan.isEmpty() && !plan.isReadOnly()
        && plan[u"TypUdr"_s].asString().trimmed() != u"Oprava"_s && plan[u"PorHlas"_s].asInt() == 0;
}

int ReportFromPlan::create(core::data::DataModules &modules, core::Prompt &prompt,
                           const PlanKey &row, const QString &login, const QDateTime &now)
{
    core::db::Connection &connection = modules.context().connection;
    core::data::TableDataset machines(connection, *modules.context().tables(u"Stroje"_s),
                                      u"tblStrojeAll"_s);
    machines.setIndexName(u"byEvidCisloAsc"_s);
    machines.open();
    core::data::TableDataset reports(connection, *modules.context().tables(u"Hlaseni"_s),
                                     u"tblHlaseniAll"_s);
    int number = 0;
    if (!machines.findKey({row.machine}))
        prompt.message(tr("Nenašel se stroj evid.č. :") + row.machine, core::Prompt::Icon::Warning);
    else
        try {
            // The scope lives inside the try block, so it is already closed, uncommitted, when a
            // handler shows its message. No transaction is held open while the user reads it.
            core::db::SaveScope scope(connection);
            reports.open();
            reports.append();
            for (const QString &field :
                 {u"JineEvidCislo"_s, u"Nazev"_s, u"BodOdstavky"_s, u"NaklStredisko"_s,
                  u"Umisteni"_s, u"JeNastroj"_s, u"Utvar"_s, u"Riziko"_s})
                reports[field].setValue(machines[field].value());
            reports[u"EvidCislo"_s].setValue(machines[u"EvidCislo"_s].value());
            reports[u"Popis"_s].setValue(description);
            // The short text is one line of at most 30 characters. The present description has 25
            // and fits whole; a longer one would be cut.
            QString shortText = description;
            shortText.remove(u'\r').remove(u'\n');
            reports[u"ZkratkaHlas"_s].setValue(shortText.left(30));
            reports[u"TypHlas"_s].setValue(u"UDRZBA"_s);
            reports[u"Kdo"_s].setValue(login);
            reports[u"Kdy"_s].setValue(now);
            reports[u"Vyrizeno"_s].setValue(false);
            reports[u"Odsunuto"_s].setValue(false);
            reports.post();
            // The number is read only after the post, and the update of Plan needs it as the link.
            number = reports[u"PorHlas"_s].asInt();
            connection.exec(
                u"UPDATE Plan SET PorHlas = ? WHERE EvidCisloStroje = ? AND DruhUdrzby = ? "
                "AND PC = ?"_s,
                {number, row.machine, row.kind, row.pc});
            scope.commit();
        } catch (const core::db::DbError &error) {
            failed(prompt, reports, error.userText());
            // The update or the commit can fail after number was set, so it is reset here;
            // otherwise a report that was not committed would be announced as created.
            number = 0;
        } catch (const std::exception &error) {
            failed(prompt, reports, QString::fromUtf8(error.what()));
            number = 0;
        }
    // A machine that was not found also ends here, so the user gets this message after the one
    // naming the machine.
    if (number < 1)
        prompt.message(tr("Hlášení se nepodařilo vytvořit!"), core::Prompt::Icon::Warning);
    else
        prompt.message(tr("Vytvořeno nové hlášení č.") + QString::number(number),
                       core::Prompt::Icon::Information);
    return number;
}

} // namespace maintenance::planview
