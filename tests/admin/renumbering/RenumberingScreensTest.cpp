/*
 * Drives the renumbering window as a user would, from the menu item through typed or imported keys
 * to the final message, then reads the database directly to see what was written. The fixture
 * opens the window, types into the grid and inserts rows, while answers queued on the prompt stand
 * in for the user's replies. Tests follow a common path: insert rows, queue the answer, click,
 * compare the last message and the stored values. Refusals and failures are checked for leaving
 * the data untouched, as well as successes for reaching the referring tables.
 */
#include "ScreenFixture.h"

#include "admin/renumbering/forms/TfrmPrecislovani.h"
#include "core/data/MemDataset.h"
#include "core/data/TableDataset.h"
#include "core/data/DataModules.h"
#include "core/db/Transaction.h"
#include "core/log/VypisLog.h"
#include "core/modules/TDM.h"
#include "core/schema/tables/SchemaTables.h"
#include "core/services/xlsx/XlsxSheet.h"
#include "ui/forms/DatasetGrid.h"

#include <QAction>
#include <QCoreApplication>
#include <QLabel>
#include <QLineEdit>
#include <QMenu>
#include <QPushButton>
#include <QSettings>
#include <QtTest/QTest>

#include <xlsxwriter.h>

using namespace Qt::StringLiterals;

namespace {

using admin::renumbering::RunProgress;
using admin::renumbering::TfrmPrecislovani;
using Answer = core::Prompt::Answer;

class RenumberingScreensTest : public apptest::ScreenTest
{
protected:
    // The base set-up must run first, since it provides the window and context used here. A skip
    // raised in it ends only that function, so IsSkipped is asked before either is touched. The
    // service gate then answers yes, and the base folder becomes the temporary folder, where tests
    // place the installation file and look for the exported sheet.
    void SetUp() override
    {
        ScreenTest::SetUp();
        if (IsSkipped())
            return;
        window->shell().gates.serviceCodeDialog = [] { return true; };
        context->baseFolder = folder.path() + u'/';
    }

    // Types the new key into the list row of the old key, as a user does.
    static void typeNewKey(TfrmPrecislovani &form, const QString &oldKey, const QString &text)
    {
        // An assertion in this helper leaves only the helper; the calling test carries on with the
        // failure recorded. The text must not be empty, because its first character is read below.
        ASSERT_TRUE(form.list().locate(oldKey)) << oldKey.toStdString();
        ui::forms::DatasetGrid *grid = form.grid();
        // Locating the key moved the dataset to its row, and that record number serves as the row
        // of the grid's model.
        const int row = form.list().rows().recNo();
        const QModelIndex cell = grid->model()->index(row, grid->columnOf(form.list().newField()));
        grid->setCurrentIndex(cell);
        // A key press opens the cell editor. Characters outside Latin-1, such as Š, convert to
        // zero, so X is pressed instead; it does not matter which key it is, because setText
        // replaces the content.
        QTest::keyClick(grid, text.at(0).toLatin1() ? text.at(0).toLatin1() : 'X');
        auto *editor = qobject_cast<QLineEdit *>(grid->indexWidget(cell));
        ASSERT_TRUE(editor);
        editor->setText(text);
        // Return commits the edit, and the posted events are delivered so that the grid has
        // settled before the next key is typed or a button is clicked.
        QTest::keyClick(editor, Qt::Key_Return);
        QCoreApplication::sendPostedEvents();
    }

    // Opens the menu item and runs work on the window.
    void withWindow(const QString &item, const std::function<void(TfrmPrecislovani &)> &work)
    {
        // The callback may not run at all if the item does not open, and then no check inside it
        // would fail. The flag turns that into a failure naming the item.
        bool opened = false;
        openFromMenu(item, [&](QWidget &screen) {
            auto *form = qobject_cast<TfrmPrecislovani *>(&screen);
            ASSERT_TRUE(form);
            opened = true;
            work(*form);
        });
        EXPECT_TRUE(opened) << item.toStdString();
    }

    // Inserts a row with every other required field filled.
    void add(const QString &table, QVariantMap values)
    {
        using core::schema::FieldType;
        const core::schema::TableDef *definition = core::schema::findTable(table);
        ASSERT_TRUE(definition) << table.toStdString();
        // Only required fields without a default are filled, and the caller's values win. Names in
        // the map are matched with exact case, so a test has to spell a required field as the
        // schema does.
        for (const core::schema::FieldDef &field : definition->fields) {
            if (!field.required || !field.defaultValue.isNull() || values.contains(field.name)
                || field.type == FieldType::AutoInc)
                continue;
            switch (field.type) {
            case FieldType::String:
            case FieldType::WideString:
            case FieldType::NullString:
            case FieldType::Memo: values.insert(field.name, u"x"_s); break;
            case FieldType::Boolean: values.insert(field.name, false); break;
            case FieldType::Date:
            case FieldType::DateTime:
                values.insert(field.name, QDateTime(QDate(2025, 1, 1), QTime(8, 0)));
                break;
            case FieldType::Time: values.insert(field.name, QTime(8, 0)); break;
            // The remaining types get 1. Each row gets the same filler, so fields that must differ
            // between rows, such as ProfPC, are given by the tests.
            default: values.insert(field.name, 1);
            }
        }
        insertRow(table, values);
    }

    QVariant value(const QString &sql, const QVariantList &values = {})
    {
        // Reads through the database rather than through the window's datasets, so a check sees
        // what was stored, not what is displayed. Values bind to the question marks in order.
        return db().scalar(sql, values);
    }

    void addMachine(const QString &number, const QVariantMap &more = {})
    {
        QVariantMap row{{u"EvidCislo"_s, number}, {u"Nazev"_s, QString(u"Stroj "_s + number)}};
        // Entries in more replace the defaults of the same name, so a caller can also set its own
        // Nazev.
        row.insert(more);
        add(u"Stroje"_s, row);
    }

    // A machine held in its links, records, archives, journal and handheld
    // rows.
    void addReferencedMachine(const QString &number)
    {
        addMachine(number, {{u"Poznamka"_s, u"stará"_s}});
        // The second machine refers to the first in two fields, so the register holds two rows
        // afterwards. Together with the machine itself and the five rows below, the number stands
        // in eight places.
        addMachine(u"CHILD"_s, {{u"PripojenK"_s, number}, {u"VzorEvidCislo"_s, number}});
        add(u"Udrzby"_s,
            {{u"EvidCisloStroje"_s, number}, {u"DruhUdrzby"_s, u"Revize"_s}, {u"ProfPC"_s, 1}});
        add(u"UdrzbyA"_s,
            {{u"EvidCisloStroje"_s, number}, {u"DruhUdrzby"_s, u"Revize"_s}, {u"ProfPC"_s, 2}});
        add(u"HlaseniA"_s, {{u"EvidCislo"_s, u"CHILD"_s}, {u"PripojenK"_s, number}});
        add(u"JouStroje"_s, {{u"EvidCislo"_s, number}});
        add(u"Pocketa"_s, {{u"IDstroje"_s, number}});
    }

    int holding(const QString &number)
    {
        // Sums the places that hold the number: 8 after addReferencedMachine, and 0 for a number
        // that is gone. A partial renumbering shows up as something in between.
        const QString sql = u"SELECT (SELECT COUNT(*) FROM Stroje WHERE EvidCislo = :n)"
                            " + (SELECT COUNT(*) FROM Stroje WHERE PripojenK = :n)"
                            " + (SELECT COUNT(*) FROM Stroje WHERE VzorEvidCislo = :n)"
                            " + (SELECT COUNT(*) FROM Udrzby WHERE EvidCisloStroje = :n)"
                            " + (SELECT COUNT(*) FROM UdrzbyA WHERE EvidCisloStroje = :n)"
                            " + (SELECT COUNT(*) FROM HlaseniA WHERE PripojenK = :n)"
                            " + (SELECT COUNT(*) FROM JouStroje WHERE EvidCislo = :n)"
                            " + (SELECT COUNT(*) FROM Pocketa WHERE IDstroje = :n)"_s;
        // Each :n becomes a positional mark, so the number is bound eight times. Adding a subquery
        // means raising this 8 and the totals the tests expect.
        return db().scalar(QString(sql).replace(u":n"_s, u"?"_s), QVariantList(8, number)).toInt();
    }

    QString sheet(const std::vector<QStringList> &rows)
    {
        // The name is fixed, so each call overwrites the sheet before it. Choosers that call this
        // function therefore write their sheet at the moment of the import.
        const QString path = folder.filePath(u"keys.xlsx"_s);
        lxw_workbook *book = workbook_new(path.toUtf8().constData());
        lxw_worksheet *page = workbook_add_worksheet(book, nullptr);
        for (size_t r = 0; r < rows.size(); ++r)
            for (qsizetype c = 0; c < rows[r].size(); ++c)
                worksheet_write_string(page, lxw_row_t(r), lxw_col_t(c),
                                       rows[r][c].toUtf8().constData(), nullptr);
        // Closing is what writes the file, so the path can be read only after this.
        EXPECT_EQ(workbook_close(book), LXW_NO_ERROR);
        return path;
    }
};

TEST_P(RenumberingScreensTest, AMachineTakesItsNewNumberInEveryReferenceAndTheNoteGetsItsLine)
{
    // The apostrophe would break a statement that pasted the key into its text unescaped.
    addReferencedMachine(u"M'1"_s);
    // The row's ID is kept to show later that the machine was updated in place and not inserted
    // anew.
    const qint64 id =
        value(u"SELECT ID FROM Stroje WHERE EvidCislo = ?"_s, {u"M'1"_s}).toLongLong();
    // Opened before the run, so it holds the old key; finding the new one in it afterwards shows
    // that open datasets are refreshed.
    core::data::TableDataset &machines = module<core::modules::TDM>().fftStroje;
    machines.open();
    withWindow(u"PeslovnEvidennhoslastroje1"_s, [&](TfrmPrecislovani &form) {
        EXPECT_EQ(form.windowTitle(), u"Přečíslování Evidenčního čísla stroje"_s);
        EXPECT_EQ(form.list().rows().recordCount(), 2);
        // The spaces around the key are dropped from the stored number, N-1, but stay in the line
        // added to the note.
        typeNewKey(form, u"M'1"_s, u" N-1 "_s);
        // The answer is queued before the click, because the click runs through the question to
        // the end before it returns.
        prompt.queueAnswer(Answer::Yes);
        form.btnPrecislovat()->click();
        EXPECT_FALSE(form.isVisible()) << "success closes the window";
    });
    EXPECT_EQ(prompt.lastText(), u"Přečíslování proběhlo úspěšně."_s);
    EXPECT_EQ(holding(u"M'1"_s), 0);
    EXPECT_EQ(holding(u"N-1"_s), 8);
    EXPECT_EQ(value(u"SELECT ID FROM Stroje WHERE EvidCislo = ?"_s, {u"N-1"_s}).toLongLong(), id);
    EXPECT_TRUE(machines.locate(u"EvidCislo"_s, {u"N-1"_s}))
        << "the open register shows the new key";
    // The old note is kept and the new line follows it. The expected time is fixed, so this
    // depends on the clock of the fixture standing at that moment.
    EXPECT_EQ(value(u"SELECT Poznamka FROM Stroje WHERE EvidCislo = ?"_s, {u"N-1"_s}).toString(),
              u"stará\n\r03.01.2025 08:00:00 - změna evidenčního č. z : M'1 na :  N-1 "_s);
}

TEST_P(RenumberingScreensTest, TheFourItemsOpenTheirWindowsOnlyInServiceMode)
{
    const struct
    {
        QString item;
        QString caption;
    } items[] = {
        {u"PeslovnEvidennhoslastroje1"_s, u"Přečíslování Evidenčního čísla stroje"_s},
        {u"PeslovnKdumaterilu1"_s, u"Přečíslování Kódu materiálu"_s},
        {u"PeslovnDruhudrby1"_s, u"Přečíslování Druhu údržby"_s},
        {u"PeslovnOsobnhoslapracovnkq1"_s, u"Přečíslování Osobního čísla pracovníka"_s},
    };
    for (const auto &entry : items) {
        SCOPED_TRACE(entry.item.toStdString());
        // The gate still answers yes in this loop, so each item is enabled and opens its window
        // under its own caption.
        EXPECT_TRUE(window->shell().itemEnabled(entry.item));
        withWindow(entry.item,
                   [&](TfrmPrecislovani &form) { EXPECT_EQ(form.windowTitle(), entry.caption); });
    }
    // The items opened a moment ago, yet a refused code now keeps the first one shut: the earlier
    // consent is not remembered.
    window->shell().gates.serviceCodeDialog = [] { return false; };
    EXPECT_FALSE(window->shell().screens.openMenuItem(items[0].item));
}

TEST_P(RenumberingScreensTest, AFailureInTheLastStepLeavesTheDatabaseAsItWas)
{
    addReferencedMachine(u"M1"_s);
    withWindow(u"PeslovnEvidennhoslastroje1"_s, [&](TfrmPrecislovani &form) {
        // The hook runs inside the renumbering, which makes it the only place to observe the
        // disabled button and the step counter while work is under way.
        form.setStepHook([&form](const RunProgress &progress) {
            EXPECT_FALSE(form.btnPrecislovat()->isEnabled()) << "the commands are off";
            EXPECT_EQ(form.stepLabel()->text(),
                      QString::number(progress.step) + u'/' + QString::number(progress.steps));
            // Throwing in the last step means the earlier steps have already written, so unchanged
            // data proves they were rolled back and not merely never begun.
            if (progress.step == progress.steps)
                throw std::runtime_error("forced in the last step");
        });
        typeNewKey(form, u"M1"_s, u"N1"_s);
        prompt.queueAnswer(Answer::Yes);
        form.btnPrecislovat()->click();
        EXPECT_TRUE(form.isVisible());
        EXPECT_TRUE(form.btnPrecislovat()->isEnabled()) << "the commands are on again";
        EXPECT_FALSE(form.progressPanel()->isVisible());
    });
    // The text of the exception follows the general message on a line of its own.
    EXPECT_EQ(prompt.lastText(), u"Chyba přečíslování! Zkuste znovu.\nforced in the last step"_s);
    EXPECT_EQ(holding(u"M1"_s), 8);
    EXPECT_EQ(holding(u"N1"_s), 0);
    // The note is checked separately, because holding counts only keys and would miss a leftover
    // line.
    EXPECT_EQ(value(u"SELECT Poznamka FROM Stroje WHERE EvidCislo = 'M1'"_s).toString(),
              u"stará"_s);
}

TEST_P(RenumberingScreensTest, ANumberThatExistsOrAnOpenTransactionWritesNothing)
{
    addMachine(u"M1"_s);
    addMachine(u"M2"_s);
    withWindow(u"PeslovnEvidennhoslastroje1"_s, [&](TfrmPrecislovani &form) {
        // The lower-case m2 collides with the stored M2, and the message quotes the stored
        // spelling.
        typeNewKey(form, u"M1"_s, u"m2"_s);
        prompt.queueAnswer(Answer::Yes);
        form.btnPrecislovat()->click();
        EXPECT_TRUE(prompt.lastText().startsWith(u"Chyba přečíslování! Zkuste znovu.\nM1 -> M2"_s))
            << prompt.lastText().toStdString();

        // After the refusal the window is still open, so the same row simply gets a free number
        // for the second attempt.
        typeNewKey(form, u"M1"_s, u"M3"_s);
        // This transaction stays open until the end of the callback. M3 is free, so the open
        // transaction is the only obstacle left, and the run must refuse instead of joining it.
        core::db::Transaction running(db());
        prompt.queueAnswer(Answer::Yes);
        form.btnPrecislovat()->click();
        EXPECT_EQ(prompt.lastText(), u"Transakce je již jednou spuštěna! Zkuste znovu."_s);
    });
    EXPECT_EQ(count(u"Stroje"_s), 2);
    EXPECT_EQ(value(u"SELECT COUNT(*) FROM Stroje WHERE EvidCislo IN ('M1', 'M2')"_s).toInt(), 2);
}

TEST_P(RenumberingScreensTest, ChainsOfPersonalNumbersRunWhenEachTargetIsFreeAtItsTurn)
{
    for (const int number : {7, 12})
        add(u"Pracovnici"_s,
            {{u"OsobniCislo"_s, number},
             {u"Prijmeni"_s, QString(u"P"_s + QString::number(number))}});
    // The references are split between the two people: Uis and both DotazBRC fields point to 7,
    // PracRights and Plan to 12. A mix-up during the chain would show in these values.
    add(u"Uis"_s, {{u"KODUIS"_s, 5}, {u"JMENOUIS"_s, u"p7"_s}, {u"OsCis"_s, 7}});
    add(u"PracRights"_s, {{u"KODUIS"_s, 5}, {u"OsobniCislo"_s, 12}});
    add(u"DotazBRC"_s, {{u"IDstroje"_s, u"M"_s}, {u"OsobniCislo"_s, 7}, {u"KontrOsCis"_s, 7}});
    add(u"Plan"_s, {{u"EvidCisloStroje"_s, u"M"_s}, {u"ZodOsobaSafety"_s, 12}});

    // A swap is refused wholesale before anything is written.
    withWindow(u"PeslovnOsobnhoslapracovnkq1"_s, [&](TfrmPrecislovani &form) {
        // Each target is held by the other person and neither can move first, so the plan has no
        // valid order.
        typeNewKey(form, u"7"_s, u"12"_s);
        typeNewKey(form, u"12"_s, u"7"_s);
        prompt.queueAnswer(Answer::Yes);
        form.btnPrecislovat()->click();
        EXPECT_TRUE(form.isVisible());
    });
    EXPECT_TRUE(prompt.lastText().startsWith(u"Chyba přečíslování! Zkuste znovu."_s));
    EXPECT_EQ(value(u"SELECT OsCis FROM Uis WHERE KODUIS = 5"_s).toInt(), 7);

    // 12 → 7 listed before 7 → 3: 7 is freed first.
    withWindow(u"PeslovnOsobnhoslapracovnkq1"_s, [&](TfrmPrecislovani &form) {
        typeNewKey(form, u"12"_s, u"7"_s);
        typeNewKey(form, u"7"_s, u"3"_s);
        prompt.queueAnswer(Answer::Yes);
        form.btnPrecislovat()->click();
    });
    EXPECT_EQ(prompt.lastText(), u"Přečíslování proběhlo úspěšně."_s);
    EXPECT_EQ(value(u"SELECT Prijmeni FROM Pracovnici WHERE OsobniCislo = 3"_s).toString(),
              u"P7"_s);
    EXPECT_EQ(value(u"SELECT Prijmeni FROM Pracovnici WHERE OsobniCislo = 7"_s).toString(),
              u"P12"_s);
    EXPECT_EQ(value(u"SELECT OsCis FROM Uis WHERE KODUIS = 5"_s).toInt(), 3);
    // This right belonged to 12, so it must end on 7. Had 12 moved to 7 before 7 was freed, it
    // would have been carried on to 3 with the others.
    EXPECT_EQ(value(u"SELECT OsobniCislo FROM PracRights WHERE KODUIS = 5"_s).toInt(), 7);
    // Both fields held 7 and both become 3, hence 6; if one were missed, the sum would be 10.
    EXPECT_EQ(value(u"SELECT OsobniCislo + KontrOsCis FROM DotazBRC"_s).toInt(), 6);
    EXPECT_EQ(value(u"SELECT ZodOsobaSafety FROM Plan"_s).toInt(), 7);
    EXPECT_TRUE(value(u"SELECT Poznamka FROM Pracovnici WHERE OsobniCislo = 3"_s)
                    .toString()
                    .endsWith(u" - změna osobního čísla z : 7 na : 3"_s));
}

TEST_P(RenumberingScreensTest, DiacriticsGoEverywhereUnlessTwoKeysWouldMeet)
{
    addMachine(u"Čep 1"_s);
    addMachine(u"Cěp 1"_s);
    // Žebřík is not the number of any machine in this test, yet it is expected to be stripped as
    // well: the removal works on the referring fields too, not only on keys found in the register.
    add(u"HlaseniA"_s, {{u"EvidCislo"_s, u"Čep 1"_s}, {u"PripojenK"_s, u"Žebřík"_s}});
    withWindow(u"PeslovnEvidennhoslastroje1"_s, [&](TfrmPrecislovani &form) {
        QAction *strip = form.popupMenu()->findChild<QAction *>(u"RemoveDiacritics"_s);
        ASSERT_TRUE(strip);
        prompt.queueAnswer(Answer::Yes);
        strip->trigger();
        // Both numbers become Cep 1, so nothing is changed. The message names the pair, and the
        // list moves to the second of them so the user can deal with it.
        EXPECT_TRUE(prompt.lastText().startsWith(
            u"NELZE spustit!\nPo odstranění diakritiky by vznikla duplicita!\nČep 1 -> Cěp 1"_s))
            << prompt.lastText().toStdString();
        EXPECT_EQ(form.list().rows()[u"EvidCislo"_s].asString(), u"Cěp 1"_s)
            << "on the key in the way";
    });
    EXPECT_EQ(value(u"SELECT COUNT(*) FROM Stroje WHERE EvidCislo = 'Čep 1'"_s).toInt(), 1);

    // Removing the key in the way leaves Čep 1 free to become Cep 1 in the next run.
    db().exec(u"DELETE FROM Stroje WHERE EvidCislo = 'Cěp 1'"_s);
    withWindow(u"PeslovnEvidennhoslastroje1"_s, [&](TfrmPrecislovani &form) {
        prompt.queueAnswer(Answer::Yes);
        form.popupMenu()->findChild<QAction *>(u"RemoveDiacritics"_s)->trigger();
    });
    EXPECT_EQ(prompt.lastText(), u"OK"_s);
    EXPECT_EQ(value(u"SELECT COUNT(*) FROM Stroje WHERE EvidCislo = 'Cep 1'"_s).toInt(), 1);
    EXPECT_EQ(value(u"SELECT PripojenK FROM HlaseniA WHERE EvidCislo = 'Cep 1'"_s).toString(),
              u"Zebrik"_s);

    // After the successful run no number has diacritics left, and the command reports that instead
    // of OK.
    withWindow(u"PeslovnEvidennhoslastroje1"_s, [&](TfrmPrecislovani &form) {
        prompt.queueAnswer(Answer::Yes);
        form.popupMenu()->findChild<QAction *>(u"RemoveDiacritics"_s)->trigger();
    });
    EXPECT_EQ(prompt.lastText(), u"Žádné evid.č. k odstranění diakritiky."_s);
}

TEST_P(RenumberingScreensTest, DiacriticsRemovalIsOfferedInTheCzechInterfaceOnly)
{
    add(u"StupneUdrzby"_s, {{u"Nazev"_s, u"Čištění"_s}});
    const auto offered = [&] {
        bool visible = false;
        withWindow(u"PeslovnDruhudrby1"_s, [&](TfrmPrecislovani &form) {
            QAction *strip = form.popupMenu()->findChild<QAction *>(u"RemoveDiacritics"_s);
            ASSERT_TRUE(strip);
            // The visibility of the action is settled when the menu is about to open, so the
            // signal is emitted by hand; without it the action would show its earlier state.
            Q_EMIT form.popupMenu()->aboutToShow();
            visible = strip->isVisible();
        });
        return visible;
    };
    EXPECT_TRUE(offered());
    // The window is opened anew for each answer, so the second call sees the changed language.
    // Czech is set again at the end.
    ASSERT_TRUE(context->texts.setLanguage(core::Texts::English));
    EXPECT_FALSE(offered());
    context->texts.setLanguage(core::Texts::Czech);
}

TEST_P(RenumberingScreensTest, KindRenamesSkipCollidingRowsAndRenameTheRestEvenInLongFields)
{
    for (const QString &name : {u"Mazání"_s, u"Mazání týdenní"_s, u"Revize"_s})
        add(u"StupneUdrzby"_s, {{u"Nazev"_s, name}});
    // Revize is held in three more places: the link of another kind, a stock document and a user
    // parameter. The new name has 16 characters against 6, so a field too short for it would show
    // here.
    add(u"StupneUdrzby"_s, {{u"Nazev"_s, u"Olej"_s}, {u"SpojenyDruhUdrzby"_s, u"Revize"_s}});
    add(u"SklDokRPP"_s, {{u"IDprof"_s, u"Revize"_s}});
    // An update writes nothing if the row is absent, so this relies on the fixture having a row
    // with KodUIS 1.
    db().exec(u"UPDATE UisParam SET ImplOsOpr = ? WHERE KodUIS = 1"_s, {u"Revize"_s});
    withWindow(u"PeslovnDruhudrby1"_s, [&](TfrmPrecislovani &form) {
        // This change collides with an existing kind and is skipped, while the one after it runs.
        // For kinds a collision does not stop the whole run, as it does for machines and personal
        // numbers.
        typeNewKey(form, u"Mazání"_s, u"Mazání týdenní"_s);
        typeNewKey(form, u"Revize"_s, u"Revize rozvaděčů"_s);
        prompt.queueAnswer(Answer::Yes);
        form.btnPrecislovat()->click();
    });
    const QStringList shown = prompt.texts();
    // Guards the index below, which reads the message before the last: first the refusal of one
    // row, then the success of the rest.
    ASSERT_GE(shown.size(), 2);
    EXPECT_TRUE(shown[shown.size() - 2].startsWith(u"NELZE přečíslovat!"_s));
    EXPECT_EQ(shown.last(), u"Přečíslování proběhlo úspěšně."_s);
    EXPECT_EQ(value(u"SELECT COUNT(*) FROM StupneUdrzby WHERE Nazev = 'Mazání'"_s).toInt(), 1);
    EXPECT_EQ(
        value(u"SELECT SpojenyDruhUdrzby FROM StupneUdrzby WHERE Nazev = 'Olej'"_s).toString(),
        u"Revize rozvaděčů"_s);
    EXPECT_EQ(value(u"SELECT IDprof FROM SklDokRPP"_s).toString(), u"Revize rozvaděčů"_s);
    EXPECT_EQ(value(u"SELECT ImplOsOpr FROM UisParam WHERE KODUIS = 1"_s).toString(),
              u"Revize rozvaděčů"_s);
}

TEST_P(RenumberingScreensTest, AnImportedMaterialCodeKeepsItsOldCodeAndItsJournalFollows)
{
    add(u"MatCis"_s, {{u"KodMat"_s, u"ŠR-8"_s}, {u"NazevMat"_s, u"Šroub"_s}});
    add(u"SklDokRjou"_s, {{u"KodPol"_s, u"ŠR-8"_s}});
    add(u"ObjRa"_s, {{u"KodMat"_s, u"ŠR-8"_s}});
    // The first column holds the old code and the second the new one. NONE matches no material,
    // and such a row must not stop the run.
    const QString file = sheet({{u"ŠR-8"_s, u"SR-8"_s}, {u"NONE"_s, u"X"_s}});
    withWindow(u"PeslovnKdumaterilu1"_s, [&](TfrmPrecislovani &form) {
        form.setImportFileChooser([file] { return file; });
        form.btnImport()->click();
        prompt.queueAnswer(Answer::Yes);
        form.btnPrecislovat()->click();
    });
    EXPECT_EQ(prompt.lastText(), u"Přečíslování proběhlo úspěšně."_s);
    // The table has a single row, so no condition is needed. The old code is kept in PuvKodMat,
    // and the line about the change goes to Popis instead of Poznamka.
    EXPECT_EQ(value(u"SELECT PuvKodMat FROM MatCis"_s).toString(), u"ŠR-8"_s);
    EXPECT_TRUE(value(u"SELECT Popis FROM MatCis"_s)
                    .toString()
                    .endsWith(u" - změna kódu z : ŠR-8 na : SR-8"_s));
    EXPECT_EQ(value(u"SELECT KodPol FROM SklDokRjou"_s).toString(), u"SR-8"_s);
    EXPECT_EQ(value(u"SELECT KodMat FROM ObjRa"_s).toString(), u"SR-8"_s);
}

TEST_P(RenumberingScreensTest, MachinesBecomeModulesNumberedAfterTheTargetAllOrNothing)
{
    // The target T and the module M1 share the group G, which ties the module to the machine.
    addMachine(u"T"_s, {{u"SkMod"_s, u"G"_s}});
    addMachine(u"OLD"_s);
    addMachine(u"BAD"_s);
    add(u"Moduly"_s,
        {{u"SkMod"_s, u"G"_s}, {u"KodModul"_s, u"M1"_s}, {u"NazevModul"_s, u"Pohon"_s}});
    for (const int pc : {1, 2})
        add(u"Udrzby"_s,
            {{u"EvidCisloStroje"_s, u"T"_s}, {u"DruhUdrzby"_s, u"R"_s}, {u"ProfPC"_s, pc}});
    // T already uses 1 and 2, so the three rows of OLD have to continue as 3, 4 and 5 when they
    // move.
    for (const int pc : {1, 2, 3})
        add(u"Udrzby"_s,
            {{u"EvidCisloStroje"_s, u"OLD"_s}, {u"DruhUdrzby"_s, u"R"_s}, {u"ProfPC"_s, pc}});
    add(u"UdrzbyMat"_s,
        {{u"IDstroje"_s, u"OLD"_s},
         {u"IDprof"_s, u"R"_s},
         {u"ProfPC"_s, 1},
         {u"KodMat"_s, u"X"_s}});
    add(u"Hlaseni"_s, {{u"EvidCislo"_s, u"OLD"_s}});

    // An incomplete sheet.
    withWindow(u"PeslovnEvidennhoslastroje1"_s, [&](TfrmPrecislovani &form) {
        // This menu item switches the window to the mode that takes three columns: old machine,
        // target and module. Its separate button appears only then, so the item is triggered in
        // each window opened below.
        form.popupMenu()->findChild<QAction *>(u"PeslovnSolvanemoduly1"_s)->trigger();
        ASSERT_TRUE(form.btnPrecislovatSolvane()->isVisibleTo(&form));
        form.setImportFileChooser([this] { return sheet({{u"OLD"_s, u"T"_s}}); });
        form.btnImport()->click();
        prompt.queueAnswer(Answer::Yes);
        form.btnPrecislovatSolvane()->click();
    });
    EXPECT_EQ(prompt.lastText(), u"Nekompletně vyplněný xls soubor"_s);

    // A target that does not exist: a numbered log line, shown, nothing written.
    core::log::VypisLog listing;
    // The log is a local object, so the context must not keep the pointer; it is reset to null
    // right after the run.
    context->modules->context().listing = &listing;
    QStringList logged;
    // The lines are copied before the log is cleared, because the test compares them once the
    // window is closed.
    QObject::connect(&listing, &core::log::VypisLog::showRequested, [&] {
        logged = listing.lines();
        listing.clear();
    });
    withWindow(u"PeslovnEvidennhoslastroje1"_s, [&](TfrmPrecislovani &form) {
        form.popupMenu()->findChild<QAction *>(u"PeslovnSolvanemoduly1"_s)->trigger();
        form.setImportFileChooser([this] { return sheet({{u"OLD"_s, u"NOPE"_s, u"M1"_s}}); });
        form.btnImport()->click();
        prompt.queueAnswer(Answer::Yes);
        form.btnPrecislovatSolvane()->click();
    });
    context->modules->context().listing = nullptr;
    EXPECT_EQ(prompt.lastText(), u"Přečíslování nelze provést, zkontrolujte výpis!"_s);
    EXPECT_EQ(logged, QStringList{u"1. Nové Evid.č. neexistuje:\"NOPE\""_s});

    // The second machine's module is only the start of a code: the check lets
    // it through, the run does not, and the first machine is undone too.
    withWindow(u"PeslovnEvidennhoslastroje1"_s, [&](TfrmPrecislovani &form) {
        form.popupMenu()->findChild<QAction *>(u"PeslovnSolvanemoduly1"_s)->trigger();
        form.setImportFileChooser([this] {
            return sheet({{u"OLD"_s, u"T"_s, u"M1"_s}, {u"BAD"_s, u"T"_s, u"M"_s}});
        });
        form.btnImport()->click();
        prompt.queueAnswer(Answer::Yes);
        form.btnPrecislovatSolvane()->click();
    });
    EXPECT_TRUE(prompt.lastText().startsWith(u"Chyba přečíslování!"_s));
    // All three rows are still on OLD, so the first machine's move was rolled back together with
    // the failing second.
    EXPECT_EQ(value(u"SELECT COUNT(*) FROM Udrzby WHERE EvidCisloStroje = 'OLD'"_s).toInt(), 3);

    withWindow(u"PeslovnEvidennhoslastroje1"_s, [&](TfrmPrecislovani &form) {
        form.popupMenu()->findChild<QAction *>(u"PeslovnSolvanemoduly1"_s)->trigger();
        form.setImportFileChooser([this] { return sheet({{u"OLD"_s, u"T"_s, u"M1"_s}}); });
        form.btnImport()->click();
        prompt.queueAnswer(Answer::Yes);
        form.btnPrecislovatSolvane()->click();
    });
    EXPECT_EQ(prompt.lastText(), u"Přečíslování proběhlo úspěšně."_s);
    EXPECT_EQ(value(u"SELECT COUNT(*) FROM Udrzby WHERE EvidCisloStroje = 'T' AND KodModul = 'M1'"
                    " AND NazevModul = 'Pohon' AND ProfPC IN (3, 4, 5)"_s)
                  .toInt(),
              3);
    // The material row referred to maintenance 1 of OLD, which is now 3 on T. It has to follow the
    // shift of 2, or it would point to a different maintenance of T.
    EXPECT_EQ(value(u"SELECT ProfPC FROM UdrzbyMat WHERE KodMat = 'X'"_s).toInt(), 3);
    EXPECT_EQ(value(u"SELECT EvidCislo FROM Hlaseni"_s).toString(), u"T"_s);
    // The old machine is not deleted: its row stays under OLD with JeMimoProvoz set and a note
    // saying where it went.
    EXPECT_TRUE(value(u"SELECT JeMimoProvoz FROM Stroje WHERE EvidCislo = 'OLD'"_s).toBool());
    EXPECT_TRUE(value(u"SELECT Poznamka FROM Stroje WHERE EvidCislo = 'OLD'"_s)
                    .toString()
                    .endsWith(u" - přečíslování z : OLD na : T"_s));
}

TEST_P(RenumberingScreensTest, TheInstallationsPreDeleteRuleAsksWithItsCountInTheSameRun)
{
    // The rule is read from this file in the base folder, so sync has to write it to disk before
    // the window is used.
    QSettings installation(folder.filePath(u"installation.ini"_s), QSettings::IniFormat);
    installation.setValue(u"Renumbering/PreDeleteOld"_s, u"LLL020"_s);
    installation.setValue(u"Renumbering/PreDeleteNew"_s, u"LTL400"_s);
    installation.sync();
    addMachine(u"LLL020"_s);
    // LTL400 has a maintenance row but no machine row, so the number is free for renumbering while
    // old rows still stand under it. ProfPC tells the two rows apart: 1 comes with LLL020, 9 was
    // there before.
    for (const QString &machine : {u"LLL020"_s, u"LTL400"_s})
        add(u"Udrzby"_s,
            {{u"EvidCisloStroje"_s, machine},
             {u"DruhUdrzby"_s, u"R"_s},
             {u"ProfPC"_s, machine == u"LLL020"_s ? 1 : 9}});
    const auto renumber = [&](Answer deleting) {
        withWindow(u"PeslovnEvidennhoslastroje1"_s, [&](TfrmPrecislovani &form) {
            typeNewKey(form, u"LLL020"_s, u"LTL400"_s);
            // The answers are taken in order: the first confirms the renumbering, the second
            // replies to the question about deleting.
            prompt.queueAnswer(Answer::Yes);
            prompt.queueAnswer(deleting);
            form.btnPrecislovat()->click();
        });
    };
    // Refusing the deletion has to stop the renumbering as well, so the same change can be
    // repeated below from unchanged data.
    renumber(Answer::No);
    EXPECT_TRUE(prompt.lastText().contains(u" 1 "_s)) << prompt.lastText().toStdString();
    EXPECT_EQ(value(u"SELECT COUNT(*) FROM Udrzby WHERE ProfPC = 9"_s).toInt(), 1);
    EXPECT_EQ(count(u"Stroje"_s), 1);
    renumber(Answer::Yes);
    EXPECT_EQ(prompt.lastText(), u"Přečíslování proběhlo úspěšně."_s);
    EXPECT_EQ(value(u"SELECT COUNT(*) FROM Udrzby WHERE ProfPC = 9"_s).toInt(), 0);
    // Exactly one row remains under the new number, the one that came with LLL020; two would mean
    // that the old row was not deleted.
    EXPECT_EQ(value(u"SELECT COUNT(*) FROM Udrzby WHERE EvidCisloStroje = 'LTL400'"_s).toInt(), 1);
}

TEST_P(RenumberingScreensTest, ADoubleClickOnTheFindPanelListsTheStoreNumberFields)
{
    QString opened;
    withWindow(u"PeslovnEvidennhoslastroje1"_s, [&](TfrmPrecislovani &form) {
        // The replacement opener only records the path, so no outside program starts during the
        // test.
        form.setFileOpener([&opened](const QString &path) { opened = path; });
        QTest::mouseDClick(form.findPanel(), Qt::LeftButton, {}, QPoint(2, 2));
    });
    ASSERT_EQ(opened, folder.filePath(u"CisSklad.xlsx"_s));
    EXPECT_TRUE(prompt.lastText().startsWith(u"Počet souborů \"CisSklad\" celkem: "_s));
    const core::services::XlsxSheet sheet = core::services::XlsxSheet::readFirst(opened);
    QStringList fields;
    int numbered = 0;
    for (const int row : sheet.rows()) {
        if (row == sheet.rows().first())
            continue; // the titles
        // Only rows with something in column 1 are counted, while the names in columns 2 and 3 are
        // collected from each row below the titles.
        numbered += sheet.cell(row, 1).isEmpty() ? 0 : 1;
        fields.append(sheet.cell(row, 2) + u'.' + sheet.cell(row, 3));
    }
    EXPECT_TRUE(fields.contains(u"SklDokRPP.SklKam"_s)) << fields.join(u' ').toStdString();
    EXPECT_FALSE(fields.join(u' ').contains(u"SklDoklSAP"_s));
    // The total is the last word of the message, and it must equal the count of filled cells and
    // not the number of rows.
    EXPECT_EQ(prompt.lastText().section(u' ', -1).toInt(), numbered);
}

// The TEST_P bodies above run only through an instantiation, so without this line none of them
// would be executed.
VELMARIS_INSTANTIATE_BACKENDS(RenumberingScreensTest);

} // namespace
