/*
 * Takes a questionnaire through open, setAnswer and close on a test database and checks what
 * reaches the journal table. A session that ends with the answers it began with must leave no row,
 * and a changed one an OLD and a NEW row. The clock stands still until a test moves it, which
 * makes the times in these rows exact. Names outside the answer fields must throw and leave the
 * permit as it was.
 */
#include "DatabaseTest.h"
#include "MakeTables.h"

#include "core/app/Clock.h"
#include "core/data/DatasetError.h"
#include "failures/permits/QuestionnaireJournal.h"

#include <QSqlQuery>

using namespace Qt::StringLiterals;
using failures::permits::QuestionnaireJournal;

namespace {

// Permit 1, fixed, with "Karta A" in 0_10 and "Přilba" in 2_3.
class QuestionnaireJournalTest : public testsupport::DatabaseTest
{
protected:
    void SetUp() override
    {
        DatabaseTest::SetUp();
        // A skip or a fatal failure in the base SetUp returns only from that function, so without
        // this check the tables would still be made.
        if (IsSkipped() || HasFatalFailure())
            return;
        testsupport::makeTables(
            db(), {u"PovolenkyHlas"_s, u"PovolenkyHlasIntJou"_s, u"CisPovolenkyHlas"_s});
        // No ID is given, yet the tests open record 1, so this must stay the first permit
        // inserted.
        insertRow(u"PovolenkyHlas"_s,
                  {{u"KdoZalozil"_s, u"NOVAK"_s},
                   {u"KdyZalozil"_s, clock.now()},
                   {u"JeFix"_s, true},
                   {u"0_10"_s, u"Karta A"_s},
                   {u"2_3"_s, u"Přilba"_s}});
        // Both choices belong to 2_3. A field without rows here, such as 1_8_2, must give an empty
        // list.
        for (const QString value : {u"Kukla"_s, u"Přilba"_s})
            insertRow(u"CisPovolenkyHlas"_s, {{u"CisUdaj"_s, u"2_3"_s}, {u"Hodnota"_s, value}});
    }

    // The 5 and NOVAK come back in the KodUIS and Kdo columns of the journal rows.
    QuestionnaireJournal journal() { return QuestionnaireJournal(db(), clock, {5, u"NOVAK"_s}); }
    QVariant value(const QString &sql) { return db().scalar(sql); }

    core::FixedClock clock{QDateTime(QDate(2024, 5, 6), QTime(7, 30))};
};

TEST_P(QuestionnaireJournalTest, NoChangeWritesNoJournal)
{
    QuestionnaireJournal questionnaire = journal();
    questionnaire.open(1);
    // A value set back to what it was is no change either.
    questionnaire.setAnswer(u"2_3"_s, u"Kukla"_s);
    questionnaire.setAnswer(u"2_3"_s, u"Přilba"_s);
    // Time passing alone must not count as a change.
    clock.advance(60);
    EXPECT_FALSE(questionnaire.close());
    EXPECT_EQ(value(u"SELECT COUNT(*) FROM PovolenkyHlasIntJou"_s).toInt(), 0);
}

TEST_P(QuestionnaireJournalTest, OneChangeWritesTheOldAndTheNewCopyWithTheirTimes)
{
    QuestionnaireJournal questionnaire = journal();
    questionnaire.open(1);
    EXPECT_EQ(questionnaire.choices(u"2_3"_s), (QStringList{u"Kukla"_s, u"Přilba"_s}));
    EXPECT_TRUE(questionnaire.choices(u"1_8_2"_s).isEmpty());
    questionnaire.setAnswer(u"2_3"_s, u"Kukla"_s);
    // 600 seconds take the clock from 7:30 to 7:40, so OLD must carry a time taken before this
    // step and NEW one taken after it.
    clock.advance(600);
    EXPECT_TRUE(questionnaire.close());
    // Sorting by ID makes the order of writing part of the test: OLD has to go in before NEW.
    QSqlQuery rows = db().exec(u"SELECT State, Stav, KodUIS, Kdo, Kdy, CisPovolenky, \"2_3\", "
                               "\"0_10\" FROM PovolenkyHlasIntJou ORDER BY ID"_s);
    struct Row
    {
        QString stav;
        QDateTime when;
        QString answer;
    } expected[] = {
        {u"OLD"_s, QDateTime(QDate(2024, 5, 6), QTime(7, 30)), u"Přilba"_s},
        {u"NEW"_s, QDateTime(QDate(2024, 5, 6), QTime(7, 40)), u"Kukla"_s},
    };
    for (const Row &row : expected) {
        SCOPED_TRACE(row.stav.toStdString());
        ASSERT_TRUE(rows.next());
        EXPECT_EQ(rows.value(0).toString(), u"edit"_s);
        EXPECT_EQ(rows.value(1).toString(), row.stav);
        EXPECT_EQ(rows.value(2).toInt(), 5);
        EXPECT_EQ(rows.value(3).toString(), u"NOVAK"_s);
        EXPECT_EQ(rows.value(4).toDateTime(), row.when);
        EXPECT_EQ(rows.value(5).toInt(), 1);
        EXPECT_EQ(rows.value(6).toString(), row.answer);
        // This answer was not edited, but both rows must hold it, as each is a copy that includes
        // unchanged answers.
        EXPECT_EQ(rows.value(7).toString(), u"Karta A"_s);
    }
    EXPECT_FALSE(rows.next());
}

TEST_P(QuestionnaireJournalTest, OnlyAnswerFieldsCanBeWritten)
{
    QuestionnaireJournal questionnaire = journal();
    questionnaire.open(1);
    // Put unchecked into an UPDATE, the second name would set 2_3 to 'x' and JeFix to false in one
    // statement.
    for (const QString field : {u"JeFix"_s, u"\"2_3\" = 'x', JeFix"_s, u"Poznamka"_s}) {
        SCOPED_TRACE(field.toStdString());
        EXPECT_THROW(questionnaire.setAnswer(field, false), core::data::DatasetError);
    }
    // Reads the permit itself, so a call that wrote first and threw afterwards would fail here.
    EXPECT_TRUE(value(u"SELECT JeFix FROM PovolenkyHlas"_s).toBool());
    EXPECT_EQ(value(u"SELECT \"2_3\" FROM PovolenkyHlas"_s).toString(), u"Přilba"_s);
}

VELMARIS_INSTANTIATE_BACKENDS(QuestionnaireJournalTest);

} // namespace
