/*
 * Checks how a new job gets its number from a number series: how text, date and counter are put
 * together, how series share a counter, and what happens when two saves want the same number. A
 * number is offered as soon as a row is appended and settled when it is posted, and only a
 * successful post moves the counter on. The tests therefore compare the field in the dataset, the
 * stored ZakH row and the counter in RadyZak. The series is either passed to newJob or set in
 * shellValues before append().
 */
#include "JobsFixture.h"

#include "core/data/Abort.h"
#include "core/data/DatasetFilter.h"
#include "core/db/Connection.h"
#include "core/db/DbError.h"
#include "core/db/SaveScope.h"
#include "core/modules/CoreModules.h"
#include "core/modules/TDMzak.h"
#include "core/schema/tables/SchemaTables.h"

#include <QThread>

#include <atomic>
#include <thread>

using namespace core::modules;
using namespace Qt::StringLiterals;

namespace {

class JobNumberingTest : public modulestest::JobsTest
{
};

TEST_P(JobNumberingTest, SeriesFormulaNumbersTheJobAndItsFirstRow)
{
    struct Case
    {
        const char *name;
        QVariantMap series;
        QString number;
    };
    // Today is 26 March 2024; the counter starts at 7.
    const QVariantMap zak{{u"VzorText"_s, u"ZAK"_s},
                          {u"DalsiIntCis"_s, 7},
                          {u"Oddelovac1"_s, u"-"_s},
                          {u"Oddelovac2"_s, u"-"_s}};
    // Inserting one map into another replaces the values of keys that are already there, so a case
    // states only what differs from the base series.
    const auto with = [&zak](QVariantMap more) {
        QVariantMap all = zak;
        all.insert(more);
        return all;
    };
    // PorText, PorDatum and PorCisZak give the places of the three parts: 2, 3 and 1 turn
    // ZAK-2024-7 into 7-ZAK-2024. A date token in lower case is not recognised and JeDatum false
    // switches the date off. In both cases the part is empty but its two separators stay, hence
    // ZAK--7.
    const Case cases[] = {
        {"RRRR", with({}), u"ZAK-2024-7"_s},
        {"RR", with({{u"VzorDatum"_s, u"RR"_s}}), u"ZAK-24-7"_s},
        {"MMRR", with({{u"VzorDatum"_s, u"MMRR"_s}}), u"ZAK-0324-7"_s},
        {"DDMMRR", with({{u"VzorDatum"_s, u"DDMMRR"_s}}), u"ZAK-260324-7"_s},
        {"DDMMRRRR", with({{u"VzorDatum"_s, u"DDMMRRRR"_s}}), u"ZAK-26032024-7"_s},
        {"RRMMDD", with({{u"VzorDatum"_s, u"RRMMDD"_s}}), u"ZAK-240326-7"_s},
        {"RRMM", with({{u"VzorDatum"_s, u"RRMM"_s}}), u"ZAK-2403-7"_s},
        {"RRRRMMDD", with({{u"VzorDatum"_s, u"RRRRMMDD"_s}}), u"ZAK-20240326-7"_s},
        {"lower-case token", with({{u"VzorDatum"_s, u"rrmm"_s}}), u"ZAK--7"_s},
        {"counter first",
         with({{u"PorText"_s, 2}, {u"PorDatum"_s, 3}, {u"PorCisZak"_s, 1}}),
         u"7-ZAK-2024"_s},
        {"date first", with({{u"PorText"_s, 3}, {u"PorDatum"_s, 1}, {u"PorCisZak"_s, 2}}),
         u"2024-7-ZAK"_s},
        {"no date part", with({{u"JeDatum"_s, false}}), u"ZAK--7"_s},
    };
    for (const Case &c : cases) {
        SCOPED_TRACE(c.name);
        const int series = addSeries(c.series);
        const int job = newJob(series);
        EXPECT_EQ(stored(u"ZakH"_s, u"PCisZak"_s, u"CisZak = ?"_s, {job}).toString(), c.number);
        // One job was stored from a counter of 7, so the next number is 8.
        EXPECT_EQ(counter(series), 8);
        // The first row of a job gets the job's number with /1 behind it, for example
        // ZAK-2024-7/1.
        EXPECT_EQ(stored(u"ZakR"_s, u"CisVykres"_s, u"CisZak = ?"_s, {job}).toString(),
                  c.number + u"/1"_s);
    }
}

TEST_P(JobNumberingTest, EqualPositionsGiveTheInternalNumber)
{
    // Text and date both claim place 1, so the parts have no valid order. The formula then gives
    // an empty number, and the saved job uses its internal CisZak instead.
    const int series = addSeries({{u"PorText"_s, 1}, {u"PorDatum"_s, 1}, {u"PorCisZak"_s, 3}});
    EXPECT_EQ(zak->PriradIntCisZak(series), QString());
    const int job = newJob(series);
    EXPECT_EQ(stored(u"ZakH"_s, u"PCisZak"_s, u"CisZak = ?"_s, {job}).toString(),
              QString::number(job));
    // No series has this ID; the result is an empty number too, not an exception.
    EXPECT_EQ(zak->PriradIntCisZak(999), QString());
}

TEST_P(JobNumberingTest, SharedCounterAdvancesOncePerSavedJobNeverOnCancel)
{
    const int shared = addSeries({{u"VzorText"_s, u"S"_s}, {u"DalsiIntCis"_s, 40}});
    // This series has its own formula but points to the shared one through IDcisRady. It writes
    // numbers in its own form and counts with the shared counter, 40 and then 41, while its own 3
    // stays untouched.
    const int own = addSeries({{u"VzorText"_s, u"A"_s},
                               {u"DalsiIntCis"_s, 3},
                               {u"IDcisRady"_s, shared},
                               {u"Vzorec"_s, u"A/RRRR/C"_s}});
    const int first = newJob(own);
    const int second = newJob(own);
    EXPECT_EQ(stored(u"ZakH"_s, u"PCisZak"_s, u"CisZak = ?"_s, {first}).toString(),
              u"A/2024/40"_s);
    EXPECT_EQ(stored(u"ZakH"_s, u"PCisZak"_s, u"CisZak = ?"_s, {second}).toString(),
              u"A/2024/41"_s);
    EXPECT_EQ(counter(shared), 42);
    EXPECT_EQ(counter(own), 3);

    // A series without a formula takes the whole pattern of the shared one.
    const int follower = addSeries({{u"VzorText"_s, u"B"_s}, {u"IDcisRady"_s, shared}});
    newJob(follower);
    EXPECT_EQ(zak->fftZakH[u"PCisZak"_s].asString(), u"S/2024/42"_s);
    EXPECT_EQ(counter(shared), 43);

    shellValues.AktRadaZak = own;
    zak->fftZakH.append();
    // 43 is only an offer here. The cancel that follows must leave the counter at 43, so the next
    // job can still get that number.
    EXPECT_EQ(zak->fftZakH[u"PCisZak"_s].asString(), u"A/2024/43"_s);
    zak->fftZakH.cancel();
    EXPECT_EQ(counter(shared), 43);
}

TEST_P(JobNumberingTest, NumberTakenMeanwhileGivesTheNextOneWithAMessage)
{
    const int series = addSeries({{u"VzorText"_s, u"Z"_s}, {u"DalsiIntCis"_s, 5}});
    shellValues.AktRadaZak = series;
    zak->fftZakH.open();
    zak->fftZakH.append();
    EXPECT_EQ(zak->fftZakH[u"PCisZak"_s].asString(), u"Z/2024/5"_s);
    // Another workstation stores a job of the series meanwhile.
    db().exec(u"UPDATE RadyZak SET DalsiIntCis = 6 WHERE ID = ?"_s, {series});
    // Messages shown so far are dropped, so the one checked below must come from the post.
    prompt.clear();
    zak->fftZakH[u"NazevZak"_s] = u"Rám"_s;
    zak->fftZakH.post();
    // 5 was offered on append, but the post finds the counter at 6, takes 6 and moves the counter
    // to 7.
    EXPECT_EQ(zak->fftZakH[u"PCisZak"_s].asString(), u"Z/2024/6"_s);
    // The drawing number has to change together with the job number, or the row would still carry
    // the number that was taken.
    EXPECT_EQ(zak->fftZakH[u"CisVykres"_s].asString(), u"Z/2024/6"_s);
    EXPECT_TRUE(prompt.texts().join(u'|').contains(u"Z/2024/5"_s));
    EXPECT_EQ(counter(series), 7);
}

// The first workstation's save holds its transaction while the second saves
// on its own connection and thread: the second waits for the counter and
// takes the next number, never the one the first is storing.
TEST_P(JobNumberingTest, TwoWorkstationsSavingJobsTogetherNeverShareANumber)
{
    const int series = addSeries({{u"VzorText"_s, u"W"_s}, {u"DalsiIntCis"_s, 3}});
    // The two flags are atomic because both threads use them at the same time. The strings below
    // need no lock, as the other thread writes them and this one reads them only after join().
    std::atomic<bool> secondStarted = false;
    std::atomic<bool> secondSaved = false;
    QString shownThere;
    QString storedThere;
    QStringList toldThere;
    std::string secondError;
    {
        core::db::SaveScope holding(db());
        shellValues.AktRadaZak = series;
        zak->fftZakH.open();
        zak->fftZakH.append();
        zak->fftZakH[u"NazevZak"_s] = u"A"_s;
        zak->fftZakH.post();
        EXPECT_EQ(zak->fftZakH[u"PCisZak"_s].asString(), u"W/2024/3"_s);

        std::thread other([&] {
            // The other workstation: its own connection and modules, made
            // and used on its own thread.
            core::db::Connection connection(u"other-workstation"_s);
            core::db::ConnectionParams params = testDatabase().params();
            // The second save has to outlast the time the first holds its transaction; with a
            // short limit it could give up with an error instead of waiting.
            params.busyTimeoutMs = 20000;
            connection.open(params);
            // An exception that leaves a thread's function ends the whole program, so it is kept
            // as text and checked after the join.
            try {
                core::ScriptedPrompt otherPrompt;
                core::ShellValues otherValues;
                otherValues.AktRadaZak = series;
                core::data::DataModules modules(core::data::DataContext{
                    connection, otherPrompt,
                    core::data::DatasetFilter::compiler(connection.dialect(), clock),
                    core::schema::findTable, &clock, &otherValues});
                core::modules::registerCoreModules(modules);
                TDMzak &jobs = modules.get<TDMzak>();
                jobs.fftZakH.open();
                jobs.fftZakH.append();
                shownThere = jobs.fftZakH[u"PCisZak"_s].asString();
                jobs.fftZakH[u"NazevZak"_s] = u"B"_s;
                // Set right before the post, since the post itself is expected to block and could
                // not report that it began.
                secondStarted = true;
                jobs.fftZakH.post();
                secondSaved = true;
                storedThere = jobs.fftZakH[u"PCisZak"_s].asString();
                toldThere = otherPrompt.texts();
            } catch (const std::exception &error) {
                secondError = error.what();
                // Set on failure as well, otherwise the loop that waits for the flag would never
                // end.
                secondStarted = true;
            }
            connection.close();
        });
        while (!secondStarted)
            QThread::msleep(5);
        // Gives the second post time to reach the counter, so that the flag tested next tells
        // whether it is really waiting.
        QThread::msleep(300);
        EXPECT_FALSE(secondSaved) << "the second save did not wait for the first";
        // The commit must come before the join: the second save goes on only after this
        // transaction ends, and joining first would block both until the busy timeout.
        holding.commit();
        other.join();
    }
    EXPECT_EQ(secondError, "");
    // The first save was not yet committed when the second workstation appended, so it still read
    // the counter as 3. Its post then finds 4 and tells the user that the number has changed.
    EXPECT_EQ(shownThere, u"W/2024/3"_s) << "both were offered the same number";
    EXPECT_EQ(storedThere, u"W/2024/4"_s);
    EXPECT_TRUE(toldThere.join(u'|').contains(u"W/2024/3"_s));
    EXPECT_EQ(counter(series), 5);
    EXPECT_EQ(count(u"ZakH"_s, u"PCisZak = 'W/2024/3'"_s), 1);
    EXPECT_EQ(count(u"ZakH"_s, u"PCisZak = 'W/2024/4'"_s), 1);
}

TEST_P(JobNumberingTest, FailedSaveLeavesTheCounterUnchanged)
{
    const int series = addSeries({{u"DalsiIntCis"_s, 9}});
    shellValues.AktRadaZak = series;
    zak->fftZakH.open();
    zak->fftZakH.append();
    zak->fftZakH[u"AktTermin"_s].clear(); // required
    EXPECT_THROW(zak->fftZakH.post(), core::data::Abort);
    // The refused row had been offered a number, but 9 must stay free for the next job that is
    // really saved.
    EXPECT_EQ(counter(series), 9);
    EXPECT_EQ(count(u"ZakH"_s), 0);
    zak->fftZakH.cancel();
}

VELMARIS_INSTANTIATE_BACKENDS(JobNumberingTest);

} // namespace
