#include "ScreenFixture.h"

#include "core/data/TableDataset.h"
#include "core/modules/TDM2.h"
#include "core/modules/TDMobj.h"
#include "purchasing/forms/FollowUpScreens.h"
#include "purchasing/forms/OrderApprovalTab.h"
#include "purchasing/forms/TfrmObjKodeslani.h"
#include "purchasing/forms/TfrmObjednavky.h"
#include "purchasing/forms/TfrmRadyObj.h"
#include "purchasing/forms/TfrmVyberRadyObj.h"
#include "purchasing/forms/TfrmVzorecCisObj.h"
#include "purchasing/orders/OrderSeriesChoice.h"
#include "shell/forms/TfrmMain.h"
#include "shell/jobs/JobOwners.h"
#include "ui/forms/DatasetGrid.h"
#include "ui/forms/DatasetNavigator.h"
#include "ui/forms/FieldEditor.h"
#include "ui/grid/GridColumn.h"
#include "ui/grid/GridColumns.h"

#include <QApplication>
#include <QCheckBox>
#include <QComboBox>
#include <QLineEdit>
#include <QPushButton>
#include <QRegularExpression>
#include <QTest>
#include <QToolButton>

#include <functional>

using namespace Qt::StringLiterals;

namespace {

using Answer = core::Prompt::Answer;
using Button = ui::forms::DatasetNavigator::Button;

// A new plant's purchasing as its first user sets it up: no series yet, one
// supplier.
class SeriesSetUpTest : public apptest::ScreenTest
{
protected:
    void SetUp() override
    {
        ScreenTest::SetUp();
        if (IsSkipped() || HasFatalFailure())
            return;
        db().exec(u"INSERT INTO Param (FormEditor, Currency) VALUES (?, ?)"_s, {false, u"Kč"_s});
        data->modules.context().registry = registry.get();
        insertRow(u"Partneri"_s, {{u"Nazev"_s, u"Dodavatel a.s."_s}, {u"Mesto"_s, u"Brno"_s}});
        supplier = db().scalar(u"SELECT MAX(Kod) FROM Partneri"_s).toInt();
    }

    core::modules::TDMobj &obj() { return module<core::modules::TDMobj>(); }

    // Types text into a cell of the current row as a user does: the cell's
    // editor opened, the text typed, Enter.
    static void typeCell(ui::forms::DatasetGrid &grid, const QString &field, const QString &text)
    {
        const QModelIndex cell = grid.model()->index(grid.dataset().recNo(), grid.columnOf(field));
        ASSERT_TRUE(cell.isValid()) << field.toStdString();
        grid.setCurrentIndex(cell);
        grid.edit(cell);
        QWidget *editor = grid.indexWidget(cell);
        ASSERT_TRUE(editor) << field.toStdString();
        auto *line = qobject_cast<QLineEdit *>(editor);
        if (!line)
            line = editor->findChild<QLineEdit *>();
        ASSERT_TRUE(line) << field.toStdString();
        line->selectAll();
        QTest::keyClicks(line, text);
        QTest::keyClick(line, Qt::Key_Return);
        QCoreApplication::sendPostedEvents();
    }

    // Ticks a check box cell of the current row with a click on it.
    static void tick(ui::forms::DatasetGrid &grid, const QString &field)
    {
        const QModelIndex cell = grid.model()->index(grid.dataset().recNo(), grid.columnOf(field));
        ASSERT_TRUE(cell.isValid()) << field.toStdString();
        grid.scrollTo(cell);
        QTest::mouseClick(grid.viewport(), Qt::LeftButton, {}, grid.visualRect(cell).center());
        EXPECT_TRUE(grid.dataset()[field].asBool()) << field.toStdString();
    }

    // The user picker of a grid's user column, answered with the logged user.
    void pickUser(ui::forms::DatasetGrid &grid, const QString &field)
    {
        whenModalShows([](QWidget &picker) {
            auto *ok = picker.findChild<QPushButton *>(u"btnOK"_s);
            ASSERT_TRUE(ok) << "the user picker's OK";
            ok->click();
        });
        grid.setCurrentIndex(grid.model()->index(grid.dataset().recNo(), grid.columnOf(field)));
        Q_EMIT grid.editButtonClicked(grid.logicalIndexOf(grid.columns().indexOfField(field)));
    }

    // Adds the series "Nakup" in the series editor and opens its formula,
    // which fill fills in and stores.
    void addSeriesWithFormula(purchasing::TfrmRadyObj &editor,
                              const std::function<void(purchasing::TfrmVzorecCisObj &)> &fill)
    {
        ui::forms::DatasetGrid *series = editor.findChild<ui::forms::DatasetGrid *>(u"SMDBGrid1"_s);
        ASSERT_TRUE(series);
        series->dataset().append();
        typeCell(*series, u"Nazev"_s, u"Nakup"_s);
        whenModalShows([&](QWidget &modal) {
            auto *formula = qobject_cast<purchasing::TfrmVzorecCisObj *>(&modal);
            ASSERT_TRUE(formula);
            fill(*formula);
        });
        Q_EMIT series->editButtonClicked(
            series->logicalIndexOf(series->columns().indexOfField(u"Vzorec"_s)));
    }

    int supplier = 0;
};

// The series editor makes a series numbered "OBJ-" with its running number,
// the logged user its issuer and sender and its one approver; his order
// takes the series' number, his sending approves it in his name (the
// approval tab ticks his row) and the notice's list offers it for sending.
TEST_P(SeriesSetUpTest, ANewSeriesNumbersApprovesAndHandsItsOrderToTheSender)
{
    openRegisterFromMenu(u"adyobjednvek1"_s, [&](QWidget &shown) {
        auto &editor = dynamic_cast<purchasing::TfrmRadyObj &>(shown);
        // The formula: the text "OBJ-", no date, no separators.
        addSeriesWithFormula(editor, [&](purchasing::TfrmVzorecCisObj &formula) {
            formula.activateWindow();
            ASSERT_TRUE(QTest::qWaitForWindowActive(&formula));
            auto *text = formula.findChild<ui::forms::FieldEditor *>(u"VzorText"_s);
            ASSERT_TRUE(text);
            auto *line = qobject_cast<QLineEdit *>(text->editor());
            ASSERT_TRUE(line);
            line->setFocus();
            line->selectAll();
            QTest::keyClick(line, Qt::Key_Delete);
            auto *dated = formula.findChild<ui::forms::FieldEditor *>(u"JeDatum"_s);
            ASSERT_TRUE(dated);
            auto *box = qobject_cast<QCheckBox *>(dated->editor());
            ASSERT_TRUE(box);
            box->click();
            // The empty separator is the last choice of each list.
            for (const QString &separator : {u"cbOddelovac1"_s, u"cbOddelovac2"_s}) {
                auto *choice = formula.findChild<QComboBox *>(separator);
                ASSERT_TRUE(choice) << separator.toStdString();
                choice->setFocus();
                QTest::keyClick(choice, Qt::Key_End);
            }
            line->setFocus();
            QTest::keyClicks(line, u"OBJ-"_s);
            prompt.queueAnswer(Answer::Yes);
            QTest::mouseClick(formula.findChild<QPushButton *>(u"BitBtn1"_s), Qt::LeftButton);
        });
        EXPECT_EQ(db().scalar(u"SELECT Vzorec FROM RadyObj"_s).toString(), u"OBJ-nnnnn"_s)
            << prompt.texts().join(u'\n').toStdString();

        auto *users = editor.findChild<ui::forms::DatasetGrid *>(u"SMDBGrid2"_s);
        ASSERT_TRUE(users);
        pickUser(*users, u"Uzivatel"_s);
        tick(*users, u"JeVyst"_s);
        tick(*users, u"JeOdesPoSchv"_s);
        users->dataset().post();
        auto *approvers = editor.findChild<ui::forms::DatasetGrid *>(u"SMDBGrid3"_s);
        ASSERT_TRUE(approvers);
        pickUser(*approvers, u"SchUis"_s);
        approvers->dataset().post();
    });
    ASSERT_EQ(count(u"RadyObj"_s), 1);

    // The order, in the one series at once: its number from the series' formula.
    qint64 order = 0;
    openRegisterFromMenu(u"Objednvky1"_s, [&](QWidget &shown) {
        auto *form = qobject_cast<purchasing::TfrmObjednavky *>(&shown);
        ASSERT_TRUE(form);
        whenModalShows([this](QWidget &partners) {
            ASSERT_TRUE(module<core::modules::TDM2>().fftPartneri.locate(u"Kod"_s, {supplier}));
            ASSERT_TRUE(QMetaObject::invokeMethod(&partners, "accept"));
        });
        form->fullNavigator()->button(Button::Insert)->click();
        // The partner chosen, the order is stored with its number.
        core::data::TableDataset &orders = obj().fftObjH;
        order = orders[u"CisObj"_s].value().toLongLong();
        EXPECT_EQ(orders[u"PCisObj"_s].asString(), u"OBJ-1"_s);
        orders.edit();
        orders[u"SchvalitDo"_s] = QDateTime(QDate(2025, 1, 10), QTime(0, 0));
        form->fullNavigator()->button(Button::Post)->click();

        // Sent, and approved by its writer, the only approver.
        form->DBEdit12Change();
        ASSERT_TRUE(form->sendButton()->isEnabled());
        prompt.clear();
        prompt.queueAnswer(Answer::Yes);
        prompt.queueAnswer(Answer::Yes);
        form->sendButton()->click();
        EXPECT_TRUE(orders[u"JeSchvaleno"_s].asBool()) << prompt.texts().join(u'\n').toStdString();
        ui::forms::DatasetGrid *approval = form->approvalTab()->grid();
        const QModelIndex approved = approval->model()->index(0, approval->columnOf(u"JeSchv"_s));
        EXPECT_EQ(approval->model()->data(approved, Qt::CheckStateRole).toInt(), Qt::Checked)
            << "the writer's row is ticked as approved";
    });
    EXPECT_EQ(db().scalar(u"SELECT PCisObj FROM ObjH WHERE CisObj = ?"_s, {order}).toString(),
              u"OBJ-1"_s);

    // The notice's list shows the approved order to its sender.
    EXPECT_TRUE(db().scalar(u"SELECT JeObjNaOdes FROM Uis WHERE KODUIS = 1"_s).toBool());
    shell::jobs::JobOwners owners;
    purchasing::attachOrdersToSend(owners, window->shell().screens, *context, *window);
    QList<qint64> listed;
    whenModalShows([&](QWidget &shown) {
        auto *list = qobject_cast<purchasing::TfrmObjKodeslani *>(&shown);
        ASSERT_TRUE(list);
        core::data::Dataset &rows = list->grid()->dataset();
        for (rows.first(); !rows.eof(); rows.next())
            listed.append(rows[u"CisObj"_s].value().toLongLong());
    });
    owners.showOrdersToSend();
    EXPECT_EQ(listed, QList<qint64>{order});
}

// The series' text typed into the formula and stored with "Uložit" while
// the text's editor keeps the focus (the button pressed without moving it, in
// a window that is not the active one) numbers the series' orders.
TEST_P(SeriesSetUpTest, TheFormulasTextIsStoredThoughItsEditorKeepsTheFocus)
{
    openRegisterFromMenu(u"adyobjednvek1"_s, [&](QWidget &shown) {
        auto &editor = dynamic_cast<purchasing::TfrmRadyObj &>(shown);
        addSeriesWithFormula(editor, [&](purchasing::TfrmVzorecCisObj &formula) {
            auto *text = formula.findChild<ui::forms::FieldEditor *>(u"VzorText"_s);
            ASSERT_TRUE(text);
            auto *line = qobject_cast<QLineEdit *>(text->editor());
            ASSERT_TRUE(line);
            line->selectAll();
            QTest::keyClick(line, Qt::Key_Delete);
            QTest::keyClicks(line, u"OBJ-"_s);
            prompt.queueAnswer(Answer::Yes);
            formula.findChild<QPushButton *>(u"BitBtn1"_s)->click();
        });
    });
    EXPECT_EQ(db().scalar(u"SELECT VzorText FROM RadyObj"_s).toString(), u"OBJ-"_s)
        << prompt.texts().join(u'\n').toStdString();
    EXPECT_TRUE(db().scalar(u"SELECT Vzorec FROM RadyObj"_s).toString().startsWith(u"OBJ-"_s));
    const int id = db().scalar(u"SELECT ID FROM RadyObj"_s).toInt();
    EXPECT_TRUE(obj().PriradIntCisObj(id).startsWith(u"OBJ-"_s))
        << obj().PriradIntCisObj(id).toStdString();
}

// The series' description is laid out under the list of series, not over
// its first columns.
TEST_P(SeriesSetUpTest, TheSeriesDescriptionStandsUnderTheList)
{
    openRegisterFromMenu(u"adyobjednvek1"_s, [&](QWidget &shown) {
        auto *memo = shown.findChild<ui::forms::FieldEditor *>(u"DBMemo1"_s);
        auto *series = shown.findChild<ui::forms::DatasetGrid *>(u"SMDBGrid1"_s);
        ASSERT_TRUE(memo);
        ASSERT_TRUE(series);
        const QRect description(memo->mapTo(&shown, QPoint()), memo->size());
        const QRect list(series->mapTo(&shown, QPoint()), series->size());
        EXPECT_TRUE(memo->isVisible());
        EXPECT_GT(description.top(), list.bottom());
    });
}

// Every column the order and enquiry forms' lists offer in their layout
// editor, shown or not, carries a title, not its field's stored name.
TEST_P(SeriesSetUpTest, TheOrderAndEnquiryFormsOfferEveryColumnUnderATitle)
{
    addOrderSeries(u"Nákup"_s);
    // A stored name: one word with a capital or a digit inside it ("ID", an
    // abbreviation in capitals, is a word).
    static const QRegularExpression storedName(u"^[A-Za-z][a-z0-9]*[A-Z0-9][A-Za-z0-9]*\\??$"_s);
    for (const QString &item : {u"Objednvky1"_s, u"Poptvky1"_s}) {
        SCOPED_TRACE(item.toStdString());
        openRegisterFromMenu(item, [&](QWidget &shown) {
            QStringList untitled;
            for (auto *grid : shown.findChildren<ui::forms::DatasetGrid *>())
                for (const ui::grid::GridColumn &column : grid->columns())
                    if (column.title.compare(column.fieldName, Qt::CaseInsensitive) == 0
                        && storedName.match(column.title).hasMatch()
                        && column.title != column.title.toUpper())
                        untitled << grid->objectName() + u'.' + column.fieldName;
            EXPECT_TRUE(untitled.isEmpty()) << untitled.join(u' ').toStdString();
        });
    }
}

VELMARIS_INSTANTIATE_BACKENDS(SeriesSetUpTest);

} // namespace
