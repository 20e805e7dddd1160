/*
 * Drives the performed-maintenance register through its real window over a seeded database and
 * compares prompt texts, stored rows and widget states with the expected rules. The fixture seeds
 * one machine, one record and two users of role 2; openDetail() then reaches the record through
 * the menu, as a user would. The screen and the tests share the datasets returned by list() and
 * material(), so a test that writes by SQL refreshes them when the screen has to see the change.
 * Prompt answers and modal handlers are set up before the action that needs them, because that
 * action does not return until the dialog is closed. Results are mostly read back by SQL, so an
 * edit not yet posted does not count as saved.
 */
#include "ScreenFixture.h"

#include "core/data/TableDataset.h"
#include "core/db/Transaction.h"
#include "core/modules/TDM.h"
#include "core/modules/TDM2.h"
#include "core/modules/TDMdiag.h"
#include "core/services/Money.h"
#include "costs/forms/TfrmExtNakl.h"
#include "maintenance/entry/forms/InvoiceLinesPage.h"
#include "maintenance/forms/RecordInvoicesTab.h"
#include "maintenance/forms/RecordMaterialTab.h"
#include "maintenance/forms/RecordPartnerTab.h"
#include "maintenance/forms/TfrmUdrzby.h"
#include "maintenance/register/RecordLock.h"
#include "shell/forms/WindowHost.h"
#include "stock/forms/TfrmCisMat.h"
#include "ui/forms/DatasetGrid.h"
#include "ui/forms/FieldEditor.h"
#include "ui/forms/GridPopupMenu.h"

#include <QAction>
#include <QLabel>
#include <QMenu>
#include <QToolButton>
#include <QApplication>
#include <QPlainTextEdit>
#include <QPushButton>
#include <QTabWidget>
#include <QSqlQuery>
#include <QTest>

#include <stdexcept>

using namespace Qt::StringLiterals;
using maintenance::TfrmUdrzby;

namespace {

// The record L-01/K/3 of the performed-maintenance register, its lock, its
// material with the requisitions and the reader, and its issue from several
// stores, as a user meets them from "Provedené údržby", page "Detail".
class RegisterRecordMaterialTest : public apptest::ScreenTest
{
protected:
    void SetUp() override
    {
        ScreenTest::SetUp();
        // A skip or fatal failure in the base SetUp() only returns from the base, so it has to be
        // tested again here before any row is inserted.
        if (IsSkipped() || HasFatalFailure())
            return;
        // Later tests change settings with an UPDATE of Param that has no WHERE; without a row
        // here such an update would change nothing and raise no error.
        if (count(u"Param"_s) == 0)
            db().exec(u"INSERT INTO Param (FormEditor) VALUES (?)"_s, {false});
        insertRow(u"Stroje"_s, {{u"EvidCislo"_s, u"L-01"_s}, {u"Nazev"_s, u"Lis"_s}});
        // Zapsal holds "pavel" while the name of user 5 below is "PAVEL": the two differ in case
        // only, and the lock test counts user 5 as the author.
        insertRow(u"Udrzby"_s,
                  {{u"EvidCisloStroje"_s, u"L-01"_s},
                   {u"NazevStroje"_s, u"Lis"_s},
                   {u"DruhUdrzby"_s, u"K"_s},
                   {u"ProfPC"_s, 3},
                   {u"TypUdr"_s, u"Oprava"_s},
                   {u"Zapsal"_s, u"pavel"_s},
                   {u"JeNP"_s, true},
                   {u"Datum"_s, QDateTime(QDate(2025, 1, 2), QTime(0, 0))}});
        // The role row is added only if the database has none, so a row already there keeps its
        // rights.
        if (db().scalar(u"SELECT COUNT(*) FROM Rights WHERE TYPUIS = 2"_s).toInt() == 0)
            insertRow(u"Rights"_s,
                      {{u"TYPUIS"_s, 2}, {u"Nazev"_s, u"Údržba"_s}, {u"mniUdrzba"_s, true}});
        // Both users have role 2, so a right given by grant() reaches both of them.
        for (const auto &[code, name] : {std::pair{5, u"PAVEL"_s}, std::pair{6, u"JANA"_s}})
            insertRow(u"Uis"_s,
                      {{u"KODUIS"_s, code},
                       {u"JMENOUIS"_s, name},
                       {u"CELEJMENO"_s, name},
                       {u"TypUIS"_s, 2}});
    }

    // The default role matches the Rights row seeded in SetUp(). Tests that never call this expect
    // their locks to be stored under user 1.
    void logIn(int code, int role = 2)
    {
        module<core::modules::TDM>().copyLoggedUser(code);
        window->login(code, role);
    }

    // The right is a column name, which SQL cannot bind as a parameter, so it is put into the
    // text; the value is bound. The lock test calls this with the screen already open and expects
    // the next click to honour it.
    void grant(const QString &right)
    {
        db().exec(u"UPDATE Rights SET %1 = ? WHERE TYPUIS = 2"_s.arg(right), {true});
    }

    // Returns null when the menu item or the window is not there, so callers assert the result
    // before using it. The page is given by the object name of its widget, and empty leaves the
    // page as it is. Several tests call this again and drop the result, going on with their
    // earlier pointers, which relies on getting the same window back.
    TfrmUdrzby *openDetail(const QString &page = {})
    {
        QAction *item = window->menuAction(u"PrUdrzby"_s);
        EXPECT_TRUE(item && item->isEnabled());
        if (!item)
            return nullptr;
        item->trigger();
        auto *r = qobject_cast<TfrmUdrzby *>(window->windowHost().openRegister(u"TfrmUdrzby"_s));
        if (!r)
            return nullptr;
        // The list is put on the record before the detail is shown. Machine and number are enough
        // to find it, since the added records of L-01 have other numbers.
        EXPECT_TRUE(list().locate(u"EvidCisloStroje;ProfPC"_s, {u"L-01"_s, 3}));
        r->showTab(u"TabDetail"_s);
        // Qt gives keyboard focus only inside the active window, and here no user activates it.
        QApplication::setActiveWindow(r);
        if (!page.isEmpty()) {
            QTabWidget *tabs = r->detailTabs();
            for (int at = 0; at < tabs->count(); ++at)
                if (tabs->widget(at)->objectName() == page) {
                    EXPECT_TRUE(tabs->isTabEnabled(at)) << page.toStdString();
                    tabs->setCurrentIndex(at);
                }
            // The loop above does nothing when no page has the given name, so this check is what
            // reports a misspelt or missing page.
            EXPECT_EQ(tabs->currentWidget()->objectName(), page);
        }
        // Handles events posted by the tab changes, so that the caller meets a settled screen.
        QCoreApplication::processEvents();
        return r;
    }

    // The module's own dataset and not a copy: moving its cursor here changes the current record
    // of the screen as well.
    core::data::TableDataset &list() { return module<core::modules::TDM>().fftUdrzbyAll; }
    core::data::TableDataset &material() { return module<core::modules::TDM2>().fftUdrzbyMat; }

    // Reads one column of a record of L-01 from the database, by default of record 3. The column
    // name goes through the dialect's quoting because the tests run on several backends and a name
    // cannot be bound.
    QVariant stored(const QString &field, int number = 3)
    {
        return db().scalar(
            u"SELECT %1 FROM Udrzby WHERE EvidCisloStroje = 'L-01' AND ProfPC = ?"_s.arg(
                db().dialect().identifier(field)),
            {number});
    }

    // Mouse and key events have to go to the inner editor, not to the FieldEditor around it. Gives
    // null when the field is not found.
    QWidget *lockBox(TfrmUdrzby &r)
    {
        auto *box = r.findChild<ui::forms::FieldEditor *>(u"dbZamek"_s);
        return box ? box->editor() : nullptr;
    }

    // Material of record 3 as code to quantity. The map holds one entry per code and a later row
    // replaces an earlier one: three rows of 1 would read as 1, so an expected 3 shows that the
    // scans were added up.
    QMap<QString, double> rows()
    {
        QMap<QString, double> found;
        QSqlQuery all = db().exec(u"SELECT KodMat, Mnozstvi FROM UdrzbyMat WHERE ProfPC = 3"_s);
        while (all.next())
            found.insert(all.value(0).toString(), all.value(1).toDouble());
        return found;
    }

    // Codes in parts go into the catalogue and also become parts of L-01; codes in others go into
    // the catalogue only, so that a pick limited to the machine can be told from a full one. The
    // price of 7 is what the material cost in the reader test is computed from.
    void catalogue(const QStringList &parts, const QStringList &others = {})
    {
        for (const QString &code : parts + others)
            insertRow(u"MatCis"_s, {{u"KodMat"_s, code}, {u"NazevMat"_s, code}, {u"Cena"_s, 7}});
        for (const QString &code : parts)
            insertRow(
                u"Soucasti"_s,
                {{u"EvidCisloStroje"_s, u"L-01"_s}, {u"EvidCislo"_s, code}, {u"Nazev"_s, code}});
    }
};

// The box changes the lock by a click only: the author locks without the
// right to lock others' records, another user without the right to unlock
// cannot unlock, and the unlock is noted in the unlocker's open login row.
TEST_P(RegisterRecordMaterialTest, TheLockBoxLocksAndUnlocksByItsRulesOnly)
{
    logIn(5);
    TfrmUdrzby *r = openDetail();
    ASSERT_TRUE(r);
    QWidget *box = lockBox(*r);
    ASSERT_TRUE(box && box->isEnabled());
    // No answer is queued for the key press, and the list of texts is emptied so that a question
    // asked by mistake would show.
    prompt.clear();
    QTest::keyClick(box, Qt::Key_Space);
    EXPECT_FALSE(stored(u"Zamek"_s).toBool()) << "the keyboard never toggles";
    EXPECT_TRUE(prompt.texts().isEmpty());

    // The question is asked inside mouseClick(), so its answer has to be waiting beforehand.
    prompt.queueAnswer(core::Prompt::Answer::Yes);
    QTest::mouseClick(box, Qt::LeftButton);
    EXPECT_EQ(prompt.texts(), QStringList{u"Opravdu uzamknout?"_s});
    EXPECT_TRUE(stored(u"Zamek"_s).toBool());
    EXPECT_EQ(stored(u"UISzamek"_s).toInt(), 5);
    // The list has to show the lock at once, without a refresh by the test.
    EXPECT_TRUE(list()[u"Zamek"_s].asBool());

    // Another user without the right: no question, nothing changes.
    logIn(6);
    r = openDetail();
    ASSERT_TRUE(r);
    prompt.clear();
    QTest::mouseClick(lockBox(*r), Qt::LeftButton);
    EXPECT_TRUE(prompt.texts().isEmpty());
    EXPECT_TRUE(stored(u"Zamek"_s).toBool());

    // With it, and a login row still open, the unlock is noted there.
    grant(u"UdrOdemykat"_s);
    // The login row of user 6 began an hour ago and already has a note, so the test can see that
    // the unlock is added to the text and does not replace it.
    insertRow(u"Login"_s,
              {{u"UIS"_s, 6}, {u"Od"_s, clock.now().addSecs(-3600)}, {u"Pozn"_s, u"start\n"_s}});
    // A newer login row of another user: if the newest row were taken whoever owns it, the note
    // would land here.
    insertRow(u"Login"_s, {{u"UIS"_s, 5}, {u"Od"_s, clock.now().addSecs(-60)}});
    prompt.clear();
    prompt.queueAnswer(core::Prompt::Answer::No);
    QTest::mouseClick(lockBox(*r), Qt::LeftButton);
    EXPECT_TRUE(stored(u"Zamek"_s).toBool()) << "No keeps the lock";
    prompt.queueAnswer(core::Prompt::Answer::Yes);
    QTest::mouseClick(lockBox(*r), Qt::LeftButton);
    // Index 1, because the question answered with No was recorded first.
    EXPECT_EQ(prompt.texts().value(1), u"Věta je zamčená. Odemknout?"_s);
    EXPECT_FALSE(stored(u"Zamek"_s).toBool());
    EXPECT_TRUE(stored(u"UISzamek"_s).isNull());
    const QString note = db().scalar(u"SELECT Pozn FROM Login WHERE UIS = 6"_s).toString();
    // The earlier note has to stay in front and the new entry has to end the text; what stands
    // between them is left open.
    EXPECT_TRUE(note.startsWith(u"start\n"_s)) << note.toStdString();
    EXPECT_TRUE(note.endsWith(u" Odemknutá provedená údržba: L-01/K/3\n"_s)) << note.toStdString();
    EXPECT_TRUE(db().scalar(u"SELECT Pozn FROM Login WHERE UIS = 5"_s).toString().isEmpty());

    // A record someone else locked meanwhile is not locked again over him.
    db().exec(u"UPDATE Udrzby SET Zamek = ?, UISzamek = 1"_s, {true});
    prompt.clear();
    prompt.queueAnswer(core::Prompt::Answer::Yes);
    // The lock was written by SQL and list() was not refreshed, so its row still comes from before
    // that update. User 6 clicks with Yes waiting, and the stored locker has to remain 1.
    QTest::mouseClick(lockBox(*r), Qt::LeftButton);
    EXPECT_EQ(stored(u"UISzamek"_s).toInt(), 1);
}

// "Hromadné zamknutí" is offered while the list is filtered; it locks the
// listed unlocked records and keeps the earlier lockers.
TEST_P(RegisterRecordMaterialTest, TheMassLockLocksTheListedRecordsAndKeepsEarlierLockers)
{
    // Adds records 4, 5 and 6, of which 5 is already locked by user 6. With record 3 the machine
    // has four records, three of them unlocked.
    for (int number = 4; number <= 6; ++number)
        insertRow(u"Udrzby"_s,
                  {{u"EvidCisloStroje"_s, u"L-01"_s},
                   {u"NazevStroje"_s, u"Lis"_s},
                   {u"DruhUdrzby"_s, u"K"_s},
                   {u"ProfPC"_s, number},
                   {u"Zamek"_s, number == 5},
                   {u"UISzamek"_s, number == 5 ? QVariant(6) : QVariant()}});
    // A record of another machine, which the filter leaves out and the mass lock must not touch.
    insertRow(u"Udrzby"_s,
              {{u"EvidCisloStroje"_s, u"P-7"_s},
               {u"NazevStroje"_s, u"Pila"_s},
               {u"DruhUdrzby"_s, u"K"_s},
               {u"ProfPC"_s, 1}});
    TfrmUdrzby *r = openDetail();
    ASSERT_TRUE(r);
    r->showTab(u"TabSeznam"_s);
    ui::forms::GridPopupMenu *menu = r->grid()->popupMenu();
    ASSERT_TRUE(menu);
    auto *item = menu->findChild<QAction *>(u"Hromadnzamknut1"_s);
    ASSERT_TRUE(item);
    // The signal is sent by hand so that the menu brings its items up to date without being
    // opened; it is sent again after the filter is set, as the item's state is expected to follow
    // it.
    Q_EMIT menu->aboutToShow();
    EXPECT_FALSE(item->isEnabled()) << "only over a filtered list";
    r->filter()->applyText(u"[EvidCisloStroje] = 'L-01'"_s);
    Q_EMIT menu->aboutToShow();
    ASSERT_TRUE(item->isEnabled());
    prompt.clear();
    // One answer is enough for two texts: the first is the question, the second reports the
    // result.
    prompt.queueAnswer(core::Prompt::Answer::Yes);
    item->trigger();
    // Four are listed (3, 4, 5 and 6), but three get locked (3, 4 and 6), because 5 was locked
    // before.
    EXPECT_EQ(prompt.texts().value(0), u"Opravdu uzamknout?\n\rPočet vět ve výběru : 4"_s);
    EXPECT_EQ(prompt.texts().value(1), u"OK\n\rUzamčeno vět: 3"_s);
    EXPECT_EQ(db().scalar(u"SELECT COUNT(*) FROM Udrzby WHERE Zamek = ? AND UISzamek = 1"_s, {true})
                  .toInt(),
              3);
    // Record 5 has to keep its first locker, 6, and not get the current user 1.
    EXPECT_EQ(stored(u"UISzamek"_s, 5).toInt(), 6);
    EXPECT_FALSE(db().scalar(u"SELECT Zamek FROM Udrzby WHERE EvidCisloStroje = 'P-7'"_s).toBool());
}

// Ten thousand listed records and a failure half way: none is locked.
TEST_P(RegisterRecordMaterialTest, AMassLockThatFailsLocksNone)
{
    {
        // One transaction for all the inserts spares a commit per row. The block ends it before
        // the mass lock starts its own work.
        core::db::Transaction bulk(db());
        for (int number = 10; number < 10010; ++number)
            db().exec(u"INSERT INTO Udrzby (EvidCisloStroje, NazevStroje, DruhUdrzby, ProfPC) "
                      "VALUES (?, ?, ?, ?)"_s,
                      {u"L-01"_s, u"Lis"_s, u"K"_s, number});
        bulk.commit();
    }
    TfrmUdrzby *r = openDetail();
    ASSERT_TRUE(r);
    r->filter()->applyText(u"[EvidCisloStroje] = 'L-01'"_s);
    // The lock is used directly, not through the menu, so that a progress callback that throws can
    // be passed in. It takes its records from the module's list, to which the screen's filter has
    // just been applied.
    maintenance::performed::RecordLock lock(module<core::modules::TDM>(), prompt, clock);
    prompt.queueAnswer(core::Prompt::Answer::Yes);
    // Throws at the first report of 50 percent or more, when part of the work is done. The
    // exception has to reach the caller, not be swallowed.
    EXPECT_THROW(lock.lockListed([](int percent) {
        if (percent >= 50)
            throw std::runtime_error("injected");
    }),
                 std::runtime_error);
    // Zero shows that the locks made before the failure were taken back as well.
    EXPECT_EQ(db().scalar(u"SELECT COUNT(*) FROM Udrzby WHERE Zamek = ?"_s, {true}).toInt(), 0);
    // The first answer was used up by the failed run. Numbers 10 to 10009 make 10000 records, and
    // record 3 makes 10001; the full count also shows that the failure left nothing behind that
    // stops a second run.
    prompt.queueAnswer(core::Prompt::Answer::Yes);
    EXPECT_EQ(lock.lockListed(), 10001);
}

// The catalogue offers the machine's active parts; an issued row keeps its
// code.
TEST_P(RegisterRecordMaterialTest, TheCataloguePickOffersTheMachinesPartsAndAnIssuedRowKeepsItsCode)
{
    catalogue({u"A100"_s, u"B200"_s, u"C300"_s}, {u"D400"_s});
    // E500 is a part of the machine but marked inactive, and D400 is no part of it; neither may be
    // offered, which leaves three codes.
    insertRow(u"MatCis"_s, {{u"KodMat"_s, u"E500"_s}, {u"NazevMat"_s, u"E500"_s}});
    insertRow(u"Soucasti"_s,
              {{u"EvidCisloStroje"_s, u"L-01"_s},
               {u"EvidCislo"_s, u"E500"_s},
               {u"Nazev"_s, u"E500"_s},
               {u"JeNeaktivni"_s, true}});
    TfrmUdrzby *r = openDetail(u"TabSheet3"_s);
    ASSERT_TRUE(r);
    auto *tab = r->findChild<maintenance::RecordMaterialTab *>();
    ASSERT_TRUE(tab);
    ui::forms::DatasetGrid *grid = tab->grid();
    QStringList offered;
    // Runs while the dialog is open, during the emit below, and fills offered by reference for the
    // check after it.
    whenModalShows([&](QWidget &modal) {
        EXPECT_TRUE(dynamic_cast<stock::TfrmCisMat *>(&modal));
        core::data::TableDataset &codes = module<core::modules::TDM2>().fftMatCis;
        for (codes.first(); !codes.eof(); codes.next())
            offered.append(codes[u"KodMat"_s].asString());
        // The loop left the cursor at the end, so the row to pick has to be found again. A failed
        // ASSERT here leaves the lambda only, not the test.
        ASSERT_TRUE(codes.locate(u"KodMat"_s, {u"B200"_s}));
        QMetaObject::invokeMethod(&modal, "accept");
    });
    // Sends the signal of the button in the code cell, with the index of that column.
    Q_EMIT grid->editButtonClicked(grid->columnOf(u"KodMat"_s));
    EXPECT_EQ(offered, (QStringList{u"A100"_s, u"B200"_s, u"C300"_s}));
    ASSERT_TRUE(material().isActive());
    // The pick may leave the row in edit state, and rows() reads the database, so the row is
    // posted first.
    if (material().isEditing())
        material().post();
    EXPECT_TRUE(rows().contains(u"B200"_s));

    // A number in CisVyd marks the row as issued. It is written by SQL, hence the refresh before
    // the row is looked up.
    db().exec(u"UPDATE UdrzbyMat SET CisVyd = 7"_s);
    material().refresh();
    ASSERT_TRUE(material().locate(u"KodMat"_s, {u"B200"_s}));
    prompt.clear();
    // The refusal may come as an exception from either statement or without one, so both ways are
    // accepted. What counts is the message and the stored code, checked below.
    try {
        material().edit();
        material()[u"KodMat"_s] = u"C300"_s;
    } catch (const std::exception &) {
    }
    if (material().isEditing())
        material().cancel();
    EXPECT_TRUE(prompt.texts().contains(u"Nelze změnit, navázáno na výdejku!"_s))
        << prompt.texts().join(u" | "_s).toStdString();
    EXPECT_TRUE(rows().contains(u"B200"_s));
}

// The reader of a multi-day record: three scans of one code give one row of
// 3; an unknown code changes nothing; a code that begins a longer one is
// booked only on Enter.
TEST_P(RegisterRecordMaterialTest, TheReaderBooksACodeOnEnter)
{
    catalogue({u"A1"_s, u"A100"_s});
    TfrmUdrzby *r = openDetail(u"TabSheet3"_s);
    ASSERT_TRUE(r);
    auto *tab = r->findChild<maintenance::RecordMaterialTab *>();
    ASSERT_TRUE(tab);
    // isVisibleTo() asks whether the button would show if the window did, so the result does not
    // depend on the window being on screen.
    ASSERT_TRUE(tab->readerButton()->isVisibleTo(r)) << "a multi-day record still open";
    tab->readerButton()->click();
    QPlainTextEdit *field = tab->readerField();
    for (int scan = 0; scan < 3; ++scan) {
        // Typing A100 passes through A1, which is a code as well. Booking at that point would add
        // a row A1, and the exact comparison below would fail.
        QTest::keyClicks(field, u"A100"_s);
        QTest::keyClick(field, Qt::Key_Return);
    }
    EXPECT_EQ(rows(), (QMap<QString, double>{{u"A100"_s, 3.0}}))
        << prompt.texts().join(u" | "_s).toStdString();
    // Leaving the tab sums the record's material cost again.
    EXPECT_EQ(stored(u"MatNaklady"_s).toDouble(), 0.0);
    r->showTab(u"TabSeznam"_s);
    // The cost was 0 before the tab was left and is 3 × 7 = 21 after, so it is leaving the tab
    // that writes it.
    EXPECT_DOUBLE_EQ(stored(u"MatNaklady"_s).toDouble(), 21.0) << "3 pieces at 7";
    openDetail(u"TabSheet3"_s);
    tab->readerButton()->click();
    QTest::keyClicks(field, u"ZZ9"_s);
    QTest::keyClick(field, Qt::Key_Return);
    EXPECT_EQ(rows(), (QMap<QString, double>{{u"A100"_s, 3.0}}));
    EXPECT_FALSE(field->toPlainText().isEmpty()) << "an unknown code stays in the field";

    // The reader that sends no Enter is a setting of the user's.
    if (db().scalar(u"SELECT COUNT(*) FROM UisParam WHERE KodUIS = 1"_s).toInt() == 0)
        insertRow(u"UisParam"_s, {{u"KodUIS"_s, 1}});
    // Users of this test are not switched by logIn(), so the setting belongs to user 1.
    db().exec(u"UPDATE UisParam SET JeSnimacEnter = ? WHERE KodUIS = 1"_s, {false});
    tab->readerButton()->click();
    // No Enter follows here. With the setting off, A1 has to be booked at once although it also
    // begins A100.
    QTest::keyClicks(field, u"A1"_s);
    EXPECT_EQ(rows().value(u"A1"_s), 1.0);

    // A locked record offers no reader.
    db().exec(u"UPDATE Udrzby SET Zamek = ?"_s, {true});
    // The lock was written by SQL, so the list is read again and the page left and reopened before
    // the button is checked.
    list().refresh();
    r->showTab(u"TabSeznam"_s);
    openDetail(u"TabSheet3"_s);
    EXPECT_FALSE(tab->readerButton()->isVisibleTo(r));
}

// Where material comes only through requisitions: no job, no requisition; a
// requisition of two materials makes two material rows; a requisition fixed
// for issue is not cancelled.
TEST_P(RegisterRecordMaterialTest, ARequisitionWritesItsRowsWholeAndAFixedOneStays)
{
    db().exec(u"UPDATE Param SET UdrzbyMatJenZadankami = ?"_s, {true});
    insertRow(u"ZadankyRady"_s,
              {{u"Rada"_s, u"P"_s},
               {u"Prefix"_s, u"P"_s},
               {u"PocetCislic"_s, 5},
               {u"DalsiIntCis"_s, 42},
               {u"TypZad"_s, u"UDRZBA"_s}});
    catalogue({u"A100"_s, u"B200"_s}, {u"D400"_s});
    TfrmUdrzby *r = openDetail(u"TabSheet3"_s);
    ASSERT_TRUE(r);
    // The actions and the button are found by object name; the assertion below stops the test if
    // one of them is missing.
    auto *add = r->findChild<QAction *>(u"Nov1"_s);
    auto *cancel = r->findChild<QAction *>(u"Storno1"_s);
    auto *box = r->findChild<QWidget *>(u"gpZadanky"_s);
    ASSERT_TRUE(box);
    auto *save = box->findChild<QPushButton *>(u"LMDButton3"_s);
    ASSERT_TRUE(add && cancel && save);
    prompt.clear();
    // No modal handler is set yet, because the refusal has to come before any material is offered.
    add->trigger();
    EXPECT_EQ(prompt.texts(),
              QStringList{u"Není vyplněna zakázka (TypOpr5). Nelze vystavit žádanku!"_s});
    EXPECT_EQ(count(u"ZadankyH"_s), 0);

    insertRow(u"TypOpr5"_s, {{u"Typ5"_s, u"Z1"_s}});
    db().exec(u"UPDATE Udrzby SET TypOpr5 = 'Z1'"_s);
    list().refresh();
    int offered = 0;
    whenModalShows([&](QWidget &modal) {
        // The cast to a reference throws if another kind of dialog opens, so a wrong screen cannot
        // go unnoticed.
        auto &card = dynamic_cast<stock::TfrmCisMat &>(modal);
        offered = card.list()->model()->rowCount();
        // Takes all the offered rows, so that one requisition covers two materials.
        card.list()->SelectAllClick();
        card.okButton()->click();
    });
    add->trigger();
    // A100 and B200 are parts of the machine; D400 is in the catalogue only and is not offered.
    EXPECT_EQ(offered, 2) << "the machine's parts";
    ASSERT_EQ(count(u"ZadankyH"_s), 1);
    const qlonglong number = db().scalar(u"SELECT CisZadanky FROM ZadankyH"_s).toLongLong();
    // Counts the material rows of record 3 that carry this requisition's number. It is used after
    // saving and again after the refused cancel, so both checks ask the same thing.
    const auto written = [&] {
        return db()
            .scalar(u"SELECT COUNT(*) FROM UdrzbyMat WHERE ProfPC = 3 AND CisZadanky = ?"_s,
                    {number})
            .toInt();
    };

    save->click();
    EXPECT_EQ(written(), 2);

    db().exec(u"UPDATE ZadankyH SET JeFixPotvrVyd = ?"_s, {true});
    material().refresh();
    // The cursor is put on a row of the requisition before the cancel action is triggered.
    ASSERT_TRUE(material().locate(u"CisZadanky"_s, {number}));
    prompt.clear();
    prompt.queueAnswer(core::Prompt::Answer::Yes);
    cancel->trigger();
    // Index 0 is the question answered with Yes; the refusal follows it.
    EXPECT_EQ(prompt.texts().value(1), u"Žádanka je již fixovaná. Nelze!"_s);
    EXPECT_EQ(written(), 2);
    EXPECT_FALSE(db().scalar(u"SELECT JeStorno FROM ZadankyH"_s).toBool());
}

// The issue from several stores asks for the stores first, lists the rows
// without a store first, keeps a slip made before a later one failed, and
// issues only the rest the next time.
TEST_P(RegisterRecordMaterialTest, TheIssueFromSeveralStoresKeepsTheSlipsItMade)
{
    // The first slip is to get number 100 and the next one 101. Stock may not go below zero, and
    // this is what makes the issue from S2 fail further down.
    db().exec(u"UPDATE Param SET AutoVydej = ?, CisSkladDokl = 100, ImplDruhPohybu = 'V1', "
              "PovolMinusStav = ?"_s,
              {true, false});
    insertRow(u"DruhyPoh"_s, {{u"Zn"_s, u"V"_s}, {u"DrP"_s, u"V1"_s}});
    for (const QString &store : {u"S1"_s, u"S2"_s})
        insertRow(u"CisSklad"_s, {{u"Cislo"_s, store}, {u"Nazev"_s, store}});
    // A100 and B200 lie in S1 with 5 pieces each. C300 has no store on its row and no stock row in
    // any store, so it stands for the material whose store is picked by hand.
    for (const auto &[code, store] : {std::pair{u"A100"_s, u"S1"_s}, std::pair{u"B200"_s, u"S1"_s},
                                      std::pair{u"C300"_s, QString()}}) {
        insertRow(u"MatCis"_s, {{u"KodMat"_s, code}, {u"NazevMat"_s, code}, {u"Mnozstvi"_s, 5.0}});
        if (!store.isEmpty())
            insertRow(u"SkladStav"_s,
                      {{u"KodMat"_s, code}, {u"CisSklad"_s, store}, {u"Mnozstvi"_s, 5.0}});
        insertRow(u"UdrzbyMat"_s,
                  {{u"IDstroje"_s, u"L-01"_s},
                   {u"IDprof"_s, u"K"_s},
                   {u"ProfPC"_s, 3},
                   {u"KodMat"_s, code},
                   {u"Mnozstvi"_s, 1.0},
                   {u"Sklad"_s, store.isEmpty() ? QVariant() : QVariant(store)}});
    }
    TfrmUdrzby *r = openDetail();
    ASSERT_TRUE(r);
    prompt.clear();
    prompt.queueAnswer(core::Prompt::Answer::No);
    // VydejViceSkladu() gives false when the user declines, when no store is chosen and when one
    // of the slips fails, even if another slip was made.
    EXPECT_FALSE(r->VydejViceSkladu());
    EXPECT_EQ(prompt.texts(),
              QStringList{u"Výdej materiálu z více skladů:\r\n1x materiál s výdejem s ručním "
                          "výběrem skladu\r\n2x materiál s výdejem ze skladu \"S1\"\r\nOpravdu "
                          "chcete provést výdej z těchto skladů?"_s});

    // The store of the rows without one is chosen before any slip is made:
    // no store chosen (this program has no store picker plugged), no slip.
    prompt.clear();
    prompt.queueAnswer(core::Prompt::Answer::Yes);
    EXPECT_FALSE(r->VydejViceSkladu());
    EXPECT_TRUE(prompt.texts().contains(u"Sklad musí být vybrán! Zápis údržby je přerušen."_s))
        << prompt.texts().join(u" | "_s).toStdString();
    // The rows of S1 could have been issued, yet there is no slip for them either.
    EXPECT_EQ(count(u"SklDokH"_s), 0);

    // S2 has none of C300: the slip of S1 stays made, the result is false.
    db().exec(u"UPDATE UdrzbyMat SET Sklad = 'S2' WHERE KodMat = 'C300'"_s);
    // C300 was given its store by SQL, and the issue has to work with the new value.
    material().refresh();
    prompt.clear();
    prompt.queueAnswer(core::Prompt::Answer::Yes);
    EXPECT_FALSE(r->VydejViceSkladu());
    EXPECT_EQ(count(u"SklDokH"_s), 1) << prompt.texts().join(u" | "_s).toStdString();
    // Both rows of S1 carry slip 100, while C300 stays without a number and so remains to be
    // issued.
    EXPECT_EQ(db().scalar(u"SELECT COUNT(*) FROM UdrzbyMat WHERE CisVyd = 100"_s).toInt(), 2);
    EXPECT_TRUE(db().scalar(u"SELECT CisVyd FROM UdrzbyMat WHERE KodMat = 'C300'"_s).isNull());
    EXPECT_EQ(stored(u"SklDokl"_s).toInt(), 100);

    // With stock in S2 the next completion issues only C300, without asking;
    // the record keeps the first slip's number.
    insertRow(u"SkladStav"_s,
              {{u"KodMat"_s, u"C300"_s}, {u"CisSklad"_s, u"S2"_s}, {u"Mnozstvi"_s, 5.0}});
    // No answer is queued: one store is left, and the issue has to go through without a question.
    prompt.clear();
    EXPECT_TRUE(r->VydejViceSkladu()) << prompt.texts().join(u" | "_s).toStdString();
    EXPECT_EQ(db().scalar(u"SELECT CisVyd FROM UdrzbyMat WHERE KodMat = 'C300'"_s).toInt(), 101);
    EXPECT_EQ(stored(u"SklDokl"_s).toInt(), 100);
    prompt.clear();
    // With nothing left to issue the result is true, and no message appears.
    EXPECT_TRUE(r->VydejViceSkladu());
    EXPECT_TRUE(prompt.texts().isEmpty());
}

// The partner is picked from the partners register and cleared with Delete;
// an invoice picked for a record without a partner makes its supplier the
// partner, a record with one keeps it; a locked record keeps its partner.
TEST_P(RegisterRecordMaterialTest, ThePartnerIsPickedOrTakenFromTheFirstInvoice)
{
    for (const QString &name : {u"Servis s.r.o."_s, u"Elektro a.s."_s})
        insertRow(u"Partneri"_s, {{u"Nazev"_s, name}});
    // The database assigns Kod, so it is read back by name.
    const qint64 service =
        db().scalar(u"SELECT Kod FROM Partneri WHERE Nazev = 'Servis s.r.o.'"_s).toLongLong();
    const qint64 electro =
        db().scalar(u"SELECT Kod FROM Partneri WHERE Nazev = 'Elektro a.s.'"_s).toLongLong();
    // Skupina of a new invoice line is expected to join the two values: A1 from the machine and EL
    // from the record give A1EL.
    db().exec(u"UPDATE Stroje SET Str02 = 'A1' WHERE EvidCislo = 'L-01'"_s);
    db().exec(u"UPDATE Udrzby SET TypOpr1 = 'EL'"_s);
    insertRow(u"FEXTNH"_s,
              {{u"ICF"_s, u"F1"_s},
               {u"VS"_s, u"F1"_s},
               {u"Dodavatel"_s, service},
               {u"Datum"_s, QDateTime(QDate(2025, 1, 2), QTime(0, 0))},
               {u"Castka"_s, core::services::Money::fromWhole(500).toSqlValue()},
               {u"ZbyvaRoz"_s, core::services::Money::fromWhole(500).toSqlValue()}});
    TfrmUdrzby *r = openDetail(u"TabSheet9"_s);
    ASSERT_TRUE(r);
    auto *invoices = r->findChild<maintenance::RecordInvoicesTab *>();
    ASSERT_TRUE(invoices);
    ui::forms::DatasetGrid *grid = invoices->lines()->grid();
    // Picks the invoice F1 and confirms with the screen's own button.
    whenModalShows([](QWidget &modal) {
        auto *screen = qobject_cast<costs::TfrmExtNakl *>(&modal);
        ASSERT_TRUE(screen);
        ASSERT_TRUE(screen->masterGrid()->dataset().locate(u"ICF"_s, {u"F1"_s}));
        screen->okButton()->click();
    });
    Q_EMIT grid->editButtonClicked(grid->columnOf(u"ICF"_s));
    // Checked before the line is posted, so the partner has to be stored by the pick itself.
    EXPECT_EQ(stored(u"Partner"_s).toLongLong(), service) << "the supplier becomes the partner";
    core::data::TableDataset &lines = module<core::modules::TDMdiag>().nxFEXTNRudr;
    // The pick opened a line for editing although the test appended none; it is posted below to
    // leave the dataset free for the later steps.
    ASSERT_TRUE(lines.isEditing());
    EXPECT_EQ(lines[u"Skupina"_s].asString(), u"A1EL"_s);
    lines.post();

    // The partner picked on its tab replaces it; Delete clears it.
    r->showTab(u"TabSeznam"_s);
    openDetail(u"TabSheet18"_s);
    auto *partner = r->findChild<maintenance::RecordPartnerTab *>();
    ASSERT_TRUE(partner && partner->pickButton());
    EXPECT_EQ(partner->partnerName()->text(), u"Servis s.r.o."_s);
    whenModalShows([&](QWidget &modal) {
        core::data::TableDataset &partners = module<core::modules::TDM2>().fftPartneri;
        // The register has to open on the record's current partner, so the cursor is checked
        // before it is moved to the other one.
        EXPECT_EQ(partners[u"Kod"_s].value().toLongLong(), service) << "it opens on the partner";
        ASSERT_TRUE(partners.locate(u"Kod"_s, {electro}));
        QMetaObject::invokeMethod(&modal, "accept");
    });
    partner->pickButton()->click();
    EXPECT_EQ(stored(u"Partner"_s).toLongLong(), electro);
    // Calls the key handler directly, without sending a key event to the field.
    partner->JvDBComboEdit2KeyDown(Qt::Key_Delete);
    EXPECT_TRUE(stored(u"Partner"_s).isNull());

    // A record with a partner keeps it when an invoice is picked.
    db().exec(u"UPDATE Udrzby SET Partner = ?"_s, {electro});
    list().refresh();
    r->showTab(u"TabSeznam"_s);
    openDetail(u"TabSheet9"_s);
    // The first line is already stored, so a new one is added for this pick to fill.
    lines.append();
    // An unchanged partner would also be found if the dialog had never opened. The flag is set
    // last in the handler, so it proves that the pick was completed.
    bool picked = false;
    whenModalShows([&picked](QWidget &modal) {
        auto *screen = qobject_cast<costs::TfrmExtNakl *>(&modal);
        ASSERT_TRUE(screen);
        ASSERT_TRUE(screen->masterGrid()->dataset().locate(u"ICF"_s, {u"F1"_s}));
        screen->okButton()->click();
        picked = true;
    });
    Q_EMIT grid->editButtonClicked(grid->columnOf(u"ICF"_s));
    EXPECT_TRUE(picked);
    EXPECT_EQ(stored(u"Partner"_s).toLongLong(), electro);
    // Drops the appended line, so that no open edit stands in the way of the refresh that follows.
    lines.cancel();

    // Locked: the partner's tab changes nothing.
    db().exec(u"UPDATE Udrzby SET Zamek = ?"_s, {true});
    list().refresh();
    r->showTab(u"TabSeznam"_s);
    openDetail(u"TabSheet18"_s);
    EXPECT_FALSE(partner->pickButton()->isEnabled());
}

// "Spotřeba materiálu aktuální údržby" of the export menu: a record without
// material is told so; one with material opens the export wizard on its rows.
TEST_P(RegisterRecordMaterialTest, TheConsumptionExportOffersTheRecordsMaterial)
{
    catalogue({u"A100"_s});
    TfrmUdrzby *r = openDetail();
    ASSERT_TRUE(r);
    auto *item = r->exportMenu()->findChild<QAction *>(u"Spotebamateriluaktulndrby1"_s);
    ASSERT_TRUE(item);
    prompt.clear();
    item->trigger();
    EXPECT_EQ(prompt.texts(), QStringList{u"Žádné položky spotřeby pro export!"_s});

    // Written by SQL under the key of the record, so the dataset has to be read again before the
    // export can see it.
    insertRow(u"UdrzbyMat"_s,
              {{u"IDstroje"_s, u"L-01"_s},
               {u"IDprof"_s, u"K"_s},
               {u"ProfPC"_s, 3},
               {u"KodMat"_s, u"A100"_s},
               {u"Mnozstvi"_s, 2.0}});
    // The material page was never opened in this test, so the dataset may still be closed; then it
    // is opened instead of refreshed.
    material().isActive() ? material().refresh() : material().open();
    QString shown;
    // Notes the class of the dialog and rejects it, so no export is made. If no dialog opens,
    // shown stays empty and the comparison below fails.
    whenModalShows([&](QWidget &modal) {
        shown = QString::fromLatin1(modal.metaObject()->className());
        QMetaObject::invokeMethod(&modal, "reject");
    });
    prompt.clear();
    item->trigger();
    EXPECT_EQ(shown, u"ui::forms::ExportWizard"_s);
    EXPECT_TRUE(prompt.texts().isEmpty()) << prompt.texts().join(u" | "_s).toStdString();
}

// Tests written with TEST_P run only when instantiated; this runs the whole suite on the
// configured database backends.
VELMARIS_INSTANTIATE_BACKENDS(RegisterRecordMaterialTest);

} // namespace
