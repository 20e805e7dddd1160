/*
 * Checks the MTBF tab when the register shows a machine's subtree, and the pickers that fill in a
 * downtime row. The subtree test stores rows for M1, its child M3 and the outsider M2, then fills,
 * recomputes and deletes through the tab's buttons and checks by SQL which machines changed. The
 * picker test answers each modal list with OK and reads the stored downtime row. Prompt answers
 * and modal handlers have to be queued before the click or call that needs them.
 */
#include "MtbfScreenFixture.h"

#include "core/data/TableDataset.h"
#include "core/modules/TDM.h"
#include "core/modules/TDMdiag.h"
#include "machines/MachineTreeModel.h"
#include "machines/forms/DowntimeGridTools.h"
#include "machines/forms/DowntimeRowPickers.h"
#include "machines/forms/FailureRecountBox.h"
#include "machines/forms/MtbfTab.h"
#include "machines/forms/TfrmStroje.h"
#include "ui/forms/DatasetGrid.h"

#include <QAction>
#include <QDateEdit>
#include <QLineEdit>
#include <QPushButton>
#include <QTabWidget>
#include <QTimeEdit>
#include <QTreeView>

using namespace Qt::StringLiterals;
using Answer = core::Prompt::Answer;

namespace {

// Adds to the screen fixture a way to open the register on a node with a machine below it.
class MtbfSubtreeTest : public mtbftest::MtbfScreenTest
{
protected:
    // The database assigns the IDs, so the tree and ParentID need them looked up by machine
    // number.
    qint64 id(const QString &number)
    {
        return db().scalar(u"SELECT ID FROM Stroje WHERE EvidCislo = ?"_s, {number}).toLongLong();
    }
    // The register on M1's subtree (M1 with M3 below it; M2 outside), "MTBF" shown.
    machines::MtbfTab *openSubtree()
    {
        // M3 is stored with M1 as its parent before the register opens, so that the tree can show
        // it.
        insertRow(u"Stroje"_s,
                  {{u"EvidCislo"_s, u"M3"_s},
                   {u"Nazev"_s, u"Pila"_s},
                   {u"ParentID"_s, id(u"M1"_s)},
                   {u"JeNastroj"_s, false}});
        machines::TfrmStroje *r = openRegister();
        if (!r)
            return nullptr;
        r->PageControl7()->setCurrentIndex(1);
        // The node is selected before DetailyUzlu switches the register to it; showsSubtree
        // confirms the switch before the tab is shown.
        r->tree()->setCurrentIndex(r->treeModel()->indexOfId(id(u"M1"_s)));
        r->DetailyUzlu();
        EXPECT_TRUE(r->showsSubtree());
        r->showTab(u"TabSheet11"_s);
        return r->findChild<machines::MtbfTab *>();
    }
};

TEST_P(MtbfSubtreeTest, TheSubtreesActionsTouchItsMachinesOnlyEachAlone)
{
    // M2 gets the same two days as M1, so any action that reaches outside the subtree changes its
    // count or its values.
    for (const QString &machine : {u"M1"_s, u"M2"_s})
        for (int d = 3; d <= 4; ++d)
            day(machine, QDate(2025, 3, d), QTime(8, 0));
    day(u"M3"_s, QDate(2025, 3, 4), QTime(8, 0));
    // M3's failure over midnight must not reach M1's day rows.
    stop(u"M1"_s, QDate(2025, 3, 3), QTime(22, 0), QTime(23, 59, 59), false, u"S"_s);
    // M1's stop ends at 23:59:59 and M3's begins at 0:00 the next day. Read as one machine's list
    // they would look like a single stop over midnight, so this shows whether the machines are
    // kept apart.
    stop(u"M3"_s, QDate(2025, 3, 4), QTime(0, 0), QTime(1, 0), true);
    machines::MtbfTab *tab = openSubtree();
    ASSERT_TRUE(tab);
    EXPECT_EQ(tab->machines(), (QStringList{u"M1"_s, u"M3"_s}));

    // Filled for the node's own machine; the members keep their days.
    tab->findChild<QDateEdit *>(u"DatumOD"_s)->setDate(QDate(2025, 3, 4));
    tab->findChild<QDateEdit *>(u"DatumDO"_s)->setDate(QDate(2025, 3, 5));
    tab->findChild<QTimeEdit *>(u"DispCas"_s)->setTime(QTime(7, 0));
    prompt.clear();
    prompt.queueAnswer(Answer::Yes);
    tab->findChild<QPushButton *>(u"LMDButton35"_s)->click();
    ASSERT_FALSE(prompt.texts().isEmpty());
    EXPECT_TRUE(prompt.texts().first().startsWith(u"M1 - Lis\nOpravdu naplnit disp.čas 7:00:00"_s))
        << prompt.texts().first().toStdString();
    // M1 had 3 and 4 March; filling 4 to 5 March changes the 4th and adds the 5th, which makes 3
    // rows.
    EXPECT_EQ(rows(u"StrDispCas"_s, u"M1"_s), 3);
    EXPECT_EQ(rows(u"StrDispCas"_s, u"M3"_s), 1);
    // M2's row for the same day was stored with the same 8:00, so comparing the two raw values
    // works however a backend returns a time.
    EXPECT_EQ(db().scalar(u"SELECT DispCas FROM StrDispCas WHERE EvidCisStroje = 'M3'"_s),
              db().scalar(u"SELECT DispCas FROM StrDispCas WHERE EvidCisStroje = 'M2' AND "
                          "VyrDat = ?"_s,
                          {QDate(2025, 3, 4)}))
        << "untouched";
    // Taking downtime over from recorded maintenance is not offered for a subtree.
    EXPECT_FALSE(tab->findChild<QPushButton *>(u"LMDButton38"_s)->isVisible());
    EXPECT_EQ(rows(u"StrDispCas"_s, u"M2"_s), 2);

    // Recomputed machine by machine: M3's failure is its own.
    machines::FailureRecountBox &box = *tab->recount();
    box.PrepOD()->setDate(QDate(2025, 3, 3));
    box.PrepDO()->setDate(QDate(2025, 3, 5));
    prompt.queueAnswer(Answer::Yes);
    box.findChild<QPushButton *>(u"btnPrepocet"_s)->click();
    EXPECT_EQ(
        db().scalar(u"SELECT SUM(PocPoruch) FROM StrDispCas WHERE EvidCisStroje = 'M1'"_s).toInt(),
        0);
    EXPECT_EQ(db().scalar(u"SELECT PocPoruch FROM StrDispCas WHERE EvidCisStroje = 'M3' AND "
                          "VyrDat = ?"_s,
                          {QDate(2025, 3, 4)})
                  .toInt(),
              1);
    // The tooltip carries the number of failures behind the figure, here M3's single one.
    EXPECT_EQ(box.eMTTR()->toolTip(), u"1"_s);

    // "Odstranit od-do" removes the members' rows only.
    tab->findChild<QDateEdit *>(u"DatumDelOD"_s)->setDate(QDate(2025, 3, 1));
    tab->findChild<QDateEdit *>(u"DatumDelDO"_s)->setDate(QDate(2025, 3, 31));
    prompt.queueAnswer(Answer::Yes);
    tab->findChild<QPushButton *>(u"LMDButton40"_s)->click();
    EXPECT_EQ(prompt.lastText(), u"M1 - Lis\nDisponibilní čas úspěšně odstraněn."_s);
    // The range covers all of March, so M1's three rows and M3's one all go, while M2 keeps its
    // two.
    EXPECT_EQ(rows(u"StrDispCas"_s, u"M1"_s) + rows(u"StrDispCas"_s, u"M3"_s), 0);
    EXPECT_EQ(rows(u"StrDispCas"_s, u"M2"_s), 2);
    EXPECT_EQ(rows(u"StrSledPro"_s, u"M3"_s), 1) << "downtime stays";
}

TEST_P(MtbfSubtreeTest, ThePickersWriteTheChosenReportOperatorAndType)
{
    // One report for each machine: the picker must offer M1's number 7 and not M2's number 8.
    insertRow(u"Hlaseni"_s, {{u"EvidCislo"_s, u"M1"_s}, {u"PorHlas"_s, 7}});
    insertRow(u"Hlaseni"_s, {{u"EvidCislo"_s, u"M2"_s}, {u"PorHlas"_s, 8}});
    insertRow(u"Pracovnici"_s,
              {{u"OsobniCislo"_s, 42}, {u"Prijmeni"_s, u"Novák"_s}, {u"Jmeno"_s, u"Jan"_s}});
    // The stop starts as type S with the failure flag false, so a change to P has to change the
    // flag too.
    stop(u"M1"_s, QDate(2025, 3, 3), QTime(8, 0), QTime(9, 0), false, u"S"_s);
    machines::MtbfTab *tab = openTab();
    ASSERT_TRUE(tab);
    core::data::TableDataset &stops = module<core::modules::TDMdiag>().fftStrSledPro;
    machines::DowntimeRowPickers &tools = tab->downtime()->pickers();

    // The handler is set before the picker is called, since the call does not return until its
    // modal screen is closed.
    whenModalShows([](QWidget &screen) {
        QPushButton *ok = screen.findChild<QPushButton *>(u"btnOK"_s);
        ASSERT_TRUE(ok && ok->isVisible()) << screen.objectName().toStdString();
        ok->click();
    });
    tools.chooseTypProstoje();
    whenModalShows([this](QWidget &screen) {
        // While the picker is open its list is limited to the current machine, so M2's report is
        // not counted.
        EXPECT_EQ(module<core::modules::TDMdiag>().fftHlaseniAll.recordCount(), 1)
            << "the machine's reports";
        screen.findChild<QPushButton *>(u"btnOK"_s)->click();
    });
    tools.choosePorHlas();
    whenModalShows([](QWidget &screen) { screen.findChild<QPushButton *>(u"btnOK"_s)->click(); });
    tools.chooseOsCis();
    // Each picker stores its choice itself, so the row is not left in edit mode and the SQL below
    // can see the values.
    EXPECT_FALSE(stops.isEditing());
    EXPECT_EQ(db().scalar(u"SELECT PorHlas FROM StrSledPro"_s).toInt(), 7);
    EXPECT_EQ(db().scalar(u"SELECT OsCis FROM StrSledPro"_s).toInt(), 42);
    // OK takes whichever type the list stands on, so the test reads the type back. Of the two
    // stored types only P is a failure, so the flag must be true exactly for P.
    const QString type = db().scalar(u"SELECT TypProstoje FROM StrSledPro"_s).toString();
    EXPECT_EQ(db().scalar(u"SELECT JePorucha FROM StrSledPro"_s).toBool(), type == u"P"_s)
        << "the type's failure flag with it";
    // The limit to one machine is temporary; left in place, it would still restrict the next
    // reader of this shared dataset.
    EXPECT_EQ(module<core::modules::TDMdiag>().fftHlaseniAll.requiredCondition(), nullptr)
        << "the report list's condition put back";
}

VELMARIS_INSTANTIATE_BACKENDS(MtbfSubtreeTest);

} // namespace
