/*
 * Checks how the analysis sheet of a maintenance record behaves: downtime counted from two times,
 * changes refused under a locked record, signing with the logged user, looked-up names and the
 * list of a report's documents. Two plain tests call static functions of BreakdownAnalysisRules
 * without a database; the others go through TDM and TDM2 datasets over rows stored by SQL. The
 * current row of dm->fftUdrzbyAll steers the sheet in dm2->nxEWO, so the tests of that sheet move
 * this cursor before they add rows or read them.
 */
#include "ModuleFixture.h"

#include "core/data/Abort.h"
#include "core/modules/TDM.h"
#include "core/modules/TDM2.h"
#include "core/modules/tdm2/BreakdownAnalysisRules.h"

#include <gtest/gtest.h>

#include <QSettings>
#include <QTemporaryDir>

using namespace core::modules;
using namespace Qt::StringLiterals;
using core::data::Abort;
using core::data::Dataset;
using tdm2::BreakdownAnalysisRules;

namespace {

TEST(BreakdownAnalysisTbf, TheTimeBetweenFailuresReadsInItsUnit)
{
    // A unit takes over only past its full count, and the remainder is dropped: 60 stays 60m, 61 /
    // 60 gives 1h, 1440 is still 24h and 1441 / 1440 gives 1d. A null reads as 0, while a negative
    // number gives no text.
    const std::pair<QVariant, QString> cases[] = {
        {QVariant(), u"0"_s}, {0, u"0"_s},      {1, u"1m"_s},    {45, u"45m"_s},  {60, u"60m"_s},
        {61, u"1h"_s},        {1440, u"24h"_s}, {1441, u"1d"_s}, {4320, u"3d"_s}, {-5, QString()},
    };
    for (const auto &[minutes, text] : cases) {
        SCOPED_TRACE(minutes.toString().toStdString());
        EXPECT_EQ(BreakdownAnalysisRules::tbfText(minutes), text);
    }
}

TEST(BreakdownAnalysisDocuments, ADocumentBelongsToTheReportNamedBeforeItsFirstDot)
{
    // The whole text before the first dot must equal the number, so 1234.scan.jpg passes while
    // 1234_foto.pdf and 12345.pdf fail. A name with no dot fails even when it is the bare number.
    const std::pair<QString, bool> cases[] = {
        {u"1234.pdf"_s, true}, {u"1234.scan.jpg"_s, true}, {u"1234_foto.pdf"_s, false},
        {u"1234"_s, false},    {u"12345.pdf"_s, false},    {u".pdf"_s, false},
    };
    for (const auto &[name, shown] : cases) {
        SCOPED_TRACE(name.toStdString());
        EXPECT_EQ(BreakdownAnalysisRules::documentOfReport(name, 1234), shown);
    }
}

class BreakdownAnalysisRulesTest : public modulestest::ModuleTest
{
protected:
    void SetUp() override
    {
        ModuleTest::SetUp();
        // A skip raised in the base SetUp leaves just that function, so this one has to stop by
        // itself before it touches the database.
        if (IsSkipped())
            return;
        createTables({u"Uis"_s, u"Udrzby"_s, u"EWO"_s, u"EWOhlas"_s, u"DokumentyHla"_s,
                      u"Pracovnici"_s, u"Param"_s, u"Stroje"_s, u"StupneUdrzby"_s, u"TypOpr1"_s,
                      u"TypOpr2"_s, u"TypOpr3"_s, u"NaklStrediska"_s, u"Hlaseni"_s, u"Moduly"_s,
                      u"CisProstoj"_s});
        insertRow(u"Param"_s, {{u"AdrKod"_s, u"K42"_s}});
        modules->context().registry = &settings;
        insertRow(u"Uis"_s,
                  {{u"KODUIS"_s, 5},
                   {u"JMENOUIS"_s, u"NOVAK"_s},
                   {u"CELEJMENO"_s, u"Jan Novák"_s},
                   {u"TypUIS"_s, 2}});
        // No CELEJMENO here: a sheet signed by user 6 has to fall back to JMENOUIS.
        insertRow(u"Uis"_s, {{u"KODUIS"_s, 6}, {u"JMENOUIS"_s, u"DVORAK"_s}, {u"TypUIS"_s, 2}});
        insertRow(u"Pracovnici"_s,
                  {{u"OsobniCislo"_s, 10}, {u"Prijmeni"_s, u"Svoboda"_s}, {u"Jmeno"_s, u"Petr"_s}});
        // ProfPC 1 is locked and 2 is open; pc also serves as the day, giving 1 and 2 March.
        for (const auto &[pc, locked] : {std::pair{1, true}, {2, false}})
            insertRow(u"Udrzby"_s,
                      {{u"EvidCisloStroje"_s, u"M1"_s},
                       {u"NazevStroje"_s, u"Lis"_s},
                       {u"DruhUdrzby"_s, u"Oprava"_s},
                       {u"ProfPC"_s, pc},
                       {u"NazevModul"_s, u"Hydraulika"_s},
                       {u"Trvani"_s, 1.5},
                       {u"Datum"_s, QDateTime(QDate(2024, 3, pc), QTime(8, 0))},
                       {u"Zamek"_s, locked}});
        dm = &modules->create<TDM>();
        dm->copyLoggedUser(5);
        dm2 = &modules->create<TDM2>();
        dm->fftUdrzbyAll.open();
    }

    void onRecord(int pc) { ASSERT_TRUE(dm->fftUdrzbyAll.locate(u"ProfPC"_s, {pc})); }

    QTemporaryDir folder;
    // Takes its path from folder, so folder has to be declared first; on destruction the settings
    // go before the directory is removed.
    QSettings settings{folder.filePath(u"velmaris.ini"_s), QSettings::IniFormat};
    TDM *dm = nullptr;
    TDM2 *dm2 = nullptr;
};

TEST_P(BreakdownAnalysisRulesTest, TheNamedInstallationCountsTheDowntimeUpToTheRestart)
{
    const QDateTime start(QDate(2024, 3, 2), QTime(10, 0));
    struct Case
    {
        QString installation;
        QDateTime restart;
        QVariant downtime;
        QString message;
    };
    // K42, the AdrKod stored in Param, gets the count: 90 * 60 + 31 seconds is about 90.5 minutes
    // and becomes 91, and a restart at or before the start empties the field with a message. With
    // an empty name the typed 7 stays even for a restart a minute too early, and under JINA it
    // stays too.
    const Case cases[] = {
        {u"K42"_s, start.addSecs(90 * 60), 90, QString()},
        {u"K42"_s, start.addSecs(90 * 60 + 31), 91, QString()},
        {u"K42"_s, start.addSecs(-60), QVariant(), u"Nulový prostoj!"_s},
        {u"K42"_s, start, QVariant(), u"Nulový prostoj!"_s},
        {QString(), start.addSecs(-60), 7, QString()},
        {u"JINA"_s, start.addSecs(90 * 60), 7, QString()},
    };
    onRecord(2);
    Dataset &analyses = dm2->nxEWO;
    analyses.open();
    for (const Case &c : cases) {
        SCOPED_TRACE(c.restart.toString().toStdString());
        // Written after the modules exist and changed from case to case, so the rule has to read
        // the name at the time of the change, not at creation.
        settings.setValue(u"Ewo/DowntimeInstallation"_s, c.installation);
        prompt.clear();
        analyses.append();
        // The 7 goes in before the times so that an untouched field can be told from a counted
        // one. Setting StartVyr last completes the pair, and the result is checked without a post.
        analyses[u"ProstojMin"_s] = 7;
        analyses[u"ZacPoruchy"_s] = start;
        analyses[u"StartVyr"_s] = c.restart;
        EXPECT_EQ(analyses[u"ProstojMin"_s].value().toInt(), c.downtime.toInt());
        // toInt gives 0 for a null too, so the emptied field needs this second check.
        EXPECT_EQ(analyses[u"ProstojMin"_s].isNull(), c.downtime.isNull());
        EXPECT_EQ(prompt.lastText(), c.message);
        analyses.cancel();
    }
}

TEST_P(BreakdownAnalysisRulesTest, ALockedRecordRefusesEveryChangeOfItsAnalysis)
{
    Dataset &analyses = dm2->nxEWO;
    analyses.open();
    // The sheet is written under the open record; on record 1 the append would be refused.
    onRecord(2);
    analyses.append();
    analyses[u"TBF"_s] = 90;
    analyses[u"ZodOsoba"_s] = 5;
    analyses[u"OpaProtiKdo2"_s] = 10;
    analyses.post();
    // Provedl comes from logged user 5. ZodOsoba 5 is looked up in Uis, OpaProtiKdo2 10 in
    // Pracovnici as surname then first name, and 90 minutes of TBF read as 1h.
    EXPECT_EQ(analyses[u"Provedl"_s].asString(), u"Jan Novák"_s);
    EXPECT_EQ(analyses[u"NazevModulCalc"_s].asString(), u"Hydraulika"_s);
    EXPECT_DOUBLE_EQ(analyses[u"TrvaniCalc"_s].asFloat(), 1.5);
    EXPECT_EQ(analyses[u"TBFcalc"_s].asString(), u"1h"_s);
    EXPECT_EQ(analyses[u"UdrzbarLookUp"_s].asString(), u"Jan Novák"_s);
    EXPECT_EQ(analyses[u"OpaProtiKdo2LookUp"_s].asString(), u"Svoboda Petr"_s);
    EXPECT_TRUE(analyses[u"OpaProtiKdo1LookUp"_s].asString().isEmpty());

    // The same sheet under a record that gets locked.
    db().exec(u"UPDATE EWO SET ProfPC = 1"_s);
    onRecord(1);
    // The row was changed by SQL behind the dataset, so it has to be reread under the locked
    // record.
    analyses.refresh();
    // An empty sheet would leave edit and remove without a row to be refused on.
    ASSERT_FALSE(analyses.isEmpty());
    const std::function<void()> changes[] = {
        [&] { analyses.append(); },
        [&] { analyses.edit(); },
        [&] { analyses.remove(); },
    };
    for (const auto &change : changes) {
        prompt.clear();
        EXPECT_THROW(change(), Abort);
        EXPECT_EQ(prompt.lastText(), u"Věta je zamčená. Nelze provést!"_s);
        // After a refusal the dataset must stand in Browse, so the next change can start without a
        // cancel.
        EXPECT_EQ(analyses.state(), Dataset::State::Browse);
    }
    EXPECT_EQ(scalar(u"SELECT COUNT(*) FROM EWO"_s).toInt(), 1);
}

TEST_P(BreakdownAnalysisRulesTest, AReportsAnalysisIsSignedWithTheLoginWithoutAFullName)
{
    // Replaces user 5 after the modules were made; the signature follows the current login.
    dm->copyLoggedUser(6);
    Dataset &analyses = dm2->nxEWOhlas;
    analyses.open();
    analyses.append();
    analyses[u"EvidCisloStroje"_s] = u"M1"_s;
    analyses[u"PorHlas"_s] = 1234;
    analyses[u"OpaProtiKdo1"_s] = 10;
    analyses.post();
    EXPECT_EQ(analyses[u"Provedl"_s].asString(), u"DVORAK"_s);
    EXPECT_EQ(analyses[u"OpaProtiKdo1LookUp"_s].asString(), u"Svoboda Petr"_s);
}

TEST_P(BreakdownAnalysisRulesTest, OnlyTheReportsOwnDocumentsShow)
{
    insertRow(u"EWO"_s,
              {{u"EvidCisloStroje"_s, u"M1"_s},
               {u"DruhUdrzby"_s, u"Oprava"_s},
               {u"ProfPC"_s, 2},
               {u"PorHlas"_s, 1234}});
    for (const QString &name : {u"1234.pdf"_s, u"1234_foto.pdf"_s, u"1234"_s})
        insertRow(u"DokumentyHla"_s, {{u"PorHlas"_s, 1234}, {u"FileName"_s, name}});
    // This name fits its own number, 99, so it is left out for belonging to another report,
    // whereas the two misnamed files above carry the right PorHlas.
    insertRow(u"DokumentyHla"_s, {{u"PorHlas"_s, 99}, {u"FileName"_s, u"99.pdf"_s}});
    onRecord(2);
    // nxEWO supplies the report number, 1234, and so is opened on record 2 before the documents.
    dm2->nxEWO.open();
    Dataset &documents = dm2->tblDokumentyHla;
    documents.open();
    QStringList shown;
    for (documents.first(); !documents.eof(); documents.next())
        shown.append(documents[u"FileName"_s].asString());
    EXPECT_EQ(shown, QStringList{u"1234.pdf"_s});
}

} // namespace

// TEST_P bodies run only for the parameters an instantiation supplies; the two plain TESTs above
// run without it.
VELMARIS_INSTANTIATE_BACKENDS(BreakdownAnalysisRulesTest);
