/*
 * Exercises the ways material reaches a maintenance record: a reader's file, a store's stock, a
 * requisition, and the pickers and typed codes of a line; one test covers the documents tab. Tests
 * find widgets by object name and set a whenModalShows handler before the click or signal that
 * opens a screen, because that call returns only when the screen has closed. Settings are written
 * to the tables first, then open datasets are refreshed or the form is made again. The datasets
 * belong to shared modules, so several tests also check that a filter set for a picker is gone
 * afterwards.
 */
#include "EntryFixture.h"
#include "FakeDesktopOpener.h"
#include "PdfText.h"

#include "core/log/VypisLog.h"
#include "core/modules/TDM2.h"
#include "core/modules/TDMdiag.h"
#include "core/modules/TDMsklad.h"
#include "maintenance/entry/forms/DocumentTools.h"
#include "maintenance/entry/forms/MaterialCodeOverlay.h"
#include "maintenance/entry/forms/EntryMaterialPage.h"
#include "maintenance/entry/forms/TfrmZapisUdrzby.h"
#include "maintenance/entry/forms/TickedRows.h"
#include "maintenance/entry/material/EntryMaterial.h"
#include "shell/ProgressPanel.h"
#include "stock/forms/StorePickerDialog.h"
#include "stock/forms/TfrmCisMat.h"
#include "stock/forms/TfrmVyberSklad.h"
#include "ui/forms/DatasetGrid.h"
#include "ui/forms/DatasetNavigator.h"

#include <QAction>
#include <QFile>
#include <QKeyEvent>
#include <QLineEdit>
#include <QPlainTextEdit>
#include <QGroupBox>
#include <QPushButton>
#include <QTabWidget>
#include <QToolButton>

using namespace Qt::StringLiterals;

namespace {

using maintenance::entry::EntryMaterial;
using maintenance::entry::EntryState;
using maintenance::entry::TfrmZapisUdrzby;

// The record of plan row 5 on "Materiál", with the catalogue A100, B200, C300
// and the stores S1, S2, S3 the user may work with.
class EntryMaterialTest : public entrytest::EntryFixture
{
protected:
    void SetUp() override
    {
        EntryFixture::SetUp();
        if (IsSkipped() || HasFatalFailure())
            return;
        planRow(5, {{u"DatumP"_s, at(1)}});
        setUp(5);
        // The catalogue price is 7, while the stock rows of the tests carry 11 or 13, so a line's
        // price tells which source filled it.
        for (const QString &code : {u"A100"_s, u"B200"_s, u"C300"_s})
            insertRow(u"MatCis"_s,
                      {{u"KodMat"_s, code},
                       {u"NazevMat"_s, code},
                       {u"Cena"_s, core::services::Money::fromWhole(7).toSqlValue()}});
        const int user = module<core::modules::TDM>().loggedUserCode();
        // The stores are inserted in the order S1, S2, S3, and pickStore counts on that order when
        // it takes a row number: 0 is S1, 2 is S3.
        for (const QString &store : {u"S1"_s, u"S2"_s, u"S3"_s}) {
            insertRow(u"CisSklad"_s, {{u"Cislo"_s, store}, {u"Nazev"_s, store}});
            insertRow(u"SkladRights"_s, {{u"CisSklad"_s, store}, {u"KodUIS"_s, user}});
        }
        // The picker and the listing are lent to the modules as plain pointers. The fixture owns
        // them, and TearDown takes the pointers back.
        storePicker = std::make_unique<stock::StorePickerDialog>(*context);
        module<core::modules::TDM2>().setStorePicker(storePicker.get());
        context->modules->context().listing = &listing;
        reopen();
    }

    // The form made again, as a new entry reads the settings.
    void reopen()
    {
        // The old form is destroyed first. Assigning the new one directly would build it while the
        // old form still worked on the same datasets.
        form.reset();
        form = std::make_unique<TfrmZapisUdrzby>(*context, window->shell(), desktop,
                                                 EntryState::fromCurrentPlanRow(*context->modules),
                                                 window.get());
        form->pages()->setCurrentWidget(form->findChild<QWidget *>(u"TabSheet3"_s));
    }

    void TearDown() override
    {
        form.reset();
        // TearDown also runs after a skipped or failed SetUp, when the context may never have been
        // made.
        if (context) {
            module<core::modules::TDM2>().setStorePicker(nullptr);
            context->modules->context().listing = nullptr;
        }
        EntryFixture::TearDown();
    }

    void userSettings(const QVariantMap &values)
    {
        // A column name cannot be a bound parameter, so the map's keys go into the SQL text and
        // must be columns of UisParam. The values are bound.
        for (auto it = values.cbegin(); it != values.cend(); ++it)
            db().exec(u"UPDATE UisParam SET %1 = ? WHERE KodUIS = ?"_s.arg(it.key()),
                      {it.value(), module<core::modules::TDM>().loggedUserCode()});
        core::data::TableDataset &settings = module<core::modules::TDM2>().fftUisParam;
        // An open dataset would go on holding the old row after the direct UPDATE; a closed one
        // has nothing to reload.
        if (settings.isActive())
            settings.refresh();
    }

    // KodMat -> Mnozstvi (null shows as -1) of the record's lines.
    QMap<QString, double> material()
    {
        // The map is keyed by material, so two lines of one code show as a single entry. Tests
        // that need the number of lines count them by SQL.
        QMap<QString, double> rows;
        auto q = db().select(u"SELECT KodMat, Mnozstvi, PozadMnozstvi FROM UdrzbyMat "
                             "WHERE ProfPC = 5"_s);
        while (q->next()) {
            // This check runs at every call, so the helper fits only lines whose two quantities
            // agree. Lines from a requisition have PozadMnozstvi without Mnozstvi and are read by
            // their own queries.
            EXPECT_EQ(q->value(1), q->value(2)) << "the requested quantity is the quantity";
            rows.insert(q->value(0).toString(),
                        q->value(1).isNull() ? -1.0 : q->value(1).toDouble());
        }
        return rows;
    }

    // The same path is used each time and truncated, so a second call replaces the content and the
    // CteckaPath setting stays valid. The file is closed, and so flushed, when the QFile goes out
    // of scope, before the import opens it.
    QString readerFile(const QByteArray &content)
    {
        const QString path = folder.filePath(u"reader.csv"_s);
        QFile file(path);
        EXPECT_TRUE(file.open(QIODevice::WriteOnly | QIODevice::Truncate));
        file.write(content);
        return path;
    }

    void readFromReader()
    {
        auto *button = form->findChild<QPushButton *>(u"LMDButton5"_s);
        ASSERT_TRUE(button);
        button->click();
    }

    // The store picker chooses the store in row `row` (S1, S2, S3), then
    // `next` runs on the screen the take-over shows after it.
    void pickStore(int row, std::function<void(QWidget &)> next = {})
    {
        // Row and next are captured by value because the handler runs after pickStore has
        // returned.
        whenModalShows([row, next](QWidget &modal) {
            auto &picker = dynamic_cast<stock::TfrmVyberSklad &>(modal);
            picker.grid()->setCurrentIndex(
                picker.grid()->model()->index(row, picker.grid()->columnOf(u"Cislo"_s)));
            // The handler for the following screen is set while the picker is still open, because
            // the click on OK below may bring that screen up before it returns.
            if (next)
                whenModalShows(next);
            picker.okButton()->click();
        });
    }

    void takeOver(const QString &item)
    {
        auto *action = form->findChild<QAction *>(item);
        ASSERT_TRUE(action);
        action->trigger();
    }

    // Material comes only through requisitions, of the series "P1" numbering
    // "P" and five digits from 42.
    void requisitionsOnly()
    {
        // This only changes the tables and refreshes the parameter dataset. Tests that use it make
        // the form afterwards, so that the form is built under the new rule.
        db().exec(u"UPDATE Param SET UdrzbyMatJenZadankami = ?"_s, {true});
        module<core::modules::TDM>().fftParam.refresh();
        insertRow(u"ZadankyRady"_s,
                  {{u"Rada"_s, u"P1"_s},
                   {u"Prefix"_s, u"P"_s},
                   {u"PocetCislic"_s, 5},
                   {u"DalsiIntCis"_s, 42},
                   {u"TypZad"_s, u"UDRZBA"_s}});
    }

    // Members are destroyed in reverse order, so the picker, the opener and the listing declared
    // above the form outlive it.
    std::unique_ptr<stock::StorePickerDialog> storePicker;
    FakeDesktopOpener desktop;
    // The log window's listing.
    core::log::VypisLog listing;
    std::unique_ptr<TfrmZapisUdrzby> form;
};

// Known lines are booked with their quantities (an empty one stays empty), an
// unknown code is listed and the file kept; a header alone imports nothing,
// reports success and the file goes as the user's setting says.
TEST_P(EntryMaterialTest, TheReaderFileBooksKnownCodesAndListsTheOthers)
{
    // The first line is a header and is skipped. "2,5" has a decimal comma and must arrive as 2.5;
    // B200 has its separator but no quantity and must stay null, shown as -1.
    const QString path = readerFile("Kod;Mnozstvi\r\nA100;2,5\r\nX999;1\r\nB200;\r\n");
    userSettings({{u"CteckaPath"_s, path}, {u"CteckaDelete"_s, true}});
    prompt.clear();
    readFromReader();
    EXPECT_EQ(material(), (QMap<QString, double>{{u"A100"_s, 2.5}, {u"B200"_s, -1.0}}));
    EXPECT_EQ(listing.lines(), QStringList{u"Kód materiálu : X999 nenalezen!"_s});
    // CteckaDelete is on, yet the file stays because X999 could not be booked.
    EXPECT_TRUE(QFile::exists(path));
    listing.clear();

    db().exec(u"DELETE FROM UdrzbyMat"_s);
    // Rewrites the file at the path already stored in the settings, now with the header only, so
    // the success message and the deletion can be seen without any booked line.
    readerFile("Kod;Mnozstvi\r\n");
    prompt.clear();
    readFromReader();
    EXPECT_TRUE(material().isEmpty());
    EXPECT_EQ(prompt.texts(), QStringList{u"Import z čtečky proběhl v pořádku."_s});
    EXPECT_FALSE(QFile::exists(path));
}

// A line that is not "code;quantity" stops the import, and the lines read
// before it are not kept: the corrected file is read again whole.
TEST_P(EntryMaterialTest, ABadReaderLineKeepsNothingOfTheFile)
{
    // Each case puts a valid A100 line before the faulty one, so an empty result proves that a
    // line already read was taken back and not merely that reading stopped.
    const struct
    {
        const char *what;
        QByteArray content;
    } cases[] = {
        {"a quantity that is no number", "h\r\nA100;1\r\nB200;dva\r\n"},
        {"a third field", "h\r\nA100;1\r\nB200;1;x\r\n"},
    };
    for (const auto &c : cases) {
        SCOPED_TRACE(c.what);
        const QString path = readerFile(c.content);
        userSettings({{u"CteckaPath"_s, path}, {u"CteckaDelete"_s, true}});
        prompt.clear();
        readFromReader();
        EXPECT_TRUE(material().isEmpty());
        EXPECT_EQ(prompt.texts(), QStringList{u"Import neproběhl v pořádku!"_s});
        // The deletion setting is on here too, so the file's survival comes from the failed
        // import.
        EXPECT_TRUE(QFile::exists(path));
    }
    // A missing file gets its own message with the path in it, not the general failure text of the
    // cases above.
    userSettings({{u"CteckaPath"_s, folder.filePath(u"none.csv"_s)}});
    prompt.clear();
    readFromReader();
    EXPECT_EQ(prompt.texts(),
              QStringList{u"Soubor "_s + folder.filePath(u"none.csv"_s) + u" nenalezen!"_s});
}

// "vše" takes every row of the store holding stock, at the store's price;
// "výběr" only the rows ticked.
TEST_P(EntryMaterialTest, TheTakeOverAppendsTheStoresStock)
{
    // OsSklad is off, so the user is not held to a personal store and may take over from S1.
    userSettings({{u"OsSklad"_s, false}, {u"SkladKamPrevod"_s, QString()}});
    // Only two of the four rows qualify for S1: A100 with 3 and C300 with 2. B200 has zero there,
    // and its 4 pieces lie in S2.
    for (const auto &[code, store, quantity] :
         {std::tuple{u"A100"_s, u"S1"_s, 3.0}, std::tuple{u"B200"_s, u"S1"_s, 0.0},
          std::tuple{u"C300"_s, u"S1"_s, 2.0}, std::tuple{u"B200"_s, u"S2"_s, 4.0}})
        insertRow(u"SkladStav"_s,
                  {{u"KodMat"_s, code},
                   {u"CisSklad"_s, store},
                   {u"Mnozstvi"_s, quantity},
                   {u"Cena"_s, core::services::Money::fromWhole(11).toSqlValue()}});
    pickStore(0, [](QWidget &view) {
        EXPECT_EQ(view.objectName(), u"TfrmStavNaSkladech"_s);
        QMetaObject::invokeMethod(&view, "accept");
    });
    takeOver(u"ve1"_s);
    EXPECT_EQ(material(), (QMap<QString, double>{{u"A100"_s, 3.0}, {u"C300"_s, 2.0}}));
    // Both lines must carry the stock row's price of 11 and the store S1; the catalogue's 7 would
    // give a count of 0.
    EXPECT_EQ(db().scalar(u"SELECT COUNT(*) FROM UdrzbyMat WHERE ProfPC = 5 AND Sklad = 'S1' "
                          "AND CenaMJ = ?"_s,
                          {core::services::Money::fromWhole(11).toSqlValue()})
                  .toInt(),
              2);
    // This stock dataset is shared with other screens, so a filter left on it would narrow what
    // they show.
    EXPECT_FALSE(module<core::modules::TDMsklad>().fftSkladStavAll.isFiltered());

    db().exec(u"DELETE FROM UdrzbyMat"_s);
    // The rows were deleted by SQL behind the dataset's back, so it is refreshed before the next
    // take-over appends to it.
    module<core::modules::TDM2>().fftUdrzbyMat.refresh();
    pickStore(0, [](QWidget &modal) {
        auto &pick = dynamic_cast<maintenance::entry::TickedRows &>(modal);
        ui::forms::DatasetGrid &grid = *pick.grid();
        // The list to tick holds the same two stocked rows that the whole take-over used.
        ASSERT_EQ(grid.model()->rowCount(), 2);
        grid.dataset().locate(u"KodMat"_s, {u"C300"_s});
        // SelectOneClick works on the current row, so the cursor is moved to C300 first.
        grid.SelectOneClick();
        pick.accept();
    });
    takeOver(u"vbr1"_s);
    EXPECT_EQ(material(), (QMap<QString, double>{{u"C300"_s, 2.0}}));

    // "výběr" with nothing ticked appends nothing.
    pickStore(
        0, [](QWidget &modal) { dynamic_cast<maintenance::entry::TickedRows &>(modal).accept(); });
    // The C300 line of the previous step is still there, so the result must equal the earlier one.
    takeOver(u"vbr1"_s);
    EXPECT_EQ(material(), (QMap<QString, double>{{u"C300"_s, 2.0}}));
}

// A store's stock is taken over under the main window's progress panel,
// whole percent with halves to the even number; the panel goes afterwards.
TEST_P(EntryMaterialTest, TheTakeOverShowsItsProgress)
{
    userSettings({{u"OsSklad"_s, false}, {u"SkladKamPrevod"_s, QString()}});
    // Eight rows make steps of 12.5 percent, so every second step falls on a half: 12.5 gives 12,
    // 37.5 gives 38, 62.5 gives 62 and 87.5 gives 88. Rounding halves up would give 13 and 63
    // instead.
    for (int i = 1; i <= 8; ++i) {
        const QString code = u"P%1"_s.arg(i);
        insertRow(u"MatCis"_s, {{u"KodMat"_s, code}, {u"NazevMat"_s, code}});
        insertRow(u"SkladStav"_s,
                  {{u"KodMat"_s, code}, {u"CisSklad"_s, u"S1"_s}, {u"Mnozstvi"_s, 1.0}});
    }
    shell::ProgressPanel &panel = window->shell().progress;
    QList<int> positions;
    bool shownDuring = false;
    // The panel may signal a change without moving, so a position is recorded only while the panel
    // is shown and only when it differs from the last one.
    const auto watch = QObject::connect(&panel, &shell::ProgressPanel::changed, [&] {
        shownDuring = shownDuring || panel.isShown();
        if (panel.isShown() && (positions.isEmpty() || positions.back() != panel.position()))
            positions.append(panel.position());
    });
    pickStore(0, [](QWidget &view) { QMetaObject::invokeMethod(&view, "accept"); });
    takeOver(u"ve1"_s);
    // The lambda refers to locals of this test while the panel belongs to the fixture's window, so
    // the connection is cut before those locals go.
    QObject::disconnect(watch);
    EXPECT_TRUE(shownDuring);
    EXPECT_EQ(positions, (QList<int>{0, 12, 25, 38, 50, 62, 75, 88, 100}));
    EXPECT_FALSE(panel.isShown());
    EXPECT_EQ(material().size(), 8);
}

// A user bound to his own store may not take over another one.
TEST_P(EntryMaterialTest, AnotherStoreThanThePersonalOneIsRefused)
{
    // The personal store is S3 and the stock lies in S1, so the refusal cannot be mistaken for an
    // empty store.
    userSettings({{u"OsSklad"_s, true}, {u"SkladKamPrevod"_s, u"S3"_s}});
    insertRow(u"SkladStav"_s,
              {{u"KodMat"_s, u"A100"_s}, {u"CisSklad"_s, u"S1"_s}, {u"Mnozstvi"_s, 3.0}});
    prompt.clear();
    // No second handler is passed, because the refusal comes right after the picker and no stock
    // view follows.
    pickStore(0);
    takeOver(u"ve1"_s);
    EXPECT_EQ(prompt.texts(), QStringList{u"Z tohoto skladu nemůžete vydávat!"_s});
    EXPECT_TRUE(material().isEmpty());
}

// Where material comes only through requisitions: no job, no requisition; one
// series is taken without a list; the machine's parts are offered; the number
// comes from the series; "Uložit" makes the record's lines; "Storno" removes
// only this record's lines of it.
TEST_P(EntryMaterialTest, ARequisitionIsFiledSavedAndCancelled)
{
    requisitionsOnly();
    // D400 is in the catalogue but is not a part of machine M1. It would make the offer 4 instead
    // of 3 if the list were not narrowed.
    insertRow(u"MatCis"_s, {{u"KodMat"_s, u"D400"_s}, {u"NazevMat"_s, u"not a part"_s}});
    for (const QString &part : {u"A100"_s, u"B200"_s, u"C300"_s})
        insertRow(u"Soucasti"_s,
                  {{u"EvidCisloStroje"_s, u"M1"_s}, {u"EvidCislo"_s, part}, {u"Nazev"_s, part}});
    // The form from SetUp was built before the rule was switched on, so it is made again before
    // its buttons are looked at.
    reopen();
    auto *add = form->findChild<QAction *>(u"Nov1"_s);
    auto *cancel = form->findChild<QAction *>(u"Storno1"_s);
    ASSERT_TRUE(add && cancel);
    // The form is never shown in this test, so isVisible() would be false for any child.
    // isVisibleTo() tells whether the widget would appear together with the form.
    EXPECT_FALSE(form->findChild<QPushButton *>(u"LMDButton3"_s)->isVisibleTo(form.get()));
    auto *navigator = form->findChild<ui::forms::DatasetNavigator *>(u"DBNavigator3"_s);
    ASSERT_TRUE(navigator);
    EXPECT_FALSE(
        navigator->button(ui::forms::DatasetNavigator::Button::Insert)->isVisibleTo(form.get()));

    prompt.clear();
    // The record has no job yet, so the action must stop with the message before a header is
    // written.
    add->trigger();
    EXPECT_EQ(prompt.texts(),
              QStringList{u"Není vyplněna zakázka (TypOpr5). Nelze vystavit žádanku!"_s});
    EXPECT_EQ(count(u"ZadankyH"_s), 0);

    // The job is added to its code list and then set on the record, which lifts the refusal above.
    insertRow(u"TypOpr5"_s, {{u"Typ5"_s, u"Z1"_s}});
    set({{u"TypOpr5"_s, u"Z1"_s}});
    int offered = 0;
    whenModalShows([&](QWidget &modal) {
        auto &card = dynamic_cast<stock::TfrmCisMat &>(modal);
        // The rows are counted while the card is open, because the narrowing is meant for this
        // pick only.
        offered = card.list()->model()->rowCount();
        card.list()->SelectAllClick();
        card.okButton()->click();
    });
    add->trigger();
    EXPECT_EQ(offered, 3) << "one series, no list; the machine's parts only";
    ASSERT_EQ(count(u"ZadankyH"_s), 1);
    // The internal number is kept for later: the record's lines refer to the requisition by
    // CisZadanky, not by the readable P00042.
    const qlonglong number = db().scalar(u"SELECT CisZadanky FROM ZadankyH"_s).toLongLong();
    // Prefix P and 42 padded to five digits give P00042, and the series then moves on to 43.
    EXPECT_EQ(db().scalar(u"SELECT MnemoCisZadanky FROM ZadankyH"_s).toString(), u"P00042"_s);
    EXPECT_EQ(db().scalar(u"SELECT TypOpr5 FROM ZadankyH"_s).toString(), u"Z1"_s);
    EXPECT_EQ(db().scalar(u"SELECT DalsiIntCis FROM ZadankyRady"_s).toInt(), 43);
    // A material picked from the card starts with a requested quantity of 1.
    EXPECT_EQ(db().scalar(u"SELECT COUNT(*) FROM ZadankyR WHERE ZadanyPocet = 1"_s).toInt(), 3);
    auto *box = form->findChild<QWidget *>(u"gpZadanky"_s);
    ASSERT_TRUE(box);
    EXPECT_TRUE(box->isVisibleTo(form.get()));

    // Saving does three things checked below: it hides the requisition box, prints the requisition
    // and writes the record's lines.
    form->findChild<QPushButton *>(u"LMDButton8"_s)->click();
    EXPECT_FALSE(box->isVisibleTo(form.get()));
    const QString printed = reportingtest::PdfText(printFile).words();
    for (const QString &word : {u"P00042"_s, u"A100"_s, u"B200"_s, u"C300"_s, u"Z1"_s})
        EXPECT_TRUE(printed.contains(word)) << word.toStdString() << ": " << printed.toStdString();
    // The lines ask for 1 piece and have no Mnozstvi yet, so null here means requested but not
    // filled in.
    EXPECT_EQ(db().scalar(u"SELECT COUNT(*) FROM UdrzbyMat WHERE ProfPC = 5 AND CisZadanky = ? "
                          "AND PozadMnozstvi = 1 AND Mnozstvi IS NULL"_s,
                          {number})
                  .toInt(),
              3);

    // Another record's line of the same requisition stays.
    insertRow(u"UdrzbyMat"_s,
              {{u"IDstroje"_s, u"M1"_s},
               {u"IDprof"_s, u"Revize1"_s},
               {u"ProfPC"_s, 9},
               {u"KodMat"_s, u"A100"_s},
               {u"CisZadanky"_s, number}});
    core::data::TableDataset &lines = module<core::modules::TDM2>().fftUdrzbyMat;
    lines.refresh();
    // The cursor stands on one line of the requisition, yet cancelling must remove the record's
    // three lines and not just this one.
    ASSERT_TRUE(lines.locate(u"KodMat"_s, {u"B200"_s}));
    prompt.clear();
    prompt.queueAnswer(core::Prompt::Answer::Yes);
    cancel->trigger();
    // The first text is the question answered with Yes, the second is the result.
    EXPECT_EQ(prompt.texts().value(1), u"Žádanka byla stornována!"_s);
    EXPECT_EQ(rowsOf(u"UdrzbyMat"_s, 5), 0);
    EXPECT_EQ(rowsOf(u"UdrzbyMat"_s, 9), 1);
    // Cancelling keeps the requisition itself: its three ZadankyR lines stay, and the header is
    // only marked with JeStorno.
    EXPECT_EQ(count(u"ZadankyR"_s), 3);
    EXPECT_TRUE(db().scalar(u"SELECT JeStorno FROM ZadankyH"_s).toBool());

    // Several series: the list is shown, and cancelling it files nothing.
    insertRow(u"ZadankyRady"_s, {{u"Rada"_s, u"P2"_s}, {u"Prefix"_s, u"Q"_s}});
    QString shown;
    whenModalShows([&](QWidget &modal) { shown = modal.objectName(); });
    add->trigger();
    EXPECT_EQ(shown, u"TfrmRadyZad"_s);
    // The one header is the cancelled requisition from above; no second one was added.
    EXPECT_EQ(count(u"ZadankyH"_s), 1);

    // The user's own layout of the print goes back to the built-in one.
    insertRow(u"Template"_s, {{u"Name"_s, u"Zadanka"_s}, {u"Report"_s, u"Zadanka"_s}});
    // The layout row is deleted only after a question, which the queued Yes answers.
    prompt.queueAnswer(core::Prompt::Answer::Yes);
    form->findChild<QAction *>(u"Nastavitzptpvodnablonu6"_s)->trigger();
    EXPECT_EQ(db().scalar(u"SELECT COUNT(*) FROM Template WHERE Name = 'Zadanka'"_s).toInt(), 0);
}

// An entry opened on planned material files the requisition of it at once;
// "+" adds only materials not yet on it, "-" drops the current line, "Zpět"
// removes the requisition whole.
TEST_P(EntryMaterialTest, PlannedMaterialBecomesARequisitionWhenTheEntryShows)
{
    // The rule is switched on before setUp(6). The check after setUp shows that the planned
    // material was then not copied straight into UdrzbyMat.
    requisitionsOnly();
    for (const QString &code : {u"D400"_s, u"E500"_s})
        insertRow(u"MatCis"_s, {{u"KodMat"_s, code}, {u"NazevMat"_s, code}});
    planRow(6, {{u"DatumP"_s, at(2)}});
    for (const auto &[code, quantity] :
         {std::pair{u"A100"_s, 2.0}, std::pair{u"B200"_s, 3.0}, std::pair{u"C300"_s, 1.0}})
        insertRow(u"PlanMat"_s,
                  {{u"IDstroje"_s, u"M1"_s},
                   {u"IDprof"_s, u"Revize1"_s},
                   {u"ProfPC"_s, 6},
                   {u"KodMat"_s, code},
                   {u"Mnozstvi"_s, quantity}});
    setUp(6);
    EXPECT_EQ(rowsOf(u"UdrzbyMat"_s, 6), 0) << "planned material waits for the requisition";
    insertRow(u"TypOpr5"_s, {{u"Typ5"_s, u"Z1"_s}});
    set({{u"TypOpr5"_s, u"Z1"_s}});
    reopen();
    // The requisition is filed when the form shows, so this test really shows it where others
    // leave it hidden.
    form->show();
    // Reads the whole ZadankyR table without a filter, which works because this test has a single
    // requisition.
    const auto lines = [&] {
        QMap<QString, double> rows;
        auto q = db().select(u"SELECT KodMat, ZadanyPocet FROM ZadankyR"_s);
        while (q->next())
            rows.insert(q->value(0).toString(), q->value(1).toDouble());
        return rows;
    };
    // The planned quantities 2, 3 and 1 are carried over, unlike materials picked by hand, which
    // start at 1.
    EXPECT_EQ(lines(),
              (QMap<QString, double>{{u"A100"_s, 2.0}, {u"B200"_s, 3.0}, {u"C300"_s, 1.0}}));
    auto *box = form->findChild<QGroupBox *>(u"gpZadanky"_s);
    ASSERT_TRUE(box);
    EXPECT_TRUE(box->isVisible());
    EXPECT_EQ(box->title(),
              u"Žádanka č."_s + db().scalar(u"SELECT CisZadanky FROM ZadankyH"_s).toString());

    whenModalShows([](QWidget &modal) {
        auto &card = dynamic_cast<stock::TfrmCisMat &>(modal);
        core::data::Dataset &catalogue = card.list()->dataset();
        // A100 is already on the requisition with 2 and is selected on purpose: it must neither be
        // added again nor fall back to 1. D400 and E500 are new and get 1 each.
        for (const QString &code : {u"E500"_s, u"A100"_s, u"D400"_s}) {
            ASSERT_TRUE(catalogue.locate(u"KodMat"_s, {code}));
            card.list()->SelectedRows().select(catalogue.bookmark());
        }
        card.okButton()->click();
    });
    form->findChild<QPushButton *>(u"LMDButton17"_s)->click();
    EXPECT_EQ(lines(),
              (QMap<QString, double>{{u"A100"_s, 2.0},
                                     {u"B200"_s, 3.0},
                                     {u"C300"_s, 1.0},
                                     {u"D400"_s, 1.0},
                                     {u"E500"_s, 1.0}}));
    core::data::TableDataset &requisitionLines = module<core::modules::TDMsklad>().nxZadankyR;
    // The button removes the current line of this dataset, so the cursor is placed on B200 first.
    // Five lines less one leaves four.
    ASSERT_TRUE(requisitionLines.locate(u"KodMat"_s, {u"B200"_s}));
    form->findChild<QPushButton *>(u"LMDButton18"_s)->click();
    EXPECT_FALSE(lines().contains(u"B200"_s));
    EXPECT_EQ(lines().size(), 4);

    // Unlike the cancelling of a saved requisition, which keeps a marked header, this deletes the
    // header and its lines.
    form->findChild<QPushButton *>(u"LMDButton16"_s)->click();
    EXPECT_EQ(count(u"ZadankyH"_s), 0);
    EXPECT_EQ(count(u"ZadankyR"_s), 0);
    EXPECT_FALSE(box->isVisible());
    form->close();
}

// "Dokumenty": a web row opens only as an http(s) address; a row goes only
// with the role's right to delete documents, and then only after Yes.
TEST_P(EntryMaterialTest, WebRowsOpenOnlyAsHttpAndRemovalNeedsTheRight)
{
    form->pages()->setCurrentWidget(form->findChild<QWidget *>(u"TabSheet6"_s));
    auto *tools = form->findChild<maintenance::entry::DocumentTools *>();
    ASSERT_TRUE(tools);
    core::data::TableDataset &documents = module<core::modules::TDM>().nxDokProvUdr;
    // The lambda has no return value, so ASSERT_TRUE can leave it before a missing button is used.
    // It leaves only the lambda, not the test.
    const auto click = [&](const QString &name) {
        auto *button = form->findChild<QPushButton *>(name);
        ASSERT_TRUE(button) << name.toStdString();
        button->click();
    };
    const struct
    {
        QString link;
        bool opens;
    } links[] = {
        {u"https://example.org/navod"_s, true}, {u"http://intranet.local/a"_s, true},
        {u"file:///etc/passwd"_s, false},       {u"javascript:alert(1)"_s, false},
        {u"\\\\server\\share\\x.exe"_s, false},
    };
    for (const auto &c : links) {
        SCOPED_TRACE(c.link.toStdString());
        // Supplies the address that the button would otherwise have to ask for, a new one for each
        // turn of the loop.
        tools->setLinkSource([&c] { return c.link; });
        prompt.queueAnswer(core::Prompt::Answer::Yes);
        click(u"btnWeb"_s);
        // The row is found for the refused links too: every address is stored, and the restriction
        // applies at opening. locate also makes it the current row, which btnFileOpen then works
        // on.
        ASSERT_TRUE(documents.locate(u"FilePath"_s, {c.link}));
        EXPECT_EQ(documents[u"FileName"_s].asString(), u"web"_s);
        // The opener records what it was asked to open, so its lists are emptied to count only
        // this click.
        desktop.urls.clear();
        desktop.files.clear();
        click(u"btnFileOpen"_s);
        EXPECT_EQ(desktop.urls.size(), c.opens ? 1 : 0);
        EXPECT_TRUE(desktop.files.isEmpty()) << "a web row is never a file";
    }
    EXPECT_EQ(rowsOf(u"DokProvUdr"_s, 5), 5);

    // A description typed and the tab left: it is saved.
    form->show();
    // The edit is left unposted on purpose, as the change of tab below has to post it.
    documents.edit();
    documents[u"FilePopis"_s] = u"návod"_s;
    form->pages()->setCurrentIndex(0);
    EXPECT_FALSE(documents.isEditing());
    EXPECT_EQ(
        db().scalar(u"SELECT COUNT(*) FROM DokProvUdr WHERE FilePopis = ?"_s, {u"návod"_s}).toInt(),
        1);
    form->pages()->setCurrentWidget(form->findChild<QWidget *>(u"TabSheet6"_s));

    const int role = module<core::modules::TDM>().loggedUserRole();
    // Rights belong to the role, not to the user. Nothing is refreshed between this UPDATE and the
    // click, so the new value must take effect without reopening the form.
    db().exec(u"UPDATE Rights SET DeleteDoc = ? WHERE TYPUIS = ?"_s, {false, role});
    prompt.clear();
    click(u"btnCancelFile"_s);
    // Without the right there is just this message and no question, so no answer is queued.
    EXPECT_EQ(prompt.texts(), QStringList{u"Požádejte správce programu o přidělení práva."_s});
    EXPECT_EQ(rowsOf(u"DokProvUdr"_s, 5), 5);
    db().exec(u"UPDATE Rights SET DeleteDoc = ? WHERE TYPUIS = ?"_s, {true, role});
    // With the right the question comes: No leaves the five rows, Yes takes one away.
    prompt.queueAnswer(core::Prompt::Answer::No);
    click(u"btnCancelFile"_s);
    EXPECT_EQ(rowsOf(u"DokProvUdr"_s, 5), 5);
    prompt.queueAnswer(core::Prompt::Answer::Yes);
    click(u"btnCancelFile"_s);
    EXPECT_EQ(rowsOf(u"DokProvUdr"_s, 5), 4);
}

// The code's "..." offers the machine's active parts (a part number's white
// space ignored); a line with a code opens the whole catalogue on it; the
// catalogue's filter is its own again afterwards.
TEST_P(EntryMaterialTest, TheCodePickerOffersTheMachinesParts)
{
    insertRow(u"MatCis"_s, {{u"KodMat"_s, u"D400"_s}, {u"NazevMat"_s, u"D400"_s}});
    // Three parts for three cases: A100 matches as it is, B200 matches once the spaces and the
    // line break are dropped, and C300 is left out as inactive. D400 is no part at all, so A100
    // and B200 remain.
    for (const auto &[part, inactive] :
         {std::pair{u"A100"_s, false}, std::pair{u" B2\n00 "_s, false}, std::pair{u"C300"_s, true}})
        insertRow(u"Soucasti"_s,
                  {{u"EvidCisloStroje"_s, u"M1"_s},
                   {u"EvidCislo"_s, part},
                   {u"Nazev"_s, part},
                   {u"JeNeaktivni"_s, inactive}});
    auto *grid = form->findChild<ui::forms::DatasetGrid *>(u"SMDBGrid4"_s);
    ASSERT_TRUE(grid);
    core::data::TableDataset &catalogue = module<core::modules::TDM2>().fftMatCis;
    // Walks the shared catalogue dataset to its end, so callers must place the cursor again before
    // they choose a row, or read the current one beforehand.
    const auto shown = [&] {
        QStringList codes;
        for (catalogue.first(); !catalogue.eof(); catalogue.next())
            codes.append(catalogue[u"KodMat"_s].asString());
        return codes;
    };
    QStringList offered;
    whenModalShows([&](QWidget &modal) {
        EXPECT_EQ(modal.objectName(), u"TfrmCisMat"_s);
        offered = shown();
        ASSERT_TRUE(catalogue.locate(u"KodMat"_s, {u"B200"_s}));
        QMetaObject::invokeMethod(&modal, "accept");
    });
    Q_EMIT grid->editButtonClicked(grid->columnOf(u"KodMat"_s));
    EXPECT_EQ(offered, (QStringList{u"A100"_s, u"B200"_s}));
    core::data::TableDataset &lines = module<core::modules::TDM2>().fftUdrzbyMat;
    // The pick leaves the line in edit with the code and the catalogue price of 7, and the test
    // posts it itself.
    ASSERT_TRUE(lines.isEditing());
    EXPECT_EQ(lines[u"KodMat"_s].asString(), u"B200"_s);
    EXPECT_EQ(lines[u"CenaMJ"_s].asMoney(), core::services::Money::fromWhole(7));
    lines.post();
    // The narrowing to the machine's parts is a list with IN, so its absence shows that the
    // catalogue no longer carries it.
    EXPECT_FALSE(catalogue.filterText().contains(u"IN"_s));

    QString current;
    whenModalShows([&](QWidget &modal) {
        // Taken before shown() moves the cursor, since the point is which row the screen opened
        // on.
        current = catalogue[u"KodMat"_s].asString();
        offered = shown();
        // Rejecting the screen must leave the line alone: it keeps B200 and an empty quantity.
        QMetaObject::invokeMethod(&modal, "reject");
    });
    Q_EMIT grid->editButtonClicked(grid->columnOf(u"KodMat"_s));
    EXPECT_EQ(current, u"B200"_s);
    EXPECT_TRUE(offered.contains(u"D400"_s)) << "a line with a code: the whole catalogue";
    EXPECT_EQ(material(), (QMap<QString, double>{{u"B200"_s, -1.0}}));
}

// A narrowing the data layer refuses (a part number no backend can compare)
// is told with its reason, and the catalogue shows the active materials.
TEST_P(EntryMaterialTest, ARefusedNarrowingFallsBackToTheActiveMaterials)
{
    // An inactive material is added so that the fallback can be told from an unfiltered catalogue,
    // which would also list Z900.
    insertRow(u"MatCis"_s,
              {{u"KodMat"_s, u"Z900"_s}, {u"NazevMat"_s, u"Z900"_s}, {u"JeNeaktivni"_s, true}});
    core::data::TableDataset &catalogue = module<core::modules::TDM2>().fftMatCis;
    // The material was inserted by SQL, so an open dataset has to be read again.
    catalogue.isActive() ? catalogue.refresh() : catalogue.open();
    prompt.clear();
    // The second part number ends in a NUL character, which makes the data layer refuse the filter
    // although A100 alone would be fine.
    EntryMaterial::narrow(catalogue, {u"A100"_s, u"B"_s + QChar(0)}, prompt);
    ASSERT_EQ(prompt.texts().size(), 1);
    EXPECT_TRUE(prompt.texts().front().endsWith(u"\r\nChyba, filtr nelze aplikovat!"_s))
        << prompt.texts().front().toStdString();
    // The text ends with the fixed sentence, so being longer than it proves that something stands
    // before it.
    EXPECT_GT(prompt.texts().front().size(),
              QStringLiteral("\r\nChyba, filtr nelze aplikovat!").size())
        << "the reason first";
    EXPECT_EQ(catalogue.filterText(), u"JeNeaktivni=false"_s);
    QStringList shown;
    for (catalogue.first(); !catalogue.eof(); catalogue.next())
        shown.append(catalogue[u"KodMat"_s].asString());
    EXPECT_EQ(shown, (QStringList{u"A100"_s, u"B200"_s, u"C300"_s}));
    // narrow() leaves its fallback filter on the shared dataset, so the test takes it off again.
    catalogue.setFiltered(false);
}

// "S" takes the user's own store without a picker and fills the line from
// its stock; a store that is gone makes it do nothing. The line's store is
// only picked, and only while the line is not issued.
TEST_P(EntryMaterialTest, ThePersonalStorePickNeedsNoPicker)
{
    userSettings({{u"OsSklad"_s, true}, {u"SkladKamPrevod"_s, u"S2"_s}});
    // Only A100 is both in S2 and in stock. B200 has zero there, and C300 lies in S1, so one row
    // is offered.
    for (const auto &[code, store, quantity] :
         {std::tuple{u"A100"_s, u"S2"_s, 5.0}, std::tuple{u"B200"_s, u"S2"_s, 0.0},
          std::tuple{u"C300"_s, u"S1"_s, 4.0}})
        insertRow(u"SkladStav"_s,
                  {{u"KodMat"_s, code},
                   {u"CisSklad"_s, store},
                   {u"Mnozstvi"_s, quantity},
                   {u"Cena"_s, core::services::Money::fromWhole(13).toSqlValue()}});
    int rows = 0;
    whenModalShows([&](QWidget &view) {
        EXPECT_EQ(view.objectName(), u"TfrmStavNaSkladech"_s) << "no store picker first";
        rows = module<core::modules::TDMsklad>().fftSkladStavAll.recordCount();
        QMetaObject::invokeMethod(&view, "accept");
    });
    form->findChild<QPushButton *>(u"btnOsobniSklad"_s)->click();
    // Counted inside the handler, while the stock dataset was still narrowed to the store.
    EXPECT_EQ(rows, 1);
    core::data::TableDataset &lines = module<core::modules::TDM2>().fftUdrzbyMat;
    ASSERT_TRUE(lines.isEditing());
    lines.post();
    auto row = db().select(u"SELECT KodMat, Sklad, HybridSklad, CenaMJ FROM UdrzbyMat "
                           "WHERE ProfPC = 5"_s);
    ASSERT_TRUE(row->next());
    EXPECT_EQ(row->value(0).toString(), u"A100"_s);
    // Sklad and HybridSklad both receive the personal store, and the price of 13 comes from the
    // stock row.
    EXPECT_EQ(row->value(1).toString(), u"S2"_s);
    EXPECT_EQ(row->value(2).toString(), u"S2"_s);
    EXPECT_EQ(core::services::Money::fromSqlValue(row->value(3)),
              core::services::Money::fromWhole(13));
    EXPECT_FALSE(module<core::modules::TDMsklad>().fftSkladStavAll.isFiltered());

    // No store S9 exists. The button must then add no line and show no message.
    userSettings({{u"SkladKamPrevod"_s, u"S9"_s}});
    prompt.clear();
    form->findChild<QPushButton *>(u"btnOsobniSklad"_s)->click();
    EXPECT_TRUE(prompt.texts().isEmpty());
    EXPECT_EQ(material().size(), 1);

    // The store of the line: from the picker, never on an issued line.
    userSettings({{u"OsSklad"_s, false}, {u"SkladKamPrevod"_s, QString()}});
    auto *grid = form->findChild<ui::forms::DatasetGrid *>(u"SMDBGrid4"_s);
    // Row 2 is S3, which differs from the S2 already on the line, so a written choice can be seen.
    // The test calls no post(), so the pick itself has to reach the table.
    pickStore(2);
    Q_EMIT grid->editButtonClicked(grid->columnOf(u"Sklad"_s));
    EXPECT_EQ(db().scalar(u"SELECT Sklad FROM UdrzbyMat WHERE ProfPC = 5"_s).toString(), u"S3"_s);
    // A value in CisVyd marks the line as issued. It is written by SQL, so the dataset is
    // refreshed before the button is pressed again.
    db().exec(u"UPDATE UdrzbyMat SET CisVyd = 12 WHERE ProfPC = 5"_s);
    lines.refresh();
    // No handler is set for this press, because no picker may open, and the store stays S3.
    Q_EMIT grid->editButtonClicked(grid->columnOf(u"Sklad"_s));
    EXPECT_EQ(db().scalar(u"SELECT Sklad FROM UdrzbyMat WHERE ProfPC = 5"_s).toString(), u"S3"_s);
}

// The installation whose "S" offers only the stores that are not the main
// one takes the only such store without a picker.
TEST_P(EntryMaterialTest, TheBranchStoresInstallationTakesItsOnlyBranchStore)
{
    db().exec(u"UPDATE Param SET AdrKod = ?"_s, {u"X1"_s});
    auto &settings = context->modules->context().registry;
    // Lends the fixture's registry to the modules and keeps the previous pointer, which is put
    // back at the end of the test.
    const auto before = std::exchange(settings, registry.get());
    // The installation is recognized by this value being equal to AdrKod in Param, here X1 in
    // both.
    registry->setValue(u"Maintenance/EntryBranchStoresInstallation"_s, u"X1"_s);
    // Makes S1 and S3 main stores, so S2 is the only one left to offer and no choice has to be
    // made.
    db().exec(u"UPDATE CisSklad SET JeHlavni = ? WHERE Cislo <> 'S2'"_s, {true});
    core::data::TableDataset &stores = module<core::modules::TDMsklad>().fftCisSklad;
    if (stores.isActive())
        stores.refresh();
    userSettings({{u"OsSklad"_s, false}, {u"SkladKamPrevod"_s, QString()}});
    insertRow(u"SkladStav"_s,
              {{u"KodMat"_s, u"B200"_s}, {u"CisSklad"_s, u"S2"_s}, {u"Mnozstvi"_s, 2.0}});
    QString view;
    whenModalShows([&](QWidget &modal) {
        view = modal.objectName();
        // A store picker is refused here, so nothing else opens after it.
        QMetaObject::invokeMethod(&modal, view == u"TfrmStavNaSkladech"_s ? "accept" : "reject");
    });
    form->findChild<QPushButton *>(u"btnOsobniSklad"_s)->click();
    EXPECT_EQ(view, u"TfrmStavNaSkladech"_s) << "no store picker";
    core::data::TableDataset &lines = module<core::modules::TDM2>().fftUdrzbyMat;
    // The filter that singled out the branch stores sat on a shared dataset and must be gone after
    // the pick.
    EXPECT_FALSE(stores.isFiltered());
    ASSERT_TRUE(lines.isEditing());
    EXPECT_EQ(lines[u"Sklad"_s].asString(), u"S2"_s);
    lines.cancel();
    registry->remove(u"Maintenance/EntryBranchStoresInstallation"_s);
    settings = before;
}

// The "..." of the VAT rate and of the worker write the choice into the line.
// A user who moves stock to a store of his types the code into the editor
// laid over its cell; the line's rules take the price.
TEST_P(EntryMaterialTest, TheCodeIsTypedIntoTheEditorOverItsCell)
{
    userSettings({{u"SkladKamPrevod"_s, u"S2"_s}});
    // SkladKamPrevod decides whether the overlay is used, and the form has to be made again to
    // take the new value.
    reopen();
    auto *grid = form->findChild<ui::forms::DatasetGrid *>(u"SMDBGrid4"_s);
    auto *overlay = form->findChild<maintenance::entry::MaterialCodeOverlay *>();
    ASSERT_TRUE(grid && overlay);
    EXPECT_FALSE(grid->columns()[grid->columns().indexOfField(u"KodMat"_s)].ellipsisButton)
        << "the overlay's buttons replace the cell's";
    core::data::TableDataset &lines = module<core::modules::TDM2>().fftUdrzbyMat;
    lines.isActive() ? lines.refresh() : lines.open();
    lines.append();
    grid->setCurrentIndex(grid->model()->index(0, grid->columnOf(u"KodMat"_s)));
    // The key goes to the grid, not to the overlay, since the grid has to hand the first character
    // over without losing it.
    QKeyEvent key(QEvent::KeyPress, Qt::Key_B, Qt::NoModifier, u"B"_s);
    QCoreApplication::sendEvent(grid, &key);
    EXPECT_FALSE(overlay->isHidden());
    EXPECT_EQ(overlay->editor()->text(), u"B"_s) << "the typed character starts the editor";
    overlay->editor()->setText(u"B200"_s);
    // QLineEdit::setText clears the modified flag, so it is set by hand to make the text count as
    // typed. editingFinished is likewise emitted directly instead of moving the focus.
    overlay->editor()->setModified(true);
    Q_EMIT overlay->editor()->editingFinished();
    ASSERT_TRUE(lines.isEditing());
    EXPECT_EQ(lines[u"KodMat"_s].asString(), u"B200"_s);
    EXPECT_EQ(lines[u"CenaMJ"_s].asMoney(), core::services::Money::fromWhole(7));
    QKeyEvent tab(QEvent::KeyPress, Qt::Key_Tab, Qt::NoModifier);
    // Tab leaves the code cell, and the overlay must go with it or it would cover a cell it does
    // not belong to.
    QCoreApplication::sendEvent(grid, &tab);
    EXPECT_TRUE(overlay->isHidden());

    // A new line is typed straight into the overlay.
    lines.post();
    lines.append();
    EXPECT_FALSE(overlay->isHidden());
    // The text must be empty, otherwise B200 of the previous line would be carried into the new
    // one.
    EXPECT_TRUE(overlay->editor()->text().isEmpty());
    lines.cancel();
}

// Entering the tab empties the reader field only where the registry names this installation's
// AdrKod; elsewhere the text left in it stays.
TEST_P(EntryMaterialTest, TheReaderStartsWithTheTabWhereTheInstallationKeepsIt)
{
    db().exec(u"UPDATE Param SET AdrKod = ?"_s, {u"X1"_s});
    auto &settings = context->modules->context().registry;
    const auto before = std::exchange(settings, registry.get());
    // The case without the registry value must come first, because the value set in the second
    // turn stays until it is removed after the loop.
    for (const bool kept : {false, true}) {
        SCOPED_TRACE(kept);
        if (kept)
            registry->setValue(u"Maintenance/EntryReaderOnShowInstallation"_s, u"X1"_s);
        // The field is tied to entering the tab, so the form first goes to another page, the
        // leftover text is planted there, and then the tab is opened again.
        form->pages()->setCurrentIndex(0);
        form->materialPage()->readerField()->setPlainText(u"zbytek"_s);
        form->pages()->setCurrentWidget(form->findChild<QWidget *>(u"TabSheet3"_s));
        EXPECT_EQ(form->materialPage()->readerField()->toPlainText().isEmpty(), kept)
            << "the reader starts with an empty field";
    }
    registry->remove(u"Maintenance/EntryReaderOnShowInstallation"_s);
    settings = before;
}

// Both picks are made on a posted line and read back by SQL without a post() from the test, so
// each pick has to save itself.
TEST_P(EntryMaterialTest, TheLinesPickersWriteTheChoice)
{
    // Two rates are offered, so 21 in the result reflects the row that was chosen and not the only
    // one there.
    for (const double rate : {15.0, 21.0})
        insertRow(u"CisDPH"_s, {{u"DPH"_s, rate}});
    core::data::TableDataset &lines = module<core::modules::TDM2>().fftUdrzbyMat;
    lines.isActive() ? lines.refresh() : lines.open();
    lines.append();
    lines[u"KodMat"_s] = u"A100"_s;
    lines.post();
    auto *grid = form->findChild<ui::forms::DatasetGrid *>(u"SMDBGrid4"_s);
    ASSERT_TRUE(grid);
    whenModalShows([&](QWidget &modal) {
        ASSERT_TRUE(module<core::modules::TDMdiag>().nxCisDPH.locate(u"DPH"_s, {21.0}));
        QMetaObject::invokeMethod(&modal, "accept");
    });
    Q_EMIT grid->editButtonClicked(grid->columnOf(u"DPH"_s));
    whenModalShows([&](QWidget &modal) {
        // The worker is found by the number 11, but the line stores the worker's text value in
        // Dim4, not that number.
        ASSERT_TRUE(module<core::modules::TDM>().fftPracovnici.locate(u"OsobniCislo"_s, {11}));
        QMetaObject::invokeMethod(&modal, "accept");
    });
    Q_EMIT grid->editButtonClicked(grid->columnOf(u"Dim4"_s));
    auto row = db().select(u"SELECT DPH, Dim4 FROM UdrzbyMat WHERE ProfPC = 5"_s);
    ASSERT_TRUE(row->next());
    EXPECT_EQ(row->value(0).toDouble(), 21.0);
    EXPECT_EQ(row->value(1).toString(), u"NovákJ"_s);
}

// As a user meets it: "Kartastroje1", "Plán údržeb", "Zapsat údržbu" on a
// plan row with material where material comes only through requisitions:
// the entry opens on "Materiál" with the requisition of the planned
// material, and "Uložit" makes it the record's lines.
TEST_P(EntryMaterialTest, TheWrittenOffPlanRowsMaterialBecomesARequisition)
{
    // The form of SetUp is dropped because this test lets the program open the entry by itself
    // from the plan.
    form.reset();
    // Only this row waits to be written.
    db().exec(u"DELETE FROM Plan WHERE PC = 5"_s);
    requisitionsOnly();
    insertRow(u"TypOpr5"_s, {{u"Typ5"_s, u"Z1"_s}});
    // The kind names the job the record is charged to.
    insertRow(u"StupneUdrzby"_s,
              {{u"Nazev"_s, u"Revize1"_s}, {u"Interval"_s, 30}, {u"TypOpr5"_s, u"Z1"_s}});
    planRow(7, {{u"DatumP"_s, at(3)}});
    for (const auto &[code, quantity] : {std::pair{u"A100"_s, 2.0}, std::pair{u"C300"_s, 4.0}})
        insertRow(u"PlanMat"_s,
                  {{u"IDstroje"_s, u"M1"_s},
                   {u"IDprof"_s, u"Revize1"_s},
                   {u"ProfPC"_s, 7},
                   {u"KodMat"_s, code},
                   {u"Mnozstvi"_s, quantity}});
    QPushButton *write = nullptr;
    // The helper can fail inside with a fatal assertion, which returns only from the helper. The
    // macro stops this test as well.
    ASSERT_NO_FATAL_FAILURE(write = planTabWriteButton(7));
    ASSERT_TRUE(write && write->isEnabled());
    bool shown = false;
    whenModalShows([&](QWidget &modal) {
        shown = true;
        auto *entry = qobject_cast<TfrmZapisUdrzby *>(&modal);
        ASSERT_TRUE(entry);
        // The test has not touched the tabs, so the entry chose the material page itself.
        EXPECT_EQ(entry->pages()->currentWidget()->objectName(), u"TabSheet3"_s);
        auto *box = entry->findChild<QGroupBox *>(u"gpZadanky"_s);
        ASSERT_TRUE(box && box->isVisible()) << prompt.texts().join(u" | "_s).toStdString();
        EXPECT_EQ(db().scalar(u"SELECT MnemoCisZadanky FROM ZadankyH"_s).toString(), u"P00042"_s);
        entry->findChild<QPushButton *>(u"LMDButton8"_s)->click();
        QMap<QString, double> lines;
        // The conditions pick lines that came from a requisition and have no quantity filled in.
        // The planned 2 of A100 and 4 of C300 must arrive as requested quantities.
        auto q = db().select(u"SELECT KodMat, PozadMnozstvi FROM UdrzbyMat WHERE ProfPC = 7 "
                             "AND CisZadanky IS NOT NULL AND Mnozstvi IS NULL"_s);
        while (q->next())
            lines.insert(q->value(0).toString(), q->value(1).toDouble());
        EXPECT_EQ(lines, (QMap<QString, double>{{u"A100"_s, 2.0}, {u"C300"_s, 4.0}}));
    });
    write->click();
    // The checks in the handler run only if the entry opens. Without this flag the test would pass
    // when no screen appeared.
    EXPECT_TRUE(shown) << prompt.texts().join(u" | "_s).toStdString();
}

VELMARIS_INSTANTIATE_BACKENDS(EntryMaterialTest);

} // namespace
