/*
 * Checks the invoice screen: the shade of an invoice in the list, the control recalculation, the
 * automatic breakdown and its storno, typing into the grid, the description editors and the change
 * of font size. The shade is a plain function and needs no database. The other cases run on a
 * fixture that already holds invoice F1 of 1000; they open the screen from its menu item and work
 * on it inside the callback, where the form can be used. What was stored is mostly read back from
 * the database after the screen has been left, so the checks do not rest on what the form shows.
 */
#include "InvoiceFixture.h"

#include "core/data/DataContext.h"
#include "core/data/DataModules.h"
#include "core/log/VypisLog.h"
#include "costs/forms/TfrmExtNakl.h"
#include "costs/invoices/InvoiceListRules.h"
#include "ui/forms/DatasetGrid.h"
#include "ui/widgets/RichTextField.h"
#include "ui/widgets/RichTextToolBar.h"
#include "ui/widgets/TCustomRichButton.h"

#include <QAction>
#include <QKeyEvent>
#include <QPushButton>
#include <QSettings>
#include <QTest>

#include <string>
#include <utility>

using namespace Qt::StringLiterals;
using core::services::Money;

namespace {

using costs::invoices::InvoiceShade;

// One row of the shade table. Amounts are in units of a ten-thousandth, so 10000 stands for 1.
struct ShadeCase
{
    qint64 amountUnits, remainingUnits;
    const char *mark;
    InvoiceShade shade;
};

// The remainder is rounded before it is compared with zero: 50 units are 0.005 and round to 0.01,
// and -50 counts in the same way. The mark Z wins over any remainder, even one equal to the whole
// amount, while S has no such effect. An invoice with neither amount nor remainder is Plain, not
// Done, unless it is marked.
TEST(InvoiceShade, TheRemainderCountsToTwoDecimalsAndZMarksDone)
{
    const ShadeCase cases[] = {
        {10000, 40, "", InvoiceShade::Done}, // 0.004 is no remainder
        {10000, 50, "", InvoiceShade::Remaining},
        {10000, -50, "", InvoiceShade::Remaining},
        {10000, 10000, "S", InvoiceShade::Remaining},
        {0, 0, "", InvoiceShade::Plain},
        {0, 0, "Z", InvoiceShade::Done},
        {10000, 10000, "Z", InvoiceShade::Done},
    };
    for (const ShadeCase &c : cases) {
        // The trace names the failing row by its numbers and mark, since the cases have no names.
        SCOPED_TRACE(std::to_string(c.amountUnits) + " " + std::to_string(c.remainingUnits) + " "
                     + c.mark);
        EXPECT_EQ(costs::invoices::shadeOf(Money::fromUnits(c.amountUnits),
                                           Money::fromUnits(c.remainingUnits),
                                           QString::fromLatin1(c.mark)),
                  c.shade);
    }
}

class InvoiceScreenTest : public coststest::InvoiceTest
{
protected:
    // The external costs stored on a maintenance record, which the recalculation has to bring into
    // line with the invoice rows charged to it.
    QVariant recordCosts(int pc)
    {
        return db().scalar(u"SELECT ExtNaklady FROM Udrzby WHERE ProfPC = ?"_s, {pc});
    }
};

TEST_P(InvoiceScreenTest, TheControlRecalculationMendsTheInvoiceAndEveryRecordItCharges)
{
    // Both records start from zero costs and F1 from a broken-down amount of zero, although its
    // rows charge 300 and 200. The recalculation has to find 300 + 200 = 500 for the invoice and
    // leave 1000 - 500 = 500 of it.
    addRecord(u"S1"_s, kind, 1, {{u"ExtNaklady"_s, money(0)}});
    addRecord(u"S1"_s, kind, 2, {{u"ExtNaklady"_s, money(0)}});
    addInvoiceRow(u"F1"_s, 1, 1, 300);
    addInvoiceRow(u"F1"_s, 2, 2, 200);
    // A correct invoice gives no line.
    addInvoice(
        u"F2"_s, 50,
        {{u"MimoUdrzbuKc"_s, money(50)}, {u"RozCastka"_s, money(50)}, {u"ZbyvaRoz"_s, money(0)}});
    core::log::VypisLog listing;
    // The context holds a plain pointer to this local log, so it is set back to null below before
    // the log goes out of scope.
    context->modules->context().listing = &listing;
    QStringList lines;
    // The lines are taken when the log asks to be shown, so an empty list would also mean that it
    // never asked.
    QObject::connect(&listing, &core::log::VypisLog::showRequested,
                     [&] { lines = listing.lines(); });
    openFromMenu(u"Externnklady1"_s, [&](QWidget &shown) {
        auto *form = qobject_cast<costs::TfrmExtNakl *>(&shown);
        ASSERT_TRUE(form);
        form->recalculationButton()->click();
    });
    context->modules->context().listing = nullptr;
    EXPECT_TRUE(prompt.texts().contains(u"Kontrola proběhla OK"_s))
        << prompt.texts().join(u'|').toStdString();
    EXPECT_EQ(stored(invoiceField(u"F1"_s, u"RozCastka"_s)), Money::fromWhole(500));
    EXPECT_EQ(stored(invoiceField(u"F1"_s, u"ZbyvaRoz"_s)), Money::fromWhole(500));
    EXPECT_EQ(stored(recordCosts(1)), Money::fromWhole(300)) << "the first row's record too";
    EXPECT_EQ(stored(recordCosts(2)), Money::fromWhole(200));
    // The whole list is compared, not searched: F1 gives exactly one line, with four decimals, and
    // the correct F2 gives none.
    EXPECT_EQ(lines,
              QStringList{u"U faktury ICF: F1 změna rozepsané částky z: 0.0000 na: "
                          u"500.0000"_s});
}

TEST_P(InvoiceScreenTest, TheBreakdownAndItsStornoRunOnTheCurrentInvoice)
{
    // The breakdown takes the kind of its automatic record from this parameter, so it is set
    // before the screen opens.
    db().exec(u"UPDATE UisParam SET DruhUdrProAutFEXTNR = ?"_s, {kind});
    openFromMenu(u"Externnklady1"_s, [&](QWidget &shown) {
        auto *form = qobject_cast<costs::TfrmExtNakl *>(&shown);
        ASSERT_TRUE(form);
        ASSERT_EQ(form->masterGrid()->dataset()[u"ICF"_s].asString(), u"F1"_s);
        auto *generate = form->findChild<QAction *>(u"Generovatrozpis1"_s);
        ASSERT_TRUE(generate);
        generate->trigger();
        EXPECT_EQ(form->rowGrid()->dataset().recordCount(), 1) << "the rows are read again";
        // The single generated row takes up the whole 1000 and leaves nothing to break down.
        EXPECT_EQ(stored(invoiceField(u"F1"_s, u"ZbyvaRoz"_s)), Money());
        // The storno asks for confirmation, so the answer has to be waiting before the click.
        prompt.queueAnswer(core::Prompt::Answer::Yes);
        form->stornoButton()->click();
        EXPECT_EQ(form->rowGrid()->dataset().recordCount(), 0);
    });
    // In the database too the row is gone and the full 1000 is open again.
    EXPECT_EQ(count(u"FEXTNR"_s), 0);
    EXPECT_EQ(stored(invoiceField(u"F1"_s, u"ZbyvaRoz"_s)), Money::fromWhole(1000));
}

// Two installations write a new automatic record's date without its time.
TEST_P(InvoiceScreenTest, TheBreakdownsRecordIsWrittenOnTheDayAloneWhereTheInstallationSaysSo)
{
    db().exec(u"UPDATE UisParam SET DruhUdrProAutFEXTNR = ?"_s, {kind});
    db().exec(u"UPDATE Param SET AdrKod = 'K7'"_s);
    const QDateTime now(QDate(2025, 1, 3), QTime(8, 30));
    // The clock is fixed at 08:30, so a date with its time differs from the same day at midnight.
    clock.set(now);
    // The screen reads its settings through the context. The pointer that was there is kept and
    // put back at the end.
    const QSettings *const before =
        std::exchange(context->modules->context().registry, registry.get());
    // The round without the setting has to come first, because the value stays in the registry
    // once it is written. K7 then matches the AdrKod stored above.
    for (const bool dayAlone : {false, true}) {
        SCOPED_TRACE(dayAlone ? "named installation" : "no installation named");
        if (dayAlone)
            registry->setValue(u"ExternalCostsDateOnlyInstallation"_s, u"K7"_s);
        openFromMenu(u"Externnklady1"_s, [&](QWidget &shown) {
            auto *form = qobject_cast<costs::TfrmExtNakl *>(&shown);
            ASSERT_TRUE(form);
            form->findChild<QAction *>(u"Generovatrozpis1"_s)->trigger();
        });
        // The record of the first round is not deleted, so the highest ProfPC picks the one
        // written in this round.
        const QDateTime written = db().scalar(u"SELECT DatumZapisu FROM Udrzby WHERE JeAutFEX = ? "
                                              u"ORDER BY ProfPC DESC"_s,
                                              {true})
                                      .toDateTime();
        // With the installation named, 3 January 08:30 is stored as 3 January 00:00; otherwise the
        // time is kept.
        EXPECT_EQ(written, dayAlone ? now.date().startOfDay() : now);
        // Undoes the breakdown for the next round: without its rows and with the remainder back at
        // the full amount, F1 can be broken down again.
        db().exec(u"DELETE FROM FEXTNR"_s);
        db().exec(u"UPDATE FEXTNH SET ZbyvaRoz = Castka, RozCastka = 0"_s);
    }
    context->modules->context().registry = before;
}

TEST_P(InvoiceScreenTest, AnEmptyListHasNothingToExport)
{
    // The fixture's own invoice has to go as well for the list to be empty.
    db().exec(u"DELETE FROM FEXTNH"_s);
    openFromMenu(u"Externnklady1"_s, [&](QWidget &shown) {
        auto *form = qobject_cast<costs::TfrmExtNakl *>(&shown);
        ASSERT_TRUE(form);
        form->exportButton()->click();
    });
    EXPECT_EQ(prompt.lastText(), u"Žádné položky pro export!"_s);
}

TEST_P(InvoiceScreenTest, OrderColumnsAreNotTypedAndTheNumberOnlyOnInsert)
{
    openFromMenu(u"Externnklady1"_s, [&](QWidget &shown) {
        auto *form = qobject_cast<costs::TfrmExtNakl *>(&shown);
        ASSERT_TRUE(form);
        ui::forms::DatasetGrid *grid = form->masterGrid();
        core::data::Dataset &heads = grid->dataset();
        // Sends the letter A to a column of the first row as a key press. The field's index serves
        // as the grid's column number, so the two orders have to agree.
        const auto typeInto = [&](const QString &field) {
            grid->setCurrentIndex(grid->model()->index(0, heads.field(field).index()));
            QKeyEvent key(QEvent::KeyPress, Qt::Key_A, Qt::NoModifier, u"a"_s);
            return !QCoreApplication::sendEvent(grid, &key) || !key.isAccepted();
        };
        // Earlier messages are cleared, so the one read next can only come from typing into
        // CisObj.
        prompt.clear();
        typeInto(u"CisObj"_s);
        EXPECT_EQ(prompt.lastText(), u"Vyberte z číselníku."_s);
        typeInto(u"ICF"_s);
        EXPECT_FALSE(heads.isEditing()) << "an existing invoice's number is not typed";
        EXPECT_EQ(heads[u"ICF"_s].asString(), u"F1"_s);
    });
}

TEST_P(InvoiceScreenTest, ARowsChangedDescriptionBecomesItsInvoicesToo)
{
    addRecord(u"S1"_s, kind, 1);
    addInvoiceRow(u"F1"_s, 1, 1, 300);
    db().exec(u"UPDATE FEXTNH SET Popis = ? WHERE ICF = 'F1'"_s, {u"Faktura"_s});
    openFromMenu(u"Externnklady1"_s, [&](QWidget &shown) {
        auto *form = qobject_cast<costs::TfrmExtNakl *>(&shown);
        ASSERT_TRUE(form);
        ui::widgets::RichTextField *row = form->rowText();
        ui::widgets::RichTextField *invoice = form->invoiceText();
        ASSERT_TRUE(row && invoice);
        EXPECT_EQ(invoice->toPlainText(), u"Faktura"_s);
        // Leaving an editor without a change writes nothing.
        EXPECT_TRUE(invoice->commit());
        EXPECT_FALSE(form->masterGrid()->dataset().isEditing());
        // The keys are sent to the row's editor, which takes the focus first as it would under a
        // user.
        row->setFocus();
        QTest::keyClicks(row, u"Nova tesneni"_s);
        // The tool bar's bold goes onto the selection.
        row->selectAll();
        // The tool bar is looked up under the row editor's own parent, and its bold button by
        // kind, so the test does not depend on object names.
        auto *bar = row->parentWidget()->findChild<ui::widgets::RichTextToolBar *>();
        ASSERT_TRUE(bar);
        for (auto *button : bar->findChildren<ui::widgets::TCustomRichButton *>())
            if (button->kind() == ui::widgets::RichTextFormat::Kind::Bold)
                button->click();
        // The typed text and its formatting are written by this call, so it has to come before the
        // screen is left.
        EXPECT_TRUE(row->commit());
    });
    const QString rowText =
        db().scalar(u"SELECT Popis FROM FEXTNR WHERE ICF = 'F1' AND Por = 1"_s).toString();
    EXPECT_TRUE(rowText.contains(u"Nova tesneni"_s)) << rowText.toStdString();
    EXPECT_TRUE(rowText.contains(u"font-weight"_s)) << rowText.toStdString();
    // The invoice receives the stored text as it is, formatting included, in place of its old
    // "Faktura".
    EXPECT_EQ(invoiceField(u"F1"_s, u"Popis"_s).toString(), rowText);
}

TEST_P(InvoiceScreenTest, ReformattingSizesTheShownInvoicesAndTheirRows)
{
    addRecord(u"S1"_s, kind, 1);
    addInvoiceRow(u"F1"_s, 1, 1, 300);
    addInvoice(u"F2"_s, 50);
    // The descriptions start as plain text, so a font size found later can only come from the
    // reformatting.
    db().exec(u"UPDATE FEXTNH SET Popis = ?"_s, {u"Faktura"_s});
    db().exec(u"UPDATE FEXTNR SET Popis = ?"_s, {u"Řádek"_s});
    openFromMenu(u"Externnklady1"_s, [&](QWidget &shown) {
        auto *form = qobject_cast<costs::TfrmExtNakl *>(&shown);
        ASSERT_TRUE(form);
        // An input that is not a number is refused with the permitted range of 1 to 400.
        prompt.queueInput(u"x"_s);
        form->reformat()->trigger();
        EXPECT_EQ(prompt.lastText(), u"Velikost písma musí být celé číslo od 1 do 400."_s);
        // The list shows F1 only.
        form->filter()->applyText(u"[ICF] = 'F1'"_s);
        prompt.queueInput(u"12"_s);
        form->reformat()->trigger();
    });
    // The size reaches both the description of the listed invoice and that of its row.
    for (const QString &sql : {u"SELECT Popis FROM FEXTNH WHERE ICF = 'F1'"_s,
                               u"SELECT Popis FROM FEXTNR WHERE ICF = 'F1'"_s}) {
        const QString text = db().scalar(sql).toString();
        EXPECT_TRUE(text.contains(u"font-size:12pt"_s)) << text.toStdString();
    }
    // F2 still holds the bare text, so neither the refused input nor the filtered run wrote to it.
    EXPECT_EQ(invoiceField(u"F2"_s, u"Popis"_s).toString(), u"Faktura"_s) << "not shown";
}

// Covers the TEST_P cases only; the shade test above runs once, without a backend.
VELMARIS_INSTANTIATE_BACKENDS(InvoiceScreenTest);

} // namespace
