/*
 * Tests the numbering series of jobs: building and saving the formula, giving out numbers from the
 * counter, choosing a series by the user's rights and copying its users. The formula classes work
 * on the current row of zak's series dataset, usually in the middle of an edit, while newJob takes
 * the number and moves the counter. Results are read back from the tables, so the tests see what
 * was posted and not what is merely pending.
 */
#include "JobsFixture.h"

#include "core/data/DatasetError.h"
#include "core/modules/TDMzak.h"
#include "jobs/SeriesChoice.h"
#include "jobs/SeriesFormula.h"
#include "jobs/SeriesUserCopy.h"

using namespace Qt::StringLiterals;
using Answer = core::Prompt::Answer;

namespace {

class SeriesTest : public modulestest::JobsTest
{
protected:
    // The dataset belongs to zak and is opened on first use, so every caller in a test shares one
    // current row and one edit state.
    core::data::TableDataset &series()
    {
        core::data::TableDataset &rows = zak->fftRadyZak;
        if (!rows.isActive())
            rows.open();
        return rows;
    }
    // Stands on the series and puts the values into its edit.
    void edit(int id, const QVariantMap &values)
    {
        // A failed assertion leaves only this helper, not the calling test. On success the row
        // stays in edit, and the caller must save or cancel it.
        ASSERT_TRUE(series().locate(u"ID"_s, {id}));
        series().edit();
        for (auto it = values.begin(); it != values.end(); ++it)
            series()[it.key()] = it.value();
    }
    QString storedNumber(int job)
    {
        return stored(u"ZakH"_s, u"PCisZak"_s, u"CisZak = ?"_s, {job}).toString();
    }
    void addUser(int series, int user, bool issues)
    {
        insertRow(u"UisRadyZak"_s,
                  {{u"IDradyZak"_s, series}, {u"Uzivatel"_s, user}, {u"JeVyst"_s, issues}});
    }
};

TEST_P(SeriesTest, ThePatternFollowsPartsPositionsAndSeparators)
{
    struct Case
    {
        const char *name;
        QVariantMap values;
        QString pattern;
    };
    // Separators belong to the gaps between positions, not to the parts. With date 1, counter 2
    // and text 3 the result is RRMM, then "-", nnnnn, then "/" and Zak. A part switched off leaves
    // its gap in place. In the last case date and counter both stand at 2, so there is no valid
    // order and the pattern is empty.
    const Case cases[] = {
        {"defaults", {}, u"Zak/RRRR/nnnnn"_s},
        {"text 3, date 1, counter 2",
         {{u"PorText"_s, 3},
          {u"PorDatum"_s, 1},
          {u"PorCisZak"_s, 2},
          {u"VzorDatum"_s, u"RRMM"_s},
          {u"Oddelovac1"_s, u"-"_s},
          {u"Oddelovac2"_s, u"/"_s}},
         u"RRMM-nnnnn/Zak"_s},
        {"text off keeps its separators", {{u"JeText"_s, false}}, u"/RRRR/nnnnn"_s},
        {"counter off", {{u"JeCisZak"_s, false}}, u"Zak/RRRR/"_s},
        {"positions not 1, 2, 3", {{u"PorCisZak"_s, 2}}, QString()},
    };
    for (const Case &c : cases) {
        SCOPED_TRACE(c.name);
        // The values are only in the edit when the pattern is built, so it must follow unsaved
        // input. The cancel below drops them before the next case moves to another row.
        edit(addSeries({}), c.values);
        EXPECT_EQ(jobs::SeriesFormula::pattern(series()), c.pattern);
        series().cancel();
    }
}

TEST_P(SeriesTest, SavingAFormulaStoresItAndRefusesEqualPositionsAndLongPatterns)
{
    // The counter starts at 9 so that both outcomes are visible: it stays 9 after a refusal and
    // becomes 3 after the valid save.
    const int id = addSeries({{u"DalsiIntCis"_s, 9}});
    // Equal positions: refused, nothing stored.
    edit(id, {{u"PorDatum"_s, 1}});
    // With Yes queued, the refusal comes from the equal positions: the date moves to 1, where the
    // text already stands.
    prompt.queueAnswer(Answer::Yes);
    EXPECT_FALSE(jobs::SeriesFormula(series(), prompt).save());
    EXPECT_TRUE(prompt.texts().contains(u"Stejná pořadí. Nelze uložit!"_s));
    // The edit has been given up, not left open, and the table still holds the old position 2.
    EXPECT_FALSE(series().isEditing());
    EXPECT_EQ(stored(u"RadyZak"_s, u"PorDatum"_s, u"ID = ?"_s, {id}).toInt(), 2);

    // Over 20 characters: the parts are posted, the formula and counter stay.
    prompt.clear();
    // The pattern would be ZAKAZKA12/RRRRMMDD/nnnnn, that is 9 + 1 + 8 + 1 + 5 = 24 characters,
    // over the limit of 20.
    edit(id, {{u"VzorText"_s, u"ZAKAZKA12"_s}, {u"VzorDatum"_s, u"RRRRMMDD"_s}});
    prompt.queueAnswer(Answer::Yes);
    EXPECT_FALSE(jobs::SeriesFormula(series(), prompt).save());
    EXPECT_TRUE(prompt.texts().join(u'|').contains(u"Vzorec je na více jak 20 míst!"_s));
    EXPECT_TRUE(stored(u"RadyZak"_s, u"Vzorec"_s, u"ID = ?"_s, {id}).toString().isEmpty());
    EXPECT_EQ(counter(id), 9);

    // A valid one: the notice of the counter, then the formula and the counter reset.
    prompt.clear();
    // Text and date are set back because the refused attempt before it did post them. VzorCisZak 3
    // is the number the counter restarts from.
    edit(id, {{u"VzorText"_s, u"Zak"_s}, {u"VzorDatum"_s, u"RRRR"_s}, {u"VzorCisZak"_s, 3}});
    prompt.queueAnswer(Answer::Yes);
    EXPECT_TRUE(jobs::SeriesFormula(series(), prompt).save());
    // The notice names the old and the new counter, 9 and 3, and has to come before any other
    // text.
    EXPECT_TRUE(prompt.texts().first().startsWith(
        u"Dojde ke změně nastavení dalšího interního čísla zakázek.\n\rz   : 9\n\rna : 3"_s));
    EXPECT_EQ(stored(u"RadyZak"_s, u"Vzorec"_s, u"ID = ?"_s, {id}).toString(), u"Zak/RRRR/nnnnn"_s);
    EXPECT_EQ(counter(id), 3);

    // No to the question: the edit goes.
    edit(id, {{u"VzorText"_s, u"X"_s}});
    prompt.queueAnswer(Answer::No);
    EXPECT_FALSE(jobs::SeriesFormula(series(), prompt).save());
    EXPECT_EQ(stored(u"RadyZak"_s, u"VzorText"_s, u"ID = ?"_s, {id}).toString(), u"Zak"_s);
}

TEST_P(SeriesTest, ACounterSetBackNeverGivesANumberTwice)
{
    const int id = addSeries({});
    const int first = newJob(id);
    const int second = newJob(id);
    EXPECT_EQ(storedNumber(first), u"Zak/2024/1"_s);
    EXPECT_EQ(storedNumber(second), u"Zak/2024/2"_s);
    // Nothing is changed, yet saving the formula still resets the counter to its start. It now
    // points at 1, a number the first job already has.
    edit(id, {});
    prompt.queueAnswer(Answer::Yes);
    ASSERT_TRUE(jobs::SeriesFormula(series(), prompt).save());
    EXPECT_EQ(counter(id), 1);
    const int third = newJob(id);
    // Only uniqueness is required here: the numbers 1 and 2 are taken, so the third job must get
    // past both.
    EXPECT_NE(storedNumber(third), storedNumber(first));
    EXPECT_NE(storedNumber(third), storedNumber(second));
    EXPECT_EQ(count(u"ZakH"_s, u"PCisZak = ?"_s, {storedNumber(third)}), 1);
}

// The counter is 16 bits wide: a series whose counter reached the top, or is
// pushed there by numbers its jobs already have, refuses the new job with a
// message naming it, and the counter stays where it was.
TEST_P(SeriesTest, ASeriesAtTheTopOfItsCounterRefusesTheNewJobClearly)
{
    struct Case
    {
        const char *name;
        int counter;
        QList<int> taken;
        QString number; // empty: refused
        int counterAfter;
    };
    // From 65534 the job still gets that number and the counter ends at 65535, which itself is
    // never given out. In the last case the search passes 65532, 65533 and 65534 and reaches the
    // top. The job is refused, and the counter keeps 65532 instead of the place where the search
    // ended.
    const Case cases[] = {
        {"the last number still free", 65534, {}, u"Zak/2024/65534"_s, 65535},
        {"the counter at its top", 65535, {}, {}, 65535},
        {"every number up to the top taken", 65532, {65532, 65533, 65534}, {}, 65532},
    };
    for (const Case &c : cases) {
        SCOPED_TRACE(c.name);
        // The case name doubles as the name of the series, so the error text can be checked for
        // naming the right one.
        const int id =
            addSeries({{u"Nazev"_s, QString::fromUtf8(c.name)}, {u"DalsiIntCis"_s, c.counter}});
        // These jobs are inserted directly and not through newJob, so the counter does not move
        // with them.
        for (const int number : c.taken)
            insertRow(u"ZakH"_s,
                      {{u"IDradyZak"_s, id},
                       {u"PCisZak"_s, u"Zak/2024/%1"_s.arg(number)},
                       {u"AktTermin"_s, today}});
        const int jobsBefore = count(u"ZakH"_s);
        if (!c.number.isEmpty()) {
            EXPECT_EQ(storedNumber(newJob(id)), c.number);
        } else {
            try {
                newJob(id);
                // ADD_FAILURE records the failure without leaving the test, so the clean-up and
                // the counter check below still run.
                ADD_FAILURE() << "the job was stored";
            } catch (const core::data::DatasetError &error) {
                EXPECT_TRUE(error.text().contains(QString::fromUtf8(c.name))) << error.what();
                EXPECT_TRUE(error.text().contains(u"65535"_s)) << error.what();
            }
            // The failed post leaves the new job pending in the dataset; it is dropped before the
            // next case appends another one.
            zak->fftZakH.cancel();
            EXPECT_EQ(count(u"ZakH"_s), jobsBefore);
        }
        EXPECT_EQ(counter(id), c.counterAfter);
    }
}

// A counter set back moves past the numbers its jobs already have, compared
// exactly: a number differing in case or accents is another number.
TEST_P(SeriesTest, ACounterSetBackSkipsOnlyTheNumbersExactlyTaken)
{
    struct Case
    {
        const char *name;
        QString taken;
        QString number;
    };
    // Only the exact number 7 pushes the new job to 8. A comparison that ignores case or accents,
    // as some database collations do, would give 8 in the other two cases as well.
    const Case cases[] = {
        {"the same number", u"Zak/2024/7"_s, u"Zak/2024/8"_s},
        {"another case", u"ZAK/2024/7"_s, u"Zak/2024/7"_s},
        {"another accent", u"Žak/2024/7"_s, u"Zak/2024/7"_s},
    };
    for (const Case &c : cases) {
        SCOPED_TRACE(c.name);
        const int id = addSeries({{u"Nazev"_s, QString::fromUtf8(c.name)}, {u"DalsiIntCis"_s, 7}});
        insertRow(u"ZakH"_s,
                  {{u"IDradyZak"_s, id}, {u"PCisZak"_s, c.taken}, {u"AktTermin"_s, today}});
        EXPECT_EQ(storedNumber(newJob(id)), c.number);
    }
}

TEST_P(SeriesTest, TheChoiceListsTheUsersSeriesAndOpensTheirJobsByRight)
{
    // User 5 issues in the first series and only views the second. The third belongs to user 7 and
    // must not be listed.
    const int issued = addSeries({{u"Nazev"_s, u"Vlastní"_s}});
    const int viewed = addSeries({{u"Nazev"_s, u"Cizí"_s}});
    const int other = addSeries({{u"Nazev"_s, u"Bez práva"_s}});
    addUser(issued, 5, true);
    addUser(viewed, 5, false);
    addUser(other, 7, true);
    jobs::SeriesChoice choice(*zak, shellValues, prompt, 5, false);
    choice.open();
    QList<int> listed;
    for (choice.series().first(); !choice.series().eof(); choice.series().next())
        listed.append(choice.series()[u"ID"_s].asInt());
    EXPECT_EQ(listed, (QList<int>{issued, viewed}));

    // The viewed series is taken first, so that taking the issued one afterwards also proves that
    // the read-only state is lifted again.
    ASSERT_TRUE(choice.series().locate(u"ID"_s, {viewed}));
    EXPECT_TRUE(choice.take());
    EXPECT_EQ(shellValues.AktRadaZak, viewed);
    EXPECT_EQ(shellValues.FiltrZakH, u"[IDradyZak] = %1"_s.arg(viewed));
    EXPECT_TRUE(zak->fftZakH.isReadOnly());
    EXPECT_TRUE(zak->fftZakR.isReadOnly());
    EXPECT_TRUE(zak->fftZakH.isFiltered());

    ASSERT_TRUE(choice.series().locate(u"ID"_s, {issued}));
    EXPECT_TRUE(choice.take());
    EXPECT_FALSE(zak->fftZakH.isReadOnly());

    // Viewing all joins the listed series with OR and locks the jobs. The series for new jobs
    // stays the one taken just before, so this step depends on that order.
    EXPECT_TRUE(choice.takeAllForViewing());
    EXPECT_EQ(zak->fftZakH.filterText(),
              u"[IDradyZak] = %1 OR [IDradyZak] = %2"_s.arg(issued).arg(viewed));
    EXPECT_EQ(shellValues.AktRadaZak, issued) << "viewing all keeps the series for new jobs";
    EXPECT_TRUE(zak->fftZakH.isReadOnly());

    // The user's row gone meanwhile.
    db().exec(u"DELETE FROM UisRadyZak WHERE IDradyZak = ?"_s, {issued});
    // The open list still contains the series after its right was deleted, so locate succeeds;
    // take has to look the right up again and refuse.
    ASSERT_TRUE(choice.series().locate(u"ID"_s, {issued}));
    EXPECT_FALSE(choice.take());
    EXPECT_TRUE(prompt.texts().contains(u"Uživatel nenalezen!"_s));
}

TEST_P(SeriesTest, CopyingUsersIsOneTransactionWithClearRefusals)
{
    const int from = addSeries({});
    const int to = addSeries({});
    addUser(from, 5, true);
    addUser(from, 7, false);
    // The current row of the series dataset is the target of the copy; the source is the typed ID.
    ASSERT_TRUE(series().locate(u"ID"_s, {to}));
    zak->fftUisRadyZak.open();
    struct Case
    {
        const char *typed;
        QString refusal;
    };
    // Text that is no number and an ID that does not exist get the same refusal, which repeats the
    // input as typed.
    for (const Case &c :
         {Case{"abc", u"Řada ID : abc nenalezena!"_s}, Case{"999", u"Řada ID : 999 nenalezena!"_s},
          Case{"", u"Řada ID :  nenalezena!"_s}}) {
        SCOPED_TRACE(c.typed);
        prompt.clear();
        prompt.queueAnswer(Answer::Yes);
        EXPECT_FALSE(jobs::SeriesUserCopy(*zak, prompt).copyFrom(QString::fromUtf8(c.typed)));
        EXPECT_TRUE(prompt.texts().contains(c.refusal)) << prompt.texts().join(u'|').toStdString();
    }
    EXPECT_EQ(count(u"UisRadyZak"_s, u"IDradyZak = ?"_s, {to}), 0);

    // A user already there: nothing copied.
    addUser(to, 7, true);
    prompt.clear();
    prompt.queueAnswer(Answer::Yes);
    // User 7 is in both series and user 5 only in the source. The count stays 1, so user 5 is not
    // copied either: one conflict stops the whole copy.
    EXPECT_FALSE(jobs::SeriesUserCopy(*zak, prompt).copyFrom(QString::number(from)));
    EXPECT_EQ(count(u"UisRadyZak"_s, u"IDradyZak = ?"_s, {to}), 1);

    db().exec(u"DELETE FROM UisRadyZak WHERE IDradyZak = ?"_s, {to});
    prompt.clear();
    prompt.queueAnswer(Answer::Yes);
    EXPECT_TRUE(jobs::SeriesUserCopy(*zak, prompt).copyFrom(QString::number(from)));
    EXPECT_TRUE(prompt.texts().contains(u"OK"_s));
    EXPECT_EQ(count(u"UisRadyZak"_s, u"IDradyZak = ?"_s, {to}), 2);
    // The right travels with the user: 7 only views in the source, while the row deleted above had
    // the right to issue.
    EXPECT_FALSE(
        stored(u"UisRadyZak"_s, u"JeVyst"_s, u"IDradyZak = ? AND Uzivatel = 7"_s, {to}).toBool());
    EXPECT_EQ(zak->fftUisRadyZak.recordCount(), 2) << "the users' list is read again";
}

VELMARIS_INSTANTIATE_BACKENDS(SeriesTest);

} // namespace
