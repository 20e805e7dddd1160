/*
 * Checks jobs::QuickWorkEntry, which finds a job and its sub-assembly by order or drawing and
 * writes material rows and work reports into it. The fixture prepares a job with two
 * sub-assemblies and gives user 5 the right to issue in its series. Refusals are recognised by a
 * false result, by the last prompt text or by tables that stay empty.
 */
#include "JobsFixture.h"

#include "core/data/TableDataset.h"
#include "core/modules/TDMzak.h"
#include "jobs/QuickWorkEntry.h"

using namespace Qt::StringLiterals;
using jobs::QuickWorkEntry;

namespace {

// A job of two sub-assemblies in the series the user (5) issues in.
class QuickWorkEntryTest : public modulestest::JobsTest
{
protected:
    void SetUp() override
    {
        JobsTest::SetUp();
        if (IsSkipped() || HasFatalFailure())
            return;
        // This right decides whether anything may be written; the last test switches JeVyst off
        // and expects both kinds of entry to be refused.
        insertRow(u"UisRadyZak"_s, {{u"IDradyZak"_s, 1}, {u"Uzivatel"_s, 5}, {u"JeVyst"_s, true}});
        job = newJob();
        zak->fftZakR.append();
        zak->fftZakR[u"NazevR"_s] = u"Víko"_s;
        zak->fftZakR.post();
        // The drawing number is not set here, so it can only be read back once the row is posted.
        second = zak->fftZakR[u"CisVykres"_s].asString();
        // Appending left the dataset on the second sub-assembly; going back to the first gives the
        // operation its place there.
        zak->fftZakR.first();
        addOperation(u"SVA"_s, 1.0);
    }
    QuickWorkEntry entry() { return QuickWorkEntry(*zak, prompt, 5); }

    int job = 0;
    QString second;
};

TEST_P(QuickWorkEntryTest, TheOrderFillsTheDrawingAndTheDrawingTheOrder)
{
    QuickWorkEntry e = entry();
    // The job has to be found first, because the calls after it name only an order or a drawing,
    // never a job.
    ASSERT_TRUE(e.goToJob(job));
    EXPECT_EQ(e.goToSubAssembly(2), second);
    EXPECT_EQ(e.goToDrawing(second), 2);
    EXPECT_FALSE(e.goToSubAssembly(7));
    EXPECT_EQ(prompt.lastText(), u"Pořadí podsestavy nenalezeno!"_s);
    EXPECT_FALSE(e.materialExists(u"NIC"_s));
    EXPECT_EQ(prompt.lastText(), u"Kód materiálu nenalezen!"_s);
}

TEST_P(QuickWorkEntryTest, AMaterialRowIsWrittenOncePerDrawingAndCode)
{
    // The place gives the order 2 and leaves the drawing empty. The stored row must still carry
    // the drawing of the second sub-assembly, so it is looked up from the order.
    const QuickWorkEntry::Material line{.place = {job, 2, {}},
                                        .code = u"PLECH"_s,
                                        .quality = u"A"_s,
                                        .size = u"2x1"_s,
                                        .quantity = 3};
    ASSERT_TRUE(entry().writeMaterial(line)) << prompt.texts().join(u'|').toStdString();
    EXPECT_EQ(count(u"ZakMat"_s, u"CisZak = ? AND CisVykres = ? AND KodMat = ?"_s,
                    {job, second, u"PLECH"_s}),
              1);
    EXPECT_EQ(stored(u"ZakMat"_s, u"Rozmer"_s, u"CisZak = ?"_s, {job}).toString(), u"2x1"_s);
    // A new entry object refuses the same line, so the duplicate is found in the stored rows and
    // not in the memory of the first object.
    EXPECT_FALSE(entry().writeMaterial(line));
    EXPECT_EQ(prompt.lastText(), u"Zápis již existuje!"_s);
    // Order 0 counts as not filled in, and the quantity is missing as well.
    EXPECT_FALSE(entry().writeMaterial({.place = {job, 0, {}}, .code = u"PLECH"_s}));
    EXPECT_EQ(prompt.lastText(), u"Nejsou vyplněny všechny údaje!"_s);
    EXPECT_EQ(count(u"ZakMat"_s), 1);
}

TEST_P(QuickWorkEntryTest, NothingIsWrittenIntoAJobOfASeriesTheUserOnlyViews)
{
    db().exec(u"UPDATE UisRadyZak SET JeVyst = ?"_s, {false});
    // The user, job and place are those of the fixture, so JeVyst is what stands between these
    // entries and the tables.
    EXPECT_FALSE(entry().writeReport({.place = {job, 1, {}},
                                      .operation = 1,
                                      .date = QDate(2024, 3, 20),
                                      .worker = 11,
                                      .hours = 2}));
    EXPECT_FALSE(entry().writeMaterial({.place = {job, 1, {}}, .code = u"PLECH"_s, .quantity = 1}));
    EXPECT_EQ(count(u"ZakVyk"_s), 0);
    EXPECT_EQ(count(u"ZakMat"_s), 0);
}

VELMARIS_INSTANTIATE_BACKENDS(QuickWorkEntryTest);

} // namespace
