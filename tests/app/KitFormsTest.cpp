/*
 * Exercises list forms, pickers, field editors and navigator buttons on the datasets of the data
 * modules. Most tests put rows in the tables, build a form or an editor directly on a module's
 * dataset and then compare the dataset with what a query finds. Form, editor and test share one
 * cursor and one edit state, so a test can tell a value that was posted from one that only waits
 * in an open edit. Where a modal screen is involved, its callback is set up before the call that
 * shows it.
 */
#include "ScreenFixture.h"

#include "core/app/ScreenRegistry.h"
#include "core/data/Dataset.h"
#include "core/modules/TDM.h"
#include "core/modules/TDM2.h"
#include "core/modules/TDMLookUp.h"
#include "core/modules/TDMdiag.h"
#include "core/services/Money.h"
#include "machines/forms/TfrmCisBezpList.h"
#include "maintenance/WorkReportDefects.h"
#include "maintenance/forms/TfrmCisZavPrVyk.h"
#include "maintenance/forms/TfrmTypyOprav.h"
#include "maintenance/forms/TfrmVyberRok.h"
#include "shell/forms/WindowHost.h"
#include "ui/forms/DatasetGrid.h"
#include "ui/forms/DatasetNavigator.h"
#include "ui/forms/FieldEditor.h"
#include "ui/forms/GridPopupMenu.h"
#include "ui/forms/LookupPicker.h"
#include "ui/kit/NavigatorActions.h"

#include <QBuffer>
#include <QAbstractButton>
#include <QButtonGroup>
#include <QComboBox>
#include <QDoubleSpinBox>
#include <QDir>
#include <QDateEdit>
#include <QFile>
#include <QImage>
#include <QLineEdit>
#include <QPushButton>
#include <QSpinBox>

using namespace Qt::StringLiterals;

namespace {

using apptest::ScreenTest;

class KitFormsTest : public ScreenTest
{
protected:
    // Writes a small blue image to the test's folder and returns its path. The format is given
    // separately from the name, so the content does not hang on the file's extension.
    QString pictureFile(const QString &name, const char *format)
    {
        QImage image(4, 4, QImage::Format_RGB32);
        image.fill(Qt::blue);
        const QString path = folder.filePath(name);
        EXPECT_TRUE(image.save(path, format));
        return path;
    }
};

TEST_P(KitFormsTest, SafetySheetsHandBackTheTickedRowsOrTheCurrentOne)
{
    for (const QString &code : {u"BL1"_s, u"BL2"_s, u"BL3"_s})
        insertRow(u"CisBezpList"_s, {{u"KodBezpListu"_s, code}, {u"Nazev"_s, code}});
    machines::TfrmCisBezpList sheets(module<core::modules::TDM2>().nxCisBezpList, prompt, *registry,
                                     window.get());
    sheets.positionOn(u"BL2"_s);
    // With no row ticked, the answer falls back on the current row.
    EXPECT_EQ(sheets.chosenCodes(), QStringList{u"BL2"_s});

    for (const QString &code : {u"BL3"_s, u"BL1"_s}) {
        sheets.positionOn(code);
        sheets.grid()->ToggleRowSelection();
    }
    // The codes come back in the order of ticking, BL3 before BL1, not in code order. BL2, current
    // earlier but never ticked, is no longer among them.
    EXPECT_EQ(sheets.chosenCodes(), (QStringList{u"BL3"_s, u"BL1"_s}));
    EXPECT_EQ(sheets.dataset().field(u"KodBezpListu"_s).asString(), u"BL1"_s)
        << "the list stays where it stood";

    QAbstractItemModel &model = *sheets.grid()->model();
    const int code = sheets.grid()->columnOf(u"KodBezpListu"_s);
    sheets.grid()->setCurrentIndex(model.index(1, code));
    Q_EMIT sheets.grid()->recordDoubleClicked();
    // Accepting the dialog would have made the result non-zero.
    EXPECT_EQ(sheets.result(), 0) << "a double-click never chooses here";
}

TEST_P(KitFormsTest, APictogramIsStoredAsABitmapAndAnUnreadableFileKeepsTheOldOne)
{
    insertRow(u"CisBezpList"_s, {{u"KodBezpListu"_s, u"BL1"_s}});
    core::data::Dataset &sheets = module<core::modules::TDM2>().nxCisBezpList;
    machines::TfrmCisBezpList form(sheets, prompt, *registry, window.get());
    form.positionOn(u"BL1"_s);

    ASSERT_TRUE(form.loadPictogram(pictureFile(u"sign.jpeg"_s, "JPEG")));
    const QByteArray stored = db().scalar(u"SELECT Piktogram FROM CisBezpList"_s).toByteArray();
    // A BMP file begins with the letters BM, so the JPEG was converted on its way in and not
    // stored as it was read.
    EXPECT_TRUE(stored.startsWith("BM"));
    EXPECT_EQ(sheets.state(), core::data::Dataset::State::Browse) << "the row is posted";

    QFile broken(folder.filePath(u"broken.bmp"_s));
    ASSERT_TRUE(broken.open(QIODevice::WriteOnly));
    // The file has the right first two bytes but no header or pixels, so looking at the signature
    // alone is not enough to refuse it; the image has to be decoded.
    broken.write("BM but nothing else");
    broken.close();
    EXPECT_FALSE(form.loadPictogram(broken.fileName()));
    EXPECT_EQ(prompt.shown().size(), 1);
    // Comparing with the bytes read earlier shows that the failed load neither cleared nor
    // replaced the picture.
    EXPECT_EQ(db().scalar(u"SELECT Piktogram FROM CisBezpList"_s).toByteArray(), stored);
    EXPECT_FALSE(sheets.isEditing());
}

TEST_P(KitFormsTest, SafetySheetsKeepTheirSizePerWorkstation)
{
    core::data::Dataset &sheets = module<core::modules::TDM2>().nxCisBezpList;
    {
        // The inner block destroys the first form before the second is built, so the second can
        // get the new size only from what was stored.
        machines::TfrmCisBezpList form(sheets, prompt, *registry, window.get());
        EXPECT_EQ(form.size(), QSize(844, 606));
        form.resize(900, 700);
    }
    machines::TfrmCisBezpList again(sheets, prompt, *registry, window.get());
    EXPECT_EQ(again.size(), QSize(900, 700));
    // The restored size must not become the new minimum; the user can still shrink the form back
    // to 844 by 606.
    EXPECT_EQ(again.minimumSize(), QSize(844, 606));
}

TEST_P(KitFormsTest, SafetySheetsKeepTheGridLayoutPerUser)
{
    const auto nameWidth = [](QWidget &screen) {
        auto *grid = screen.findChild<ui::forms::DatasetGrid *>();
        return grid->columnWidth(grid->columnOf(u"Nazev"_s));
    };
    // Declared outside the callback because the width is needed again after the screen has closed.
    // Comparing with the first width plus 77 keeps the test free of any fixed default width.
    int before = 0;
    whenModalShows([&](QWidget &screen) {
        auto *grid = screen.findChild<ui::forms::DatasetGrid *>();
        before = nameWidth(screen);
        grid->setColumnWidth(grid->columnOf(u"Nazev"_s), before + 77);
    });
    window->menuAction(u"Bezpenostnlisty1"_s)->trigger();
    int after = 0;
    // The callback is set up anew for the second opening, which builds its grid from the stored
    // layout.
    whenModalShows([&](QWidget &screen) { after = nameWidth(screen); });
    window->menuAction(u"Bezpenostnlisty1"_s)->trigger();
    EXPECT_EQ(after, before + 77);
    EXPECT_TRUE(QDir(folder.filePath(u"Gridy/MASTER"_s)).exists()) << "under the user's own folder";
}

TEST_P(KitFormsTest, ThePeriodPickerOffersThisYearTheUserAndTodayAndAnswersHoweverItCloses)
{
    whenModalShows([](QWidget &screen) {
        auto &picker = static_cast<maintenance::TfrmVyberRok &>(screen);
        // The year, the user and the date are fixed values, so this relies on the fixture's own
        // date and logged user, not on the computer's clock.
        EXPECT_EQ(picker.rok()->value(), 2025);
        EXPECT_EQ(picker.rok()->minimum(), 2000);
        EXPECT_EQ(picker.rok()->maximum(), 2100);
        EXPECT_EQ(picker.vydal()->text(), u"Jana Správcová"_s);
        EXPECT_EQ(picker.dne()->date(), QDate(2025, 1, 3));
    });
    EXPECT_FALSE(window->shell().screens.open(u"TfrmVyberRok"_s)) << "closed without OK";

    struct Case
    {
        int choice;
        bool ok;
    };
    // Choice 2 runs both with OK and without it, as the answer must be the same either way.
    for (const Case &c : {Case{0, true}, Case{1, false}, Case{2, false}, Case{2, true}}) {
        SCOPED_TRACE(c.choice);
        maintenance::TfrmVyberRok picker(QDate(2025, 1, 3), u"X"_s, window.get());
        picker.showDateOfEntry();
        whenModalShows([&](QWidget &) {
            picker.dateChoice()->button(c.choice)->click();
            // Set in every case, so choices 0 and 1 also show that the other date is ignored
            // unless it is chosen.
            picker.otherDate()->setDate(QDate(2024, 12, 24));
            c.ok ? picker.accept() : picker.reject();
        });
        picker.exec();
        EXPECT_EQ(picker.choice().dateOfEntry, c.choice);
        // Indexed by the choice: 0 gives the first date passed to entryDate, 5 November 2024, 1
        // gives the second, 3 January 2025, and 2 gives the date typed in the picker, 24 December
        // 2024.
        const QDate expected[] = {QDate(2024, 11, 5), QDate(2025, 1, 3), QDate(2024, 12, 24)};
        EXPECT_EQ(picker.choice().entryDate(QDate(2024, 11, 5), QDate(2025, 1, 3)),
                  expected[c.choice]);
    }
}

TEST_P(KitFormsTest, AFieldEditorWritesThroughTheDatasetAndShowsARefusalOnce)
{
    insertRow(u"TypyPrace"_s, {{u"Typ"_s, u"SVA"_s}, {u"Nazev"_s, u"Svářeč"_s}});
    core::data::Dataset &types = module<core::modules::TDMdiag>().fftTypyPrace;
    types.open();
    // The handler is added to a field of the module's dataset, which outlives this test body's
    // locals, so it captures nothing.
    types.field(u"Nazev"_s).onValidate += [](core::data::Field &, const QVariant &value) {
        if (value.toString().startsWith(u'!'))
            throw core::data::DatasetError(u"Název nesmí začínat vykřičníkem."_s);
    };
    ui::forms::FieldEditor editor(types.field(u"Nazev"_s), prompt);
    ui::forms::FieldEditor code(types.field(u"Typ"_s), prompt);
    auto *name = qobject_cast<QLineEdit *>(editor.editor());
    ASSERT_TRUE(name);
    EXPECT_EQ(name->text(), u"Svářeč"_s);
    EXPECT_EQ(qobject_cast<QLineEdit *>(code.editor())->maxLength(), 3) << "the field's size";

    name->setText(u"!Svářeč"_s);
    // commit() turns the exception of the handler into a message and a false result; the error
    // does not reach the caller.
    EXPECT_FALSE(editor.commit());
    // The whole list of messages is compared, so a refusal shown twice would fail here.
    EXPECT_EQ(prompt.texts(), QStringList{u"Název nesmí začínat vykřičníkem."_s});
    EXPECT_EQ(name->text(), u"Svářeč"_s) << "the editor shows the field again";

    name->setText(u"Zámečník"_s);
    EXPECT_TRUE(editor.commit());
    // A successful commit only writes to the field and leaves the row in edit. Posting is left to
    // the caller, as the next line does.
    EXPECT_EQ(types.state(), core::data::Dataset::State::Edit);
    types.post();
    EXPECT_EQ(db().scalar(u"SELECT Nazev FROM TypyPrace"_s).toString(), u"Zámečník"_s);
}

TEST_P(KitFormsTest, MoneyAndLookUpEditorsWriteTheFieldsOwnValues)
{
    insertRow(u"TypOpr2"_s, {{u"Typ2"_s, u"ELE"_s}, {u"Nazev"_s, u"Elektro"_s}});
    insertRow(u"TypyPrace"_s, {{u"Typ"_s, u"SVA"_s}});
    insertRow(u"CisZavPrVyk"_s, {{u"Typ"_s, u"Z1"_s}});
    core::data::Dataset &types = module<core::modules::TDMdiag>().fftTypyPrace;
    core::data::Dataset &defects = module<core::modules::TDM2>().fftCisZavPrVyk;
    // The editors below work on the fields of the current row, so both datasets are opened first.
    types.open();
    defects.open();

    ui::forms::FieldEditor rate(types.field(u"HodSazba"_s), prompt);
    auto *number = qobject_cast<QDoubleSpinBox *>(rate.editor());
    ASSERT_TRUE(number);
    EXPECT_EQ(number->decimals(), 2);
    number->setValue(250.5);
    EXPECT_TRUE(rate.commit());
    types.post();
    // Compared as Money made from text, so the amount must be exactly 250.50 and not merely a near
    // floating-point value.
    EXPECT_EQ(types.field(u"HodSazba"_s).asMoney(), core::services::Money::fromString(u"250.50"_s));

    ui::forms::FieldEditor repairType(defects.field(u"TypOpr"_s), prompt);
    repairType.setLookup(module<core::modules::TDMLookUp>().nxTypOpr2, u"Typ2"_s, u"Nazev"_s);
    auto *combo = qobject_cast<QComboBox *>(repairType.editor());
    ASSERT_TRUE(combo);
    // TypOpr2 has a single row, yet it is item 1, so the list's rows start after item 0. The text
    // joins the key and the name.
    EXPECT_EQ(combo->itemText(1), u"ELE - Elektro"_s);
    combo->setCurrentIndex(1);
    EXPECT_TRUE(repairType.commit());
    defects.post();
    // Only the key is stored; the name in the combo text is for the user to read.
    EXPECT_EQ(db().scalar(u"SELECT TypOpr FROM CisZavPrVyk"_s).toString(), u"ELE"_s);
    EXPECT_TRUE(prompt.shown().isEmpty()) << prompt.texts().join(u'\n').toStdString();
}

TEST_P(KitFormsTest, NavigatorButtonsFollowTheDatasetsState)
{
    using Button = ui::kit::NavigatorActions::Button;
    core::data::Dataset &units = module<core::modules::TDMdiag>().nxCisDPH;
    ui::kit::NavigatorActions actions(units, prompt);
    EXPECT_FALSE(actions.enabled(Button::Insert)) << "closed";
    units.open();
    struct Case
    {
        const char *state;
        std::function<void()> reach;
        std::vector<Button> enabled;
    };
    // The steps build on one another and must stay in this order: the insert opens a new row, the
    // next step fills and posts that same row, and the last makes the dataset read-only while it
    // still stands on it.
    const Case cases[] = {
        {"empty", [] {}, {Button::Insert, Button::Refresh}},
        {"inserting", [&] { units.insert(); }, {Button::Delete, Button::Post, Button::Cancel}},
        {"on a record",
         [&] {
             units.field(u"DPH"_s).setValue(21.0);
             units.post();
         },
         {Button::Insert, Button::Delete, Button::Edit, Button::Refresh, Button::Next,
          Button::Last}},
        {"read-only",
         [&] { units.setReadOnly(true); },
         {Button::Refresh, Button::Next, Button::Last}},
    };
    for (const Case &c : cases) {
        SCOPED_TRACE(c.state);
        c.reach();
        for (const Button button : ui::kit::NavigatorActions::allButtons) {
            // A button missing from the case's list must be disabled, so each comparison works in
            // both directions.
            const bool expected =
                std::find(c.enabled.begin(), c.enabled.end(), button) != c.enabled.end();
            if (button == Button::First || button == Button::Prior || button == Button::Next
                || button == Button::Last)
                continue; // cursor ends follow the dataset's own bof and eof
            EXPECT_EQ(actions.enabled(button), expected) << int(button);
        }
    }
    // Read-only would disable Delete, so it is lifted before the press. The answer has to be
    // queued first because press() asks its question before it returns.
    units.setReadOnly(false);
    prompt.queueAnswer(core::Prompt::Answer::No);
    EXPECT_FALSE(actions.press(Button::Delete)) << "declined";
    EXPECT_EQ(count(u"CisDPH"_s), 1);
}

TEST_P(KitFormsTest, TheRepairTypeOfADefectIsSetOnlyWhenItNamesALevel)
{
    insertRow(u"CisZavPrVyk"_s, {{u"Typ"_s, u"Z1"_s}, {u"KamDoTypOpr"_s, u"TypOpr2"_s}});
    insertRow(u"CisZavPrVyk"_s, {{u"Typ"_s, u"Z2"_s}});
    core::data::Dataset &defects = module<core::modules::TDM2>().fftCisZavPrVyk;
    defects.open();
    // The dataset is still in browse here; takeRepairType puts it into edit itself. Z1 names
    // TypOpr2 as its level, so HYD is written.
    maintenance::WorkReportDefects::takeRepairType(defects, u"HYD"_s);
    EXPECT_EQ(defects.field(u"TypOpr"_s).asString(), u"HYD"_s);
    defects.post();
    defects.next();
    // Z2 names no level, so the same call leaves TypOpr null.
    maintenance::WorkReportDefects::takeRepairType(defects, u"HYD"_s);
    EXPECT_EQ(defects.state(), core::data::Dataset::State::Edit) << "put into edit all the same";
    EXPECT_TRUE(defects.field(u"TypOpr"_s).isNull());
    defects.cancel();
}

TEST_P(KitFormsTest, ADefectTakesItsRepairTypeFromTheRepairTypeListOnTheLevelItNames)
{
    insertRow(u"TypOpr2"_s, {{u"Typ2"_s, u"ELE"_s}, {u"Nazev"_s, u"Elektro"_s}});
    insertRow(u"TypOpr2"_s, {{u"Typ2"_s, u"HYD"_s}, {u"Nazev"_s, u"Hydraulika"_s}});
    // The level decides which page of the repair type list opens, here 2, and the code HYD decides
    // the row it starts on.
    insertRow(u"CisZavPrVyk"_s,
              {{u"Typ"_s, u"Z1"_s}, {u"KamDoTypOpr"_s, u"TypOpr2"_s}, {u"TypOpr"_s, u"HYD"_s}});
    core::data::Dataset &defects = module<core::modules::TDM2>().fftCisZavPrVyk;
    core::data::Dataset &level2 = module<core::modules::TDM2>().fftTypOpr2;
    maintenance::TfrmCisZavPrVyk list(defects, *context, window.get());
    list.positionOn(u"Z1"_s);

    QString positionedOn;
    whenModalShows([&](QWidget &modal) {
        auto &types = dynamic_cast<maintenance::TfrmTypyOprav &>(modal);
        EXPECT_EQ(types.activeLevel(), 2);
        // Copied while the list is open, since choosing another row afterwards moves the same
        // dataset.
        positionedOn = level2.field(u"Typ2"_s).asString();
        ui::forms::DatasetGrid *grid = types.grid(2);
        // The first row is ELE, not the HYD on which the list opened, so the choice below makes a
        // visible change.
        const QModelIndex first = grid->model()->index(0, grid->columnOf(u"Typ2"_s));
        grid->setCurrentIndex(first);
        Q_EMIT grid->rowDoubleClicked(0);
    });
    list.findChild<QPushButton *>(u"btnTypOpr"_s)->click();
    EXPECT_EQ(positionedOn, u"HYD"_s) << "the list stands on the defect's code";
    EXPECT_EQ(defects.state(), core::data::Dataset::State::Edit);
    EXPECT_EQ(defects.field(u"TypOpr"_s).asString(), u"ELE"_s);
    // The open edit holds ELE while the table still has HYD; the user can yet cancel the defect.
    EXPECT_EQ(db().scalar(u"SELECT TypOpr FROM CisZavPrVyk"_s).toString(), u"HYD"_s)
        << "not posted by the picker";
    // Drops ELE and brings back HYD, so the second half cannot pass on a value left over from the
    // first.
    defects.cancel();

    // Under the list opened from the menu a double-click does not choose; OK does.
    list.setOpenedFromMenu(true);
    whenModalShows([&](QWidget &modal) {
        auto &types = dynamic_cast<maintenance::TfrmTypyOprav &>(modal);
        ui::forms::DatasetGrid *grid = types.grid(2);
        grid->setCurrentIndex(grid->model()->index(0, grid->columnOf(u"Typ2"_s)));
        Q_EMIT grid->rowDoubleClicked(0);
        EXPECT_TRUE(types.isVisible());
        types.findChild<QPushButton *>(u"btnOK"_s)->click();
    });
    list.findChild<QPushButton *>(u"btnTypOpr"_s)->click();
    EXPECT_EQ(defects.field(u"TypOpr"_s).asString(), u"ELE"_s);
    defects.cancel();
}

TEST_P(KitFormsTest, TheDataLayerCreatesEveryModuleInItsOrderAndTheLookUpCopiesFollowTheLists)
{
    QStringList order;
    for (const auto &m : data->modules.all())
        order << QString::fromLatin1(typeid(*m).name());
    ASSERT_EQ(order.size(), 10);
    EXPECT_TRUE(order.last().contains(u"TDMLookUp"_s))
        << "the look-up copies come after the lists they copy";

    core::data::Dataset &copy = module<core::modules::TDMLookUp>().nxTyp1;
    // Opened before the new code exists, so findKey can succeed only if the post in the list also
    // reaches a copy that is already open.
    copy.open();
    core::data::Dataset &types = module<core::modules::TDM2>().fftTyp1;
    types.open();
    types.insert();
    types.field(u"Typ1"_s).setValue(u"LIS"_s);
    types.post();
    EXPECT_TRUE(copy.findKey({u"LIS"_s}))
        << "a code posted in a list is found by its look-ups at once";
}

// A help-desk installation lets only administrators save a register's list
// to a file; the popup of every register's list follows the logged user.
TEST_P(KitFormsTest, AHelpDeskInstallationOffersSavingAListToAFileToAdministratorsOnly)
{
    // An UPDATE on an empty table changes nothing, so a row is made first if there is none.
    if (count(u"Param"_s) == 0)
        db().exec(u"INSERT INTO Param (FormEditor) VALUES (?)"_s, {false});
    db().exec(u"UPDATE Param SET HelpDeskVer = ?"_s, {true});
    insertRow(u"Uis"_s, {{u"KODUIS"_s, 2}, {u"JMENOUIS"_s, u"PETR"_s}, {u"TypUIS"_s, 3}});
    // Tells whether the popup menu of the named grid offers the export to the logged user. A
    // missing grid is recorded as a failure and answers false, so a null pointer is never used.
    const auto offered = [](QWidget &screen, const QString &gridName) {
        auto *grid = screen.findChild<ui::forms::DatasetGrid *>(gridName);
        if (!grid) {
            ADD_FAILURE() << gridName.toStdString();
            return false;
        }
        // prepare() brings the menu's entries up to date, so it has to come before the visibility
        // is read; the menu itself need not pop up.
        grid->popupMenu()->prepare();
        return grid->popupMenu()->exportData->isVisible();
    };
    core::ScreenRegistry &screens = window->shell().screens;
    for (const auto &[user, administrator] : {std::pair{1, true}, std::pair{2, false}}) {
        // Changes the logged user within the running program, so both passes use the same window
        // and the popup must not keep the earlier user's rights.
        module<core::modules::TDM>().copyLoggedUser(user);
        for (const auto &[form, gridName] : {std::pair{u"TfrmStroje"_s, u"SMDBGrid3"_s},
                                             std::pair{u"TfrmHlaseni"_s, u"SMDBGrid8"_s}}) {
            SCOPED_TRACE(form.toStdString() + (administrator ? " administrator" : " user"));
            ASSERT_TRUE(screens.open(form));
            QWidget *shown = window->windowHost().openRegister(form);
            ASSERT_TRUE(shown);
            EXPECT_EQ(offered(*shown, gridName), administrator);
            // Closed so that the next user's pass does not start with this register still open.
            shown->close();
        }
        for (const auto &[form, gridName] : {std::pair{u"TfrmStupneUdrzby"_s, u"RxDBGrid2"_s},
                                             std::pair{u"TfrmPartneri"_s, u"SMDBGrid1"_s}}) {
            SCOPED_TRACE(form.toStdString() + (administrator ? " administrator" : " user"));
            // Starts as false, so a screen that never shows fails the administrator's pass.
            bool seen = false;
            whenModalShows([&, gridName](QWidget &shown) { seen = offered(shown, gridName); });
            screens.open(form);
            EXPECT_EQ(seen, administrator);
        }
    }
}

VELMARIS_INSTANTIATE_BACKENDS(KitFormsTest);

} // namespace
