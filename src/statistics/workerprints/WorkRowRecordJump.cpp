/*
 * Leads from a worker row to its maintenance record and, where an edit window applies, prepares
 * that record for correction. run checks the rights, reads the window and makes the jump;
 * showForEditing then works on the record the jump reached. For a read-only user m_readOnlyEdit
 * marks the register as narrowed, and it stays set until restoreRegister sends the restoring
 * request, either when the owner window becomes active again or when this object is destroyed.
 */
#include "statistics/workerprints/WorkRowRecordJump.h"

#include "core/app/AppContext.h"
#include "core/app/Prompt.h"
#include "core/app/ScreenRegistry.h"
#include "core/app/Clock.h"
#include "core/data/DataModules.h"
#include "core/data/ErrorDisplay.h"
#include "core/data/TableDataset.h"
#include "core/login/UserFlags.h"
#include "core/modules/TDM.h"
#include "core/modules/TDM2.h"
#include "core/modules/tdm2/InstallationRule.h"
#include "core/requests/OneRecordRequest.h"
#include "core/services/forms/WaitCursor.h"
#include "maintenance/planview/MultiDayRecords.h"
#include "maintenance/register/MaintenanceRegisterDeclaration.h"
#include "maintenance/workpanel/WorkerIdentity.h"
#include "shell/Shell.h"

#include <QEvent>
#include <QWidget>

using namespace Qt::StringLiterals;

namespace statistics::workerprints {

// The owner is also the QObject parent, so this object is deleted with the window, and the
// destructor then undoes a narrowing still in force.
WorkRowRecordJump::WorkRowRecordJump(core::AppContext &context, shell::Shell &shell, QWidget &owner)
    : QObject(&owner)
    , m_context(context)
    , m_shell(shell)
    , m_jump(context, shell.screens, {u"IDstroje"_s, u"IDprof"_s, u"ProfPC"_s})
{
    owner.installEventFilter(this);
}

// The register of worker rows closing takes the one record's narrowing along.
WorkRowRecordJump::~WorkRowRecordJump()
{
    // Errors are shown here because an exception leaving a destructor would end the program.
    if (m_readOnlyEdit)
        core::data::runShowingErrors(&m_context.prompt, [this] { restoreRegister(); });
}

void WorkRowRecordJump::restoreRegister()
{
    // Cleared before the request, so an activation event arriving meanwhile, or the destructor
    // after a failed request, does not send it a second time.
    m_readOnlyEdit = false;
    m_shell.screens.open(core::requests::OneRecordRequest::commandName,
                         core::requests::OneRecordRequest{.restore = true}.toArgument());
}

void WorkRowRecordJump::run(const core::data::Dataset &row)
{
    // The rights are checked before anything is opened, so a refused machine leaves the
    // maintenance register as it was.
    if (!row.isActive() || row.isEmpty() || !mayJumpTo(row[u"IDstroje"_s].asString()))
        return;
    int days = 0;
    // If reading the settings fails, days stays 0 and the user still gets the plain jump.
    core::data::runShowingErrors(&m_context.prompt, [&] { days = editWindowDays(); });
    if (days == 0) {
        m_jump.run(row);
        return;
    }
    const core::services::WaitCursor wait;
    // The edit part reads the register's current record, so it runs only after a jump that
    // succeeded.
    if (m_jump.run(row))
        showForEditing(days);
}

// A user whose machine rights are not given by the rights filters
// (`StrojeRights` off) jumps only to the machines the rights table lists for
// him; the filters already hide the others' records from the rest.
bool WorkRowRecordJump::mayJumpTo(const QString &machine) const
{
    // Stays false when a lookup below fails: an error refuses the jump rather than allowing it.
    bool allowed = false;
    core::data::runShowingErrors(&m_context.prompt, [&] {
        const auto &tdm = m_context.modules->get<core::modules::TDM>();
        const bool byFilters =
            core::login::UserFlags::load(m_context.connection, tdm.loggedUserCode())
                .flag(u"StrojeRights"_s);
        allowed = maintenance::planview::MultiDayRecords::machineAllowed(
            m_context.connection, tdm.loggedUserCode(), tdm.loggedUserIsAdministrator(), byFilters,
            machine);
    });
    return allowed;
}

int WorkRowRecordJump::editWindowDays() const
{
    auto &tdm = m_context.modules->get<core::modules::TDM>();
    // Five days is asked first and so wins for an installation that both settings name.
    if (core::modules::tdm2::installationRule(tdm, fiveDaySetting))
        return 5;
    if (core::modules::tdm2::installationRule(tdm, twoDaySetting))
        return 2;
    return 0;
}

void WorkRowRecordJump::showForEditing(int days)
{
    auto &tdm = m_context.modules->get<core::modules::TDM>();
    core::data::TableDataset &record = tdm.fftUdrzbyAll;
    // Copied into locals before the request below, which changes what the register holds.
    const QString machine = record[u"EvidCisloStroje"_s].asString();
    const QString kind = record[u"DruhUdrzby"_s].asString();
    const int pc = record[u"ProfPC"_s].asInt();
    if (tdm.loggedUserReadOnly()) {
        // Set before the window test, so the restoring request follows a refusal too.
        m_readOnlyEdit = true;
        const QDate written = record[u"DatumZapisu"_s].value().toDateTime().date();
        // With days = 2 on 10 May the oldest day is 8 May: a record written on the 8th passes, one
        // from the 7th is refused. A missing date is refused as well, unless JeNP is true, which
        // skips the date test.
        const QDate oldest = m_context.clock.now().date().addDays(-days);
        if (!record[u"JeNP"_s].asBool() && (!written.isValid() || written < oldest))
            m_context.prompt.message(tr("Údržbu již nelze měnit!"), core::Prompt::Icon::Warning);
        else
            core::data::runShowingErrors(&m_context.prompt, [&] {
                m_shell.screens.open(
                    core::requests::OneRecordRequest::commandName,
                    core::requests::OneRecordRequest{.machine = machine, .kind = kind, .pc = pc}
                        .toArgument());
            });
    }
    using maintenance::performed::MaintenanceTabs;
    // Reached by users with write rights and after a refusal too; the tab is shown in each case.
    m_shell.screens.jump(
        u"TfrmUdrzby"_s,
        core::Jump{.tab = MaintenanceTabs::Professions, .reach = core::Jump::Reach::Made});
    // The user's own worker row of the record, where he has one.
    core::data::runShowingErrors(&m_context.prompt, [&] {
        const quint32 worker = maintenance::workpanel::WorkerIdentity::loggedUser(
                                   m_context.connection, tdm.loggedUserCode())
                                   .worker;
        core::data::TableDataset &rows =
            m_context.modules->get<core::modules::TDM2>().fftUdrzbyPrac;
        if (worker == 0)
            return;
        // The rows may still be closed at this point, and locate needs them open.
        if (!rows.isActive())
            rows.open();
        rows.locate(u"OsobniCislo"_s, {worker});
    });
}

bool WorkRowRecordJump::eventFilter(QObject *watched, QEvent *event)
{
    // Active again: the one record's register goes back to the user's list
    // and everything is read-only again.
    if (event->type() == QEvent::ActivationChange && m_readOnlyEdit) {
        auto *owner = qobject_cast<QWidget *>(watched);
        // Qt sends ActivationChange on losing activation as well; without this test the narrowing
        // would be undone as soon as the owner went to the background.
        if (owner && owner->isActiveWindow()) {
            core::data::runShowingErrors(&m_context.prompt, [this] { restoreRegister(); });
        }
    }
    return QObject::eventFilter(watched, event);
}

} // namespace statistics::workerprints
