/*
 * Exercises the linking of loose work reports, the recomputing of hours over the listed jobs, the
 * adding of notes, and the filter and sort order of the job list. The tools that write are run on
 * small jobs and judged by the stored rows, the prompt texts and the state they leave the datasets
 * in. The filter and the title clicks are checked by what they return.
 */
#include "JobsFixture.h"

#include "core/data/ErrorDisplay.h"
#include "core/db/Connection.h"
#include "core/modules/TDMzak.h"
#include "jobs/JobListFilter.h"
#include "jobs/JobRegisterDeclaration.h"
#include "ui/kit/ListSort.h"
#include "jobs/JobNote.h"
#include "jobs/MassRollUp.h"
#include "jobs/WorkReportLinks.h"

using namespace Qt::StringLiterals;
using Answer = core::Prompt::Answer;

namespace {

class JobToolsTest : public modulestest::JobsTest
{
protected:
    // Looks the row up by job number alone, so it suits jobs with a single row.
    QString drawingOf(int job)
    {
        return stored(u"ZakR"_s, u"CisVykres"_s, u"CisZak = ?"_s, {job}).toString();
    }
    // Inserts the report without PorOp, the operation number; that gap is what makes it loose.
    void addLooseReport(int job, const QString &type)
    {
        insertRow(u"ZakVyk"_s,
                  {{u"CisZak"_s, job},
                   {u"CisVykres"_s, drawingOf(job)},
                   {u"TypOp"_s, type},
                   {u"OsobniCislo"_s, 11},
                   {u"Datum"_s, QDateTime(QDate(2024, 3, 20), QTime(0, 0))},
                   {u"Hodin"_s, 1.5}});
    }
};

TEST_P(JobToolsTest, ALooseReportIsLinkedOnlyToTheOneOperationOfItsType)
{
    const int job = newJob();
    addOperation(u"SVA"_s, 1);
    addOperation(u"OBR"_s, 1);
    addOperation(u"OBR"_s, 2);
    addLooseReport(job, u"SVA"_s);
    addLooseReport(job, u"OBR"_s);
    addLooseReport(job, u"XXX"_s);
    jobs::WorkReportLinks links(db());
    ASSERT_TRUE(links.needed());
    // Returns one text for each report it has linked. Of the three, only SVA has exactly one
    // matching operation: OBR has two and XXX none.
    const QStringList filled = links.repair();
    ASSERT_EQ(filled.size(), 1) << filled.join(u'|').toStdString();
    EXPECT_TRUE(filled.first().contains(u"SVA"_s));
    EXPECT_EQ(stored(u"ZakVyk"_s, u"PorOp"_s, u"TypOp = 'SVA'"_s, {}).toInt(), 1);
    EXPECT_TRUE(stored(u"ZakVyk"_s, u"PorOp"_s, u"TypOp = 'OBR'"_s, {}).isNull())
        << "two operations of the type: left empty";
    EXPECT_TRUE(stored(u"ZakVyk"_s, u"PorOp"_s, u"TypOp = 'XXX'"_s, {}).isNull());
    EXPECT_TRUE(links.repair().isEmpty()) << "what is left stays as it is";
}

TEST_P(JobToolsTest, TheMassRollUpRecomputesEveryListedJobAndStopsWhenCancelled)
{
    const int first = newJob();
    addOperation(u"SVA"_s, 1);
    addReport(11, 2);
    const int second = newJob();
    addOperation(u"SVA"_s, 1);
    addReport(12, 3);
    // Both sums are zeroed for every job, so hours found later can only come from the roll-up.
    db().exec(u"UPDATE ZakR SET RealHodin = 0"_s);
    db().exec(u"UPDATE ZakH SET RealHodinSum = 0"_s);
    zak->fftZakH.refresh();
    zak->fftZakR.refresh();

    prompt.queueAnswer(Answer::No);
    // Declining returns -1, which keeps it apart from a count of recomputed jobs. Both callbacks
    // may be empty.
    EXPECT_EQ(jobs::MassRollUp(*zak, prompt).run({}, {}), -1);
    EXPECT_TRUE(prompt.texts().contains(u"Chcete opravdu spustit? [2]"_s));

    // Cancelled before the second job.
    int asked = 0;
    prompt.queueAnswer(Answer::Yes);
    // The callback is asked before each job: 0 > 0 lets the first one through, 1 > 0 stops the
    // second. The result is the number of jobs done.
    EXPECT_EQ(jobs::MassRollUp(*zak, prompt).run([&asked] { return asked++ > 0; }, {}), 1);
    EXPECT_DOUBLE_EQ(stored(u"ZakH"_s, u"RealHodinSum"_s, u"CisZak = ?"_s, {first}).toDouble(), 2);
    EXPECT_DOUBLE_EQ(stored(u"ZakH"_s, u"RealHodinSum"_s, u"CisZak = ?"_s, {second}).toDouble(), 0);
    // The flag has to be off again after a cancelled run too, not only after a complete one.
    EXPECT_FALSE(zak->HromadnyPrepocetZak);

    QList<int> progress;
    prompt.clear();
    prompt.queueAnswer(Answer::Yes);
    EXPECT_EQ(jobs::MassRollUp(*zak, prompt).run({}, [&progress](int p) { progress.append(p); }),
              2);
    // Progress is a percentage reported after each job: 1 of 2 gives 50, 2 of 2 gives 100.
    EXPECT_EQ(progress, (QList<int>{50, 100}));
    EXPECT_TRUE(prompt.texts().contains(u"OK!"_s));
    EXPECT_DOUBLE_EQ(stored(u"ZakR"_s, u"RealHodin"_s, u"CisZak = ?"_s, {second}).toDouble(), 3);
    EXPECT_DOUBLE_EQ(stored(u"ZakH"_s, u"RealHodinSum"_s, u"CisZak = ?"_s, {second}).toDouble(), 3);
    EXPECT_FALSE(zak->HromadnyPrepocetZak);
}

TEST_P(JobToolsTest, ANoteOfAViewedJobIsAppendedAloneAndAFinishedJobRefusesIt)
{
    const int job = newJob();
    zak->fftZakH.close();
    // The dataset is closed first and opened again as read-only, which is how a viewed job is
    // held; the job then has to be located anew.
    zak->fftZakH.setReadOnly(true);
    zak->fftZakH.open();
    ASSERT_TRUE(zak->fftZakH.locate(u"CisZak"_s, {job}));
    jobs::JobNote note(*zak, prompt, u"NOVAK"_s, u"Jan Novák"_s);
    prompt.queueAnswer(Answer::Yes);
    EXPECT_TRUE(note.append(u"Zkontrolovat svary"_s));
    const QString stored1 = stored(u"ZakH"_s, u"Pozn"_s, u"CisZak = ?"_s, {job}).toString();
    // The heading also carries a changing part between these dashes and the user name, so only its
    // start and the text after it are compared.
    EXPECT_TRUE(stored1.startsWith(u"------------------- "_s)) << stored1.toStdString();
    EXPECT_TRUE(
        stored1.contains(u", NOVAK(Jan Novák) -------------------\r\nZkontrolovat svary"_s));
    // The note gets stored although the dataset is read-only, and afterwards it must still be
    // read-only and already show the new text.
    EXPECT_TRUE(zak->fftZakH.isReadOnly());
    EXPECT_EQ(zak->fftZakH[u"Pozn"_s].asString(), stored1);

    prompt.queueAnswer(Answer::Yes);
    EXPECT_TRUE(note.append(u"Druhý"_s));
    EXPECT_TRUE(stored(u"ZakH"_s, u"Pozn"_s, u"CisZak = ?"_s, {job})
                    .toString()
                    .startsWith(stored1 + u"\r\n------------------- "_s));

    db().exec(u"UPDATE ZakH SET JeKon = ?, UcoEnd = '202312' WHERE CisZak = ?"_s, {true, job});
    zak->fftZakH.refresh();
    const QString before = stored(u"ZakH"_s, u"Pozn"_s, u"CisZak = ?"_s, {job}).toString();
    prompt.clear();
    prompt.queueAnswer(Answer::Yes);
    // Turns the error raised for a finished job into a prompt text, where the test can read it.
    core::data::runShowingErrors(&prompt, [&] { note.append(u"Pozdě"_s); });
    EXPECT_TRUE(prompt.texts().contains(u"Zakázka je již ukončena, nelze změnit!"_s))
        << prompt.texts().join(u'|').toStdString();
    EXPECT_EQ(stored(u"ZakH"_s, u"Pozn"_s, u"CisZak = ?"_s, {job}).toString(), before);
}

TEST_P(JobToolsTest, TheListFilterKeepsTheBaseAndTitlesChooseTheOrder)
{
    EXPECT_EQ(jobs::jobListFilter(u"[IDradyZak] = 1"_s, {}), u"[IDradyZak] = 1"_s);
    EXPECT_EQ(jobs::jobListFilter({}, u"[JeKon] = true"_s), u"[JeKon] = true"_s);
    // Each side is put in brackets because AND binds more tightly than OR; without them the base
    // condition would no longer limit the list.
    EXPECT_EQ(jobs::jobListFilter(u"[IDradyZak] = 1 OR [IDradyZak] = 2"_s, u"A = 1 OR B = 2"_s),
              u"([IDradyZak] = 1 OR [IDradyZak] = 2) AND (A = 1 OR B = 2)"_s);

    const ui::kit::ListSort order(jobs::jobRegisterDeclaration(*zak).list.sort);
    // The two flags say whether the list is sorted by this title already and whether it is
    // descending. Repeated clicks therefore switch between byDefault and byCisZakDes.
    EXPECT_EQ(order.afterClick(u"CisZak"_s, false, false)->index, u"byDefault"_s);
    EXPECT_EQ(order.afterClick(u"CisZak"_s, true, false)->index, u"byCisZakDes"_s);
    EXPECT_TRUE(order.afterClick(u"CisZak"_s, true, false)->descending);
    EXPECT_EQ(order.afterClick(u"CisZak"_s, true, true)->index, u"byDefault"_s);
    EXPECT_EQ(order.afterClick(u"AktTermin"_s, false, false)->index, u"byDatum"_s);
    EXPECT_EQ(order.afterClick(u"CisVykres"_s, false, false)->index, u"byCisVykres"_s);
    // A title without an index gives an empty result, so clicking it changes no order.
    EXPECT_FALSE(order.afterClick(u"NazevZak"_s, false, false));

    // The list sorts by each index the titles name.
    newJob();
    for (const QString &index : {u"byCisZakDes"_s, u"byDatum"_s, u"byCisVykres"_s, u"byDefault"_s})
        EXPECT_NO_THROW(zak->fftZakH.setIndexName(index)) << index.toStdString();
}

VELMARIS_INSTANTIATE_BACKENDS(JobToolsTest);

} // namespace
