/*
 * Drives the pager channel on a test database and compares three results: the text files in the
 * pager folder, the lines added to the report's description and the prompts shown. A test adds
 * rules and recipients, changes rows by SQL, reloads the report with report() and then calls the
 * writer. The reload comes after the SQL because those updates go past the dataset. Expected lines
 * are compared in full, so the separators and the "\n\r" order count.
 */
#include "NotifyFixture.h"

#include "core/text/CodePage1250.h"
#include "failures/notify/ReportNotifications.h"

#include <QDir>
#include <QFile>

using namespace Qt::StringLiterals;

namespace {

class PagerFilesTest : public notifytest::NotifyTest
{
protected:
    // The folder is named but not created: the writer has to make it and its "Pre" subfolder.
    // After a skip in the base there is nothing to set up, hence the early return.
    void SetUp() override
    {
        NotifyTest::SetUp();
        if (IsSkipped())
            return;
        pagerFolder = folder.filePath(u"pager"_s);
        db().exec(u"UPDATE Param SET PathPager = ?"_s, {pagerFolder});
    }

    // A file that cannot be opened gives "<missing>", so it can be told from one that exists and
    // is empty, which reads as an empty string.
    QString file(const QString &name)
    {
        QFile read(pagerFolder + u'/' + name);
        if (!read.open(QIODevice::ReadOnly))
            return u"<missing>"_s;
        return core::text::decodeCp1250(read.readAll());
    }

    QString pagerFolder;
};

TEST_P(PagerFilesTest, OneLinePerActivePagerWhoseRuleSelectsTheReport)
{
    const int rule =
        addReportRule(u"VyrizeniHlas"_s, u"TypHlas = 'POR'"_s); // the event is not asked
    // Of the five pagers just 101 and 102 may get a line: 103 is inactive, 104 belongs to an
    // inactive rule and 105 to a rule for type JINY, while the report is POR.
    addRecipient(rule, {{u"CisPager"_s, u"101"_s}});
    addRecipient(rule, {{u"CisPager"_s, u"102"_s}});
    addRecipient(rule, {{u"CisPager"_s, u"103"_s}, {u"JeAkt"_s, false}});
    addRecipient(addReportRule(u"NoveHlas"_s, u"TypHlas = 'POR'"_s, {{u"JeAkt"_s, false}}),
                 {{u"CisPager"_s, u"104"_s}});
    addRecipient(addReportRule(u"NoveHlas"_s, u"TypHlas = 'JINY'"_s), {{u"CisPager"_s, u"105"_s}});
    db().exec(u"UPDATE FiltrPager SET FiltrHlas = 999 WHERE PorFP = 3"_s);
    db().exec(u"UPDATE Hlaseni SET ZkratkaHlas = ?"_s, {u"Únik; oleje"_s});
    report();
    notify().ZapisPagerSoubor();
    // The semicolon separates the fields of a line, so the one typed in the text comes out as a
    // space, which leaves two spaces in a row.
    const QString body = u"(POR)SKP7-Únik  oleje"_s;
    const QString lines = u"101;Nahlasena;"_s + body + u";\n102;Nahlasena;"_s + body + u";\n"_s;
    EXPECT_EQ(file(u"%1.txt"_s.arg(reportNumber)), lines);
    EXPECT_EQ(file(u"Pre/%1.txt"_s.arg(reportNumber)), lines);
    EXPECT_EQ(popis(),
              u"Teče olej.\n\rPosláno na Pager č. : 101 (\"101;Nahlasena;"_s + body
                  + u";\")\n\rPosláno na Pager č. : 102 (\"102;Nahlasena;"_s + body + u";\")"_s);
    EXPECT_TRUE(prompt.texts().isEmpty());
    // Nothing but the finished file is ever in the watched folder.
    EXPECT_EQ(QDir(pagerFolder).entryList(QDir::Files), QStringList{u"%1.txt"_s.arg(reportNumber)});
}

// Letters the pagers' code page lacks lose their accent, anything else
// becomes "?", and the report's journal says how many were not written as typed.
TEST_P(PagerFilesTest, LettersThePagersCodePageLacksAreToldInTheJournal)
{
    addRecipient(addReportRule(u"NoveHlas"_s, u"TypHlas = 'POR'"_s), {{u"CisPager"_s, u"7"_s}});
    db().exec(u"UPDATE Hlaseni SET ZkratkaHlas = ?"_s, {u"Ōsaka 東"_s});
    report();
    notify().ZapisPagerSoubor();
    // Ō becomes O and 東 becomes "?", the two letters that the notice counts.
    EXPECT_EQ(file(u"%1.txt"_s.arg(reportNumber)), u"7;Nahlasena;(POR)SKP7-Osaka ?;\n"_s);
    EXPECT_TRUE(popis().endsWith(u"\n\r"_s + core::text::cp1250UnwrittenNotice(2)))
        << popis().toStdString();
}

TEST_P(PagerFilesTest, TheMessageFollowsTheModuleAndTheLengthOfTheSkpCode)
{
    addRecipient(addReportRule(u"NoveHlas"_s, u"TypHlas = 'POR'"_s), {{u"CisPager"_s, u"7"_s}});
    // The module is cut to six characters, "MODUL-12345" to "MODUL-". In these rows a code with a
    // module shares 20 characters with the text: a code of 19 leaves room for "Ú", one of 20 for
    // nothing. Without a module they share 26, so a code of 20 leaves "Únik o".
    const struct
    {
        const char *name;
        QString skp;
        QString module;
        QString expected;
    } cases[] = {
        {"module", u"SKP7"_s, u"MODUL-12345"_s, u"(POR)SKP7(MODUL-)Únik oleje"_s},
        {"no module", u"SKP7"_s, QString(), u"(POR)SKP7-Únik oleje"_s},
        {"code of 20 with module", u"ABCDEFGHIJKLMNOPQRST"_s, u"M1"_s,
         u"(POR)ABCDEFGHIJKLMNOPQRST(M1)"_s},
        {"code of 19 with module", u"ABCDEFGHIJKLMNOPQRS"_s, u"M1"_s,
         u"(POR)ABCDEFGHIJKLMNOPQRS(M1)Ú"_s},
        {"code of 20 without", u"ABCDEFGHIJKLMNOPQRST"_s, QString(),
         u"(POR)ABCDEFGHIJKLMNOPQRST-Únik o"_s},
    };
    int machine = 0;
    for (const auto &c : cases) {
        SCOPED_TRACE(c.name);
        const QString number = u"M-%1"_s.arg(++machine);
        insertRow(u"Stroje"_s, {{u"EvidCislo"_s, number}, {u"Nazev"_s, number}, {u"SKP"_s, c.skp}});
        db().exec(u"UPDATE Hlaseni SET EvidCislo = ?, KodModul = ?"_s, {number, c.module});
        report();
        notify().ZapisPagerSoubor();
        // The rounds write the same file name, so the file has to be replaced, not appended to.
        EXPECT_EQ(file(u"%1.txt"_s.arg(reportNumber)), u"7;Nahlasena;"_s + c.expected + u";\n"_s);
    }
}

TEST_P(PagerFilesTest, ATypeChangeWritesItsTwinAndASettledReportIsTakenOver)
{
    addRecipient(addReportRule(u"NoveHlas"_s, u"TypHlas = 'POR'"_s), {{u"CisPager"_s, u"7"_s}});
    report();
    notify().ZapisPagerSouborZmena(u"Prevzata"_s, 1);
    EXPECT_EQ(file(u"%1_1.txt"_s.arg(reportNumber)), u"7;Prevzata;(POR)SKP7-Únik oleje;\n"_s);
    EXPECT_TRUE(popis().endsWith(u"\n\rPosláno na Pager č. (Změna na \"Prevzata\" Typu hlášení "
                                 u"POR) : 7 (\"7;Prevzata;(POR)SKP7-Únik oleje;\")"_s))
        << popis().toStdString();
    // Once the report is resolved, the ordinary call writes "Prevzata" in place of "Nahlasena";
    // the twin from before keeps its content.
    db().exec(u"UPDATE Hlaseni SET Vyrizeno = ?"_s, {true});
    report();
    notify().ZapisPagerSoubor();
    EXPECT_EQ(file(u"%1.txt"_s.arg(reportNumber)), u"7;Prevzata;(POR)SKP7-Únik oleje;\n"_s);
    EXPECT_EQ(file(u"%1_1.txt"_s.arg(reportNumber)), u"7;Prevzata;(POR)SKP7-Únik oleje;\n"_s);
}

TEST_P(PagerFilesTest, NoActivePagerGivesAnEmptyFileAndTheRetryQuestion)
{
    addRecipient(addReportRule(u"NoveHlas"_s, u"TypHlas = 'POR'"_s),
                 {{u"CisPager"_s, u"7"_s}, {u"JeAkt"_s, false}});
    report();
    // Yes runs the whole write again and brings the same three messages, No ends it: six texts in
    // all.
    prompt.queueAnswer(core::Prompt::Answer::Yes);
    prompt.queueAnswer(core::Prompt::Answer::No);
    notify().ZapisPagerSoubor();
    EXPECT_EQ(file(u"%1.txt"_s.arg(reportNumber)), QString());
    const QStringList once{u"Nulová zpráva na Pagery. Soubor je prázdný!!!"_s,
                           u"Všechny filtry nulové!!!"_s, u"Zkusit poslat znovu?"_s};
    EXPECT_EQ(prompt.texts(), once + once);
    EXPECT_EQ(popis(), u"Teče olej."_s);
}

TEST_P(PagerFilesTest, AFolderThatCannotBeWrittenIsToldAndOffersTheRetry)
{
    QFile blocker(pagerFolder);
    ASSERT_TRUE(blocker.open(QIODevice::WriteOnly)); // a file where the folder should be
    blocker.close();
    addRecipient(addReportRule(u"NoveHlas"_s, u"TypHlas = 'POR'"_s), {{u"CisPager"_s, u"7"_s}});
    report();
    notify().ZapisPagerSoubor();
    // No answer is queued, and three texts rather than six show that the question then starts no
    // second attempt.
    ASSERT_EQ(prompt.texts().size(), 3);
    EXPECT_EQ(prompt.texts()[0], u"Cannot create directory"_s + pagerFolder + u"/Pre/"_s);
    EXPECT_EQ(prompt.texts()[2], u"Zkusit poslat znovu?"_s);
}

VELMARIS_INSTANTIATE_BACKENDS(PagerFilesTest);

} // namespace
