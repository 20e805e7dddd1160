/*
 * Prints orders and transport notes, mostly through the menu actions of the open order form, and
 * checks where the result ends up. A test stores an order, makes it the current record, triggers
 * the action by its object name and then looks at the PDF's words, the files handed to the opener,
 * the clipboard or the last prompt. The output, the print file and the prompt belong to the
 * fixture, so a test clears or restores what it relies on.
 */
#include "FakeDesktopOpener.h"
#include "OrderFixture.h"
#include "PdfText.h"

#include "core/data/MemDataset.h"
#include "purchasing/forms/PartnerDocumentPrint.h"
#include "purchasing/forms/TransportNotePrint.h"
#include "purchasing/orders/Installation.h"
#include "reporting/forms/ReportingServices.h"
#include "reporting/forms/TfrmVyberTemplate.h"
#include "reporting/reports/ReportOutput.h"
#include "ui/forms/DatasetGrid.h"

#include <QAction>
#include <QClipboard>
#include <QDir>
#include <QFile>
#include <QGuiApplication>

using namespace Qt::StringLiterals;

namespace {

// A print the user only looked at on the screen.
class ScreenOnly final : public reporting::ReportOutput
{
public:
    // Counts the report and writes no file, which lets a test tell a print that was shown from one
    // that was saved.
    void preview(const reporting::Report &) override { ++shown; }
    int shown = 0;
};

// Adds a printable order and the triggering of a menu item to the shared order screen fixture.
class OrderPrintTest : public purchasingtest::OrderScreenTest
{
protected:
    // Returns the key by which the tests find the order in the form's dataset. The printed number
    // is the text "2024/5", whose slash also matters for the PDF's name. The single row gives the
    // notes the words "M1 Čerpadlo k opravě" to look for.
    qint64 orderWithARow()
    {
        const qint64 order =
            addOrder(issuing, {{u"PCisObj"_s, u"2024/5"_s}, {u"Nazev"_s, u"Dodavatel a.s."_s}});
        insertRow(u"ObjR"_s,
                  {{u"CisObj"_s, order},
                   {u"Por"_s, 1},
                   {u"KodMat"_s, u"M1"_s},
                   {u"NazevMat"_s, u"Čerpadlo k opravě"_s},
                   {u"Mnozstvi"_s, 2},
                   {u"Jednotka"_s, u"ks"_s}});
        return order;
    }

    void choose(purchasing::TfrmObjednavky &form, const QString &item)
    {
        // The action is looked up by object name, so renaming it in the form fails here. The
        // assertion leaves only this helper; the calling test carries on after it.
        auto *action = form.findChild<QAction *>(item);
        ASSERT_TRUE(action) << item.toStdString();
        action->trigger();
    }
};

TEST_P(OrderPrintTest, ATransportNoteSavedToAFileIsOpenedAndOneLookedAtOnTheScreenIsNot)
{
    const qint64 order = orderWithARow();
    struct Case
    {
        const char *name;
        QString item;
        QString title;
        QString sentence;
    };
    const Case cases[] = {
        {"to repair", u"Prvodkakodvozuzazendoopravy1"_s, u"Průvodka k odvozu zařízení do opravy"_s,
         u"Zasíláme do opravy následující zboží podle objednávky č."_s},
        {"back from repair", u"Prvodkakodvozuzazendoopravy2"_s,
         u"Průvodka k převzetí zařízení z opravy"_s,
         u"Zplnomocňuji doručitele tohoto dokladu, aby u Vás převzal následující zboží :"_s},
    };
    FakeDesktopOpener opener;
    openOrders(issuing, [&](purchasing::TfrmObjednavky &form) {
        // The menu action is given no order number, so the current record must be set before
        // anything is triggered.
        ASSERT_TRUE(orders().locate(u"CisObj"_s, {order}));
        form.setFileOpener(opener);
        for (const Case &c : cases) {
            SCOPED_TRACE(c.name);
            // Both notes go to the same print file. Without the removal and the cleared list, the
            // second case could pass on what the first one left.
            QFile::remove(printFile);
            opener.files.clear();
            choose(form, c.item);
            // Compares the whole list, so a file opened twice fails as well as one not opened.
            EXPECT_EQ(opener.files, QStringList{printFile});
            const QString words = reportingtest::PdfText(printFile).words();
            for (const QString &text :
                 {c.title, c.sentence, u"2024/5"_s, u"M1 Čerpadlo k opravě"_s, u"03.01.2025"_s})
                EXPECT_TRUE(words.contains(text)) << text.toStdString() << "\n"
                                                  << words.toStdString();
            EXPECT_FALSE(words.contains(u"Kč"_s)) << "a transport note shows no prices";
        }
        // Same order and same item as the first case; only the output differs, so the opener's
        // silence comes from nothing having been saved.
        ScreenOnly screen;
        prints->setOutput(&screen);
        opener.files.clear();
        choose(form, u"Prvodkakodvozuzazendoopravy1"_s);
        EXPECT_EQ(screen.shown, 1);
        EXPECT_TRUE(opener.files.isEmpty()) << "nothing was saved, nothing opens";
        // The screen output is a local of this lambda and was passed by address, so the fixture's
        // own output goes back before it is destroyed.
        prints->setOutput(pdf.get());
    });
}

TEST_P(OrderPrintTest, ANoteToAFileTakesItsFixedNameInTheUsersPrintFolder)
{
    FakeDesktopOpener opener;
    purchasing::TransportNotePrint notes(*context, opener);
    // No print folder has been set yet, so only the file name is compared here.
    EXPECT_EQ(QFileInfo(notes.file(true)).fileName(), u"PruvOUT.pdf"_s);
    // The qualifier is needed: the new local is already in scope in its own initializer and would
    // otherwise be read before it has a value.
    const QString folder = QDir(this->folder.path()).filePath(u"tisky"_s);
    db().exec(u"UPDATE UisParam SET PrintToFilePath = ? WHERE KodUIS = 1"_s, {folder});
    // The same object gives the new path straight after the update, so the folder is looked up per
    // call and not kept from construction. True selects the outgoing note, false the incoming one.
    EXPECT_EQ(notes.file(true), QDir(folder).filePath(u"PruvOUT.pdf"_s));
    EXPECT_EQ(notes.file(false), QDir(folder).filePath(u"PruvIN.pdf"_s));
}

TEST_P(OrderPrintTest, TwoStoredOrderLayoutsAskWhichOneToPrint)
{
    const qint64 order = orderWithARow();
    // Both layouts carry the same report name and differ in their own names, which is what makes
    // the choice necessary.
    for (const QString &name : {u"Objednavka"_s, u"ObjednavkaB"_s})
        insertRow(u"Template"_s,
                  {{u"Name"_s, name}, {u"Report"_s, u"Objednavka"_s}, {u"Text"_s, name}});
    bool asked = false;
    openOrders(issuing, [&](purchasing::TfrmObjednavky &form) {
        ASSERT_TRUE(orders().locate(u"CisObj"_s, {order}));
        // Has to be set up before the print starts, because a modal dialog holds the triggering
        // call until it closes. Rejecting it ends that wait without choosing a layout.
        whenModalShows([&](QWidget &shown) {
            asked = qobject_cast<reporting::TfrmVyberTemplate *>(&shown) != nullptr;
            QMetaObject::invokeMethod(&shown, "reject");
        });
        choose(form, u"Objednvka1"_s);
    });
    EXPECT_TRUE(asked);
}

TEST_P(OrderPrintTest, ThePrintOffersThePdfsNameOnTheClipboard)
{
    const qint64 order = orderWithARow();
    // The expected name is built from the number, a space, the partner's short name and the
    // order's own: "2024/5", "ABC" and "opr:vent" give "2024-5 ABCopr-vent.pdf", with the slash
    // and the colon turned into dashes.
    db().exec(u"UPDATE Partneri SET Zkratka = ? WHERE Kod = ?"_s, {u"ABC"_s, supplier});
    db().exec(u"UPDATE ObjH SET Zkratka = ? WHERE CisObj = ?"_s, {u"opr:vent"_s, order});
    openOrders(issuing, [&](purchasing::TfrmObjednavky &form) {
        ASSERT_TRUE(orders().locate(u"CisObj"_s, {order}));
        // An earlier print may have left the same text, so the clipboard starts empty.
        QGuiApplication::clipboard()->clear();
        choose(form, u"Objednvka1"_s);
        // The two short names side by side; what a file name cannot hold as "-".
        EXPECT_EQ(QGuiApplication::clipboard()->text(), u"2024-5 ABCopr-vent.pdf"_s);
    });
}

TEST_P(OrderPrintTest, AnUnreadableStoredLayoutIsToldAndNothingPrints)
{
    const qint64 order = orderWithARow();
    // There is just one stored layout, so no choice is offered and the print goes straight to the
    // bytes that cannot be read.
    insertRow(u"Template"_s,
              {{u"Name"_s, u"Objednavka"_s},
               {u"Report"_s, u"Objednavka"_s},
               {u"Text"_s, u"Default"_s},
               {u"Template"_s, QByteArray("{ not a layout")}});
    openOrders(issuing, [&](purchasing::TfrmObjednavky &form) {
        ASSERT_TRUE(orders().locate(u"CisObj"_s, {order}));
        // A file from an earlier print would make the check for a missing one meaningless.
        QFile::remove(printFile);
        prompt.clear();
        choose(form, u"Objednvka1"_s);
        EXPECT_TRUE(prompt.lastText().contains(u"Objednavka"_s)) << prompt.lastText().toStdString();
        EXPECT_FALSE(QFile::exists(printFile)) << "the built-in layout is not printed instead";
        // The grid must be repainting again after the failure too; left switched off, the list
        // would look frozen.
        EXPECT_TRUE(form.listGrid()->updatesEnabled());
    });
}

TEST_P(OrderPrintTest, TheIssuerSignatureInstallationPrintsTheIssuersPicture)
{
    const qint64 order = orderWithARow();
    const QByteArray picture("\x89PNG signature");
    // The issuer is found by comparing the user's full name with the name written on the order.
    // The two differ in case, accented letters included.
    db().exec(u"UPDATE Uis SET CELEJMENO = ? WHERE KODUIS = 1"_s, {u"Jana Nováková"_s});
    db().exec(u"UPDATE UisParam SET Podpis = ? WHERE KodUIS = 1"_s, {picture});
    db().exec(u"UPDATE ObjH SET KdoVyst = ? WHERE CisObj = ?"_s, {u"JANA NOVÁKOVÁ"_s, order});
    // Fills a new dataset on each call, so the setting and the issuer changed between calls take
    // effect. An order that yields no row gives an empty picture as well.
    const auto printed = [&] {
        core::data::MemDataset rows(u"Objednavka"_s);
        purchasing::PartnerDocumentPrint(*context, purchasing::PartnerDocumentPrint::Kind::Order)
            .fill(rows, order);
        rows.first();
        return rows.isEmpty() ? QByteArray() : rows.field(u"Podpis"_s).value().toByteArray();
    };
    EXPECT_TRUE(printed().isEmpty()) << "not of the installation";
    // The same order gave no picture a moment ago, so this setting alone switches the signature
    // on.
    registry->setValue(
        purchasing::orders::settingOf(purchasing::orders::Installation::IssuerSignature), u"K1"_s);
    EXPECT_EQ(printed(), picture) << "the issuer's name, case aside";
    db().exec(u"UPDATE ObjH SET KdoVyst = ? WHERE CisObj = ?"_s, {u"Někdo jiný"_s, order});
    EXPECT_TRUE(printed().isEmpty()) << "no user of that name";
}

// The TEST_P bodies run only for an instantiated suite, so a suite added to this file needs its
// own line.
VELMARIS_INSTANTIATE_BACKENDS(OrderPrintTest);

} // namespace
