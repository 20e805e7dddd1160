#include "ReportRegisterFixture.h"

#include "core/data/DataModules.h"
#include "core/data/TableDataset.h"
#include "core/modules/TDM.h"
#include "core/modules/TDMobj.h"
#include "failures/forms/TfrmHlaseni.h"
#include "shell/forms/WindowHost.h"

#include <QAction>

using namespace Qt::StringLiterals;
using failures::TfrmHlaseni;

namespace {

// "Navigace" of report 1 as a user picks its items.
class ReportNavigationTest : public failuretest::ReportRegisterTest
{
protected:
    void SetUp() override
    {
        ReportRegisterTest::SetUp();
        if (IsSkipped() || HasFatalFailure())
            return;
        db().exec(u"UPDATE Rights SET mniObj = ?, mniUdrzba = ?, mniZakazky = ? WHERE TYPUIS = 1"_s,
                  {true, true, true});
        report(1);
    }
    void pick(TfrmHlaseni &r, const QString &item)
    {
        QAction *action = r.findChild<QAction *>(item);
        ASSERT_TRUE(action) << item.toStdString();
        ASSERT_TRUE(action->isEnabled()) << item.toStdString();
        action->trigger();
    }
    void order(int number, const QString &shown, int porHlas = 1)
    {
        insertRow(u"ObjH"_s,
                  {{u"CisObj"_s, number},
                   {u"PCisObj"_s, shown},
                   {u"Partner"_s, 1},
                   {u"PorHlas"_s, porHlas}});
    }
    void issueSettings(bool mayIssue)
    {
        db().exec(u"UPDATE UisParam SET IDradyObjzHlas = ?, TypResHlasObj = ? WHERE KodUIS = 1"_s,
                  {3, u"OBJ"_s});
        insertRow(u"UisRadyObj"_s,
                  {{u"IDradyObj"_s, 3}, {u"Uzivatel"_s, 1}, {u"JeVyst"_s, mayIssue}});
    }
    QString last() const { return prompt.texts().isEmpty() ? QString() : prompt.texts().last(); }
};

TEST_P(ReportNavigationTest, AnOrderIsIssuedOnlyWithTheSeriesItsRightAndNoOrderYet)
{
    if (count(u"UisParam"_s) == 0)
        insertRow(u"UisParam"_s, {{u"KodUIS"_s, 1}});
    TfrmHlaseni *r = openRegister();
    ASSERT_TRUE(r);
    pick(*r, u"VystavenObjednvkydleHlen1"_s);
    EXPECT_EQ(last(), u"V Uživ.parametrech, záložka Objednávky vyplňte potřebné údaje!"_s);

    issueSettings(false);
    pick(*r, u"VystavenObjednvkydleHlen1"_s);
    EXPECT_EQ(last(), u"Nemáte právo na vystavování Objednávek v dané Řadě objednávek!"_s);

    db().exec(u"UPDATE UisRadyObj SET JeVyst = ?"_s, {true});
    order(7, u"O-25/7"_s);
    pick(*r, u"VystavenObjednvkydleHlen1"_s);
    EXPECT_EQ(last(), u"Toto Hlášení už je napojeno na Objednávku č. O-25/7\nNelze pokračovat!"_s);
    EXPECT_EQ(count(u"ObjH"_s), 1);

    db().exec(u"UPDATE Rights SET mniObj = ? WHERE TYPUIS = 1"_s, {false});
    pick(*r, u"VystavenObjednvkydleHlen1"_s);
    EXPECT_EQ(last(),
              u"Nemáte přiděleno právo : Objednávky\nPožádejte správce programu o "
              "přidělení práva."_s);
    r->close();
}

TEST_P(ReportNavigationTest, TheOrderJumpNeedsExactlyOneOrderOfTheReport)
{
    struct Case
    {
        std::vector<int> orders;
        bool there;
    };
    const Case cases[] = {{{}, false}, {{11, 12}, false}, {{13}, true}};
    TfrmHlaseni *r = openRegister();
    ASSERT_TRUE(r);
    order(20, u"O-20"_s, 2); // another report's
    for (const Case &c : cases) {
        db().exec(u"DELETE FROM ObjH WHERE PorHlas = 1"_s);
        for (int number : c.orders)
            order(number, u"O-"_s + QString::number(number));
        prompt.clear();
        pick(*r, u"doObjednvek1"_s);
        core::data::TableDataset &orders = module<core::modules::TDMobj>().fftObjH;
        if (c.there) {
            EXPECT_TRUE(prompt.texts().isEmpty()) << prompt.texts().join(u" | "_s).toStdString();
            EXPECT_TRUE(window->windowHost().openRegister(u"TfrmObjednavky"_s));
            EXPECT_EQ(orders[u"CisObj"_s].asInt(), c.orders.front());
        } else {
            EXPECT_EQ(last(), u"Poř.hlášení : 1 - není žádná navigace do objednávek!"_s)
                << c.orders.size();
        }
    }
    r->close();
}

TEST_P(ReportNavigationTest, TheMaintenanceJumpStandsTheRegisterOnTheRecordOfTheReport)
{
    TfrmHlaseni *r = openRegister();
    ASSERT_TRUE(r);
    pick(*r, u"doHotovchdreb1"_s);
    EXPECT_EQ(last(), u"Poř.hlášení : 1 - není žádná navigace do provedených údržeb!"_s);

    insertRow(u"Udrzby"_s,
              {{u"EvidCisloStroje"_s, u"P-7"_s},
               {u"NazevStroje"_s, u"Pila"_s},
               {u"DruhUdrzby"_s, u"Oprava"_s},
               {u"ProfPC"_s, 4},
               {u"PorHlas"_s, 1},
               {u"Datum"_s, QDateTime(QDate(2025, 3, 10), QTime(8, 0))}});
    insertRow(u"Udrzby"_s,
              {{u"EvidCisloStroje"_s, u"P-7"_s},
               {u"NazevStroje"_s, u"Pila"_s},
               {u"DruhUdrzby"_s, u"Oprava"_s},
               {u"ProfPC"_s, 5},
               {u"Datum"_s, QDateTime(QDate(2025, 3, 11), QTime(8, 0))}});
    prompt.clear();
    pick(*r, u"doHotovchdreb1"_s);
    EXPECT_TRUE(prompt.texts().isEmpty()) << prompt.texts().join(u" | "_s).toStdString();
    EXPECT_TRUE(window->windowHost().openRegister(u"TfrmUdrzby"_s));
    core::data::TableDataset &records = module<core::modules::TDM>().fftUdrzbyAll;
    EXPECT_EQ(records[u"ProfPC"_s].asInt(), 4);
    EXPECT_EQ(r->tabs()->currentWidget()->objectName(), u"TabSheet7"_s);
    r->close();
}

} // namespace

VELMARIS_INSTANTIATE_BACKENDS(ReportNavigationTest);
