#include "MakeTables.h"
#include "ScreenFixture.h"

#include "admin/directory/LoginOverview.h"
#include "admin/directory/forms/TfrmLogin.h"
#include "core/data/TableDataset.h"
#include "core/modules/TDM.h"
#include "core/modules/TDMarchiv.h"
#include "ui/filters/FilterServices.h"
#include "ui/forms/DatasetGrid.h"
#include "ui/forms/TfrmUISfiltr.h"

#include <QApplication>
#include <QCheckBox>
#include <QPushButton>
#include <QTimer>

using namespace Qt::StringLiterals;

namespace {

using admin::directory::LoginOverview;
using admin::directory::TfrmLogin;

TEST(LoginOverviewRules, DurationIsInMinutesToTwoDecimals)
{
    const QDateTime start(QDate(2025, 1, 3), QTime(8, 0));
    const struct
    {
        const char *name;
        QDateTime from;
        QDateTime to;
        QVariant minutes;
    } cases[] = {
        {"90 seconds", start, start.addSecs(90), 1.5},
        {"an hour", start, start.addSecs(3600), 60.0},
        {"20 seconds", start, start.addSecs(20), 0.33},
        {"over midnight", start, start.addDays(1), 1440.0},
        {"still logged in", start, QDateTime(), QVariant()},
        {"no start", QDateTime(), start, QVariant()},
    };
    for (const auto &c : cases) {
        SCOPED_TRACE(c.name);
        const QVariant minutes = LoginOverview::durationMinutes(c.from, c.to);
        EXPECT_EQ(minutes.isNull(), c.minutes.isNull());
        if (!c.minutes.isNull()) {
            EXPECT_DOUBLE_EQ(minutes.toDouble(), c.minutes.toDouble());
        }
    }
}

class LoginOverviewTest : public apptest::ScreenTest
{
protected:
    void SetUp() override
    {
        ScreenTest::SetUp();
        if (IsSkipped())
            return;
        testsupport::makeTables(db(), {u"Login"_s, u"LoginA"_s});
        db().exec(u"INSERT INTO Param (Currency, ZapisLogin) VALUES ('Kč', ?)"_s, {true});
        db().exec(
            u"INSERT INTO Uis (KODUIS, JMENOUIS, CELEJMENO, TypUIS) VALUES (2, 'ADAM', 'Adam Dvořák', 2)"_s);
        addLogin(1, u"Jana Správcová"_s, at(8, 0), at(9, 30), u"servis"_s);
        addLogin(2, u"Adam Dvořák"_s, at(8, 10), at(8, 11), {});
        addLogin(2, u"Adam Dvořák"_s, at(10, 0), QDateTime(), {});
        // The login reads the settings row written here.
        window->login(1, 1);
    }

    static QDateTime at(int hour, int minute)
    {
        return QDateTime(QDate(2025, 1, 2), QTime(hour, minute));
    }
    void addLogin(int user, const QString &name, const QDateTime &from, const QDateTime &to,
                  const QString &note)
    {
        db().exec(u"INSERT INTO Login (UIS, Jmeno, Od, "_s + db().dialect().identifier(u"Do"_s)
                      + u", Pozn) VALUES (?, ?, ?, ?, ?)"_s,
                  {user, name, from, to.isValid() ? QVariant(to) : QVariant(), note});
    }
    QStringList rows(const QString &table)
    {
        QSqlQuery query =
            db().exec(u"SELECT UIS, Jmeno, Pozn FROM "_s + table + u" ORDER BY UIS, Od"_s);
        QStringList all;
        while (query.next())
            all << query.value(0).toString() + u' ' + query.value(1).toString() + u' '
                    + query.value(2).toString();
        return all;
    }
};

TEST_P(LoginOverviewTest, EveryUsersLogShowsDurationsAndOpenLoginsInRed)
{
    openFromMenu(u"Pehledpuhlen1"_s, [&](QWidget &screen) {
        auto *form = qobject_cast<TfrmLogin *>(&screen);
        ASSERT_TRUE(form);
        core::data::Dataset &log = form->liveGrid()->dataset();
        EXPECT_EQ(log.recordCount(), 3);
        EXPECT_EQ(log.recNo(), 2) << "on the last row";
        EXPECT_TRUE(form->recording()->isEnabled());
        EXPECT_TRUE(form->archiveButton()->isVisibleTo(form));
        EXPECT_TRUE(form->filterButton()->isEnabled()) << "the program's filter services";
        QStringList durations;
        QList<bool> open;
        for (log.first(); !log.eof(); log.next()) {
            durations << log[LoginOverview::durationField].asString();
            open << LoginOverview::isOpen(log, log.recNo());
        }
        EXPECT_EQ(durations, (QStringList{u"90"_s, u"1"_s, QString()}));
        EXPECT_EQ(open, (QList<bool>{false, false, true}));
        const QModelIndex cell = form->liveGrid()->model()->index(2, 0);
        EXPECT_EQ(cell.data(Qt::BackgroundRole).value<QColor>(), QColor(Qt::red));
        EXPECT_EQ(cell.data(Qt::ForegroundRole).value<QColor>(), QColor(Qt::white));
        form->recording()->setChecked(false);
    });
    EXPECT_FALSE(db().scalar(u"SELECT ZapisLogin FROM Param"_s).toBool());
}

TEST_P(LoginOverviewTest, TheOwnLogShowsOnlyTheUsersRowsWithoutTheAdministration)
{
    openFromMenu(u"Pehledpihlen1"_s, [&](QWidget &screen) {
        auto *form = qobject_cast<TfrmLogin *>(&screen);
        ASSERT_TRUE(form);
        EXPECT_EQ(form->windowTitle(), u"Přehled přihlášení (Jana Správcová - MASTER)"_s);
        EXPECT_EQ(form->liveGrid()->dataset().recordCount(), 1);
        EXPECT_FALSE(form->recording()->isEnabled());
        EXPECT_FALSE(form->archiveButton()->isVisibleTo(form));
        EXPECT_FALSE(form->archiveViewButton()->isVisibleTo(form));
    });
}

TEST_P(LoginOverviewTest, ArchivingAFilteredViewMovesItsRowsOnly)
{
    openFromMenu(u"Pehledpuhlen1"_s, [&](QWidget &screen) {
        auto *form = qobject_cast<TfrmLogin *>(&screen);
        ASSERT_TRUE(form);
        core::data::Dataset &log = form->liveGrid()->dataset();
        log.setFilterText(u"[UIS] = 2"_s);
        log.setFiltered(true);
        prompt.queueAnswer(core::Prompt::Answer::Yes);
        form->archiveButton()->click();
        EXPECT_EQ(prompt.shown().first().text,
                  u"Chcete opravdu archivovat?\nPočet vět ve výběru : 2"_s);
        EXPECT_FALSE(log.isFiltered());
        EXPECT_EQ(log.recordCount(), 1);
        form->archiveViewButton()->click();
        ASSERT_TRUE(form->archiveGrid());
        EXPECT_EQ(form->archiveGrid()->dataset().recordCount(), 2);
        EXPECT_FALSE(form->archiveButton()->isVisibleTo(form));
    });
    EXPECT_EQ(rows(u"Login"_s), QStringList{u"1 Jana Správcová servis"_s});
    EXPECT_EQ(rows(u"LoginA"_s), (QStringList{u"2 Adam Dvořák "_s, u"2 Adam Dvořák "_s}));
}

TEST_P(LoginOverviewTest, AFailedArchivingLeavesBothTablesUnchanged)
{
    // The archive already holds one of the rows under a unique key of its own.
    db().exec(u"CREATE UNIQUE INDEX logina_once ON LoginA (UIS, Jmeno)"_s);
    db().exec(u"INSERT INTO LoginA (UIS, Jmeno) VALUES (2, 'Adam Dvořák')"_s);
    const QStringList live = rows(u"Login"_s);
    const QStringList archived = rows(u"LoginA"_s);
    openFromMenu(u"Pehledpuhlen1"_s, [&](QWidget &screen) {
        auto *form = qobject_cast<TfrmLogin *>(&screen);
        ASSERT_TRUE(form);
        prompt.queueAnswer(core::Prompt::Answer::Yes);
        form->archiveButton()->click();
        EXPECT_EQ(prompt.shown().size(), 2) << "the question and the error";
        EXPECT_EQ(form->liveGrid()->dataset().recordCount(), 3);
    });
    EXPECT_EQ(rows(u"Login"_s), live);
    EXPECT_EQ(rows(u"LoginA"_s), archived);
}

TEST_P(LoginOverviewTest, AStoredFilterNarrowsTheLogUntilFiltrIsSwitchedOff)
{
    ui::filters::FilterServices filterServices;
    context->services.set<ui::filters::FilterServices>(&filterServices);
    insertRow(u"UISFiltr"_s,
              {{u"User"_s, 1},
               {u"File"_s, u"Login"_s},
               {u"Popis"_s, u"Adam"_s},
               {u"Filter"_s, u"UIS = 2"_s}});
    openFromMenu(u"Pehledpuhlen1"_s, [&](QWidget &screen) {
        auto *form = qobject_cast<TfrmLogin *>(&screen);
        ASSERT_TRUE(form);
        ASSERT_TRUE(form->filterButton()->isEnabled());
        bool picked = false;
        QTimer::singleShot(10, [&picked] {
            auto *picker =
                qobject_cast<ui::forms::TfrmUISfiltr *>(QApplication::activeModalWidget());
            ASSERT_TRUE(picker);
            picked = true;
            picker->accept();
        });
        form->predefinedButton()->click();
        EXPECT_TRUE(picked);
        core::data::Dataset &log = form->liveGrid()->dataset();
        EXPECT_TRUE(form->filterButton()->isChecked());
        EXPECT_EQ(log.recordCount(), 2);
        form->filterButton()->click(); // on: the filter goes
        EXPECT_FALSE(form->filterButton()->isChecked());
        EXPECT_EQ(log.recordCount(), 3);
    });
    context->services.set<ui::filters::FilterServices>(nullptr);
}

VELMARIS_INSTANTIATE_BACKENDS(LoginOverviewTest);

} // namespace
