#include "HandheldServiceFixture.h"

#include "core/app/ScriptedPrompt.h"
#include "core/log/VypisLog.h"
#include "core/schema/TableDesigner.h"
#include "core/schema/tables/SchemaTables.h"
#include "handheld/shell/HandheldUser.h"
#include "handheld/shell/MachinePlan.h"
#include "handheld/shell/RepairScreenLists.h"
#include "handheld/shell/forms/SignaturePad.h"

#include <QTest>

#include <gtest/gtest.h>

using namespace Qt::StringLiterals;
using handheld::shell::MachinePlan;
using handheld::shell::RepairScreenLists;

namespace {

class ScreenActionsTest : public handheldtest::HandheldServiceFixture
{
protected:
    void SetUp() override
    {
        HandheldServiceFixture::SetUp();
        if (IsSkipped())
            return;
        core::log::VypisLog log;
        for (const QString &table : {u"Plan"_s, u"StupneUdrzby"_s, u"PlanPrac"_s, u"Pracovnici"_s,
                                     u"Udrzby"_s, u"CisProstoj"_s})
            core::schema::TableDesigner(db(), *core::schema::findTable(table),
                                        core::schema::allTables(), log)
                .makeTable();
        db().exec(u"INSERT INTO StupneUdrzby (Nazev, Interval, Popis) VALUES (?, ?, ?)"_s,
                  {u"Mazání"_s, 30, u"Mazání ložisek"_s});
        // A1: two rows to record, one skipped, one of another machine; the
        // user (Admin, personal number 104) works on the first.
        struct Row
        {
            QString machine;
            int pc;
            bool record, skipped;
            QDate date;
        };
        for (const Row &r : QList<Row>{{u"A1"_s, 1, true, false, QDate(2024, 3, 5)},
                                       {u"A1"_s, 2, true, false, QDate(2024, 3, 2)},
                                       {u"A1"_s, 3, true, true, QDate(2024, 3, 1)},
                                       {u"B1"_s, 1, true, false, QDate(2024, 3, 1)}})
            db().exec(
                u"INSERT INTO Plan (EvidCisloStroje, Nazev, PC, DruhUdrzby, JeKzapisu, JeVynech, "
                "DatumP) VALUES (?, ?, ?, ?, ?, ?, ?)"_s,
                {r.machine, QString(u"Stroj "_s + r.machine), r.pc, u"Mazání"_s, r.record,
                 r.skipped, r.date});
        db().exec(u"INSERT INTO Pracovnici (OsobniCislo, Prijmeni, Jmeno) VALUES (?, ?, ?)"_s,
                  {104, u"Dvořák"_s, u"Karel"_s});
        db().exec(u"INSERT INTO Pracovnici (OsobniCislo, Prijmeni, Jmeno) VALUES (?, ?, ?)"_s,
                  {105, u"Bílá"_s, u"Eva"_s});
        for (const auto &[person, profession] :
             QList<std::pair<int, QString>>{{104, u"ELE"_s}, {105, u"MECH"_s}})
            db().exec(u"INSERT INTO PlanPrac (IDstroje, IDprof, ProfPC, OsobniCislo, KodProfs) "
                      "VALUES (?, ?, ?, ?, ?)"_s,
                      {u"A1"_s, u"Mazání"_s, 1, person, profession});
        // A2's only open work is a multi-day one.
        db().exec(u"INSERT INTO Udrzby (EvidCisloStroje, NazevStroje, DruhUdrzby, ProfPC, JeNP, "
                  "Datum) VALUES (?, ?, ?, ?, ?, ?)"_s,
                  {u"A2"_s, u"Stroj A2"_s, u"Oprava"_s, 1, true, QDate(2024, 2, 28)});
        for (const auto &[type, name] :
             QList<std::pair<QString, QString>>{{u"T2"_s, u"Seřízení"_s}, {u"T1"_s, u"Porucha"_s}})
            db().exec(u"INSERT INTO CisProstoj (Typ, Nazev) VALUES (?, ?)"_s, {type, name});
        device = loggedIn(u"Admin"_s, u"Heslo4"_s);
        user.rights.mniPlanovani = true;
    }
    void TearDown() override
    {
        device.reset();
        HandheldServiceFixture::TearDown();
    }

    core::ScriptedPrompt prompt;
    std::unique_ptr<handheld::remote::RemoteDatabase> device;
    handheld::shell::HandheldUser user;
};

TEST_P(ScreenActionsTest, ThePlanOfOneMachine)
{
    const MachinePlan plan(*device, prompt);
    const auto a1 = plan.open(u"A1"_s, user);
    ASSERT_TRUE(a1.has_value());
    EXPECT_EQ(a1->page, MachinePlan::Page::Plan);
    EXPECT_EQ(a1->planCaption, u"PLÁN [2]"_s);
    EXPECT_EQ(a1->personalCaption, u"OSOBNÍ PLÁN [1]"_s);
    EXPECT_EQ(a1->multiDayCaption, u"VICEDENNÍ (NEDOKONČENÉ) ÚDRŽBY [0]"_s);
    // By the planned date.
    EXPECT_EQ(a1->plan.value(0, u"PC"_s).toInt(), 2);
    EXPECT_EQ(a1->plan.value(0, u"Popis"_s).toString(), u"Mazání ložisek"_s);

    // Only open multi-day work: its page, the plan pages at 0.
    const auto a2 = plan.open(u"A2"_s, user);
    ASSERT_TRUE(a2.has_value());
    EXPECT_EQ(a2->page, MachinePlan::Page::MultiDay);
    EXPECT_EQ(a2->planCaption, u"PLÁN [0]"_s);
    EXPECT_EQ(a2->personalCaption, u"OSOBNÍ PLÁN [0]"_s);
    EXPECT_EQ(a2->multiDayCaption, u"VICEDENNÍ (NEDOKONČENÉ) ÚDRŽBY [1]"_s);

    EXPECT_FALSE(plan.open(u"A3"_s, user));
    EXPECT_EQ(prompt.lastText(), u"Žádné naplánované údržby stroje!"_s);
    user.rights.mniPlanovani = false;
    EXPECT_FALSE(plan.open(u"A1"_s, user));
    EXPECT_EQ(prompt.lastText(), u"Nemáte přiděleno právo : Plánování"_s);
}

TEST_P(ScreenActionsTest, WorkersOfAPlanRow)
{
    const MachinePlan plan(*device, prompt);
    EXPECT_EQ(plan.workers(u"A1"_s, u"Mazání"_s, 1),
              u"PRACOVNÍCI :\n[MECH] Eva Bílá\n[ELE] Karel Dvořák"_s);
    EXPECT_EQ(plan.workers(u"A1"_s, u"Mazání"_s, 2), u"Žádný pracovník"_s);
}

TEST_P(ScreenActionsTest, DowntimeTypesSignersAndTakeOver)
{
    EXPECT_EQ(RepairScreenLists::downtimeTypes(*device),
              (QStringList{u"[T1] Porucha"_s, u"[T2] Seřízení"_s}));
    db().exec(
        u"UPDATE Uis SET %1 = ? WHERE KODUIS = ?"_s.arg(db().dialect().identifier(u"Group"_s)),
        {u"Schvalovac"_s, 2});
    // Blok is blocked, Svoboda approves.
    const QStringList signers = RepairScreenLists::signers(*device);
    EXPECT_TRUE(signers.contains(u"[1] Jan Novák"_s));
    EXPECT_TRUE(signers.contains(u"[4] Správce"_s));
    EXPECT_FALSE(signers.contains(u"[2] Petr Svoboda"_s));
    EXPECT_EQ(signers.filter(u"[3]"_s).size(), 0);

    handheld::shell::HandheldRights rights;
    EXPECT_FALSE(RepairScreenLists::mayTakeOver(false, false, rights, prompt));
    EXPECT_FALSE(RepairScreenLists::mayTakeOver(true, true, rights, prompt));
    prompt.clear();
    EXPECT_FALSE(RepairScreenLists::mayTakeOver(true, false, rights, prompt));
    EXPECT_EQ(prompt.lastText(), u"Nemáte právo přebírat hlášení!"_s);
    rights.prevzitHlas = true;
    EXPECT_TRUE(RepairScreenLists::mayTakeOver(true, false, rights, prompt));
}

TEST(SignaturePadTest, StrokesCountAndPaint)
{
    handheld::shell::SignaturePad pad;
    pad.resize(200, 100);
    pad.show();
    QTest::mousePress(&pad, Qt::LeftButton, {}, {10, 10});
    QTest::mouseMove(&pad, {50, 50});
    QTest::mouseRelease(&pad, Qt::LeftButton, {}, {50, 50});
    EXPECT_EQ(pad.pointCount(), 2);
    const QImage picture = pad.picture();
    EXPECT_EQ(picture.size(), QSize(200, 100));
    // The stroke is the line from the press to where the finger moved, on white.
    for (const QPoint on : {QPoint(10, 10), QPoint(30, 30), QPoint(49, 49)})
        EXPECT_LT(qGray(picture.pixel(on)), 128) << on.x() << ',' << on.y();
    for (const QPoint off : {QPoint(10, 50), QPoint(50, 10), QPoint(100, 80)})
        EXPECT_EQ(picture.pixel(off), qRgb(255, 255, 255)) << off.x() << ',' << off.y();
    EXPECT_FALSE(RepairScreenLists::keepsSigner(false, 1));
    EXPECT_TRUE(RepairScreenLists::keepsSigner(false, 2));
    EXPECT_TRUE(RepairScreenLists::keepsSigner(true, 0));
    pad.clear();
    EXPECT_EQ(pad.pointCount(), 0);
}

VELMARIS_INSTANTIATE_BACKENDS(ScreenActionsTest);

} // namespace
