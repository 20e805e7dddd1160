/*
 * Exercises the extra tools of the order form: the enlarged rows view, the import from a DBF file,
 * the service fills, the job item and the run-time form designer. The tests mostly act as a user
 * would, by making an order current, queuing the answer to a question and triggering a button or
 * menu action. They then compare the form's state with what the database holds, because a tool has
 * to get both right. File choice and prompts are answered by the test, and the fixture's helpers
 * write the input files and read back the stored rows and headers.
 */
#include "OrderFixture.h"

#include "core/modules/TDM.h"
#include "purchasing/forms/OrderMoreRows.h"
#include "purchasing/forms/OrderServiceTools.h"
#include "purchasing/orders/OrderRegisterDeclaration.h"
#include "purchasing/orders/OrderServiceFills.h"
#include "ui/forms/DatasetGrid.h"
#include "ui/forms/GridPopupMenu.h"
#include "ui/forms/RegisterWindow.h"
#include "ui/forms/ScreenDesigner.h"
#include "ui/forms/TfrmFormCaption.h"
#include "ui/overrides/DesignOverlay.h"

#include <QAction>
#include <QFile>
#include <QMenu>
#include <QPushButton>
#include <QSqlQuery>
#include <QTabWidget>
#include <QTemporaryDir>

#include <shapefil.h>

using namespace Qt::StringLiterals;
using Answer = core::Prompt::Answer;

namespace {

// Adds writing a DBF file and reading rows and headers straight from the database, past the form's
// datasets.
class OrderToolsTest : public purchasingtest::OrderScreenTest
{
protected:
    // A column of a test file: its name and whether it holds numbers.
    struct Column
    {
        // DBF field names hold at most ten characters, so the names given here must fit within
        // that.
        const char *name;
        bool number;
    };

    // A dBASE file of the records given as texts; an empty value is null.
    QString writeDbf(const std::vector<Column> &columns, const QList<QStringList> &records)
    {
        // Each call uses the same name and removes the previous file, so a test can have only one
        // such file at a time.
        const QString path = folder.filePath(u"radky.dbf"_s);
        QFile::remove(path);
        // The library takes a byte path, so the name is encoded the way the system's file
        // functions expect it.
        DBFHandle dbf = DBFCreate(QFile::encodeName(path).constData());
        EXPECT_TRUE(dbf);
        // Numbers get a width of 12 with two decimals and texts 40 characters. A test value with
        // more decimals would not come back as it was written.
        for (const Column &column : columns)
            DBFAddField(dbf, column.name, column.number ? FTDouble : FTString,
                        column.number ? 12 : 40, column.number ? 2 : 0);
        for (int r = 0; r < records.size(); ++r)
            for (int c = 0; c < int(columns.size()); ++c) {
                // A record shorter than the column list yields an empty text here, so its missing
                // values become null too. Texts are written as Latin-1, which cannot hold every
                // Czech letter; the file records therefore use names without accents.
                const QString value = records.at(r).value(c);
                if (value.isEmpty())
                    DBFWriteNULLAttribute(dbf, r, c);
                else if (columns[size_t(c)].number)
                    DBFWriteDoubleAttribute(dbf, r, c, value.toDouble());
                else
                    DBFWriteStringAttribute(dbf, r, c, value.toLatin1().constData());
            }
        // Closing writes out the last record and the header, so the file is complete only from
        // here on.
        DBFClose(dbf);
        return path;
    }

    // Gives each row as number, name and quantity in row order, for example "3 Lozisko B 3.5". One
    // comparison of the list then covers the numbering, the content and the count.
    QStringList rowNames(qint64 order)
    {
        QSqlQuery rows = db().exec(
            u"SELECT Por, NazevMat, Mnozstvi FROM ObjR WHERE CisObj = ? ORDER BY Por"_s, {order});
        QStringList names;
        while (rows.next())
            names << u"%1 %2 %3"_s.arg(rows.value(0).toInt())
                         .arg(rows.value(1).toString())
                         .arg(rows.value(2).toDouble());
        return names;
    }

    // Numbers the rows from 1 and makes the codes TXT1, TXT2 and so on. A second call for the same
    // order would start at 1 again. The quantity is 0, which is why such a row reads "1 Stávající
    // 0".
    void addRows(qint64 order, const QStringList &names)
    {
        for (int i = 0; i < names.size(); ++i)
            insertRow(u"ObjR"_s,
                      {{u"CisObj"_s, order},
                       {u"Por"_s, i + 1},
                       {u"KodMat"_s, QString(u"TXT"_s + QString::number(i + 1))},
                       {u"NazevMat"_s, names[i]},
                       {u"Mnozstvi"_s, 0.0}});
    }

    // A column name cannot be a bound value, so it is joined into the statement; pass only fixed
    // names here. A null column stays recognizable by isNull.
    QVariant header(qint64 order, const QString &field)
    {
        return db().scalar(u"SELECT "_s + field + u" FROM ObjH WHERE CisObj = ?"_s, {order});
    }

    // Hides the inherited member of the same name, so the files made here lie in a directory of
    // their own, which is deleted with the test.
    QTemporaryDir folder;
};

// "více řádků" lays the order's rows out large on "Řádky" for an order with
// a partner; any other tab puts the grid below the tabs, the navigators and
// the button back and hides "Řádky" again.
TEST_P(OrderToolsTest, MoreRowsShowTheRowsLargeUntilAnotherTabIsShown)
{
    const qint64 withPartner = addOrder(issuing);
    // Partner 0 is how an order without its partner is stored.
    const qint64 withoutPartner = addOrder(issuing, {{u"Partner"_s, 0}});
    openOrders(issuing, [&](purchasing::TfrmObjednavky &form) {
        QTabWidget *tabs = form.tabs();
        // The position is looked up through the page, so the test does not depend on the order of
        // the tabs.
        const int rowsTab = tabs->indexOf(form.page(purchasing::orders::OrderTabs::Rows));
        auto *button = form.findChild<QPushButton *>(u"btnViceRadku"_s);
        ASSERT_TRUE(button);
        ASSERT_TRUE(button->isEnabled());
        EXPECT_FALSE(tabs->isTabVisible(rowsTab));

        // The button is enabled here as well; it is the click that must have no effect for this
        // order.
        ASSERT_TRUE(orders().locate(u"CisObj"_s, {withoutPartner}));
        button->click();
        EXPECT_FALSE(form.moreRows()->shown()) << "an order without its partner";
        EXPECT_FALSE(tabs->isTabVisible(rowsTab));

        ASSERT_TRUE(orders().locate(u"CisObj"_s, {withPartner}));
        form.showTab(purchasing::orders::OrderTabs::Detail);
        button->click();
        ASSERT_TRUE(form.moreRows()->shown());
        EXPECT_TRUE(tabs->isTabVisible(rowsTab));
        EXPECT_EQ(tabs->currentIndex(), rowsTab);
        EXPECT_EQ(form.moreRows()->grid()->objectName(), u"SMDBGrid4"_s);
        // Asks for the widget's own hidden state. Visibility would also depend on its parents,
        // such as a tab page that is not in front.
        EXPECT_FALSE(form.moreRows()->grid()->isHidden());
        EXPECT_TRUE(form.rowsGrid()->isHidden());
        EXPECT_TRUE(form.fullNavigator()->isHidden());
        EXPECT_TRUE(button->isHidden());

        // Changing the tab is the whole way back; nothing else is clicked before the checks.
        form.showTab(purchasing::orders::OrderTabs::Note);
        EXPECT_FALSE(form.moreRows()->shown());
        EXPECT_FALSE(tabs->isTabVisible(rowsTab));
        EXPECT_FALSE(form.rowsGrid()->isHidden());
        EXPECT_FALSE(form.fullNavigator()->isHidden());
        EXPECT_TRUE(form.reducedNavigator()->isHidden()) << "hidden before, hidden after";
        EXPECT_FALSE(button->isHidden());
    });
}

// "Naplnění z DBF" adds the file's records as rows of the current order:
// fields match by their first ten letters in any case; the order number and
// the row number in the file are never taken.
TEST_P(OrderToolsTest, ADbfFileAddsRowsToTheCurrentOrderNumberedByTheRowsTable)
{
    ASSERT_TRUE(folder.isValid());
    const qint64 current = addOrder(issuing);
    const qint64 other = addOrder(issuing);
    // Row 1 is taken, so the imported rows must become 2 and 3. The file says 7 for both, and its
    // order number points to the other order, so taking either value would show in the final
    // checks.
    addRows(current, {u"Stávající"_s});
    const QString file =
        writeDbf({{"NAZEVMAT", false}, {"MNOZSTVI", true}, {"CISOBJ", true}, {"POR", true}},
                 {{u"Lozisko A"_s, u"2"_s, QString::number(other), u"7"_s},
                  {u"Lozisko B"_s, u"3.5"_s, QString::number(other), u"7"_s}});
    openOrders(issuing, [&](purchasing::TfrmObjednavky &form) {
        ASSERT_TRUE(orders().locate(u"CisObj"_s, {current}));
        // Replaces the file dialog, which would otherwise wait for a user.
        form.serviceTools()->setFileChooser([&] { return file; });
        QAction *item = form.rowsGrid()->popupMenu()->findChild<QAction *>(u"NaplnnzDBF1"_s);
        ASSERT_TRUE(item);

        // The answer has to be queued before the trigger, as the question is asked inside that
        // call. Declining comes first, while the order still has its single row.
        prompt.queueAnswer(Answer::No);
        item->trigger();
        EXPECT_EQ(prompt.lastText(), u"Opravdu importovat?"_s);
        EXPECT_EQ(rowNames(current).size(), 1) << "declined";

        prompt.queueAnswer(Answer::Yes);
        item->trigger();
        EXPECT_EQ(prompt.lastText(), u"Import proběhl v pořádku."_s);
        // One existing row and two imported ones, counted in the form's dataset without opening it
        // again.
        EXPECT_EQ(rows().recordCount(), 3) << "the form shows the new rows";
    });
    // Read from the database after the form is gone, so this is what was really stored.
    EXPECT_EQ(rowNames(current),
              (QStringList{u"1 Stávající 0"_s, u"2 Lozisko A 2"_s, u"3 Lozisko B 3.5"_s}));
    EXPECT_TRUE(rowNames(other).isEmpty());
}

// A record that cannot be a row stops the import with the record's first
// value, and none of the file's rows stays.
TEST_P(OrderToolsTest, AFailingDbfRecordIsNamedAndTheFileLeavesNoRow)
{
    ASSERT_TRUE(folder.isValid());
    const qint64 order = addOrder(issuing);
    // The failing record is the middle one, with a KODMAT the import does not accept. The first
    // record is good and comes before it, so its absence afterwards shows that the import is
    // undone as a whole and not just stopped.
    const QString file = writeDbf({{"NAZEVMAT", false}, {"KODMAT", false}, {"MNOZSTVI", true}},
                                  {{u"Prvni"_s, u"M1"_s, u"1"_s},
                                   {u"Druhy"_s, u"NEZNAMY"_s, u"1"_s},
                                   {u"Treti"_s, u"M2"_s, u"1"_s}});
    openOrders(issuing, [&](purchasing::TfrmObjednavky &form) {
        ASSERT_TRUE(orders().locate(u"CisObj"_s, {order}));
        form.serviceTools()->setFileChooser([&] { return file; });
        prompt.queueAnswer(Answer::Yes);
        form.serviceTools()->dbfImportAction()->trigger();
        EXPECT_TRUE(prompt.lastText().startsWith(u"Chyba importu: Druhy"_s))
            << prompt.lastText().toStdString();
        // The form must not go on showing the first record, which was taken back.
        EXPECT_TRUE(rows().isEmpty());
    });
    EXPECT_TRUE(rowNames(order).isEmpty());
}

// The service fills of the list after the service question: each listed
// order's rows' names, cut to the header's 255 characters, and its first
// attached file (a web link is none); No leaves the headers as they were.
TEST_P(OrderToolsTest, TheServiceFillsWriteEveryListedOrdersNamesAndFirstFile)
{
    // Starts with an old text, so the declined fill can be told from one that ran: the first must
    // keep it and the second replace it.
    const qint64 few = addOrder(issuing, {{u"NazevMat"_s, u"staré"_s}});
    const qint64 many = addOrder(issuing);
    // Has a path but no attached file; the fill has to empty the path and not leave it standing.
    const qint64 none = addOrder(issuing, {{u"FilePath"_s, u"C:/zmizely.pdf"_s}});
    const qint64 elsewhere = addOrder(reading);
    addRows(few, {u"Ložisko"_s, u"Řemen"_s});
    QStringList items;
    // Each name is 16 characters and takes 17 with its semicolon, so thirty need 510. Cutting at
    // 255 leaves exactly the first fifteen, numbers 00 to 14.
    for (int i = 0; i < 30; ++i)
        items << u"Položka číslo %1"_s.arg(i, 2, 10, QChar(u'0'));
    addRows(many, items);
    addRows(elsewhere, {u"Cizí"_s});
    // The web link is inserted first, so taking simply the first attachment would give the wrong
    // path; the first real file is the second entry.
    for (const auto &[name, path] : {std::pair{u"web"_s, u"https://dodavatel.cz"_s},
                                     std::pair{u"nabidka.pdf"_s, u"D:/obj/nabidka.pdf"_s},
                                     std::pair{u"vykres.pdf"_s, u"D:/obj/vykres.pdf"_s}})
        insertRow(u"DokumentyObj"_s,
                  {{u"CisObj"_s, few}, {u"FileName"_s, name}, {u"FilePath"_s, path}});
    openOrders(issuing, [&](purchasing::TfrmObjednavky &form) {
        form.showTab(purchasing::orders::OrderTabs::List);
        purchasing::OrderServiceTools &tools = *form.serviceTools();
        QMenu *menu = form.listGrid()->popupMenu();
        // The items must sit in the list's own menu, as they work on all the listed orders and not
        // on one row.
        for (QAction *item : {tools.rowNamesAction(), tools.firstFileAction()})
            EXPECT_TRUE(menu->actions().contains(item)) << item->objectName().toStdString();

        prompt.queueAnswer(Answer::No);
        tools.rowNamesAction()->trigger();
        EXPECT_EQ(header(few, u"NazevMat"_s).toString(), u"staré"_s);

        prompt.queueAnswer(Answer::Yes);
        tools.rowNamesAction()->trigger();
        EXPECT_EQ(prompt.lastText(), u"Hotovo."_s);
        prompt.queueAnswer(Answer::Yes);
        tools.firstFileAction()->trigger();
        EXPECT_EQ(prompt.lastText(), u"Hotovo."_s);
        // Checked while the form is still open, so the fill has to reach the loaded list and not
        // only the table.
        ASSERT_TRUE(orders().locate(u"CisObj"_s, {few}));
        EXPECT_EQ(orders()[u"NazevMat"_s].asString(), u"Ložisko;Řemen;"_s)
            << "the list shows the fill";
    });
    EXPECT_EQ(header(few, u"NazevMat"_s).toString(), u"Ložisko;Řemen;"_s);
    const QString joined = header(many, u"NazevMat"_s).toString();
    EXPECT_EQ(joined.size(), 255);
    EXPECT_TRUE(joined.startsWith(u"Položka číslo 00;Položka číslo 01;"_s));
    EXPECT_EQ(header(few, u"FilePath"_s).toString(), u"D:/obj/nabidka.pdf"_s);
    EXPECT_TRUE(header(none, u"FilePath"_s).isNull()) << "no file: emptied";
    EXPECT_TRUE(header(elsewhere, u"NazevMat"_s).isNull()) << "not listed";
}

// The fill stops between orders when its progress says so.
TEST_P(OrderToolsTest, AStoppedFillKeepsTheOrdersFilledBefore)
{
    const qint64 first = addOrder(issuing);
    const qint64 second = addOrder(issuing);
    addRows(first, {u"A"_s});
    addRows(second, {u"B"_s});
    std::vector<int> seen;
    // Runs the fill without a form. The callback gets the percentage after an order is done: one
    // of two gives 50, and returning false ends the run there. The result counts the orders
    // filled, so it is 1, and the second header is never touched.
    const int filled = purchasing::orders::OrderServiceFills(db()).run(
        {first, second}, purchasing::orders::OrderServiceFills::Fill::RowNames, [&](int percent) {
            seen.push_back(percent);
            return false;
        });
    EXPECT_EQ(filled, 1);
    EXPECT_EQ(seen, std::vector<int>{50});
    EXPECT_EQ(header(first, u"NazevMat"_s).toString(), u"A;"_s);
    EXPECT_TRUE(header(second, u"NazevMat"_s).isNull());
}

// "Zakázka" of the list menu: only in the job-link installation, enabled for
// an order with its job.
TEST_P(OrderToolsTest, TheJobItemShowsInTheJobLinkInstallationForAnOrderWithItsJob)
{
    const qint64 withJob = addOrder(issuing, {{u"PCisZak"_s, u"Z-12"_s}});
    const qint64 withoutJob = addOrder(issuing);
    // The order of the two values matters: the installation is switched on in the second round and
    // is not switched off again in this test.
    for (const bool installation : {false, true}) {
        SCOPED_TRACE(installation ? "job-link installation" : "elsewhere");
        if (installation)
            beInstallation(u"Purchasing/JobLinkInstallation"_s);
        openOrders(issuing, [&](purchasing::TfrmObjednavky &form) {
            QAction *job = form.serviceTools()->jobAction();
            QMenu *menu = form.listGrid()->popupMenu();
            for (const qint64 order : {withJob, withoutJob}) {
                ASSERT_TRUE(orders().locate(u"CisObj"_s, {order}));
                // Emitted by hand in place of opening the menu, which would wait for a choice. It
                // comes after the change of order, because the item's state has to match the order
                // current at that moment.
                Q_EMIT menu->aboutToShow();
                EXPECT_EQ(job->isVisible(), installation);
                // Outside that installation the item is hidden, so its enabled state is left
                // unchecked.
                if (installation)
                    EXPECT_EQ(job->isEnabled(), order == withJob);
            }
        });
    }
}

// "Editor formuláře" of the list starts the run-time designer on
// "frmObjednavky" for the administrator on the list only; for another role
// the list has no such item and the designer does not start.
TEST_P(OrderToolsTest, TheFormEditorDesignsTheFormForTheAdministratorOnTheListOnly)
{
    // Both switches are turned on, the general one for the editor and the one for this form.
    db().exec(u"UPDATE Param SET FormEditor = ?, feObjednavky = ?"_s, {true, true});
    openOrders(issuing, [&](purchasing::TfrmObjednavky &form) {
        QAction *item = form.listGrid()->popupMenu()->findChild<QAction *>(u"FormEditor1"_s);
        ASSERT_TRUE(item);
        // Deliberately not the designer's size, so the later comparison shows that starting the
        // designer resized the form.
        form.resize(1200, 900);
        form.showTab(purchasing::orders::OrderTabs::Detail);
        item->trigger();
        EXPECT_FALSE(form.designer()->designing()) << "not on the detail";
        form.showTab(purchasing::orders::OrderTabs::List);
        // The key under which the form's placement is kept. It gets a recognizable value before
        // the designer starts, and any saving of the designer's size would overwrite it.
        const QString placement = form.objectName() + u"/Geometry"_s;
        registry->setValue(placement, QByteArray("stored"));
        item->trigger();
        ASSERT_TRUE(form.designer()->designing());
        EXPECT_EQ(form.size(), QSize(1006, 645));
        form.findChild<ui::overrides::DesignOverlay *>()->setActive(false);
        // The designer's size is not the user's, also once it is off.
        form.hide();
        EXPECT_EQ(registry->value(placement).toByteArray(), QByteArray("stored"));
    });

    // The role is changed in the table and then read again for the logged user; without the
    // refresh the first role would stay in force. The assertion makes sure of this before the form
    // is opened anew.
    db().exec(u"UPDATE Uis SET TypUIS = ? WHERE KODUIS = 1"_s, {2});
    auto &main = module<core::modules::TDM>();
    main.refreshLoggedUser();
    ASSERT_EQ(main.loggedUserRole(), 2);
    openOrders(issuing, [&](purchasing::TfrmObjednavky &form) {
        EXPECT_FALSE(form.listGrid()->popupMenu()->findChild<QAction *>(u"FormEditor1"_s));
        form.showTab(purchasing::orders::OrderTabs::List);
        // Started directly, since there is no menu item to trigger. The refusal must therefore
        // come from the designer itself and not only from the missing item.
        form.designer()->start();
        EXPECT_FALSE(form.designer()->designing());
    });
}

// The request and enquiry forms start the same designer from their lists,
// each at its own smallest size.
TEST_P(OrderToolsTest, TheRequestAndEnquiryListsStartTheDesignerAtTheirSmallestSize)
{
    struct Case
    {
        const char *item;
        const char *switchField;
        QSize size;
    };
    // Each case names the menu item, the switch that allows the editor and the smallest size
    // expected; the two sizes differ in height only.
    for (const Case &c : {Case{"Poadavky1", "fePozadavky", QSize(1006, 650)},
                          Case{"Poptvky1", "fePoptavky", QSize(1006, 700)}}) {
        SCOPED_TRACE(c.item);
        // The switch column comes from the table above and is joined into the text, as a column
        // name cannot be bound.
        db().exec(u"UPDATE Param SET FormEditor = ?, "_s + QLatin1StringView(c.switchField)
                      + u" = ?"_s,
                  {true, true});
        openRegisterFromMenu(QLatin1StringView(c.item), [&](QWidget &shown) {
            auto *form = qobject_cast<ui::forms::RegisterWindow *>(&shown);
            ASSERT_TRUE(form);
            auto *designer = form->findChild<ui::forms::ScreenDesigner *>();
            ASSERT_TRUE(designer);
            QAction *item = form->masterGrid()->popupMenu()->findChild<QAction *>(u"FormEditor1"_s);
            ASSERT_TRUE(item);
            // Larger than both expected sizes, so reaching them means the form was made smaller.
            form->resize(1300, 900);
            // The first tab is the detail and the second the list. The same item is triggered on
            // both, so the tab alone decides whether the designer starts.
            form->showTab(u"TabSheet1"_s);
            item->trigger();
            EXPECT_FALSE(designer->designing()) << "not on the detail";
            form->showTab(u"TabSheet2"_s);
            item->trigger();
            ASSERT_TRUE(designer->designing());
            EXPECT_EQ(form->size(), c.size);
            // Design mode is ended while the form still exists, so the next case begins without an
            // active overlay.
            form->findChild<ui::overrides::DesignOverlay *>()->setActive(false);
        });
        // The editor serves one form at a time.
        for (QWidget *window : QApplication::topLevelWidgets())
            if (qobject_cast<ui::forms::TfrmFormCaption *>(window))
                window->close();
    }
}

} // namespace

VELMARIS_INSTANTIATE_BACKENDS(OrderToolsTest);
