/*
 * Each test fills a small database and exercises FailureReportRights on it: writing a filter text
 * into one of six Uis columns, clearing it again, offering stored filters and exporting the users.
 * A tab number counted from zero picks the column, so tab 0 is FiltrHlas and tab 2 is FiltrHlas3.
 * Refusals and questions go through the shared prompt, whose queued answers and last text the
 * tests use to steer and check the calls. The exported workbook is read back by a Python process.
 */
#include "ShellDatabase.h"

#include "admin/users/FailureReportRights.h"
#include "core/data/QueryDataset.h"

#include <QJsonArray>
#include <QJsonDocument>
#include <QJsonObject>
#include <QProcess>
#include <QSqlQuery>
#include <QTemporaryDir>

using namespace Qt::StringLiterals;
using admin::users::FailureReportRights;

namespace {

class FailureReportRightsTest : public shelltest::ShellDatabaseTest
{
protected:
    void SetUp() override
    {
        ShellDatabaseTest::SetUp();
        // A skip inside the base SetUp ends just that function, so this override has to return by
        // itself before it touches the database.
        if (IsSkipped())
            return;
        createTables({u"Uis"_s, u"Rights"_s, u"CisUisGroup"_s, u"UISFiltr"_s});
        db().exec(u"INSERT INTO Rights (TYPUIS, Nazev) VALUES (1, 'Správce'), (3, 'Údržbář')"_s);
        db().exec(u"INSERT INTO CisUisGroup (Typ, Nazev) VALUES ('G1', 'Lisovna')"_s);
        // GROUP is a reserved word in SQL, so the dialect supplies the spelling of that column.
        const QString insert = u"INSERT INTO Uis (KODUIS, JMENOUIS, CELEJMENO, TypUIS, "_s
            + db().dialect().identifier(u"Group"_s)
            + u", Blokace, FiltrHlas) VALUES (?, ?, ?, ?, ?, ?, ?)"_s;
        // Users 1 and 5 start with a text in the first filter column, so a write to the wrong
        // column would show. User 6 is blocked and has no filter; the tests use that user as the
        // untouched row and as the one left out of the export.
        db().exec(insert, {1, u"admin"_s, u"Adam"_s, 1, QString(), false, u"puvodni"_s});
        db().exec(insert, {5, u"novak"_s, u"Novák"_s, 3, u"G1"_s, false, u"puvodni"_s});
        db().exec(insert, {6, u"blok"_s, u"Blokovaný"_s, 3, QString(), true, QString()});
    }

    // Returns the six filter columns in tab order, so the list index equals the tab number. NULL
    // reads as an empty string, which lets the tests compare unset columns with empty texts.
    QStringList fields(int user)
    {
        QSqlQuery query = db().exec(
            u"SELECT FiltrHlas, FiltrHlas2, FiltrHlas3, FiltrHlas4, FiltrHlas5, FiltrHlas6 FROM Uis WHERE KODUIS = ?"_s,
            {user});
        query.next();
        QStringList values;
        for (int i = 0; i < 6; ++i)
            values << query.value(i).toString();
        return values;
    }
};

TEST_P(FailureReportRightsTest, AFilterGoesOnlyToTheTabsFieldOfTheSelectedUsers)
{
    FailureReportRights rights(db(), prompt);
    EXPECT_TRUE(rights.assign(2, u"Stav = 'N'"_s, {1, 5}));
    // Tab 2 lands at index 2, while index 0 keeps the text from SetUp.
    const QStringList expected{u"puvodni"_s, {}, u"Stav = 'N'"_s, {}, {}, {}};
    EXPECT_EQ(fields(1), expected);
    EXPECT_EQ(fields(5), expected);
    // QStringList(6) is a list of six empty strings: user 6 was not among the selected users.
    EXPECT_EQ(fields(6), QStringList(6));

    EXPECT_FALSE(rights.assign(2, u"x"_s, {}));
    EXPECT_EQ(prompt.lastText(), u"Vyberte uživatele!"_s);

    // The No case has to run first, because it expects the filter still in place; the Yes case
    // then removes it.
    const struct
    {
        core::Prompt::Answer answer;
        bool cleared;
    } answers[] = {{core::Prompt::Answer::No, false}, {core::Prompt::Answer::Yes, true}};
    for (const auto &a : answers) {
        prompt.queueAnswer(a.answer);
        EXPECT_EQ(rights.clear(0, {5}), a.cleared);
        EXPECT_EQ(prompt.lastText(), u"Chcete opravdu vymazat filtr?"_s);
        EXPECT_EQ(fields(5).at(0), a.cleared ? QString() : u"puvodni"_s);
        // The filter given to tab 2 above survives, which shows that clearing tab 0 touches one
        // column.
        EXPECT_EQ(fields(5).at(2), u"Stav = 'N'"_s);
    }
}

TEST_P(FailureReportRightsTest, TheOfferIsTheAdministratorsOwnFiltersOfTheTabsList)
{
    const QString insert = u"INSERT INTO UISFiltr ("_s + db().dialect().identifier(u"User"_s)
        + u", "_s + db().dialect().identifier(u"File"_s)
        + u", Popis, Filter) VALUES (?, ?, ?, ?)"_s;
    db().exec(insert, {1, u"Hlaseni"_s, u"moje"_s, u"A = 1"_s});
    db().exec(insert, {2, u"Hlaseni"_s, u"cizi"_s, u"A = 2"_s});
    db().exec(insert, {1, u"TypHlas"_s, u"typy"_s, u"Typ = 'E'"_s});
    FailureReportRights rights(db(), prompt);
    // Tabs 2 and 0 both draw on the rows filed under Hlaseni, tab 3 on those under TypHlas.
    // Administrator 1 has two stored filters, yet tab 5 offers none because neither is filed under
    // its list. On tab 2 the same administrator gets "moje" but not "cizi", which belongs to user
    // 2.
    const struct
    {
        int administrator;
        int tab;
        QStringList offered;
    } cases[] = {
        {1, 2, {u"moje"_s}},
        {2, 0, {u"cizi"_s}},
        {1, 3, {u"typy"_s}},
        {1, 5, {}},
    };
    for (const auto &c : cases) {
        SCOPED_TRACE(c.tab);
        QStringList offered;
        for (const auto &filter : rights.storedFilters(c.administrator, c.tab))
            offered << filter.popis;
        EXPECT_EQ(offered, c.offered);
    }
}

TEST_P(FailureReportRightsTest, TheWorkbookHoldsTheExportColumns)
{
    FailureReportRights rights(db(), prompt);
    core::data::QueryDataset users(db());
    users.setSql(rights.usersSql());
    // The one parameter of the query is false, which keeps the blocked user 6 out of the result.
    users.setParams({false});
    users.open();
    // The directory is deleted together with this object, so it must outlive the Python process
    // that reads the workbook.
    QTemporaryDir dir;
    const QString path = dir.filePath(u"PravaNaHlaseni.xlsx"_s);
    FailureReportRights::exportUsers(path, users);

    QProcess python;
    // The script turns empty cells into '' and other values into text, so numbers and strings
    // compare alike below. It needs openpyxl installed for this interpreter.
    python.start(
        u"/usr/bin/python3"_s,
        {u"-c"_s,
         u"import json, sys, openpyxl\n"
         u"ws = openpyxl.load_workbook(sys.argv[1]).active\n"
         u"print(json.dumps([[('' if c is None else str(c)) for c in r] for r in ws.iter_rows(values_only=True)]))"_s,
         path});
    ASSERT_TRUE(python.waitForFinished(30000));
    ASSERT_EQ(python.exitCode(), 0) << python.readAllStandardError().toStdString();
    const QJsonArray rows = QJsonDocument::fromJson(python.readAllStandardOutput()).array();
    ASSERT_EQ(rows.size(), 3); // titles, then the two users who are not blocked
    QStringList titles;
    for (const auto &cell : rows[0].toArray())
        titles << cell.toString();
    EXPECT_EQ(titles,
              (QStringList{u"Číslo uživatele"_s, u"Přihl.jméno"_s, u"Celé jméno"_s, u"Typ"_s,
                           u"Typ uživatele"_s, u"Skupina"_s, u"Skupina název"_s,
                           u"Právo na vyřízení hlášení - jen hl. z filtru lze Vyřídit"_s,
                           u"Právo na převzetí (úplné ukončení) hlášení (2)"_s,
                           u"Právo na upozornění na hlášení (3)"_s,
                           u"Právo, jaký typ hlášení smí zadat (4)"_s,
                           u"Právo, jaký typ hřešení smí zadat (5)"_s}));
    // Row 0 holds the titles and row 1 user 1, so row 2 is user 5. Role 3 and group G1 appear here
    // as names looked up in Rights and CisUisGroup.
    const QJsonArray novak = rows[2].toArray();
    EXPECT_EQ(novak[1].toString(), u"novak"_s);
    EXPECT_EQ(novak[4].toString(), u"Údržbář"_s);
    EXPECT_EQ(novak[6].toString(), u"Lisovna"_s);
    EXPECT_EQ(novak[7].toString(), u"puvodni"_s);
}

VELMARIS_INSTANTIATE_BACKENDS(FailureReportRightsTest);

} // namespace
