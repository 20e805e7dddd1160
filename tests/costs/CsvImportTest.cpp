/*
 * Feeds semicolon-separated invoice text to the import, either straight into CsvInvoiceImport::run
 * or through the import dialog, and checks the invoices, partners, breakdown rows and log lines
 * left behind. The inherited data holds one invoice, F1 of 1000, so counts start at 1 and F1
 * serves as the existing invoice a line can change. A direct run hands back its log and its
 * success; a dialog run is judged by the prompt's last text and the stored rows. Lines are CP1250
 * bytes, and the first line is a header.
 */
#include "InvoiceFixture.h"

#include "core/app/ScreenRegistry.h"
#include "core/data/DataContext.h"
#include "core/data/DataModules.h"
#include "core/log/VypisLog.h"
#include "costs/forms/TfrmImportFaktExt.h"
#include "costs/invoices/CsvInvoiceImport.h"
#include "shell/Shell.h"
#include "shell/forms/TfrmMain.h"

#include <QFile>
#include <QPushButton>
#include <QSettings>

#include <utility>

using namespace Qt::StringLiterals;
using Answer = core::Prompt::Answer;
using core::services::Money;
using costs::invoices::CsvInvoiceImport;

namespace {

class CsvImportTest : public coststest::InvoiceTest
{
protected:
    void SetUp() override
    {
        InvoiceTest::SetUp();
        // Returning from a skipped or failed base SetUp doesn't stop this one, so the update below
        // must not be reached without a database.
        if (IsSkipped() || HasFatalFailure())
            return;
        db().exec(u"UPDATE UisParam SET DruhUdrProAutFEXTNR = ?"_s, {kind});
    }

    // Runs the import without the dialog, at a fixed time of 3 January 2025, 8:00. The log is
    // created anew for the call, so the lines returned belong to this run alone. Pass done to
    // learn whether the import went through; without it a failure shows only in the prompt and the
    // data.
    QStringList run(const QByteArray &content, CsvInvoiceImport::Mode mode, bool *done = nullptr)
    {
        core::log::VypisLog log;
        const costs::invoices::BreakdownUser u = user();
        const bool ran =
            CsvInvoiceImport(db(), prompt, log, u, QDateTime(QDate(2025, 1, 3), QTime(8, 0)))
                .run(content, mode);
        if (done)
            *done = ran;
        return log.lines();
    }
    int invoices() { return count(u"FEXTNH"_s); }
    // The import dialog opened, the file chosen, the import confirmed.
    void importThroughDialog(const QString &path)
    {
        // Registered before the screen is opened, since the dialog is modal and the steps have to
        // run while it is shown.
        whenModalShows([&](QWidget &shown) {
            auto *dialog = qobject_cast<costs::TfrmImportFaktExt *>(&shown);
            ASSERT_TRUE(dialog);
            dialog->setFile(path);
            prompt.queueAnswer(Answer::Yes);
            dialog->importButton()->click();
        });
        window->shell().screens.open(u"TfrmImportFaktExt"_s);
    }
};

TEST_P(CsvImportTest, ThePlainImportOpenedByItsFormNameSkipsTheHeaderAndChecksTheMark)
{
    const QString path = folder.filePath(u"FAKQVX.csv"_s);
    QFile file(path);
    ASSERT_TRUE(file.open(QIODevice::WriteOnly));
    // The header is written as a complete invoice line, so reading it by mistake would create H0.
    // The rest cover a new supplier with decimal commas and a small "s" as mark, the refused mark
    // X and a change of the existing F1.
    file.write("AB1;Servis;Brno;111;V0;H0;1;1;01.01.2025;S\r\n"
               "ZZ9;Novy dodavatel;Olomouc;222;V1;N1;100,50;121,60;02.01.2025;s\r\n"
               "AB1;Servis;Brno;111;V2;N2;10;12;02.01.2025;X\r\n"
               "AB1;Servis;Brno;111;F1;F1;1200;1452;02.01.2025;J\r\n");
    file.close();
    QStringList lines;
    core::log::VypisLog listing;
    context->modules->context().listing = &listing;
    int shown = 0;
    // The lines are copied at the moment the log asks to be shown, and the counter makes sure it
    // asks only once.
    QObject::connect(&listing, &core::log::VypisLog::showRequested, [&] {
        lines = listing.lines();
        ++shown;
    });
    bool closed = false;
    // This lambda's shown is the dialog and hides the counter of the same name outside.
    whenModalShows([&](QWidget &shown) {
        auto *dialog = qobject_cast<costs::TfrmImportFaktExt *>(&shown);
        ASSERT_TRUE(dialog) << "the import dialog shows";
        EXPECT_TRUE(dialog->importButton()->isVisibleTo(dialog));
        dialog->setFile(path);
        prompt.queueAnswer(Answer::Yes);
        dialog->importButton()->click();
        // Read while the dialog still exists; Accepted means the import closed it by itself.
        closed = dialog->result() == QDialog::Accepted;
    });
    window->shell().screens.open(u"TfrmImportFaktExt"_s);
    // The listing is a local variable of this test, so the context must not keep its address.
    context->modules->context().listing = nullptr;
    EXPECT_TRUE(closed);
    EXPECT_EQ(shown, 1) << "the findings are shown";
    EXPECT_EQ(prompt.lastText(), u"Import proběhl v pořádku."_s);
    // An invoice that isn't stored reads as an invalid QVariant.
    EXPECT_EQ(invoiceField(u"H0"_s, u"ICF"_s), QVariant()) << "the header line is no invoice";
    EXPECT_EQ(invoiceField(u"N1"_s, u"Ozn"_s).toString(), u"s"_s);
    // Money counts in ten-thousandths, so "100,50" is 1005000 units; a comma lost in parsing would
    // give 100500000.
    EXPECT_EQ(stored(invoiceField(u"N1"_s, u"Castka"_s)), Money::fromUnits(1005000));
    // The plain import breaks nothing down, so the whole amount remains to be distributed.
    EXPECT_EQ(stored(invoiceField(u"N1"_s, u"ZbyvaRoz"_s)), Money::fromUnits(1005000));
    const qint64 created =
        db().scalar(u"SELECT Kod FROM Partneri WHERE KodABRA = 'ZZ9'"_s).toLongLong();
    EXPECT_EQ(invoiceField(u"N1"_s, u"Dodavatel"_s).toLongLong(), created);
    EXPECT_EQ(invoiceField(u"N2"_s, u"ICF"_s), QVariant()) << "mark X is refused";
    EXPECT_EQ(stored(invoiceField(u"F1"_s, u"Castka"_s)), Money::fromWhole(1200));
    EXPECT_EQ(stored(invoiceField(u"F1"_s, u"ZbyvaRoz"_s)), Money::fromWhole(1200));
    // The whole list is compared, so the findings must come in file order and no further one may
    // appear. F1 yields a line for each changed value: the amount, the amount with VAT and the
    // mark.
    EXPECT_EQ(
        lines,
        (QStringList{u"z faktury ICF: N1 založen v Velmarisu nový partner Kód: "_s
                         + QString::number(created) + u" Vlastní kód: ZZ9 Název: Novy dodavatel"_s,
                     u"U faktury ICF: N2 odmítnut zápis z důvodu neexistujícího označení! (X)"_s,
                     u"U existující faktury ICF: F1 změna částky z: 1000.0000 na: 1200.0000"_s,
                     u"U existující faktury ICF: F1 změna částky s DPH z: 0.0000 na: 1452.0000"_s,
                     u"U existující faktury ICF: F1 změna Ozn z:  na: J"_s}));
}

// One installation takes invoices whatever their mark.
TEST_P(CsvImportTest, TheInstallationWithoutTheMarkCheckTakesAnyMark)
{
    const QString path = folder.filePath(u"FAKQVX.csv"_s);
    QFile file(path);
    ASSERT_TRUE(file.open(QIODevice::WriteOnly));
    file.write("header\r\nAB1;Servis;Brno;111;V2;N2;10;12;02.01.2025;X\r\n");
    file.close();
    db().exec(u"UPDATE Param SET AdrKod = 'K7'"_s);
    // The context needs the test's registry only for the import and gets its former pointer back
    // right after it.
    const QSettings *const before =
        std::exchange(context->modules->context().registry, registry.get());
    // The setting must equal the AdrKod just written to Param. The invoice line is the same as the
    // one with mark X refused in the test above.
    registry->setValue(u"ExternalCostsNoMarkCheckInstallation"_s, u"K7"_s);
    importThroughDialog(path);
    context->modules->context().registry = before;
    EXPECT_EQ(invoiceField(u"N2"_s, u"Ozn"_s).toString(), u"X"_s);
}

TEST_P(CsvImportTest, TheOrderLinkedModesListOverwriteOrAddOnlyNewInvoices)
{
    addOrder(61,
             {{u"PCisObj"_s, u"P61"_s},
              {u"EvidCislo"_s, u"S1"_s},
              {u"NaklStred"_s, u"C1"_s},
              {u"TxtPred"_s, u"Oprava lisu"_s}});
    // N5 has a new supplier and order P61, F1 exists already and names the same order, and N7 is
    // new with an empty order number.
    const QByteArray content = "header\r\n"
                               "ZZ9;Novy;Brno;1;V5;N5;400;484;02.01.2025;J;P61\r\n"
                               "AB1;Servis;Brno;1;V1;F1;300;363;02.01.2025;S;P61\r\n"
                               "AB1;Servis;Brno;1;V7;N7;10;12;02.01.2025;J;\r\n";
    struct Case
    {
        const char *name;
        CsvInvoiceImport::Mode mode;
        int invoices;
        bool partnerMade;
        QString f1Amount;
    };
    // The order of the cases matters, as they share one database. Listing leaves F1 alone, adding
    // brings N5 and N7 for a count of 3 with F1 still at 1000, and overwriting then sets F1 to 300
    // without raising the count.
    const Case cases[] = {
        {"mode 1 writes nothing, suppliers included", CsvInvoiceImport::Mode::ListOnly, 1, false,
         u"1000.0000"_s},
        {"mode 3 adds the new ones", CsvInvoiceImport::Mode::NewOnly, 3, true, u"1000.0000"_s},
        {"mode 2 overwrites the existing one", CsvInvoiceImport::Mode::Overwrite, 3, true,
         u"300.0000"_s},
    };
    for (const Case &c : cases) {
        SCOPED_TRACE(c.name);
        bool done = false;
        const QStringList lines = run(content, c.mode, &done);
        EXPECT_TRUE(done) << prompt.lastText().toStdString();
        EXPECT_EQ(invoices(), c.invoices);
        EXPECT_EQ(!db().scalar(u"SELECT 1 FROM Partneri WHERE KodABRA = 'ZZ9'"_s).isNull(),
                  c.partnerMade);
        EXPECT_EQ(stored(invoiceField(u"F1"_s, u"Castka"_s)).toString(), c.f1Amount);
        // Required of the first two modes only; in the overwriting run N7 is already stored from
        // the case before.
        EXPECT_TRUE(lines.contains(u"U faktury ICF: N7 není zadáno podnikové číslo objednávky!"_s)
                    || c.mode == CsvInvoiceImport::Mode::Overwrite)
            << lines.join(u'|').toStdString();
        // The empty brackets at the end show that the stored F1 had no order yet; the overwriting
        // run links it to order 61.
        if (c.mode == CsvInvoiceImport::Mode::ListOnly)
            EXPECT_TRUE(lines.contains(
                u"Faktura ICF F1 [PCisObj=P61] již v Velmarisu existuje [PCisObj=]"_s));
    }
    // N5 (new in mode 3) and F1 (overwritten in mode 2) are broken down onto
    // automatic repairs of the order's machine, once each.
    EXPECT_EQ(db().scalar(u"SELECT COUNT(*) FROM FEXTNR WHERE ICF = 'N5'"_s).toInt(), 1);
    EXPECT_EQ(db().scalar(u"SELECT COUNT(*) FROM FEXTNR WHERE ICF = 'F1'"_s).toInt(), 1);
    // The amount broken down and the remainder must add up to the invoice: 300 + 0.
    EXPECT_EQ(stored(invoiceField(u"F1"_s, u"RozCastka"_s)), Money::fromWhole(300));
    EXPECT_EQ(stored(invoiceField(u"F1"_s, u"ZbyvaRoz"_s)), Money());
    EXPECT_EQ(invoiceField(u"F1"_s, u"CisObj"_s).toLongLong(), 61);
    // The order keeps N5, the invoice linked to it first, although F1 now names the same order.
    EXPECT_EQ(db().scalar(u"SELECT ICF FROM ObjH WHERE CisObj = 61"_s).toString(), u"N5"_s);
}

// A supplier met on several lines is one supplier: a new one is made once,
// and every invoice names the partner its code finds.
TEST_P(CsvImportTest, EveryLineOfASupplierNamesTheSamePartner)
{
    bool done = false;
    // The suppliers alternate, so remembering only the supplier of the previous line would not be
    // enough to find the partner again.
    run("header\r\nZZ9;Novy;Brno;1;V1;N1;1;1;02.01.2025;J\r\n"
        "AB1;Servis;Brno;1;V2;N2;1;1;02.01.2025;J\r\n"
        "ZZ9;Novy;Brno;1;V3;N3;1;1;02.01.2025;J\r\n"
        "AB1;Servis;Brno;1;V4;N4;1;1;02.01.2025;J\r\n",
        CsvInvoiceImport::Mode::Plain, &done);
    ASSERT_TRUE(done) << prompt.lastText().toStdString();
    EXPECT_EQ(db().scalar(u"SELECT COUNT(*) FROM Partneri WHERE KodABRA = 'ZZ9'"_s).toInt(), 1);
    for (const auto &[firm, invoices] :
         {std::pair{u"ZZ9"_s, QStringList{u"N1"_s, u"N3"_s}}, {u"AB1"_s, {u"N2"_s, u"N4"_s}}}) {
        const qint64 partner =
            db().scalar(u"SELECT Kod FROM Partneri WHERE KodABRA = ?"_s, {firm}).toLongLong();
        for (const QString &icf : invoices)
            EXPECT_EQ(invoiceField(icf, u"Dodavatel"_s).toLongLong(), partner) << icf.toStdString();
    }
}

// A number met a second time in the file names the invoice its first line
// wrote, as the invoices' key compares them (case and accents aside): the
// second line changes it, no second invoice is made.
TEST_P(CsvImportTest, ANumberTheRunWroteFindsItsInvoiceOnALaterLine)
{
    struct Case
    {
        const char *name;
        QByteArray first, again;
        QString stored;
    };
    // The byte 0xC1 is Á in Windows-1250, so the first line stores ÁR1 and the second, AR1, has to
    // find it. The invoice is looked up afterwards by the spelling of the first line.
    const Case cases[] = {
        {"the same number", "N8", "N8", u"N8"_s},
        {"another accent", "\xC1R1", "AR1", u"ÁR1"_s},
    };
    for (const Case &c : cases) {
        SCOPED_TRACE(c.name);
        bool done = false;
        const QStringList log =
            run("header\r\nAB1;Servis;Brno;1;V1;" + c.first + ";100;121;02.01.2025;J\r\n"
                    + "AB1;Servis;Brno;1;V1;" + c.again + ";300;363;02.01.2025;J\r\n",
                CsvInvoiceImport::Mode::Plain, &done);
        ASSERT_TRUE(done) << prompt.lastText().toStdString();
        EXPECT_EQ(invoices(), 2); // F1 and this one
        EXPECT_EQ(stored(invoiceField(c.stored, u"Castka"_s)), Money::fromWhole(300));
        // The change is logged from 100, the amount of the first line, so the second line saw what
        // the same run had written.
        EXPECT_TRUE(log.join(u'|').contains(u" změna částky z: 100"_s))
            << log.join(u'|').toStdString();
        // Back to F1 alone, since the next case again expects a count of 2.
        db().exec(u"DELETE FROM FEXTNH WHERE ICF <> 'F1'"_s);
    }
}

TEST_P(CsvImportTest, ABadNumberStopsTheRunAndLeavesNothing)
{
    // Starts as true, so the false expected below can only have been set by the run.
    bool done = true;
    // The first line is valid and would create both supplier ZZ9 and invoice N5. The amount "4x0"
    // on the second has to undo them too, leaving only F1.
    run("header\r\nZZ9;Novy;Brno;1;V5;N5;400;484;02.01.2025;J\r\n"
        "AB1;Servis;Brno;1;V6;N6;4x0;484;02.01.2025;J\r\n",
        CsvInvoiceImport::Mode::Plain, &done);
    EXPECT_FALSE(done);
    EXPECT_TRUE(prompt.lastText().startsWith(u"Import neproběhl v pořádku!"_s));
    EXPECT_EQ(invoices(), 1);
    EXPECT_TRUE(db().scalar(u"SELECT 1 FROM Partneri WHERE KodABRA = 'ZZ9'"_s).isNull());
}

// What is no text of invoices in the file's code page is refused through the
// import dialog with the reason and where, and nothing is written.
TEST_P(CsvImportTest, AFileThatIsNoInvoiceTextIsRefusedSayingWhere)
{
    // A valid line without a line end; the cases add the end they need, or a bad byte in front of
    // it.
    const QByteArray good = "AB1;Servis;Brno;111;V2;N2;10;12;02.01.2025;J";
    const struct
    {
        const char *name;
        QByteArray content;
        QString reason;
    } cases[] = {
        {"a NUL byte",
         "header\r\n" + good + "\r\nAB1;Servis;Brno;111;V3;N" + QByteArray(1, '\0')
             + "3;10;12;02.01.2025;J\r\n",
         u"Řádek 3 obsahuje znak, který v kódování Windows-1250 není (bajt 0x00)."_s},
        {"a byte the code page lacks", "header\r\n" + good + "\x98\r\n",
         u"Řádek 2 obsahuje znak, který v kódování Windows-1250 není (bajt 0x98)."_s},
        {"CR line ends", "header\r" + good + "\r" + good + "\r",
         u"Soubor nemá konce řádků CR LF ani LF."_s},
        {"UTF-8", "header\r\nAB1;Servis Černá;Brno;111;V2;N2;10;12;02.01.2025;J\r\n",
         u"Soubor je v kódování UTF-8, import čte soubory v kódování Windows-1250."_s},
        {"numbers that differ only in case",
         "header\r\n" + good + "\r\nAB1;Servis;Brno;111;V4;N4;10;12;02.01.2025;J\r\n"
             + "AB1;Servis;Brno;111;V2;n2;10;12;02.01.2025;J\r\n",
         u"Čísla faktur ICF N2 na řádku 2 a n2 na řádku 4 se liší jen velikostí písmen."_s},
        {"no invoice line", "header\r\n\r\n", u"Soubor neobsahuje žádný řádek faktury."_s},
    };
    const QString path = folder.filePath(u"FAKQVX.csv"_s);
    const int before = invoices();
    for (const auto &c : cases) {
        SCOPED_TRACE(c.name);
        QFile file(path);
        // The cases share one path, so the content of the previous case must be gone before the
        // next is written.
        ASSERT_TRUE(file.open(QIODevice::WriteOnly | QIODevice::Truncate));
        file.write(c.content);
        file.close();
        importThroughDialog(path);
        EXPECT_EQ(prompt.lastText(), u"Import neproběhl v pořádku!\n\r"_s + c.reason);
        // The cases that hold a valid line beside the bad one must not store that line either.
        EXPECT_EQ(invoices(), before);
    }
}

// An invoice number the store holds in another case is that invoice: the
// line changes it instead of stopping the import on its key.
TEST_P(CsvImportTest, ANumberInAnotherCaseFindsItsInvoice)
{
    bool done = false;
    run("header\r\nAB1;Servis;Brno;1;V1;f1;300;363;02.01.2025;J\r\n", CsvInvoiceImport::Mode::Plain,
        &done);
    EXPECT_TRUE(done) << prompt.lastText().toStdString();
    EXPECT_EQ(stored(invoiceField(u"F1"_s, u"Castka"_s)), Money::fromWhole(300));
    // UPPER counts both spellings, so an extra row stored as "f1" would make it 2.
    EXPECT_EQ(db().scalar(u"SELECT COUNT(*) FROM FEXTNH WHERE UPPER(ICF) = 'F1'"_s).toInt(), 1);
}

VELMARIS_INSTANTIATE_BACKENDS(CsvImportTest);

} // namespace
