/*
 * Checks the import of invoices from a pair of workbooks, FEXTNH.xls with the headers and
 * FEXTNR.xls with their lines, both in the folder Gridy. The helpers build the rows, write them as
 * real workbooks and run the import directly with a fixed time; one case goes through the screen's
 * action to watch the progress strip. The import first checks both files and logs its findings,
 * and only then writes, so the cases cover a clean pair, findings, a write that fails half way and
 * an empty file. The cell readers for dates and amounts are tested without a database.
 */
#include "InvoiceFixture.h"

#include "core/log/VypisLog.h"
#include "costs/forms/TfrmExtNakl.h"
#include "costs/invoices/XlsInvoiceImport.h"
#include "shell/ProgressPanel.h"

#include <QAction>
#include <QDir>

#include <xlsxwriter.h>

using namespace Qt::StringLiterals;
using core::services::Money;
using costs::invoices::XlsInvoiceImport;

namespace {

using Rows = std::vector<std::vector<QString>>;

class XlsImportTest : public coststest::InvoiceTest
{
protected:
    void SetUp() override
    {
        InvoiceTest::SetUp();
        if (IsSkipped() || HasFatalFailure())
            return;
        insertRow(u"NaklStrediska"_s, {{u"Kod"_s, u"C1"_s}, {u"Nazev"_s, u"Lisovna"_s}});
        // The workbooks are written into this folder, which has to exist first.
        QDir(folder.path()).mkdir(u"Gridy"_s);
    }

    // A workbook under Gridy: a title row, then the rows from row 2.
    void workbook(const QString &name, const Rows &rows)
    {
        const QString path = QDir(folder.filePath(u"Gridy"_s)).filePath(name);
        // The library writes the xlsx format whatever the name says, so the import has to read
        // these files although they end in .xls.
        lxw_workbook *book = workbook_new(path.toUtf8().constData());
        lxw_worksheet *sheet = workbook_add_worksheet(book, nullptr);
        worksheet_write_string(sheet, 0, 0, "ICF", nullptr);
        // Rows and columns count from 0 here, so 1 + r puts the first data row on sheet row 2.
        // Empty cells are not written at all; an empty vector leaves a blank row in the sheet.
        for (size_t r = 0; r < rows.size(); ++r)
            for (size_t c = 0; c < rows[r].size(); ++c)
                if (!rows[r][c].isEmpty())
                    worksheet_write_string(sheet, lxw_row_t(1 + r), lxw_col_t(c),
                                           rows[r][c].toUtf8().constData(), nullptr);
        // Closing is what writes the file and frees the book. A file of the same name is replaced,
        // which lets a test call this again in a loop.
        EXPECT_EQ(workbook_close(book), LXW_NO_ERROR);
    }
    // A header row with the values in the order of the import's columns; the empty ones keep later
    // values in place. The amount has a thousands space and a currency, and the 7 comes back as
    // the responsible person.
    static std::vector<QString> header(const QString &icf, const QString &vs = u"VS"_s,
                                       const QString &supplier = u"AB1"_s)
    {
        return {icf,       vs, u"02.01.2025"_s, supplier,        {}, u"1 200,50 Kč"_s,
                u"1452"_s, {}, u"7"_s,          u"Oprava lisu"_s};
    }
    // A line row for the given invoice. The centre is in small letters on purpose, as the import
    // has to store it as C1. The default amount equals the header's 1200,50.
    static std::vector<QString> line(const QString &icf, const QString &amount = u"1200,50"_s)
    {
        return {icf,    u"OPRAVA ČERPADLA"_s, u"s1"_s,        u"c1"_s,
                amount, u"Výměna ventilu"_s,  u"03.01.2025"_s};
    }
    // Runs the import on the base folder, in which Gridy lies, and tells whether it wrote. The log
    // is local, so its lines are copied out before it goes.
    bool run(QStringList *lines = nullptr)
    {
        core::log::VypisLog log;
        const costs::invoices::BreakdownUser u = user();
        const bool written =
            XlsInvoiceImport(db(), prompt, log, u, QDateTime(QDate(2025, 1, 3), QTime(8, 0)))
                .Importsroztovnmnastroje1Click(folder.path());
        if (lines)
            *lines = log.lines();
        return written;
    }
};

TEST_P(XlsImportTest, ACleanPairWritesEachLineAsAnAutomaticRepair)
{
    workbook(u"FEXTNH.xls"_s, {header(u"H1"_s)});
    // The lines come to 1200,50 + 0 = 1200,50, the amount of the header, so nothing remains to be
    // broken down. The blank row between them must not end the reading.
    workbook(u"FEXTNR.xls"_s, {line(u"H1"_s), {}, line(u"H1"_s, u"0"_s)});
    ASSERT_TRUE(run()) << prompt.texts().join(u'|').toStdString();
    EXPECT_EQ(prompt.lastText(), u"Import proběhl úspěšně."_s);
    EXPECT_EQ(stored(invoiceField(u"H1"_s, u"Castka"_s)), Money::fromUnits(12005000));
    EXPECT_EQ(invoiceField(u"H1"_s, u"Dodavatel"_s).toLongLong(), supplier);
    EXPECT_EQ(stored(invoiceField(u"H1"_s, u"ZbyvaRoz"_s)), Money());
    // The line with the amount 0 gets a record as well.
    EXPECT_EQ(db().scalar(u"SELECT COUNT(*) FROM Udrzby WHERE JeAutFEX = ?"_s, {true}).toInt(), 2)
        << "one record a line, the empty row skipped";
    // Both records share the person and the note, so grouping joins them into one row, whose
    // highest ProfPC is 2.
    QSqlQuery record = db().exec(u"SELECT ZodOsoba, Poznamka, MAX(ProfPC) FROM Udrzby GROUP BY "
                                 u"ZodOsoba, Poznamka"_s);
    ASSERT_TRUE(record.next());
    EXPECT_EQ(record.value(0).toInt(), 7);
    EXPECT_EQ(record.value(1).toString(), u"Oprava lisu"_s);
    EXPECT_EQ(record.value(2).toInt(), 2);
    EXPECT_EQ(db().scalar(u"SELECT COUNT(*) FROM UdrzbyPrac WHERE ProfPC = 1"_s).toInt(), 1)
        << "the clerk is the kind's worker already: no second row";
    QSqlQuery row = db().exec(
        u"SELECT NaklStred, Popis, Riziko, OsobniCislo FROM FEXTNR WHERE ICF = 'H1' AND Por = 1"_s);
    ASSERT_TRUE(row.next());
    EXPECT_EQ(row.value(0).toString(), u"C1"_s);
    EXPECT_EQ(row.value(1).toString(), u"Výměna ventilu"_s);
    EXPECT_TRUE(row.value(2).isNull()) << "no risk in this import";
    EXPECT_EQ(row.value(3).toInt(), 7);
}

TEST_P(XlsImportTest, TheScreensImportShowsItsStagesOnTheMainWindowsStrip)
{
    workbook(u"FEXTNH.xls"_s, {header(u"H1"_s), header(u"H2"_s)});
    workbook(u"FEXTNR.xls"_s, {line(u"H1"_s), line(u"H2"_s)});
    // Started from the screen, the import takes its folder from the context, not from an argument.
    context->baseFolder = folder.path();
    shell::ProgressPanel &panel = window->shell().progress;
    QStringList shown;
    // Notes stage and position, such as "1/2 75", at each change while the strip is shown. The
    // list is local and the panel belongs to the window, so the connection is cut once the screen
    // is done.
    const QMetaObject::Connection watch =
        QObject::connect(&panel, &shell::ProgressPanel::changed, [&] {
            if (panel.isShown())
                shown.append(panel.level() + u' ' + QString::number(panel.position()));
        });
    openFromMenu(u"Externnklady1"_s, [&](QWidget &screen) {
        auto *form = qobject_cast<costs::TfrmExtNakl *>(&screen);
        ASSERT_TRUE(form);
        auto *import = form->findChild<QAction *>(u"Importsroztovnmnastroje1"_s);
        ASSERT_TRUE(import);
        import->trigger();
    });
    QObject::disconnect(watch);
    EXPECT_EQ(prompt.lastText(), u"Import proběhl úspěšně."_s);
    // The checks over two headers and two lines, then the writes over the headers.
    EXPECT_TRUE(shown.contains(u"1/2 0"_s)) << shown.join(u'|').toStdString();
    // The first stage has 2 + 2 = 4 steps, so the fourth begins at 3/4, or 75. The second has two
    // headers and shows 50 after the first.
    EXPECT_TRUE(shown.contains(u"1/2 75"_s)) << shown.join(u'|').toStdString();
    EXPECT_TRUE(shown.contains(u"2/2 50"_s)) << shown.join(u'|').toStdString();
    // The strip is hidden and its stage set back to 1/1, ready for the next user.
    EXPECT_FALSE(panel.isShown());
    EXPECT_EQ(panel.level(), u"1/1"_s);
    // The fixture's F1 and the imported H1 and H2.
    EXPECT_EQ(count(u"FEXTNH"_s), 3);
}

TEST_P(XlsImportTest, EveryFindingIsLoggedAndNothingIsWritten)
{
    // One faulty pair of workbooks and the line it must leave in the log.
    struct Case
    {
        const char *name;
        Rows headers;
        Rows lines;
        QString logged;
    };
    const Case cases[] = {
        {"an existing ICF", {header(u"F1"_s)}, {line(u"F1"_s)}, u"ICF již existuje! F1"_s},
        {"a repeated ICF",
         {header(u"H1"_s), header(u"H1"_s)},
         {line(u"H1"_s)},
         u"ICF se opakuje! H1"_s},
        {"an ICF without lines",
         {header(u"H1"_s), header(u"H2"_s)},
         {line(u"H1"_s)},
         u"FEXTNH nemá řádky! H2"_s},
        {"an unknown supplier",
         {header(u"H1"_s, u"VS"_s, u"XX"_s)},
         {line(u"H1"_s)},
         u"H1 Dodavatel neexistuje! XX"_s},
        {"a line without its header",
         {header(u"H1"_s)},
         {line(u"H1"_s), line(u"H9"_s)},
         u"FEXTNR nemá hlavičku! H9"_s},
    };
    // The rounds share one database. This works because a refused import writes nothing, so each
    // round meets the same state.
    for (const Case &c : cases) {
        SCOPED_TRACE(c.name);
        workbook(u"FEXTNH.xls"_s, c.headers);
        workbook(u"FEXTNR.xls"_s, c.lines);
        QStringList lines;
        EXPECT_FALSE(run(&lines));
        // The line is searched for among all that were logged, since one fault may lead to further
        // findings.
        EXPECT_TRUE(lines.contains(c.logged)) << lines.join(u'|').toStdString();
        // The one invoice left is the fixture's F1.
        EXPECT_EQ(count(u"FEXTNH"_s), 1);
        EXPECT_EQ(count(u"Udrzby"_s), 0);
    }
}

TEST_P(XlsImportTest, AFailedWriteLeavesNothing)
{
    // The second header lacks its required variable symbol.
    workbook(u"FEXTNH.xls"_s, {header(u"H1"_s), header(u"H2"_s, {})});
    workbook(u"FEXTNR.xls"_s, {line(u"H1"_s), line(u"H2"_s)});
    // H1 is complete and stands before H2, so the counts below show that it is not kept either
    // once H2 fails.
    EXPECT_FALSE(run());
    // Only the start of the message is fixed, so the rest is not compared.
    EXPECT_TRUE(prompt.lastText().startsWith(u"Chyba importu! Zkuste znovu."_s))
        << prompt.lastText().toStdString();
    EXPECT_EQ(count(u"FEXTNH"_s), 1);
    EXPECT_EQ(count(u"Udrzby"_s), 0);
    EXPECT_EQ(count(u"FEXTNR"_s), 0);
}

TEST_P(XlsImportTest, AnEmptyHeaderFileStopsAtOnce)
{
    // The file exists but holds only its title row, which counts as empty.
    workbook(u"FEXTNH.xls"_s, {});
    workbook(u"FEXTNR.xls"_s, {line(u"H1"_s)});
    EXPECT_FALSE(run());
    // The list has this one message, so the import did not go on to report anything about the
    // lines.
    EXPECT_EQ(prompt.texts(), QStringList{u"Prázdný nebo neexistující soubor FEXTNH.xls!"_s});
}

// Days and months may have one digit or two, and a date without a time means midnight. A bare
// number counts days, 45659 being 2 January 2025. Amounts may have a no-break space between
// thousands, a comma or a dot before the decimals and the Czech currency sign: 1 234,5 becomes
// 12345000 ten-thousandths. Any other form tried here, such as a year-first date or another
// currency, throws and is not guessed at.
TEST(XlsCellTest, DatesAndAmountsReadInTheirFixedFormats)
{
    EXPECT_EQ(XlsInvoiceImport::dateOf(u"2.1.2025"_s), QDateTime(QDate(2025, 1, 2), QTime(0, 0)));
    EXPECT_EQ(XlsInvoiceImport::dateOf(u"02.01.2025 13:30"_s),
              QDateTime(QDate(2025, 1, 2), QTime(13, 30)));
    EXPECT_EQ(XlsInvoiceImport::dateOf(u"45659"_s), QDateTime(QDate(2025, 1, 2), QTime(0, 0)))
        << "a workbook's day number";
    EXPECT_THROW(XlsInvoiceImport::dateOf(u"2025-01-02"_s), std::exception);
    EXPECT_EQ(XlsInvoiceImport::amountOf(u"1\u00A0234,5 Kč"_s), Money::fromUnits(12345000));
    EXPECT_EQ(XlsInvoiceImport::amountOf(u"12.25"_s), Money::fromUnits(122500));
    EXPECT_THROW(XlsInvoiceImport::amountOf(u"12 EUR"_s), std::exception);
}

// Runs the import cases on the backends; the cell test above needs none.
VELMARIS_INSTANTIATE_BACKENDS(XlsImportTest);

} // namespace
