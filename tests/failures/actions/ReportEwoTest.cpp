/*
 * Works through the EWO page of a report: creating the analysis, filling it by pickers and boxes,
 * printing, and the permit and password rules. The fixture turns the page on and closes the
 * registers, so the next one opened is built with it. Showing the page is what triggers the offer
 * to create an analysis, so tests either queue an answer first or insert the row before opening.
 * Results are read from the EWOhlas table and from the printed file, not only from the widgets.
 * Several tests write a FailureEwo setting before the register opens, because that setting selects
 * the behaviour under test.
 */
#include "PdfText.h"
#include "ReportRegisterFixture.h"

#include "core/data/DataModules.h"
#include "core/data/TableDataset.h"
#include "core/login/PasswordHash.h"
#include "core/modules/TDM.h"
#include "core/modules/TDMdiag.h"
#include "core/modules/TDMrep.h"
#include "failures/actions/ReportEwo.h"
#include "failures/forms/ReportEwoPage.h"
#include "failures/forms/TfrmHlaseni.h"
#include "machines/forms/TfrmPripojNastroje.h"
#include "reporting/engine/LayoutJson.h"
#include "reporting/engine/ListLayout.h"
#include "shell/forms/WindowHost.h"
#include "ui/forms/CodeListDialog.h"

#include <QCheckBox>
#include <QComboBox>
#include <QCoreApplication>
#include <QDialog>
#include <QSettings>
#include <QFile>
#include <QPushButton>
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
        // The base may have skipped or failed without ending this function, and the statements
        // below need its database and window.
        if (IsSkipped() || HasFatalFailure())
            return;
        db().exec(u"UPDATE Param SET EWO = ?"_s, {true});
        window->windowHost().closeRegisters(); // made again with the page
        report(1, {{u"Umisteni"_s, u"Hala 2"_s}});
    }
    void showEwo(TfrmHlaseni &r)
    {
        r.showTab(u"TabSheet8"_s);
        // Handles the events posted by the change of tab, so the test looks at the page after that
        // work and not in the middle of it.
        QCoreApplication::processEvents();
    }
    int analyses() { return count(u"EWOhlas"_s); }
    // The register on the page of report 1's analysis.
    TfrmHlaseni *openAnalysis()
    {
        // The row exists before the page is shown, so the page finds an analysis and has no reason
        // to offer a new one.
        insertRow(u"EWOhlas"_s, {{u"PorHlas"_s, 1}, {u"EvidCisloStroje"_s, u"P-7"_s}});
        TfrmHlaseni *r = openRegister();
        if (r)
            showEwo(*r);
        return r;
    }
    // The field is joined into the statement as text, so it must be a column name. A null column
    // and an empty one both come back as an empty string.
    QString answer(const QString &field)
    {
        return db().scalar(u"SELECT "_s + field + u" FROM EWOhlas WHERE PorHlas = 1"_s).toString();
    }
    void press(TfrmHlaseni &r, const QString &name)
    {
        r.ewo().findChild<QPushButton *>(name)->click();
    }
    // Gives an empty string when nothing was printed, so a missing print fails a contains() check
    // instead of failing on a missing file.
    QString printed()
    {
        return QFile::exists(printFile) ? reportingtest::PdfText(printFile).words() : QString();
    }
};

// A No returns to the list and is not remembered: the next showing asks again, which makes two
// questions in all. Only the Yes creates the row, filled from the report.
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
    // The moment of the report is split over two columns: Datum holds the day at midnight,
    // ZavolaniCas the same day with its time, 6:00.
    EXPECT_EQ(row.value(3).toDateTime(), QDateTime(QDate(2025, 3, 10), QTime(0, 0)));
    EXPECT_EQ(row.value(4).toDateTime(), QDateTime(QDate(2025, 3, 10), QTime(6, 0)));
    EXPECT_EQ(row.value(5).toString(), u"Hala 2"_s);
    EXPECT_EQ(row.value(6).toString(), u"Pila stojí\r\n"_s);
    EXPECT_EQ(row.value(7).toString(), u"INFO"_s);
    EXPECT_EQ(row.value(8).toString(), u"Jan Mistr"_s) << "the reporter";
    EXPECT_TRUE(row.value(9).isNull()) << "no downtime start";
    // Ends the select while the query object is still alive, as an open result can hold a lock on
    // some databases and the page is used again below.
    row.finish();

    // Shown again: nothing asked, nothing added.
    r->showTab(u"TabSheet2"_s);
    // Drops the two earlier questions, so the empty list below speaks for this showing alone.
    prompt.clear();
    showEwo(*r);
    EXPECT_TRUE(prompt.texts().isEmpty());
    EXPECT_EQ(analyses(), 1);
    r->close();
}

// Three ways of filling an answer are tried on one analysis: a code list, a tool picker with two
// forms, and the box of users. After that the page is checked for being locked once the analysis
// is completed.
TEST_P(ReportEwoTest, ThePickersWriteWhenAndWhereIntoTheAnalysis)
{
    for (const QString &kdy : {u"Při rozjezdu"_s, u"Za provozu"_s})
        insertRow(u"CisEwoKdy"_s, {{u"Kdy"_s, kdy}});
    insertRow(u"Stroje"_s,
              {{u"EvidCislo"_s, u"T-1"_s},
               {u"Nazev"_s, u"Vrták"_s},
               {u"JeNastroj"_s, true},
               {u"PripojenK"_s, u"P-7"_s}});
    insertRow(u"Stroje"_s,
              {{u"EvidCislo"_s, u"T-2"_s}, {u"Nazev"_s, u"Fréza"_s}, {u"JeNastroj"_s, true}});
    TfrmHlaseni *r = openAnalysis();
    ASSERT_TRUE(r);

    // The handler has to be set before the press, because the press does not return until the
    // modal window has been closed.
    whenModalShows([&](QWidget &modal) {
        ASSERT_TRUE(qobject_cast<ui::forms::CodeListDialog *>(&modal)) << "the code list";
        ASSERT_TRUE(
            module<core::modules::TDMdiag>().nxCisEwoKdy.locate(u"Kdy"_s, {u"Za provozu"_s}));
        qobject_cast<QDialog *>(&modal)->accept();
    });
    press(*r, u"JvDBComboEdit8"_s);
    EXPECT_EQ(answer(u"Ana2"_s), u"Za provozu"_s);

    // The machine's attached tool first.
    whenModalShows([&](QWidget &modal) {
        auto *attached = qobject_cast<machines::TfrmPripojNastroje *>(&modal);
        ASSERT_TRUE(attached);
        // Accepted without choosing a row: T-1 is the only tool attached to the machine, and the
        // answer is its number and name joined by a dash.
        attached->accept();
    });
    press(*r, u"JvDBComboEdit6"_s);
    EXPECT_EQ(answer(u"Ana3"_s), u"T-1 - Vrták"_s);

    // Without attached tools, any tool.
    db().exec(u"UPDATE Stroje SET PripojenK = NULL"_s);
    whenModalShows([&](QWidget &modal) {
        EXPECT_EQ(modal.objectName(), u"TfrmVyberNastroj"_s);
        ASSERT_TRUE(
            module<core::modules::TDMrep>().fftStrojeAll.locate(u"EvidCislo"_s, {u"T-2"_s}));
        qobject_cast<QDialog *>(&modal)->accept();
    });
    press(*r, u"JvDBComboEdit6"_s);
    EXPECT_EQ(answer(u"Ana3"_s), u"T-2 - Fréza"_s);

    // "Who" among the users.
    insertRow(u"Uis"_s,
              {{u"KODUIS"_s, 7}, {u"JMENOUIS"_s, u"NOVA"_s}, {u"CELEJMENO"_s, u"Eva Nová"_s}});
    // The user was added after the page had been filled, so it is left and shown again to bring
    // the new name into the box.
    r->showTab(u"TabSheet2"_s);
    showEwo(*r);
    auto *who = r->ewo().findChild<QComboBox *>(u"JvDBLookupCombo1"_s);
    ASSERT_TRUE(who);
    EXPECT_EQ(who->currentText(), QString()) << "the analysis has no one yet";
    const int eva = who->findText(u"Eva Nová"_s);
    ASSERT_GE(eva, 0);
    who->setCurrentIndex(eva);
    // Setting the index from code does not send textActivated, which Qt keeps for a user's choice,
    // so it is sent by hand to start the saving.
    Q_EMIT who->textActivated(who->currentText());
    EXPECT_EQ(answer(u"Ana4"_s), u"Eva Nová"_s);

    // The state buttons are out of the way while the analysis shows.
    const auto newReport = [&] { return r->findChild<QWidget *>(u"btnNoveHlaseni"_s); };
    EXPECT_FALSE(newReport()->isVisibleTo(r));
    // A completed analysis is not edited any more.
    db().exec(u"UPDATE EWOhlas SET DatumAna = ?"_s, {QDateTime(QDate(2025, 3, 12), QTime())});
    r->showTab(u"TabSheet2"_s);
    EXPECT_TRUE(newReport()->isVisibleTo(r)) << "back with the list";
    showEwo(*r);
    EXPECT_FALSE(r->ewo().findChild<QWidget *>(u"TabSheet9"_s)->isEnabled());
    r->close();
}

TEST_P(ReportEwoTest, TheAnalysisAndTheMaintenanceSheetPrint)
{
    // The print services are registered before the register opens, so prints end in the file that
    // printed() reads.
    context->services.set<reporting::ReportingServices>(prints.get());
    registry->setValue(u"FailureEwo/MaintenanceSheetPrint"_s, u"T1"_s);
    TfrmHlaseni *r = openAnalysis();
    ASSERT_TRUE(r);
    EXPECT_TRUE(r->ewo().findChild<QPushButton *>(u"btnTiskEWO2"_s)->isVisibleTo(r));
    press(*r, u"btnTiskEWO"_s);
    EXPECT_TRUE(printed().contains(u"P-7"_s)) << printed().toStdString();
    // The first print has to go, or the check below for no empty print would find this old file.
    QFile::remove(printFile);

    press(*r, u"btnTiskEWO2"_s);
    EXPECT_EQ(prompt.lastText(), u"Žádný vyplněný EWO list prov.údržby na hlášení č. 1"_s);
    EXPECT_FALSE(QFile::exists(printFile)) << "no empty print";

    // The sheet is tied to the report by PorHlas. With this row in place the button that only gave
    // a message before now prints it.
    insertRow(u"EWO"_s,
              {{u"EvidCisloStroje"_s, u"P-7"_s},
               {u"DruhUdrzby"_s, u"OPR"_s},
               {u"ProfPC"_s, 1},
               {u"PorHlas"_s, 1},
               {u"NazevStroje"_s, u"Pila po opravě"_s}});
    press(*r, u"btnTiskEWO2"_s);
    EXPECT_TRUE(printed().contains(u"Pila po opravě"_s)) << printed().toStdString();
    r->close();
}

TEST_P(ReportEwoTest, TheWorkPermitPrintsOnlyWithItsStoredLayout)
{
    context->services.set<reporting::ReportingServices>(prints.get());
    TfrmHlaseni *r = openRegister();
    ASSERT_TRUE(r);
    r->showTab(u"TabSheet3"_s);
    // Hides the fixture's press(), which searches the EWO page only; this button is looked up from
    // the register itself.
    const auto press = [&] { r->findChild<QPushButton *>(u"btnTiskPovolenky"_s)->click(); };
    press();
    EXPECT_FALSE(QFile::exists(printFile)) << "no layout, no print";

    // The layout is found by its report and name. It is inserted while the register is open, so it
    // must be looked up at the press and not once at the opening.
    insertRow(u"Template"_s,
              {{u"Report"_s, u"Hlaseni"_s},
               {u"Name"_s, u"povolenka"_s},
               {u"Template"_s,
                reporting::LayoutJson::write(reporting::ListLayout::build(
                    u"Hlaseni"_s, u"Povolenka k opravě"_s, {{u"EvidCislo"_s, u"Stroj"_s, 30}}))}});
    press();
    const QString text = printed();
    EXPECT_TRUE(text.contains(u"Povolenka k opravě"_s)) << text.toStdString();
    EXPECT_TRUE(text.contains(u"P-7"_s)) << text.toStdString();
    r->close();
}

// With the Categories setting the type is chosen by boxes of which at most one is ticked. Compared
// with the default page, the reporter is not filled in and the usual print button is hidden.
TEST_P(ReportEwoTest, TheCategoryBoxesOfTheirInstallationSetTheType)
{
    registry->setValue(u"FailureEwo/Categories"_s, u"T1"_s);
    TfrmHlaseni *r = openRegister();
    ASSERT_TRUE(r);
    prompt.queueAnswer(core::Prompt::Answer::Yes);
    showEwo(*r);
    ASSERT_EQ(analyses(), 1);
    EXPECT_EQ(answer(u"Ana4"_s), QString()) << "not the reporter here";
    EXPECT_FALSE(r->ewo().findChild<QPushButton *>(u"btnTiskEWO"_s)->isVisibleTo(r));
    const auto box = [&](const QString &name) { return r->ewo().findChild<QCheckBox *>(name); };
    ASSERT_TRUE(r->ewo().findChild<QWidget *>(u"PanelSolvanenew"_s)->isVisibleTo(r));
    // The new analysis takes over the report's type, INFO, which matches none of the boxes, so
    // this one starts empty.
    EXPECT_FALSE(box(u"cbMECH"_s)->isChecked()) << "the report's type is no category";

    box(u"cbMECH"_s)->click();
    EXPECT_EQ(answer(u"TypPoruchy"_s), u"MECHANICKÁ"_s);
    box(u"cbHYDR"_s)->click();
    EXPECT_EQ(answer(u"TypPoruchy"_s), u"HYDRAULICKÁ"_s);
    EXPECT_FALSE(box(u"cbMECH"_s)->isChecked()) << "the tick moves";
    // A click on the ticked box takes the tick away and empties the type, so a choice can be
    // undone without making another.
    box(u"cbHYDR"_s)->click();
    EXPECT_EQ(answer(u"TypPoruchy"_s), QString());
    r->close();
}

// The missing right is checked before the question: the page is shown with no answer queued, and
// neither a text nor a row may appear.
TEST_P(ReportEwoTest, WhereTheRightIsNeededNoAnalysisIsMadeWithoutIt)
{
    registry->setValue(u"FailureEwo/EditRight"_s, u"T1"_s);
    db().exec(u"UPDATE Rights SET EditEWO = ? WHERE TYPUIS = 1"_s, {false});
    TfrmHlaseni *r = openRegister();
    ASSERT_TRUE(r);
    showEwo(*r);
    EXPECT_TRUE(prompt.texts().isEmpty()) << "nothing asked";
    EXPECT_EQ(analyses(), 0);
    r->close();
}

// A new permit is started only if the setting is on and the report points to no existing permit.
// Number 5 is in the table and blocks it; number 9 is not and counts the same as none.
TEST_P(ReportEwoTest, ANewPermitIsStartedOnlyWhereWantedAndWithoutAPermit)
{
    struct Case
    {
        bool installation;
        QVariant permit;
        bool startsNew;
    };
    insertRow(u"PovolenkyHlas"_s,
              {{u"CisPovolenky"_s, 5},
               {u"KdoZalozil"_s, u"MASTER"_s},
               {u"KdyZalozil"_s, QDateTime(QDate(2025, 3, 10), QTime(7, 0))}});
    const Case cases[] = {
        {false, {}, false},
        {true, {}, true},
        {true, 5, false},
        {true, 9, true}, // its permit is gone
    };
    TfrmHlaseni *r = openRegister();
    ASSERT_TRUE(r);
    for (const Case &c : cases) {
        SCOPED_TRACE(c.permit.toString().toStdString());
        registry->setValue(u"FailureEwo/NewPermit"_s, c.installation ? u"T1"_s : QString());
        db().exec(u"UPDATE Hlaseni SET CisPovolenky = ? WHERE PorHlas = 1"_s, {c.permit});
        // The report was changed directly in the database, so the dataset is read again and then
        // placed back on report 1, whose permit number decides the result.
        reports().refresh();
        ASSERT_TRUE(reports().locate(u"PorHlas"_s, {1}));
        EXPECT_EQ(failures::actions::ReportEwo(*context, r->details().tblEWOhlas).startsNewPermit(),
                  c.startsNew);
    }
    r->close();
}

// Operators share the user code of the logged-in user, so only the two rows with that code are
// offered. One has a stored password and must be asked for it, the other has none.
TEST_P(ReportEwoTest, WhoAmongTheOperatorsAsksTheirPasswordMasked)
{
    registry->setValue(u"FailureEwo/Categories"_s, u"T1"_s);
    const int user = module<core::modules::TDM>().loggedUserCode();
    const core::login::PasswordHash hasher(core::login::PasswordHash::minimumIterations);
    insertRow(u"Operatori"_s,
              {{u"KODUIS"_s, user},
               {u"CELEJMENO"_s, u"Jan Dvořák"_s},
               {u"HESLO"_s, hasher.hash(u"tajne"_s)}});
    insertRow(u"Operatori"_s, {{u"KODUIS"_s, user}, {u"CELEJMENO"_s, u"Petr Malý"_s}});
    insertRow(u"Operatori"_s, {{u"KODUIS"_s, user + 1}, {u"CELEJMENO"_s, u"Cizí Operátor"_s}});
    TfrmHlaseni *r = openAnalysis();
    ASSERT_TRUE(r);
    auto *who = r->ewo().findChild<QComboBox *>(u"JvDBLookupCombo1"_s);
    ASSERT_TRUE(who && who->isVisibleTo(r));
    QStringList offered;
    for (int i = 0; i < who->count(); ++i)
        offered << who->itemText(i);
    EXPECT_EQ(offered, (QStringList{u"Jan Dvořák"_s, u"Petr Malý"_s})) << "the user's operators";

    struct Case
    {
        const char *what;
        QString name;
        // The outer optional says whether a question is expected, the inner one what is answered:
        // a text is typed in, an empty inner value is a cancelled input.
        std::optional<std::optional<QString>> typed; // none: not asked
        QString stored;
    };
    const QString wrong = u"Nesprávné heslo! Nelze zadat."_s;
    // The cases build on each other: the first stores a name, and the wrong and the cancelled
    // password must both leave exactly that name in place. The inner optional is written out,
    // since a bare nullopt would mean that nothing is asked.
    const Case cases[] = {
        {"no password: taken without asking", u"Petr Malý"_s, std::nullopt, u"Petr Malý"_s},
        {"a wrong password", u"Jan Dvořák"_s, std::optional<QString>(u"tajny"_s), u"Petr Malý"_s},
        {"a cancelled password", u"Jan Dvořák"_s, std::optional<QString>(), u"Petr Malý"_s},
        {"the right password", u"Jan Dvořák"_s, std::optional<QString>(u"tajne"_s),
         u"Jan Dvořák"_s},
    };
    for (const Case &c : cases) {
        SCOPED_TRACE(c.what);
        // Empties the record, so the first entry looked at below belongs to this pass.
        prompt.clear();
        if (c.typed)
            prompt.queueInput(*c.typed);
        // The box already shows the new name before the password is asked for, so after a refusal
        // it has to be set back to the stored one.
        who->setCurrentIndex(who->findText(c.name));
        Q_EMIT who->textActivated(c.name);
        EXPECT_EQ(answer(u"Ana4"_s), c.stored);
        const bool asked = !prompt.shown().isEmpty()
            && prompt.shown().first().kind == core::ScriptedPrompt::Shown::Kind::Secret;
        EXPECT_EQ(asked, c.typed.has_value());
        if (asked) {
            EXPECT_EQ(prompt.shown().first().caption, u"Zadejte heslo"_s);
        }
        // True for the wrong and the cancelled password, which give the same message. Without a
        // question, or when the chosen name is stored, it is false.
        const bool refused = c.typed && c.stored != c.name;
        EXPECT_EQ(prompt.texts().contains(wrong), refused);
        EXPECT_EQ(who->currentText(), c.stored) << "the box shows what is stored";
    }
    r->close();
}

} // namespace

// Supplies the parameters for the tests above; a TEST_P suite without such a line has nothing to
// run with.
VELMARIS_INSTANTIATE_BACKENDS(ReportEwoTest);
