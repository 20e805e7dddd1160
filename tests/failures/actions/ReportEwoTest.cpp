#include "ReportRegisterFixture.h"

#include "failures/forms/TfrmHlaseni.h"
#include "shell/forms/WindowHost.h"

#include <QCoreApplication>
#include <QSqlQuery>
#include <QTabWidget>

using namespace Qt::StringLiterals;
using failures::TfrmHlaseni;

namespace {

// The page "EWO" of a report shown as a user opens it.
class ReportEwoTest : public failuretest::ReportRegisterTest
{
protected:
    void SetUp() override
    {
        ReportRegisterTest::SetUp();
        if (IsSkipped() || HasFatalFailure())
            return;
        db().exec(u"UPDATE Param SET EWO = ?"_s, {true});
        window->windowHost().closeRegisters(); // made again with the page
        report(1, {{u"Umisteni"_s, u"Hala 2"_s}});
    }
    void showEwo(TfrmHlaseni &r)
    {
        r.showTab(u"TabSheet8"_s);
        QCoreApplication::processEvents();
    }
    int analyses() { return count(u"EWOhlas"_s); }
};

TEST_P(ReportEwoTest, TheAnalysisIsMadeFromTheReportWhenTheUserWantsIt)
{
    TfrmHlaseni *r = openRegister();
    ASSERT_TRUE(r);
    prompt.queueAnswer(core::Prompt::Answer::No);
    showEwo(*r);
    EXPECT_EQ(analyses(), 0);
    EXPECT_EQ(r->tabs()->currentWidget()->objectName(), u"TabSheet2"_s) << "back on the list";

    prompt.queueAnswer(core::Prompt::Answer::Yes);
    showEwo(*r);
    ASSERT_EQ(analyses(), 1) << prompt.texts().join(u" | "_s).toStdString() << " on "
                             << r->tabs()->currentWidget()->objectName().toStdString();
    EXPECT_EQ(prompt.texts().count(u"Chcete vytvořit EWO formulář?"_s), 2);
    QSqlQuery row = db().exec(u"SELECT PorHlas, EvidCisloStroje, NazevStroje, Datum, "
                              "ZavolaniCas, BodOdstavky, PopisPoruchy, TypPoruchy, Ana4, Zacatek "
                              "FROM EWOhlas"_s);
    ASSERT_TRUE(row.next());
    EXPECT_EQ(row.value(0).toInt(), 1);
    EXPECT_EQ(row.value(1).toString(), u"P-7"_s);
    EXPECT_EQ(row.value(2).toString(), u"Pila"_s);
    EXPECT_EQ(row.value(3).toDateTime(), QDateTime(QDate(2025, 3, 10), QTime(0, 0)));
    EXPECT_EQ(row.value(4).toDateTime(), QDateTime(QDate(2025, 3, 10), QTime(6, 0)));
    EXPECT_EQ(row.value(5).toString(), u"Hala 2"_s);
    EXPECT_EQ(row.value(6).toString(), u"Pila stojí\r\n"_s);
    EXPECT_EQ(row.value(7).toString(), u"INFO"_s);
    EXPECT_EQ(row.value(8).toString(), u"Jan Mistr"_s) << "the reporter";
    EXPECT_TRUE(row.value(9).isNull()) << "no downtime start";
    row.finish();

    // Shown again: nothing asked, nothing added.
    r->showTab(u"TabSheet2"_s);
    prompt.clear();
    showEwo(*r);
    EXPECT_TRUE(prompt.texts().isEmpty());
    EXPECT_EQ(analyses(), 1);
    r->close();
}

} // namespace

VELMARIS_INSTANTIATE_BACKENDS(ReportEwoTest);
