/*
 * Opens the TypHlas and CisTypRes lists as a user does from the menu, or as a calling form does
 * through a picker, and checks what is left in the database afterwards. SetUp puts two rows in
 * each table; each body then acts in a callback that receives the shown screen. The datasets live
 * in the modules and outlast the screens, so read-only, filtered and open are states that one
 * opening could pass on to the next, and the tests look at them after closing too.
 */
#include "ScreenFixture.h"

#include "admin/users/RegistryPicker.h"
#include "core/data/Dataset.h"
#include "core/modules/TDM.h"
#include "core/modules/TDMdiag.h"
#include "failures/forms/ReportTypeList.h"
#include "ui/filters/FilterServices.h"
#include "ui/forms/DatasetGrid.h"
#include "ui/forms/GridColours.h"
#include "ui/forms/StoredColourCombo.h"
#include "ui/grid/GridColumns.h"

#include <QAction>
#include <QPushButton>

using namespace Qt::StringLiterals;

namespace {

using apptest::ScreenTest;

class FailureTypeListsTest : public ScreenTest
{
protected:
    void SetUp() override
    {
        ScreenTest::SetUp();
        // A skip in the base SetUp only returns from that function. Without this check the lines
        // below would go on to use a window and a context that the base may not have made.
        if (IsSkipped())
            return;
        // The lists' filter dialogs, as the program gives them.
        filterServices.names = &window->shell().storedFilterNames;
        context->services.set<ui::filters::FilterServices>(&filterServices);
        insertRow(u"TypHlas"_s, {{u"Typ"_s, u"PORUCHA"_s}, {u"Nazev"_s, u"Porucha"_s}});
        insertRow(u"TypHlas"_s, {{u"Typ"_s, u"DOTAZ"_s}, {u"Nazev"_s, u"Dotaz"_s}});
        insertRow(u"CisTypRes"_s, {{u"Typ"_s, u"A"_s}, {u"Nazev"_s, u"Oprava"_s}});
        insertRow(u"CisTypRes"_s, {{u"Typ"_s, u"B"_s}, {u"Nazev"_s, u"Jiné"_s}});
    }

    // Passed on by address in SetUp, so it has to be a member: a local there would be gone before
    // a test opens its first list.
    ui::filters::FilterServices filterServices;

    static failures::ReportTypeList &list(QWidget &screen)
    {
        // The cast to a reference throws std::bad_cast when another kind of screen is shown, so a
        // wrong screen fails the test at once.
        return dynamic_cast<failures::ReportTypeList &>(screen);
    }
    static ui::forms::DatasetGrid &grid(QWidget &screen) { return *list(screen).grid(); }

    // Makes the cell of the current row in the field's column current, as a
    // click on it does.
    static void goToCell(QWidget &screen, const QString &field)
    {
        ui::forms::DatasetGrid &g = grid(screen);
        // recNo() is used directly as the model row, so it has to count from zero as the grid's
        // rows do.
        const QModelIndex index = g.model()->index(g.dataset().recNo(), g.columnOf(field));
        g.setCurrentIndex(index);
    }
};

TEST_P(FailureTypeListsTest, FromTheMenuTheTypesAreEditedWithTheirColours)
{
    openFromMenu(u"Typyhlen1"_s, [&](QWidget &screen) {
        EXPECT_EQ(screen.objectName(), u"TfrmTypHlas"_s);
        core::data::Dataset &types = list(screen).dataset();
        EXPECT_FALSE(types.isReadOnly());
        ASSERT_TRUE(types.locate(u"Typ"_s, {u"PORUCHA"_s}));
        // A colour box shows only over the current cell, so the cell is made current before the
        // box is checked. The box of ColorF then stays hidden.
        goToCell(screen, u"Color"_s);
        ui::forms::StoredColourCombo *box = list(screen).colourBox(u"Color"_s);
        ASSERT_TRUE(box);
        EXPECT_TRUE(box->isVisible()) << "over the colour cell";
        EXPECT_FALSE(list(screen).colourBox(u"ColorF"_s)->isVisible());
        // The signal stands in for the user's choice. Red is in the low byte of a stored colour,
        // so 0x0000FF is red here, while a QRgb with that value would be blue.
        Q_EMIT box->colourChosen(0x0000FF);

        // The cell shows only its colour; an empty one the tooltip colour.
        ui::forms::DatasetGrid &g = grid(screen);
        // The row is read from the dataset on each call, so after the next locate the same lambda
        // answers for DOTAZ instead of PORUCHA.
        const auto shownColour = [&](int role) {
            return g.model()->index(types.recNo(), g.columnOf(u"Color"_s)).data(role).value<QColor>();
        };
        EXPECT_EQ(shownColour(Qt::BackgroundRole), QColor(Qt::red));
        EXPECT_EQ(shownColour(Qt::ForegroundRole), QColor(Qt::red));
        ASSERT_TRUE(types.locate(u"Typ"_s, {u"DOTAZ"_s}));
        // The literal is above the largest qint32, hence the cast. The expected colour is worked
        // out from the grid's own palette, so the check does not depend on the desktop's colours.
        EXPECT_EQ(shownColour(Qt::BackgroundRole),
                  ui::forms::gridColour(qint32(0xFF000018), g.palette()));

        // A double-click does not close an editor.
        Q_EMIT g.rowDoubleClicked(types.recNo());
        EXPECT_TRUE(screen.isVisible());
        list(screen).okButton()->click();
    });
    // The test never calls post() itself, so finding the colour with a separate query shows that
    // the list has posted the edit.
    EXPECT_EQ(context->connection.scalar(u"SELECT Color FROM TypHlas WHERE Typ = 'PORUCHA'"_s).toInt(),
              0x0000FF);
    EXPECT_FALSE(module<core::modules::TDMdiag>().fftTypHlas.isActive())
        << "the editor closes the list";
    EXPECT_TRUE(prompt.shown().isEmpty()) << prompt.texts().join(u'\n').toStdString();
}

TEST_P(FailureTypeListsTest, ACallerPicksFromAReadOnlyList)
{
    core::data::Dataset &param = module<core::modules::TDM>().fftParam;
    param.open();
    const admin::users::RegistryPicker picker{
        u"TypHlasProPrevenci"_s, u"TfrmTypHlas"_s,
        [this] { return &module<core::modules::TDMdiag>().fftTypHlas; }, u"Typ"_s, u"Typ"_s};
    // Set up before pick(), because the list is shown and closed within that call.
    whenModalShows([&](QWidget &screen) {
        core::data::Dataset &types = list(screen).dataset();
        EXPECT_TRUE(types.isReadOnly());
        ASSERT_TRUE(types.locate(u"Typ"_s, {u"DOTAZ"_s}));
        // A double-click chooses in a picker.
        Q_EMIT grid(screen).rowDoubleClicked(types.recNo());
    });
    ASSERT_TRUE(picker.pick(window->shell().screens, param));
    EXPECT_EQ(context->connection.scalar(u"SELECT TypHlasProPrevenci FROM Param"_s).toString(),
              u"DOTAZ"_s);

    // The same user edits the list from the menu.
    openFromMenu(u"Typyhlen1"_s, [&](QWidget &screen) {
        // Both openings use the same fftTypHlas, so the read-only state from the picker must not
        // remain when the menu opens it for editing.
        EXPECT_FALSE(list(screen).dataset().isReadOnly());
        EXPECT_FALSE(list(screen).colourBox(u"Color"_s)->isVisible());
    });
}

TEST_P(FailureTypeListsTest, TheUsersInputFilterHoldsWhileTheListIsOpen)
{
    const int user = module<core::modules::TDM>().loggedUserCode();
    // The filter is stored for the logged user and the CisTypRes list. Of the rows A and B it lets
    // only A through, hence the count of 1 below.
    insertRow(u"UISFiltr"_s, {{u"User"_s, user},
                              {u"File"_s, u"CisTypRes"_s},
                              {u"JeVstupni"_s, true},
                              {u"Popis"_s, u"bez B"_s},
                              {u"Filter"_s, u"Typ <> 'B'"_s}});
    openFromMenu(u"Typyeenhlen1"_s, [&](QWidget &screen) {
        EXPECT_EQ(screen.objectName(), u"TfrmCisTypRes"_s);
        core::data::Dataset &types = list(screen).dataset();
        EXPECT_TRUE(list(screen).filterButton()->isChecked());
        EXPECT_EQ(types.recordCount(), 1);
        goToCell(screen, u"ColorPoKontrolaDneF"_s);
        Q_EMIT list(screen).colourBox(u"ColorPoKontrolaDneF"_s)->colourChosen(0x00FF00);
        list(screen).okButton()->click();
    });
    core::data::Dataset &types = module<core::modules::TDMdiag>().fftCisTypRes;
    // The filter was put on the module's shared dataset, so closing the list has to take it off.
    // Unlike fftTypHlas, this dataset stays open.
    EXPECT_FALSE(types.isFiltered()) << "the next user sees every row";
    EXPECT_TRUE(types.isActive());
    EXPECT_EQ(context->connection
                  .scalar(u"SELECT ColorPoKontrolaDneF FROM CisTypRes WHERE Typ = 'A'"_s)
                  .toInt(),
              0x00FF00);

    // Without a stored input filter the whole list shows and the lamp is off.
    context->connection.exec(u"DELETE FROM UISFiltr"_s);
    openFromMenu(u"Typyeenhlen1"_s, [&](QWidget &screen) {
        EXPECT_FALSE(list(screen).filterButton()->isChecked());
        EXPECT_EQ(list(screen).dataset().recordCount(), 2);
    });
}

// The TEST_P bodies run only for an instantiated suite; without this line none of the above would
// run.
VELMARIS_INSTANTIATE_BACKENDS(FailureTypeListsTest);

} // namespace
