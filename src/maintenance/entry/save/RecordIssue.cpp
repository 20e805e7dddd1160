/*
 * Issues a record's material from the stores in two phases that share a Plan. prepare() decides
 * the stores, asks the questions and keeps a checked draft in each run. post() then files those
 * drafts inside the save's transaction by plugging a FormlessIssue into TDM2 for each run. What
 * was filed collects in m_filed, which mailUnderLimit() reads after the commit. prepare() refuses
 * by returning false, whereas post() throws SaveAbandoned.
 */
#include "maintenance/entry/save/RecordIssue.h"

#include "core/app/Clock.h"
#include "core/data/DataContext.h"
#include "core/app/Prompt.h"
#include "core/app/ShellValues.h"
#include "core/data/DataModules.h"
#include "core/data/Field.h"
#include "core/data/TableDataset.h"
#include "core/db/Connection.h"
#include "core/modules/TDM.h"
#include "core/modules/TDM2.h"
#include "core/modules/TDMsklad.h"
#include "core/modules/tdm2/CursorUse.h"
#include "core/modules/tdm2/SettingsRows.h"
#include "core/services/CurlSmtpSender.h"
#include "core/services/StockWorkMarks.h"
#include "maintenance/entry/save/SeriesUpdate.h"
#include "stock/UnderLimitMail.h"

#include <QScopeGuard>
#include <QSettings>
#include <QSqlQuery>

using namespace Qt::StringLiterals;

namespace maintenance::entry {

namespace {

// The placeholders follow the order of keyOf(), so the two must change together.
const QString recordKey = u"IDstroje = ? AND IDprof = ? AND ProfPC = ?"_s;
// A row with any issue number, 0 included, was issued.
const QString unissued = u" AND CisVyd IS NULL"_s;

QVariantList keyOf(const core::data::Dataset &record)
{
    return {record[u"EvidCisloStroje"_s].value(), record[u"DruhUdrzby"_s].value(),
            record[u"ProfPC"_s].value()};
}

// The fallback clock is static, so the returned reference stays valid after the call.
const core::Clock &clockOf(const core::data::DataContext &context)
{
    static const core::SystemClock systemClock;
    return context.clock ? *context.clock : systemClock;
}

} // namespace

RecordIssue::RecordIssue(core::data::DataModules &modules, core::Prompt &prompt)
    : m_modules(modules)
    , m_prompt(prompt)
{
}

// Lines with a null store and lines with an empty one form one group. Unissued lines with the
// stores NULL, '', 02 and 02 give two entries: the empty store with 2 lines and 02 with 2 lines.
std::vector<RecordIssue::StoreCount> RecordIssue::storesToIssue() const
{
    auto &dm = m_modules.get<core::modules::TDM>();
    QSqlQuery rows = dm.context().connection.exec(
        u"SELECT COALESCE(Sklad, ''), COUNT(*) FROM UdrzbyMat WHERE "_s + recordKey + unissued
            + u" GROUP BY COALESCE(Sklad, '') ORDER BY COALESCE(Sklad, '')"_s,
        keyOf(dm.fftUdrzbyAll));
    std::vector<StoreCount> stores;
    while (rows.next())
        stores.push_back({rows.value(0).toString(), rows.value(1).toInt()});
    return stores;
}

// The count stands directly before the translated text, which begins with "x", so two lines read
// as "2x materiál".
QString RecordIssue::summary(const std::vector<StoreCount> &stores)
{
    QString text = tr("Výdej materiálu z více skladů:");
    for (const StoreCount &row : stores) {
        text += u"\r\n"_s + QString::number(row.lines);
        if (row.store.isEmpty())
            text += tr("x materiál s výdejem s ručním výběrem skladu");
        else
            text += tr("x materiál s výdejem ze skladu") + u" \""_s + row.store + u'"';
    }
    return text;
}

QString RecordIssue::notIssuedText()
{
    return tr("Materiál zápisu nebyl vydán ze skladu: automatický výdej není zapnut.") + u"\n"_s
        + tr("Zapíná se v Parametrech na záložce Sklad: „Začít vystavovat automatickou "
             "výdejku při zápisu údržby“.");
}

QString RecordIssue::noMovementKindText()
{
    return tr("Materiál zápisu nelze vydat ze skladu: není nastaven druh pohybu výdejky.") + u"\n"_s
        + tr("Nastavuje se v Parametrech na záložce Sklad: „Implicitní druh pohybu pro "
             "automatický výdej při zápisu údržby“.")
        + u"\n"_s + tr("Zápis údržby je přerušen.");
}

// Stock-taking is tested first, so when both marks are set only that message appears. prepare()
// asks before the transaction, and post() asks again to explain a refusal.
bool RecordIssue::stockWorkRunning()
{
    // Inside the save's transaction under the settings row's lock.
    const core::services::StockWorkMarks marks = core::services::StockWorkMarks::read(
        m_modules.get<core::modules::TDM>().context().connection);
    if (marks.stockTaking) {
        m_prompt.message(tr("Probíhá inventura. Nelze!", "IDS_68"));
        return true;
    }
    if (marks.closing) {
        m_prompt.message(tr("Probíhá uzávěrka. Nelze!", "IDS_69"));
        return true;
    }
    return false;
}

// VyberSkladVydeje: the store from the remembered one, the only one, the
// user's own, or the picker; a user bound to an own store is told so.
bool RecordIssue::chooseStore(const QString &remembered, QString &chosen)
{
    auto &dm2 = m_modules.get<core::modules::TDM2>();
    auto &stock = m_modules.get<core::modules::TDMsklad>();
    // VyberSklad takes no argument; the remembered store is handed over through the shared values
    // and must be set before the call.
    stock.shared().VybranySklad = remembered;
    const bool taken = dm2.VyberSklad();
    const QString own = core::modules::tdm2::userSetting(dm2, u"SkladKamPrevod"_s).toString();
    const bool ownOnly = core::modules::tdm2::userSetting(dm2, u"OsSklad"_s).toBool();
    // Read from the store cursor whether or not the choice succeeded, so the value counts only
    // when the method returns true.
    chosen = stock.fftCisSklad.isEmpty() ? QString() : stock.fftCisSklad[u"Cislo"_s].asString();
    // The own-store warning needs a failed choice and a cursor on another store; the general
    // warning then follows it.
    if (!taken && ownOnly && !own.isEmpty() && !chosen.isEmpty() && chosen != own)
        m_prompt.warning(tr("Z tohoto skladu nemůžete vydávat!", "IDS_67"));
    if (!taken)
        m_prompt.warning(tr("Sklad musí být vybrán! Zápis údržby je přerušen.", "IDS_34"));
    return taken;
}

bool RecordIssue::prepare(Plan &plan)
{
    // Emptied first so that preparing the same plan twice does not double its runs.
    plan.runs.clear();
    auto &dm = m_modules.get<core::modules::TDM>();
    const core::data::TableDataset &record = dm.fftUdrzbyAll;
    core::db::Connection &connection = dm.context().connection;
    // An empty condition counts all material lines of the record; passing unissued counts only
    // those without an issue number.
    const auto lines = [&](const QString &which) {
        return connection
            .scalar(u"SELECT COUNT(*) FROM UdrzbyMat WHERE "_s + recordKey + which, keyOf(record))
            .toInt();
    };
    // A record that already has a stock document, or has no material, passes with an empty plan,
    // and post() then files nothing and returns 0.
    if (record[u"SklDokl"_s].asInt() != 0 || lines({}) == 0)
        return true;
    // Material that stays in the store is never left unsaid.
    if (!connection.scalar(u"SELECT AutoVydej FROM Param"_s).toBool()) {
        // The save goes on without an issue here; the user is told only when some line is still
        // unissued.
        if (lines(unissued) > 0)
            m_prompt.warning(notIssuedText());
        return true;
    }
    if (stockWorkRunning())
        return false;
    // Unlike the switched-off issue above, a missing movement kind stops the save.
    if (connection.scalar(u"SELECT ImplDruhPohybu FROM Param"_s).toString().trimmed().isEmpty()) {
        m_prompt.warning(noMovementKindText());
        return false;
    }
    const std::vector<StoreCount> stores = storesToIssue();
    if (stores.size() == 1) {
        QString chosen;
        if (!chooseStore(stores.front().store, chosen))
            return false;
        // With a single store group the run is not limited to lines of one store, and the document
        // store is the one chosen, which may differ from the one on the lines.
        plan.runs.push_back({chosen, {}, false, {}});
        return checkedIssue(plan.runs.back());
    }
    if (!m_prompt.confirm(summary(stores) + u"\r\n"_s
                          + tr("Opravdu chcete provést výdej z těchto skladů?")))
        return false;
    core::data::TableDataset &list = m_modules.get<core::modules::TDMsklad>().fftCisSklad;
    list.isActive() ? list.refresh() : list.open();
    for (const StoreCount &row : stores) {
        // Lines without a store get one from the user. The run keeps lineStore empty, which stands
        // for that group of lines.
        if (row.store.isEmpty()) {
            QString chosen;
            if (!chooseStore({}, chosen))
                return false;
            plan.runs.push_back({chosen, {}, true, {}});
        } else if (list.locate(u"Cislo"_s, {row.store})) {
            plan.runs.push_back({row.store, row.store, true, {}});
        } else {
            // A store missing from the list is named to the user and gets no run; the remaining
            // stores are still planned.
            m_prompt.message(tr("Sklad") + u" \""_s + row.store + u"\" "_s + tr("nenalezen!"));
        }
    }
    // Checked only after every store is settled, so all the store choices come before the issues'
    // own questions. The first refusal stops the whole save.
    for (Run &run : plan.runs) {
        if (!checkedIssue(run))
            return false;
    }
    return true;
}

// The run's issue as it will be filed, checked with its questions now.
bool RecordIssue::checkedIssue(Run &run)
{
    auto &dm = m_modules.get<core::modules::TDM>();
    core::data::DataContext &context = dm.context();
    const core::Clock &clock = clockOf(context);
    const stock::RecordAutomaticIssue issue(context.connection, clock);
    // The draft is kept in the run, so post() files exactly what was checked here.
    run.draft = issue.build({keyOf(dm.fftUdrzbyAll), run.documentStore, run.byStore, run.lineStore,
                             dm.loggedUserCode()});
    return issue.check(run.draft, m_prompt);
}

qint64 RecordIssue::post(const Plan &plan)
{
    auto &dm2 = m_modules.get<core::modules::TDM2>();
    auto &stock = m_modules.get<core::modules::TDMsklad>();
    core::ShellValues &shared = stock.shared();
    core::modules::tdm2::IssueForm *plugged = dm2.issueForm();
    // Set up before anything is changed, so the previous form and the shared values are restored
    // on a throw as well. Without it TDM2 would keep a pointer to a FormlessIssue that has already
    // been destroyed.
    const auto restore = qScopeGuard([&] {
        dm2.setIssueForm(plugged);
        shared.JeVydejSklad = false;
        shared.VydejSklad.clear();
    });
    // Holds the issues of the latest post() only, so that the mails do not repeat earlier ones.
    m_filed.clear();
    // The lines take the document's numbers through their cursor.
    if (!plan.runs.empty())
        core::modules::tdm2::showStored(dm2.fftUdrzbyMat);
    core::data::TableDataset &list = stock.fftCisSklad;
    qint64 number = 0;
    for (const Run &run : plan.runs) {
        list.isActive() ? list.refresh() : list.open();
        // The store was chosen before the transaction and is looked up again; if it has gone, the
        // exception abandons the save, including documents filed by earlier runs.
        if (!list.locate(u"Cislo"_s, {run.documentStore}))
            throw SaveAbandoned(tr("Sklad") + u" \""_s + run.documentStore + u"\" "_s
                                + tr("nenalezen!"));
        FormlessIssue formless(m_modules, run.draft);
        dm2.setIssueForm(&formless);
        // TDM2 takes no draft as an argument: the plugged form and these shared values must be set
        // for each run before the call below.
        shared.JeVydejSklad = run.byStore;
        shared.VydejSklad = run.lineStore;
        const bool issued =
            run.byStore ? dm2.VydejkaPriZapisuUdrSklad(run.lineStore) : dm2.VydejkaPriZapisuUdr();
        // Refused by a stock-taking or closing started meanwhile: say which.
        if (!issued) {
            stockWorkRunning();
            throw SaveAbandoned();
        }
        // Each run overwrites the number: documents 101 and 102 return 102, while m_filed keeps
        // both.
        number = formless.result().number;
        m_filed.push_back({run.documentStore, formless.result()});
    }
    return number;
}

void RecordIssue::mailUnderLimit()
{
    mailUnderLimit(m_filed);
}

void RecordIssue::mailUnderLimit(const std::vector<Filed> &filed)
{
    auto &dm = m_modules.get<core::modules::TDM>();
    core::data::DataContext &context = dm.context();
    // One sender serves all calls.
    static core::services::CurlSmtpSender curl;
    const QString caFile =
        context.registry ? context.registry->value(u"SMTP/CAFile"_s).toString() : QString();
    stock::UnderLimitMail mail(context.connection, clockOf(context), m_prompt, curl, caFile);
    // Looked up once, because all the mails of this call use the address of the logged-in user.
    const QString userMail =
        context.connection
            .scalar(u"SELECT Mail FROM UisParam WHERE KodUIS = ?"_s, {dm.loggedUserCode()})
            .toString();
    for (const Filed &issue : filed) {
        if (issue.result.underLimitWanted)
            mail.afterFix(issue.result.number, issue.store, userMail, issue.result.underLimit);
    }
}

// Only a reference to the draft is kept, so the draft must outlive this object; in post() the
// plan's run does.
FormlessIssue::FormlessIssue(core::data::DataModules &modules,
                             const stock::RecordAutomaticIssue::Draft &draft)
    : m_modules(modules)
    , m_draft(draft)
{
}

bool FormlessIssue::run()
{
    auto &dm = m_modules.get<core::modules::TDM>();
    auto &stock = m_modules.get<core::modules::TDMsklad>();
    core::data::DataContext &context = dm.context();
    const core::Clock &clock = clockOf(context);
    try {
        m_result = stock::RecordAutomaticIssue(context.connection, clock)
                       .file(m_draft, dm.loggedUserName());
    } catch (const stock::PostingFailed &failed) {
        // Converted so that a posting failure abandons the save with its message, like the other
        // failures in post().
        throw SaveAbandoned(failed.message());
    }
    // The range is set before the header is read, so it holds just the new document; the rows are
    // read after it.
    stock.fftSklDokH.setRange({m_result.number}, {m_result.number});
    stock.fftSklDokH.isActive() ? stock.fftSklDokH.refresh() : stock.fftSklDokH.open();
    stock.fftSklDokR.isActive() ? stock.fftSklDokR.refresh() : stock.fftSklDokR.open();
    return true;
}

} // namespace maintenance::entry
