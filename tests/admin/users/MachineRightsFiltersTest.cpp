/*
 * Tests how a filter written with machine field names is translated for maintenance and for the
 * plan, tried out, and stored per user in UiStRightFiltry next to both translations. The
 * single-user path is translate, test, then write; a filter that fails just on the plan is still
 * written, with an empty plan translation. Bulk operations repair, fill, relink, convert and
 * export the stored rows. The log collects failed checks and the prompt holds messages and queued
 * answers, so tests clear them wherever an earlier entry could be mistaken for a new one.
 */
#include "ShellDatabase.h"
#include "QStringPrinter.h"

#include "admin/users/FilterTranslation.h"
#include "admin/users/MachineRightsFilters.h"
#include "core/log/VypisLog.h"
#include "core/services/xlsx/XlsxSheet.h"

#include <QSqlQuery>
#include <QSqlRecord>
#include <QTemporaryDir>

using namespace Qt::StringLiterals;
using admin::users::FilterTranslation;
using admin::users::MachineRightsFilters;
using core::Prompt;

namespace {

TEST(FilterTranslation, RenamesWholeFieldNamesOnly)
{
    // Names match without regard to case, also inside brackets or double quotes, but text in
    // single quotes stays: 'EvidCislo' is a value, [evidcislo] a field. The doubled quote in
    // 'it''s Typ1' does not end the value, so Typ1 in it is kept. Typ10 and NazevX merely begin
    // with a known name and are left alone. EvidCisloStroje is already translated and must not
    // grow a second suffix. The plan keeps Nazev, Typ1 and Typ2, which maintenance renames.
    const struct
    {
        QString machine, maintenance, plan;
    } cases[] = {
        {u"Nazev = 'Lis'"_s, u"NazevStroje = 'Lis'"_s, u"Nazev = 'Lis'"_s},
        {u"EvidCislo = 'A1'"_s, u"EvidCisloStroje = 'A1'"_s, u"EvidCisloStroje = 'A1'"_s},
        {u"[evidcislo] = 'EvidCislo' AND Typ10 = 1 AND NazevX = 'Nazev'"_s,
         u"[EvidCisloStroje] = 'EvidCislo' AND Typ10 = 1 AND NazevX = 'Nazev'"_s,
         u"[EvidCisloStroje] = 'EvidCislo' AND Typ10 = 1 AND NazevX = 'Nazev'"_s},
        {u"typ1 = 'it''s Typ1' OR \"Typ2\" IS NULL"_s,
         u"Typ1S = 'it''s Typ1' OR \"Typ2S\" IS NULL"_s,
         u"typ1 = 'it''s Typ1' OR \"Typ2\" IS NULL"_s},
        {u"EvidCisloStroje = 'x'"_s, u"EvidCisloStroje = 'x'"_s, u"EvidCisloStroje = 'x'"_s},
    };
    for (const auto &c : cases) {
        SCOPED_TRACE(c.machine.toStdString());
        EXPECT_EQ(FilterTranslation::maintenance().apply(c.machine), c.maintenance);
        EXPECT_EQ(FilterTranslation::plan().apply(c.machine), c.plan);
    }
}

class MachineRightsFiltersTest : public shelltest::ShellDatabaseTest
{
protected:
    void SetUp() override
    {
        ShellDatabaseTest::SetUp();
        if (IsSkipped())
            return;
        createTables({u"Param"_s, u"Uis"_s, u"UisParam"_s, u"UiStRightFiltry"_s, u"UISFiltr"_s});
        // None of these users has a rights row yet; a test adds the rows it needs. The roles
        // matter to refreshAll, which gives users 1 and 14 different default filters.
        for (const auto &[code, name, role] : {std::tuple{1, u"Admin"_s, 1},
                                               {12, u"Jan Novák"_s, 2},
                                               {13, u"Eva"_s, 3},
                                               {14, u"Petr"_s, 2}})
            db().exec(
                u"INSERT INTO Uis (KODUIS, JMENOUIS, CELEJMENO, TypUIS) VALUES (?, ?, ?, ?)"_s,
                {code, QString(u"u"_s + QString::number(code)), name, role});
        m_rights = std::make_unique<MachineRightsFilters>(db(), prompt, log);
    }

    // Omitted translations are null strings. Cis is not set here, so tests that need one update it
    // afterwards.
    void setRow(int code, const QString &filtr, const QString &udr = {}, const QString &plan = {})
    {
        db().exec(
            u"INSERT INTO UiStRightFiltry (KODUIS, Filtr, FiltrUdr, FiltrPlan) VALUES (?, ?, ?, ?)"_s,
            {code, filtr, udr, plan});
    }
    // Returns one line per rights row, ordered by user: code, filter, maintenance translation,
    // plan translation, Cis and StrojeRights, joined by '|'. The left join keeps users without a
    // UisParam row, whose last part is then empty. "12|Nazev = 'A'|NazevStroje = 'A'|Nazev =
    // 'A'||" thus means no Cis and no StrojeRights.
    QStringList rights()
    {
        QStringList out;
        QSqlQuery q = db().exec(u"SELECT r.KODUIS, r.Filtr, r.FiltrUdr, r.FiltrPlan, r.Cis, "
                                u"p.StrojeRights FROM UiStRightFiltry r LEFT JOIN UisParam p ON "
                                u"p.KodUIS = r.KODUIS ORDER BY r.KODUIS"_s);
        while (q.next())
            out << QStringList{q.value(0).toString(),
                               q.value(1).toString(),
                               q.value(2).toString(),
                               q.value(3).toString(),
                               q.value(4).isNull() ? QString() : q.value(4).toString(),
                               q.value(5).isNull()       ? QString()
                                   : q.value(5).toBool() ? u"true"_s
                                                         : u"false"_s}
                       .join(u'|');
        return out;
    }
    MachineRightsFilters &machineRights() { return *m_rights; }

    // Declared before m_rights, so it is destroyed after the object that writes to it.
    core::log::VypisLog log;

private:
    std::unique_ptr<MachineRightsFilters> m_rights;
};

TEST_P(MachineRightsFiltersTest, TestFiltrLogsFailuresAndWritesNothing)
{
    // The translations "old" are wrong on purpose: had TestFiltr written anything, the comparison
    // at the end would show it.
    setRow(12, u"Nazev = 'A'"_s, u"old"_s, u"old"_s);
    const QStringList before = rights();
    // A failure on machines or on reports refuses the filter, and planFailed is then set as well.
    // A failure on the plan alone sets planFailed but leaves the filter accepted. The prefix of
    // the first log line names the check that failed.
    const struct
    {
        const char *name;
        QString filtr;
        bool accepted, planFailed;
        QString firstLine;
    } cases[] = {
        {"valid everywhere", u"Nazev = 'Lis' AND EvidCislo = 'A1'"_s, true, false, {}},
        {"unknown to machines", u"Bogus = 1"_s, false, true,
         u"STROJE Chyba filtru u uživatele (12) Jan Novák"_s},
        {"unknown to reports", u"Cena > 1"_s, false, true,
         u"HLASENI Chyba filtru u uživatele (12) Jan Novák"_s},
        {"unknown to the plan only", u"JeStop = True"_s, true, true,
         u"PLAN Chyba filtru u uživatele (12) Jan Novák"_s},
    };
    for (const auto &c : cases) {
        SCOPED_TRACE(c.name);
        log.clear();
        const auto verdict = machineRights().TestFiltr(12, u"Jan Novák"_s, c.filtr, false);
        EXPECT_EQ(verdict.accepted, c.accepted);
        EXPECT_EQ(verdict.planFailed, c.planFailed);
        // value(0) gives an empty string for an empty log, so the valid filter, with its empty
        // firstLine, passes when nothing was logged.
        EXPECT_EQ(log.lines().value(0), c.firstLine);
        if (!c.firstLine.isEmpty()) {
            // A failure entry takes three lines, and this rule closes it.
            EXPECT_EQ(log.lines().value(2), u"===================="_s);
        }
    }
    EXPECT_EQ(rights(), before);
}

TEST_P(MachineRightsFiltersTest, AStoredFilterIsWrittenWithItsTranslationsOnlyWhenAccepted)
{
    setRow(12, u"EvidCislo is null"_s);
    const QStringList before = rights();
    // The refusal covers the whole selection: user 12 keeps the old row and user 13 gets none.
    EXPECT_FALSE(
        machineRights().assignStored({5, u"x"_s, u"Bogus = 1"_s, true, false}, {12, 13}, 12));
    EXPECT_EQ(rights(), before);
    EXPECT_EQ(log.lines().value(0), u"STROJE Chyba filtru u uživatele (12) Jan Novák"_s);

    log.clear();
    EXPECT_TRUE(
        machineRights().assignStored({7, u"x"_s, u"Nazev = 'Lis'"_s, false, true}, {12, 13}, 12));
    // User 12 had a row, which is updated; user 13 had none, so one is inserted. Both take the
    // stored filter's code 7 as Cis, and StrojeRights is switched on.
    EXPECT_EQ(rights(),
              (QStringList{u"12|Nazev = 'Lis'|NazevStroje = 'Lis'|Nazev = 'Lis'|7|true"_s,
                           u"13|Nazev = 'Lis'|NazevStroje = 'Lis'|Nazev = 'Lis'|7|true"_s}));
    EXPECT_FALSE(
        db().scalar(u"SELECT CaseInsensitive FROM UiStRightFiltry WHERE KODUIS = 13"_s).toBool());

    // Failing only on the plan: given, with an empty plan translation.
    EXPECT_TRUE(
        machineRights().assignStored({8, u"x"_s, u"JeStop = True"_s, true, false}, {13}, 13));
    // The empty fourth part replaces the earlier plan translation Nazev = 'Lis', so no plan filter
    // remains from the previous text. Cis moves from 7 to 8.
    EXPECT_EQ(rights().value(1), u"13|JeStop = True|JeStop = True||8|true"_s);

    // Cleared first, so that the message checked below comes from this call.
    prompt.clear();
    EXPECT_FALSE(
        machineRights().assignStored({7, u"x"_s, u"Nazev = 'Lis'"_s, true, false}, {}, 12));
    EXPECT_EQ(prompt.lastText(), u"Vyberte uživatele!"_s);
}

TEST_P(MachineRightsFiltersTest, AllNoneAndTemplateByCode)
{
    // Giving everything is itself an ordinary filter, "EvidCislo is not null", translated like
    // others. It comes from no stored filter, so Cis stays empty.
    EXPECT_TRUE(machineRights().assignAll({12, 13}, true, false));
    EXPECT_EQ(
        rights(),
        (QStringList{
            u"12|EvidCislo is not null|EvidCisloStroje is not null|EvidCisloStroje is not null||true"_s,
            u"13|EvidCislo is not null|EvidCisloStroje is not null|EvidCisloStroje is not null||true"_s}));
    // assignNone asks first; after No it returns false, and the queued Yes lets the second call
    // write "is null".
    prompt.queueAnswer(Prompt::Answer::No);
    EXPECT_FALSE(machineRights().assignNone({13}));
    prompt.queueAnswer(Prompt::Answer::Yes);
    EXPECT_TRUE(machineRights().assignNone({13}));
    EXPECT_EQ(rights().value(1),
              u"13|EvidCislo is null|EvidCisloStroje is null|EvidCisloStroje is null||true"_s);

    // The template is chosen by code; one without a rights row changes nothing.
    prompt.queueAnswer(Prompt::Answer::Yes);
    // User 14 has no row yet, so the call returns false although the question is answered Yes.
    EXPECT_FALSE(machineRights().assignFromTemplate(14, {13}));
    prompt.queueAnswer(Prompt::Answer::Yes);
    EXPECT_TRUE(machineRights().assignFromTemplate(12, {13, 14}));
    // Index 2 is user 14, who had no row before and now holds the filter of user 12.
    EXPECT_EQ(
        rights().value(2),
        u"14|EvidCislo is not null|EvidCisloStroje is not null|EvidCisloStroje is not null||true"_s);
}

TEST_P(MachineRightsFiltersTest, TestAllMendsTranslationsAndRefreshFillsEmptyFilters)
{
    // User 12 has a good filter with outdated translations. User 13 has one that the plan rejects,
    // yet carries a plan translation.
    setRow(12, u"Nazev = 'A'"_s, u"stale"_s, u"stale"_s);
    setRow(13, u"JeStop = True"_s, u"JeStop = True"_s, u"JeStop = True"_s);
    machineRights().testAll();
    // Both translations of user 12 are rebuilt from the filter, and the plan translation of user
    // 13 is emptied. The last part is still empty: testAll does not set StrojeRights.
    EXPECT_EQ(rights(),
              (QStringList{u"12|Nazev = 'A'|NazevStroje = 'A'|Nazev = 'A'||"_s,
                           u"13|JeStop = True|JeStop = True|||"_s}));
    // Three lines are one entry, so user 13 on the plan is the single failure.
    EXPECT_EQ(log.lines().size(), 3);
    EXPECT_EQ(log.lines().value(0), u"PLAN Chyba filtru u uživatele (13) Eva"_s);

    log.clear();
    machineRights().refreshAll();
    EXPECT_EQ(prompt.lastText(), u"Refresh OK"_s);
    // Users 1 and 14 now have rows too, so the indexes 0 to 3 are users 1, 12, 13 and 14. User 1,
    // with role 1, gets "is not null" and user 14, with role 2, "is null". User 12 keeps the
    // filter and gains StrojeRights.
    const QStringList after = rights();
    EXPECT_EQ(
        after.value(0),
        u"1|EvidCislo is not null|EvidCisloStroje is not null|EvidCisloStroje is not null||true"_s);
    EXPECT_EQ(after.value(3),
              u"14|EvidCislo is null|EvidCisloStroje is null|EvidCisloStroje is null||true"_s);
    EXPECT_EQ(after.value(1), u"12|Nazev = 'A'|NazevStroje = 'A'|Nazev = 'A'||true"_s);
}

TEST_P(MachineRightsFiltersTest, RelinkTakesTheLastStoredFilterOfTheText)
{
    const QString user = db().dialect().identifier(u"User"_s);
    const QString file = db().dialect().identifier(u"File"_s);
    // Three stored filters share one text. Code 6 is the highest but is filed under Plan, so 5 is
    // the last one that counts, even though it belongs to another user than 3.
    db().exec(
        u"INSERT INTO UISFiltr (Cis, "_s + user + u", "_s + file
        + u", Filter) VALUES (3, 1, 'Stroje', 'Nazev = ''A'''), (5, 2, 'Stroje', 'Nazev = ''A'''), "
          u"(6, 1, 'Plan', 'Nazev = ''A''')"_s);
    // User 12 has no Cis and a matching text, so relink fills in 5. User 13 matches no stored text
    // and keeps 9. User 14 matches, but already has a Cis and keeps 2.
    setRow(12, u"Nazev = 'A'"_s);
    setRow(13, u"Nazev = 'B'"_s);
    db().exec(u"UPDATE UiStRightFiltry SET Cis = 9 WHERE KODUIS = 13"_s);
    setRow(14, u"Nazev = 'A'"_s);
    db().exec(u"UPDATE UiStRightFiltry SET Cis = 2 WHERE KODUIS = 14"_s);
    machineRights().relink();
    EXPECT_EQ(db().scalar(u"SELECT Cis FROM UiStRightFiltry WHERE KODUIS = 12"_s).toInt(), 5);
    EXPECT_EQ(db().scalar(u"SELECT Cis FROM UiStRightFiltry WHERE KODUIS = 13"_s).toInt(), 9);
    EXPECT_EQ(db().scalar(u"SELECT Cis FROM UiStRightFiltry WHERE KODUIS = 14"_s).toInt(), 2);
}

TEST_P(MachineRightsFiltersTest, InstallationConversionsAndExport)
{
    // Users 12 and 1 hold unquoted numbers, user 13 a quoted one. Quoting changes the row of user
    // 12 in the filter and its translation, and leaves that of user 1 as it was.
    setRow(12, u"NaklStredisko=100 OR NaklStredisko=200"_s,
           u"NaklStredisko=100 OR NaklStredisko=200"_s);
    setRow(13, u"NaklStredisko='100'"_s);
    setRow(1, u"NaklStredisko=100"_s);
    machineRights().quoteCostCentres();
    // The rows come ordered as users 1, 12 and 13, so index 1 is user 12. Sections 1 to 3 are the
    // filter and both translations; the trailing '|' stands for the empty plan part.
    EXPECT_EQ(
        rights().value(1).section(u'|', 1, 3),
        u"NaklStredisko='100' OR NaklStredisko='200'|NaklStredisko='100' OR NaklStredisko='200'|"_s);
    EXPECT_EQ(rights().value(0).section(u'|', 1, 1), u"NaklStredisko=100"_s);

    const QString user = db().dialect().identifier(u"User"_s);
    // Podminka holds the same condition in readable, tab-separated form, so a conversion has to
    // change both columns for them to keep agreeing.
    db().exec(u"INSERT INTO UISFiltr (Cis, "_s + user
                  + u", Filter, Podminka) VALUES (4, 1, 'NaklStredisko = ''100''', ?)"_s,
              {u"Nákl.středisko\trovná se\t'100'"_s});
    EXPECT_FALSE(machineRights().convertCostCentres({}));
    EXPECT_EQ(prompt.lastText(), u"převodová tabulka je prázdná!"_s);
    // The table maps 100 to 900 and is applied to the users' rights as well as to the stored
    // filters.
    EXPECT_TRUE(machineRights().convertCostCentres({{u"100"_s, u"900"_s}}));
    EXPECT_EQ(rights().value(2).section(u'|', 1, 1), u"NaklStredisko='900'"_s);
    QSqlQuery stored = db().exec(u"SELECT Filter, Podminka FROM UISFiltr"_s);
    ASSERT_TRUE(stored.next());
    EXPECT_EQ(stored.value(0).toString(), u"NaklStredisko = '900'"_s);
    EXPECT_EQ(stored.value(1).toString(), u"Nákl.středisko\trovná se\t'900'"_s);

    QTemporaryDir dir;
    const QString path = dir.filePath(u"filtry.xlsx"_s);
    machineRights().exportTo(path);
    const auto sheet = core::services::XlsxSheet::readFirst(path);
    // Cells are counted from 1 and row 1 holds the headings, so row 3 is the second user, 12. In
    // the filter of that user 100 became 900, while 200, which is not in the table, stayed.
    EXPECT_EQ(sheet.cell(1, 3), u"Jmeno"_s);
    EXPECT_EQ(sheet.cell(3, 3), u"Jan Novák"_s);
    EXPECT_EQ(sheet.cell(3, 6), u"NaklStredisko='900' OR NaklStredisko='200'"_s);

    // The comparison ignores case, and an empty list names no installation.
    EXPECT_TRUE(MachineRightsFilters::namesInstallation({u"TASKOR"_s, u"X"_s}, u"taskor"_s));
    EXPECT_FALSE(MachineRightsFilters::namesInstallation({}, u"taskor"_s));
}

VELMARIS_INSTANTIATE_BACKENDS(MachineRightsFiltersTest);

} // namespace
