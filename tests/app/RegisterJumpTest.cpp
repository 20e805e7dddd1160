#include "ScreenFixture.h"

#include "core/app/ScreenRegistry.h"
#include "core/data/Dataset.h"
#include "core/db/Connection.h"
#include "shell/forms/WindowHost.h"
#include "ui/forms/RegisterWindow.h"
#include "ui/kit/RegisterFilter.h"

#include <QApplication>
#include <QPointer>
#include <QTabWidget>

#include <functional>

using namespace Qt::StringLiterals;

namespace {

// A register other screens jump to: two records of its own, the keys a caller
// names them by (as typed elsewhere, case aside) and two of its tabs.
struct JumpTarget
{
    const char *name;
    QString formName;
    // The key of the first or of the second record, as a caller names it.
    std::function<QVariant(core::db::Connection &db, int record)> key;
    QString field;  // a field of the master told apart by the two records
    QVariant value; // what the second record's field holds
    QString firstTab;
    QString secondTab;
};

class RegisterJumpTest : public apptest::ScreenTest
{
protected:
    void SetUp() override
    {
        ScreenTest::SetUp();
        if (IsSkipped() || HasFatalFailure())
            return;
        if (count(u"Param"_s) == 0)
            db().exec(u"INSERT INTO Param (FormEditor) VALUES (?)"_s, {false});
        insertRow(u"Stroje"_s,
                  {{u"EvidCislo"_s, u"M1"_s}, {u"Nazev"_s, u"Lis"_s}, {u"JeNastroj"_s, false}});
        insertRow(u"Stroje"_s,
                  {{u"EvidCislo"_s, u"M2"_s}, {u"Nazev"_s, u"Fréza"_s}, {u"JeNastroj"_s, false}});
        for (int pc : {1, 2})
            insertRow(u"Plan"_s,
                      {{u"EvidCisloStroje"_s, u"M1"_s},
                       {u"DruhUdrzby"_s, u"Revize"_s},
                       {u"PC"_s, pc},
                       {u"DatumP"_s, QDateTime(QDate(2025, 1, 5 + pc), QTime(0, 0))},
                       {u"Stupen"_s, 1},
                       {u"RadaStup"_s, 0},
                       {u"RidU"_s, u"KAL"_s},
                       {u"TypUdr"_s, u"Stupnovita"_s},
                       {u"JeVynech"_s, false},
                       {u"JeZapis"_s, false},
                       {u"Nazev"_s, u"Lis"_s}});
        for (int number : {7, 8})
            insertRow(u"Hlaseni"_s,
                      {{u"PorHlas"_s, number}, {u"EvidCislo"_s, u"M1"_s}, {u"TypRes"_s, u"A"_s}});
    }

    const core::ScreenRegistry &screens() { return window->shell().screens; }
    ui::forms::RegisterWindow *shown(const QString &formName)
    {
        return qobject_cast<ui::forms::RegisterWindow *>(
            window->windowHost().openRegister(formName));
    }
    static QString currentTab(ui::forms::RegisterWindow &r)
    {
        return r.tabs()->currentWidget() ? r.tabs()->currentWidget()->objectName() : QString();
    }
    static QVariant current(ui::forms::RegisterWindow &r, const QString &field)
    {
        return r.behaviour().master().field(field).value();
    }

    static const std::vector<JumpTarget> &targets()
    {
        static const std::vector<JumpTarget> table{
            {"machine register", u"TfrmStroje"_s,
             [](core::db::Connection &, int record) -> QVariant {
                 return record == 1 ? u"m1"_s : u"m2"_s;
             },
             u"EvidCislo"_s, u"M2"_s, u"TabSheet4"_s, u"TabSheet1"_s},
            {"plan view", u"TfrmPlan"_s,
             [](core::db::Connection &db, int record) {
                 return db.scalar(u"SELECT ID FROM Plan WHERE PC = ?"_s, {record});
             },
             u"PC"_s, 2, u"TabSheet6"_s, u"TabSheet1"_s},
            {"failure reports", u"TfrmHlaseni"_s,
             [](core::db::Connection &, int record) -> QVariant { return record == 1 ? 7 : 8; },
             u"PorHlas"_s, 8, u"TabSheet4"_s, u"TabSheet2"_s},
        };
        return table;
    }
};

TEST_P(RegisterJumpTest, AJumpOpensTheRegisterOnTheKeyAndTabAndReusesTheOpenWindow)
{
    for (const JumpTarget &target : targets()) {
        SCOPED_TRACE(target.name);
        ASSERT_FALSE(shown(target.formName)) << "not made before the jump";

        core::Jump toSecond{.key = target.key(db(), 2), .tab = target.firstTab};
        EXPECT_TRUE(screens().jump(target.formName, toSecond));
        EXPECT_TRUE(toSecond.reached);
        QPointer<ui::forms::RegisterWindow> r = shown(target.formName);
        ASSERT_TRUE(r);
        EXPECT_TRUE(r->isVisible());
        EXPECT_EQ(current(*r, target.field), target.value) << "found without regard to case";
        EXPECT_EQ(currentTab(*r), target.firstTab);

        // Open already: the same window, brought forward, takes the next jump.
        core::Jump toFirst{.key = target.key(db(), 1), .tab = target.secondTab};
        EXPECT_TRUE(screens().jump(target.formName, toFirst));
        EXPECT_TRUE(toFirst.reached);
        EXPECT_EQ(shown(target.formName), r.data()) << "no second window";
        EXPECT_NE(current(*r, target.field), target.value);
        EXPECT_EQ(currentTab(*r), target.secondTab);

        // A key the register does not hold leaves it where it stands.
        core::Jump nowhere{.key = 999999, .tab = target.firstTab};
        EXPECT_TRUE(screens().jump(target.formName, nowhere)) << "the register still shows";
        EXPECT_FALSE(nowhere.reached);
        EXPECT_EQ(currentTab(*r), target.secondTab);
        EXPECT_NE(current(*r, target.field), target.value);

        // A tab alone, in place: the window is not brought forward nor made.
        EXPECT_TRUE(screens().jump(target.formName,
                                   {.tab = target.firstTab, .reach = core::Jump::Reach::Shown}));
        EXPECT_EQ(currentTab(*r), target.firstTab);

        r->close();
        QApplication::processEvents();
        EXPECT_FALSE(screens().jump(target.formName,
                                    {.tab = target.secondTab, .reach = core::Jump::Reach::Shown}))
            << "closed: nothing on screen takes it";
        if (QWidget *kept = window->windowHost().openRegister(target.formName)) {
            EXPECT_FALSE(kept->isVisible()) << "not shown again";
            kept->deleteLater();
            QApplication::processEvents();
        }
    }
}

TEST_P(RegisterJumpTest, AJumpDropsTheFilterThatHidesItsKeyOnlyWhenAsked)
{
    EXPECT_TRUE(screens().jump(u"TfrmStroje"_s, {.key = u"M1"_s}));
    ui::forms::RegisterWindow *r = shown(u"TfrmStroje"_s);
    ASSERT_TRUE(r && r->filter());
    r->filter()->applyText(u"EvidCislo = 'M1'"_s);
    ASSERT_TRUE(r->filter()->lit());

    core::Jump kept{.key = u"M2"_s, .reach = core::Jump::Reach::Made};
    EXPECT_TRUE(screens().jump(u"TfrmStroje"_s, kept));
    EXPECT_FALSE(kept.reached);
    EXPECT_FALSE(kept.filterDropped);
    EXPECT_TRUE(r->filter()->lit());

    core::Jump dropping{.key = u"M2"_s, .reach = core::Jump::Reach::Made, .dropFilter = true};
    EXPECT_TRUE(screens().jump(u"TfrmStroje"_s, dropping));
    EXPECT_TRUE(dropping.reached);
    EXPECT_TRUE(dropping.filterDropped);
    EXPECT_FALSE(r->filter()->lit());
    EXPECT_EQ(current(*r, u"EvidCislo"_s), QVariant(u"M2"_s));
}

TEST_P(RegisterJumpTest, AJumpInPlaceIsNoOpeningAndPassesTheGateOfOpenings)
{
    EXPECT_TRUE(screens().jump(u"TfrmStroje"_s, {.key = u"M1"_s, .tab = u"TabSheet1"_s}));
    ui::forms::RegisterWindow *r = shown(u"TfrmStroje"_s);
    ASSERT_TRUE(r);
    // A total plan recalculation of a connected user refuses the card's openings.
    window->shell().planRecalculation.ownerConnected = [] { return true; };
    db().exec(u"UPDATE Param SET JeTransPlan = ?, KdoTransPlan = ?, DatTransPlan = ?"_s,
              {true, u"Jan Novák"_s, QDateTime(QDate(2025, 1, 3), QTime(7, 30))});
    prompt.clear();

    EXPECT_TRUE(
        screens().jump(u"TfrmStroje"_s,
                       {.key = u"M2"_s, .tab = u"TabSheet4"_s, .reach = core::Jump::Reach::Made}));
    EXPECT_EQ(current(*r, u"EvidCislo"_s), QVariant(u"M2"_s));
    EXPECT_EQ(currentTab(*r), u"TabSheet4"_s);
    EXPECT_TRUE(prompt.shown().isEmpty()) << "nothing to tell: nothing opened";

    EXPECT_FALSE(screens().jump(u"TfrmStroje"_s, {.key = u"M1"_s, .tab = u"TabSheet1"_s}));
    EXPECT_FALSE(prompt.shown().isEmpty()) << "the opening is refused and says why";
    EXPECT_EQ(currentTab(*r), u"TabSheet4"_s);
}

VELMARIS_INSTANTIATE_BACKENDS(RegisterJumpTest);

} // namespace
