/*
 * Drives the accounting batch export, the files for the mobile terminal and the import of
 * requisitions through the shell's menu, with temporary folders in place of the systems outside.
 * The fixtures store documents and settings, helpers answer the modal windows from a callback or a
 * timer, and the tests then compare files, database rows and shown messages. Batch numbers link
 * the steps: a successful batch marks its documents and moves the counter in Param on, so the
 * order of runs inside a test matters. One test calls AccountingBatchExport without its dialog, to
 * make it fail at a chosen step.
 */
#include "ScreenFixture.h"

#include "core/app/ScriptedPrompt.h"
#include "core/db/Connection.h"
#include "core/services/Money.h"
#include "core/text/CodePage1250.h"
#include "shell/Shell.h"
#include "stock/exchange/AccountingBatchExport.h"
#include "stock/forms/TfrmAxapta.h"

#include <QAction>
#include <QComboBox>
#include <QApplication>
#include <QDialog>
#include <QDir>
#include <QFileDialog>
#include <QTimer>
#include <QFileInfo>
#include <QLineEdit>
#include <QFile>
#include <QPushButton>
#include <QRadioButton>
#include <QSpinBox>

#include <gtest/gtest.h>

#include <optional>
#include <stdexcept>

using namespace Qt::StringLiterals;
using core::services::Money;

namespace {

// "Sklad › Speciální procedury › Export Axapta" and "Export Mobilní
// skladník" as a user runs them; the outside systems are folders.
class StockExchangeScreenTest : public apptest::ScreenTest
{
protected:
    void SetUp() override
    {
        ScreenTest::SetUp();
        if (IsSkipped())
            return;
        // The next batch is number 1, and 500 is added to a document's number in the export file,
        // so document 42 appears there as 542.
        db().exec(
            u"INSERT INTO Param (Nazev, NewCisDavkyE, PosuvCisSklDokl) VALUES ('Závod', 1, 500)"_s);
        // The name holds a field separator and a line break on purpose; either would break the
        // export file if written as it stands.
        insertRow(u"MatCis"_s, {{u"KodMat"_s, u"A1"_s}, {u"NazevMat"_s, u"Šroub; M8\r\nzinek"_s}});
        // Marked as consumption, so the lines of B2 must give no accounting rows.
        insertRow(u"MatCis"_s,
                  {{u"KodMat"_s, u"B2"_s}, {u"NazevMat"_s, u"Olej"_s}, {u"JeDoSpotreby"_s, true}});
        // The offsetting account follows from the kind of movement and the stock account: 321 for
        // receipts and 501 for issues, both against 112.
        insertRow(u"DrPohUct"_s,
                  {{u"DrP"_s, u"PR"_s}, {u"SklUcet"_s, u"112"_s}, {u"Ucet"_s, u"321"_s}});
        insertRow(u"DrPohUct"_s,
                  {{u"DrP"_s, u"VY"_s}, {u"SklUcet"_s, u"112"_s}, {u"Ucet"_s, u"501"_s}});
        // An old receipt never exported, an issue late on the month's last
        // day, a receipt of the next month.
        document(42, u"P"_s, u"PR"_s, QDateTime(QDate(2023, 11, 5), QTime(0, 0)), 2.0, 10.5);
        // An upper bound at midnight of the 29th would miss this document.
        document(43, u"V"_s, u"VY"_s, QDateTime(QDate(2024, 2, 29), QTime(15, 30)), 1.0, 10.5);
        document(44, u"P"_s, u"PR"_s, QDateTime(QDate(2024, 3, 2), QTime(0, 0)), 5.0, 2.0);
    }

    // Stores a header with two lines, A1 and B2, of the same quantity and price. Kind P puts the
    // quantity into Prijem and any other kind into Vydej.
    void document(int number, const QString &kind, const QString &movement, const QDateTime &when,
                  double quantity, double price)
    {
        insertRow(u"SklDokH"_s,
                  {{u"CDokl"_s, number},
                   {u"Zn"_s, kind},
                   {u"DrP"_s, movement},
                   {u"Sklad"_s, u"01"_s},
                   {u"DatumPoh"_s, when},
                   {u"VS"_s, u"VS%1"_s.arg(number)}});
        int por = 0;
        for (const QString &code : {u"A1"_s, u"B2"_s})
            insertRow(u"SklDokR"_s,
                      {{u"CDokl"_s, number},
                       {u"Zn"_s, kind},
                       {u"DrP"_s, movement},
                       {u"Sklad"_s, u"01"_s},
                       {u"Por"_s, ++por},
                       {u"DatumPoh"_s, when},
                       {u"KodPol"_s, code},
                       {kind == u"P"_s ? u"Prijem"_s : u"Vydej"_s, quantity},
                       {u"CenaMJ"_s, Money::fromDouble(price).toSqlValue()},
                       {u"SklUcet"_s, u"112"_s},
                       {u"NaklStred"_s, u"NS1"_s}});
    }

    // The dialog from the menu: a new batch of the month, or a repeat.
    void runAxapta(const QString &path, int month, bool repeat = false, int batch = 0)
    {
        prompt.clear();
        // The callback works on the dialog while it is open. The cast to a reference throws if the
        // menu opened some other window.
        openFromMenu(u"ExportAxapta1"_s, [&](QWidget &modal) {
            auto &dialog = dynamic_cast<stock::TfrmAxapta &>(modal);
            // Replaces the file choice with a fixed answer; an empty path stands for a cancelled
            // choice. With ownSaveDialog the form keeps its own, and the path given here is not
            // used.
            if (!ownSaveDialog)
                dialog.chooseFile = [path](const QString &proposed) {
                    EXPECT_TRUE(proposed.endsWith(u"ExUctSkl.csv"_s));
                    return path;
                };
            // The list of months counts from 0, so February is index 1.
            dialog.findChild<QComboBox *>(u"cbMesic"_s)->setCurrentIndex(month - 1);
            auto *year = dialog.findChild<QComboBox *>(u"cbRok"_s);
            year->setCurrentIndex(year->findText(u"2024"_s));
            if (repeat) {
                dialog.findChild<QRadioButton *>(u"RadioButton2"_s)->setChecked(true);
                dialog.findChild<QSpinBox *>(u"seDavka"_s)->setValue(batch);
            }
            dialog.findChild<QPushButton *>(u"BitBtn1"_s)->click();
        });
    }

    // Reads the file in code page 1250 and cuts it at CR LF. A file that ends with CR LF leaves
    // one empty piece at the end, which is checked and dropped; a line break left inside a field
    // would show as an extra line.
    QStringList fileLines(const QString &path)
    {
        QFile file(path);
        EXPECT_TRUE(file.open(QIODevice::ReadOnly)) << path.toStdString();
        QStringList lines = core::text::decodeCp1250(file.readAll()).split(u"\r\n"_s);
        EXPECT_EQ(lines.takeLast(), QString()) << "every line ends with CR LF";
        return lines;
    }

    // The number of the batch a document went out in; a document not exported yet reads as 0.
    int mark(int number)
    {
        return db().scalar(u"SELECT CisDavkyE FROM SklDokH WHERE CDokl = ?"_s, {number}).toInt();
    }
    // The number the next new batch will get.
    int counter() { return db().scalar(u"SELECT NewCisDavkyE FROM Param"_s).toInt(); }

    // The form's own save dialog instead of the path given to runAxapta.
    bool ownSaveDialog = false;
};

TEST_P(StockExchangeScreenTest, AxaptaBatchTakesOldDocumentsAndWritesElevenFieldsPerLine)
{
    const QString path = folder.filePath(u"ExUctSkl.csv"_s);
    runAxapta(path, 2);
    // Receipt 42 is 2 at 10.50 = 21.00, debited to 112 and credited to 321; issue 43 is 10.50 the
    // other way round, from 112 to 501. The time is written only when it is not midnight. In the
    // name the semicolon, CR and LF have each become a space, which explains the double spaces.
    const QStringList expected{
        u"05.11.2023;542;112;21.00;0.00;00001=A1=Šroub  M8  zinek;;;NS1;;VS42;"_s,
        u"05.11.2023;542;321;0.00;21.00;00001=A1=Šroub  M8  zinek;;;NS1;;VS42;"_s,
        u"29.02.2024 15:30:00;543;112;0.00;10.50;00001=A1=Šroub  M8  zinek;;;NS1;;VS43;"_s,
        u"29.02.2024 15:30:00;543;501;10.50;0.00;00001=A1=Šroub  M8  zinek;;;NS1;;VS43;"_s};
    EXPECT_EQ(fileLines(path).join(u'\n').toStdString(), expected.join(u'\n').toStdString())
        << "in the order of date, document and account; the consumption item gives no rows; a ';' "
           "in a name shifts nothing";
    for (const QString &line : fileLines(path))
        EXPECT_EQ(line.count(u';'), 11);
    EXPECT_EQ(mark(42), 1);
    EXPECT_EQ(mark(43), 1);
    EXPECT_EQ(mark(44), 0) << "the next month's document waits";
    EXPECT_EQ(counter(), 2);
    // The work table the check prints sum holds the file's rows: each line
    // once as its debit and once as its credit.
    auto work = db().select(u"SELECT DatumPoh, CDokl, Ucet, CastkaMD, CastkaDAL, Text, NaklStred, "
                            u"VS FROM ExUctSkl ORDER BY CDokl, Ucet"_s);
    QStringList workRows;
    // Keeps an empty amount apart from a zero: the work table leaves the unused side null where
    // the file has 0.00.
    const auto amount = [](const QVariant &value) {
        return value.isNull()
            ? u"-"_s
            : stock::exchange::AccountingBatchExport::amountText(Money::fromSqlValue(value));
    };
    while (work->next())
        workRows << QStringList{work->value(0).toDateTime().toString(u"yyyy-MM-dd hh:mm"_s),
                                work->value(1).toString(),
                                work->value(2).toString(),
                                amount(work->value(3)),
                                amount(work->value(4)),
                                work->value(5).toString(),
                                work->value(6).toString(),
                                work->value(7).toString()}
                        .join(u'|');
    // The work table keeps the name as entered and the document's own number; only the file has
    // the cleaned name and the shifted number.
    const QString text = u"00001=A1=Šroub; M8\r\nzinek"_s;
    EXPECT_EQ(workRows.join(u'\n').toStdString(),
              QStringList({u"2023-11-05 00:00|42|112|21.00|-|"_s + text + u"|NS1|VS42"_s,
                           u"2023-11-05 00:00|42|321|-|21.00|"_s + text + u"|NS1|VS42"_s,
                           u"2024-02-29 15:30|43|112|-|10.50|"_s + text + u"|NS1|VS43"_s,
                           u"2024-02-29 15:30|43|501|10.50|-|"_s + text + u"|NS1|VS43"_s})
                  .join(u'\n')
                  .toStdString());
    EXPECT_GT(QFileInfo(printFile).size(), 0)
        << "the two check prints " << prompt.texts().join(u" / "_s).toStdString();
    // The batch also records the stock of each item: 2 received less 1 issued leaves 1, worth
    // 21.00 - 10.50 = 10.50.
    auto balance = db().select(
        u"SELECT Prijem, Vydej, KonStav, KonStavKc FROM SklStavDavka WHERE CisDavkyE = 1 AND KodPol = 'A1'"_s);
    ASSERT_TRUE(balance->next());
    EXPECT_DOUBLE_EQ(balance->value(0).toDouble(), 2.0);
    EXPECT_DOUBLE_EQ(balance->value(1).toDouble(), 1.0);
    EXPECT_DOUBLE_EQ(balance->value(2).toDouble(), 1.0);
    EXPECT_EQ(Money::fromSqlValue(balance->value(3)), Money::fromDouble(10.5));

    // Cancel and an unwritable folder record nothing.
    runAxapta(QString(), 3);
    EXPECT_EQ(prompt.lastText(), u"Export zrušen, dávka nebyla zapsána."_s);
    runAxapta(u"/nonexistent-folder/ExUctSkl.csv"_s, 3);
    EXPECT_TRUE(prompt.lastText().startsWith(u"Soubor "_s)) << prompt.lastText().toStdString();
    EXPECT_EQ(mark(44), 0);
    EXPECT_EQ(counter(), 2);
    EXPECT_EQ(db().scalar(u"SELECT COUNT(*) FROM SklStavDavka WHERE CisDavkyE = 2"_s).toInt(), 0);

    // The next batch opens with the closing of the first one.
    const QString second = folder.filePath(u"second.csv"_s);
    runAxapta(second, 3);
    EXPECT_EQ(mark(44), 2);
    EXPECT_EQ(counter(), 3);
    // Opens with the 1 piece left by batch 1 and ends with 1 + 5 = 6 after document 44.
    auto opening = db().select(
        u"SELECT PocStav, KonStav FROM SklStavDavka WHERE CisDavkyE = 2 AND KodPol = 'A1'"_s);
    ASSERT_TRUE(opening->next());
    EXPECT_DOUBLE_EQ(opening->value(0).toDouble(), 1.0);
    EXPECT_DOUBLE_EQ(opening->value(1).toDouble(), 6.0);

    // A repeat of batch 1 writes the same lines and keeps the counter.
    const QString again = folder.filePath(u"again.csv"_s);
    // The batch is found by its number, with later batches already recorded. Marks and counter
    // have to stay as they were.
    runAxapta(again, 2, true, 1);
    EXPECT_EQ(fileLines(again).join(u'\n').toStdString(), expected.join(u'\n').toStdString());
    EXPECT_EQ(counter(), 3);
    EXPECT_EQ(mark(42), 1);
}

// A failure at any step of a batch records nothing of it and leaves no
// file; unhindered, the same batch is written and recorded.
TEST_P(StockExchangeScreenTest, AFailureAtAnyStepOfABatchRecordsNothingAndLeavesNoFile)
{
    using stock::exchange::AccountingBatchExport;
    using Step = AccountingBatchExport::Step;
    const QString path = folder.filePath(u"ExUctSkl.csv"_s);
    const auto exportFailingAt = [&](std::optional<Step> failing) {
        // A new export object for each attempt, called without the dialog, so the exception
        // reaches the test instead of the user interface.
        AccountingBatchExport batch(db());
        batch.setStepHook([failing](Step step) {
            if (step == failing)
                throw std::runtime_error("injected");
        });
        return batch.run({.repeat = false, .month = 2, .year = 2024}, path);
    };
    for (const Step step :
         {Step::LockBatch, Step::ReadLines, Step::OpeningBalances, Step::WriteFile, Step::WorkRows,
          Step::Balances, Step::MarkDocuments, Step::Commit}) {
        SCOPED_TRACE(int(step));
        // Also fails if the export never reports this step to the hook.
        EXPECT_THROW(exportFailingAt(step), std::runtime_error);
        // This holds for Commit as well: a file that stayed behind after a failed commit would
        // hold a batch the database knows nothing of.
        EXPECT_FALSE(QFile::exists(path));
        EXPECT_EQ(db().scalar(u"SELECT COUNT(*) FROM ExUctSkl"_s).toInt(), 0);
        EXPECT_EQ(db().scalar(u"SELECT COUNT(*) FROM SklStavDavka"_s).toInt(), 0);
        EXPECT_EQ(mark(42), 0);
        // Because a failed attempt leaves everything as it was, each round of the loop starts
        // again from batch 1.
        EXPECT_EQ(counter(), 1);
    }
    const AccountingBatchExport::Outcome outcome = exportFailingAt(std::nullopt);
    EXPECT_EQ(outcome.batch, 1);
    EXPECT_EQ(outcome.documents, 2);
    // Two documents with one item that counts, each as a debit and a credit: 2 x 1 x 2 = 4.
    EXPECT_EQ(outcome.rows, 4);
    EXPECT_EQ(fileLines(path).size(), 4);
    EXPECT_EQ(mark(42), 1);
    EXPECT_EQ(counter(), 2);
}

TEST_P(StockExchangeScreenTest, AxaptaSaveDialogEndsATypedNameInCsv)
{
    ownSaveDialog = true;
    QString title, proposed;
    // The menu call blocks while a dialog is open, so the answer has to come from a timer that
    // fires inside the dialog's own event loop. As long as the window in front is not a file
    // dialog, a tick does nothing.
    QTimer answer;
    QObject::connect(&answer, &QTimer::timeout, &answer, [&] {
        if (auto *dialog = qobject_cast<QFileDialog *>(QApplication::activeModalWidget())) {
            title = dialog->windowTitle();
            proposed = dialog->selectedFiles().value(0);
            // Qt's own file dialog names its input line fileNameEdit. The name is typed without an
            // ending, and the dialog has to add csv.
            dialog->findChild<QLineEdit *>(u"fileNameEdit"_s)->setText(folder.filePath(u"davka"_s));
            // QFileDialog declares accept() as protected, while in QDialog it is public. The call
            // through the base still runs the override, as the function is virtual.
            static_cast<QDialog *>(dialog)->accept();
        }
    });
    answer.start(20);
    // The empty path is ignored, because ownSaveDialog is set.
    runAxapta({}, 2);
    EXPECT_EQ(title, u"Uložit soubor CSV"_s);
    EXPECT_TRUE(proposed.endsWith(u"/ExUctSkl.csv"_s)) << proposed.toStdString();
    EXPECT_EQ(fileLines(folder.filePath(u"davka.csv"_s)).size(), 4);
    EXPECT_EQ(mark(42), 1);
}

TEST_P(StockExchangeScreenTest, MobileTerminalFilesThenTheHandOverProgram)
{
    const QString target = folder.filePath(u"terminal"_s);
    ASSERT_TRUE(QDir().mkpath(target));
    db().exec(u"UPDATE Param SET PathMobilniSkladnikCis = ?"_s, {target});
    // ASSERT_TRUE returns from the function it stands in, which must return nothing; here it
    // leaves only the lambda.
    const auto run = [this] {
        prompt.clear();
        QAction *action = window->menuAction(u"ExportMobilniSkladnik1"_s);
        ASSERT_TRUE(action);
        ASSERT_TRUE(action->isEnabled());
        action->trigger();
    };
    // No hand-over program is set yet. The message says that it is missing, yet the files have to
    // be there already, so they are written before the program is looked for.
    run();
    EXPECT_EQ(prompt.texts(), QStringList{u"Soubor velmaris.bat nenalezen!"_s});
    for (const QString &name : {u"KARTY.TXT"_s, u"SKLADY.TXT"_s, u"LOKACE.TXT"_s,
                                u"LOKACE_POL.TXT"_s, u"SKLADNICI.TXT"_s, u"PravaSklady.TXT"_s})
        EXPECT_TRUE(QFile::exists(QDir(target).filePath(name))) << name.toStdString();

    // The administrator's program records its start; a failing one is told.
    const QString script = folder.filePath(u"handover.sh"_s);
    const QString started = folder.filePath(u"started"_s);
    // The script writes its working directory to a file and ends with the given code, so the test
    // can tell that it ran, where it ran, and how the caller takes its result.
    const auto writeScript = [&](int exitCode) {
        QFile file(script);
        ASSERT_TRUE(file.open(QIODevice::WriteOnly));
        file.write("#!/bin/sh\npwd > '" + started.toUtf8() + "'\nexit "
                   + QByteArray::number(exitCode) + "\n");
        // Writes out the buffered text before the script is made executable and started.
        file.close();
        file.setPermissions(QFile::ReadOwner | QFile::WriteOwner | QFile::ExeOwner);
    };
    writeScript(0);
    db().exec(u"UPDATE Param SET PredaniMobilniSkladnik = ?"_s, {script});
    run();
    EXPECT_EQ(prompt.texts(), QStringList{u"OK"_s});
    // Hides the fixture's mark() for the rest of this test.
    QFile mark(started);
    ASSERT_TRUE(mark.open(QIODevice::ReadOnly));
    // Both sides are resolved to canonical paths, since the temporary folder may be reached
    // through a symbolic link while pwd prints the real one. The program is expected to start in
    // the folder of the files.
    EXPECT_EQ(QDir(QString::fromUtf8(mark.readAll().trimmed())).canonicalPath(),
              QDir(target).canonicalPath());
    // An exit code other than 0 counts as a failed start, even though the program did run.
    writeScript(3);
    run();
    EXPECT_EQ(prompt.texts(), QStringList{u"Chyba spuštění velmaris.bat!"_s});

    // A folder that is not there fails before any file.
    db().exec(u"UPDATE Param SET PathMobilniSkladnikCis = ?"_s, {folder.filePath(u"none"_s)});
    run();
    ASSERT_EQ(prompt.texts().size(), 1);
    EXPECT_FALSE(prompt.texts().contains(u"OK"_s));
}

VELMARIS_INSTANTIATE_BACKENDS(StockExchangeScreenTest);

// "Servis › Speciální importy / exporty › Import skladových žádanek Feltrona"
// with the reader's file chosen in the open dialog.
class RequisitionImportScreenTest : public StockExchangeScreenTest
{
protected:
    void SetUp() override
    {
        // The inherited set-up creates the row of Param that the update below relies on.
        StockExchangeScreenTest::SetUp();
        if (IsSkipped())
            return;
        batchFolder = folder.filePath(u"hybrid"_s);
        ASSERT_TRUE(QDir().mkpath(batchFolder));
        // The first import runs as batch 7, a number that goes into the requisitions and the names
        // of the backup and the error log.
        db().exec(u"UPDATE Param SET HybrPath = ?, CisDalsiDavkyZadanek = 7"_s, {batchFolder});
        insertRow(u"ZadankyRady"_s,
                  {{u"Rada"_s, u"ZA"_s},
                   {u"TypZad"_s, u"UDR"_s},
                   {u"Prefix"_s, u"ZA"_s},
                   {u"PocetCislic"_s, 4},
                   {u"DalsiIntCis"_s, 1}});
        insertRow(u"MatCis"_s,
                  {{u"KodMat"_s, u"LOZ"_s},
                   {u"NazevMat"_s, u"Ložisko"_s},
                   {u"Cena"_s, Money::fromWhole(12).toSqlValue()}});
        insertRow(u"MatCis"_s, {{u"KodMat"_s, u"SRB"_s}, {u"NazevMat"_s, u"Šroub"_s}});
        // Report 14 exists but gets no maintenance record below, and 99 is not stored at all;
        // these are the two faulty cases of the import.
        for (int report : {12, 13, 14})
            insertRow(u"Hlaseni"_s, {{u"PorHlas"_s, report}, {u"EvidCislo"_s, u"M1"_s}});
        for (int report : {12, 13})
            insertRow(u"Udrzby"_s,
                      {{u"EvidCisloStroje"_s, u"M1"_s},
                       {u"NazevStroje"_s, u"Lis"_s},
                       {u"DruhUdrzby"_s, u"OPR"_s},
                       {u"ProfPC"_s, report},
                       {u"Datum"_s, QDateTime(QDate(2025, 1, 2), QTime(0, 0))},
                       {u"PorHlas"_s, report}});
    }

    // The name is fixed, so a second call overwrites a file still lying in the folder.
    QString batchFile(const QByteArray &content)
    {
        const QString path = QDir(batchFolder).filePath(u"ctecka.csv"_s);
        QFile file(path);
        EXPECT_TRUE(file.open(QIODevice::WriteOnly));
        file.write(content);
        return path;
    }

    // The menu item, the file chosen in its dialog; any other window that
    // shows (the listing) is noted and closed.
    void runImport(const QString &file)
    {
        prompt.clear();
        shown.clear();
        QTimer answer;
        // QFileDialog is itself a QDialog, so it has to be tested for first; otherwise the file
        // choice would be rejected like any other window.
        QObject::connect(&answer, &QTimer::timeout, &answer, [&] {
            QWidget *modal = QApplication::activeModalWidget();
            if (auto *dialog = qobject_cast<QFileDialog *>(modal)) {
                // Typed as a user types the path.
                dialog->findChild<QLineEdit *>(u"fileNameEdit"_s)->setText(file);
                static_cast<QDialog *>(dialog)->accept();
            } else if (auto *other = qobject_cast<QDialog *>(modal)) {
                shown << other->objectName();
                // Closing the window lets the blocked menu call go on.
                other->reject();
            }
        });
        answer.start(20);
        QAction *action = window->menuAction(u"ImportskladovchdanekFeltrona1"_s);
        ASSERT_TRUE(action);
        ASSERT_TRUE(action->isEnabled());
        action->trigger();
    }

    // One text per requisition line with the header's report, store and batch in front. The sort
    // makes the result independent of the order of insertion.
    QStringList requisitionRows()
    {
        QStringList result;
        auto rows =
            db().select(u"SELECT h.PorHlas, h.Sklad, h.CisDavky, r.KodMat, r.ZadanyPocet, r.Sklad "
                        u"FROM ZadankyH h JOIN ZadankyR r ON r.CisZadanky = h.CisZadanky "
                        u"ORDER BY h.PorHlas, r.KodMat"_s);
        while (rows->next())
            result << u"%1 %2 %3: %4 %5 %6"_s
                          .arg(rows->value(0).toString(), rows->value(1).toString(),
                               rows->value(2).toString(), rows->value(3).toString())
                          .arg(rows->value(4).toDouble())
                          .arg(rows->value(5).toString());
        return result;
    }

    QString batchFolder;
    QStringList shown;
};

TEST_P(RequisitionImportScreenTest, OneRequisitionPerReportEqualRowsSummedFileBackedUp)
{
    // Quantities use a decimal comma: 2,5 + 1,5 gives the 4 of LOZ for report 12. The rest covers
    // an unknown material, a report without maintenance, an unknown report and a line from store
    // 02.
    const QString file =
        batchFile("13;LOZ;1;01\r\n12;LOZ;2,5;01\r\n12;XXX;1;01\r\n"
                  "12;LOZ;1,5;01\r\n14;LOZ;1;01\r\n12;SRB;1;02\r\n99;LOZ;1;01\r\n");
    runImport(file);
    EXPECT_EQ(requisitionRows().join(u" | "_s).toStdString(),
              "12 01 7: LOZ 4 01 | 12 01 7: SRB 1 01 | 13 01 7: LOZ 1 01")
        << "equal material and store summed; another store's line takes the header's store";
    auto material = db().select(
        u"SELECT ProfPC, KodMat, Mnozstvi, HybridSklad FROM UdrzbyMat ORDER BY ProfPC, KodMat"_s);
    QStringList copied;
    while (material->next())
        copied << u"%1 %2 %3 %4"_s.arg(material->value(0).toString(), material->value(1).toString())
                      .arg(material->value(2).toDouble())
                      .arg(material->value(3).toString());
    EXPECT_EQ(copied.join(u" | "_s).toStdString(), "12 LOZ 4 01 | 12 SRB 1 01 | 13 LOZ 1 01")
        << "each requisition copied once";
    // The file leaves the import folder and is kept under ZAL with its batch number, so it cannot
    // be read in twice.
    EXPECT_FALSE(QFile::exists(file));
    EXPECT_TRUE(QFile::exists(QDir(batchFolder).filePath(u"ZAL/ZadankyDavka7.csv"_s)));
    EXPECT_EQ(db().scalar(u"SELECT CisDalsiDavkyZadanek FROM Param"_s).toInt(), 8);
    QFile errors(QDir(batchFolder).filePath(u"ChybyDavka7.log"_s));
    ASSERT_TRUE(errors.open(QIODevice::ReadOnly));
    // The faulty rows are logged and left out, and the remaining ones are still imported. Report
    // 99 gives two lines, as both the report and its maintenance are missing. An empty line closes
    // the log.
    EXPECT_EQ(core::text::decodeCp1250(errors.readAll()).toStdString(),
              "Hlášení 12 - Materiál XXX nenalezen!\r\nK hlášení 14 neexistuje údržba!\r\n"
              "Hlášení 99 nenalezeno!\r\nK hlášení 99 neexistuje údržba!\r\n\r\n");
    EXPECT_GT(QFileInfo(printFile).size(), 0) << "the new requisitions are printed";

    // A failure in the batch leaves nothing written and the file in place.
    const QString second = batchFile("12;LOZ;1;01\r\n13;SRB;2;01\r\n");
    // Takes away the table that the requisitions are copied to, so the batch fails while it is
    // being written.
    db().exec(u"ALTER TABLE UdrzbyMat RENAME TO UdrzbyMatPryc"_s);
    runImport(second);
    // Restored before the checks, so the schema is whole again whatever they find.
    db().exec(u"ALTER TABLE UdrzbyMatPryc RENAME TO UdrzbyMat"_s);
    EXPECT_FALSE(prompt.texts().isEmpty()) << "the database's error is shown";
    // Still the three lines of the first import, and the counter stays at 8, so the file can be
    // imported again under the same number.
    EXPECT_EQ(requisitionRows().size(), 3);
    EXPECT_TRUE(QFile::exists(second));
    EXPECT_EQ(db().scalar(u"SELECT CisDalsiDavkyZadanek FROM Param"_s).toInt(), 8);
}

TEST_P(RequisitionImportScreenTest, ThePersonalStartsKeyFiveRunsTheImport)
{
    db().exec(u"UPDATE Param SET HybrPath = NULL"_s);
    // Assigns the import to the personal start on key 5 of user row 1.
    db().exec(u"UPDATE UisParam SET F5proc = 5, F5popis = 'Žádanky' WHERE KodUIS = 1"_s);
    shell::PersonalStart &start = window->shell().personalStart;
    // Read again after the update, so that the new assignment is the one in use.
    start.load(1);
    prompt.clear();
    // True says that the key started something. Without a folder the import only shows its
    // message, which proves that it was reached, and the batch number stays at 7.
    EXPECT_TRUE(start.run(5));
    EXPECT_EQ(prompt.texts(), QStringList{u"Nemáte vyplněnu cestu k souboru csv!"_s});
    EXPECT_EQ(db().scalar(u"SELECT CisDalsiDavkyZadanek FROM Param"_s).toInt(), 7);
}

// The derived fixture needs an instantiation of its own; the one above covers only the tests of
// its base.
VELMARIS_INSTANTIATE_BACKENDS(RequisitionImportScreenTest);

} // namespace
