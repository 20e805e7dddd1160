/*
 * Opens the code-tree forms, the machine register and two pickers, works them through their
 * buttons, tabs and datasets, and checks the outcome largely by plain SQL on the same database.
 * Tests either insert their rows first or let the screen create them. Answers and inputs for the
 * prompt are queued before the action that asks for them, in the order of the questions. A handler
 * for a modal window is likewise registered before the call that shows it. Work on a form sits in
 * a callback, so an ASSERT there leaves the callback alone and the checks after the open call
 * still run.
 */
#include "ScreenFixture.h"

#include "PdfText.h"

#include "core/data/TableDataset.h"
#include "core/modules/TDM.h"
#include "core/modules/TDM2.h"
#include "core/modules/TDMLookUp.h"
#include "core/text/CodePage1250.h"
#include "machines/MachineTreeModel.h"
#include "machines/forms/CodeTreePanel.h"
#include "machines/forms/TfrmBO.h"
#include "machines/forms/TfrmNS.h"
#include "machines/forms/TfrmModuly.h"
#include "machines/forms/TfrmSkMod.h"
#include "machines/forms/TfrmPripojNastroje.h"
#include "machines/forms/TfrmStroje.h"
#include "machines/forms/TfrmUmisteni.h"
#include "machines/forms/TfrmVyberDily.h"
#include "ui/forms/CodeListDialog.h"
#include "ui/forms/DatasetGrid.h"
#include "ui/forms/FieldEditor.h"

#include <QToolButton>
#include "shell/forms/TfrmMain.h"

#include <QFile>
#include <QFileInfo>
#include <QLineEdit>
#include <QPushButton>
#include <QRadioButton>
#include <QTabWidget>
#include <QTableWidget>
#include <QTest>
#include <QTreeView>

using namespace Qt::StringLiterals;
using Answer = core::Prompt::Answer;

namespace {

class CodeTreeScreensTest : public apptest::ScreenTest
{
protected:
    QVariant value(const QString &sql, const QVariantList &values = {})
    {
        return db().scalar(sql, values);
    }
    // EXPECT is used because an ASSERT cannot stand in a function that returns a value. The name
    // goes into the message, since the failure would otherwise point at this helper and not at the
    // button sought.
    static QPushButton *button(QWidget &form, const QString &name)
    {
        auto *b = form.findChild<QPushButton *>(name);
        EXPECT_TRUE(b) << name.toStdString();
        return b;
    }
    // Collects the first column from top to bottom, so a comparison with the result checks the
    // order of the rows as well as their content. Every row needs an item in column 0.
    static QStringList listed(QTableWidget &list)
    {
        QStringList numbers;
        for (int row = 0; row < list.rowCount(); ++row)
            numbers.append(list.item(row, 0)->text());
        return numbers;
    }
};

// The tree grows to X, a below it and b below a. M1 stands on a, M2 on b and M3 on a code that
// belongs to neither, so the two list modes must differ: M1 alone for the point itself, M1 and M2
// for its subtree.
TEST_P(CodeTreeScreensTest, ShutdownPointsStartWithTheRootAndListTheMachinesOfASubtree)
{
    openRegisterFromMenu(u"mniBodyOdst"_s, [this](QWidget &shown) {
        auto *form = qobject_cast<machines::TfrmBO *>(&shown);
        ASSERT_TRUE(form);
        // The test inserts no root itself; a node X under parent 0 is expected as soon as the
        // screen is open.
        EXPECT_EQ(value(u"SELECT Nazev FROM BodyOdstavky WHERE Kod = 'X' AND BodParent_ID = 0"_s),
                  u"Podnik"_s);
        machines::CodeTreePanel &panel = *form->panel();
        EXPECT_FALSE(button(shown, u"btnOdstran"_s)->isEnabled()) << "the root stays";
        EXPECT_FALSE(button(shown, u"btnVlozNad"_s)->isEnabled());
        button(shown, u"btnVlozPod"_s)->click();
        // The inserted node becomes the current one, which is why the next click on the same
        // button lands below a and not beside it. The default code is built from the key, so key 2
        // gives Nový2.
        const qint64 a = panel.currentId();
        const QString codeA =
            value(u"SELECT Kod FROM BodyOdstavky WHERE Bod_ID = ?"_s, {a}).toString();
        EXPECT_EQ(codeA, u"Nový%1"_s.arg(a));
        button(shown, u"btnVlozPod"_s)->click();
        const qint64 b = panel.currentId();
        const QString codeB =
            value(u"SELECT Kod FROM BodyOdstavky WHERE Bod_ID = ?"_s, {b}).toString();
        insertRow(u"Stroje"_s,
                  {{u"EvidCislo"_s, u"M1"_s}, {u"Nazev"_s, u"Stroj"_s}, {u"BodOdstavky"_s, codeA}});
        insertRow(u"Stroje"_s,
                  {{u"EvidCislo"_s, u"M2"_s}, {u"Nazev"_s, u"Stroj"_s}, {u"BodOdstavky"_s, codeB}});
        insertRow(
            u"Stroje"_s,
            {{u"EvidCislo"_s, u"M3"_s}, {u"Nazev"_s, u"Stroj"_s}, {u"BodOdstavky"_s, u"Jinde"_s}});

        // The second insertion left b selected, and the machine list follows the selected point.
        panel.select(a);
        form->tabs()->setCurrentIndex(1);
        EXPECT_EQ(listed(*form->machineList()), QStringList{u"M1"_s});
        // The list is already on show here, so the switch has to refill it without a change of
        // tab.
        form->findChild<QRadioButton *>(u"rbStruktura"_s)->setChecked(true);
        EXPECT_EQ(listed(*form->machineList()), (QStringList{u"M1"_s, u"M2"_s}));
        button(shown, u"btnTiskStroju"_s)->click();
        const QString printed = reportingtest::PdfText(printFile).words();
        EXPECT_TRUE(printed.contains(u"Stroje v hierarchii"_s)) << printed.toStdString();
        EXPECT_TRUE(printed.contains(u"CELKEM STROJŮ : 2"_s)) << printed.toStdString();
        EXPECT_TRUE(printed.contains(u"M2 Stroj"_s)) << printed.toStdString();
        form->tabs()->setCurrentIndex(0);

        // Removal asks two questions, and both need a Yes. After Yes and No the root, a and b are
        // all still there, hence 3 rows; after Yes and Yes a goes together with b and the root
        // alone is left.
        prompt.queueAnswer(Answer::Yes);
        prompt.queueAnswer(Answer::No);
        button(shown, u"btnOdstran"_s)->click();
        EXPECT_EQ(count(u"BodyOdstavky"_s), 3) << "the second No keeps it";
        prompt.queueAnswer(Answer::Yes);
        prompt.queueAnswer(Answer::Yes);
        button(shown, u"btnOdstran"_s)->click();
        EXPECT_EQ(count(u"BodyOdstavky"_s), 1);
        // M2 stood on b, which was not the selected node, so its emptied code shows that the
        // clearing reaches the descendants of the removed point too.
        EXPECT_TRUE(
            value(u"SELECT BodOdstavky FROM Stroje WHERE EvidCislo = 'M2'"_s).toString().isEmpty());
        // With one row left the query can return just the root's key, so this checks that the
        // selection falls back to the root.
        EXPECT_EQ(panel.currentId(), value(u"SELECT Bod_ID FROM BodyOdstavky"_s).toLongLong());

        // The root's fixed shutdown periods: a row added on their tab carries the point.
        form->tabs()->setCurrentIndex(2);
        core::data::TableDataset &periods = form->periods();
        ASSERT_TRUE(periods.isActive());
        periods.append();
        // The two dates are all the test fills in. The X found in the stored row comes from the
        // root, which the removal above left as the current point.
        periods[u"DatumOd"_s] = QDateTime(QDate(2025, 7, 1), QTime());
        periods[u"DatumDo"_s] = QDateTime(QDate(2025, 7, 14), QTime());
        periods.post();
        form->tabs()->setCurrentIndex(0);
        EXPECT_FALSE(periods.isActive()) << "closed when the tab is left";
        EXPECT_EQ(value(u"SELECT BodOdstavky FROM PlanOdstavLin"_s), u"X"_s);
    });
}

// Builds X, a and b again, then spreads a's code over four tables whose columns for it go by
// different names: NaklStredisko, NaklStred and Stredisko. A rename and a removal must each reach
// them all.
TEST_P(CodeTreeScreensTest, CostCentresCarryARenamedOrRemovedCodeIntoEveryTableHoldingIt)
{
    openRegisterFromMenu(u"mniNaklStred"_s, [this](QWidget &shown) {
        auto *form = qobject_cast<machines::TfrmNS *>(&shown);
        ASSERT_TRUE(form);
        EXPECT_EQ(value(u"SELECT Nazev FROM NaklStrediska WHERE Kod = 'X' AND BlokParent_ID = 0"_s),
                  u"Podnik"_s);
        EXPECT_EQ(count(u"NaklStrediska"_s), 1);
        machines::CodeTreePanel &panel = *form->panel();
        EXPECT_FALSE(button(shown, u"btnOdstran"_s)->isEnabled()) << "the root stays";
        EXPECT_FALSE(button(shown, u"btnVlozNad"_s)->isEnabled()) << "no second root";
        EXPECT_FALSE(button(shown, u"btnPresun"_s)->isEnabled());
        button(shown, u"btnVlozPod"_s)->click();
        const qint64 a = panel.currentId();
        EXPECT_EQ(value(u"SELECT Kod FROM NaklStrediska WHERE Blok_ID = ?"_s, {a}).toString(),
                  u"Nový%1"_s.arg(a));
        button(shown, u"btnVlozPod"_s)->click();
        const qint64 b = panel.currentId();
        EXPECT_EQ(
            value(u"SELECT BlokParent_ID FROM NaklStrediska WHERE Blok_ID = ?"_s, {b}).toLongLong(),
            a);
        // Since b hangs below a, this move would make a its own ancestor and cut both off from the
        // root.
        EXPECT_FALSE(panel.tree().canMove({a}, b)) << "never under its own descendant";
        const QString codeB =
            value(u"SELECT Kod FROM NaklStrediska WHERE Blok_ID = ?"_s, {b}).toString();
        // Kept as text because the rename below changes the stored code, while the row with the
        // lower-case variant is still compared with the former one.
        const QString old = u"Nový%1"_s.arg(a);
        insertRow(u"Stroje"_s,
                  {{u"EvidCislo"_s, u"M1"_s}, {u"Nazev"_s, u"Stroj"_s}, {u"NaklStredisko"_s, old}});
        insertRow(
            u"Stroje"_s,
            {{u"EvidCislo"_s, u"M2"_s}, {u"Nazev"_s, u"Stroj"_s}, {u"NaklStredisko"_s, codeB}});
        insertRow(u"Udrzby"_s,
                  {{u"EvidCisloStroje"_s, u"M1"_s},
                   {u"NazevStroje"_s, u"Stroj"_s},
                   {u"Datum"_s, QDateTime(QDate(2025, 1, 1), QTime())},
                   {u"DruhUdrzby"_s, u"K"_s},
                   {u"ProfPC"_s, 1},
                   {u"NaklStredisko"_s, old}});
        // Differs from the row before in ProfPC, by which the checks tell the two apart, and in
        // the letter case of the code: nový2 where the centre has Nový2, if its key is 2. The
        // rename must leave this row alone.
        insertRow(u"Udrzby"_s,
                  {{u"EvidCisloStroje"_s, u"M1"_s},
                   {u"NazevStroje"_s, u"Stroj"_s},
                   {u"Datum"_s, QDateTime(QDate(2025, 1, 1), QTime())},
                   {u"DruhUdrzby"_s, u"K"_s},
                   {u"ProfPC"_s, 2},
                   {u"NaklStredisko"_s, old.toLower()}});
        insertRow(u"FEXTNR"_s,
                  {{u"ICF"_s, u"F1"_s},
                   {u"Por"_s, 1},
                   {u"IDstroje"_s, u"M1"_s},
                   {u"IDprof"_s, u"K"_s},
                   {u"ProfPC"_s, 1},
                   {u"Castka"_s, 0},
                   {u"NaklStred"_s, old}});
        insertRow(u"ObjUcty"_s, {{u"Ucet"_s, u"518"_s}, {u"Stredisko"_s, old}});

        // Renaming the centre re-points every table holding its code.
        panel.select(a);
        // The rename goes through the tree's own dataset, not through plain SQL, because the other
        // tables are re-pointed as part of storing the node. They are therefore read only after
        // the post.
        core::data::TableDataset &centres = panel.tree().nodes();
        centres.edit();
        centres[u"Kod"_s] = u"AB"_s;
        centres.post();
        EXPECT_EQ(value(u"SELECT NaklStredisko FROM Stroje WHERE EvidCislo = 'M1'"_s), u"AB"_s);
        EXPECT_EQ(value(u"SELECT NaklStredisko FROM Udrzby WHERE ProfPC = 1"_s), u"AB"_s);
        EXPECT_EQ(value(u"SELECT NaklStredisko FROM Udrzby WHERE ProfPC = 2"_s), old.toLower())
            << "another code by letter case";
        EXPECT_EQ(value(u"SELECT NaklStred FROM FEXTNR"_s), u"AB"_s);
        EXPECT_EQ(value(u"SELECT Stredisko FROM ObjUcty"_s), u"AB"_s);

        // Removing it takes its subtree and empties the codes.
        panel.select(a);
        // By now the tables hold AB, so the removal has to look for the renamed code. M2 holds the
        // code of b and shows that a descendant's code is emptied as well.
        prompt.queueAnswer(Answer::Yes);
        prompt.queueAnswer(Answer::Yes);
        button(shown, u"btnOdstran"_s)->click();
        EXPECT_EQ(count(u"NaklStrediska"_s), 1);
        EXPECT_TRUE(value(u"SELECT NaklStredisko FROM Stroje WHERE EvidCislo = 'M1'"_s)
                        .toString()
                        .isEmpty());
        EXPECT_TRUE(value(u"SELECT NaklStredisko FROM Stroje WHERE EvidCislo = 'M2'"_s)
                        .toString()
                        .isEmpty());
        EXPECT_TRUE(
            value(u"SELECT NaklStredisko FROM Udrzby WHERE ProfPC = 1"_s).toString().isEmpty());
        EXPECT_TRUE(value(u"SELECT NaklStred FROM FEXTNR"_s).toString().isEmpty());
    });
}

TEST_P(CodeTreeScreensTest, ACostCentreTypedIntoTheTreeIsStoredByItsSaveCommand)
{
    openRegisterFromMenu(u"mniNaklStred"_s, [this](QWidget &shown) {
        auto *form = qobject_cast<machines::TfrmNS *>(&shown);
        ASSERT_TRUE(form);
        button(shown, u"btnVlozPod"_s)->click();
        const qint64 added = form->panel()->currentId();
        ui::forms::FieldEditor *name = nullptr;
        // The editor is found by the field it is bound to, not by a widget name. The loop runs to
        // its end, so the last editor on that field would be the one used.
        for (ui::forms::FieldEditor *editor : shown.findChildren<ui::forms::FieldEditor *>())
            if (editor->field().name() == u"Nazev"_s)
                name = editor;
        ASSERT_TRUE(name);
        auto *line = qobject_cast<QLineEdit *>(name->editor());
        ASSERT_TRUE(line);
        line->setFocus();
        // Typing replaces a selection, so the field ends up holding Lisovna alone and not Lisovna
        // joined to the name the new node already had.
        line->selectAll();
        QTest::keyClicks(line, u"Lisovna"_s);
        button(shown, u"btnUlozit"_s)->click();
        // Read while the callback still runs, so the value cannot have been stored by the closing
        // of the form.
        EXPECT_EQ(value(u"SELECT Nazev FROM NaklStrediska WHERE Blok_ID = ?"_s, {added}).toString(),
                  u"Lisovna"_s)
            << "stored while the tree stays open";
        EXPECT_TRUE(shown.isVisible());
    });
}

TEST_P(CodeTreeScreensTest, LocationsImportACsvFileBehindTheServiceQuestion)
{
    const QString path = folder.filePath(u"ImportU.csv"_s);
    QFile file(path);
    ASSERT_TRUE(file.open(QIODevice::WriteOnly));
    // The header names the columns parent, code and name. H1 is listed before H1-A, which names it
    // as its parent. The text is encoded as code page 1250, not as UTF-8.
    file.write(
        core::text::encodeCp1250(u"parent;kod;nazev\r\nX;H1;Hala 1\r\nH1;H1-A;Linka A\r\n"_s));
    // Closing flushes the buffered text to disk; the import opens the file again by its path.
    file.close();
    openRegisterFromMenu(u"mniUmisteni"_s, [&](QWidget &shown) {
        auto *form = qobject_cast<machines::TfrmUmisteni *>(&shown);
        ASSERT_TRUE(form);
        EXPECT_TRUE(form->importFile(path));
        // Two data lines and the root X make 3 rows, so the header line must not become a
        // location. The model then shows one top-level row, as both imported nodes hang somewhere
        // below X.
        EXPECT_EQ(count(u"Umisteni"_s), 3);
        EXPECT_EQ(form->panel()->model()->rowCount(), 1) << "under the root";

        // P1 stands at H1 and C1 at H1-A, one level down. Copying the hierarchy of locations to
        // the machines should therefore make P1 the parent of C1.
        insertRow(u"Stroje"_s,
                  {{u"EvidCislo"_s, u"P1"_s}, {u"Nazev"_s, u"Stroj"_s}, {u"Umisteni"_s, u"H1"_s}});
        insertRow(
            u"Stroje"_s,
            {{u"EvidCislo"_s, u"C1"_s}, {u"Nazev"_s, u"Stroj"_s}, {u"Umisteni"_s, u"H1-A"_s}});
        prompt.queueAnswer(Answer::No);
        button(shown, u"KopieHier"_s)->click();
        EXPECT_TRUE(value(u"SELECT ParentID FROM Stroje WHERE EvidCislo = 'C1'"_s).isNull())
            << "refused at the service question";
        prompt.queueAnswer(Answer::Yes);
        button(shown, u"KopieHier"_s)->click();
        // ParentID holds the parent's numeric ID and not its EvidCislo, so the expected value is
        // looked up and not written out.
        EXPECT_EQ(value(u"SELECT ParentID FROM Stroje WHERE EvidCislo = 'C1'"_s),
                  value(u"SELECT ID FROM Stroje WHERE EvidCislo = 'P1'"_s));
        EXPECT_EQ(prompt.lastText(), u"OK"_s);

        const QString exported = folder.filePath(u"Export.xlsx"_s);
        EXPECT_TRUE(form->exportTo(exported));
        EXPECT_GT(QFileInfo(exported).size(), 0);
    });
}

TEST_P(CodeTreeScreensTest, TheFirstModuleGroupBuildsTheTreeTheModulesScreenEdits)
{
    // The machine names group A before any such group exists, so the list of machines has a row to
    // find as soon as the group is added.
    insertRow(u"Stroje"_s,
              {{u"EvidCislo"_s, u"M1"_s}, {u"Nazev"_s, u"Stroj"_s}, {u"SkMod"_s, u"A"_s}});
    openFromMenu(u"Skupinymodul1"_s, [this](QWidget &shown) {
        auto *groups = qobject_cast<machines::TfrmSkMod *>(&shown);
        ASSERT_TRUE(groups);
        core::data::Dataset &skMod = groups->dataset();
        // Posting a group also writes to Moduly: the first creates the root X, and each adds its
        // own node, which gives the 3 rows counted after the form. The loop leaves the dataset on
        // B, the group the next check relies on.
        for (const QString &code : {u"A"_s, u"B"_s}) {
            skMod.append();
            skMod[u"SkMod"_s] = code;
            skMod[u"NazevSkMod"_s] = QString(u"Skupina "_s + code);
            skMod.post();
        }
        groups->tabs()->setCurrentIndex(1);
        EXPECT_TRUE(groups->machines()->rowCount() == 0) << "B has no machines";
        // The tab is left before the move to A and entered again after it, so the list is filled
        // for the group that is then current.
        groups->tabs()->setCurrentIndex(0);
        ASSERT_TRUE(skMod.locate(u"SkMod"_s, {u"A"_s}));
        groups->tabs()->setCurrentIndex(1);
        EXPECT_EQ(listed(*groups->machines()), QStringList{u"M1"_s});
    });
    EXPECT_EQ(value(u"SELECT NazevModul FROM Moduly WHERE KodModul = 'X' AND BodParent_ID = 0"_s),
              u"Moduly"_s);
    EXPECT_EQ(count(u"Moduly"_s), 3);

    openFromMenu(u"Moduly2"_s, [this](QWidget &shown) {
        auto *modules = qobject_cast<machines::TfrmModuly *>(&shown);
        ASSERT_TRUE(modules);
        machines::CodeTreePanel &panel = *modules->panel();
        // Opened from the menu the screen is an editor, so there is nothing to confirm; the OK
        // button belongs to its use as a picker.
        EXPECT_FALSE(button(shown, u"btnOK"_s)->isVisible());
        // Parent 1 is the root, the first row written to the table. The module added below this
        // node takes over its group, A, without the test setting it.
        const qint64 groupA =
            value(u"SELECT Bod_ID FROM Moduly WHERE KodModul = 'A' AND BodParent_ID = 1"_s)
                .toLongLong();
        panel.select(groupA);
        button(shown, u"btnVlozPod"_s)->click();
        const qint64 module = panel.currentId();
        EXPECT_EQ(value(u"SELECT SkMod FROM Moduly WHERE Bod_ID = ?"_s, {module}), u"A"_s);

        insertRow(u"RizikaUkony"_s, {{u"Kod"_s, u"R1"_s}, {u"Popis"_s, u"Pád"_s}});
        // Has to be registered before the click, because the click returns only once the modal
        // list has closed.
        whenModalShows([](QWidget &picker) {
            auto *risks = qobject_cast<ui::forms::CodeListDialog *>(&picker);
            ASSERT_TRUE(risks);
            // R1 was inserted by plain SQL behind the datasets' back, so the list is read again
            // before it is searched.
            risks->dataset().refresh();
            ASSERT_TRUE(risks->dataset().locate(u"Kod"_s, {u"R1"_s}));
            risks->okButton()->click();
        });
        button(shown, u"btnRiziko"_s)->click();
        EXPECT_EQ(value(u"SELECT RizikoMod FROM Moduly WHERE Bod_ID = ?"_s, {module}), u"R1"_s);

        // The local variable called module hides the inherited member template of the same name,
        // hence the access through this.
        core::data::Dataset &rows = this->template module<core::modules::TDM>().nxModuly;
        rows.edit();
        // ZZ is not among the risks, so the assignment itself is answered with a message and the
        // field is emptied at once, before any post. The cancel afterwards drops the edit and
        // leaves R1 stored.
        rows[u"RizikoMod"_s] = u"ZZ"_s;
        EXPECT_EQ(prompt.lastText(), u"Není v číselníku!"_s);
        EXPECT_TRUE(rows[u"RizikoMod"_s].value().isNull());
        rows.cancel();

        // The copy asks for a group. With C it keeps the KodModul of its source and differs by
        // SkMod. With an empty answer the call fails, and the count of 2, the source and its copy
        // in C, shows that it added no row.
        prompt.queueInput(u"C"_s);
        EXPECT_TRUE(modules->copyNodes({module}, groupA));
        EXPECT_EQ(value(u"SELECT COUNT(*) FROM Moduly WHERE SkMod = 'C'"_s).toInt(), 1);
        prompt.queueInput(QString());
        EXPECT_FALSE(modules->copyNodes({module}, groupA)) << "an empty group repeats the code";
        EXPECT_EQ(value(u"SELECT COUNT(*) FROM Moduly WHERE KodModul = ?"_s,
                        {value(u"SELECT KodModul FROM Moduly WHERE Bod_ID = ?"_s, {module})})
                      .toInt(),
                  2);

        // The flat list stands on the tree's node and sorts by the title's index.
        panel.select(module);
        modules->tabs()->setCurrentIndex(1);
        ASSERT_TRUE(modules->list()->isActive());
        EXPECT_EQ(modules->list()->field(u"Bod_ID"_s).value().toLongLong(), module);
        modules->sortListBy(u"NazevModul"_s);
        EXPECT_EQ(modules->list()->indexName(), u"byNazev"_s);
        modules->tabs()->setCurrentIndex(0);

        prompt.queueAnswer(Answer::Yes);
        prompt.queueAnswer(Answer::Yes);
        panel.select(groupA);
        button(shown, u"btnOdstran"_s)->click();
        // The module inserted below the group carries SkMod A too, so a count of zero shows that
        // it was removed along with the group node.
        EXPECT_EQ(value(u"SELECT COUNT(*) FROM Moduly WHERE SkMod = 'A'"_s).toInt(), 0)
            << "the group node went with its subtree, the copy in C with it";
    });
}

TEST_P(CodeTreeScreensTest, AsAPickerTheModuleTreeShowsTheCallersGroupAndADoubleClickChooses)
{
    // The root must go in first: on an empty table it gets key 1, which the two groups then name
    // as their parent.
    insertRow(u"Moduly"_s,
              {{u"KodModul"_s, u"X"_s}, {u"NazevModul"_s, u"Moduly"_s}, {u"BodParent_ID"_s, 0}});
    insertRow(u"Moduly"_s,
              {{u"KodModul"_s, u"A"_s},
               {u"NazevModul"_s, u"A"_s},
               {u"SkMod"_s, u"A"_s},
               {u"BodParent_ID"_s, 1}});
    insertRow(u"Moduly"_s,
              {{u"KodModul"_s, u"B"_s},
               {u"NazevModul"_s, u"B"_s},
               {u"SkMod"_s, u"B"_s},
               {u"BodParent_ID"_s, 1}});
    whenModalShows([](QWidget &shown) {
        auto *modules = qobject_cast<machines::TfrmModuly *>(&shown);
        ASSERT_TRUE(modules);
        EXPECT_TRUE(modules->findChild<QPushButton *>(u"btnOK"_s)->isVisible());
        QTreeView *view = modules->panel()->view();
        ASSERT_EQ(view->model()->rowCount(), 1) << "only group A, beside no root";
        EXPECT_EQ(view->model()->index(0, 0).data().toString(), u"A"_s);
        // Emitting the signal by hand moves no selection the way a real double click would, so the
        // node is selected first.
        modules->panel()->select(modules->panel()->model()->idAt(view->model()->index(0, 0)));
        Q_EMIT view->doubleClicked(view->model()->index(0, 0));
    });
    EXPECT_TRUE(window->shell().screens.open(u"TfrmModuly"_s, u"A"_s));
    // The picker hands its choice over through the shared dataset, which still stands on the
    // chosen module after the window has gone. The return value of open says only whether a choice
    // was made.
    EXPECT_EQ(module<core::modules::TDM>().nxModuly[u"KodModul"_s].asString(), u"A"_s);
    // This handler looks at the tree and chooses nothing, so the open call below has to return
    // false. Without a group the root X is on show, with A and B as its 2 children.
    whenModalShows([](QWidget &shown) {
        auto *modules = qobject_cast<machines::TfrmModuly *>(&shown);
        ASSERT_TRUE(modules);
        QAbstractItemModel *tree = modules->panel()->view()->model();
        ASSERT_EQ(tree->rowCount(), 1);
        EXPECT_EQ(tree->index(0, 0).data().toString(), u"X"_s) << "no group: the whole tree";
        EXPECT_EQ(tree->rowCount(tree->index(0, 0)), 2);
    });
    EXPECT_FALSE(window->shell().screens.open(u"TfrmModuly"_s));
}

// On a database without modules the list tab opens empty, without an error.
TEST_P(CodeTreeScreensTest, TheModulesListOfAnEmptyTreeOpensWithoutAnError)
{
    openFromMenu(u"Moduly2"_s, [this](QWidget &shown) {
        auto *modules = qobject_cast<machines::TfrmModuly *>(&shown);
        ASSERT_TRUE(modules);
        ASSERT_TRUE(modules->tabs());
        modules->tabs()->setCurrentIndex(1);
        // The prompt records the texts it was asked to show, so an empty record means no message
        // appeared. If one did, the joined texts end up in the failure output.
        EXPECT_TRUE(prompt.texts().isEmpty()) << prompt.texts().join(u'|').toStdString();
        EXPECT_TRUE(modules->list()->isActive());
        modules->reject();
    });
}

// The module's store location is picked from the stores' locations,
// standing on the module's own, and stored at once: the registered picker
// leaves its choice where the tree reads it after the list is gone.
TEST_P(CodeTreeScreensTest, AModulesStoreLocationIsPickedFromTheStoresLocations)
{
    insertRow(u"Moduly"_s,
              {{u"KodModul"_s, u"X"_s}, {u"NazevModul"_s, u"Moduly"_s}, {u"BodParent_ID"_s, 0}});
    insertRow(u"Moduly"_s,
              {{u"KodModul"_s, u"A"_s},
               {u"NazevModul"_s, u"A"_s},
               {u"SklUmist"_s, u"R-02"_s},
               {u"BodParent_ID"_s, 1}});
    // The module's own R-02 is neither the first nor the last of the three, so standing on it
    // cannot come from where a freshly opened list happens to rest.
    for (const QString &location : {u"R-01"_s, u"R-02"_s, u"R-03"_s})
        insertRow(u"CisSklUmist"_s,
                  {{u"Sklad"_s, u"01"_s}, {u"Kod"_s, location}, {u"Nazev"_s, location}});
    openFromMenu(u"Moduly2"_s, [this](QWidget &shown) {
        auto *modules = qobject_cast<machines::TfrmModuly *>(&shown);
        ASSERT_TRUE(modules);
        const qint64 id =
            db().scalar(u"SELECT Bod_ID FROM Moduly WHERE KodModul = 'A'"_s).toLongLong();
        modules->panel()->select(id);
        // Filled inside the handler and compared after the click. Capturing it by reference works
        // because the handler runs during the click, while this variable still exists.
        QString stoodOn;
        whenModalShows([&](QWidget &shown) {
            auto *list = qobject_cast<ui::forms::CodeListDialog *>(&shown);
            ASSERT_TRUE(list);
            core::data::Dataset &locations = list->dataset();
            stoodOn = locations[u"Kod"_s].asString();
            ASSERT_TRUE(locations.locate(u"Kod"_s, {u"R-03"_s}));
            QMetaObject::invokeMethod(list, "accept");
        });
        auto *button = modules->findChild<QPushButton *>(u"btnSklUmist"_s);
        ASSERT_TRUE(button);
        button->click();
        EXPECT_EQ(stoodOn, u"R-02"_s) << "on the module's location";
    });
    EXPECT_EQ(db().scalar(u"SELECT SklUmist FROM Moduly WHERE KodModul = 'A'"_s).toString(),
              u"R-03"_s);
}

// The spare part is picked on the material card standing on the module's
// material; a card closed without OK changes nothing.
TEST_P(CodeTreeScreensTest, AModulesSparePartIsPickedOnTheMaterialCard)
{
    insertRow(u"Moduly"_s,
              {{u"KodModul"_s, u"X"_s}, {u"NazevModul"_s, u"Moduly"_s}, {u"BodParent_ID"_s, 0}});
    insertRow(u"Moduly"_s,
              {{u"KodModul"_s, u"A"_s},
               {u"NazevModul"_s, u"A"_s},
               {u"SklDil"_s, u"M2"_s},
               {u"BodParent_ID"_s, 1}});
    for (const QString &code : {u"M1"_s, u"M2"_s, u"M3"_s})
        insertRow(u"MatCis"_s, {{u"KodMat"_s, code}, {u"NazevMat"_s, code}});
    // The order matters: the pass closed without OK must leave M2 in place, since the second pass
    // starts from it. The other way round, M3 would already be stored when the later pass expects
    // the card to stand on M2.
    for (const bool ok : {false, true}) {
        SCOPED_TRACE(ok);
        openFromMenu(u"Moduly2"_s, [this, ok](QWidget &shown) {
            auto *modules = qobject_cast<machines::TfrmModuly *>(&shown);
            ASSERT_TRUE(modules);
            modules->panel()->select(
                db().scalar(u"SELECT Bod_ID FROM Moduly WHERE KodModul = 'A'"_s).toLongLong());
            QString stoodOn;
            whenModalShows([&](QWidget &card) {
                // The handler knows the card only as a plain widget, so its position is read and
                // moved through the shared material dataset, and the card is closed by the name of
                // its slot.
                core::data::Dataset &materials =
                    this->template module<core::modules::TDM2>().fftMatCis;
                stoodOn = materials[u"KodMat"_s].asString();
                ASSERT_TRUE(materials.locate(u"KodMat"_s, {u"M3"_s}));
                QMetaObject::invokeMethod(&card, ok ? "accept" : "reject");
            });
            button(shown, u"btnSklDil"_s)->click();
            EXPECT_EQ(stoodOn, u"M2"_s) << "on the module's material";
        });
        EXPECT_EQ(db().scalar(u"SELECT SklDil FROM Moduly WHERE KodModul = 'A'"_s).toString(),
                  ok ? u"M3"_s : u"M2"_s);
    }
}

TEST_P(CodeTreeScreensTest, TheMachineRegisterListsAttachedToolsAndAToolOutsideItsFilterIsNotOpened)
{
    insertRow(u"Stroje"_s, {{u"EvidCislo"_s, u"M1"_s}, {u"Nazev"_s, u"Lis"_s}});
    insertRow(u"Stroje"_s, {{u"EvidCislo"_s, u"M2"_s}, {u"Nazev"_s, u"Fréza"_s}});
    // N1 is attached to M2, which leaves M1 as the machine without tools.
    insertRow(u"Stroje"_s,
              {{u"EvidCislo"_s, u"N1"_s},
               {u"Nazev"_s, u"Vrták"_s},
               {u"JeNastroj"_s, true},
               {u"PripojenK"_s, u"M2"_s}});
    openRegisterFromMenu(u"Kartastroje1"_s, [this](QWidget &shown) {
        auto *machines = qobject_cast<machines::TfrmStroje *>(&shown);
        ASSERT_TRUE(machines);
        core::data::TableDataset &list = this->template module<core::modules::TDM>().fftStroje;
        ASSERT_TRUE(list.locate(u"EvidCislo"_s, {u"M1"_s}));
        auto *tools = shown.findChild<QToolButton *>(u"btnPripojNastroje"_s);
        ASSERT_TRUE(tools);
        // Forgets earlier messages, so the text checked next can only come from this click.
        prompt.clear();
        tools->click();
        EXPECT_EQ(prompt.lastText(), u"Žádné připojené nástroje."_s);

        ASSERT_TRUE(list.locate(u"EvidCislo"_s, {u"M2"_s}));
        // The filter lets M2 through and shuts out N1. The tool is still listed as attached to M2,
        // but its card cannot be shown in the register while the filter is on.
        list.setFilterText(u"EvidCislo = 'M2'"_s);
        list.setFiltered(true);
        whenModalShows([this](QWidget &modal) {
            auto *attached = qobject_cast<machines::TfrmPripojNastroje *>(&modal);
            ASSERT_TRUE(attached);
            EXPECT_EQ(attached->tools().recordCount(), 1);
            EXPECT_EQ(attached->tools()[u"EvidCislo"_s].asString(), u"N1"_s);
            attached->findChild<QPushButton *>(u"btnKartaNastroje"_s)->click();
            EXPECT_EQ(prompt.lastText(),
                      u"Na strojích je aplikován filtr. Tento stroj je mimo filtr."_s);
        });
        tools->click();
        // The filtered dataset belongs to the data module and not to the form, so the filter is
        // taken off again here.
        list.setFiltered(false);
    });
}

TEST_P(CodeTreeScreensTest, ThePartPickerHandsBackTheSelectedPartsOfOneMachine)
{
    // Two parts belong to S1 and one to S2; the picker is opened for S1, so D3 must not appear.
    for (const auto &[machine, part] :
         {std::pair{u"S1"_s, u"D1"_s}, std::pair{u"S1"_s, u"D2"_s}, std::pair{u"S2"_s, u"D3"_s}})
        insertRow(u"Soucasti"_s,
                  {{u"EvidCisloStroje"_s, machine},
                   {u"EvidCislo"_s, part},
                   {u"Nazev"_s, QString(u"Díl "_s + part)}});
    whenModalShows([](QWidget &modal) {
        auto *picker = qobject_cast<machines::TfrmVyberDily *>(&modal);
        ASSERT_TRUE(picker);
        EXPECT_EQ(picker->parts().recordCount(), 2) << "the machine's parts only";
        EXPECT_TRUE(picker->chosenParts().isEmpty()) << "nothing selected hands back nothing";
        // Marks every part on show, so both come back, D1 first. The button used after the next
        // check unmarks them, and the result is empty again.
        picker->findChild<QPushButton *>(u"btnOznacit"_s)->click();
        const QList<QVariantMap> chosen = picker->chosenParts();
        ASSERT_EQ(chosen.size(), 2);
        EXPECT_EQ(chosen[0].value(u"EvidCislo"_s), u"D1"_s);
        picker->findChild<QPushButton *>(u"btnOdznacit"_s)->click();
        EXPECT_TRUE(picker->chosenParts().isEmpty());
    });
    // The handler never confirms the picker, so open reports that nothing was chosen, although
    // parts had been marked for a while.
    EXPECT_FALSE(window->shell().screens.open(u"TfrmVyberDily"_s, u"S1"_s));
}

// A parameterised suite runs no test until it is instantiated, so this line is what makes the
// tests above run.
VELMARIS_INSTANTIATE_BACKENDS(CodeTreeScreensTest);

} // namespace
