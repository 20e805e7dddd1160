/*
 * Opens the machine rights and saved filter screens from the main menu, works their buttons and
 * grids, and checks the outcome in the database, the prompts or the printed PDF. SetUp gives every
 * test users 7 and 8, and each test adds the filter rows it needs before opening its screen. What
 * the screens do depends on two separate things, the current row and the ticked rows of the user
 * grid, so the order of locating, ticking and clicking matters. Several results are read after the
 * screen has closed, straight from the tables.
 */
#include "PdfText.h"
#include "ScreenFixture.h"

#include "admin/users/forms/TfrmManazFiltr.h"
#include "admin/users/forms/TfrmStrojeRights.h"
#include "ui/forms/DatasetGrid.h"

#include <QAction>
#include <QCheckBox>
#include <QComboBox>
#include <QLabel>
#include <QPlainTextEdit>
#include <QMenu>
#include <QPushButton>
#include <QTabWidget>
#include <QToolButton>

using namespace Qt::StringLiterals;

namespace {

class UserScreensTest : public apptest::ScreenTest
{
protected:
    void SetUp() override
    {
        ScreenTest::SetUp();
        if (IsSkipped())
            return;
        // The logins are built from the codes, "u7" and "u8"; the grid title and the printed group
        // headings are later checked against them.
        for (const auto &[code, name] : {std::pair{7, u"Jan Novák"_s}, {8, u"Eva Malá"_s}})
            insertRow(u"Uis"_s,
                      {{u"KODUIS"_s, code},
                       {u"JMENOUIS"_s, QString(u"u"_s + QString::number(code))},
                       {u"CELEJMENO"_s, name},
                       {u"TypUIS"_s, 2}});
    }

    QString filterOf(int code)
    {
        return db()
            .scalar(u"SELECT Filtr FROM UiStRightFiltry WHERE KODUIS = ?"_s, {code})
            .toString();
    }

    // Ticks by bookmark, which is apart from the current row that locate() sets. An empty dataset
    // ticks nothing.
    static void tickAll(ui::forms::DatasetGrid *grid)
    {
        for (int row = 0; row < grid->dataset().recordCount(); ++row)
            grid->SelectedRows().select(grid->dataset().bookmarkAt(row));
    }
};

TEST_P(UserScreensTest, MachineRightsFromTheMenuGiveFiltersAndTestThem)
{
    // Only user 8 starts with a filter row, so the first assignment to user 7 has to create one.
    insertRow(u"UiStRightFiltry"_s, {{u"KODUIS"_s, 8}, {u"Filtr"_s, u"JeStop = True"_s}});
    openFromMenu(u"Prvapstupukestrojm1"_s, [&](QWidget &screen) {
        auto &form = dynamic_cast<admin::users::TfrmStrojeRights &>(screen);
        EXPECT_FALSE(form.quoteAction()->isVisible()); // no installation named in the settings
        // Nothing ticked: the selected user is the one meant.
        ASSERT_TRUE(form.usersGrid()->dataset().locate(u"KODUIS"_s, {7}));
        // Drops whatever opening the screen may have prompted, so that the check below concerns
        // this click alone.
        prompt.clear();
        form.allButton()->click();
        EXPECT_FALSE(prompt.texts().contains(u"Vyberte uživatele!"_s));
        EXPECT_EQ(filterOf(7), u"EvidCislo is not null"_s);
        EXPECT_EQ(filterOf(8), u"JeStop = True"_s)
            << "a user neither ticked nor selected keeps his";
        // Now both users are ticked, and the second click overwrites user 8's "JeStop = True" as
        // well.
        tickAll(form.usersGrid());
        form.allButton()->click();
        EXPECT_EQ(form.filterMemo()->toPlainText(), u"EvidCislo is not null"_s);

        // The template is Eva's filter before the all-machines assignment: set it back first.
        db().exec(u"UPDATE UiStRightFiltry SET Filtr = 'JeStop = True' WHERE KODUIS = 8"_s);
        // The entry is picked by user code 8, not by position. Without the reset above, the
        // template would hand out "EvidCislo is not null", which user 7 already has.
        form.templateBox()->setCurrentIndex(form.templateBox()->findData(8));
        prompt.queueAnswer(core::Prompt::Answer::Yes);
        form.templateButton()->click();
        form.testAction()->trigger();
        form.hideOutOfService()->setChecked(true);
    });
    EXPECT_EQ(filterOf(7), u"JeStop = True"_s);
    // QString() equals an empty string as well as a null one, so either counts as no plan filter.
    EXPECT_EQ(db().scalar(u"SELECT FiltrPlan FROM UiStRightFiltry WHERE KODUIS = 7"_s).toString(),
              QString()); // the plan lacks the field
    EXPECT_TRUE(db().scalar(u"SELECT StrojeRights FROM UisParam WHERE KodUIS = 7"_s).toBool());
    EXPECT_TRUE(db().scalar(u"SELECT AutoMimoProvoz FROM Param"_s).toBool());
}

TEST_P(UserScreensTest, MachinesTabShowsWhatTheUsersFilterLetsThemSeeAndWritesNothing)
{
    for (const auto &[evid, name] :
         {std::pair{u"L-01"_s, u"Lis velký"_s}, {u"L-02"_s, u"LIS malý"_s}, {u"V-01"_s, u"Vrtačka"_s}})
        insertRow(u"Stroje"_s, {{u"EvidCislo"_s, evid}, {u"Nazev"_s, name}});
    // With case ignored and the trailing * allowed to match partially, "lis*" takes "Lis velký"
    // and "LIS malý" but not "Vrtačka", hence L-01 and L-02 below.
    insertRow(u"UiStRightFiltry"_s, {{u"KODUIS"_s, 7},
                                     {u"Filtr"_s, u"Nazev = 'lis*'"_s},
                                     {u"CaseInsensitive"_s, true},
                                     {u"NoPartialCompare"_s, false}});
    insertRow(u"UiStRightFiltry"_s, {{u"KODUIS"_s, 8}, {u"Filtr"_s, u"EvidCislo = 'V-01'"_s}});
    // One sum over both tables: a row that the preview adds for a user in either of them raises
    // it. It counts rows and does not look at their values.
    const auto rowsWritten = [&] {
        return db()
            .scalar(u"SELECT (SELECT COUNT(*) FROM UiStRightFiltry) + (SELECT COUNT(*) FROM "
                    u"UisParam)"_s)
            .toInt();
    };
    const int before = rowsWritten();
    openFromMenu(u"Prvapstupukestrojm1"_s, [&](QWidget &screen) {
        auto &form = dynamic_cast<admin::users::TfrmStrojeRights &>(screen);
        core::data::Dataset &users = form.usersGrid()->dataset();
        core::data::Dataset &machines = form.machinesGrid()->dataset();
        // Goes through tab 0 each time, because setting a tab that is already current signals no
        // change and the machines would not be read again for the newly located user. A closed
        // machine dataset gives an empty list.
        const auto previewOf = [&](int code) {
            form.tabs()->setCurrentIndex(0);
            users.locate(u"KODUIS"_s, {code});
            form.tabs()->setCurrentIndex(1);
            QStringList shown;
            if (machines.isActive())
                for (machines.first(); !machines.eof(); machines.next())
                    shown << machines.field(u"EvidCislo"_s).asString();
            return shown;
        };
        EXPECT_EQ(previewOf(7), (QStringList{u"L-01"_s, u"L-02"_s}));
        EXPECT_EQ(form.machinesTitle()->text(), u"[7] u7 - Jan Novák"_s);
        EXPECT_EQ(previewOf(8), QStringList{u"V-01"_s});
        db().exec(u"UPDATE UiStRightFiltry SET Filtr = NULL WHERE KODUIS = 8"_s);
        EXPECT_TRUE(previewOf(8).isEmpty());
        // An empty preview could also mean that no machine matched; this tells that the list was
        // not opened at all for a user without a filter.
        EXPECT_FALSE(machines.isActive());
        // A filter the machines do not take shows its error and no machines.
        db().exec(u"UPDATE UiStRightFiltry SET Filtr = 'NoSuchField = 1' WHERE KODUIS = 7"_s);
        EXPECT_TRUE(previewOf(7).isEmpty());
        EXPECT_FALSE(prompt.lastText().isEmpty());
        form.tabs()->setCurrentIndex(0);
        EXPECT_FALSE(machines.isActive()); // read only while its tab is shown
    });
    EXPECT_EQ(rowsWritten(), before);
}

TEST_P(UserScreensTest, SavedFilterManagerFromTheMenuGivesAndDeletesCopies)
{
    for (const auto &[user, text] : {std::pair{7, u"A"_s}, {8, u"B"_s}})
        insertRow(u"UISFiltr"_s,
                  {{u"Cis"_s, 40},
                   {u"User"_s, user},
                   {u"File"_s, u"Stroje"_s},
                   {u"Popis"_s, u"f"_s},
                   {u"Filter"_s, text}});
    openFromMenu(u"Manaeruivatelskchfiltr1"_s, [&](QWidget &screen) {
        auto &form = dynamic_cast<admin::users::TfrmManazFiltr &>(screen);
        // Both rows share number 40, so two grid rows show that the text counts too when filters
        // are brought together.
        ASSERT_EQ(form.filterGrid()->dataset().recordCount(), 2); // one number, two texts
        form.lockButton()->click();
        // One filter row and all users are ticked before the add button is clicked, as it works
        // from both selections.
        form.filterGrid()->SelectedRows().select(form.filterGrid()->dataset().bookmarkAt(0));
        tickAll(form.usersGrid());
        form.addButton()->click();
        form.filterGrid()->SelectedRows().select(form.filterGrid()->dataset().bookmarkAt(1));
        prompt.queueAnswer(core::Prompt::Answer::Yes);
        form.deleteButton()->click();
    });
    const QString user = db().dialect().identifier(u"User"_s);
    // Compares the locked rows with all rows of number 40 instead of a fixed figure, so the copies
    // made after locking must be locked too, however many there are.
    EXPECT_EQ(db().scalar(u"SELECT COUNT(*) FROM UISFiltr WHERE Cis = 40 AND Zamek = ?"_s, {true})
                  .toInt(),
              db().scalar(u"SELECT COUNT(*) FROM UISFiltr WHERE Cis = 40"_s).toInt());
    EXPECT_EQ(db().scalar(u"SELECT COUNT(*) FROM UISFiltr WHERE Filter = 'B'"_s).toInt(), 0);
    // Text A began as user 7's single row, so two or more prove that a copy was given. The bound
    // leaves open whether user 7 received another.
    EXPECT_GE(db().scalar(u"SELECT COUNT(*) FROM UISFiltr WHERE Filter = 'A'"_s).toInt(), 2);
}

TEST_P(UserScreensTest, SavedFiltersPrintGroupedByTheirUsers)
{
    for (const auto &[user, cis, text] :
         {std::tuple{7, 40, u"JeStop = True"_s}, {8, 41, u"Nazev = 'Lis'"_s}})
        insertRow(u"UISFiltr"_s,
                  {{u"Cis"_s, cis},
                   {u"User"_s, user},
                   {u"File"_s, u"Stroje"_s},
                   {u"Popis"_s, QString(u"vzor "_s + QString::number(cis))},
                   {u"Filter"_s, text}});
    openFromMenu(u"Manaeruivatelskchfiltr1"_s, [&](QWidget &screen) {
        auto &form = dynamic_cast<admin::users::TfrmManazFiltr &>(screen);
        ASSERT_TRUE(form.printButton()->isEnabled());
        form.printButton()->menu()->findChild<QAction *>(u"mniUISfiltr"_s)->trigger();
    });
    const QString words = reportingtest::PdfText(printFile).words();
    EXPECT_TRUE(words.contains(u"Uživatelské"_s)) << words.toStdString(); // "filtry" comes with a ligature
    const qsizetype jan = words.indexOf(u"u7 Jan Novák"_s);
    const qsizetype eva = words.indexOf(u"u8 Eva Malá"_s);
    // These must stop the test: indexOf gives -1 for a missing text, and with -1 as the heading's
    // position the comparisons below would pass for a filter printed anywhere.
    ASSERT_GE(jan, 0) << words.toStdString();
    ASSERT_GT(eva, jan) << words.toStdString();
    EXPECT_GT(words.indexOf(u"vzor 40"_s), jan);
    EXPECT_GT(words.indexOf(u"vzor 41"_s), eva);
    EXPECT_TRUE(words.contains(u"JeStop = True"_s));
}

VELMARIS_INSTANTIATE_BACKENDS(UserScreensTest);

} // namespace
