/*
 * Checks the job templates and the operation types kept in the same module as the jobs. Templates
 * are written straight into the tables and then changed through the datasets of zak, whose rules
 * number new records, fill in names and carry renames and deletes over to dependent tables. Prompt
 * answers are queued before the delete that asks for them, in the order of its questions. The last
 * test replaces the jobs form with a small recorder to see the note that a check date produces.
 */
#include "JobsFixture.h"

#include "core/data/Abort.h"
#include "core/modules/TDMzak.h"
#include "core/modules/tdmzak/JobScreens.h"

using namespace core::modules;
using namespace Qt::StringLiterals;

namespace {

class JobTemplateTest : public modulestest::JobsTest
{
protected:
    // Template "RAM" with rows 1 and 3, each with an operation and material.
    void addTemplate()
    {
        insertRow(u"TypyZak"_s, {{u"TypZak"_s, u"RAM"_s}, {u"NazevTypZak"_s, u"Rám"_s}});
        // The gap between 1 and 3 is deliberate: numbering by the highest number gives 4 next,
        // while counting the rows would give 3.
        for (const int row : {1, 3}) {
            const QString drawing = QString::number(row);
            insertRow(u"TypyZakR"_s,
                      {{u"TypZak"_s, u"RAM"_s}, {u"Por"_s, row}, {u"CisVykres"_s, drawing}});
            insertRow(u"TypyZakOp"_s, {{u"TypZak"_s, u"RAM"_s},
                                       {u"CisVykres"_s, drawing},
                                       {u"Por"_s, 1},
                                       {u"TypOp"_s, u"SVA"_s}});
            insertRow(u"TypyZakMat"_s, {{u"TypZak"_s, u"RAM"_s},
                                        {u"CisVykres"_s, drawing},
                                        {u"KodMat"_s, u"PLECH"_s}});
        }
        // Opened after the inserts, so the datasets load the finished template.
        zak->fftTypyZak.open();
        zak->fftTypyZakR.open();
        zak->fftTypyZakOp.open();
    }
};

TEST_P(JobTemplateTest, RowsAndOperationsAreNumberedAndTypesNamed)
{
    addTemplate();
    zak->fftTypyZakR.append();
    // The highest row number 3 plus 1; the drawing number repeats it as text.
    EXPECT_EQ(zak->fftTypyZakR[u"Por"_s].asInt(), 4);
    EXPECT_EQ(zak->fftTypyZakR[u"CisVykres"_s].asString(), u"4"_s);
    EXPECT_EQ(zak->fftTypyZakR[u"Typ"_s].asString(), u"běžná výroba"_s);
    zak->fftTypyZakR.post();
    zak->fftTypyZakOp.append();
    // Operations are numbered within their row, and the row just posted has none yet.
    EXPECT_EQ(zak->fftTypyZakOp[u"Por"_s].asInt(), 1);
    zak->fftTypyZakOp[u"TypOp"_s] = u"OBR"_s;
    EXPECT_EQ(zak->fftTypyZakOp[u"NazevOp"_s].asString(), u"Obrábění"_s);
    zak->fftTypyZakOp[u"PlanHodin"_s] = 1.5;
    // The same duration as a clock time: 1.5 h is 1:30.
    EXPECT_EQ(zak->fftTypyZakOp[u"PlanHodinMin"_s].asTime(), QTime(1, 30));
    // An unknown code is refused at the assignment, before any post, and it ends the edit as well,
    // so the appended operation is gone.
    EXPECT_THROW(zak->fftTypyZakOp[u"TypOp"_s] = u"XXX"_s, core::data::Abort);
    EXPECT_EQ(prompt.lastText(), u"Kód Operace není v číselníku."_s);
    EXPECT_FALSE(zak->fftTypyZakOp.isEditing());
}

TEST_P(JobTemplateTest, RenamesReachEveryRecord)
{
    addTemplate();
    zak->fftTypyZak.edit();
    zak->fftTypyZak[u"TypZak"_s] = u"RAM2"_s;
    zak->fftTypyZak.post();
    for (const QString &table : {u"TypyZakR"_s, u"TypyZakOp"_s, u"TypyZakMat"_s}) {
        EXPECT_EQ(count(table, u"TypZak = 'RAM'"_s), 0) << table.toStdString();
        // One record for each of the two template rows.
        EXPECT_EQ(count(table, u"TypZak = 'RAM2'"_s), 2) << table.toStdString();
    }
    // The rename changed the key of these rows in the database, so the dataset is reloaded before
    // a row is looked up.
    zak->fftTypyZakR.refresh();
    zak->fftTypyZakR.locate(u"Por"_s, {3});
    zak->fftTypyZakR.edit();
    // The drawing number follows the row number from 3 to 5, and the operation and material of
    // that row follow the drawing number.
    zak->fftTypyZakR[u"Por"_s] = 5;
    zak->fftTypyZakR.post();
    for (const QString &table : {u"TypyZakR"_s, u"TypyZakOp"_s, u"TypyZakMat"_s})
        EXPECT_EQ(count(table, u"CisVykres = '5'"_s), 1) << table.toStdString();
}

TEST_P(JobTemplateTest, DeletesAskForEachRowAndKeepAllOnNo)
{
    addTemplate();
    using Answer = core::Prompt::Answer;
    // The questions concern the template and then each of its two rows. The No to the last one
    // also keeps the row confirmed before it.
    for (const Answer answer : {Answer::Yes, Answer::Yes, Answer::No})
        prompt.queueAnswer(answer);
    EXPECT_THROW(zak->fftTypyZak.remove(), core::data::Abort);
    EXPECT_EQ(count(u"TypyZakR"_s), 2);
    EXPECT_EQ(count(u"TypyZakOp"_s), 2);
    EXPECT_EQ(count(u"TypyZak"_s), 1);

    prompt.clear();
    for (int i = 0; i < 3; ++i)
        prompt.queueAnswer(Answer::Yes);
    // Goes back to a current record before the second attempt.
    zak->fftTypyZak.first();
    zak->fftTypyZak.remove();
    EXPECT_EQ(prompt.shown().size(), 3);
    for (const QString &table :
         {u"TypyZak"_s, u"TypyZakR"_s, u"TypyZakOp"_s, u"TypyZakMat"_s})
        EXPECT_EQ(count(table), 0) << table.toStdString();
}

TEST_P(JobTemplateTest, OperationTypesCapacityRenameAndDelete)
{
    setParam(u"PocPracDnuPlanZak"_s, 20);
    db().exec(u"UPDATE TypyOperaci SET DenKapacita = 7.5 WHERE Typ = 'SVA'"_s);
    insertRow(u"ZakOpPrac"_s, {{u"TypOp"_s, u"OBR"_s}, {u"OsobniCislo"_s, 11}});
    insertRow(u"OperStroje"_s, {{u"TypOp"_s, u"OBR"_s}, {u"IDstroje"_s, u"M1"_s}});
    core::data::TableDataset &types = zak->fftTypyOperaci;
    types.open();
    ASSERT_TRUE(types.locate(u"Typ"_s, {u"SVA"_s}));
    // The daily capacity times the working days of Param: 7.5 x 20.
    EXPECT_DOUBLE_EQ(types[u"MaxPlanHodin"_s].asFloat(), 150.0);
    setParam(u"PocPracDnuPlanZak"_s, 0);
    types.refresh();
    // With 0 working days there is no limit to show, so the field is null and not 0.
    EXPECT_TRUE(types[u"MaxPlanHodin"_s].isNull());

    // A new code moves the type's workers and machines, not the jobs.
    newJob();
    addOperation(u"OBR"_s, 1);
    ASSERT_TRUE(types.locate(u"Typ"_s, {u"OBR"_s}));
    types.edit();
    types[u"Typ"_s] = u"FRE"_s;
    types.post();
    EXPECT_EQ(count(u"ZakOpPrac"_s, u"TypOp = 'FRE'"_s), 1);
    EXPECT_EQ(count(u"OperStroje"_s, u"TypOp = 'FRE'"_s), 1);
    EXPECT_EQ(count(u"ZakOp"_s, u"TypOp = 'OBR'"_s), 1);

    // A type in use cannot go; an unused one goes with its rows.
    ASSERT_TRUE(types.locate(u"Typ"_s, {u"SVA"_s}));
    // Makes the type used by a job. The Yes queued next confirms the question, but the delete is
    // refused all the same.
    addOperation(u"SVA"_s, 1);
    prompt.queueAnswer(core::Prompt::Answer::Yes);
    EXPECT_THROW(types.remove(), core::data::Abort);
    EXPECT_EQ(prompt.lastText(), u"Nelze!"_s);
    // FRE counts as unused, because the job's operation kept the code OBR when the type was
    // renamed.
    ASSERT_TRUE(types.locate(u"Typ"_s, {u"FRE"_s}));
    prompt.queueAnswer(core::Prompt::Answer::Yes);
    types.remove();
    EXPECT_EQ(count(u"TypyOperaci"_s, u"Typ = 'FRE'"_s), 0);
    EXPECT_EQ(count(u"ZakOpPrac"_s), 0);
    EXPECT_EQ(count(u"OperStroje"_s), 0);

    zak->nxOperDny.open();
    zak->nxOperDny.append();
    zak->nxOperDny[u"TypOp"_s] = u"SVA"_s;
    zak->nxOperDny[u"Datum"_s] = QDate(2025, 2, 3);
    // The period follows from the date as year and month.
    EXPECT_EQ(zak->nxOperDny[u"Uco"_s].asString(), u"202502"_s);
    zak->nxOperDny.post();
}

TEST_P(JobTemplateTest, CheckDateFillsTheJobsFormNote)
{
    // Stands in for the jobs form and keeps the latest lines it was given.
    struct Form : core::modules::tdmzak::JobNoteView
    {
        QStringList note;
        void showCheckNote(const QStringList &lines) override { note = lines; }
    } form;
    zak->setNoteView(&form);
    newJob();
    zak->fftZakH.edit();
    zak->fftZakH[u"DatKontr"_s] = QDateTime(QDate(2024, 4, 1), QTime(0, 0));
    ASSERT_EQ(form.note.size(), 2);
    EXPECT_TRUE(form.note[0].startsWith(u"Kontrola zakázky dne "_s));
    EXPECT_EQ(form.note[1], u"Kontrolovat : "_s);
    // Changing a date that is already set gives another first line than setting it for the first
    // time, and it also asks for what is to be checked.
    zak->fftZakH[u"DatKontr"_s] = QDateTime(QDate(2024, 4, 8), QTime(0, 0));
    EXPECT_TRUE(form.note[0].startsWith(u"Změna kontroly zakázky ze dne "_s));
    EXPECT_TRUE(prompt.lastText().startsWith(u"Doplňte co se má kontrolovat."_s));
    zak->fftZakH.post();
    // The form is local to this test while zak holds a pointer to it, so the pointer is withdrawn
    // before the form goes out of scope.
    zak->setNoteView(nullptr);
}

// Without this instantiation the tests above would be compiled but not run.
VELMARIS_INSTANTIATE_BACKENDS(JobTemplateTest);

} // namespace
