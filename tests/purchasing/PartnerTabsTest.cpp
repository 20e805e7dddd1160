/*
 * Drives the partner register's documents, machines and orders tabs through the real menu item and
 * checks both what the screens show and what the tables hold afterwards. Before a test runs, the
 * fixture stores one partner and three machines; inRegister then opens the register, moves it to
 * that partner, shows the named tab and runs the test's checks while the window is open. Answers
 * to questions and handlers of modal windows have to be queued before the action that meets them,
 * because the action runs to its end inside the call. What must outlast the window is read back
 * with SQL after inRegister returns.
 */
#include "PartnerFixture.h"

#include "core/data/TableDataset.h"
#include "core/modules/TDM2.h"
#include "core/modules/TDMobj.h"
#include "core/modules/TDMrep.h"
#include "machines/forms/TfrmVyberNastroj.h"
#include "ui/forms/DocumentsTab.h"
#include "purchasing/forms/PartnerMachinesTab.h"
#include "purchasing/forms/PartnerOrdersTab.h"
#include "purchasing/forms/TfrmPartneri.h"
#include "purchasing/partners/MachineAssignment.h"
#include "shell/forms/TfrmMain.h"
#include "shell/forms/WindowHost.h"

#include <QDir>
#include <QFile>
#include <QLabel>
#include <QPushButton>
#include <QTabWidget>

using namespace Qt::StringLiterals;
using Answer = core::Prompt::Answer;

namespace {

// The tabs of what hangs on a partner, in the register opened from its menu item.
class PartnerTabsTest : public purchasingtest::PartnerScreenTest
{
protected:
    void SetUp() override
    {
        PartnerScreenTest::SetUp();
        // A skip or a fatal failure in the base set-up returns from that function only, so it has
        // to be asked for here. Without this the inserts below would run on a fixture that was
        // never finished.
        if (IsSkipped() || HasFatalFailure())
            return;
        alfa = addPartner(u"Alfa"_s);
        // M1 and M2 stand in "Hala" and M3 alone in "Sklad". The filter test counts on this split:
        // its filter on "Hala" has to find exactly two machines.
        for (const QString &number : {u"M1"_s, u"M2"_s, u"M3"_s})
            insertRow(u"Stroje"_s,
                      {{u"EvidCislo"_s, number},
                       {u"Nazev"_s, QString(u"Stroj "_s + number)},
                       {u"Umisteni"_s, number == u"M3"_s ? u"Sklad"_s : u"Hala"_s}});
    }

    // Runs the check inside the open register. A failed ASSERT in the lambda leaves the lambda
    // only, so the check is then not run at all while the failure is still recorded for the test.
    void inRegister(const QString &tab, std::function<void(purchasing::TfrmPartneri &)> check)
    {
        openFromMenu(u"Partneri1"_s, [&](QWidget &screen) {
            auto &r = *qobject_cast<purchasing::TfrmPartneri *>(&screen);
            // The partner is located before the tab is shown, so the tab starts on the rows of
            // alfa and not on those of whichever partner the register opened at.
            ASSERT_TRUE(module<core::modules::TDM2>().fftPartneri.locate(u"Kod"_s, {alfa}));
            r.showTab(tab);
            check(r);
        });
    }

    // Kod of the partner stored by SetUp; the tests use it both as a key in their inserts and in
    // the document path.
    int alfa = 0;
};

// Three rounds with one file name: the first copy, a replacement refused, a replacement confirmed.
// The file's content tells which of them reached the store, "první" or "druhá".
TEST_P(PartnerTabsTest, DocumentsGoToTheUsersRootAndReplaceAFileOnlyAfterAQuestion)
{
    // The user's own folder and the system-wide one are set to different places, so a file found
    // under the first shows that the user's setting wins over the general one.
    const QString userRoot = folder.filePath(u"mine"_s);
    db().exec(u"UPDATE Param SET DocPath = ?"_s, {folder.filePath(u"system"_s)});
    db().exec(u"UPDATE UisParam SET DocPath = ? WHERE KodUIS = 1"_s, {userRoot});
    const QString source = folder.filePath(u"nabidka.txt"_s);
    QFile file(source);
    ASSERT_TRUE(file.open(QIODevice::WriteOnly));
    file.write("první");
    file.close();
    // For a partner with Kod 5 this ends in /PAR/PAR_5/nabidka.txt. The arg call binds to the
    // literal alone, so a percent sign in the temporary folder's path is left as it is.
    const QString target = userRoot + u"/PAR/PAR_%1/nabidka.txt"_s.arg(alfa);
    inRegister(u"TabSheet3"_s, [&](purchasing::TfrmPartneri &r) {
        auto *tab = r.findChild<ui::forms::DocumentsTab *>();
        ASSERT_TRUE(tab);
        QStringList captions;
        for (const QLabel *label : tab->findChildren<QLabel *>())
            captions << label->text();
        EXPECT_TRUE(captions.contains(u"Partner :"_s)) << captions.join(u" | "_s).toStdString();
        // Stands in for the file dialog. It returns the same source at each addFiles until another
        // chooser is set.
        tab->setFileChooser([&] { return QStringList{source}; });
        prompt.queueAnswer(Answer::Yes); // copy into the store
        tab->addFiles();
        EXPECT_TRUE(QFile::exists(target));
        EXPECT_EQ(count(u"DokumentyPar"_s), 1);
        // The same name again: replaced after Yes, not before.
        ASSERT_TRUE(file.open(QIODevice::WriteOnly));
        file.write("druhá");
        file.close();
        // A name already in the store brings a second question: Yes agrees to the copy, Cancel
        // then refuses the replacement. The old content and the single row must both survive that.
        prompt.queueAnswer(Answer::Yes);
        prompt.queueAnswer(Answer::Cancel);
        tab->addFiles();
        QFile kept(target);
        ASSERT_TRUE(kept.open(QIODevice::ReadOnly));
        EXPECT_EQ(kept.readAll(), QByteArray("první"));
        // Closed so that the same QFile can be opened again below, after the stored file has been
        // replaced.
        kept.close();
        EXPECT_EQ(count(u"DokumentyPar"_s), 1);
        prompt.queueAnswer(Answer::Yes);
        prompt.queueAnswer(Answer::Yes);
        tab->addFiles();
        ASSERT_TRUE(kept.open(QIODevice::ReadOnly));
        EXPECT_EQ(kept.readAll(), QByteArray("druhá"));
        // A file that cannot be copied adds no row.
        tab->setFileChooser([&] { return QStringList{folder.filePath(u"chybi.txt"_s)}; });
        prompt.queueAnswer(Answer::Yes);
        tab->addFiles();
        // The 2 is made of the first copy's row and one more from the confirmed replacement; the
        // missing file contributes none.
        EXPECT_EQ(count(u"DokumentyPar"_s), 2);
    });
}

TEST_P(PartnerTabsTest, UnlinkingADocumentNeedsTheRight)
{
    insertRow(u"DokumentyPar"_s,
              {{u"Kod"_s, alfa}, {u"FileName"_s, u"web"_s}, {u"FilePath"_s, u"https://a.cz"_s}});
    // Takes the right from the administrator's type before the register opens. The refusal is
    // checked twice, by its message and by the document row that is still there.
    db().exec(u"UPDATE Rights SET DeleteDoc = ? WHERE TYPUIS = 1"_s, {false});
    inRegister(u"TabSheet3"_s, [&](purchasing::TfrmPartneri &r) {
        auto *tab = r.findChild<ui::forms::DocumentsTab *>();
        ASSERT_TRUE(tab);
        tab->unlinkDocument();
        EXPECT_EQ(prompt.lastText(), u"Požádejte správce programu o přidělení práva."_s);
    });
    EXPECT_EQ(count(u"DokumentyPar"_s), 1);
}

// The tab's button opens the machine picker by name for one machine: the
// machine it stands on at OK becomes the partner's row; Zpět adds nothing.
TEST_P(PartnerTabsTest, TheButtonsPickerPairsThePartnerWithTheMachineItStandsOn)
{
    inRegister(u"TabSheet4"_s, [&](purchasing::TfrmPartneri &r) {
        auto *tab = r.findChild<purchasing::PartnerMachinesTab *>();
        ASSERT_TRUE(tab);
        auto *choose = tab->findChild<QPushButton *>(u"btnVyberStroje"_s);
        ASSERT_TRUE(choose);
        // The cancelled pass comes first on purpose. The one row expected after the loop then also
        // proves that leaving the picker on M2 without OK stored nothing.
        for (const bool ok : {false, true}) {
            whenModalShows([ok](QWidget &shown) {
                auto *picker = qobject_cast<machines::TfrmVyberNastroj *>(&shown);
                ASSERT_TRUE(picker);
                EXPECT_EQ(picker->windowTitle(), u"Výběr stroje"_s);
                EXPECT_TRUE(picker->copyButton()->isHidden());
                picker->positionOn(u"M2"_s);
                ok ? picker->accept() : picker->reject();
            });
            choose->click();
        }
        ASSERT_EQ(tab->pairs().recordCount(), 1);
        EXPECT_EQ(tab->pairs()[u"EvidCisloStroje"_s].asString(), u"M2"_s);
    });
    // The tab's own dataset was checked above; this reads the table, so a pair that was merely
    // shown and not stored would fail here.
    EXPECT_EQ(db().scalar(u"SELECT EvidCisloStroje FROM StrojePartneri WHERE Kod = ?"_s, {alfa})
                  .toString(),
              u"M2"_s);
    EXPECT_EQ(count(u"StrojePartneri"_s), 1);
}

TEST_P(PartnerTabsTest, AssigningAllMachinesOfThePickersFilterSkipsThoseAssigned)
{
    // M1 is paired beforehand and the filter holds M1 and M2, so assigning the whole filter may
    // add M2 alone.
    insertRow(u"StrojePartneri"_s, {{u"Kod"_s, alfa}, {u"EvidCisloStroje"_s, u"M1"_s}});
    // An input filter stored for user 1 on the machines; the picker must open with it already
    // applied, which filterLit checks.
    insertRow(u"UISFiltr"_s,
              {{u"User"_s, 1},
               {u"File"_s, u"Stroje"_s},
               {u"JeVstupni"_s, true},
               {u"Filter"_s, u"[Umisteni] = 'Hala'"_s}});
    inRegister(u"TabSheet4"_s, [&](purchasing::TfrmPartneri &r) {
        auto *tab = r.findChild<purchasing::PartnerMachinesTab *>();
        ASSERT_TRUE(tab);
        EXPECT_TRUE(tab->pairs().isActive());
        whenModalShows([](QWidget &shown) {
            auto *picker = qobject_cast<machines::TfrmVyberNastroj *>(&shown);
            ASSERT_TRUE(picker);
            EXPECT_TRUE(picker->filterLit());
            picker->positionOn(u"M2"_s);
            picker->accept();
        });
        prompt.queueAnswer(Answer::Yes);
        tab->chooseMachine();
        // The question counts the machines in the filter, 2, including M1 that is paired already.
        // The result is 2 rows as well, not 3: the old M1 and the new M2.
        EXPECT_TRUE(prompt.texts().contains(u"Přiřadit všechny stroje ve filtru? Celkem 2"_s));
        EXPECT_EQ(tab->pairs().recordCount(), 2);
    });
    EXPECT_EQ(count(u"StrojePartneri"_s), 2);
    // The logic alone: pairs already there and repeats are skipped.
    purchasing::partners::MachineAssignment assign(db());
    // The answer is the number of pairs added. M1 exists, the first M3 is new and the second
    // repeats it, so 1 is returned and the table grows from 2 to 3.
    EXPECT_EQ(assign.assignAll(alfa, {u"M1"_s, u"M3"_s, u"M3"_s}), 1);
    EXPECT_EQ(count(u"StrojePartneri"_s), 3);
}

// The stored amounts 10000000 and 2345000 stand for 1000.00 and 234.50, which makes the 1234.50 in
// the footer. The expected text goes through QLocale, so it follows the separators of the machine
// the test runs on.
TEST_P(PartnerTabsTest, TheOrdersFooterTotalsTheOfferedAmounts)
{
    // Money is stored in ten-thousandths.
    for (const qint64 amount : {10000000LL, 2345000LL})
        insertRow(u"ObjH"_s, {{u"Partner"_s, alfa}, {u"KcNab"_s, amount}, {u"IDradyObj"_s, 1}});
    inRegister(u"TabSheet6"_s, [&](purchasing::TfrmPartneri &r) {
        auto *tab = r.findChild<purchasing::PartnerOrdersTab *>();
        ASSERT_TRUE(tab);
        EXPECT_EQ(tab->totalText(), u"sum : "_s + QLocale().toString(1234.5, 'f', 2));
        // Without a rights row in the order's series the order does not open.
        tab->openOrder();
        EXPECT_EQ(prompt.lastText(), u"Nemáte právo na danou řadu objednávek!"_s);
        // openRegister is asked by the form's name and gives null while that register is not open,
        // so the refusal must not have opened an empty order form either.
        EXPECT_FALSE(window->windowHost().openRegister(u"TfrmObjednavky"_s));
        EXPECT_TRUE(r.isVisible());
        // With one the order form shows that order.
        insertRow(u"UisRadyObj"_s, {{u"IDradyObj"_s, 1}, {u"Uzivatel"_s, 1}});
        // The right is stored while the register is still open, so the second attempt has to look
        // it up anew and may not rely on the refusal before.
        tab->openOrder();
        QWidget *orders = window->windowHost().openRegister(u"TfrmObjednavky"_s);
        ASSERT_TRUE(orders);
        EXPECT_TRUE(orders->isVisible());
        auto &headers = module<core::modules::TDMobj>().fftObjH;
        // The partner has two orders, yet the order form must list one: it is narrowed to the
        // order the tab stood on.
        EXPECT_EQ(headers.recordCount(), 1);
        orders->close();
    });
}

// In GoogleTest the cases of a TEST_P suite run only through an instantiation, so a suite without
// such a line would have its cases left out.
VELMARIS_INSTANTIATE_BACKENDS(PartnerTabsTest);

} // namespace
