/*
 * Works the register's analysis and PM card tabs with mouse clicks and menu actions, then reads
 * the stored values back by SQL. SetUp provides machine L/12 with repairs 7 and 8, and the tests
 * add an analysis or a card before openPage logs in and shows the wanted tab. Data changed behind
 * an open tab is followed by a call of shown(), so that the tab takes it up. The last test leaves
 * the register out and checks the dialog of scanning parameters by itself.
 */
#include "RegisterScreenTest.h"
#include "Screenshot.h"
#include "Screenshot.h"

#include "core/data/TableDataset.h"
#include "core/modules/TDM.h"
#include "core/modules/TDMdiag.h"
#include "maintenance/entry/forms/PmCardPage.h"
#include "maintenance/forms/RecordEwoTab.h"
#include "maintenance/forms/RecordPmCardTab.h"
#include "maintenance/forms/TfrmTWAIN.h"
#include "maintenance/forms/TfrmUdrzby.h"
#include "maintenance/register/PmCardFinish.h"
#include "core/db/SaveScope.h"
#include "shell/forms/WindowHost.h"

#include <QAction>
#include <QApplication>
#include <QCheckBox>
#include <QComboBox>
#include <QImage>
#include <QMenu>
#include <QTabWidget>
#include <QTemporaryDir>
#include <QTest>

using namespace Qt::StringLiterals;
using maintenance::TfrmUdrzby;

namespace {

// The breakdown analysis and the PM card of the repair L/12 / Oprava / 7 on
// the register's tabs "EWO" and "PM karta".
class RegisterAnalysisTest : public apptest::RegisterScreenTest
{
protected:
    void SetUp() override
    {
        RegisterScreenTest::SetUp();
        // A skip or a fatal failure in the base class returns only from its own SetUp, so without
        // this check the inserts below would still run on an unprepared fixture.
        if (IsSkipped() || HasFatalFailure())
            return;
        insertRow(u"Stroje"_s, {{u"EvidCislo"_s, u"L/12"_s}, {u"Nazev"_s, u"Lis"_s}});
        // Repair 7 is the one the tests open; 8 serves as the neighbour without an analysis and as
        // the owner of a competing card.
        for (int number : {7, 8})
            insertRow(u"Udrzby"_s,
                      {{u"EvidCisloStroje"_s, u"L/12"_s},
                       {u"NazevStroje"_s, u"Lis"_s},
                       {u"DruhUdrzby"_s, u"Oprava"_s},
                       {u"ProfPC"_s, number},
                       {u"TypUdr"_s, u"Oprava"_s},
                       {u"BoolSAP"_s, false}});
    }

    // A null date leaves the analysis undated and so editable. List2 and List4 are the texts of
    // causes 2 and 4, which the tests look for again in Ana5proc1.
    void analysis(const QVariant &dated)
    {
        insertRow(u"EWO"_s,
                  {{u"EvidCisloStroje"_s, u"L/12"_s},
                   {u"DruhUdrzby"_s, u"Oprava"_s},
                   {u"ProfPC"_s, 7},
                   {u"List2"_s, u"ložisko"_s},
                   {u"List4"_s, u"mazání"_s},
                   {u"DatumAna"_s, dated}});
    }

    // Rows that the page should show at once must be inserted before this call. It returns null
    // when the register does not open, so callers assert the result before using it.
    QWidget *openPage(const QString &page, int number = 7)
    {
        logIn();
        m_register = openRegister();
        return m_register ? openDetailPage(*m_register, u"L/12"_s, number, page) : nullptr;
    }

    // The field name is quoted by the dialect of the backend under test. ProfPC alone finds the
    // row, as analysis() inserts only one.
    QVariant stored(const QString &field)
    {
        return db().scalar(
            u"SELECT %1 FROM EWO WHERE ProfPC = 7"_s.arg(db().dialect().identifier(field)));
    }

    // Clicks near the left edge, because a check box wider than its label does not react to a
    // click in the blank part. Pending events are then processed, so that the database can be read
    // right after. A null box ends only this helper, and the caller goes on.
    static void click(QCheckBox *box)
    {
        ASSERT_TRUE(box);
        QTest::mouseClick(box, Qt::LeftButton, {}, QPoint(6, box->height() / 2));
        QCoreApplication::processEvents();
    }

    // Null until openPage has run; kept so that a test can reach the tabs around its page.
    TfrmUdrzby *m_register = nullptr;
};

// Causes 4 and then 2 marked as the cause: the first in order, cause 2,
// becomes "Možná příčina :"; marking it "není příčinou" clears its mark.
TEST_P(RegisterAnalysisTest, TheFirstCauseMarkedGoesIntoTheFiveWhys)
{
    analysis({});
    auto *tab = qobject_cast<maintenance::RecordEwoTab *>(openPage(u"TabSheet10"_s));
    ASSERT_TRUE(tab);
    EXPECT_FALSE(tab->readOnly()) << "an undated analysis is editable";
    // The second argument chooses between the two boxes of a cause: for cause 2, true is stored in
    // OK2 and false in OK2A. With cause 4 alone marked, its text is the one taken over.
    click(tab->causeBox(4, true));
    EXPECT_EQ(stored(u"Ana5proc1"_s).toString(), u"mazání"_s);
    // Cause 2 is marked later but replaces the text of cause 4, so the order of the causes decides
    // and not the order of the clicks.
    click(tab->causeBox(2, true));
    EXPECT_EQ(stored(u"Ana5proc1"_s).toString(), u"ložisko"_s);
    tab->pages()->setCurrentIndex(2);
    shelltest::saveScreenshot(*tab->window(), u"register-ewo-causes"_s);
    EXPECT_TRUE(stored(u"OK2"_s).toBool());
    click(tab->causeBox(2, false));
    EXPECT_TRUE(stored(u"OK2A"_s).toBool());
    EXPECT_FALSE(stored(u"OK2"_s).toBool()) << "a cause is either or";
}

// A dated analysis is read-only for a user without the right; a record
// without an analysis hides the tab.
TEST_P(RegisterAnalysisTest, ADatedAnalysisNeedsTheRightAndNoAnalysisHidesTheTab)
{
    analysis(QDateTime(QDate(2025, 1, 2), QTime(0, 0)));
    auto *tab = qobject_cast<maintenance::RecordEwoTab *>(openPage(u"TabSheet10"_s));
    ASSERT_TRUE(tab);
    EXPECT_TRUE(tab->readOnly());
    // The right is granted while the tab is open, so the tab is then hidden and shown by hand, as
    // a change of page would do, before it is asked again.
    db().exec(u"UPDATE Rights SET EditEWO = ? WHERE TYPUIS = 2"_s, {true});
    tab->hidden();
    tab->shown();
    EXPECT_FALSE(tab->readOnly());

    // Repair 8 has no EWO row. Events are processed before the tabs are examined, so that the move
    // to the other record can take effect.
    ASSERT_TRUE(records().locate(u"ProfPC"_s, {8}));
    QCoreApplication::processEvents();
    QTabWidget *tabs = m_register->detailTabs();
    EXPECT_FALSE(tabs->isTabVisible(tabs->indexOf(tab))) << "no analysis: the tab is gone";
    // The hidden tab was the current one, so the register has to fall back to the first page.
    EXPECT_EQ(tabs->currentIndex(), 0);
    // Back on the record with one, it is there again.
    ASSERT_TRUE(records().locate(u"ProfPC"_s, {7}));
    EXPECT_TRUE(tabs->isTabVisible(tabs->indexOf(tab)));
}

// The PM card of the installation that keeps it: made from the menu, not
// finished while incomplete (the first missing entry red), the first
// finished card numbered 1; a portrait picture stored 120 × 240.
TEST_P(RegisterAnalysisTest, APmCardIsFinishedOnlyWhenComplete)
{
    // The installation code in Param and the registry value must be the same, here P1. All of this
    // is set before openPage. The context receives a plain pointer, and the registry stays owned
    // by the fixture.
    db().exec(u"UPDATE Param SET AdrKod = 'P1'"_s);
    registry->setValue(u"EntryPmCardInstallation"_s, u"P1"_s);
    data->modules.context().registry = registry.get();
    db().exec(u"UPDATE Rights SET EditEWO = ? WHERE TYPUIS = 2"_s, {true});
    auto *tab = qobject_cast<maintenance::RecordPmCardTab *>(openPage(u"tabPMcard"_s));
    ASSERT_TRUE(tab);
    // The signal is emitted by hand to have the menu bring its actions up to date without popping
    // up, which would block the test.
    Q_EMIT tab->menu()->aboutToShow();
    QAction *fill = tab->menu()->findChild<QAction *>(u"VyplnitPMkartu"_s);
    ASSERT_TRUE(fill && fill->isVisible());
    prompt.clear();
    prompt.queueAnswer(core::Prompt::Answer::Yes);
    fill->trigger();
    EXPECT_EQ(prompt.texts().value(0), u"Chcete vyplnit PM kartu?"_s);
    // Answering Yes creates the card and also turns on the repair's BoolSAP, which SetUp had
    // stored as false.
    EXPECT_EQ(db().scalar(u"SELECT COUNT(*) FROM PMcard"_s).toInt(), 1);
    EXPECT_TRUE(db().scalar(u"SELECT BoolSAP FROM Udrzby WHERE ProfPC = 7"_s).toBool());
    // Repeated because the action's visibility is brought up to date when the menu is about to
    // show.
    Q_EMIT tab->menu()->aboutToShow();
    EXPECT_FALSE(fill->isVisible()) << "the card shows";

    // A sixth damage code is refused.
    for (int item = 0; item < 6; ++item) {
        // Cleared before each click, so the text checked after the loop belongs to the sixth one.
        // Its item 5 is also absent from the stored list, which ends at 4.
        prompt.clear();
        click(tab->card()->findChild<QCheckBox *>(u"cgKodPoskozeni_%1"_s.arg(item)));
    }
    EXPECT_EQ(prompt.texts(), QStringList{u"Vyberte max 5 položek"_s});
    EXPECT_EQ(db().scalar(u"SELECT KodPoskozeni FROM PMcard"_s).toString(), u";0,1,2,3,4"_s);

    // A portrait picture of 1000 × 2000 is stored 120 × 240.
    QTemporaryDir pictures;
    const QString portrait = pictures.filePath(u"foto.jpg"_s);
    // The height sets the scale: 240 / 2000 = 0.12, and 1000 × 0.12 = 120, so the proportions are
    // kept.
    QImage(1000, 2000, QImage::Format_RGB32).save(portrait, "JPEG");
    ASSERT_TRUE(tab->card()->loadPhoto(portrait));
    // From here on this local image hides the fixture's stored() within the test.
    QImage stored;
    stored.loadFromData(db().scalar(u"SELECT Foto FROM PMcard"_s).toByteArray());
    EXPECT_EQ(stored.size(), QSize(120, 240));

    prompt.clear();
    click(tab->finishedBox());
    // value(0) gives an empty string when nothing was prompted, so the check fails with a readable
    // message instead of an index error.
    EXPECT_EQ(prompt.texts().value(0),
              u"Nejsou vyplněny všechny požadované údaje v PM kartě!\n\rZkontrolujte a doplňte."_s)
        << prompt.texts().join(u" | "_s).toStdString();
    EXPECT_FALSE(db().scalar(u"SELECT Dokonceno FROM PMcard"_s).toBool());
    EXPECT_TRUE(tab->card()->isMarked(u"cxDBDateEdit10"_s));
    shelltest::saveScreenshot(*tab->window(), u"register-pm-card"_s);

    // Complete, the two questions answered Yes: number 1.
    const QDateTime at(QDate(2025, 1, 2), QTime(8, 0));
    // Fills the only card directly in the table, hence no WHERE. The values follow the order of
    // the placeholders: failure 08:00 to 09:00, repair 08:00 to 08:30, then the yes/no entries. A
    // false counts as filled in, as four of the five are false and the card still gets finished.
    db().exec(u"UPDATE PMcard SET DatPoruchy = ?, ZacatekPoruchy = ?, KonecPoruchy = ?, "
              "ZacatekOpravy = ?, KonecOpravy = ?, NazevPoruchy = 'únik', ZpusobOpravy = ';1', "
              "PoruchaDil = ';2', KodPoskozeni = ';3', KodPriciny = ';4', SloPredejit = ?, "
              "ZjistilaPricina = ?, NutnaKontrola = ?, DilySklad = ?, PopisPoruchy = 'a', "
              "PopisOpravy = 'b', Komponent = 'c', Analyza = ?"_s,
              {at, at, at.addSecs(3600), at, at.addSecs(1800), false, true, false, false, false});
    // The row was changed behind the open page, so the page is shown again before the box is
    // clicked.
    tab->shown();
    prompt.clear();
    // One Yes for each of the two questions, both queued before the click because they are asked
    // within it.
    prompt.queueAnswer(core::Prompt::Answer::Yes);
    prompt.queueAnswer(core::Prompt::Answer::Yes);
    click(tab->finishedBox());
    EXPECT_EQ(prompt.texts().value(0), u"Opravdu je PM karta dokončena?"_s)
        << prompt.texts().join(u" | "_s).toStdString();
    EXPECT_TRUE(db().scalar(u"SELECT Dokonceno FROM PMcard"_s).toBool());
    EXPECT_EQ(db().scalar(u"SELECT CisloPM FROM PMcard"_s).toInt(), 1);
    EXPECT_EQ(db().scalar(u"SELECT DokoncenoKdo FROM PMcard"_s).toString(), u"Pavel Novák"_s);
}

// Two workstations finishing cards of one machine: the number another card
// took since this one was numbered is replaced at the post.
TEST_P(RegisterAnalysisTest, ANumberTakenMeanwhileIsReplacedAtTheFinish)
{
    db().exec(u"UPDATE Param SET AdrKod = 'P1'"_s);
    registry->setValue(u"EntryPmCardInstallation"_s, u"P1"_s);
    data->modules.context().registry = registry.get();
    db().exec(u"UPDATE Rights SET EditEWO = ? WHERE TYPUIS = 2"_s, {true});
    // The cards are inserted directly here, so the flag that the menu action would turn on has to
    // be set by hand.
    db().exec(u"UPDATE Udrzby SET BoolSAP = ? WHERE ProfPC = 7"_s, {true});
    // A null cardNumber stands for a card that has not been numbered yet.
    const auto card = [this](int number, const QVariant &cardNumber, bool finished) {
        insertRow(u"PMcard"_s,
                  {{u"EvidCisloStroje"_s, u"L/12"_s},
                   {u"DruhUdrzby"_s, u"Oprava"_s},
                   {u"ProfPC"_s, number},
                   {u"CisloPM"_s, cardNumber},
                   {u"Analyza"_s, false},
                   {u"Dokonceno"_s, finished}});
    };
    // Card 7 is open and unnumbered, card 8 finished as number 1, so the next number for this
    // machine is 2.
    card(7, {}, false);
    card(8, 1, true);
    ASSERT_TRUE(openPage(u"tabPMcard"_s));
    core::data::TableDataset &rows = module<core::modules::TDMdiag>().nxPMcard;
    ASSERT_TRUE(rows.isActive() && !rows.isEmpty());
    prompt.queueAnswer(core::Prompt::Answer::Yes);
    prompt.queueAnswer(core::Prompt::Answer::Yes);
    // Edit has to come first, since fields can be assigned only while the record is being edited.
    rows.edit();
    // The assignment itself asks the questions and gives the number, before anything is posted.
    // The 2 is therefore only in the edited record, and the table does not hold it for card 7 yet.
    rows[u"Dokonceno"_s] = true;
    EXPECT_EQ(rows[u"CisloPM"_s].asInt(), 2);
    card(9, 2, true); // finished on another workstation meanwhile
    // The post runs inside the scope and is kept by the commit. With 1 and 2 both in the table by
    // now, card 7 must end up as 3.
    core::db::SaveScope scope(db());
    maintenance::performed::postFinishedCard(db(), rows);
    scope.commit();
    EXPECT_EQ(db().scalar(u"SELECT CisloPM FROM PMcard WHERE ProfPC = 7"_s).toInt(), 3);
}

// The scanning parameters are stored as they change and cannot be closed
// without a local temporary folder.
TEST_P(RegisterAnalysisTest, TheScanningParametersNeedATemporaryFolder)
{
    // This row has to exist before the dialog opens, as its changes are read back from KodUIS 5.
    insertRow(u"UisParam"_s, {{u"KodUIS"_s, 5}, {u"TWAINparam"_s, true}});
    logIn();
    EXPECT_TRUE(maintenance::TfrmTWAIN::wanted(*context));
    maintenance::TfrmTWAIN parameters(*context);
    parameters.show();
    // Stored by the change alone; accept has not been called when the table is read.
    parameters.fileType()->setCurrentText(u"JPG"_s);
    EXPECT_EQ(db().scalar(u"SELECT TWAINfile FROM UisParam WHERE KodUIS = 5"_s).toString(),
              u"JPG"_s);
    prompt.clear();
    parameters.accept();
    EXPECT_EQ(prompt.texts(), QStringList{u"Zadejte Temp adresář na lokáním disku!"_s});
    // A refused accept keeps the dialog open, so the same one can be completed and accepted below.
    EXPECT_TRUE(parameters.isVisible());
    // Supplies a folder that really exists and is removed again at the end of the test.
    QTemporaryDir temp;
    parameters.setTempFolder(temp.path());
    parameters.accept();
    EXPECT_FALSE(parameters.isVisible());
    EXPECT_EQ(db().scalar(u"SELECT TWAINtemp FROM UisParam WHERE KodUIS = 5"_s).toString(),
              temp.path());
}

// Runs the suite on the configured backends; without it the TEST_P bodies above would not be
// executed.
VELMARIS_INSTANTIATE_BACKENDS(RegisterAnalysisTest);

} // namespace
