/*
 * Takes the user from a failure report to a related record in another register: its machine, plan,
 * maintenance, order or job. Each jump checks the role's right, finds the record's key, places the
 * register's dataset on it, opens the register through the caller's function and places the
 * dataset again. The three entry points differ in where the key comes from: looked up for the
 * current report, handed in by the caller, or worked out for a report given by number. The key's
 * values must stand in the same order as the field names used to locate them.
 */
#include "failures/actions/ReportNavigation.h"

#include "core/app/AppContext.h"
#include "core/app/Prompt.h"
#include "core/data/DataModules.h"
#include "core/data/TableDataset.h"
#include "core/db/Connection.h"
#include "core/login/RoleRights.h"
#include "core/modules/TDM.h"
#include "core/modules/TDMdiag.h"
#include "core/modules/TDMobj.h"
#include "core/modules/TDMzak.h"
#include "failures/takeover/JournalBlock.h"

#include <QSqlQuery>
#include <QSqlRecord>

using namespace Qt::StringLiterals;

namespace failures::actions {

namespace {

// Rereads rows already loaded and opens the dataset otherwise; either way the search that follows
// sees current data.
void refreshed(core::data::TableDataset &rows)
{
    if (rows.isActive())
        rows.refresh();
    else
        rows.open();
}

} // namespace

ReportNavigation::ReportNavigation(core::AppContext &context)
    : m_context(context)
{
}

// The rights are loaded from the database on each call, so a changed role counts at the next jump.
// Refusal is told to the user, except for the machine's reports, where the result is returned
// silently.
bool ReportNavigation::allowed(Jump jump) const
{
    const auto &dm = m_context.modules->get<core::modules::TDM>();
    const core::login::RoleRights rights =
        core::login::RoleRights::load(m_context.connection, dm.loggedUserRole());
    QString right;
    QString message;
    switch (jump) {
    case Jump::MachineReports: return rights.right(u"mniStroje"_s); // nothing said
    case Jump::Plan:
        right = u"mniPlanovani"_s;
        message = tr("Nemáte přiděleno právo : Plánování", "IDS_29");
        break;
    case Jump::Maintenance:
        right = u"mniUdrzba"_s;
        message = tr("Nemáte přiděleno právo : Údržba", "IDS_32");
        break;
    case Jump::Orders:
        right = u"mniObj"_s;
        message = tr("Nemáte přiděleno právo : Objednávky", "IDS_36");
        break;
    case Jump::Jobs:
        right = u"mniZakazky"_s;
        message = tr("Nemáte přiděleno právo : Zakázky", "IDS_67");
        break;
    }
    if (rights.right(right))
        return true;
    m_context.prompt.warning(message + u'\n'
                             + tr("Požádejte správce programu o přidělení práva.", "IDS_12"));
    return false;
}

// The text follows the number directly, so it has to bring its own leading separator: report 120
// reads "Poř.hlášení : 120 - není žádná navigace do plánu!".
void ReportNavigation::nothing(int porHlas, const QString &text) const
{
    m_context.prompt.message(tr("Poř.hlášení : ", "IDS_30") + QString::number(porHlas) + text,
                             core::Prompt::Icon::Information);
}

// An empty key means there is nowhere to go, and the user has then been told, except for the
// machine's reports.
QVariantList ReportNavigation::target(Jump jump, int porHlas) const
{
    core::db::Connection &db = m_context.connection;
    const auto row = [&](const QString &sql) {
        QSqlQuery found = db.exec(sql, {porHlas});
        QVariantList key;
        // Only the first row counts, so the ORDER BY of the statement decides which of several
        // records is taken. Its columns become the key in the order they are selected.
        if (found.next())
            for (int i = 0; i < found.record().count(); ++i)
                key << found.value(i);
        return key;
    };
    // Exactly one linked document, else none to go to.
    const auto single = [&](const QString &table, const QString &number) -> QVariantList {
        QSqlQuery found = db.exec(
            u"SELECT "_s + number + u" FROM "_s + table + u" WHERE PorHlas = ?"_s, {porHlas});
        QVariantList key;
        int count = 0;
        // Reading stops at the second row. One row leaves count at 1 and its key is returned; none
        // leaves 0 and two or more leave 2, and both give an empty key, so a report with two
        // orders gets the same message as one without.
        while (found.next() && ++count < 2)
            key = {found.value(0)};
        return count == 1 ? key : QVariantList{};
    };
    QVariantList key;
    switch (jump) {
    case Jump::MachineReports:
        key = row(u"SELECT EvidCislo FROM Hlaseni WHERE PorHlas = ?"_s);
        if (key.isEmpty() || key.first().toString().isEmpty())
            return {};
        return key;
    case Jump::Plan:
        key = row(u"SELECT EvidCisloStroje, DruhUdrzby, PC FROM Plan WHERE PorHlas = ? "
                  "ORDER BY DatumP"_s);
        if (key.isEmpty())
            nothing(porHlas, tr(" - není žádná navigace do plánu!", "IDS_31"));
        return key;
    case Jump::Maintenance:
        key = row(u"SELECT EvidCisloStroje, DruhUdrzby, ProfPC FROM Udrzby WHERE PorHlas = ? "
                  "ORDER BY Datum, ProfPC"_s);
        if (key.isEmpty())
            nothing(porHlas, tr(" - není žádná navigace do provedených údržeb!", "IDS_35"));
        return key;
    case Jump::Orders:
        key = single(u"ObjH"_s, u"CisObj"_s);
        if (key.isEmpty())
            nothing(porHlas, tr(" - není žádná navigace do objednávek!", "IDS_37"));
        return key;
    case Jump::Jobs:
        key = single(u"ZakH"_s, u"CisZak"_s);
        if (key.isEmpty())
            nothing(porHlas, tr(" - není žádná navigace do zakázek!", "IDS_68"));
        return key;
    }
    return {};
}

// Places the target register's dataset on the key. The machine's reports need two datasets, the
// machine and then the report; the other jumps share the search at the end.
bool ReportNavigation::locate(Jump jump, const QVariantList &key, int porHlas)
{
    core::data::DataModules &modules = *m_context.modules;
    auto &dm = modules.get<core::modules::TDM>();
    core::data::TableDataset *rows = nullptr;
    QString fields;
    switch (jump) {
    case Jump::MachineReports: {
        // Reread before searching, unlike the other registers, which are only opened when
        // inactive.
        refreshed(dm.fftStroje);
        if (!dm.fftStroje.locate(u"EvidCislo"_s, key, core::data::LocateOptions{true, false})) {
            m_context.prompt.warning(
                tr("Stroj nenalezen! Na strojích je aplikován filtr.", "IDS_59"));
            return false;
        }
        core::data::TableDataset &reports = modules.get<core::modules::TDMdiag>().fftHlaseni;
        refreshed(reports);
        // The result is not checked: once the machine is found the jump goes on, even if the
        // report itself is not in the list.
        reports.locate(u"EvidCislo;PorHlas"_s, {key.first(), porHlas});
        return true;
    }
    case Jump::Plan:
        rows = &dm.fftPlan;
        fields = u"EvidCisloStroje;DruhUdrzby;PC"_s;
        break;
    case Jump::Maintenance:
        rows = &dm.fftUdrzbyAll;
        fields = u"EvidCisloStroje;DruhUdrzby;ProfPC"_s;
        break;
    case Jump::Orders:
        rows = &modules.get<core::modules::TDMobj>().fftObjH;
        fields = u"CisObj"_s;
        break;
    case Jump::Jobs:
        rows = &modules.get<core::modules::TDMzak>().fftZakH;
        fields = u"CisZak"_s;
        break;
    }
    if (!rows->isActive())
        rows->open();
    // A record missing from the loaded list gives false without a message; only the machine search
    // warns.
    return rows->locate(fields, key);
}

// The right is checked before the lookup, so a user without it gets the refusal alone and no
// message about missing links.
bool ReportNavigation::go(Jump jump, const std::function<bool()> &open)
{
    const core::data::TableDataset &report = takeover::currentReport(m_context);
    if (report.isEmpty() || !allowed(jump))
        return false;
    const int porHlas = report[u"PorHlas"_s].asInt();
    const QVariantList key = target(jump, porHlas);
    return !key.isEmpty() && goTo(jump, key, open);
}

// For a key the caller already has, such as one chosen from several linked records. It checks the
// right itself because it can be called without the lookup.
bool ReportNavigation::goTo(Jump jump, const QVariantList &key, const std::function<bool()> &open)
{
    const core::data::TableDataset &report = takeover::currentReport(m_context);
    if (report.isEmpty() || !allowed(jump))
        return false;
    return run(jump, report[u"PorHlas"_s].asInt(), key, open);
}

// Does not need a current report. An empty machine gives an empty key, which ends the jump
// silently; the other jumps still look their key up by the report number.
bool ReportNavigation::goFrom(Jump jump, int porHlas, const QVariant &machine,
                              const std::function<bool()> &open)
{
    if (!allowed(jump))
        return false;
    // The live report table no longer has the report: its machine is given.
    const QVariantList key = jump == Jump::MachineReports
        ? (machine.toString().isEmpty() ? QVariantList{} : QVariantList{machine})
        : target(jump, porHlas);
    return run(jump, porHlas, key, open);
}

// The order matters: if the record is not found the first time, the register is not opened at all,
// and if opening fails there is no second search.
bool ReportNavigation::run(Jump jump, int porHlas, const QVariantList &key,
                           const std::function<bool()> &open)
{
    // Before the register opens (a modal one shows on it) and again after
    // (one that reads its list when it opens).
    if (key.isEmpty() || !locate(jump, key, porHlas) || !open())
        return false;
    // This second search decides the result, so a register that opened but no longer shows the
    // record still returns false.
    return locate(jump, key, porHlas);
}

} // namespace failures::actions
