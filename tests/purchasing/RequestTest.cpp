/*
 * Follows purchasing papers from a request (PozadH, PozadR) through an enquiry (PoptH, PoptR) to
 * an order (ObjH, ObjR), working the real forms and reading the stored rows back with SQL. The
 * fixtures build on each other: requests first, then enquiries with order series and their amount
 * ranges, then enquiries with several partners side by side. Forms and tests share the module's
 * datasets, so a locate, edit or post in a test acts on the open form. Rows written straight to
 * the database must be there before the register opens, and answers and modal handlers must be
 * queued before the click that needs them. A few plain tests check calculations and texts without
 * a database.
 */
#include "OrderFixture.h"
#include "PdfText.h"
#include "TestServers.h"
#include "purchasing/orders/Installation.h"

#include "core/app/ScreenRegistry.h"
#include "core/data/DatasetError.h"
#include "core/modules/TDM.h"
#include "core/modules/TDMdiag.h"
#include "core/services/Money.h"
#include "purchasing/forms/TfrmEvidPozadR.h"
#include "purchasing/forms/PartnerDocumentPrint.h"
#include "machines/forms/TfrmVyberDily.h"
#include "purchasing/forms/EnquiryPartnersPanel.h"
#include "stock/forms/TfrmCisMat.h"
#include "purchasing/forms/TfrmPoptavky.h"
#include "core/services/CurlSmtpSender.h"
#include "purchasing/requests/DocumentMail.h"
#include "purchasing/requests/DocumentRowPickers.h"
#include "purchasing/requests/EnquiryPartners.h"
#include "purchasing/requests/OrderFromEnquiry.h"
#include "purchasing/forms/TfrmPozadavky.h"
#include "purchasing/forms/RequestPrint.h"
#include "core/data/MemDataset.h"
#include "purchasing/orders/OrderContext.h"
#include "shell/forms/WindowHost.h"
#include "purchasing/requests/RequestStates.h"
#include "purchasing/requests/RequestStripColours.h"
#include "purchasing/requests/RequestToOrder.h"
#include "ui/forms/DatasetGrid.h"
#include "ui/forms/DocumentsTab.h"
#include "ui/widgets/TCustomRichButton.h"
#include "ui/widgets/RichTextField.h"
#include "purchasing/forms/RichTextToolbar.h"
#include "ui/forms/FieldEditor.h"
#include "ui/forms/GridFooter.h"

#include <QAction>
#include <QApplication>
#include <QCheckBox>
#include <QFile>
#include <QFocusEvent>
#include <QTest>
#include <QTextDocument>
#include <QKeyEvent>
#include <QLabel>
#include <QLocale>
#include <QMenu>
#include <QPushButton>
#include <QSpinBox>
#include <QSqlQuery>
#include <QTemporaryDir>
#include <QTabWidget>
#include <QTimer>
#include <QToolButton>

#include <tuple>

using namespace Qt::StringLiterals;
using Answer = core::Prompt::Answer;
using State = purchasing::requests::RequestStates::State;

namespace {

// Requests of the administrator (user 1) and of a colleague with the same
// full name (user 2), with rows of the catalogue's materials.
class RequestTest : public purchasingtest::OrderScreenTest
{
protected:
    void SetUp() override
    {
        OrderScreenTest::SetUp();
        // The base set-up may have skipped or failed, which does not stop this function by itself;
        // without the test the inserts would go to an unfinished fixture.
        if (IsSkipped() || HasFatalFailure())
            return;
        insertRow(
            u"Uis"_s,
            {{u"KODUIS"_s, 2}, {u"JMENOUIS"_s, u"JANA2"_s}, {u"CELEJMENO"_s, u"Jana Správcová"_s}});
        // The administrator edits requests past their first state.
        db().exec(u"UPDATE Rights SET EditEWO = ? WHERE TYPUIS = 1"_s, {true});
    }

    // A request stored straight in the database; answers its CisPozad.
    qint64 addRequest(int issuer, const QVariantMap &more = {})
    {
        // The three inserts below replace whatever the caller passed under the same keys, so
        // issuer name, issuer code and issue date cannot be set through "more". A test that needs
        // another value there changes the row with SQL afterwards.
        QVariantMap values = more;
        values.insert(u"KdoVyst"_s, u"Jana Správcová"_s);
        values.insert(u"KdoVystKodUis"_s, issuer);
        values.insert(u"DatVyst"_s, QDateTime(QDate(2025, 1, 2), QTime(0, 0)));
        insertRow(u"PozadH"_s, values);
        // The number is given by the database, so it is read back as the highest one. That is
        // right as long as numbers grow and nobody else inserts in between.
        return db().scalar(u"SELECT MAX(CisPozad) FROM PozadH"_s).toLongLong();
    }

    // Adds one row to a request. The request, position and material come from the arguments even
    // if "more" names them; the quantity is 2.0 unless "more" brings its own, a default that later
    // tests count on when they compare copied rows.
    void addRow(qint64 request, int position, const QString &material, const QVariantMap &more = {})
    {
        QVariantMap values = more;
        values.insert(u"CisPozad"_s, request);
        values.insert(u"Por"_s, position);
        values.insert(u"KodMat"_s, material);
        if (!values.contains(u"Mnozstvi"_s))
            values.insert(u"Mnozstvi"_s, 2.0);
        insertRow(u"PozadR"_s, values);
    }

    // Reads one stored value of a request. Position 0 means the header and asks by CisPozad alone;
    // rows are numbered from 1 and are asked by their position too. Table and field names are
    // joined into the SQL text, as a bound parameter cannot stand for a name, so callers pass
    // fixed names.
    QVariant field(const QString &table, const QString &field, qint64 request, int position = 0)
    {
        if (position == 0)
            return db().scalar(
                u"SELECT "_s + field + u" FROM "_s + table + u" WHERE CisPozad = ?"_s, {request});
        return db().scalar(u"SELECT "_s + field + u" FROM "_s + table
                               + u" WHERE CisPozad = ? AND Por = ?"_s,
                           {request, position});
    }

    // The dataset the request form works on as well: moving it here moves the form.
    core::data::TableDataset &requests() { return obj().fftPozadH; }

    // The requests from their menu item on the request.
    void openRequests(qint64 request, std::function<void(purchasing::TfrmPozadavky &)> check)
    {
        openRegisterFromMenu(u"Poadavky1"_s, [&](QWidget &shown) {
            auto *form = qobject_cast<purchasing::TfrmPozadavky *>(&shown);
            ASSERT_TRUE(form);
            // The check starts only when the form stands on the request. If the request is not in
            // the list, the failed ASSERT leaves the lambda and the check does not run on some
            // other row.
            ASSERT_TRUE(requests().locate(u"CisPozad"_s, {request}));
            check(*form);
        });
    }
};

// One click sets the state, the next clears it, each after a Yes. Flag and date belong together,
// so both are checked on the header and on the three rows in either direction.
TEST_P(RequestTest, AHeaderStateIsSetAndClearedOnTheHeaderAndEveryRow)
{
    const qint64 request = addRequest(1);
    for (int position : {1, 2, 3})
        addRow(request, position, u"M1"_s);
    openRequests(request, [&](purchasing::TfrmPozadavky &form) {
        prompt.queueAnswer(Answer::Yes);
        form.stateBox(State::Ordered)->click();
        EXPECT_TRUE(form.stateBox(State::Ordered)->isChecked());
        // The date is stored as midnight of the fixture clock's day, so the expected value is
        // built without the time.
        const QDateTime today(clock.now().date(), QTime(0, 0));
        EXPECT_TRUE(field(u"PozadH"_s, u"Objednano"_s, request).toBool());
        EXPECT_EQ(field(u"PozadH"_s, u"ObjednanoDate"_s, request).toDateTime(), today);
        for (int position : {1, 2, 3}) {
            SCOPED_TRACE(position);
            EXPECT_TRUE(field(u"PozadR"_s, u"Objednano"_s, request, position).toBool());
            EXPECT_EQ(field(u"PozadR"_s, u"ObjednanoDate"_s, request, position).toDateTime(),
                      today);
        }
        prompt.queueAnswer(Answer::Yes);
        form.stateBox(State::Ordered)->click();
        EXPECT_FALSE(form.stateBox(State::Ordered)->isChecked());
        EXPECT_EQ(count(u"PozadR"_s), 3);
        // One count covers both halves of the clearing: a row that kept its flag, or dropped the
        // flag but kept the date, would make it more than 0.
        EXPECT_EQ(db().scalar(u"SELECT COUNT(*) FROM PozadR WHERE Objednano = ? OR "
                              "ObjednanoDate IS NOT NULL"_s,
                              {true})
                      .toInt(),
                  0);
        EXPECT_FALSE(field(u"PozadH"_s, u"Objednano"_s, request).toBool());
        EXPECT_TRUE(field(u"PozadH"_s, u"ObjednanoDate"_s, request).isNull());
    });
}

// Checks the choice of colours by itself, with today passed in, so that the edge between yesterday
// and today can be hit exactly.
TEST(RequestStripColoursTest, TheMostAdvancedStateWinsAndAPastExpectedDateShowsUnlessFinished)
{
    using Colours = purchasing::requests::RequestStripColours;
    using Look = Colours::Look;
    // Each state gets its own pair of numbers, such as 3 and 13 for ordered. They need not be
    // sensible colours; a wrong state, or background and text swapped, shows at once in the
    // comparison.
    Colours colours;
    colours.processed = {1, 11};
    colours.pobjIssued = {2, 12};
    colours.ordered = {3, 13};
    colours.finished = {4, 14};
    const QDate today(2025, 3, 10);
    // Red with white text, written with red in the lowest byte. This pair is not among the
    // configured ones above, so it is expected from the code itself.
    const Look overdue{0x0000FF, 0xFFFFFF};
    struct Case
    {
        const char *name;
        Colours::Request request;
        std::optional<Look> look;
    };
    // With an expected date of yesterday the ordered request turns red although ordered has
    // colours of its own, so the date outranks that state; a finished one keeps 4 and 14 even five
    // days late. A date equal to today is not yet past. With nothing set and no date there is no
    // look at all, which is why the expected value is optional.
    const Case cases[] = {
        // processed, POBJ issued, ordered, finished, expected
        {"none", {false, false, false, false, {}}, std::nullopt},
        {"processed", {true, false, false, false, {}}, Look{1, 11}},
        {"POBJ over processed", {true, true, false, false, {}}, Look{2, 12}},
        {"ordered over POBJ", {false, true, true, false, {}}, Look{3, 13}},
        {"finished over all", {true, true, true, true, {}}, Look{4, 14}},
        {"expected yesterday", {false, false, true, false, today.addDays(-1)}, overdue},
        {"expected yesterday, nothing set",
         {false, false, false, false, today.addDays(-1)},
         overdue},
        {"expected today is not past", {false, false, true, false, today}, Look{3, 13}},
        {"finished after its date", {false, false, false, true, today.addDays(-5)}, Look{4, 14}},
    };
    for (const Case &c : cases) {
        SCOPED_TRACE(c.name);
        EXPECT_EQ(colours.lookOf(c.request, today), c.look);
    }
}

TEST_P(RequestTest, TheListShowsEachRequestInItsStatesColoursAndAPassedExpectedDateOnRed)
{
    // Green on dark blue for ordered requests, red in the lowest byte.
    db().exec(u"UPDATE Param SET PozadColObjednano = ?, PozadColObjednanoF = ?"_s,
              {0x800000, 0x00FF00});
    struct Case
    {
        const char *name;
        QVariantMap flags;
        QColor background, text;
    };
    const Case cases[] = {
        {"plain", {}, QColor(Qt::white), QColor(Qt::black)},
        {"ordered", {{u"Objednano"_s, true}}, QColor(0, 0, 0x80), QColor(0, 0xFF, 0)},
        {"expected date passed",
         {{u"PredpokladTermin"_s, QDateTime(QDate(2025, 1, 1), QTime(0, 0))}},
         QColor(Qt::red),
         QColor(Qt::white)},
    };
    // Runs parallel to the cases: numbers[i] is the request made from cases[i].
    std::vector<qint64> numbers;
    for (const Case &c : cases)
        numbers.push_back(addRequest(1, c.flags));
    openRequests(numbers.front(), [&](purchasing::TfrmPozadavky &form) {
        core::data::TableDataset &list = requests();
        QAbstractItemModel *model = form.masterGrid()->model();
        for (size_t i = 0; i < std::size(cases); ++i) {
            SCOPED_TRACE(cases[i].name);
            int row = 0;
            // The list's order need not be the order of insertion, so the row is searched for by
            // its number. If it is missing, the loop ends at recordCount, the model index is
            // invalid and its empty data fails the comparisons below.
            while (row < list.recordCount()
                   && list.valueAt(row, list[u"CisPozad"_s].index()).toLongLong() != numbers[i])
                ++row;
            const QModelIndex cell = model->index(row, 0);
            // In the setting 0x800000 the highest byte is blue, which gives QColor(0, 0, 0x80);
            // 0x00FF00 is green read from either end. Reading the setting as plain RGB would give
            // dark red here.
            EXPECT_EQ(cell.data(Qt::BackgroundRole), QVariant(cases[i].background));
            EXPECT_EQ(cell.data(Qt::ForegroundRole), QVariant(cases[i].text));
        }
    });
}

TEST_P(RequestTest, TheHeaderStripTakesTheSettingsColourOfTheStateJustSet)
{
    // Green on dark blue for ordered requests, red in the lowest byte.
    db().exec(u"UPDATE Param SET PozadColObjednano = ?, PozadColObjednanoF = ?"_s,
              {0x800000, 0x00FF00});
    const qint64 request = addRequest(1);
    addRow(request, 1, u"M1"_s);
    openRequests(request, [&](purchasing::TfrmPozadavky &form) {
        // Copied before the click. The strip must change while the form stays open, so the state
        // before and after is taken from the same widget.
        const QPalette before = form.headerStrip()->palette();
        EXPECT_EQ(before.color(QPalette::WindowText), QColor(Qt::black));
        prompt.queueAnswer(Answer::Yes);
        form.stateBox(State::Ordered)->click();
        const QPalette after = form.headerStrip()->palette();
        EXPECT_EQ(after.color(QPalette::Window), QColor(0, 0, 0x80));
        EXPECT_EQ(after.color(QPalette::WindowText), QColor(0, 0xFF, 0));
    });
}

TEST_P(RequestTest, TheCostCentrePickerStandsOnTheRequestsCentreAndStoresTheChosenOne)
{
    // Three centres with the request on the middle one: a list that opened on its first or last
    // row could not pass for one that was moved to 200.
    for (const QString &code : {u"100"_s, u"200"_s, u"300"_s})
        insertRow(u"NaklStrediska"_s,
                  {{u"Kod"_s, code}, {u"Nazev"_s, QString(u"Dílna "_s + code)}});
    const qint64 request = addRequest(1, {{u"NaklStred"_s, u"200"_s}});
    openRequests(request, [&](purchasing::TfrmPozadavky &form) {
        auto *button = form.findChild<QToolButton *>(u"JvDBComboEdit2"_s);
        ASSERT_TRUE(button);
        ASSERT_TRUE(button->isEnabled());
        auto &centres = module<core::modules::TDM>().fftNaklStrediskaAll;
        QString shownOn;
        whenModalShows([&](QWidget &list) {
            // Noted before the locate below moves the shared dataset to another centre.
            shownOn = centres[u"Kod"_s].asString();
            ASSERT_TRUE(centres.locate(u"Kod"_s, {u"300"_s}));
            // The handler gets the window as a plain QWidget, so the accept slot is called by its
            // name.
            QMetaObject::invokeMethod(&list, "accept");
        });
        button->click();
        EXPECT_EQ(shownOn, u"200"_s);
        // The choice is stored by the picker itself; the header is not left in edit for the user
        // to save.
        EXPECT_EQ(requests().state(), core::data::Dataset::State::Browse);
    });
    EXPECT_EQ(field(u"PozadH"_s, u"NaklStred"_s, request).toString(), u"300"_s);
}

// Two halves on one button: with no machine on the request no picker may open, and with one it
// opens on the request's present report. Choosing the report of another machine must bring that
// machine along.
TEST_P(RequestTest, TheFailureReportPickerWaitsForAMachineAndTakesTheReportWithItsMachine)
{
    for (const QString &machine : {u"LIS-1"_s, u"LIS-2"_s})
        insertRow(u"Stroje"_s, {{u"EvidCislo"_s, machine}, {u"Nazev"_s, u"Lis"_s}});
    qint64 reports[2] = {};
    // The first report belongs to LIS-1, the second to LIS-2. Their numbers come from the database
    // and are read back after each insert.
    for (int i = 0; i < 2; ++i) {
        insertRow(u"Hlaseni"_s,
                  {{u"EvidCislo"_s, i == 0 ? u"LIS-1"_s : u"LIS-2"_s},
                   {u"Popis"_s, QVariant(u"Netěsní válec"_s)}});
        reports[i] = db().scalar(u"SELECT MAX(PorHlas) FROM Hlaseni"_s).toLongLong();
    }
    const qint64 withoutMachine = addRequest(1);
    const qint64 request =
        addRequest(1, {{u"EvidCislo"_s, QVariant(u"LIS-1"_s)}, {u"PorHlas"_s, reports[0]}});
    openRequests(withoutMachine, [&](purchasing::TfrmPozadavky &form) {
        auto *button = form.findChild<QToolButton *>(u"JvDBComboEdit4"_s);
        ASSERT_TRUE(button);
        bool shown = false;
        // No window is expected here, so this only looks whether one came. Had the click opened a
        // modal window, the timer would fire in that window's own event loop, note it and close
        // it, and the test would not hang.
        QTimer::singleShot(0, [&shown] {
            if (QWidget *modal = QApplication::activeModalWidget()) {
                shown = true;
                modal->close();
            }
        });
        button->click();
        // When no modal loop ran, the timer is still waiting. It is run here, while the variable
        // it refers to still exists and before the result is read.
        QCoreApplication::processEvents();
        EXPECT_FALSE(shown) << "no machine, no picker";
        ASSERT_TRUE(requests().locate(u"CisPozad"_s, {request}));
        auto &all = module<core::modules::TDMdiag>().fftHlaseniAll;
        qint64 shownOn = 0;
        whenModalShows([&](QWidget &list) {
            shownOn = all[u"PorHlas"_s].asLargeInt();
            ASSERT_TRUE(all.locate(u"PorHlas"_s, {reports[1]}));
            QMetaObject::invokeMethod(&list, "accept");
        });
        button->click();
        EXPECT_EQ(shownOn, reports[0]);
    });
    // The request began with the first report and LIS-1. Both fields have to change together, or
    // the report and the machine of the request would contradict each other.
    EXPECT_EQ(field(u"PozadH"_s, u"PorHlas"_s, request).toLongLong(), reports[1]);
    EXPECT_EQ(field(u"PozadH"_s, u"EvidCislo"_s, request).toString(), u"LIS-2"_s);
    EXPECT_TRUE(field(u"PozadH"_s, u"PorHlas"_s, withoutMachine).isNull());
}

TEST_P(RequestTest, ARequestWithoutAReportMakesOneOfATypeTheUserMayUse)
{
    // Name, place and cost centre of the machine are filled in because the new report is expected
    // to carry them over.
    insertRow(u"Stroje"_s,
              {{u"EvidCislo"_s, u"LIS-1"_s},
               {u"Nazev"_s, u"Lis"_s},
               {u"Umisteni"_s, u"Hala A"_s},
               {u"NaklStredisko"_s, u"100"_s}});
    insertRow(u"TypHlas"_s, {{u"Typ"_s, u"PORUCHA"_s}, {u"JeStop"_s, true}});
    insertRow(u"TypHlas"_s, {{u"Typ"_s, u"JINE"_s}});
    // Limits the user to reports of type PORUCHA, so JINE can be picked from the list but leads to
    // no report.
    db().exec(u"UPDATE Uis SET FiltrHlas4 = ? WHERE KODUIS = 1"_s, {u"Typ = 'PORUCHA'"_s});
    // The user's row was changed directly in the table, so the module's copy of the logged user is
    // taken again before the form needs it.
    ASSERT_TRUE(module<core::modules::TDM>().copyLoggedUser(1));
    const qint64 request = addRequest(1, {{u"EvidCislo"_s, QVariant(u"LIS-1"_s)}});
    struct Case
    {
        const char *name;
        const char *type; // none: the type list closed without OK
        bool made;
    };
    // The case that makes a report has to be the last one. Afterwards the request has its report,
    // and the same button would open the picker of reports instead of offering a new one.
    const Case cases[] = {
        {"the type list cancelled", nullptr, false},
        {"a type the user may not use", "JINE", false},
        {"a type the user may use", "PORUCHA", true},
    };
    auto &types = module<core::modules::TDMdiag>().fftTypHlas;
    for (const Case &c : cases) {
        SCOPED_TRACE(c.name);
        prompt.clear();
        openRequests(request, [&](purchasing::TfrmPozadavky &form) {
            auto *button = form.findChild<QToolButton *>(u"JvDBComboEdit4"_s);
            ASSERT_TRUE(button);
            prompt.queueAnswer(Answer::Yes);
            whenModalShows([&](QWidget &list) {
                // Returns without accepting, which leaves the type list cancelled.
                if (!c.type)
                    return;
                ASSERT_TRUE(types.locate(u"Typ"_s, {QString::fromLatin1(c.type)}));
                QMetaObject::invokeMethod(&list, "accept");
            });
            button->click();
        });
        ASSERT_EQ(count(u"Hlaseni"_s), c.made ? 1 : 0);
    }
    // The prompt is cleared at the start of each pass, so the first text is the question of the
    // last pass, the one that made the report.
    EXPECT_EQ(prompt.shown().first().text, u"Chcete vytvořit nové hlášení?"_s);
    QSqlQuery made = db().exec(
        u"SELECT PorHlas, EvidCislo, Nazev, Umisteni, NaklStredisko, Popis, ZkratkaHlas, TypHlas, "
        "JeStop, JeVystraha, Kdo, Kdy, Vyrizeno, Odsunuto FROM Hlaseni"_s);
    ASSERT_TRUE(made.next());
    // The whole sentence goes into Popis and its first 30 characters into ZkratkaHlas. Those end
    // inside the word "požadavku", so the short text does not carry the request's number.
    const QString text = u"Hlášení vytvořeno dle požadavku č."_s + QString::number(request);
    EXPECT_EQ(made.value(1).toString(), u"LIS-1"_s);
    EXPECT_EQ(made.value(2).toString(), u"Lis"_s);
    EXPECT_EQ(made.value(3).toString(), u"Hala A"_s);
    EXPECT_EQ(made.value(4).toString(), u"100"_s);
    EXPECT_EQ(made.value(5).toString(), text);
    EXPECT_EQ(made.value(6).toString(), text.left(30));
    EXPECT_EQ(made.value(7).toString(), u"PORUCHA"_s);
    // JeStop is taken from the chosen type, which was stored with it set; JeVystraha was not set
    // on the type and stays false on the report.
    EXPECT_TRUE(made.value(8).toBool());
    EXPECT_FALSE(made.value(9).toBool());
    EXPECT_EQ(made.value(10).toString(), module<core::modules::TDM>().loggedUserName());
    // Compared to the full time and not just the day, which works because the time comes from the
    // fixture's clock.
    EXPECT_EQ(made.value(11).toDateTime(), clock.now());
    EXPECT_FALSE(made.value(12).toBool());
    EXPECT_FALSE(made.value(13).toBool());
    // The link back: the request now holds the number of the report made for it.
    EXPECT_EQ(field(u"PozadH"_s, u"PorHlas"_s, request).toLongLong(), made.value(0).toLongLong());
    EXPECT_EQ(prompt.lastText(),
              u"Bylo automaticky vytvořeno nové hlášení č."_s + made.value(0).toString());
}

// The request belongs to user 2 while user 1 is logged in. The question and the type choice still
// come, and the refusal follows after them, so this is the place where a report without its link
// could be left behind.
TEST_P(RequestTest, ARequestOfAnotherIssuerStoresNoReportForIt)
{
    insertRow(u"Stroje"_s, {{u"EvidCislo"_s, u"LIS-1"_s}, {u"Nazev"_s, u"Lis"_s}});
    insertRow(u"TypHlas"_s, {{u"Typ"_s, u"PORUCHA"_s}});
    const qint64 request = addRequest(2, {{u"EvidCislo"_s, QVariant(u"LIS-1"_s)}});
    auto &types = module<core::modules::TDMdiag>().fftTypHlas;
    openRequests(request, [&](purchasing::TfrmPozadavky &form) {
        prompt.queueAnswer(Answer::Yes);
        whenModalShows([&](QWidget &list) {
            ASSERT_TRUE(types.locate(u"Typ"_s, {u"PORUCHA"_s}));
            QMetaObject::invokeMethod(&list, "accept");
        });
        form.findChild<QToolButton *>(u"JvDBComboEdit4"_s)->click();
    });
    EXPECT_EQ(prompt.lastText(), u"Nelze! Požadavek jste nevystavil."_s);
    EXPECT_EQ(count(u"Hlaseni"_s), 0) << "the report and its link are one change";
    EXPECT_TRUE(field(u"PozadH"_s, u"PorHlas"_s, request).isNull());
}

TEST_P(RequestTest, TheBackfillGivesNamelessRowsOfTheListedRequestsTheCataloguesNameAndUnit)
{
    // Four rows for four outcomes: a nameless known material is filled, a row with its own name
    // and unit keeps them, an unknown material stays nameless, and a row of a request outside the
    // filter is not touched.
    const qint64 listed = addRequest(1, {{u"Zkratka"_s, QVariant(u"A"_s)}});
    const qint64 outside = addRequest(1, {{u"Zkratka"_s, QVariant(u"B"_s)}});
    addRow(listed, 1, u"M1"_s);
    addRow(listed, 2, u"M2"_s, {{u"NazevMat"_s, u"Vlastní název"_s}, {u"Jednotka"_s, u"bal"_s}});
    addRow(listed, 3, u"NEZNAMY"_s);
    addRow(outside, 1, u"M1"_s);
    openRequests(listed, [&](purchasing::TfrmPozadavky &form) {
        requests().setFilterText(u"Zkratka = 'A'"_s);
        requests().setFiltered(true);
        auto *backfill = form.findChild<QAction *>(u"Zptnnaplnnuloenchdaj1"_s);
        ASSERT_TRUE(backfill);
        backfill->trigger();
        // The backfill goes through the listed requests; afterwards the form must stand again on
        // the request where the user was.
        EXPECT_EQ(requests()[u"CisPozad"_s].asLargeInt(), listed);
        // The filter sits on the shared dataset, so it is taken off before the form is left.
        requests().setFiltered(false);
    });
    EXPECT_EQ(prompt.lastText(), u"OK"_s);
    EXPECT_EQ(field(u"PozadR"_s, u"NazevMat"_s, listed, 1).toString(), u"Ložisko M1"_s);
    EXPECT_EQ(field(u"PozadR"_s, u"Jednotka"_s, listed, 1).toString(), u"ks"_s);
    EXPECT_EQ(field(u"PozadR"_s, u"NazevMat"_s, listed, 2).toString(), u"Vlastní název"_s);
    EXPECT_EQ(field(u"PozadR"_s, u"Jednotka"_s, listed, 2).toString(), u"bal"_s);
    // No catalogue entry means no name to give; the row is passed over without stopping the
    // others.
    EXPECT_TRUE(field(u"PozadR"_s, u"NazevMat"_s, listed, 3).toString().isEmpty());
    EXPECT_TRUE(field(u"PozadR"_s, u"NazevMat"_s, outside, 1).toString().isEmpty())
        << "a request outside the list";
}

TEST_P(RequestTest, ARequestsDocumentIsCopiedIntoTheRequestsOwnFolder)
{
    // Hides the fixture's member of the same name. It is declared before the form opens and so
    // outlives it; the directory goes with the test.
    QTemporaryDir folder;
    ASSERT_TRUE(folder.isValid());
    db().exec(u"UPDATE UisParam SET DocPath = ? WHERE KodUIS = 1"_s, {folder.path()});
    const QString source = folder.filePath(u"nabidka-dodavatele-na-lozisko.pdf"_s);
    QFile file(source);
    ASSERT_TRUE(file.open(QIODevice::WriteOnly));
    file.write("pdf");
    file.close();
    const qint64 request = addRequest(1);
    openRequests(request, [&](purchasing::TfrmPozadavky &form) {
        // The caption itself tells whether there are documents: small letters while there is none,
        // capitals as soon as the first is added. The index is kept, as the caption is read again
        // after adding.
        const int index = form.tabs()->indexOf(form.page(u"tabDokumenty"_s));
        EXPECT_EQ(form.tabs()->tabText(index), u"dokumenty"_s) << "no entry yet";
        form.showTab(u"tabDokumenty"_s);
        auto *tab = form.findChild<ui::forms::DocumentsTab *>();
        ASSERT_TRUE(tab);
        tab->setFileChooser([&] { return QStringList{source}; });
        prompt.queueAnswer(Answer::Yes); // copy into the store
        tab->addFiles();
        EXPECT_EQ(form.tabs()->tabText(index), u"DOKUMENTY"_s);
    });
    // A request with number 12 keeps its files in POZAD/POZAD_12 under the user's folder. The
    // stored row must hold this path of the copy and not the path of the source.
    const QString stored =
        folder.path() + u"/POZAD/POZAD_%1/nabidka-dodavatele-na-lozisko.pdf"_s.arg(request);
    EXPECT_TRUE(QFile::exists(stored));
    EXPECT_EQ(db().scalar(u"SELECT FilePath FROM DokumentyPozad WHERE CisPozad = ?"_s, {request})
                  .toString(),
              stored);
}

TEST_P(RequestTest, TheRequestPrintsItsRowsInOrderWithTheCataloguePrice)
{
    // Only M2 gets its price here, with four decimals, so a price cut to cents on the way to the
    // print would not compare equal.
    db().exec(u"UPDATE MatCis SET Cena = ? WHERE KodMat = ?"_s,
              {core::services::Money::fromString(u"12.3456"_s).toSqlValue(), u"M2"_s});
    QTextDocument before;
    before.setHtml(u"<b>Dodejte</b> do pátku"_s);
    const qint64 request =
        addRequest(1, {{u"Zkratka"_s, u"Ložiska lisu"_s}, {u"TxtPred"_s, before.toHtml()}});
    // Inserted out of order, position 2 before 1, so that a print in the order of insertion would
    // show M1 first and fail.
    addRow(request, 2, u"M1"_s);
    addRow(request, 1, u"M2"_s);
    addRow(request, 3, u"TXT3"_s, {{u"JeNeskl"_s, true}});
    const qint64 empty = addRequest(1);
    openRequests(request, [&](purchasing::TfrmPozadavky &form) {
        purchasing::RequestPrint print(*context);
        // Filled by the same object that prints, which allows the rows to be compared field by
        // field before they become a PDF.
        core::data::MemDataset rows(u"PozadR"_s);
        print.fill(rows, request);
        // A missing price means that it is not compared; in this list only the M2 row has its
        // price checked.
        const struct
        {
            int position;
            QString material;
            std::optional<QString> price;
        } expected[] = {{1, u"M2"_s, u"12.3456"_s}, {2, u"M1"_s, std::nullopt}, {3, u"TXT3"_s, {}}};
        rows.first();
        for (const auto &row : expected) {
            SCOPED_TRACE(row.position);
            ASSERT_FALSE(rows.eof());
            EXPECT_EQ(rows[u"Por"_s].asInt(), row.position);
            EXPECT_EQ(rows[u"KodMat"_s].asString(), row.material);
            EXPECT_EQ(rows[u"Zkratka"_s].asString(), u"Ložiska lisu"_s);
            if (row.price)
                EXPECT_EQ(rows[u"Cena"_s].asMoney(), core::services::Money::fromString(*row.price));
            rows.next();
        }
        EXPECT_TRUE(rows.eof());
        // The answer of print tells whether there was something to print.
        EXPECT_FALSE(print.print(empty)) << "a request without rows prints nothing";
        // A file left by an earlier print would satisfy the exists check below, so it is removed
        // first.
        QFile::remove(printFile);
        ASSERT_TRUE(form.printButton()->isEnabled());
        auto *item = form.findChild<QAction *>(u"Objednvka1"_s);
        ASSERT_TRUE(item);
        item->trigger();
        ASSERT_TRUE(QFile::exists(printFile));
        // TxtPred was stored as the HTML that QTextDocument writes, which begins with a DOCTYPE.
        // The print has to show the words and none of that markup.
        const QString words = reportingtest::PdfText(printFile).words();
        EXPECT_TRUE(words.contains(u"Dodejte do pátku"_s)) << words.toStdString();
        EXPECT_FALSE(words.contains(u"DOCTYPE"_s)) << "the text, not its markup";
    });
}

TEST_P(RequestTest, OnlyTheIssuerByCodeChangesAnUntouchedRequest)
{
    // Same full name, another user: the code decides.
    const qint64 theirs = addRequest(2);
    // An old row without the code falls back to the stored name.
    const qint64 old = addRequest(1);
    // addRequest writes a code in any case, so the older kind of row is made by emptying it
    // afterwards.
    db().exec(u"UPDATE PozadH SET KdoVystKodUis = NULL WHERE CisPozad = ?"_s, {old});
    openRequests(theirs, [&](purchasing::TfrmPozadavky &form) {
        prompt.queueAnswer(Answer::Yes);
        prompt.clear();
        form.stateBox(State::Processed)->click();
        EXPECT_EQ(prompt.lastText(), u"Nelze! Požadavek jste nevystavil."_s);
        EXPECT_FALSE(field(u"PozadH"_s, u"Zpracovano"_s, theirs).toBool());
        // The click has already toggled the box on the screen; after the refusal it has to show
        // the stored state again.
        EXPECT_FALSE(form.stateBox(State::Processed)->isChecked());
        // The second request carries the same full name but no code. Here the name decides, and it
        // is the logged user's, so the same click is accepted.
        ASSERT_TRUE(requests().locate(u"CisPozad"_s, {old}));
        prompt.queueAnswer(Answer::Yes);
        form.stateBox(State::Processed)->click();
        EXPECT_TRUE(field(u"PozadH"_s, u"Zpracovano"_s, old).toBool());
    });
}

TEST_P(RequestTest, TheFinishedStateIsCancelledDespiteTheFinishedGuard)
{
    // Finished, and issued by user 2: neither the guard on finished requests nor the foreign
    // issuer may stop the one click that takes the finished mark back. It is removed from the
    // header and from the row.
    const qint64 request = addRequest(2, {{u"JeUkonceno"_s, true}});
    addRow(request, 1, u"M1"_s, {{u"JeUkonceno"_s, true}});
    openRequests(request, [&](purchasing::TfrmPozadavky &form) {
        prompt.queueAnswer(Answer::Yes);
        form.stateBox(State::Finished)->click();
        EXPECT_FALSE(field(u"PozadH"_s, u"JeUkonceno"_s, request).toBool());
        EXPECT_FALSE(field(u"PozadR"_s, u"JeUkonceno"_s, request, 1).toBool());
    });
}

TEST_P(RequestTest, TheHeadersExpectedDateOverwritesAndClearsEveryRow)
{
    // Row 1 has a date of its own and row 2 has none. After the header's date is set both carry 20
    // May, so a row's own date gives way and is not kept.
    const qint64 request = addRequest(1);
    addRow(request, 1, u"M1"_s, {{u"PredpokladTermin"_s, QDate(2025, 6, 30)}});
    addRow(request, 2, u"M2"_s);
    openRequests(request, [&](purchasing::TfrmPozadavky &form) {
        form.setExpectedDate(QDate(2025, 5, 20));
        for (int position : {1, 2})
            EXPECT_EQ(field(u"PozadR"_s, u"PredpokladTermin"_s, request, position).toDate(),
                      QDate(2025, 5, 20));
        EXPECT_EQ(field(u"PozadH"_s, u"PredpokladTermin"_s, request).toDate(), QDate(2025, 5, 20));
        // A default QDate is invalid and means "no date": the stored fields become NULL, on the
        // header and in the rows alike.
        form.setExpectedDate({});
        EXPECT_EQ(db().scalar(u"SELECT COUNT(*) FROM PozadR WHERE PredpokladTermin IS NOT NULL"_s)
                      .toInt(),
                  0);
        EXPECT_TRUE(field(u"PozadH"_s, u"PredpokladTermin"_s, request).isNull());
    });
}

TEST_P(RequestTest, ARepairRequestWithoutAMachineIsNotSaved)
{
    openRegisterFromMenu(u"Poadavky1"_s, [&](QWidget &) {
        // The record is filled through the dataset and not in the form's edits, since the check
        // sits on posting.
        requests().append();
        requests()[u"TypObj"_s] = u"OPR"_s;
        requests()[u"TypOperace"_s] = u"X"_s;
        prompt.clear();
        // The message alone would not keep the record out; posting has to be broken off by an
        // exception.
        EXPECT_ANY_THROW(requests().post());
        EXPECT_EQ(prompt.lastText(), u"Zadejte Stroj!"_s);
        // After the failed post the dataset is still in insert, so the record is dropped before
        // the register closes.
        requests().cancel();
        EXPECT_EQ(count(u"PozadH"_s), 0);
    });
}

// "Vytvořit objednávku" as the user meets it: the series choice, the
// question, the partner register, then the order in one go.
TEST_P(RequestTest, ARequestBecomesOneOrderWithItsRowsDocumentsAndProcessedMark)
{
    // The header has a term of its own, 1 February, besides the dates of the rows. It must not
    // turn up in the order's rows, whose dates are checked below.
    const qint64 request = addRequest(
        1, {{u"Zkratka"_s, u"Ložiska lisu"_s}, {u"Termin"_s, QDateTime(QDate(2025, 2, 1), {})}});
    // This row has an expected date and the next one only its term. The order row takes the
    // expected date if there is one, 3 March, and otherwise the term, 4 April.
    addRow(request, 1, u"M1"_s, {{u"Mnozstvi"_s, 4.0}, {u"PredpokladTermin"_s, QDate(2025, 3, 3)}});
    addRow(request, 2, u"TXT2"_s,
           {{u"NazevMat"_s, u"Těsnění dle výkresu"_s},
            {u"JeNeskl"_s, true},
            {u"Termin"_s, QDateTime(QDate(2025, 4, 4), {})}});
    insertRow(u"DokumentyPozad"_s,
              {{u"CisPozad"_s, request},
               {u"FileName"_s, u"vykres.pdf"_s},
               {u"FilePath"_s, u"/data/vykres.pdf"_s}});
    openRequests(request, [&](purchasing::TfrmPozadavky &form) {
        whenSeriesChoiceShows([this](purchasing::TfrmVyberRadyObj &dialog) {
            ASSERT_TRUE(dialog.choice().series().locate(u"ID"_s, {issuing}));
            // Two windows follow each other. The handler for the partner register is registered
            // inside the first handler, just before OK, because the register opens after the
            // series has been chosen.
            whenModalShows([this](QWidget &partners) {
                ASSERT_TRUE(module<core::modules::TDM2>().fftPartneri.locate(u"Kod"_s, {supplier}));
                QMetaObject::invokeMethod(&partners, "accept");
            });
            dialog.okButton()->click();
        });
        prompt.queueAnswer(Answer::Yes);
        prompt.clear();
        form.orderButton()->click();
        // A failed conversion shows its reason in the prompt, so that text is printed with the
        // failure.
        ASSERT_EQ(count(u"ObjH"_s), 1) << prompt.lastText().toStdString();
        EXPECT_TRUE(prompt.lastText().startsWith(u"Objednávka dle požadavku č. "_s
                                                 + QString::number(request) + u" do řady "_s))
            << prompt.lastText().toStdString();
        QSqlQuery order =
            db().exec(u"SELECT CisObj, CisPozad, Partner, Zkratka, IDradyObj, DatVyst FROM ObjH"_s);
        ASSERT_TRUE(order.next());
        const qint64 number = order.value(0).toLongLong();
        EXPECT_EQ(order.value(1).toLongLong(), request);
        EXPECT_EQ(order.value(2).toInt(), supplier);
        EXPECT_EQ(order.value(3).toString(), u"Ložiska lisu"_s);
        EXPECT_EQ(order.value(4).toInt(), issuing);
        EXPECT_TRUE(field(u"PozadH"_s, u"Zpracovano"_s, request).toBool());
        // The processed mark is dated with the order's own issue date, so the two papers agree.
        EXPECT_EQ(field(u"PozadH"_s, u"ZpracovanoDate"_s, request).toDateTime(),
                  order.value(5).toDateTime());
        QSqlQuery rows = db().exec(
            u"SELECT KodMat, Mnozstvi, Termin, JeNeskl, NazevMat FROM ObjR WHERE CisObj = ? "
            "ORDER BY Por"_s,
            {number});
        ASSERT_TRUE(rows.next());
        EXPECT_EQ(rows.value(0).toString(), u"M1"_s);
        EXPECT_DOUBLE_EQ(rows.value(1).toDouble(), 4.0);
        EXPECT_EQ(rows.value(2).toDate(), QDate(2025, 3, 3)) << "the expected date first";
        ASSERT_TRUE(rows.next());
        EXPECT_EQ(rows.value(0).toString(), u"TXT2"_s);
        EXPECT_EQ(rows.value(2).toDate(), QDate(2025, 4, 4));
        EXPECT_TRUE(rows.value(3).toBool());
        EXPECT_EQ(rows.value(4).toString(), u"Těsnění dle výkresu"_s);
        EXPECT_FALSE(rows.next());
        // The order gets its own document row with the same path; the file itself is not needed,
        // as the path here names none that exists.
        EXPECT_EQ(db().scalar(u"SELECT FilePath FROM DokumentyObj WHERE CisObj = ?"_s, {number})
                      .toString(),
                  u"/data/vykres.pdf"_s);

        // A second try names the order and makes nothing.
        prompt.clear();
        // No modal handler is queued this time: the refusal has to come before the series choice
        // opens.
        form.orderButton()->click();
        EXPECT_TRUE(prompt.lastText().startsWith(
            u"Na tento požadavek je již vystavena objednávka č."_s + QString::number(number)))
            << prompt.lastText().toStdString();
        EXPECT_EQ(count(u"ObjH"_s), 1);
    });
}

// Failures part-way leave nothing: neither the order, its number, nor the
// request's processed mark.
TEST_P(RequestTest, AConversionThatFailsPartWayLeavesNothing)
{
    // The conversion is called without the form. It still needs a chosen series, so the choice is
    // made on the fixture's shell values first.
    purchasing::orders::OrderContext values(context->shellValues);
    purchasing::orders::OrderSeriesChoice choice(obj(), values, prompt, 1, false);
    ASSERT_TRUE(choice.takeSeries(issuing));
    // The next number of the series before the attempts. It is compared after each one, since a
    // failed order must not use up a number.
    const QVariant counter =
        db().scalar(u"SELECT DalsiIntCis FROM RadyObj WHERE ID = ?"_s, {issuing});
    struct Case
    {
        const char *name;
        QString material;
        bool failRows;
    };
    // The two failures strike at different depths. With an unknown material the first row, M2, is
    // good and the second stops the work; with the thrown error the materials are fine and the
    // first post of an order row breaks off.
    const Case cases[] = {
        {"a material the catalogue does not know", u"NEZNAMY"_s, false},
        {"a failure after the header was written", u"M1"_s, true},
    };
    for (const Case &c : cases) {
        SCOPED_TRACE(c.name);
        const qint64 request = addRequest(1);
        addRow(request, 1, u"M2"_s);
        addRow(request, 2, c.material);
        // Declared outside the condition so that the handler stays attached while make runs, and
        // inside the loop body so that it does not carry over to another pass.
        core::data::Subscription failing;
        if (c.failRows)
            failing = obj().fftObjR.events.beforePost.attach(
                [](core::data::Dataset &) { throw core::data::DatasetError(u"injected"_s); });
        purchasing::requests::RequestToOrder conversion(obj(), prompt);
        // The error has to reach the caller after the undoing. Header, rows, processed mark and
        // series counter are then compared with the state before.
        EXPECT_THROW(conversion.make(request, supplier), core::data::DatasetError);
        EXPECT_EQ(count(u"ObjH"_s), 0);
        EXPECT_EQ(count(u"ObjR"_s), 0);
        EXPECT_FALSE(field(u"PozadH"_s, u"Zpracovano"_s, request).toBool());
        EXPECT_EQ(db().scalar(u"SELECT DalsiIntCis FROM RadyObj WHERE ID = ?"_s, {issuing}),
                  counter);
    }
}

TEST_P(RequestTest, ARequestBecomesOneEnquiryPerPartner)
{
    // The cost centre is expected again on the enquiry, as part of what the header hands over.
    const qint64 request = addRequest(1, {{u"NaklStred"_s, u"100"_s}});
    addRow(request, 1, u"M1"_s, {{u"Mnozstvi"_s, 5.0}});
    addRow(request, 2, u"TXT2"_s, {{u"NazevMat"_s, u"Výkres"_s}});
    insertRow(u"DokumentyPozad"_s,
              {{u"CisPozad"_s, request},
               {u"FileName"_s, u"vykres.pdf"_s},
               {u"FilePath"_s, u"/data/vykres.pdf"_s}});
    openRequests(request, [&](purchasing::TfrmPozadavky &form) {
        // The first attempt makes the enquiry, the second chooses the same partner for the same
        // request and is refused. The count is therefore 1 after both.
        for (int attempt : {1, 2}) {
            SCOPED_TRACE(attempt);
            whenModalShows([this](QWidget &partners) {
                ASSERT_TRUE(module<core::modules::TDM2>().fftPartneri.locate(u"Kod"_s, {supplier}));
                QMetaObject::invokeMethod(&partners, "accept");
            });
            prompt.queueAnswer(Answer::Yes);
            prompt.clear();
            form.enquiryButton()->click();
            // A new enquiry is shown in its register, which is closed so that the next attempt
            // starts from the request again. If no register came, there is nothing to close.
            if (QWidget *enquiries = window->windowHost().openRegister(u"TfrmPoptavky"_s))
                enquiries->close();
            EXPECT_EQ(count(u"PoptH"_s), 1);
        }
        EXPECT_EQ(prompt.lastText(), u"Duplicitní poptávka Partner - Požadavek!"_s);
        QSqlQuery enquiry = db().exec(u"SELECT CisPopt, Partner, CisPozad, NaklStred, DatVyst "
                                      "FROM PoptH"_s);
        ASSERT_TRUE(enquiry.next());
        EXPECT_EQ(enquiry.value(1).toInt(), supplier);
        EXPECT_EQ(enquiry.value(2).toLongLong(), request);
        EXPECT_EQ(enquiry.value(3).toString(), u"100"_s);
        // Both rows are taken over, the catalogue material and the text row alike.
        EXPECT_EQ(db().scalar(u"SELECT COUNT(*) FROM PoptR WHERE CisPopt = ?"_s, {enquiry.value(0)})
                      .toInt(),
                  2);
        EXPECT_EQ(count(u"DokumentyPopt"_s), 1);
        EXPECT_TRUE(field(u"PozadH"_s, u"Zpracovano"_s, request).toBool());
        EXPECT_EQ(field(u"PozadH"_s, u"ZpracovanoDate"_s, request).toDateTime(),
                  enquiry.value(4).toDateTime());
    });
}

// The multi-partner installation asks how many partners: 1 to 5 slots of
// the placeholder partner in one enquiry, anything else makes nothing.
TEST_P(RequestTest, TheMultiPartnerInstallationMakesOneEnquiryWithPartnerSlots)
{
    // Set before the register is opened, so that the form starts as that installation's.
    beInstallation(u"Purchasing/MultiPartnerInstallation"_s);
    // The placeholder partner is recognised by its KodABRA, "partner", and not by its name.
    insertRow(u"Partneri"_s, {{u"Nazev"_s, u"Zástupce"_s}, {u"KodABRA"_s, u"partner"_s}});
    const qint64 request = addRequest(1);
    addRow(request, 1, u"M1"_s);
    addRow(request, 2, u"M2"_s);
    struct Case
    {
        const char *name;
        std::optional<QString> typed;
        int enquiries;
        QString message;
    };
    // The valid number comes last, as the enquiry it makes stays in the table and the cases before
    // it expect none. Too many partners is the one wrong input with a message of its own; the
    // others end without a text to compare.
    const Case cases[] = {
        {"cancelled", std::nullopt, 0, {}}, {"not a whole number", u"dva"_s, 0, {}},
        {"below one", u"0"_s, 0, {}},       {"above five", u"6"_s, 0, u"MAX je 5 dopytov!"_s},
        {"three", u"3"_s, 1, {}},
    };
    openRequests(request, [&](purchasing::TfrmPozadavky &form) {
        for (const Case &c : cases) {
            SCOPED_TRACE(c.name);
            prompt.clear();
            prompt.queueInput(c.typed);
            prompt.queueAnswer(Answer::Yes);
            form.enquiryButton()->click();
            if (QWidget *enquiries = window->windowHost().openRegister(u"TfrmPoptavky"_s))
                enquiries->close();
            EXPECT_EQ(count(u"PoptH"_s), c.enquiries);
            if (!c.message.isEmpty()) {
                EXPECT_EQ(prompt.lastText(), c.message);
            }
        }
    });
    QSqlQuery slots = db().exec(u"SELECT PocetPartner, Partner1, Partner2, Partner3, "
                                "NazevPartner3, Partner4 FROM PoptH"_s);
    ASSERT_TRUE(slots.next());
    // The placeholders count down from 999999: slot 1 has 999999, slot 2 has 999998, slot 3 has
    // 999997. The fourth slot was not asked for and stays empty, stored as NULL or 0.
    EXPECT_EQ(slots.value(0).toInt(), 3);
    EXPECT_EQ(slots.value(1).toInt(), 999999);
    EXPECT_EQ(slots.value(2).toInt(), 999998);
    EXPECT_EQ(slots.value(3).toInt(), 999997);
    EXPECT_EQ(slots.value(4).toString(), u"Partner3"_s);
    EXPECT_TRUE(slots.value(5).isNull() || slots.value(5).toInt() == 0);
    // Sorting the codes downwards gives the order of the slots. Each of the three slots has its
    // own copy of the request's two rows, 6 in total.
    QSqlQuery rows = db().exec(u"SELECT Partner, COUNT(*) FROM PoptR GROUP BY Partner "
                               "ORDER BY Partner DESC"_s);
    for (int code : {999999, 999998, 999997}) {
        ASSERT_TRUE(rows.next());
        EXPECT_EQ(rows.value(0).toInt(), code);
        EXPECT_EQ(rows.value(1).toInt(), 2);
    }
    EXPECT_FALSE(rows.next());
}

TEST_P(RequestTest, TheLineRegisterJumpsToTheFirstRowOfTheLinesMaterial)
{
    // A request with the same material as its first row. A search by material alone could stop
    // here instead of in the request the line belongs to.
    const qint64 other = addRequest(1);
    addRow(other, 1, u"M1"_s);
    const qint64 request = addRequest(1);
    addRow(request, 1, u"M2"_s);
    addRow(request, 2, u"M1"_s);
    addRow(request, 3, u"M1"_s);
    openRegisterFromMenu(u"Evidencedkpoadavk1"_s, [&](QWidget &shown) {
        auto *lines = qobject_cast<purchasing::TfrmEvidPozadR *>(&shown);
        ASSERT_TRUE(lines);
        core::data::TableDataset &all = obj().fftPozadRAll;
        // The register stands on row 3, M1, and the jump ends on row 2, the first M1 of that
        // request: the material is looked for, not the position.
        ASSERT_TRUE(all.locate(u"CisPozad;Por"_s, {request, 3}));
        lines->requestButton()->click();
        // A QPointer turns null if the form is deleted, so it does not dangle after the form has
        // been closed.
        QPointer<QWidget> requestsForm = window->windowHost().openRegister(u"TfrmPozadavky"_s);
        ASSERT_TRUE(requestsForm);
        EXPECT_EQ(requests()[u"CisPozad"_s].asLargeInt(), request);
        EXPECT_EQ(obj().fftPozadR[u"Por"_s].asInt(), 2);
        requestsForm->close();
    });
}

// Stands right behind the suite it belongs to; the suites below are instantiated on their own.
VELMARIS_INSTANTIATE_BACKENDS(RequestTest);

// Enquiries of cost centre 100 to the supplier; the series of that centre
// offered by their amount ranges.
class EnquiryOrderTest : public RequestTest
{
protected:
    void SetUp() override
    {
        RequestTest::SetUp();
        // A skip in the fixtures below is not passed on by itself, so it is asked for again at
        // this level.
        if (IsSkipped() || HasFatalFailure())
            return;
        // The enquiry's 1234.50 lies in the first range as numbers, in the
        // second one only as text; the third one is another centre's.
        small = addOrderSeries(u"Do dvou tisíc"_s);
        large = addOrderSeries(u"Nad dva tisíce"_s);
        other = addOrderSeries(u"Jiné středisko"_s);
        setRange(small, u"100"_s, u"200"_s, u"2000"_s);
        setRange(large, u"100"_s, u"2000"_s, u"9000"_s);
        // The amount would fit into 0 to 9000 too, so this series is kept out by its cost centre
        // alone.
        setRange(other, u"200"_s, u"0"_s, u"9000"_s);
    }

    // Gives a series its cost centre and its amount range. The limits are typed as plain amounts
    // and stored in the form Money uses for the database, the same as the offers they are compared
    // with.
    void setRange(int series, const QString &centre, const QString &min, const QString &max)
    {
        using core::services::Money;
        db().exec(u"UPDATE RadyObj SET Stredisko = ?, MinKc = ?, MaxKc = ? WHERE ID = ?"_s,
                  {centre, Money::fromString(min).toSqlValue(), Money::fromString(max).toSqlValue(),
                   series});
    }

    // Stores an enquiry and answers its number. Partner and Zkratka are written last and replace
    // what "more" holds, so tests with another partner or an empty short name update the row
    // afterwards; the cost centre is 100 only when "more" does not name one.
    qint64 addEnquiry(const QVariantMap &more = {})
    {
        QVariantMap values = more;
        values.insert(u"Partner"_s, supplier);
        if (!values.contains(u"NaklStred"_s))
            values.insert(u"NaklStred"_s, u"100"_s);
        values.insert(u"Zkratka"_s, u"Ložiska"_s);
        insertRow(u"PoptH"_s, values);
        return db().scalar(u"SELECT MAX(CisPopt) FROM PoptH"_s).toLongLong();
    }

    // Adds a row with its offered unit price. Name, supplier's code, term and partner are left
    // out, so tests that depend on them set them with SQL.
    void addEnquiryRow(qint64 enquiry, int position, const QString &material, double quantity,
                       const QString &price)
    {
        insertRow(u"PoptR"_s,
                  {{u"CisPopt"_s, enquiry},
                   {u"Por"_s, position},
                   {u"KodMat"_s, material},
                   {u"Mnozstvi"_s, quantity},
                   {u"NabCenaKc"_s, core::services::Money::fromString(price).toSqlValue()}});
    }

    void openEnquiries(qint64 enquiry, std::function<void(purchasing::TfrmPoptavky &)> check)
    {
        openRegisterFromMenu(u"Poptvky1"_s, [&](QWidget &shown) {
            auto *form = qobject_cast<purchasing::TfrmPoptavky *>(&shown);
            ASSERT_TRUE(form);
            // As with the requests, the check runs only when the form's dataset stands on the
            // wanted enquiry.
            ASSERT_TRUE(obj().fftPoptH.locate(u"CisPopt"_s, {enquiry}));
            check(*form);
        });
    }

    // IDs of the three series made in SetUp.
    int small = 0;
    int large = 0;
    int other = 0;
};

TEST_P(EnquiryOrderTest, TheListShowsFinishedEnquiriesOnLimeTheOthersOnYellowAndSortsAscending)
{
    // The numbers of the requests run against those of the enquiries: the older enquiry belongs to
    // request 7, the later one to 3. Sorting by request therefore puts the finished enquiry first,
    // which the order of entry would not do.
    const qint64 open = addEnquiry({{u"CisPozad"_s, 7}});
    const qint64 finished = addEnquiry({{u"JeKon"_s, true}, {u"CisPozad"_s, 3}});
    openEnquiries(open, [&](purchasing::TfrmPoptavky &form) {
        core::data::TableDataset &list = obj().fftPoptH;
        ui::forms::DatasetGrid &grid = *form.masterGrid();
        for (const auto &[enquiry, background] :
             {std::pair{open, QColor(255, 255, 0)}, std::pair{finished, QColor(0, 255, 0)}}) {
            int row = 0;
            // Searched by number, because the row in the grid depends on the sorting. An enquiry
            // that is not listed ends in an invalid index and fails the colour checks.
            while (row < list.recordCount()
                   && list.valueAt(row, list[u"CisPopt"_s].index()).toLongLong() != enquiry)
                ++row;
            const QModelIndex cell = grid.model()->index(row, 0);
            EXPECT_EQ(cell.data(Qt::BackgroundRole), QVariant(background)) << enquiry;
            EXPECT_EQ(cell.data(Qt::ForegroundRole), QVariant(QColor(Qt::black)));
        }
        // The request's number sorts by its index, and stays ascending.
        for (int click = 0; click < 2; ++click) {
            // Clicked twice, since a second click on the same title must not turn the order round.
            Q_EMIT grid.titleClicked(grid.columns().indexOfField(u"CisPozad"_s));
            EXPECT_EQ(list.indexName(), u"byCisPozad"_s);
            list.first();
            EXPECT_EQ(list[u"CisPopt"_s].asLargeInt(), finished);
        }
        // The enquiry's own number has no index of its own name here; its title leads back to the
        // default order.
        Q_EMIT grid.titleClicked(grid.columns().indexOfField(u"CisPopt"_s));
        EXPECT_EQ(list.indexName(), u"byDefault"_s);
    });
}

// 2 × 10.50 is 21.0000 and 3 × 1.3333 is 3.9999, together 24.9999. Rounded to cents anywhere on
// the way, the sum would come out as 25.00.
TEST_P(EnquiryOrderTest, TheOfferIsSummedAtFourDecimalsAndAnEmptyEnquiryIsZero)
{
    const qint64 enquiry = addEnquiry();
    addEnquiryRow(enquiry, 1, u"M1"_s, 2, u"10.50"_s);
    addEnquiryRow(enquiry, 2, u"M2"_s, 3, u"1.3333"_s);
    openEnquiries(enquiry, [&](purchasing::TfrmPoptavky &form) {
        form.recalculate();
        EXPECT_EQ(obj().fftPoptH[u"KcNab"_s].asMoney(),
                  core::services::Money::fromString(u"24.9999"_s));
        core::data::TableDataset &rows = obj().fftPoptR;
        prompt.queueAnswer(Answer::Yes);
        // Row 2 goes first and then the one left, each after its own Yes. The header's offer has
        // to follow without another call to recalculate, down to zero when no row remains.
        ASSERT_TRUE(rows.locate(u"Por"_s, {2}));
        rows.remove();
        prompt.queueAnswer(Answer::Yes);
        rows.remove();
        EXPECT_EQ(obj().fftPoptH[u"KcNab"_s].asMoney(), core::services::Money());
    });
}

TEST_P(EnquiryOrderTest, AClosedOrderedEnquiryIsCopiedOpenWithItsRowsDocumentsAndTheChosenPartner)
{
    insertRow(u"Partneri"_s, {{u"Nazev"_s, u"Druhý dodavatel"_s}});
    const int second = db().scalar(u"SELECT MAX(Kod) FROM Partneri"_s).toInt();
    const qint64 request = addRequest(1);
    const QDateTime day(QDate(2025, 2, 3), QTime(0, 0));
    // The source has the closing, the order link, the answer date, a foreign issuer and an old
    // issue date all filled, so that a field copied by mistake shows in the new header.
    const qint64 source = addEnquiry({{u"CisPozad"_s, request},
                                      {u"JeKon"_s, true},
                                      {u"DatKon"_s, day},
                                      {u"CisObj"_s, 77},
                                      {u"DoKdyOdp"_s, day},
                                      {u"KdoVyst"_s, u"Někdo jiný"_s},
                                      {u"DatVyst"_s, day}});
    addEnquiryRow(source, 1, u"M1"_s, 2, u"10.50"_s);
    addEnquiryRow(source, 2, u"M2"_s, 3, u"1.3333"_s);
    // Sets a term on the source rows, which the copy must leave empty.
    db().exec(u"UPDATE PoptR SET Termin = ? WHERE CisPopt = ?"_s, {day, source});
    insertRow(
        u"DokumentyPopt"_s,
        {{u"CisPopt"_s, source}, {u"FileName"_s, u"web"_s}, {u"FilePath"_s, u"https://a.cz"_s}});
    openEnquiries(source, [&](purchasing::TfrmPoptavky &form) {
        // Cancelling the partner choice makes nothing.
        prompt.queueAnswer(Answer::Yes);
        // The question is agreed to but the partner register is left without a choice, so no copy
        // may appear.
        whenModalShows([](QWidget &partners) { QMetaObject::invokeMethod(&partners, "reject"); });
        form.copyButton()->click();
        EXPECT_EQ(count(u"PoptH"_s), 1);
        prompt.queueAnswer(Answer::Yes);
        whenModalShows([&](QWidget &partners) {
            ASSERT_TRUE(module<core::modules::TDM2>().fftPartneri.locate(u"Kod"_s, {second}));
            QMetaObject::invokeMethod(&partners, "accept");
        });
        form.copyButton()->click();
        EXPECT_EQ(prompt.lastText(), u"Hotovo."_s);
    });
    const qint64 copy = db().scalar(u"SELECT MAX(CisPopt) FROM PoptH"_s).toLongLong();
    // Had the copying made nothing, the highest number would be the source itself, and the checks
    // below would look at the wrong row.
    ASSERT_NE(copy, source);
    QSqlQuery header = db().exec(u"SELECT Partner, CisPozad, JeKon, DatKon, CisObj, DoKdyOdp, "
                                 "KdoVyst, DatVyst, Zkratka FROM PoptH WHERE CisPopt = ?"_s,
                                 {copy});
    ASSERT_TRUE(header.next());
    // What the header keeps is the request and the short name. The partner is the chosen one,
    // closing, order and answer date are empty, the issuer is the logged user and the issue date
    // is the clock's day at midnight.
    EXPECT_EQ(header.value(0).toInt(), second);
    EXPECT_EQ(header.value(1).toLongLong(), request);
    EXPECT_FALSE(header.value(2).toBool());
    EXPECT_TRUE(header.value(3).isNull());
    EXPECT_TRUE(header.value(4).isNull() || header.value(4).toInt() == 0);
    EXPECT_TRUE(header.value(5).isNull());
    EXPECT_EQ(header.value(6).toString(), u"Jana Správcová"_s);
    EXPECT_EQ(header.value(7).toDateTime(), QDateTime(clock.now().date(), QTime(0, 0)));
    EXPECT_EQ(header.value(8).toString(), u"Ložiska"_s);
    QSqlQuery rows = db().exec(
        u"SELECT Por, KodMat, NabCenaKc, Termin FROM PoptR WHERE CisPopt = ? ORDER BY Por"_s,
        {copy});
    // Positions, materials and prices are kept row by row, 1.3333 with its four decimals, while
    // the term is dropped.
    for (const auto &[position, material, price] :
         {std::tuple{1, u"M1"_s, u"10.50"_s}, {2, u"M2"_s, u"1.3333"_s}}) {
        SCOPED_TRACE(position);
        ASSERT_TRUE(rows.next());
        EXPECT_EQ(rows.value(0).toInt(), position);
        EXPECT_EQ(rows.value(1).toString(), material);
        EXPECT_EQ(core::services::Money::fromSqlValue(rows.value(2)),
                  core::services::Money::fromString(price));
        EXPECT_TRUE(rows.value(3).isNull());
    }
    EXPECT_FALSE(rows.next());
    EXPECT_EQ(
        db().scalar(u"SELECT FilePath FROM DokumentyPopt WHERE CisPopt = ?"_s, {copy}).toString(),
        u"https://a.cz"_s);
}

TEST_P(EnquiryOrderTest, AnEnquiryBecomesAnOrderOfTheSeriesWhoseRangeHoldsItsOfferAsANumber)
{
    const qint64 request = addRequest(1);
    const qint64 enquiry = addEnquiry({{u"CisPozad"_s, request}});
    // A second enquiry of the same request, without rows. It is there for the question whether the
    // request's other enquiries are to be closed as well.
    const qint64 sibling = addEnquiry({{u"CisPozad"_s, request}});
    addEnquiryRow(enquiry, 1, u"M1"_s, 1, u"1234.50"_s);
    insertRow(u"DokumentyPopt"_s,
              {{u"CisPopt"_s, enquiry},
               {u"FileName"_s, u"nabidka.pdf"_s},
               {u"FilePath"_s, u"/data/nabidka.pdf"_s}});
    openEnquiries(enquiry, [&](purchasing::TfrmPoptavky &form) {
        // One series fits: taken without the choice showing.
        prompt.queueAnswer(Answer::Yes);
        // Two questions follow each other, the order itself and the closing of the other enquiry,
        // so two answers are queued.
        prompt.queueAnswer(Answer::Yes);
        prompt.clear();
        form.orderButton()->click();
        ASSERT_EQ(count(u"ObjH"_s), 1) << prompt.texts().join(u" | "_s).toStdString();
        QSqlQuery order = db().exec(
            u"SELECT CisObj, IDradyObj, CisPopt, CisPozad, Partner, NaklStred FROM ObjH"_s);
        ASSERT_TRUE(order.next());
        // 1234.50 lies between 200 and 2000 of centre 100. The order has to get that series
        // although nobody chose it.
        EXPECT_EQ(order.value(1).toInt(), small);
        EXPECT_EQ(order.value(2).toLongLong(), enquiry);
        EXPECT_EQ(order.value(3).toLongLong(), request);
        EXPECT_EQ(order.value(4).toInt(), supplier);
        EXPECT_EQ(order.value(5).toString(), u"100"_s);
        const qint64 number = order.value(0).toLongLong();
        // The offered price goes over into the order's row unchanged.
        EXPECT_EQ(core::services::Money::fromSqlValue(
                      db().scalar(u"SELECT NabCenaKc FROM ObjR WHERE CisObj = ?"_s, {number})),
                  core::services::Money::fromString(u"1234.50"_s));
        EXPECT_EQ(count(u"DokumentyObj"_s), 1);
        EXPECT_TRUE(
            db().scalar(u"SELECT JeKon FROM PoptH WHERE CisPopt = ?"_s, {enquiry}).toBool());
        // The link goes both ways: the order holds the enquiry's number and the closed enquiry
        // holds the order's.
        EXPECT_EQ(
            db().scalar(u"SELECT CisObj FROM PoptH WHERE CisPopt = ?"_s, {enquiry}).toLongLong(),
            number);
        EXPECT_TRUE(db().scalar(u"SELECT JeKon FROM PoptH WHERE CisPopt = ?"_s, {sibling}).toBool())
            << "the other enquiry of the request closed on Yes";
        EXPECT_TRUE(prompt.lastText().startsWith(u"Objednávka dle poptávky č. "_s
                                                 + QString::number(enquiry)))
            << prompt.lastText().toStdString();
    });
}

TEST_P(EnquiryOrderTest, AnEnquiryThatCannotBeOrderedCreatesNothing)
{
    struct Case
    {
        const char *name;
        QVariantMap header;
        QString message;
    };
    // Each case breaks one condition. An empty cost centre is a different refusal from a centre
    // such as 300 that has no series.
    const Case cases[] = {
        {"no cost centre", {{u"NaklStred"_s, QString()}}, u"Není zadané středisko!"_s},
        {"closed", {{u"JeKon"_s, true}}, u"Nelze! Poptávka je ukončena."_s},
        {"no series of its centre",
         {{u"NaklStred"_s, u"300"_s}},
         u"Žádná řada objednávek s daným nákl.střediskem!"_s},
    };
    for (const Case &c : cases) {
        SCOPED_TRACE(c.name);
        const qint64 enquiry = addEnquiry(c.header);
        // 500 lies in the first series' range, so the amount is never the reason for the refusal.
        addEnquiryRow(enquiry, 1, u"M1"_s, 1, u"500"_s);
        openEnquiries(enquiry, [&](purchasing::TfrmPoptavky &form) {
            prompt.clear();
            form.orderButton()->click();
            EXPECT_EQ(prompt.lastText(), c.message);
            EXPECT_EQ(count(u"ObjH"_s), 0);
        });
    }
}

TEST_P(EnquiryOrderTest, AnEnquiryClosedMeanwhileIsRefusedInsideTheConversion)
{
    const qint64 enquiry = addEnquiry();
    addEnquiryRow(enquiry, 1, u"M1"_s, 1, u"500"_s);
    purchasing::orders::OrderContext values(context->shellValues);
    // The series is taken while the enquiry is still open; closing it in the table afterwards
    // plays a second user who was faster.
    purchasing::orders::OrderSeriesChoice choice(obj(), values, prompt, 1, false);
    ASSERT_TRUE(choice.takeSeries(small));
    db().exec(u"UPDATE PoptH SET JeKon = ? WHERE CisPopt = ?"_s, {true, enquiry});
    purchasing::requests::OrderFromEnquiry conversion(obj(), prompt);
    // The conversion must look at the stored state again and not trust a check made before it. It
    // answers with an exception and leaves no order.
    EXPECT_THROW(conversion.make(enquiry, QDate(2025, 1, 3)), core::data::DatasetError);
    EXPECT_EQ(count(u"ObjH"_s), 0);
}

TEST_P(EnquiryOrderTest, TheOrderFormsEnquiryPickerTakesTheEnquiryIntoTheOrderAndClosesIt)
{
    // The enquiry is of centre 200 while the open series belongs to centre 100. On this way the
    // user has chosen both, so the difference does not stop the transfer.
    const qint64 enquiry = addEnquiry({{u"NaklStred"_s, u"200"_s}});
    addEnquiryRow(enquiry, 1, u"M2"_s, 3, u"12.50"_s);
    openOrders(small, [&](purchasing::TfrmObjednavky &form) {
        insertOrder(form);
        // The order exists before the picker is used. At the end there must still be one order, as
        // the enquiry goes into it and does not make another.
        ASSERT_EQ(count(u"ObjH"_s), 1);
        auto *picker = form.findChild<QToolButton *>(u"RxDBComboEdit3"_s);
        ASSERT_TRUE(picker);
        ASSERT_TRUE(picker->isEnabled());
        whenModalShows([&](QWidget &enquiries) {
            // The picker is the enquiry form itself, shown modally; accepting it takes the enquiry
            // its dataset stands on.
            ASSERT_TRUE(qobject_cast<purchasing::TfrmPoptavky *>(&enquiries));
            ASSERT_TRUE(obj().fftPoptH.locate(u"CisPopt"_s, {enquiry}));
            QMetaObject::invokeMethod(&enquiries, "accept");
        });
        prompt.queueAnswer(Answer::Yes);
        picker->click();
        // Read after the picker has closed, when the order's dataset must still stand on the order
        // being filled.
        const qint64 order = orders()[u"CisObj"_s].asLargeInt();
        EXPECT_EQ(db().scalar(u"SELECT CisPopt FROM ObjH WHERE CisObj = ?"_s, {order}).toLongLong(),
                  enquiry);
        EXPECT_EQ(db().scalar(u"SELECT KodMat FROM ObjR WHERE CisObj = ?"_s, {order}).toString(),
                  u"M2"_s);
        EXPECT_TRUE(
            db().scalar(u"SELECT JeKon FROM PoptH WHERE CisPopt = ?"_s, {enquiry}).toBool());
        EXPECT_EQ(count(u"ObjH"_s), 1);
    });
}

TEST(EnquiryBestOfferTest, EqualLowestTotalsAfterRoundingToCentsAreAllMarked)
{
    using purchasing::requests::EnquiryPartners;
    const auto money = [](const char *text) {
        return core::services::Money::fromString(QString::fromLatin1(text));
    };
    struct Case
    {
        const char *name;
        std::vector<core::services::Money> totals;
        std::vector<bool> best;
    };
    // 100.004 and 100.0049 both round to 100.00 and share the mark, 100.01 does not. 10.005 rounds
    // to the even cent, 10.00, and so equals 10.0. A total of 0 means that nothing was offered and
    // never wins; if there are only zeros, nobody is marked.
    const Case cases[] = {
        {"one lowest", {money("120"), money("99.99"), money("150")}, {false, true, false}},
        {"equal after rounding",
         {money("100.004"), money("100.0049"), money("100.01")},
         {true, true, false}},
        {"a half cent to the even cent", {money("10.005"), money("10.0")}, {true, true}},
        {"a slot without rows makes no offer",
         {money("0"), money("55"), money("55")},
         {false, true, true}},
        {"no offers", {money("0"), money("0")}, {false, false}},
    };
    for (const Case &c : cases) {
        SCOPED_TRACE(c.name);
        EXPECT_EQ(EnquiryPartners::bestOffers(c.totals), c.best);
    }
}

// The multi-partner installation: slots take real partners, a placeholder
// cannot be chosen, and the order goes to the chosen one with its rows only.
TEST_P(EnquiryOrderTest, ASideBySideEnquiryIsOrderedFromTheChosenPartnersRows)
{
    beInstallation(u"Purchasing/MultiPartnerInstallation"_s);
    insertRow(u"Partneri"_s, {{u"Nazev"_s, u"Druhý dodavatel"_s}});
    const int second = db().scalar(u"SELECT MAX(Kod) FROM Partneri"_s).toInt();
    // Two slots that still hold placeholders, each with a transport of its own, so the order can
    // show whose transport it took.
    const qint64 enquiry = addEnquiry({{u"PocetPartner"_s, 2},
                                       {u"Partner1"_s, 999999},
                                       {u"Partner2"_s, 999998},
                                       {u"NazevPartner1"_s, u"Partner1"_s},
                                       {u"NazevPartner2"_s, u"Partner2"_s},
                                       {u"DopravaP1"_s, u"LOD"_s},
                                       {u"DopravaP2"_s, u"AUTO"_s}});
    // addEnquiry always writes the supplier as the partner, so the placeholder of slot 1 is put in
    // afterwards.
    db().exec(u"UPDATE PoptH SET Partner = ? WHERE CisPopt = ?"_s, {999999, enquiry});
    // Slot 1 offers 2 × 300 = 600 and slot 2 offers 2 × 250 = 500 for the same material. The rows
    // belong to a slot by the partner code written into them.
    for (const auto &[slot, price] : {std::pair{999999, "300"}, std::pair{999998, "250"}}) {
        addEnquiryRow(enquiry, slot == 999999 ? 1 : 2, u"M1"_s, 2, QString::fromLatin1(price));
        db().exec(u"UPDATE PoptR SET Partner = ? WHERE CisPopt = ? AND Por = ?"_s,
                  {slot, enquiry, slot == 999999 ? 1 : 2});
    }
    openEnquiries(enquiry, [&](purchasing::TfrmPoptavky &form) {
        form.showPartners();
        ASSERT_TRUE(form.partnersPanel()->isVisibleTo(&form));
        for (int slot : {1, 2}) {
            SCOPED_TRACE(slot);
            ui::forms::DatasetGrid *grid = form.partnerGrid(slot);
            ASSERT_TRUE(grid);
            ASSERT_EQ(grid->model()->rowCount(), 1) << "each partner's own row side by side";
        }
        // The enquiry has two partners, so a third grid does not exist and null is returned.
        EXPECT_FALSE(form.partnerGrid(3));
        prompt.clear();
        // Slot 2 still holds a placeholder, which is no entry of the partner register, so a double
        // click on its grid may not make it the chosen partner.
        Q_EMIT form.partnerGrid(2)->rowDoubleClicked(0);
        EXPECT_EQ(prompt.lastText(), u"Nie je možné! Tento partner nie je zadaný v partneroch."_s);
        prompt.clear();
        // With no partner chosen, the order is refused with a hint how to choose one.
        form.orderButton()->click();
        EXPECT_EQ(prompt.lastText(), u"Vyberte partnera dvojklikom na jeho zoznam."_s);
        EXPECT_EQ(count(u"ObjH"_s), 0);

        whenModalShows([&](QWidget &partners) {
            ASSERT_TRUE(module<core::modules::TDM2>().fftPartneri.locate(u"Kod"_s, {second}));
            QMetaObject::invokeMethod(&partners, "accept");
        });
        // A real partner takes over the slot. The code changes in the header's slot field and in
        // that slot's rows as well; otherwise the rows would still belong to the placeholder and
        // leave the partner's grid.
        form.pickSlotPartner(2);
        EXPECT_EQ(db().scalar(u"SELECT Partner2 FROM PoptH WHERE CisPopt = ?"_s, {enquiry}).toInt(),
                  second);
        EXPECT_EQ(
            db().scalar(u"SELECT Partner FROM PoptR WHERE CisPopt = ? AND Por = 2"_s, {enquiry})
                .toInt(),
            second);
        // Built on the same module, so it reads the slots of the enquiry the form stands on.
        const auto slots = purchasing::requests::EnquiryPartners(obj(), prompt).slots();
        ASSERT_EQ(slots.size(), 2u);
        EXPECT_FALSE(slots[0].best);
        EXPECT_TRUE(slots[1].best) << "2 × 250 is the lower offer";
        prompt.queueAnswer(Answer::Yes);
        // Choosing a slot stores its partner as the partner of the whole enquiry, which the order
        // then uses.
        form.chooseSlot(2);
        EXPECT_EQ(db().scalar(u"SELECT Partner FROM PoptH WHERE CisPopt = ?"_s, {enquiry}).toInt(),
                  second);

        prompt.queueAnswer(Answer::Yes);
        form.orderButton()->click();
        ASSERT_EQ(count(u"ObjH"_s), 1) << prompt.texts().join(u" | "_s).toStdString();
        EXPECT_EQ(db().scalar(u"SELECT Partner FROM ObjH"_s).toInt(), second);
        EXPECT_EQ(db().scalar(u"SELECT Doprava FROM ObjH"_s).toString(), u"AUTO"_s)
            << "the chosen partner's transport";
        // One row of the two: the rows of partner 1 stay out of the order, and the price is that
        // of slot 2.
        EXPECT_EQ(count(u"ObjR"_s), 1);
        EXPECT_EQ(core::services::Money::fromSqlValue(db().scalar(u"SELECT NabCenaKc FROM ObjR"_s)),
                  core::services::Money::fromString(u"250"_s));
    });
}

TEST_P(EnquiryOrderTest, TxtAddsATextRowOnlyToAnEnquiryWithAPartner)
{
    const qint64 without = addEnquiry();
    // Stored with SQL, because the helper writes the supplier into any enquiry it makes.
    db().exec(u"UPDATE PoptH SET Partner = 0 WHERE CisPopt = ?"_s, {without});
    const qint64 enquiry = addEnquiry();
    addEnquiryRow(enquiry, 1, u"M1"_s, 2, u"10"_s);
    openEnquiries(without, [&](purchasing::TfrmPoptavky &form) {
        form.textRowButton()->click();
        // Without a partner the button does nothing; the rows are not even put into insert.
        EXPECT_EQ(obj().fftPoptR.state(), core::data::Dataset::State::Browse);
        ASSERT_TRUE(obj().fftPoptH.locate(u"CisPopt"_s, {enquiry}));
        // The enquiry has row 1 already, so the text rows become rows 2 and 3 and their codes TXT2
        // and TXT3. The first one is posted before the second click, which is how the second finds
        // the next number.
        for (const char *name : {"Doprava", "Balné"}) {
            form.textRowButton()->click();
            core::data::TableDataset &rows = obj().fftPoptR;
            ASSERT_EQ(rows.state(), core::data::Dataset::State::Insert);
            rows[u"NazevMat"_s] = QString::fromUtf8(name);
            rows[u"Mnozstvi"_s] = 1;
            rows.post();
        }
    });
    QSqlQuery texts =
        db().exec(u"SELECT KodMat, JeNeskl FROM PoptR WHERE CisPopt = ? AND Por > 1 ORDER BY Por"_s,
                  {enquiry});
    QStringList codes;
    while (texts.next()) {
        codes << texts.value(0).toString();
        EXPECT_TRUE(texts.value(1).toBool());
    }
    EXPECT_EQ(codes, (QStringList{u"TXT2"_s, u"TXT3"_s}));
    EXPECT_EQ(db().scalar(u"SELECT COUNT(*) FROM PoptR WHERE CisPopt = ?"_s, {without}).toInt(), 0);
}

TEST_P(EnquiryOrderTest, SideBySideTxtGoesToTheLastPartnerAndAFinishedEnquiryOpensAgain)
{
    struct Case
    {
        const char *name;
        bool multiPartner;
        bool finished;
        bool offered;
    };
    // The way back is offered only when both hold: the installation with several partners and a
    // finished enquiry. The other two cases each lack one of them.
    const Case cases[] = {
        {"a finished side-by-side enquiry", true, true, true},
        {"an open one", true, false, false},
        {"outside the multi-partner installation", false, true, false},
    };
    for (const Case &c : cases) {
        SCOPED_TRACE(c.name);
        // The setting stays in the registry from one pass to the next, so it is removed explicitly
        // when a case needs the ordinary installation.
        if (c.multiPartner)
            beInstallation(u"Purchasing/MultiPartnerInstallation"_s);
        else
            registry->remove(u"Purchasing/MultiPartnerInstallation"_s);
        const QDateTime day(QDate(2025, 2, 3), QTime(0, 0));
        // The closing date is set only on the finished ones, while the order number 77 is set in
        // each case; opening the enquiry again must clear the date and keep the number.
        const qint64 enquiry = addEnquiry({{u"PocetPartner"_s, 2},
                                           {u"Partner1"_s, 999999},
                                           {u"Partner2"_s, 999998},
                                           {u"JeKon"_s, c.finished},
                                           {u"DatKon"_s, c.finished ? QVariant(day) : QVariant()},
                                           {u"CisObj"_s, 77}});
        openEnquiries(enquiry, [&](purchasing::TfrmPoptavky &form) {
            // Decides whether the menu item is visible. It is called directly, as no menu is
            // opened here.
            form.prepareFinishedMenu();
            ASSERT_TRUE(form.reopenAction());
            EXPECT_EQ(form.reopenAction()->isVisible(), c.offered);
            if (!c.offered)
                return;
            form.reopenAction()->trigger();
            EXPECT_FALSE(obj().fftPoptH[u"JeKon"_s].asBool());
            EXPECT_EQ(obj().fftPoptH[u"CisPopt"_s].asLargeInt(), enquiry);

            prompt.clear();
            // The text row goes to the partner whose grid was entered last. The focus event is
            // sent by hand, so this does not depend on the window really being active.
            QFocusEvent entered(QEvent::FocusIn);
            ASSERT_TRUE(form.partnerGrid(2));
            QCoreApplication::sendEvent(form.partnerGrid(2), &entered);
            prompt.queueAnswer(Answer::Yes);
            form.textRowButton()->click();
            EXPECT_EQ(prompt.shown().last().text, u"Pridať TXT k partnerovi č.2 ?"_s);
            core::data::TableDataset &rows = obj().fftPoptR;
            ASSERT_EQ(rows.state(), core::data::Dataset::State::Insert);
            EXPECT_EQ(rows[u"KodMat"_s].asString(), u"TXT"_s);
            // The row is still being inserted, and it already carries the code of partner 2.
            EXPECT_EQ(rows[u"Partner"_s].asInt(), 999998);
            // Dropped, since only the prepared values matter and an open insert would be in the
            // way when the form closes.
            rows.cancel();
        });
        if (c.offered) {
            EXPECT_TRUE(
                db().scalar(u"SELECT DatKon FROM PoptH WHERE CisPopt = ?"_s, {enquiry}).isNull());
            EXPECT_EQ(
                db().scalar(u"SELECT CisObj FROM PoptH WHERE CisPopt = ?"_s, {enquiry}).toInt(), 77)
                << "the order stays linked";
        } else {
            // The enquiry was not touched, so its finished mark is as it was stored.
            EXPECT_EQ(
                db().scalar(u"SELECT JeKon FROM PoptH WHERE CisPopt = ?"_s, {enquiry}).toBool(),
                c.finished);
        }
    }
}

TEST(PartnerDocumentPrintTest, ARowPrintsItsCodeAndNameWithTheSuppliersOwnUnlessItIsText)
{
    using Print = purchasing::PartnerDocumentPrint;
    // A text row is known by its code starting with TXT in any case, as "txt4" shows, and prints
    // its name alone. Without a name the code is printed after all; the empty name then leaves two
    // spaces after TXT4 and the supplier's empty name a space before the closing quote.
    const struct
    {
        const char *name;
        QString material, title, supplierCode, supplierName, printed;
    } cases[] = {
        {"a material", u"M1"_s, u"Ložisko"_s, {}, {}, u"M1 Ložisko"_s},
        {"with the supplier's code", u"M1"_s, u"Ložisko"_s, u"D-1"_s, u"Kulička"_s,
         u"M1 Ložisko (\"Váš kód : D-1 Kulička\")"_s},
        {"a text row with a name", u"txt4"_s, u"Montáž"_s, {}, {}, u"Montáž"_s},
        {"a text row without one", u"TXT4"_s, {}, u"D-2"_s, {}, u"TXT4  (\"Váš kód : D-2 \")"_s},
    };
    for (const auto &c : cases) {
        SCOPED_TRACE(c.name);
        EXPECT_EQ(Print::rowText(c.material, c.title, c.supplierCode, c.supplierName), c.printed);
    }
}

TEST(PartnerDocumentPrintTest, TheOrdersMarkFollowsItsApprovalState)
{
    using Print = purchasing::PartnerDocumentPrint;
    // Flags that are not named are false. Being in approval outweighs the approved mark, and a
    // missing decision matters only in a series that has approvers. An approved order prints no
    // mark unless it was cancelled.
    const struct
    {
        const char *name;
        Print::OrderState order;
        QString mark;
    } cases[] = {
        {"undecided in a series with approvers",
         {.seriesHasApprovers = true},
         u"Objednávka není schválena!!!"_s},
        {"undecided in a series without approvers", {}, {}},
        {"in approval though marked approved",
         {.inApproval = true, .approved = true, .seriesHasApprovers = true},
         u"Objednávka není schválena!!!"_s},
        {"rejected", {.rejected = true}, u"Objednávka je zamítnuta!!!"_s},
        {"approved", {.approved = true, .seriesHasApprovers = true}, {}},
        {"approved and cancelled", {.approved = true, .cancelled = true}, u"STORNO!!!"_s},
    };
    for (const auto &c : cases) {
        SCOPED_TRACE(c.name);
        EXPECT_EQ(Print::approvalMark(c.order), c.mark);
    }
}

TEST_P(EnquiryOrderTest, TheEnquiryPrintsThePartnersAddressAndSideBySideOnlyTheLastPartnersRows)
{
    insertRow(u"ObjParam"_s, {{u"Objednatel"_s, u"Strojírny Velmaris"_s}});
    const qint64 enquiry = addEnquiry();
    addEnquiryRow(enquiry, 1, u"M1"_s, 2, u"10"_s);
    // The names and the supplier's code are what the printed line is built from; the helper leaves
    // them empty.
    db().exec(u"UPDATE PoptR SET NazevMat = ?, DodKod = ?, DodNazev = ? WHERE CisPopt = ?"_s,
              {u"Ložisko M1"_s, u"D-1"_s, u"Kulička"_s, enquiry});
    insertRow(u"PoptR"_s,
              {{u"CisPopt"_s, enquiry},
               {u"Por"_s, 2},
               {u"KodMat"_s, u"TXT2"_s},
               {u"NazevMat"_s, u"Doprava"_s},
               {u"Mnozstvi"_s, 1}});
    openEnquiries(enquiry, [&](purchasing::TfrmPoptavky &form) {
        // Removes an earlier print, so the PDF read below can only come from this one.
        QFile::remove(printFile);
        ASSERT_TRUE(form.printButton()->isEnabled());
        auto *item = form.printButton()->menu()->findChild<QAction *>(u"Objednvka1"_s);
        ASSERT_TRUE(item);
        item->trigger();
    });
    const QString words = reportingtest::PdfText(printFile).words();
    // Covers the number, the supplier's name and town, the ordering firm from ObjParam, a material
    // with the supplier's own code, and the text row by its name.
    for (const QString &expected : QStringList{
             u"POPTÁVKA "_s + QString::number(enquiry), u"Dodavatel a.s."_s, u"Brno"_s,
             u"Strojírny Velmaris"_s, u"M1 Ložisko M1 (\"Váš kód : D-1 Kulička\")"_s, u"Doprava"_s})
        EXPECT_TRUE(words.contains(expected))
            << expected.toStdString() << " in " << words.toStdString();
    EXPECT_FALSE(words.contains(u"TXT2"_s)) << "a text row prints its name only";

    // Side by side, the partner's rows alone.
    beInstallation(u"Purchasing/MultiPartnerInstallation"_s);
    // Both slots hold placeholders; the rows that follow give M1 to the first and M2 to the
    // second.
    const qint64 sideBySide =
        addEnquiry({{u"PocetPartner"_s, 2}, {u"Partner1"_s, 999999}, {u"Partner2"_s, 999998}});
    for (const auto &[slot, material] : {std::pair{999999, u"M1"_s}, std::pair{999998, u"M2"_s}})
        insertRow(u"PoptR"_s,
                  {{u"CisPopt"_s, sideBySide},
                   {u"Por"_s, slot == 999999 ? 1 : 2},
                   {u"KodMat"_s, material},
                   {u"NazevMat"_s, QString(u"Ložisko "_s + material)},
                   {u"Mnozstvi"_s, 1},
                   {u"Partner"_s, slot}});
    openEnquiries(sideBySide, [&](purchasing::TfrmPoptavky &form) {
        // The handler chooses nobody, so slot 2 keeps its placeholder. What counts is that the
        // slot was entered, as that makes it the partner whose rows are printed.
        whenModalShows([](QWidget &) {});
        form.pickSlotPartner(2);
        QFile::remove(printFile);
        form.printEnquiry();
    });
    const QString partnerTwo = reportingtest::PdfText(printFile).words();
    EXPECT_TRUE(partnerTwo.contains(u"Ložisko M2"_s)) << partnerTwo.toStdString();
    // The row of the first partner must be missing, or a supplier would read what was asked of
    // another one.
    EXPECT_FALSE(partnerTwo.contains(u"Ložisko M1"_s));
}

// The Larmet installation's enquiry mail carries the plain text of its
// TxtPred as its body; sent at once with its print it offers the enquiry's
// files, never a web link.
TEST_P(EnquiryOrderTest, TheLarmetInstallationsEnquiryMailCarriesItsTextAndOffersItsFiles)
{
    // The behaviour is switched by a registry setting, which must be in place before the form is
    // opened.
    registry->setValue(purchasing::orders::settingOf(purchasing::orders::Installation::Larmet),
                       u"K1"_s);
    db().exec(u"UPDATE Partneri SET Mail = ? WHERE Kod = ?"_s,
              {u"nabidky@dodavatel.test"_s, supplier});
    db().exec(u"UPDATE UisParam SET PrintToFilePath = ? WHERE KodUIS = 1"_s, {folder.path()});
    const qint64 enquiry =
        addEnquiry({{u"TxtPred"_s, QVariant(u"<p>Nabídněte <b>brzy</b>.</p>"_s)}});
    addEnquiryRow(enquiry, 1, u"M1"_s, 2, u"10"_s);
    // The document needs a real file, because this one is going to be attached to a mail.
    const QString drawing = QDir(folder.path()).filePath(u"vykres.txt"_s);
    QFile file(drawing);
    ASSERT_TRUE(file.open(QIODevice::WriteOnly));
    file.write("nakres");
    file.close();
    insertRow(
        u"DokumentyPopt"_s,
        {{u"CisPopt"_s, enquiry}, {u"FileName"_s, u"vykres.txt"_s}, {u"FilePath"_s, drawing}});
    // A link is a document of the enquiry too, but there is no file to attach. That is why the
    // question further down counts 1 and not 2.
    insertRow(u"DokumentyPopt"_s,
              {{u"CisPopt"_s, enquiry},
               {u"FileName"_s, u"web"_s},
               {u"FilePath"_s, u"https://example.test/katalog"_s}});
    // Opens the register anew for each mail, finds the menu item by its object name and triggers
    // it.
    const auto mailFromForm = [&](const char *item) {
        openEnquiries(enquiry, [&](purchasing::TfrmPoptavky &form) {
            auto *action =
                form.mailButton()->menu()->findChild<QAction *>(QString::fromLatin1(item));
            ASSERT_TRUE(action);
            action->trigger();
        });
    };
    // With SMTPfrom1PC set the mail is put into the table Mail, where its body can be read without
    // any server.
    db().exec(u"INSERT INTO Eparam (SMTPtype, SMTPhost, SMTPmail, SMTPfrom1PC) "
              "VALUES (?, ?, ?, ?)"_s,
              {2, u"127.0.0.1"_s, u"velmaris@example.test"_s, true});
    mailFromForm("bezplohy1");
    // The body is the text of TxtPred without its tags: the bold word and the paragraph leave no
    // trace.
    EXPECT_EQ(db().scalar(u"SELECT Body FROM Mail"_s).toString(), u"Nabídněte brzy."_s);

    const std::optional<testsupport::SmtpServer> server = testsupport::smtpServer();
    // The part above has run and been checked by now; only the real sending needs a server.
    if (!server)
        GTEST_SKIP() << "no test SMTP server";
    // Now points to the local server and turns SMTPfrom1PC off, so the mail goes out at once and
    // is not queued.
    db().exec(u"UPDATE Eparam SET SMTPhost = ?, SMTPport = ?, SMTPuserID = ?, SMTPpassword = ?, "
              "SMTPfrom1PC = ?"_s,
              {u"localhost"_s, server->port, server->user, server->password, false});
    // The server's certificate is made known to the sender, as it comes from the test server
    // itself.
    registry->setValue(u"SMTP/CAFile"_s, server->certificate);
    prompt.queueAnswer(core::Prompt::Answer::Yes);
    mailFromForm("splohou1");
    ASSERT_TRUE(prompt.texts().contains(
        u"Chcete k mailu přiložit i připojené soubory poptávky?\n\rCelkem souborů: 1"_s))
        << prompt.texts().join(u" | "_s).toStdString();
    EXPECT_TRUE(prompt.lastText().startsWith(u"Mail úspěšně odeslán na tyto adresy:"_s))
        << prompt.lastText().toStdString();
}

TEST_P(EnquiryOrderTest, AnEnquiryMailedWithItsPrintIsQueuedForItsPartnerWithThePdf)
{
    // The address has spaces around it and the short name a slash. The first must be trimmed for
    // the recipients, the second may not split the name of the PDF into folders.
    db().exec(u"UPDATE Partneri SET Mail = ?, Zkratka = ? WHERE Kod = ?"_s,
              {u" nabidky@dodavatel.test "_s, u"DOD/A"_s, supplier});
    insertRow(u"ObjParam"_s, {{u"Mail2"_s, u"nakup@example.test"_s}});
    db().exec(u"INSERT INTO Eparam (SMTPtype, SMTPhost, SMTPmail, SMTPfrom1PC) "
              "VALUES (?, ?, ?, ?)"_s,
              {2, u"127.0.0.1"_s, u"velmaris@example.test"_s, true});
    const qint64 enquiry = addEnquiry();
    addEnquiryRow(enquiry, 1, u"M1"_s, 2, u"10"_s);
    const auto mailFromForm = [&](const char *item) {
        openEnquiries(enquiry, [&](purchasing::TfrmPoptavky &form) {
            QMenu *menu = form.mailButton()->menu();
            ASSERT_TRUE(menu);
            // Leaves the header in edit with a new value on purpose. Mailing has to store it
            // first, otherwise the print would show the old payment terms.
            obj().fftPoptH.edit();
            obj().fftPoptH[u"PlatebPodm"_s] = u"14 dní"_s;
            // Emitted by hand, since triggering an action does not open the menu and whatever is
            // prepared on opening would be left out.
            Q_EMIT menu->aboutToShow();
            auto *action = menu->findChild<QAction *>(QString::fromLatin1(item));
            ASSERT_TRUE(action);
            action->trigger();
        });
    };

    // Without a folder to print into, nothing goes.
    db().exec(u"UPDATE UisParam SET PrintToFilePath = NULL WHERE KodUIS = 1"_s);
    mailFromForm("splohou1");
    EXPECT_EQ(prompt.lastText(), u"Nastavte v už.param, záložka Tisk, cestu k uložení souboru!"_s);
    EXPECT_EQ(count(u"Mail"_s), 0);
    // Checked after the refused mail: the entry was stored although the missing folder then
    // stopped the rest.
    EXPECT_EQ(db().scalar(u"SELECT PlatebPodm FROM PoptH WHERE CisPopt = ?"_s, {enquiry}),
              u"14 dní"_s)
        << "what was typed is stored first";

    db().exec(u"UPDATE UisParam SET PrintToFilePath = ? WHERE KodUIS = 1"_s, {folder.path()});
    mailFromForm("splohou1");
    QSqlQuery queued = db().exec(u"SELECT Recipients, Subject, Attachment, File FROM Mail"_s);
    ASSERT_TRUE(queued.next()) << prompt.texts().join(u" | "_s).toStdString();
    // The supplier's address without its spaces, followed by the second address from the order
    // parameters, joined with a comma.
    EXPECT_EQ(queued.value(0).toString(), u"nabidky@dodavatel.test, nakup@example.test"_s);
    EXPECT_EQ(queued.value(1).toString(), u"Poptávka č. "_s + QString::number(enquiry));
    // For enquiry 5 this is "5 DOD-A.pdf".
    EXPECT_EQ(queued.value(2).toString(), QString::number(enquiry) + u" DOD-A.pdf"_s)
        << "a \"/\" of the short name names no folder";
    // The queue holds the content of the PDF itself, which begins with its signature, and not just
    // a path to it.
    EXPECT_TRUE(queued.value(3).toByteArray().startsWith("%PDF"));
    // Releases the open result before the same table is emptied.
    queued.finish();

    db().exec(u"DELETE FROM Mail"_s);
    mailFromForm("bezplohy1");
    // The item without attachment queues a mail too, this time with no attachment name.
    EXPECT_EQ(db().scalar(u"SELECT COUNT(*) FROM Mail WHERE Attachment IS NULL"_s).toInt(), 1);
}

TEST_P(RequestTest, ARequestsMailHasNoAddresseeAndItsSubjectForTheMailProgram)
{
    using Mail = purchasing::requests::DocumentMail;
    const qint64 request = addRequest(1);
    core::services::CurlSmtpSender sender;
    const purchasing::orders::OrderMail mail(db(), clock, prompt, sender, {});
    // Takes the same class as the enquiries' mail, told by the document kind that this one is a
    // request.
    const Mail requests(db(), Mail::Document::Request);
    const QString subject = u"Požadavek č. "_s + QString::number(request);
    // The two ways differ: for SMTP a request has no recipients at all, while the letter for the
    // mail program has one empty recipient for the user to fill in.
    EXPECT_TRUE(requests.smtp(request, mail).recipients.isEmpty());
    const auto letter =
        requests.letter(request, mail, purchasing::orders::OrderMail::Channel::Mapi);
    EXPECT_EQ(letter.recipients, QStringList{QString()}) << "the user names the addressee";
    EXPECT_EQ(letter.subject, subject);
    EXPECT_EQ(letter.body, subject);
    // A request has no partner, so the name consists of the number alone.
    EXPECT_EQ(requests.pdfName(request), QString::number(request) + u".pdf"_s);
}

TEST(DocumentRowPickersTest, APickedItemIsFilledUpToItsMaximumOrTakesOne)
{
    using purchasing::requests::DocumentRowPickers;
    struct Case
    {
        std::optional<double> maximum, minimum, stock;
        double quantity;
    };
    // Up to the maximum: 10 - 3.5 = 6.5. A stock of 12 is above it, so 1 is taken. With minimum
    // and maximum both 10 the result is 1 and not 7, while a missing minimum does not matter: 10 -
    // 3 = 7. Nothing known gives 1. 10 - 2.33333333 is rounded to four decimals, 7.6667.
    const Case cases[] = {
        {10, 2, 3.5, 6.5},        {10, 2, 12, 1},
        {10, 10, 3, 1},           {std::nullopt, std::nullopt, std::nullopt, 1},
        {10, std::nullopt, 3, 7}, {10, 2, 2.33333333, 7.6667},
    };
    for (const Case &c : cases) {
        SCOPED_TRACE(c.quantity);
        EXPECT_DOUBLE_EQ(DocumentRowPickers::fillUpQuantity(c.maximum, c.minimum, c.stock),
                         c.quantity);
    }
}

// "Přenést skupinu" of an enquiry: the ticked catalogue materials, or the
// ticked parts of its machine, become rows after the question.
TEST_P(EnquiryOrderTest, TheGroupPickersAddTheTickedMaterialsAndPartsAfterTheQuestion)
{
    // With a maximum of 10 and 3.5 in stock, M1 has to be filled up by 6.5. M2 is left as the
    // fixture made it and takes 1.
    db().exec(u"UPDATE MatCis SET MaxLimit = ?, MinLimit = ?, Mnozstvi = ? WHERE KodMat = ?"_s,
              {10.0, 2.0, 3.5, u"M1"_s});
    insertRow(u"MatDod"_s,
              {{u"KodMat"_s, u"M1"_s},
               {u"Partner"_s, supplier},
               {u"DodKod"_s, u"D-1"_s},
               {u"NabCenaKc"_s, qlonglong(50000)}});
    // Two machines with one part each. The part of S1 is the catalogue's M2 under a name of its
    // own, which tells later whether the name came from the part or from the catalogue.
    insertRow(u"Soucasti"_s,
              {{u"EvidCisloStroje"_s, u"S1"_s},
               {u"EvidCislo"_s, u"M2"_s},
               {u"Nazev"_s, u"Ložisko hřídele"_s}});
    insertRow(
        u"Soucasti"_s,
        {{u"EvidCisloStroje"_s, u"S2"_s}, {u"EvidCislo"_s, u"M1"_s}, {u"Nazev"_s, u"Jiný"_s}});
    const qint64 enquiry = addEnquiry({{u"EvidCislo"_s, u"S1"_s}});
    const qint64 without = addEnquiry();
    // Gives the rows as "material:name:quantity:supplier's code", in the order of their positions,
    // so one comparison covers content and order.
    const auto rowsOf = [this](qint64 number) {
        QStringList rows;
        QSqlQuery found = db().exec(u"SELECT KodMat, NazevMat, Mnozstvi, DodKod FROM PoptR "
                                    "WHERE CisPopt = ? ORDER BY Por"_s,
                                    {number});
        while (found.next())
            rows << found.value(0).toString() + u':' + found.value(1).toString() + u':'
                    + QString::number(found.value(2).toDouble()) + u':' + found.value(3).toString();
        return rows;
    };
    openEnquiries(enquiry, [&](purchasing::TfrmPoptavky &form) {
        auto *button = form.findChild<QPushButton *>(u"btnPrenestSkup"_s);
        ASSERT_TRUE(button && button->menu());
        const auto item = [button](const QString &name) {
            return button->menu()->findChild<QAction *>(name);
        };
        // Only registers the handler; it runs later, when the menu item opens the card. The codes
        // are therefore captured by value, as the parameter is gone by then.
        const auto tickMaterials = [&](const QStringList &codes) {
            whenModalShows([&, codes](QWidget &shown) {
                auto &card = dynamic_cast<stock::TfrmCisMat &>(shown);
                core::data::TableDataset &catalogue = module<core::modules::TDM2>().fftMatCis;
                for (const QString &code : codes) {
                    ASSERT_TRUE(catalogue.locate(u"KodMat"_s, {code}));
                    // Selection goes by bookmark, so the dataset has to stand on the row at that
                    // moment. The order of the codes becomes the order of ticking.
                    card.list()->SelectedRows().select(catalogue.bookmark());
                }
                card.okButton()->click();
            });
        };
        // No comes first. The two rows expected after the loop then show that the refused pass
        // added nothing.
        for (const Answer answer : {Answer::No, Answer::Yes}) {
            tickMaterials({u"M2"_s, u"M1"_s});
            prompt.clear();
            prompt.queueAnswer(answer);
            item(u"selnkmaterilu1"_s)->trigger();
            EXPECT_EQ(prompt.lastText(), u"Opravdu naplnit vybrané položky do max.limitu?"_s);
        }
        EXPECT_EQ(rowsOf(enquiry), (QStringList{u"M2:Ložisko M2:1:"_s, u"M1:Ložisko M1:6.5:D-1"_s}))
            << "in the order ticked, with the partner's offer";

        // The machine item is enabled or disabled when the menu is about to show, so the signal is
        // emitted before asking for its state.
        Q_EMIT button->menu()->aboutToShow();
        ASSERT_TRUE(item(u"Vbrdljednohostroje1"_s)->isEnabled());
        whenModalShows([](QWidget &shown) {
            auto &picker = dynamic_cast<machines::TfrmVyberDily &>(shown);
            EXPECT_EQ(picker.parts().recordCount(), 1) << "the parts of S1 only";
            picker.grid()->SelectedRows().select(picker.parts().bookmark());
            QMetaObject::invokeMethod(&picker, "accept");
        });
        prompt.queueAnswer(Answer::Yes);
        item(u"Vbrdljednohostroje1"_s)->trigger();
        // The third row takes "Ložisko hřídele" from the part, although row 1 with the same
        // material has the catalogue's name.
        EXPECT_EQ(rowsOf(enquiry).value(2), u"M2:Ložisko hřídele:1:"_s) << "the part's name";

        ASSERT_TRUE(obj().fftPoptH.locate(u"CisPopt"_s, {without}));
        // The other enquiry has no machine, so there are no parts to offer. The state must change
        // with the enquiry the form stands on.
        Q_EMIT button->menu()->aboutToShow();
        EXPECT_FALSE(item(u"Vbrdljednohostroje1"_s)->isEnabled()) << "no machine";
    });
    EXPECT_EQ(rowsOf(without), QStringList());
}

// The enquiry's operation type (with its securing) and project come from
// their lists.
TEST_P(EnquiryOrderTest, TheOperationTypeAndProjectArePickedFromTheirLists)
{
    // The securing is a second field of the operation type's entry; picking the type has to fill
    // it in as well, though it is not picked itself.
    insertRow(u"CisTypOpePozad"_s, {{u"Typ"_s, u"OPR"_s}, {u"Zabezpeceni"_s, u"Servis"_s}});
    insertRow(u"CisObjProjekty"_s, {{u"Projekt"_s, u"P7"_s}, {u"Nazev"_s, u"Linka 7"_s}});
    const qint64 enquiry = addEnquiry();
    openEnquiries(enquiry, [&](purchasing::TfrmPoptavky &form) {
        // Each round names the button, the list behind it, the key field and the value to choose.
        // The lists are passed as pointers to the module's own datasets, which the pickers show.
        for (const auto &[button, list, key, value] :
             {std::tuple{"JvDBComboEdit1", &obj().nxCisTypOpePozad, u"Typ"_s, u"OPR"_s},
              std::tuple{"JvDBComboEdit4", &obj().nxCisObjProjekty, u"Projekt"_s, u"P7"_s}}) {
            SCOPED_TRACE(button);
            auto *picker = form.findChild<QToolButton *>(QString::fromLatin1(button));
            ASSERT_TRUE(picker);
            whenModalShows([list, key, value](QWidget &shown) {
                ASSERT_TRUE(list->locate(key, {value}));
                QMetaObject::invokeMethod(&shown, "accept");
            });
            picker->click();
        }
    });
    // The test posts nothing itself; what is read here was stored by the form.
    QSqlQuery header = db().exec(
        u"SELECT TypOperace, Zabezpeceni, Projekt FROM PoptH WHERE CisPopt = ?"_s, {enquiry});
    ASSERT_TRUE(header.next());
    EXPECT_EQ(header.value(0).toString(), u"OPR"_s);
    EXPECT_EQ(header.value(1).toString(), u"Servis"_s);
    EXPECT_EQ(header.value(2).toString(), u"P7"_s);
}

// A request linked to an enquiry brings its texts, centre and rows after the
// enquiry's own; linking it again to the same partner is refused.
TEST_P(EnquiryOrderTest, ALinkedRequestBringsItsHeaderAndRowsOnceForThePartner)
{
    // Centre 200 and another short name than the enquiry's own, which has centre 100. Both must be
    // replaced by those of the request.
    const qint64 request =
        addRequest(1, {{u"NaklStred"_s, u"200"_s}, {u"Zkratka"_s, u"Hřídele"_s}});
    addRow(request, 1, u"M1"_s);
    addRow(request, 2, u"M2"_s, {{u"Mnozstvi"_s, 4.0}});
    const qint64 enquiry = addEnquiry();
    addEnquiryRow(enquiry, 1, u"M2"_s, 1, u"5"_s);
    openEnquiries(enquiry, [&](purchasing::TfrmPoptavky &form) {
        auto *picker = form.findChild<QToolButton *>(u"RxDBComboEdit3"_s);
        ASSERT_TRUE(picker);
        // The first round links the request without any message, which the empty text stands for.
        // The second picks the same request for the same partner and is refused.
        for (const QString &message : {QString(), u"Duplicitní poptávka Partner - Požadavek!"_s}) {
            SCOPED_TRACE(message.toStdString());
            prompt.clear();
            whenModalShows([&](QWidget &requests) {
                ASSERT_TRUE(obj().fftPozadH.locate(u"CisPozad"_s, {request}));
                QMetaObject::invokeMethod(&requests, "accept");
            });
            picker->click();
            EXPECT_EQ(prompt.lastText(), message);
        }
    });
    QSqlQuery header =
        db().exec(u"SELECT CisPozad, NaklStred, Zkratka FROM PoptH WHERE CisPopt = ?"_s, {enquiry});
    ASSERT_TRUE(header.next());
    EXPECT_EQ(header.value(0).toLongLong(), request);
    EXPECT_EQ(header.value(1).toString(), u"200"_s);
    EXPECT_EQ(header.value(2).toString(), u"Hřídele"_s);
    QSqlQuery rows = db().exec(
        u"SELECT KodMat, Mnozstvi FROM PoptR WHERE CisPopt = ? ORDER BY Por"_s, {enquiry});
    QStringList found;
    while (rows.next())
        found << rows.value(0).toString() + u':' + QString::number(rows.value(1).toDouble());
    // The enquiry's own M2 stays first, then come the request's M1 with the default quantity 2 and
    // its M2 with 4. The same material is not merged, and the refused second round has added
    // nothing.
    EXPECT_EQ(found, (QStringList{u"M2:1"_s, u"M1:2"_s, u"M2:4"_s}));
}

VELMARIS_INSTANTIATE_BACKENDS(EnquiryOrderTest);

} // namespace

// A side-by-side enquiry of four slots, the supplier in slot 2, partner 1
// on M1 as row 12.
class EnquiryPartnerGridTest : public EnquiryOrderTest
{
protected:
    // Stores an enquiry with four slots: placeholders in 1, 3 and 4, the real supplier in 2. It
    // also switches the installation, and nothing here switches it back, so ordinary enquiries
    // have to come before it in a test.
    qint64 addSideBySide(const QVariantMap &more = {})
    {
        beInstallation(u"Purchasing/MultiPartnerInstallation"_s);
        QVariantMap values;
        values.insert(u"PocetPartner"_s, 4);
        for (const auto &[slot, partner] : {std::pair{1, 999999}, std::pair{2, supplier},
                                            std::pair{3, 999997}, std::pair{4, 999996}}) {
            const QString number = QString::number(slot);
            values.insert(u"Partner"_s + number, partner);
            values.insert(u"NazevPartner"_s + number, QString(u"Partner"_s + number));
        }
        // Comes after the defaults, so "more" wins. With PocetPartner 2 the slots 3 and 4 stay
        // filled in the row but do not count.
        values.insert(more);
        const qint64 enquiry = addEnquiry(values);
        // addEnquiry has written the supplier as the partner; the enquiry is to stand on the
        // placeholder of slot 1.
        db().exec(u"UPDATE PoptH SET Partner = ? WHERE CisPopt = ?"_s, {999999, enquiry});
        return enquiry;
    }

    // The fixed quantity 2 and price 10 make an offer of 20 per row, the base of the footers'
    // sums.
    void addSlotRow(qint64 enquiry, int position, int partner, const QString &material)
    {
        addEnquiryRow(enquiry, position, material, 2, u"10"_s);
        db().exec(u"UPDATE PoptR SET Partner = ? WHERE CisPopt = ? AND Por = ?"_s,
                  {partner, enquiry, position});
    }

    // Partner, material and offered price of the enquiry's rows by number.
    QStringList rowsOf(qint64 enquiry)
    {
        QStringList rows;
        QSqlQuery found = db().exec(
            u"SELECT Por, Partner, KodMat, DodKod FROM PoptR WHERE CisPopt = ? ORDER BY Por"_s,
            {enquiry});
        // A row reads for example "13:999999:M2:" with position, partner, material and the
        // supplier's code, which is empty here.
        while (found.next())
            rows << found.value(0).toString() + u':' + found.value(1).toString() + u':'
                    + found.value(2).toString() + u':' + found.value(3).toString();
        return rows;
    }

    // Chooses a material through the edit button of a partner's grid, as a user would. If the grid
    // is missing, the ASSERT leaves this helper only and the calling test goes on.
    void pickMaterial(purchasing::TfrmPoptavky &form, int slot, const QString &material)
    {
        ui::forms::DatasetGrid *grid = form.partnerGrid(slot);
        ASSERT_TRUE(grid);
        whenModalShows([&](QWidget &card) {
            ASSERT_TRUE(module<core::modules::TDM2>().fftMatCis.locate(u"KodMat"_s, {material}));
            card.findChild<QPushButton *>(u"btnOK"_s)->click();
        });
        Q_EMIT grid->editButtonClicked(grid->columns().indexOfField(u"KodMat"_s));
    }
};

// Leaving "Text před" gives an empty "Zkratka" the text's first 20
// characters; a filled one, or a finished enquiry, keeps its own.
TEST_P(EnquiryOrderTest, LeavingTheTextBeforeFillsAnEmptyShortName)
{
    // The first 20 characters are "Poptáváme ložiska pr": the text is cut by length and not at the
    // end of a word.
    const QString text = u"Poptáváme ložiska pro lis LIS-1 v hale"_s;
    const struct
    {
        const char *name;
        QVariantMap values;
        QVariant stored;
    } cases[] = {
        {"empty", {}, text.left(20)},
        {"filled", {{u"Zkratka"_s, u"Ložiska"_s}}, u"Ložiska"_s}, // as addEnquiry gives it
        {"finished", {{u"JeKon"_s, true}}, {}},
    };
    for (const auto &c : cases) {
        SCOPED_TRACE(c.name);
        QVariantMap values = c.values;
        values.insert(u"TxtPred"_s, text);
        const qint64 enquiry = addEnquiry(values);
        // The helper gives any enquiry a short name, so it is emptied again for the cases that
        // start without one.
        if (!c.values.contains(u"Zkratka"_s))
            db().exec(u"UPDATE PoptH SET Zkratka = NULL WHERE CisPopt = ?"_s, {enquiry});
        openEnquiries(enquiry, [&](purchasing::TfrmPoptavky &form) {
            ASSERT_EQ(form.textBefore()->toPlainText(), text);
            // Sent directly to the edit, so the reaction to leaving is tried without moving the
            // real focus.
            QFocusEvent leaving(QEvent::FocusOut);
            QCoreApplication::sendEvent(form.textBefore(), &leaving);
            core::data::TableDataset &header = module<core::modules::TDMobj>().fftPoptH;
            // Only a header that was put into edit can be posted; with a finished enquiry there is
            // nothing to store.
            if (header.isEditing())
                header.post();
        });
        const QVariant stored =
            db().scalar(u"SELECT Zkratka FROM PoptH WHERE CisPopt = ?"_s, {enquiry});
        EXPECT_EQ(stored.isNull() ? QString() : stored.toString(), c.stored.toString());
    }
}

// The enquiry's toolbar formats the text entered last, "Text před" at first,
// and its size edit sets the size of the selection; the texts are stored as
// rich text.
TEST_P(EnquiryOrderTest, TheTextToolbarFormatsTheTextLastEntered)
{
    const qint64 enquiry = addEnquiry({{u"ZvlPozn"_s, u"Jen pro nás"_s}});
    openEnquiries(enquiry, [&](purchasing::TfrmPoptavky &form) {
        purchasing::RichTextToolbar *bar = form.richBar();
        ASSERT_TRUE(bar);
        EXPECT_EQ(bar->target(), form.textBefore()) << "Text před at first";
        auto *note = form.findChild<ui::widgets::RichTextField *>(u"ZvlPozn"_s);
        ASSERT_TRUE(note);
        // Entering the note makes it the toolbar's target. From here on bold and size have to act
        // on it and no longer on the text before.
        QFocusEvent entering(QEvent::FocusIn);
        QCoreApplication::sendEvent(note, &entering);
        EXPECT_EQ(bar->target(), note);
        // The formats apply to the selection, so the whole note is selected before the buttons are
        // used.
        note->selectAll();
        // Takes the first button of this class in the bar. The check for font-weight below depends
        // on that being the bold one.
        auto *bold = bar->findChild<ui::widgets::TCustomRichButton *>();
        ASSERT_TRUE(bold);
        bold->click();
        bar->fontSize()->setValue(14);
        // The formatted text lives in the edit until it is handed to the header's fields; posting
        // without this step would store the old note.
        ASSERT_TRUE(form.commitTexts());
        module<core::modules::TDMobj>().fftPoptH.post();
    });
    const QString stored =
        db().scalar(u"SELECT ZvlPozn FROM PoptH WHERE CisPopt = ?"_s, {enquiry}).toString();
    EXPECT_TRUE(stored.contains(u"font-weight"_s)) << stored.toStdString();
    EXPECT_TRUE(stored.contains(u"14pt"_s)) << stored.toStdString();
}

// Entering a text of an open enquiry puts its header into edit, of a finished
// one not; text selected in "Text před" and "Text po" is set in Times New
// Roman, the note keeps its font.
TEST_P(EnquiryOrderTest, SelectedPrintedTextsTakeTimesNewRomanAndEnteringATextEditsTheHeader)
{
    // Both passes do the same. In the finished enquiry the font still changes on the screen, but
    // the header is not edited and nothing of it is stored.
    for (const bool finished : {false, true}) {
        SCOPED_TRACE(finished ? "finished" : "open");
        const qint64 enquiry = addEnquiry({{u"TxtPred"_s, u"Dodejte rychle"_s},
                                           {u"TxtPo"_s, u"Děkujeme"_s},
                                           {u"ZvlPozn"_s, u"Jen pro nás"_s},
                                           {u"JeKon"_s, finished}});
        openEnquiries(enquiry, [&](purchasing::TfrmPoptavky &form) {
            core::data::TableDataset &header = module<core::modules::TDMobj>().fftPoptH;
            ASSERT_FALSE(header.isEditing());
            form.activateWindow();
            // Real focus is used here, and a widget gets it only in an active window, so the test
            // waits for that first.
            ASSERT_TRUE(QTest::qWaitForWindowActive(&form));
            auto *note = form.findChild<ui::widgets::RichTextField *>(u"ZvlPozn"_s);
            ASSERT_TRUE(note);
            const struct
            {
                ui::widgets::RichTextField *text;
                bool printed;
            } texts[] = {{form.textBefore(), true}, {form.textAfter(), true}, {note, false}};
            // The two printed texts take the font when they are selected; the note is for internal
            // use and must come out of the same steps unchanged.
            for (const auto &t : texts) {
                t.text->setFocus();
                EXPECT_EQ(header.isEditing(), !finished);
                t.text->selectAll();
                EXPECT_EQ(t.text->textCursor().charFormat().fontFamilies().toStringList().contains(
                              u"Times New Roman"_s),
                          t.printed)
                    << t.text->objectName().toStdString();
            }
            // An open enquiry is in edit by now and is stored with its texts. For the finished one
            // there is no edit to post.
            if (!finished) {
                ASSERT_TRUE(form.commitTexts());
                header.post();
            }
        });
        // Tells whether a stored text names the font. The field name is joined into the SQL, so
        // only fixed names are passed.
        const auto stored = [&](const char *field) {
            return db()
                .scalar(u"SELECT "_s + QString::fromLatin1(field)
                            + u" FROM PoptH WHERE CisPopt = ?"_s,
                        {enquiry})
                .toString()
                .contains(u"Times New Roman"_s);
        };
        EXPECT_EQ(stored("TxtPred"), !finished);
        EXPECT_EQ(stored("TxtPo"), !finished);
        EXPECT_FALSE(stored("ZvlPozn"));
    }
}

// The Delete key in a picked header field empties that field alone; the
// enquiry is stored with it later. In a side-by-side enquiry a partner's
// transport goes the same way.
TEST_P(EnquiryPartnerGridTest, TheDeleteKeyEmptiesThePickedHeaderFieldAlone)
{
    // A real request, as its number is among the fields that are filled and later emptied.
    const qint64 request = addRequest(1);
    const struct
    {
        const char *field;
        bool sideBySide;
    } cases[] = {
        {"EvidCislo", false}, {"NaklStred", false}, {"CisPozad", false}, {"DopravaP2", true}};
    const QStringList fields = {u"EvidCislo"_s, u"NaklStred"_s, u"CisPozad"_s, u"DopravaP2"_s};
    for (const auto &c : cases) {
        SCOPED_TRACE(c.field);
        // The same four fields are filled each time, so besides the emptied field the other three
        // can be checked for having kept their values.
        const QVariantMap values = {{u"EvidCislo"_s, u"LIS-1"_s},
                                    {u"NaklStred"_s, u"200"_s},
                                    {u"CisPozad"_s, request},
                                    {u"DopravaP2"_s, u"LOD"_s}};
        const qint64 enquiry = c.sideBySide ? addSideBySide(values) : addEnquiry(values);
        openEnquiries(enquiry, [&](purchasing::TfrmPoptavky &form) {
            if (c.sideBySide)
                form.showPartners();
            // The editors carry the name of their field as object name. The key goes to the inner
            // widget, the one that would have the focus.
            auto *editor = form.findChild<ui::forms::FieldEditor *>(QString::fromLatin1(c.field));
            ASSERT_TRUE(editor && editor->editor());
            QKeyEvent press(QEvent::KeyPress, Qt::Key_Delete, Qt::NoModifier);
            QCoreApplication::sendEvent(editor->editor(), &press);
            core::data::TableDataset &header = module<core::modules::TDMobj>().fftPoptH;
            // The key puts the header into edit and stores nothing yet; posting is left to the
            // user, here to the test.
            EXPECT_TRUE(header.isEditing()) << "stored later with the enquiry";
            header.post();
        });
        QSqlQuery stored = db().exec(
            u"SELECT EvidCislo, NaklStred, CisPozad, DopravaP2 FROM PoptH WHERE CisPopt = ?"_s,
            {enquiry});
        ASSERT_TRUE(stored.next());
        // Exactly the field of this case must be NULL: a second NULL means too much was deleted,
        // none means the key had no effect.
        for (int i = 0; i < fields.size(); ++i)
            EXPECT_EQ(stored.value(i).isNull(), fields[i] == QLatin1String(c.field))
                << fields[i].toStdString();
    }
}

// Each partner's grid counts its rows under the material and sums its
// quantities and offer, the lowest offer's footer light green and the
// others' on the info background; a stored change of partner 1's row shows
// at once. The rows show the catalogue's values of their material.
TEST_P(EnquiryPartnerGridTest, ThePartnerFootersCountTheRowsAndSumQuantityAndOffer)
{
    // Values that only the catalogue holds; they are looked for in the partner's rows further
    // down.
    db().exec(u"UPDATE MatCis SET NazevMat2 = ?, JinyKodMat = ?, Mnozstvi = ?, MaxLimit = ? "
              "WHERE KodMat = 'M1'"_s,
              {u"Kroužek"_s, u"J-1"_s, 3.0, 9.0});
    const qint64 enquiry = addSideBySide();
    // Partner 1 has two rows and the supplier in slot 2 one, at 2 × 10 each. Slots 3 and 4 stay
    // without rows.
    addSlotRow(enquiry, 1, 999999, u"M1"_s);
    addSlotRow(enquiry, 2, 999999, u"M2"_s);
    addSlotRow(enquiry, 3, supplier, u"M1"_s);
    const auto number = [](double value) { return QLocale().toString(value, 'f', 2); };
    openEnquiries(enquiry, [&](purchasing::TfrmPoptavky &form) {
        form.showPartners();
        // Reads the three footer cells of a slot. Without a grid it gives an empty list, so the
        // comparison fails and the test does not crash.
        const auto footer = [&](int slot) {
            ui::forms::DatasetGrid *grid = form.partnerGrid(slot);
            if (!grid)
                return QStringList();
            QStringList cells;
            for (const QString &field : {u"KodMat"_s, u"Mnozstvi"_s, u"SumCenaKcCalc"_s})
                cells << ui::forms::GridFooter::cellText(*grid, grid->columnOf(field));
            return cells;
        };
        // Two rows with 2 pieces each: 4 pieces, and 4 × 10 = 40.
        EXPECT_EQ(footer(1), (QStringList{u"(2)"_s, number(4), number(40)}));
        EXPECT_EQ(footer(2), (QStringList{u"(1)"_s, number(2), number(20)}));
        EXPECT_EQ(footer(3).value(0), u"(0)"_s) << "a partner without rows";
        const QColor info = form.palette().color(QPalette::ToolTipBase);
        const auto footerColours = [&] {
            std::vector<QColor> colours;
            for (int slot = 1; slot <= 4; ++slot)
                colours.push_back(ui::forms::GridFooter::of(*form.partnerGrid(slot)).colour());
            return colours;
        };
        // Slot 2 with 20 is below slot 1 with 40. The empty slots add up to 0, which is no offer,
        // and keep the ordinary background.
        const std::vector<QColor> secondLowest{info, QColor(206, 255, 206), info, info};
        EXPECT_EQ(footerColours(), secondLowest);
        // The dataset of partner 1's rows, the one its grid shows; a post here is what the footers
        // have to react to.
        core::data::TableDataset &rows = form.partnersPanel()->rows(1);
        ASSERT_TRUE(rows.locate(u"KodMat"_s, {u"M1"_s}));
        EXPECT_EQ(rows[u"NazevMat2Calc"_s].asString(), u"Kroužek"_s);
        EXPECT_EQ(rows[u"JinyKodMatCalc"_s].asString(), u"J-1"_s);
        EXPECT_DOUBLE_EQ(rows[u"MnozstviCalc"_s].asFloat(), 3.0);
        EXPECT_DOUBLE_EQ(rows[u"MaxLimitCalc"_s].asFloat(), 9.0);
        ASSERT_TRUE(rows.locate(u"KodMat"_s, {u"M2"_s}));
        rows.edit();
        rows[u"Mnozstvi"_s] = 5;
        rows.post();
        // 2 + 5 = 7 pieces and 70, read from the footer without reopening anything.
        EXPECT_EQ(footer(1), (QStringList{u"(2)"_s, number(7), number(70)}));
        const QColor lowest(206, 255, 206);
        // Partner 1 has M1 × 2 and M2 × 5 at this point. M2 set to 0 leaves 2 × 10 = 20, equal to
        // partner 2, so both are marked; M1 set to 1 leaves 10 and partner 1 alone is lowest. The
        // second step builds on the first.
        const struct
        {
            const char *material;
            double quantity;
            std::vector<QColor> colours;
        } changes[] = {{"M2", 0, {lowest, lowest, info, info}},
                       {"M1", 1, {lowest, info, info, info}}};
        for (const auto &change : changes) {
            ASSERT_TRUE(rows.locate(u"KodMat"_s, {QString::fromLatin1(change.material)}));
            rows.edit();
            rows[u"Mnozstvi"_s] = change.quantity;
            rows.post();
            EXPECT_EQ(footerColours(), change.colours)
                << change.material << ": equal lowest offers are both marked, then the one lower";
        }
    });
}

// Partner 1's new material goes to the other partners after the question,
// numbered after it, each with its own offer.
TEST_P(EnquiryPartnerGridTest, PartnerOnesNewMaterialIsCopiedToTheOthersOnYes)
{
    // Only the supplier has an offer for M2, so only his copy may carry the code D-2; the
    // placeholders' copies stay without one.
    insertRow(u"MatDod"_s,
              {{u"KodMat"_s, u"M2"_s},
               {u"Partner"_s, supplier},
               {u"DodKod"_s, u"D-2"_s},
               {u"NabCenaKc"_s, qlonglong(90000)}});
    struct Case
    {
        const char *name;
        Answer answer;
        QStringList added;
    };
    const QString s = QString::number(supplier);
    // The enquiry's last row is number 12, so the new one becomes 13 and the copies 14, 15 and 16
    // in the order of the slots. On No there is just 13.
    const Case cases[] = {
        {"No", Answer::No, {u"13:999999:M2:"_s}},
        {"Yes",
         Answer::Yes,
         {u"13:999999:M2:"_s, u"14:"_s + s + u":M2:D-2"_s, u"15:999997:M2:"_s, u"16:999996:M2:"_s}},
    };
    for (const Case &c : cases) {
        SCOPED_TRACE(c.name);
        // A new enquiry for each answer, so the numbering starts from row 12 both times.
        const qint64 enquiry = addSideBySide();
        addSlotRow(enquiry, 12, 999999, u"M1"_s);
        openEnquiries(enquiry, [&](purchasing::TfrmPoptavky &form) {
            form.showPartners();
            EXPECT_FALSE(form.rowsGrid()->isVisibleTo(&form)) << "the partners' grids instead";
            core::data::TableDataset &rows = form.partnersPanel()->rows(1);
            // The row is put into insert first, as the material is to be chosen into a new row and
            // not over M1.
            rows.append();
            pickMaterial(form, 1, u"M2"_s);
            ASSERT_EQ(rows.state(), core::data::Dataset::State::Insert);
            EXPECT_EQ(rows[u"NazevMat"_s].asString(), u"Ložisko M2"_s);
            rows[u"Mnozstvi"_s] = 3;
            prompt.clear();
            prompt.queueAnswer(c.answer);
            // Posting partner 1's row is the moment at which the question comes and the copies are
            // made.
            rows.post();
            EXPECT_EQ(prompt.lastText(),
                      u"Pridať rovnaký kód materiálu aj u ostatných partnerov tohto dopytu?"_s);
            // The other partner's grid has to show its copy at once, without the form being opened
            // again.
            EXPECT_EQ(form.partnersPanel()->rows(2).isEmpty(), c.answer == Answer::No)
                << "partner 2's grid shows the copy";
        });
        EXPECT_EQ(rowsOf(enquiry), (QStringList{u"12:999999:M1:"_s} + c.added));
    }
}

// Partner 1's deleted material goes at the others on Yes; the others delete
// their own row only.
TEST_P(EnquiryPartnerGridTest, PartnerOnesDeletedMaterialGoesAtTheOthersOnYes)
{
    struct Case
    {
        const char *name;
        int slot;
        std::optional<Answer> answer;
        int left;
    };
    // M1 lies with three partners at first. Partner 3 deletes his own and 2 are left; partner 1 on
    // No does the same; partner 1 on Yes takes the others' along and 0 are left.
    const Case cases[] = {
        {"partner 3", 3, std::nullopt, 2},
        {"partner 1, No", 1, Answer::No, 2},
        {"partner 1, Yes", 1, Answer::Yes, 0},
    };
    for (const Case &c : cases) {
        SCOPED_TRACE(c.name);
        const qint64 enquiry = addSideBySide();
        addSlotRow(enquiry, 1, 999999, u"M1"_s);
        addSlotRow(enquiry, 2, supplier, u"M1"_s);
        addSlotRow(enquiry, 3, 999997, u"M1"_s);
        // A second material of partner 1, which has to survive each of the deletions.
        addSlotRow(enquiry, 4, 999999, u"M2"_s);
        openEnquiries(enquiry, [&](purchasing::TfrmPoptavky &form) {
            form.showPartners();
            core::data::TableDataset &rows = form.partnersPanel()->rows(c.slot);
            ASSERT_TRUE(rows.locate(u"KodMat"_s, {u"M1"_s}));
            prompt.clear();
            // An answer is queued only where a question is due. For partner 3 the list of texts
            // must stay empty.
            if (c.answer)
                prompt.queueAnswer(*c.answer);
            rows.remove();
            if (c.answer) {
                // The number in brackets is that of the other partners' rows concerned: slots 2
                // and 3 have M1, slot 4 has none, hence 2.
                EXPECT_EQ(prompt.lastText(),
                          u"Zmazať rovnaký kód materiálu aj u ostatných "
                          u"partnerov tohto dopytu?\n[2]"_s);
            } else {
                EXPECT_TRUE(prompt.texts().isEmpty());
            }
        });
        EXPECT_EQ(db().scalar(u"SELECT COUNT(*) FROM PoptR WHERE CisPopt = ? AND KodMat = ?"_s,
                              {enquiry, u"M1"_s})
                      .toInt(),
                  c.left);
        EXPECT_EQ(db().scalar(u"SELECT COUNT(*) FROM PoptR WHERE CisPopt = ? AND KodMat = ?"_s,
                              {enquiry, u"M2"_s})
                      .toInt(),
                  1);
    }
}

TEST_P(EnquiryPartnerGridTest, AFinishedEnquiryTakesNoRowAndNoPartnerInItsGrids)
{
    // PocetPartner is 2, so an open enquiry would have room for a third partner; the missing add
    // button is therefore due to its being finished.
    const qint64 enquiry = addSideBySide({{u"JeKon"_s, true}, {u"PocetPartner"_s, 2}});
    addSlotRow(enquiry, 1, 999999, u"M1"_s);
    openEnquiries(enquiry, [&](purchasing::TfrmPoptavky &form) {
        form.showPartners();
        for (int slot : {3, 4, 5})
            EXPECT_FALSE(form.partnersPanel()->addButton(slot)->isVisibleTo(&form));
        core::data::TableDataset &rows = form.partnersPanel()->rows(1);
        // The three ways of changing rows are held as functions, so each goes through the same
        // checks.
        for (const auto &[name, write] :
             {std::pair<const char *, std::function<void()>>{"insert", [&] { rows.append(); }},
              {"edit", [&] { rows.edit(); }},
              {"delete", [&] { rows.remove(); }}}) {
            SCOPED_TRACE(name);
            prompt.clear();
            // The guard has to work by an exception, as a message alone would let the dataset go
            // on into edit or insert.
            EXPECT_ANY_THROW(write());
            EXPECT_EQ(prompt.lastText(), u"Nelze! Poptávka je ukončena."_s);
            EXPECT_EQ(rows.state(), core::data::Dataset::State::Browse);
        }
    });
    // The row is still there, so the refused deletion has not got through to the table.
    EXPECT_EQ(db().scalar(u"SELECT COUNT(*) FROM PoptR WHERE CisPopt = ?"_s, {enquiry}).toInt(), 1);
}

// Partner 3 is added to an enquiry of two from a request: the request's rows
// for its placeholder; without a request, or on No, nothing.
TEST_P(EnquiryPartnerGridTest, AThirdPartnerIsAddedWithTheRequestsRows)
{
    // Two rows, one with a quantity of its own, 5, which must arrive with the third partner.
    const qint64 request = addRequest(1);
    addRow(request, 1, u"M1"_s);
    addRow(request, 2, u"M2"_s, {{u"Mnozstvi"_s, 5.0}});
    struct Case
    {
        const char *name;
        bool fromRequest;
        std::optional<Answer> answer;
        int partners;
        QString message;
    };
    // For the two cases with a request the text is the question itself, as nothing is said after
    // it. Without a request the refusal comes before any question.
    const Case cases[] = {
        {"without a request", false, std::nullopt, 2, u"Dopyt bez čísla požiadavky!"_s},
        {"declined", true, Answer::No, 2, u"Naozaj pridať?"_s},
        {"added", true, Answer::Yes, 3, u"Naozaj pridať?"_s},
    };
    for (const Case &c : cases) {
        SCOPED_TRACE(c.name);
        // A null request number stands for an enquiry that was written without a request.
        const qint64 enquiry =
            addSideBySide({{u"PocetPartner"_s, 2},
                           {u"CisPozad"_s, c.fromRequest ? QVariant(request) : QVariant()}});
        openEnquiries(enquiry, [&](purchasing::TfrmPoptavky &form) {
            form.showPartners();
            // Partners are added one after the other: with two partners the button for the third
            // is visible and the one for the fourth is not, until the third is there.
            QPushButton *add = form.partnersPanel()->addButton(3);
            ASSERT_TRUE(add->isVisibleTo(&form));
            EXPECT_FALSE(form.partnersPanel()->addButton(4)->isVisibleTo(&form));
            prompt.clear();
            if (c.answer)
                prompt.queueAnswer(*c.answer);
            add->click();
            EXPECT_EQ(prompt.lastText(), c.message);
            EXPECT_EQ(bool(form.partnerGrid(3)), c.partners == 3);
            EXPECT_EQ(form.partnersPanel()->addButton(4)->isVisibleTo(&form), c.partners == 3);
        });
        QSqlQuery header = db().exec(
            u"SELECT PocetPartner, Partner3, NazevPartner3 FROM PoptH WHERE CisPopt = ?"_s,
            {enquiry});
        ASSERT_TRUE(header.next());
        EXPECT_EQ(header.value(0).toInt(), c.partners);
        // The new partner gets a copy of both rows of the request under the placeholder of slot 3;
        // in the other cases there must be none under that code.
        EXPECT_EQ(db().scalar(u"SELECT COUNT(*) FROM PoptR WHERE CisPopt = ? AND Partner = ?"_s,
                              {enquiry, 999997})
                      .toInt(),
                  c.partners == 3 ? 2 : 0);
        if (c.partners == 3) {
            EXPECT_EQ(header.value(1).toInt(), 999997);
            EXPECT_EQ(header.value(2).toString(), u"Partner3"_s);
            EXPECT_EQ(db().scalar(u"SELECT Mnozstvi FROM PoptR WHERE CisPopt = ? AND Partner = ? "
                                  "AND KodMat = ?"_s,
                                  {enquiry, 999997, u"M2"_s})
                          .toDouble(),
                      5.0);
        }
    }
}

// Moving in one partner's grid moves the others to the same material; one
// without it stays where it is.
TEST_P(EnquiryPartnerGridTest, TheGridsFollowTheMaterialOfTheRowMovedTo)
{
    const qint64 enquiry = addSideBySide();
    addSlotRow(enquiry, 1, 999999, u"M1"_s);
    addSlotRow(enquiry, 2, 999999, u"M2"_s);
    addSlotRow(enquiry, 3, supplier, u"M1"_s);
    addSlotRow(enquiry, 4, supplier, u"M2"_s);
    addSlotRow(enquiry, 5, 999996, u"M1"_s);
    // Two rows of M2 whose names differ in upper and lower case only. The grids are matched with
    // the name included, so the case must not keep them apart.
    db().exec(u"UPDATE PoptR SET NazevMat = ? WHERE CisPopt = ? AND Por = 4"_s,
              {u"BEARING M2"_s, enquiry});
    db().exec(u"UPDATE PoptR SET NazevMat = ? WHERE CisPopt = ? AND Por = 2"_s,
              {u"Bearing M2"_s, enquiry});
    openEnquiries(enquiry, [&](purchasing::TfrmPoptavky &form) {
        form.showPartners();
        purchasing::EnquiryPartnersPanel &panel = *form.partnersPanel();
        // Moves the dataset behind grid 2, which is the same as the user walking to that row.
        ASSERT_TRUE(panel.rows(2).locate(u"KodMat"_s, {u"M2"_s}));
        EXPECT_EQ(panel.rows(1)[u"KodMat"_s].asString(), u"M2"_s) << "the name's case ignored";
        // Partner 4 has M1 only; not finding the material must leave his grid on its row and not
        // move it off the data.
        EXPECT_EQ(panel.rows(4)[u"KodMat"_s].asString(), u"M1"_s) << "partner 4 has no M2";
    });
}

// Side by side the header takes only one of the slots' partners, with its
// payment terms; each slot picks its own transport mode.
TEST_P(EnquiryPartnerGridTest, TheHeaderTakesOnlyASlotsPartnerAndASlotItsTransport)
{
    // A partner known to the register but in none of the enquiry's slots, so the refusal cannot
    // come from a missing entry.
    insertRow(u"Partneri"_s, {{u"Nazev"_s, u"Cizí a.s."_s}});
    const int stranger = db().scalar(u"SELECT MAX(Kod) FROM Partneri"_s).toInt();
    insertRow(u"CisDoprava"_s, {{u"Typ"_s, u"AUTO"_s}, {u"Nazev"_s, u"Nákladní auto"_s}});
    // The header starts with payment terms of its own, "hotově", and slot 2 has others. Only by
    // taking the slot's can the header end with "30 dní".
    const qint64 enquiry =
        addSideBySide({{u"PlatebPodmP2"_s, u"30 dní"_s}, {u"PlatebPodm"_s, u"hotově"_s}});
    openEnquiries(enquiry, [&](purchasing::TfrmPoptavky &form) {
        form.showPartners();
        auto *picker = form.findChild<QToolButton *>(u"RxDBComboEdit1"_s);
        ASSERT_TRUE(picker);
        // The refused partner comes first, then the one from slot 2. The empty text for him means
        // that he was taken without a message.
        for (const auto &[partner, message] :
             {std::pair{stranger,
                        u"Nie je možné! Tento partner nie je zadaný v riadkoch dopytu."_s},
              std::pair{supplier, QString()}}) {
            SCOPED_TRACE(partner);
            prompt.clear();
            whenModalShows([&, partner](QWidget &partners) {
                ASSERT_TRUE(module<core::modules::TDM2>().fftPartneri.locate(u"Kod"_s, {partner}));
                QMetaObject::invokeMethod(&partners, "accept");
            });
            picker->click();
            EXPECT_EQ(prompt.lastText(), message);
        }
        // The transport button belongs to slot 2 and writes DopravaP2, separate from the other
        // slots' transport.
        auto *transport = form.findChild<QToolButton *>(u"JvDBComboEditDoprava2"_s);
        ASSERT_TRUE(transport);
        whenModalShows([&](QWidget &list) {
            ASSERT_TRUE(obj().nxCisDoprava.locate(u"Typ"_s, {u"AUTO"_s}));
            QMetaObject::invokeMethod(&list, "accept");
        });
        transport->click();
    });
    QSqlQuery header = db().exec(
        u"SELECT Partner, PlatebPodm, DopravaP2 FROM PoptH WHERE CisPopt = ?"_s, {enquiry});
    ASSERT_TRUE(header.next());
    // Had the refused stranger been stored before the message, the slot's partner would have
    // replaced him by now; the message in the loop is what shows the refusal.
    EXPECT_EQ(header.value(0).toInt(), supplier);
    EXPECT_EQ(header.value(1).toString(), u"30 dní"_s) << "the slot's payment terms";
    EXPECT_EQ(header.value(2).toString(), u"AUTO"_s);
}

// The suites whose tests open the screens each have such a line; this one also stands outside the
// unnamed namespace, as its fixture does.
VELMARIS_INSTANTIATE_BACKENDS(EnquiryPartnerGridTest);
