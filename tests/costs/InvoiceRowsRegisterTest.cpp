/*
 * Drives the register of invoice rows through the main window and checks what it prints, writes
 * back and opens. The fixture stores one FEXTNR row for each of three invoices; a case then opens
 * the register from its menu item, acts through its filter, summaries, actions or buttons, and
 * reads the result from the database, the printed PDF or the dataset of the window that came up.
 * Data a case needs must be stored before the register opens. The reaction to a modal window must
 * be set before the call that shows it, because the test goes straight on to the results once that
 * call returns.
 */
#include "InvoiceFixture.h"

#include "PdfText.h"
#include "PrintPeriodAnswer.h"

#include "core/data/TableDataset.h"
#include "core/modules/TDM.h"
#include "costs/forms/TfrmEvidFEXTNR.h"
#include "costs/forms/TfrmExtNakl.h"
#include "ui/forms/DatasetGrid.h"
#include "ui/kit/RegisterFilter.h"

#include <QAction>
#include <QMenu>
#include <QPushButton>

using namespace Qt::StringLiterals;

namespace {

using costs::TfrmEvidFEXTNR;
using Summary = TfrmEvidFEXTNR::Summary;

// Rows of three invoices: F1 (centre C1, 10 January), F2 (C2, 20 January) and
// F3 (C1, 5 February), each of group "GRPMECH".
class InvoiceRowsRegisterTest : public coststest::InvoiceTest
{
protected:
    void SetUp() override
    {
        InvoiceTest::SetUp();
        // A skip or fatal failure in the base SetUp ends only that function, so it has to be asked
        // for here before the database is used.
        if (IsSkipped() || HasFatalFailure())
            return;
        addInvoice(u"F2"_s, 200);
        addInvoice(u"F3"_s, 300);
        // Only C1 gets a name here; the centre summary is later searched for it.
        insertRow(u"NaklStrediska"_s, {{u"Kod"_s, u"C1"_s}, {u"Nazev"_s, u"Údržba lisovny"_s}});
        addRow(u"F1"_s, 1, QDate(2025, 1, 10), u"C1"_s, 111);
        addRow(u"F2"_s, 2, QDate(2025, 1, 20), u"C2"_s, 222);
        addRow(u"F3"_s, 3, QDate(2025, 2, 5), u"C1"_s, 333);
    }

    // Por can stay 1 because each invoice gets a single row. The pc goes into ProfPC, the number
    // of the maintenance record the row charges.
    void addRow(const QString &icf, int pc, const QDate &date, const QString &centre, qint64 amount)
    {
        insertRow(u"FEXTNR"_s,
                  {{u"ICF"_s, icf},
                   {u"Por"_s, 1},
                   {u"IDstroje"_s, u"S1"_s},
                   {u"IDprof"_s, kind},
                   {u"ProfPC"_s, pc},
                   {u"Castka"_s, money(amount)},
                   {u"Datum"_s, date},
                   {u"NaklStred"_s, centre},
                   {u"Dodavatel"_s, supplier},
                   {u"Str02"_s, u"GRP"_s},
                   {u"Skupina"_s, u"GRPMECH"_s},
                   {u"Popis"_s, QString(u"Výměna ložiska "_s + icf)}});
    }

    // The register from its menu item, as a user opens it.
    TfrmEvidFEXTNR *open()
    {
        QAction *item = window->menuAction(u"EvidenceFEXTNR1"_s);
        // A fatal assertion cannot stand in a function that returns a value. The null return below
        // lets the caller stop with its own ASSERT_TRUE.
        EXPECT_TRUE(item && item->isEnabled());
        if (!item)
            return nullptr;
        item->trigger();
        return qobject_cast<TfrmEvidFEXTNR *>(
            window->windowHost().openRegister(u"TfrmEvidFEXTNR"_s));
    }

    // The summary printed for the period (none: "vše").
    QString print(TfrmEvidFEXTNR &form, Summary kind, std::optional<std::pair<QDate, QDate>> period)
    {
        // The answer is set first, since the period is asked for inside summary(). The PDF is read
        // only after summary() has returned.
        whenModalShows(reportingtest::printPeriodAnswer(period));
        form.summary(kind);
        return reportingtest::PdfText(printFile).words();
    }
};

TEST_P(InvoiceRowsRegisterTest, APeriodSummaryReplacesTheUsersFilterAndLeavesTheListUnfiltered)
{
    TfrmEvidFEXTNR *form = open();
    ASSERT_TRUE(form);
    EXPECT_EQ(form->rows().recordCount(), 3);
    // This filter would leave F3 alone, the one row outside January, so a summary that kept it
    // could not show F1 or F2.
    form->filter()->applyText(u"[ICF] = 'F3'"_s);
    ASSERT_TRUE(form->filter()->lit());
    const QString january =
        print(*form, Summary::Centres, std::pair{QDate(2025, 1, 1), QDate(2025, 1, 31)});
    EXPECT_TRUE(january.contains(u"F1"_s) && january.contains(u"F2"_s)) << january.toStdString();
    EXPECT_FALSE(january.contains(u"F3"_s)) << "the user's filter is not kept";
    EXPECT_TRUE(january.contains(u"Údržba lisovny"_s)) << "the centre's name";
    EXPECT_TRUE(january.contains(u"Celkem 111,00"_s) && january.contains(u"Celkem 222,00"_s))
        << "each centre's sum";
    // The total is 111 + 222 = 333. F3 also has the amount 333, but its absence is checked above.
    EXPECT_TRUE(january.contains(u"Celkem 333,00"_s)) << "the period's total";
    // Printing drops the user's filter as well as the period's, so all three rows are listed
    // again.
    EXPECT_FALSE(form->filter()->lit());
    EXPECT_FALSE(form->rows().isFiltered());
    EXPECT_EQ(form->rows().recordCount(), 3);

    const QString everything = print(*form, Summary::Suppliers, std::nullopt);
    EXPECT_TRUE(everything.contains(u"F3"_s)) << "no period: every row";
    EXPECT_TRUE(everything.contains(u"Servis s.r.o."_s)) << everything.toStdString();

    // The three rows share one group, so January gives a single group line of 111 + 222 = 333,
    // equal to the total. Here the sums print without decimals.
    const QString groups =
        print(*form, Summary::Groups, std::pair{QDate(2025, 1, 1), QDate(2025, 1, 31)});
    EXPECT_TRUE(groups.contains(u"GRPMECH 333"_s)) << groups.toStdString();
    EXPECT_TRUE(groups.contains(u"Celkem 333"_s)) << groups.toStdString();
    EXPECT_FALSE(form->rows().isFiltered());
    form->close();
}

TEST_P(InvoiceRowsRegisterTest, FillingBackTakesOnlyWhatTheInvoiceHas)
{
    // The three invoices differ in what they can give: F1 has both values, F2 has neither, and F3
    // has a person but supplier 0. The rows all start from 5 and 99, so a value that was not taken
    // over stays recognisable.
    db().exec(u"UPDATE FEXTNH SET OsobniCislo = 7, Dodavatel = ? WHERE ICF = 'F1'"_s, {supplier});
    db().exec(u"UPDATE FEXTNH SET OsobniCislo = NULL, Dodavatel = NULL WHERE ICF = 'F2'"_s);
    db().exec(u"UPDATE FEXTNH SET OsobniCislo = 7, Dodavatel = 0 WHERE ICF = 'F3'"_s);
    db().exec(u"UPDATE FEXTNR SET OsobniCislo = 5, Dodavatel = 99"_s);
    TfrmEvidFEXTNR *form = open();
    ASSERT_TRUE(form);
    auto *fill = form->findChild<QAction *>(u"Zptnnaplnndaj1"_s);
    ASSERT_TRUE(fill);
    fill->trigger();
    EXPECT_EQ(prompt.lastText(), u"OK"_s);
    const struct
    {
        // NULL and a supplier of 0 both count as nothing to take. F2's row therefore keeps 5 and
        // 99, while F3's takes the person 7 and keeps 99.
        const char *icf;
        qint64 person;
        qint64 supplier;
    } cases[] = {{"F1", 7, supplier}, {"F2", 5, 99}, {"F3", 7, 99}};
    for (const auto &c : cases) {
        SCOPED_TRACE(c.icf);
        const QString icf = QString::fromLatin1(c.icf);
        EXPECT_EQ(
            db().scalar(u"SELECT OsobniCislo FROM FEXTNR WHERE ICF = ?"_s, {icf}).toLongLong(),
            c.person);
        EXPECT_EQ(db().scalar(u"SELECT Dodavatel FROM FEXTNR WHERE ICF = ?"_s, {icf}).toLongLong(),
                  c.supplier);
    }
    form->close();
}

TEST_P(InvoiceRowsRegisterTest, TheRowsInvoiceOpensOnIt)
{
    TfrmEvidFEXTNR *form = open();
    ASSERT_TRUE(form);
    // F2 is neither the first nor the last invoice added, so the row has to be chosen on purpose.
    ASSERT_TRUE(form->rows().locate(u"ICF"_s, {u"F2"_s}));
    QString shownOn;
    // The number is copied out while the invoice screen is up. If no such screen appears, shownOn
    // stays empty and the comparison below fails.
    whenModalShows([&](QWidget &shown) {
        auto *invoices = qobject_cast<costs::TfrmExtNakl *>(&shown);
        ASSERT_TRUE(invoices);
        shownOn = invoices->masterGrid()->dataset()[u"ICF"_s].asString();
    });
    form->findChild<QPushButton *>(u"LMDButton2"_s)->click();
    EXPECT_EQ(shownOn, u"F2"_s);
    form->close();
}

TEST_P(InvoiceRowsRegisterTest, TheRowsRecordOpensInTheMaintenanceRegister)
{
    // Three records of one machine and kind differ only in their number, so the machine alone
    // cannot lead to the right one. F2's row carries ProfPC 2.
    for (int pc : {1, 2, 3})
        addRecord(u"S1"_s, kind, pc);
    TfrmEvidFEXTNR *form = open();
    ASSERT_TRUE(form);
    ASSERT_TRUE(form->rows().locate(u"ICF"_s, {u"F2"_s}));
    form->findChild<QPushButton *>(u"LMDButton1"_s)->click();
    QWidget *records = window->windowHost().openRegister(u"TfrmUdrzby"_s);
    ASSERT_TRUE(records) << prompt.texts().join(u'|').toStdString();
    // The register's position is read from the data module's dataset, not from a widget.
    const core::data::TableDataset &all = module<core::modules::TDM>().fftUdrzbyAll;
    EXPECT_EQ(all[u"ProfPC"_s].asInt(), 2);
    records->close();
    form->close();
}

// TEST_P cases run only for the parameters an instantiation supplies, here the backends.
VELMARIS_INSTANTIATE_BACKENDS(InvoiceRowsRegisterTest);

} // namespace
