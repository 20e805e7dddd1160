/*
 * Drives the program's start as numbered steps that run in order until one of them returns
 * something other than Flow::Next. Steps read the Param row, the logged user's row in TDM and the
 * user's UisParam row, and leave what the window needs in m_outcome. Order matters: Param is
 * checked before it is opened, the schema is upgraded before the user is looked up, and step 8
 * must have copied the user before later steps ask for the code, role or settings. Work outside
 * the database goes through the hooks and the screen registry.
 */
#include "core/startup/StartupSequence.h"

#include "core/app/Prompt.h"
#include "core/app/Texts.h"
#include "core/data/Abort.h"
#include "core/data/DataModules.h"
#include "core/data/MemDataset.h"
#include "core/data/ReadOnlyMode.h"
#include "core/data/TableDataset.h"
#include "core/db/Connection.h"
#include "core/db/DbError.h"
#include "core/db/Transaction.h"
#include "core/lifecycle/LoginRecord.h"
#include "core/log/VypisLog.h"
#include "core/login/LoginSession.h"
#include "core/login/RoleRights.h"
#include "core/login/UserAccounts.h"
#include "core/messaging/RegisteredClientList.h"
#include "core/modules/TDM.h"
#include "core/schema/SchemaCheck.h"
#include "core/schema/SchemaVersion.h"
#include "core/schema/TableDesigner.h"
#include "core/schema/tables/SchemaTables.h"
#include "core/schema/upgrade/OneOffUpgrade.h"
#include "core/schema/upgrade/ParamRow.h"
#include "core/schema/upgrade/StartupRepairs.h"
#include "core/services/BusyScope.h"
#include "core/session/DoubleLogin.h"
#include "core/session/TransPlanOwner.h"
#include "core/startup/PlanRecalculationWait.h"
#include "core/startup/ServerClockCheck.h"
#include "core/startup/UserStart.h"
#include "core/text/CodePage1250.h"

#include <QFile>
#include <QLocale>
#include <QSqlQuery>

using namespace Qt::StringLiterals;

namespace core::startup {

namespace {

const QString upgradeCaption = u"VELMARIS - upgrade"_s;

// Quoted date literal for the screen filters, day first: 5 March 2024 becomes '05.03.2024'.
QString sqlDate(const QDate &date)
{
    return u"'"_s + date.toString(u"dd.MM.yyyy"_s) + u"'"_s;
}

} // namespace

// Environment holds references to the context, session, modules, screens and log, so moving it
// copies no objects; they all have to outlive the sequence.
StartupSequence::StartupSequence(Environment environment, Hooks hooks)
    : m_env(std::move(environment))
    , m_hooks(std::move(hooks))
{
}

// False both for an unregistered name and for a screen whose open() reports false. The steps
// ignore the result, so neither holds up the start.
bool StartupSequence::showScreen(const QString &name, const QString &argument)
{
    return m_env.screens.contains(name) && m_env.screens.open(name, argument);
}

bool StartupSequence::createScreen(const QString &name)
{
    return m_env.screens.contains(name) && m_env.screens.create(name);
}

modules::TDM &StartupSequence::tdm() const
{
    return m_env.modules.get<modules::TDM>();
}

// Works on the connection alone, not on the fftParam dataset that steps 2 and 5 open and close.
QVariant StartupSequence::param(const QString &field) const
{
    return schema::ParamRow(m_env.context.connection).value(field);
}

void StartupSequence::setParam(const QString &field, const QVariant &value)
{
    schema::ParamRow(m_env.context.connection).setValue(field, value);
}

QVariant StartupSequence::user(const QString &field) const
{
    return tdm().fftUISall.field(field).value();
}

// The column name is joined into the statement because a placeholder can only stand for a value,
// so pass fixed column names only. Step 9 ensures the settings row before the first of these reads
// in the sequence.
QVariant StartupSequence::userParam(const QString &field) const
{
    return m_env.context.connection.scalar(
        u"SELECT "_s + field + u" FROM UisParam WHERE KodUIS = ?"_s, {tdm().loggedUserCode()});
}

UserStart StartupSequence::userStart() const
{
    return UserStart(m_env.context, tdm().loggedUserCode(), tdm().loggedUserRole());
}

bool StartupSequence::isAdministrator() const
{
    return tdm().loggedUserRole() == 1;
}

int StartupSequence::language() const
{
    return m_env.context.texts.language();
}

// Starts from an empty outcome, so a second run carries nothing over. Stop and Terminate both
// return early with whatever the finished steps have filled in; only a run in which each step gave
// Next reaches the reminder and End::Ready.
StartupOutcome StartupSequence::run()
{
    m_outcome = {};
    for (int number = 0; number <= lastStep; ++number) {
        // Step 0 neither counts nor ticks. From 1 on the counter moves with the number, including
        // numbers that have no work, so the code in an error message is the step's own number.
        if (number > 0) {
            ++m_outcome.step;
            if (m_hooks.tick)
                m_hooks.tick();
        }
        Flow flow = Flow::Next;
        // Handlers are tried in order, so the specific types stand before std::exception. Abort
        // passes an empty text: handleError then adds no text of its own and, before step 7, shows
        // nothing at all.
        try {
            flow = step(number);
        } catch (const db::DbError &error) {
            flow = handleError(error.userText());
        } catch (const data::Abort &) {
            flow = handleError({});
        } catch (const std::exception &error) {
            flow = handleError(QString::fromUtf8(error.what()));
        }
        if (flow == Flow::Stop) {
            m_outcome.end = StartupOutcome::End::Stopped;
            return m_outcome;
        }
        if (flow == Flow::Terminate) {
            m_outcome.end = StartupOutcome::End::Terminate;
            return m_outcome;
        }
    }
    totalPlanReminder();
    m_outcome.end = StartupOutcome::End::Ready;
    return m_outcome;
}

// Ends in Stop for whatever was thrown; a step that must end the program has to return Terminate
// itself. A failure in step 22 shows the general message with code 22 and then the error's text,
// while one in step 2 shows the text alone.
StartupSequence::Flow StartupSequence::handleError(const QString &text)
{
    // Before step 7 nothing of the user's is set up yet: the window keeps its
    // empty menu. From step 7 on the step counter tells where it broke.
    Prompt &prompt = m_env.context.prompt;
    if (m_outcome.step >= 7)
        prompt.message(tr("Chyba spuštění Velmarisu! Zkuste znovu.", "IDS_369") + u'\n'
                           + tr("Kód:", "IDS_533") + QString::number(m_outcome.step),
                       Prompt::Icon::Error);
    if (!text.isEmpty())
        prompt.message(text, Prompt::Icon::None);
    return Flow::Stop;
}

// Does not catch: called outside run(), a step's exception reaches the caller. A number without a
// case returns Next, so gaps in the numbering do no harm.
StartupSequence::Flow StartupSequence::step(int number)
{
    switch (number) {
    case 0: return step0();
    case 1: return step1ParamStructure();
    case 2: return step2OpenParam();
    case 4: return step4NewerDatabase();
    case 5: return step5Upgrade();
    case 6: return step6InstallationAndLock();
    case 7: return step7PlanRecalculation();
    case 8: return step8ServerAndUser();
    case 9: return step9UserSettings();
    case 10: return step10Colours();
    case 11: return step11Caption();
    case 12: return step12DoubleLogin();
    case 14: return step14Register();
    case 15: return step15ReadOnly();
    case 16: // menu rights and role rights come with the user's layout (step 11)
    case 17:
    case 18: return Flow::Next;
    case 19: return step19HelpDesk();
    case 20: // the plan and machine lists register with their screens
        showScreen(u"PlanFilter"_s, u"JeVynech = false"_s);
        return Flow::Next;
    // The filter looks ahead by VarovatDniPred days: on 10.03.2024 with 7 days it reads DatumP <=
    // '17.03.2024'. It is built before the user's Upozorneni1 setting is looked at.
    case 22:
        return step22PlanReminders(
            u"Upozorneni1"_s, u"TfrmUpozorneni"_s,
            u"DatumP <= "_s
                + sqlDate(m_env.context.clock.today().addDays(param(u"VarovatDniPred"_s).toInt()))
                + u" AND JeVynech = false"_s);
    // Takes rows whose DatumHlasit has been reached, but only where that date lies before DatumP;
    // rows with the two dates equal are left out here.
    case 23:
        return step22PlanReminders(u"Upozorneni2"_s, u"TfrmUpozorneniPriprava"_s,
                                   u"DatumHlasit <= "_s + sqlDate(m_env.context.clock.today())
                                       + u" AND JeVynech = false AND DatumHlasit < DatumP"_s);
    case 26:
        if (!isAdministrator())
            showScreen(u"MachinePickerFilter"_s);
        return Flow::Next;
    case 27: return step27MachineFilters();
    case 28: createScreen(u"TfrmStroje"_s); return Flow::Next;
    case 29: createScreen(u"TfrmUdrzby"_s); return Flow::Next;
    case 30: createScreen(u"TfrmHlaseni"_s); return Flow::Next;
    case 31: return step31FailureReports();
    case 32: return step32Backup();
    case 33: return step33WorkerFilter();
    case 34: return step34Timers();
    case 35: return step35PersonalPlan();
    case 36: return step36OneOffUpgrades();
    case 38: return step38Templates();
    case 39: showScreen(u"TfrmParamTisk"_s); return Flow::Next;
    case 41: return step41Mail();
    case 42:
        if (!userParam(u"WebcamPath"_s).toString().isEmpty())
            showScreen(u"TfrmThumbnail"_s);
        return Flow::Next;
    case 43: return step43LoginRecord();
    case 44:
        if (userParam(u"JeOsbStart"_s).toBool())
            showScreen(u"TfrmOsobniStart"_s);
        return Flow::Next;
    // The role's rights are loaded only when the user has Reminder switched on, as && stops at the
    // first false.
    case 45:
        if (userParam(u"Reminder"_s).toBool()
            && login::RoleRights::load(m_env.context.connection, tdm().loggedUserRole())
                   .right(u"mniInfoTabule"_s))
            showScreen(u"TfrmReminder"_s);
        return Flow::Next;
    case 46: return step46();
    default: return Flow::Next; // steps without work of their own
    }
}

// ---- steps 0 to 7 ----------------------------------------------------------

StartupSequence::Flow StartupSequence::step0()
{
    // Without a logged user the window stays with its empty menu.
    return m_env.context.JeLogin ? Flow::Next : Flow::Stop;
}

// Only the Param table is put right here, because the following steps already read its fields; the
// rest of the schema waits for step 5. The result of findTable is dereferenced unchecked, so the
// schema must keep a table named Param.
StartupSequence::Flow StartupSequence::step1ParamStructure()
{
    const schema::TableDesigner designer(m_env.context.connection, *schema::findTable(u"Param"_s),
                                         schema::allTables(), m_env.log);
    if (!designer.verifyStructure())
        designer.upgradeTable(m_env.context.prompt);
    return Flow::Next;
}

StartupSequence::Flow StartupSequence::step2OpenParam()
{
    tdm().fftParam.open();
    // Only 3 to 5 decimals set a format: 4 gives ",0.0000". Other values leave moneyFormat at its
    // default.
    const int decimals = param(u"CurrencyDecimals"_s).toInt();
    if (decimals >= 3 && decimals <= 5)
        m_outcome.moneyFormat = u",0."_s + QString(decimals, u'0');
    return Flow::Next;
}

// Has to come before step 5, so that an older program ends here instead of running its upgrade on
// a newer database. An equal date or no valid date passes.
StartupSequence::Flow StartupSequence::step4NewerDatabase()
{
    const QDate stored = param(u"DatVer"_s).toDate();
    if (stored.isValid() && stored > schema::programSchemaVersion().datVer) {
        m_env.context.prompt.message(tr("Verze programu je starší než dosud používaná!!!", "IDS_65")
                                         + u'\n' + tr("Nelze spustit.", "IDS_66"),
                                     Prompt::Icon::Error, upgradeCaption);
        return Flow::Terminate;
    }
    return Flow::Next;
}

StartupSequence::Flow StartupSequence::step5Upgrade()
{
    const QDate stored = param(u"DatVer"_s).toDate();
    // Only an exact match skips the upgrade. After step 4 what remains is an older date or an
    // invalid one, and both are upgraded.
    if (stored.isValid() && stored == schema::programSchemaVersion().datVer)
        return Flow::Next;
    Prompt &prompt = m_env.context.prompt;
    prompt.message(
        tr("Verze programu je odlišná od struktury databáze.", "IDS_68") + u'\n'
            + tr("Nyní dojde ke kontrole struktury databáze a provede se upgrade.", "IDS_69"),
        Prompt::Icon::Information, upgradeCaption);
    bool upgraded = false;
    {
        // The inner block ends the busy scope before a failure message is shown or the step
        // returns.
        const services::BusyScope busy(m_env.busy);
        try {
            // A database with UpgProc below 4 gets its repairs before the table check. With 4 or
            // more, repairs still outstanding are left to step 46.
            if (param(u"UpgProc"_s).toInt() < 4)
                schema::StartupRepairs(m_env.context.connection, schema::allTables(), m_env.log,
                                       prompt)
                    .run(schema::StartupRepairs::highestRepair);
            // The dataset is closed before the table check and opened again only after success; a
            // failed check leaves it closed, as the program then ends. Without a checkTables hook
            // upgraded stays false, which counts as a failure.
            tdm().fftParam.close();
            upgraded = m_hooks.checkTables && m_hooks.checkTables();
        } catch (const std::exception &) {
            upgraded = false;
        }
    }
    if (!upgraded) {
        // The version stamp is written only by a check that succeeded, so the
        // next start tries again.
        prompt.message(tr("Chyba spuštění Velmarisu! Zkuste znovu.", "IDS_369"),
                       Prompt::Icon::Error);
        return Flow::Terminate;
    }
    tdm().fftParam.open();
    return Flow::Next;
}

StartupSequence::Flow StartupSequence::step6InstallationAndLock()
{
    m_outcome.installationCode = param(u"AdrKod"_s).toString();
    const QString docPath = param(u"DocPath"_s).toString();
    // DocPath counts only for the listed installations and only when filled. The folder always
    // ends in a slash, so "D:/Docs" becomes "D:/Docs/". The other branch joins directly, so
    // baseFolder has to bring its own separator.
    if (m_env.docPathInstallations.contains(m_outcome.installationCode) && !docPath.isEmpty())
        m_outcome.userFilesFolder = docPath.endsWith(u'/') ? docPath : docPath + u'/';
    else
        m_outcome.userFilesFolder = m_env.context.baseFolder + u"Gridy/"_s;
    // A missing lock hook lets the start go on; only a hook that answers false ends it.
    if (m_hooks.programLock && !m_hooks.programLock())
        return Flow::Terminate;
    return Flow::Next;
}

StartupSequence::Flow StartupSequence::step7PlanRecalculation()
{
    // Handed to the wait as a callback, so that each call asks for the client list afresh. Without
    // a hook or a readable list the owner counts as not connected.
    const auto ownerConnected = [this] {
        const auto clients = m_hooks.clients ? m_hooks.clients() : std::nullopt;
        return clients
            && session::TransPlanOwner::JePripojenKdoTransPlan(*clients, m_env.alias,
                                                               m_env.context.connection);
    };
    const auto result =
        PlanRecalculationWait(m_env.context.connection, m_env.context.prompt, ownerConnected).run();
    return result == PlanRecalculationWait::Result::Free ? Flow::Next : Flow::Terminate;
}

// ---- steps 8 to 19: the logged user -------------------------------------------

StartupSequence::Flow StartupSequence::step8ServerAndUser()
{
    const AppContext &context = m_env.context;
    m_outcome.status.alias = m_env.alias;

    m_outcome.localTime = context.clock.now();
    // Without the hook the server time is an invalid QDateTime. A difference only warns;
    // clockDiffers and both times are kept for the note that step 43 writes with the login.
    m_outcome.serverTime = m_hooks.serverNow ? m_hooks.serverNow() : QDateTime();
    if (ServerClockCheck::differs(m_outcome.localTime, m_outcome.serverTime)) {
        context.prompt.message(
            ServerClockCheck::warning(m_outcome.localTime, m_outcome.serverTime, language()),
            Prompt::Icon::Warning);
        m_outcome.clockDiffers = true;
    }
    m_outcome.status.version = param(u"Verze"_s).toString();
    m_outcome.status.versionDate = param(u"DatVer"_s).toDate();

    // The session knows the user by name, while later steps work with the code, so the name is
    // resolved and the row copied into TDM. If either fails the sequence stops, since the steps
    // after this one would have no user to work for.
    const auto found = login::UserAccounts(context.connection).findByName(m_env.session.LoggedUser);
    if (!found || !tdm().copyLoggedUser(found->KODUIS)) {
        context.prompt.message(u"Can not locate User! Call admin."_s, Prompt::Icon::Warning);
        return Flow::Stop;
    }
    return Flow::Next;
}

StartupSequence::Flow StartupSequence::step9UserSettings()
{
    UserStart settings = userStart();
    // The row must exist before the date format is taken and before later steps read UisParam for
    // this user.
    settings.ensureSettingsRow();
    settings.firstMachineRights(UserStart::MachineRule::NoMachines);
    m_outcome.dateFormat = settings.dateFormat();
    return Flow::Next;
}

StartupSequence::Flow StartupSequence::step10Colours()
{
    m_outcome.look = userStart().look();
    return Flow::Next;
}

StartupSequence::Flow StartupSequence::step11Caption()
{
    m_outcome.caption = u"VELMARIS ("_s + user(u"CELEJMENO"_s).toString() + u" - "_s
        + user(u"JMENOUIS"_s).toString() + u')';
    if (m_hooks.applyUser)
        m_hooks.applyUser(tdm().loggedUserCode(), tdm().loggedUserRole());
    return Flow::Next;
}

// Stands before step 14, so the check sees the client list before this copy is registered by the
// sequence. An unreadable list is treated as an empty one.
StartupSequence::Flow StartupSequence::step12DoubleLogin()
{
    const auto clients = m_hooks.clients ? m_hooks.clients() : std::nullopt;
    const messaging::RegisteredClientList list =
        clients.value_or(messaging::RegisteredClientList());
    const int code = tdm().loggedUserCode();
    const auto result = session::DoubleLogin(m_env.context.connection, m_env.context.prompt)
                            .startupCheck(list, m_env.alias, code);
    if (result.endProgram) {
        waitForSecondCopy();
        return Flow::Terminate;
    }
    m_outcome.loggedUsers = result.loggedUsers;
    return Flow::Next;
}

void StartupSequence::waitForSecondCopy()
{
    // The first copy clears the request as it ends (within its 30 s tick).
    // Ending this copy before would let the user's next login meet the first
    // one again; waiting for ever would hang on a copy that died.
    const db::Connection &connection = m_env.context.connection;
    const int code = tdm().loggedUserCode();
    // Queries the database at each call, because it is the other copy that clears the flag.
    const auto requested = [&] {
        return connection.scalar(u"SELECT DoubleUIS FROM Uis WHERE KODUIS = ?"_s, {code}).toBool();
    };
    // At most 60 polls of 1000 ms, about a minute and so twice the first copy's 30 s tick. The
    // loop ends early once the flag is cleared. Without a pause hook the polls follow each other
    // without delay.
    for (int poll = 0; poll < secondCopyPolls && requested(); ++poll) {
        if (m_hooks.pause)
            m_hooks.pause(secondCopyPollMs);
    }
    // Asked once more, since the flag may have been cleared during the last pause.
    if (requested())
        m_env.context.prompt.message(tr("Předchozí přihlášení se nepodařilo ukončit."),
                                     Prompt::Icon::Warning);
}

StartupSequence::Flow StartupSequence::step14Register()
{
    if (m_hooks.registerClient)
        m_hooks.registerClient(tdm().loggedUserCode());
    return Flow::Next;
}

StartupSequence::Flow StartupSequence::step15ReadOnly()
{
    // Needs both a read-only user and an installation code on the list; elsewhere a read-only user
    // leaves this flag false. The general read-only mode below does not depend on the
    // installation.
    tdm().PlanReadOnlyForScreens = tdm().loggedUserReadOnly()
        && m_env.readOnlyPlanInstallations.contains(param(u"AdrKod"_s).toString());
    if (m_env.readOnly) {
        // The user's state is set first, so that NastavReadOnly() runs with it already in place.
        m_env.readOnly->setUserReadOnly(tdm().loggedUserReadOnly());
        m_env.readOnly->NastavReadOnly();
    }
    return Flow::Next;
}

StartupSequence::Flow StartupSequence::step19HelpDesk()
{
    m_outcome.helpDeskVersion = param(u"HelpDeskVer"_s).toBool();
    return Flow::Next;
}

// ---- steps 20 to 46: screens, reminders and jobs ---------------------------------

StartupSequence::Flow StartupSequence::step22PlanReminders(const QString &settingsField,
                                                           const QString &form,
                                                           const QString &filter)
{
    if (userParam(settingsField).toBool())
        showScreen(form, filter);
    return Flow::Next;
}

StartupSequence::Flow StartupSequence::step27MachineFilters()
{
    if (!isAdministrator())
        showScreen(u"MachineFilter"_s);
    // Switches FormEditor off while UpgProc is still below 5. It has to look before step 46, whose
    // repairs are started on the basis of the same field.
    if (param(u"UpgProc"_s).toInt() < 5 && param(u"FormEditor"_s).toBool())
        setParam(u"FormEditor"_s, false);
    return Flow::Next;
}

StartupSequence::Flow StartupSequence::step31FailureReports()
{
    if (userParam(u"Hlaseni"_s).toBool())
        showScreen(u"TfrmHlaseniStart"_s);
    return Flow::Next;
}

StartupSequence::Flow StartupSequence::step32Backup()
{
    if (userParam(u"KontrZal"_s).toBool() && isAdministrator())
        showScreen(u"TfrmZaloha"_s);
    return Flow::Next;
}

// Prepares the stored worker filter before the WorkerFilter screen opens. With JeFiltrPrac off
// only the TfrmTisky screen is shown and the stored filter stays untouched.
StartupSequence::Flow StartupSequence::step33WorkerFilter()
{
    showScreen(u"TfrmTisky"_s);
    if (!param(u"JeFiltrPrac"_s).toBool())
        return Flow::Next;
    db::Connection &connection = m_env.context.connection;
    const int code = tdm().loggedUserCode();
    QSqlQuery row =
        connection.exec(u"SELECT FiltrPrac FROM UiStRightFiltry WHERE KODUIS = ?"_s, {code});
    // next() moves onto the row, so it must run before value(0) is read. The result also decides
    // below between UPDATE and INSERT.
    const bool hasRow = row.next();
    QString filter;
    // An administrator's filter is rewritten at each start to admit all workers that have a
    // number. For others it is built only if none is stored; an existing one leaves filter empty,
    // and nothing is written.
    if (isAdministrator()) {
        filter = u"OsobniCislo IS NOT NULL"_s;
    } else if (!hasRow || row.value(0).toString().isEmpty()) {
        QStringList numbers;
        QSqlQuery rights = connection.exec(
            u"SELECT OsobniCislo FROM PracRights WHERE KODUIS = ? ORDER BY OsobniCislo"_s, {code});
        while (rights.next())
            numbers << u"OsobniCislo="_s + rights.value(0).toString();
        // Rights to workers 12 and 15 give "OsobniCislo=12 OR OsobniCislo=15". Without rights the
        // filter is IS NULL rather than empty, because an empty one would not be stored.
        filter = numbers.isEmpty() ? u"OsobniCislo IS NULL"_s : numbers.join(u" OR "_s);
    }
    if (!filter.isEmpty()) {
        // The INSERT names FiltrPrac before KODUIS, so both statements take their values in the
        // same order.
        if (hasRow)
            connection.exec(u"UPDATE UiStRightFiltry SET FiltrPrac = ? WHERE KODUIS = ?"_s,
                            {filter, code});
        else
            connection.exec(u"INSERT INTO UiStRightFiltry (FiltrPrac, KODUIS) VALUES (?, ?)"_s,
                            {filter, code});
    }
    showScreen(u"WorkerFilter"_s, u"JeNeaktivni=False"_s);
    return Flow::Next;
}

StartupSequence::Flow StartupSequence::step34Timers()
{
    // Minutes to milliseconds: 5 becomes 300000. AutoMinim stays in minutes. Both are set before
    // startTimers runs, so the hook can read them through outcome().
    m_outcome.timerHlasInterval = userParam(u"RefHlasInt"_s).toInt() * 60000;
    m_outcome.autoMinimMinutes = userParam(u"AutoMinim"_s).toInt();
    if (m_hooks.startTimers)
        m_hooks.startTimers();
    return Flow::Next;
}

StartupSequence::Flow StartupSequence::step35PersonalPlan()
{
    // Needs the setting and a personal number other than 0; that number goes to the screen as its
    // argument.
    if (userParam(u"OsobniPlan"_s).toBool() && user(u"OsCis"_s).toInt() != 0)
        showScreen(u"TfrmOsobniPlan"_s, user(u"OsCis"_s).toString());
    return Flow::Next;
}

StartupSequence::Flow StartupSequence::step36OneOffUpgrades()
{
    schema::OneOffUpgrade upgrade(m_env.context.connection, m_env.log, m_env.context.prompt);
    // The flags are collected before any conversion starts, so the total reported to the progress
    // hook stays the same throughout.
    QStringList due;
    for (const QString &flag : {u"JazMutUpg"_s, u"JazMutUpg2"_s}) {
        if (!param(flag).toBool())
            due << flag;
    }
    const auto progress = [&](const QString &conversion, int number) {
        if (m_hooks.conversionProgress)
            m_hooks.conversionProgress(conversion, number, int(due.size()));
    };
    // With both due the hook gets (JazMutUpg, 0, 2), (JazMutUpg2, 1, 2) and finally (JazMutUpg2,
    // 2, 2). With nothing due it is not called.
    for (qsizetype i = 0; i < due.size(); ++i) {
        progress(due.at(i), int(i));
        if (due.at(i) == u"JazMutUpg"_s)
            upgrade.start();
        else
            upgrade.start2();
    }
    if (!due.isEmpty())
        progress(due.constLast(), int(due.size()));
    return Flow::Next;
}

StartupSequence::Flow StartupSequence::step38Templates()
{
    if (param(u"TemplateUpg"_s).toBool())
        return Flow::Next;
    db::Connection &connection = m_env.context.connection;
    // The filled reports and the TemplateUpg flag are committed together, so the flag cannot be
    // stored without the work it stands for. Once set, it keeps later starts from running the
    // update again.
    db::Transaction transaction(connection);
    connection.exec(u"UPDATE Template SET Report = Name WHERE Report IS NULL OR Report = ''"_s);
    setParam(u"TemplateUpg"_s, true);
    transaction.commit();
    return Flow::Next;
}

StartupSequence::Flow StartupSequence::step41Mail()
{
    db::Connection &connection = m_env.context.connection;
    QSqlQuery eparam = connection.exec(u"SELECT SMTPsenderUIS, SMTPfrom1PC FROM Eparam"_s);
    if (!eparam.next())
        return Flow::Next;
    const int sender = eparam.value(0).toInt();
    // Only the user entered as sender goes on, and only with SMTPfrom1PC set. For anyone else
    // mailTimer is left alone, and neither the Mail table nor the error file is touched.
    if (sender <= 0 || !eparam.value(1).toBool() || sender != tdm().loggedUserCode())
        return Flow::Next;
    connection.exec(u"DELETE FROM Mail WHERE Send = ?"_s, {true});
    QFile errors(m_env.context.baseFolder + u"Gridy/MailError.log"_s);
    if (errors.exists()) {
        if (errors.open(QIODevice::ReadOnly)) {
            const QString text = text::decodeCp1250(errors.readAll());
            errors.close();
            // A text ending in a line break splits into one empty last element, which is dropped:
            // "a\r\nb\r\n" leaves "a" and "b" once the carriage returns are removed. An empty file
            // adds no line.
            QStringList lines = text.split(u'\n');
            if (!lines.isEmpty() && lines.last().isEmpty())
                lines.removeLast();
            for (const QString &line : std::as_const(lines))
                m_env.log.append(QString(line).remove(u'\r'));
        }
        if (!m_env.log.isEmpty())
            m_env.log.showModal();
        errors.remove();
    }
    m_outcome.mailTimer = true;
    return Flow::Next;
}

StartupSequence::Flow StartupSequence::step43LoginRecord()
{
    if (!param(u"ZapisLogin"_s).toBool())
        return Flow::Next;
    lifecycle::LoginRecord record(m_env.context.connection);
    const int code = tdm().loggedUserCode();
    // Must be read before open() writes the new record, or the login now starting could be taken
    // for the previous one.
    if (const auto last = record.lastLogin(code))
        m_outcome.status.lastLogin = *last;
    // Uses the local time noted in step 8, so that time and note agree; the clock is asked only
    // when that step has not run. The note is empty unless the clocks differed.
    record.open(code, user(u"CELEJMENO"_s).toString(),
                m_outcome.localTime.isValid() ? m_outcome.localTime : m_env.context.clock.now(),
                m_outcome.clockDiffers
                    ? ServerClockCheck::loginNote(m_outcome.localTime, m_outcome.serverTime)
                    : QString());
    return Flow::Next;
}

// The password comes first, so a user who does not pass it sees none of the screens below and no
// repair is started.
StartupSequence::Flow StartupSequence::step46()
{
    if (passwordAge() == Flow::Terminate)
        return Flow::Terminate;
    // The customer synchronisation's window decides itself whether this is
    // the workstation of its automatic runs.
    if (param(u"Brenta"_s).toBool())
        showScreen(u"TfrmBrentaStart"_s);
    if (userParam(u"MatCis"_s).toBool())
        showScreen(u"TfrmCisMat"_s);
    // Catches databases that step 5 left with repairs outstanding, for instance because the
    // version date already matched. The defaults below come after it.
    if (param(u"UpgProc"_s).toInt() < schema::StartupRepairs::highestRepair)
        schema::StartupRepairs(m_env.context.connection, schema::allTables(), m_env.log,
                               m_env.context.prompt)
            .run(schema::StartupRepairs::highestRepair);
    settingDefaults();
    stockMonth();
    if (userParam(u"ManazPrehled"_s).toBool())
        showScreen(u"TfrmManazPrehled"_s);
    return Flow::Next;
}

StartupSequence::Flow StartupSequence::passwordAge()
{
    // Reports success only if the stored hash is different afterwards, so a dialog that was
    // cancelled counts as no change. The old hash is copied before the dialog runs, and the user's
    // row is refreshed whatever the result.
    const auto changePassword = [this] {
        login::TAcces *acces = m_env.session.Acces.get();
        const QString kept = acces ? acces->passwordHash() : QString();
        if (m_hooks.changePassword)
            m_hooks.changePassword();
        tdm().refreshLoggedUser();
        return acces && acces->passwordHash() != kept;
    };
    return userStart().passwordAge(changePassword) ? Flow::Next : Flow::Terminate;
}

void StartupSequence::settingDefaults()
{
    if (isAdministrator() && param(u"OpenFile"_s).toInt() == 0)
        setParam(u"OpenFile"_s, 1);
    constexpr int white = 16777215;
    constexpr int oldGreen = 7760885;
    // Each colour changes only while its fields still hold the old values, so a setting altered by
    // hand stays. The new values no longer match the conditions, so a repeated start changes
    // nothing.
    if (param(u"ColHlaNev"_s).toInt() == 255 && param(u"ColHlaNevF"_s).toInt() == 0)
        setParam(u"ColHlaNevF"_s, white);
    if (param(u"ColPlanGrid1"_s).toInt() == oldGreen && param(u"ColPlanGridF1"_s).toInt() == 0) {
        setParam(u"ColPlanGrid1"_s, 255);
        setParam(u"ColPlanGridF1"_s, white);
    }
    if (param(u"ColPlanGrid3"_s).toInt() == oldGreen)
        setParam(u"ColPlanGrid3"_s, 65535);
}

void StartupSequence::stockMonth()
{
    const QString stored = param(u"AktUcoSklDokl"_s).toString();
    // Shown only in Czech, to an administrator, with both stock settings on. The length test
    // guards the slicing below, which expects yyyyMM.
    if (language() != Texts::Czech || !param(u"UcoMsg"_s).toBool() || !isAdministrator()
        || !param(u"JeUcoSkl"_s).toBool() || stored.size() != 6)
        return;
    const QDate today = m_env.context.clock.today();
    // Both texts are six characters with the year first, so comparing them as text orders them by
    // date: "202403" comes after "202402".
    if (today.toString(u"yyyyMM"_s) <= stored)
        return;
    // Turns "202402" into "02/2024".
    const QString storedMonth = stored.mid(4, 2) + u'/' + stored.left(4);
    m_env.context.prompt.message(
        u"Již je nový měsíc "_s + today.toString(u"MM/yyyy"_s)
            + u", ale pořizování skl.dokladů je stále do"_s + u' ' + storedMonth + u'\n'
            + u"Zkontrolujte a příp. proveďte obratovou uzávěrku"_s + u' ' + storedMonth,
        Prompt::Icon::Information);
}

void StartupSequence::totalPlanReminder()
{
    const QDate planned = param(u"DatumPlan"_s).toDate();
    if (!planned.isValid() || !isAdministrator() || language() != Texts::Czech)
        return;
    // The last permitted day is still quiet: planned on 01.03.2024 with 7 days, the reminder first
    // appears on 09.03.2024.
    if (m_env.context.clock.today() > planned.addDays(param(u"PlanovatDnu"_s).toInt()))
        m_env.context.prompt.message(u"Naposledy spuštěn celkový plán "_s
                                         + planned.toString(u"dd.MM.yyyy"_s) + u"\nPřeplánujte."_s,
                                     Prompt::Icon::Information);
}

} // namespace core::startup
