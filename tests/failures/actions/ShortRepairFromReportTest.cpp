#include "ReportRegisterFixture.h"
#include "Screenshot.h"

#include "core/modules/TDM.h"
#include "failures/forms/TfrmHlaseni.h"

#include <QAction>
#include <QComboBox>
#include <QDateTimeEdit>
#include <QLineEdit>
#include <QMenu>
#include <QPlainTextEdit>
#include <QPushButton>
#include <QSqlQuery>
#include <QTest>

using namespace Qt::StringLiterals;
using Answer = core::Prompt::Answer;

namespace {

// "Zkrácený zápis opravy" from a report's repair menu, typed and saved as a
// user does.
class ShortRepairFromReportTest : public failuretest::ReportRegisterTest
{
protected:
    void SetUp() override
    {
        ReportRegisterTest::SetUp();
        if (IsSkipped() || HasFatalFailure())
            return;
        db().exec(u"UPDATE Rights SET HlasZapOpr = ?, mniUdrzba = ? WHERE TYPUIS = 1"_s,
                  {true, true});
        report(1);
        insertRow(u"StupneUdrzby"_s,
                  {{u"Nazev"_s, u"Oprava"_s}, {u"TypUdr"_s, u"Oprava"_s}, {u"Interval"_s, 0}});
        insertRow(u"Pracovnici"_s,
                  {{u"OsobniCislo"_s, 7},
                   {u"Prijmeni"_s, u"Novák"_s},
                   {u"Jmeno"_s, u"Jan"_s},
                   {u"KodProfs"_s, u"ZAM"_s},
                   {u"HodSazba"_s, 200}});
        insertRow(u"Pracovnici"_s,
                  {{u"OsobniCislo"_s, 8},
                   {u"Prijmeni"_s, u"Dvořák"_s},
                   {u"Jmeno"_s, u"Petr"_s},
                   {u"KodProfs"_s, u"ELE"_s},
                   {u"HodSazba"_s, 150}});
    }

    // Opens the short entry from the repair menu and runs fill on it.
    void openShortEntry(const std::function<void(QWidget &)> &fill)
    {
        failures::TfrmHlaseni *r = openRegister();
        ASSERT_TRUE(r);
        r->PopupMenuStroj()->popup(QPoint());
        r->PopupMenuStroj()->close();
        QAction *action = r->PopupMenuStroj()->findChild<QAction *>(u"Zkrcenzpisopravy1"_s);
        ASSERT_TRUE(action);
        bool shown = false;
        whenModalShows([&](QWidget &form) {
            shown = true;
            fill(form);
        });
        action->trigger();
        EXPECT_TRUE(shown) << prompt.lastText().toStdString();
        r->close();
    }

    static void type(QWidget &form, const QString &name, const QString &text)
    {
        auto *edit = form.findChild<QLineEdit *>(name);
        ASSERT_TRUE(edit) << name.toStdString();
        edit->setFocus();
        QTest::keyClicks(edit, text);
    }
    static QPushButton *button(QWidget &form, const QString &name)
    {
        return form.findChild<QPushButton *>(name);
    }
};

TEST_P(ShortRepairFromReportTest, EveryGapIsMarkedAndNothingIsWrittenUntilTheEntryIsComplete)
{
    openShortEntry([this](QWidget &form) {
        // Nothing chosen: the kind, the dates, the four types and the
        // description are all marked, and the form stays open.
        button(form, u"btnUlozit"_s)->click();
        EXPECT_TRUE(form.isVisible());
        shelltest::saveScreenshot(form, u"short-repair-gaps"_s);
        for (const QString &name :
             {u"cxDBButtonEdit1"_s, u"cxDBDateEdit1"_s, u"cxDBDateEdit2"_s,
              u"cxDBLookupComboBox2"_s, u"cxDBLookupComboBox5"_s, u"Popis"_s}) {
            auto *control = form.findChild<QWidget *>(name);
            ASSERT_TRUE(control) << name.toStdString();
            EXPECT_TRUE(control->styleSheet().contains(u"255, 230, 230"_s)) << name.toStdString();
        }
        EXPECT_EQ(count(u"Udrzby"_s), 0);
        EXPECT_FALSE(form.findChild<QWidget *>(u"cxDBLookupComboBox6"_s)->isVisibleTo(&form))
            << "one worker unless the installation names more";

        // Storno answered No keeps the typed text; Yes closes.
        auto *description = form.findChild<QPlainTextEdit *>(u"Popis"_s);
        QTest::keyClicks(description, u"nic"_s);
        prompt.queueAnswer(Answer::No);
        button(form, u"BitBtn2"_s)->click();
        EXPECT_TRUE(form.isVisible());
        EXPECT_EQ(description->toPlainText(), u"nic"_s);
        prompt.queueAnswer(Answer::Yes);
        button(form, u"BitBtn2"_s)->click();
        EXPECT_FALSE(form.isVisible());
    });
    EXPECT_EQ(count(u"Udrzby"_s), 0);
}

TEST_P(ShortRepairFromReportTest, ARepairOverMidnightIsSavedForTheReportWithARowPerDay)
{
    // The installation names a second and third worker.
    ASSERT_EQ(count(u"Param"_s), 1);
    db().exec(u"UPDATE Param SET Wendrik3prac = ?"_s, {true});
    openShortEntry([this](QWidget &form) {
        auto *kind = form.findChild<QComboBox *>(u"cxDBButtonEdit1"_s);
        ASSERT_TRUE(kind);
        kind->setCurrentText(u"Oprava"_s);
        form.findChild<QDateTimeEdit *>(u"cxDBDateEdit1"_s)
            ->setDateTime(QDateTime(QDate(2025, 3, 1), QTime(22, 0)));
        form.findChild<QDateTimeEdit *>(u"cxDBDateEdit2"_s)
            ->setDateTime(QDateTime(QDate(2025, 3, 2), QTime(6, 0)));
        for (int combo = 2; combo <= 5; ++combo)
            type(form, u"cxDBLookupComboBox%1"_s.arg(combo), u"T%1"_s.arg(combo));
        auto *worker = form.findChild<QComboBox *>(u"cxDBLookupComboBox1"_s);
        worker->setCurrentIndex(worker->findText(u"Novák Jan"_s));
        auto *second = form.findChild<QComboBox *>(u"cxDBLookupComboBox6"_s);
        ASSERT_TRUE(second && second->isVisibleTo(&form));
        second->setCurrentIndex(second->findText(u"Dvořák Petr"_s));
        QTest::keyClicks(form.findChild<QPlainTextEdit *>(u"Popis"_s), u"vymena lozisek"_s);
        shelltest::saveScreenshot(form, u"short-repair-entry"_s);
        button(form, u"btnUlozit"_s)->click();
        EXPECT_FALSE(form.isVisible());
    });
    EXPECT_EQ(prompt.lastText(), u"Oprava byla úspěšně zapsána."_s);
    QSqlQuery record = db().exec(u"SELECT PorHlas, Trvani, EvidCisloStroje, ProfPC FROM Udrzby"_s);
    ASSERT_TRUE(record.next());
    EXPECT_EQ(record.value(0).toInt(), 1);
    EXPECT_DOUBLE_EQ(record.value(1).toDouble(), 8);
    EXPECT_EQ(record.value(2).toString(), u"P-7"_s);
    EXPECT_EQ(record.value(3).toInt(), 1);
    // Two rows per worker; each profession 8 hours of two rows.
    EXPECT_EQ(count(u"UdrzbyPrac"_s), 4);
    QSqlQuery professions =
        db().exec(u"SELECT KodProfs, Hodiny, PocPrac FROM UdrzbyProfs ORDER BY KodProfs"_s);
    for (const QString &code : {u"ELE"_s, u"ZAM"_s}) {
        ASSERT_TRUE(professions.next());
        EXPECT_EQ(professions.value(0).toString(), code);
        EXPECT_DOUBLE_EQ(professions.value(1).toDouble(), 8);
        EXPECT_EQ(professions.value(2).toInt(), 2);
    }
}

VELMARIS_INSTANTIATE_BACKENDS(ShortRepairFromReportTest);

} // namespace
