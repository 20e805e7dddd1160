#include "FakeDesktopOpener.h"
#include "OrderFixture.h"
#include "PdfText.h"

#include "purchasing/forms/TransportNotePrint.h"
#include "reporting/forms/ReportingServices.h"
#include "reporting/forms/TfrmVyberTemplate.h"
#include "reporting/reports/ReportOutput.h"

#include <QAction>
#include <QDir>
#include <QFile>

using namespace Qt::StringLiterals;

namespace {

// A print the user only looked at on the screen.
class ScreenOnly final : public reporting::ReportOutput
{
public:
    void preview(const reporting::Report &) override { ++shown; }
    int shown = 0;
};

class OrderPrintTest : public purchasingtest::OrderScreenTest
{
protected:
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
        ASSERT_TRUE(orders().locate(u"CisObj"_s, {order}));
        form.setFileOpener(opener);
        for (const Case &c : cases) {
            SCOPED_TRACE(c.name);
            QFile::remove(printFile);
            opener.files.clear();
            choose(form, c.item);
            EXPECT_EQ(opener.files, QStringList{printFile});
            const QString words = reportingtest::PdfText(printFile).words();
            for (const QString &text :
                 {c.title, c.sentence, u"2024/5"_s, u"M1 Čerpadlo k opravě"_s, u"03.01.2025"_s})
                EXPECT_TRUE(words.contains(text)) << text.toStdString() << "\n"
                                                  << words.toStdString();
            EXPECT_FALSE(words.contains(u"Kč"_s)) << "a transport note shows no prices";
        }
        ScreenOnly screen;
        prints->setOutput(&screen);
        opener.files.clear();
        choose(form, u"Prvodkakodvozuzazendoopravy1"_s);
        EXPECT_EQ(screen.shown, 1);
        EXPECT_TRUE(opener.files.isEmpty()) << "nothing was saved, nothing opens";
        prints->setOutput(pdf.get());
    });
}

TEST_P(OrderPrintTest, ANoteToAFileTakesItsFixedNameInTheUsersPrintFolder)
{
    FakeDesktopOpener opener;
    purchasing::TransportNotePrint notes(*context, opener);
    EXPECT_EQ(QFileInfo(notes.file(true)).fileName(), u"PruvOUT.pdf"_s);
    const QString folder = QDir(this->folder.path()).filePath(u"tisky"_s);
    db().exec(u"UPDATE UisParam SET PrintToFilePath = ? WHERE KodUIS = 1"_s, {folder});
    EXPECT_EQ(notes.file(true), QDir(folder).filePath(u"PruvOUT.pdf"_s));
    EXPECT_EQ(notes.file(false), QDir(folder).filePath(u"PruvIN.pdf"_s));
}

TEST_P(OrderPrintTest, TwoStoredOrderLayoutsAskWhichOneToPrint)
{
    const qint64 order = orderWithARow();
    for (const QString &name : {u"Objednavka"_s, u"ObjednavkaB"_s})
        insertRow(u"Template"_s,
                  {{u"Name"_s, name}, {u"Report"_s, u"Objednavka"_s}, {u"Text"_s, name}});
    bool asked = false;
    openOrders(issuing, [&](purchasing::TfrmObjednavky &form) {
        ASSERT_TRUE(orders().locate(u"CisObj"_s, {order}));
        whenModalShows([&](QWidget &shown) {
            asked = qobject_cast<reporting::TfrmVyberTemplate *>(&shown) != nullptr;
            QMetaObject::invokeMethod(&shown, "reject");
        });
        choose(form, u"Objednvka1"_s);
    });
    EXPECT_TRUE(asked);
}

VELMARIS_INSTANTIATE_BACKENDS(OrderPrintTest);

} // namespace
