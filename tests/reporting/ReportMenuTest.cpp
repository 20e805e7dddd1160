/*
 * Starts the prints of the main menu by their item names and checks the text of the PDF each one
 * writes. The fixture inserts rows, and its print method triggers an item, answers the period
 * dialog if it opens and returns the PDF's words. Many tests then look at the datasets, because a
 * print borrows those of the open registers and has to give back their filter, order and position.
 * Print handlers whose effect the text cannot show are called directly with a OneRow.
 */
#include "PdfQrCodes.h"
#include "PdfText.h"
#include "PrintPeriodAnswer.h"
#include "ScreenFixture.h"

#include "core/data/TableDataset.h"
#include "core/db/Connection.h"
#include "core/login/RoleRights.h"
#include "core/modules/TDM.h"
#include "core/modules/TDM2.h"
#include "core/modules/TDMsklad.h"
#include "core/schema/upgrade/ParamRow.h"
#include "core/log/VypisLog.h"
#include "core/log/forms/TfrmVypis.h"
#include "reporting/forms/LogListingPrint.h"
#include "reporting/engine/BandPrint.h"
#include "reporting/engine/Report.h"
#include "reporting/engine/ReportData.h"
#include "reporting/exports/FailureReportExportJob.h"
#include "shell/MainMenu.h"
#include "shell/Shell.h"
#include "shell/jobs/JobOwners.h"
#include "maintenance/forms/TfrmUdrzby.h"
#include "ui/kit/RegisterFilter.h"

#include <QAction>
#include <QBuffer>
#include <QImage>
#include <QLocale>
#include <QApplication>
#include <QDir>
#include <QFileInfo>
#include <QFile>
#include <QRegularExpression>
#include <QMenu>
#include <QPushButton>
#include <QTemporaryDir>
#include <QTimer>

#include <gtest/gtest.h>

using namespace Qt::StringLiterals;

namespace {

// One row of fields, as a band reads it.
class OneRow final : public reporting::ReportData
{
public:
    // Field names and values are given directly, so a handler can be tried without a dataset or a
    // print.
    explicit OneRow(QVariantMap values)
        : m_values(std::move(values))
    {
    }
    // Position 0 is the single row and anything above it the end, so one next finishes the walk.
    void first() override { m_row = 0; }
    void next() override { ++m_row; }
    bool eof() const override { return m_row > 0; }
    int row() const override { return m_row; }
    void seek(int row) override { m_row = row; }
    QVariant value(const QString &field) const override { return m_values.value(field); }
    // Ignores the display format and gives the plain text of the value.
    QString displayText(const QString &field, const QString &) const override
    {
        return value(field).toString();
    }

private:
    QVariantMap m_values;
    int m_row = 0;
};

// The prints of "Tisky/grafy" as a user starts them from the main menu, each
// read back from its PDF.
class ReportMenuTest : public apptest::ScreenTest
{
protected:
    // Inserts one performed maintenance record. Repairs get the kind OPR and any other type gets
    // P1, and the rising number keeps the records of one machine and kind apart. A cost of 100 is
    // stored as 1000000.
    void performed(const QString &machine, const QDateTime &day, const QString &type, double hours,
                   double cost = 0)
    {
        insertRow(u"Udrzby"_s,
                  {{u"EvidCisloStroje"_s, machine},
                   {u"NazevStroje"_s, QString(u"Stroj "_s + machine)},
                   {u"DruhUdrzby"_s, type == u"Oprava" ? u"OPR"_s : u"P1"_s},
                   {u"ProfPC"_s, ++m_number},
                   {u"Datum"_s, day},
                   {u"TypUdr"_s, type},
                   {u"Trvani"_s, hours},
                   {u"IntNaklady"_s, qint64(cost * 10000)}}); // stored in 1/10,000
    }
    // The tests of this fixture mostly play in one month, so a day and an hour are enough to name
    // a moment.
    static QDateTime at(int day, int hour = 0) { return {QDate(2024, 12, day), QTime(hour, 0)}; }

    core::data::TableDataset &records() const { return module<core::modules::TDM>().fftUdrzbyAll; }
    // Counts what the register's filter lets through now. The walk moves the cursor to the end, so
    // it must not come between placing the cursor and checking it.
    int shown() const
    {
        int count = 0;
        for (records().first(); !records().eof(); records().next())
            ++count;
        return count;
    }

    // Runs the menu item; the print dialog, when it shows, gets the period
    // (none: "vše") and the button, or is closed without one.
    QString print(const QString &item, std::optional<std::pair<QDate, QDate>> period = {},
                  const QString &button = u"btnUdrzby"_s, bool close = false)
    {
        // Removed first, so that an empty result means this print wrote nothing and an older file
        // cannot be taken for its output.
        QFile::remove(printFile);
        m_dialogShown = false;
        // Triggering the item does not return while the modal dialog is open. The answer has to
        // come from inside the dialog's event loop, so a timer looks for it every 5 ms.
        QTimer answer;
        answer.setInterval(5);
        QObject::connect(&answer, &QTimer::timeout, [&] {
            auto *dialog =
                qobject_cast<reporting::TfrmParamTisk *>(QApplication::activeModalWidget());
            // No dialog yet, or a different one: the timer goes on looking.
            if (!dialog)
                return;
            // Stopped before answering, so that a later tick cannot answer a second time.
            answer.stop();
            m_dialogShown = true;
            if (close)
                dialog->close();
            else
                reportingtest::printPeriodAnswer(period, button)(*dialog);
        });
        answer.start();
        window->menuAction(item)->trigger();
        // Empty when the item wrote no file, which is how the tests recognise a print that was
        // called off.
        return QFile::exists(printFile) ? reportingtest::PdfText(printFile).words() : QString();
    }

    // Tells whether the latest print call met the period dialog; it is reset at the start of each.
    bool m_dialogShown = false;

    void TearDown() override
    {
        // Puts the original settings back before the base class takes its turn. It happens only if
        // atInstallation replaced them.
        if (m_modulesRegistry)
            context->modules->context().registry = *m_modulesRegistry;
        ScreenTest::TearDown();
    }

    // The installation a rule kept for some installations names; the data
    // modules read the test's settings.
    void atInstallation(const QString &setting, const QString &named = u"TEST"_s)
    {
        // The update below needs a row to change, so an empty table gets one first.
        if (count(u"Param"_s) == 0)
            db().exec(u"INSERT INTO Param (FormEditor) VALUES (?)"_s, {false});
        db().exec(u"UPDATE Param SET AdrKod = ?"_s, {u"TEST"_s});
        auto &settings = context->modules->context().registry;
        // Only the first call may save the pointer. A second save would keep the test's own
        // settings as if they were the original ones.
        if (!m_modulesRegistry)
            m_modulesRegistry = std::exchange(settings, registry.get());
        registry->setValue(setting, named);
    }

private:
    int m_number = 0;
    // An empty optional means the settings were not replaced. The pointer inside may itself be
    // null, which is why a bare pointer could not tell the two cases apart.
    std::optional<const QSettings *> m_modulesRegistry;
};

// With the register filtered, its records are what the user wants printed, so the item asks for no
// period. Two of the three records belong to M1, hence the total of 2.
TEST_P(ReportMenuTest, TheOneLineListOfAFilteredRegisterPrintsItsRecordsWithoutAPeriod)
{
    performed(u"M1"_s, at(2), u"Stupnovita"_s, 1);
    performed(u"M1"_s, at(3), u"Oprava"_s, 2);
    performed(u"M2"_s, at(4), u"Oprava"_s, 3);
    openRegisterFromMenu(u"PrUdrzby"_s, [&](QWidget &opened) {
        auto &r = dynamic_cast<maintenance::TfrmUdrzby &>(opened);
        r.filter()->applyText(u"[EvidCisloStroje] = 'M1'"_s);
        // Stops here if the filter did not take effect, as the item would then ask for a period
        // and the checks below would mean something else.
        ASSERT_TRUE(r.filter()->lit());

        const QString text = print(u"Soupisprovedenchdrebjednodkov1"_s);
        EXPECT_FALSE(m_dialogShown) << "no period is asked";
        EXPECT_TRUE(text.contains(u"Soupis provedených údržeb"_s)) << text.toStdString();
        EXPECT_TRUE(text.contains(u"Filtr : [EvidCisloStroje] = 'M1'"_s)) << text.toStdString();
        EXPECT_FALSE(text.contains(u"období"_s)) << "no period caption";
        EXPECT_TRUE(text.contains(u"Stroj M1"_s));
        EXPECT_FALSE(text.contains(u"Stroj M2"_s)) << text.toStdString();
        EXPECT_TRUE(text.contains(u"CELKEM ÚDRŽEB : 2"_s)) << text.toStdString();
        EXPECT_TRUE(r.filter()->lit()) << "the register keeps its filter";
        EXPECT_EQ(shown(), 2);

        // The repairs of a period, then the register's own filter again.
        const QString repairs = print(
            u"JenOpravy1"_s, std::pair{QDate(2024, 12, 1), QDate(2024, 12, 31)}, u"btnUdrOpravy"_s);
        EXPECT_TRUE(m_dialogShown);
        EXPECT_TRUE(repairs.contains(u"Soupis provedených údržeb - pouze OPRAVY"_s))
            << repairs.toStdString();
        EXPECT_TRUE(repairs.contains(u"Stroj M2"_s)) << "the period's repairs";
        EXPECT_FALSE(repairs.contains(u"Stupnovita"_s));
        EXPECT_TRUE(r.filter()->lit());
        EXPECT_EQ(shown(), 2) << "the register's filter is back";
    });
}

// The second record is dated 23:00 on the last day of the period and the third at midnight after
// it, so the pair shows that the end is counted as a whole day.
TEST_P(ReportMenuTest, WithoutAFilterThePeriodChoosesTheRecordsByDayAndTheRegisterGetsThemBack)
{
    performed(u"M1"_s, at(2), u"Stupnovita"_s, 1);
    performed(u"M2"_s, at(10, 23), u"Oprava"_s, 2);
    performed(u"M3"_s, at(11), u"Oprava"_s, 3);
    // No register has been opened in this test, so the dataset is opened here in order to know its
    // order before the print.
    records().open();
    const QString index = records().indexName();

    const QString text = print(u"Soupisprovedenchdrebjednodkov1"_s,
                               std::pair{QDate(2024, 12, 1), QDate(2024, 12, 10)});
    EXPECT_TRUE(m_dialogShown);
    EXPECT_TRUE(text.contains(u"Stroj M1"_s)) << text.toStdString();
    EXPECT_TRUE(text.contains(u"Stroj M2"_s)) << "late on the last day is inside";
    EXPECT_FALSE(text.contains(u"Stroj M3"_s));
    EXPECT_TRUE(text.contains(u"období : od : 1.12.2024 do : 10.12.2024"_s)) << text.toStdString();
    EXPECT_TRUE(text.contains(u"CELKEM ÚDRŽEB : 2"_s)) << text.toStdString();
    // The walk finds all three records, so the period's filter was taken off again.
    EXPECT_EQ(shown(), 3) << "the register's records are all back";
    EXPECT_EQ(records().indexName(), index);

    // A closed dialog prints nothing.
    EXPECT_TRUE(print(u"Sumdrebdlestroj2"_s, {}, {}, /*close*/ true).isEmpty());
    EXPECT_TRUE(m_dialogShown);
    EXPECT_EQ(shown(), 3);
    EXPECT_EQ(records().indexName(), index) << "the order is back after a closed dialog";
}

// A user who may see M1's records only prints M1's, with or without a
// period, and keeps that limit on the register afterwards.
TEST_P(ReportMenuTest, AUsersPrintsKeepHisRightsFilter)
{
    performed(u"M1"_s, at(2), u"Oprava"_s, 1);
    performed(u"M2"_s, at(3), u"Oprava"_s, 2);
    // Kept so that the end of the test can give the shell its former rights back.
    const shell::UserFilterRights before = window->shell().filters.user();
    shell::UserFilterRights limited;
    limited.strojeRights = true;
    limited.FiltrUdr = u"EvidCisloStroje = 'M1'"_s;
    window->shell().filters.setUser(limited);
    records().open();
    // The period makes a filter of its own while the whole time needs none. Both ways must still
    // be joined with the user's limit, so both are tried.
    for (const std::optional<std::pair<QDate, QDate>> &period :
         {std::optional{std::pair{QDate(2024, 12, 1), QDate(2024, 12, 31)}},
          std::optional<std::pair<QDate, QDate>>{}}) {
        const QString text = print(u"Soupisprovedenchdrebjednodkov1"_s, period);
        EXPECT_TRUE(text.contains(u"Stroj M1"_s)) << text.toStdString();
        EXPECT_FALSE(text.contains(u"Stroj M2"_s)) << text.toStdString();
        EXPECT_EQ(shown(), 1) << "the register keeps the user's limit";
    }

    // The machine list before the machine register was ever opened.
    for (const QString &number : {u"M1"_s, u"M2"_s})
        insertRow(u"Stroje"_s,
                  {{u"EvidCislo"_s, number}, {u"Nazev"_s, QString(u"Stroj "_s + number)}});
    // The limit on machines is a separate text from the one on maintenance records; here it is
    // given to a list whose dataset no screen has opened.
    limited.Filtr = u"EvidCislo = 'M1'"_s;
    window->shell().filters.setUser(limited);
    const QString machines = print(u"Seznamstroj1"_s);
    EXPECT_TRUE(machines.contains(u"Stroj M1"_s)) << machines.toStdString();
    EXPECT_FALSE(machines.contains(u"Stroj M2"_s)) << machines.toStdString();

    // The workers list before the workers register was ever opened.
    for (const auto &[number, surname] : {std::pair{7, u"Novák"_s}, std::pair{8, u"Malá"_s}})
        insertRow(u"Pracovnici"_s,
                  {{u"OsobniCislo"_s, number}, {u"Jmeno"_s, u"J"_s}, {u"Prijmeni"_s, surname}});
    // For workers a flag goes with the filter text, and the test sets both.
    limited.jeFiltrPrac = true;
    limited.FiltrPrac = u"OsobniCislo = 7"_s;
    window->shell().filters.setUser(limited);
    const QString workers = print(u"seznampraconvk1"_s);
    EXPECT_TRUE(workers.contains(u"Novák"_s)) << workers.toStdString();
    EXPECT_FALSE(workers.contains(u"Malá"_s)) << workers.toStdString();
    window->shell().filters.setUser(before);
}

// M1 has two stepped records of 1.5 hours, printed as 2 and 3,0h, and one repair of 2 hours. Their
// costs of 100 and 50 add up to 150,0. The record of M2 has a type without a column, so it raises
// the total to 1 while the three columns stay at zero.
TEST_P(ReportMenuTest, TheSummaryPerMachineCountsTheRecordsOfEachType)
{
    performed(u"M1"_s, at(2), u"Stupnovita"_s, 1.5, 100);
    performed(u"M1"_s, at(3), u"Stupnovita"_s, 1.5, 50);
    performed(u"M1"_s, at(4), u"Oprava"_s, 2);
    performed(u"M2"_s, at(5), u"Jina"_s, 4);
    records().open();
    const QString index = records().indexName();

    // Without a period the helper chooses the whole time in the dialog, so every record takes
    // part.
    const QString text = print(u"Sumdrebdlestroj2"_s);
    EXPECT_TRUE(text.contains(u"Provedené údržby - sumář podle strojů"_s)) << text.toStdString();
    EXPECT_TRUE(
        text.contains(u"Počet údržeb : 3 stupňovitých 2 3,0h nestupňovitých 0 0,0h oprav 1 2,0h"_s))
        << text.toStdString();
    EXPECT_TRUE(
        text.contains(u"Počet údržeb : 1 stupňovitých 0 0,0h nestupňovitých 0 0,0h oprav 0 0,0h"_s))
        << "another type counts in none: " << text.toStdString();
    EXPECT_TRUE(text.contains(u"150,0"_s)) << text.toStdString();
    // Grouping by machine needs an order by machine; the one the register had must be back after
    // the print.
    EXPECT_EQ(records().indexName(), index);

    // The second summary divides the same records further by kind, and the counts for M1 stay 2, 0
    // and 1.
    const QString kinds = print(u"Sumdrebdlestrojakddreb2"_s);
    EXPECT_TRUE(kinds.contains(u"Provedené údržby - sumář podle strojů a kódů údržeb"_s));
    EXPECT_TRUE(kinds.contains(u"z toho stupňovitých 2 nestupňovitých 0 oprav 1"_s))
        << kinds.toStdString();
}

TEST_P(ReportMenuTest, TheStandardDetailedListStoresItsLayoutOnlyOnTheFirstPrint)
{
    performed(u"M1"_s, at(2), u"Stupnovita"_s, 1.5);
    // Asks the database anew at each call, so the count before and after a print can be compared.
    const auto stored = [this] {
        return context->connection
            .scalar(u"SELECT COUNT(*) FROM Template WHERE Name = 'UdrPodrStd'"_s)
            .toInt();
    };
    EXPECT_EQ(stored(), 0);
    // The first print finds no stored layout and adds the built-in one to the table; the second
    // has to use that row and not add another.
    QString text = print(u"standard1"_s);
    EXPECT_TRUE(text.contains(u"Soupis provedených údržeb - podrobný"_s)) << text.toStdString();
    EXPECT_TRUE(text.contains(u"Stroj M1"_s));
    EXPECT_EQ(stored(), 1);
    text = print(u"standard1"_s);
    EXPECT_TRUE(text.contains(u"Stroj M1"_s));
    EXPECT_EQ(stored(), 1) << "stored once";

    // The neighbouring item prints under a different title from the same record.
    text = print(u"Soupisprovedenchdrebpodrobn2"_s);
    EXPECT_TRUE(text.contains(u"Soupis provedených údržeb - pracovníci"_s)) << text.toStdString();
}

// A list of the menu walks the register's records; the register's own sheet
// printed afterwards is still the record the user stands on.
TEST_P(ReportMenuTest, AfterAListTheRegistersSheetPrintsTheRecordTheUserStandsOn)
{
    performed(u"M1"_s, at(2), u"Stupnovita"_s, 1);
    performed(u"M2"_s, at(3), u"Oprava"_s, 2);
    performed(u"M3"_s, at(4), u"Oprava"_s, 3);
    openRegisterFromMenu(u"PrUdrzby"_s, [&](QWidget &opened) {
        auto &r = dynamic_cast<maintenance::TfrmUdrzby &>(opened);
        // Each list is paired with the button its dialog shows; the list of repairs has one of its
        // own.
        const struct
        {
            const char16_t *item;
            const char16_t *button;
        } lists[] = {{u"Soupisprovedenchdrebjednodkov1", u"btnUdrzby"},
                     {u"JenOpravy1", u"btnUdrOpravy"},
                     {u"Sumdrebdlestroj2", u"btnUdrzby"},
                     {u"standard1", u"btnUdrzby"},
                     {u"Soupisprovedenchdrebpodrobn2", u"btnUdrzby"}};
        for (const auto &list : lists) {
            const QString item = QString::fromUtf16(list.item);
            SCOPED_TRACE(item.toStdString());
            // The cursor is set anew for every list, on the middle record, so that a cursor left
            // at either end would be noticed.
            ASSERT_TRUE(records().locate(u"EvidCisloStroje"_s, {u"M2"_s}));
            const QString printed = print(item, std::pair{QDate(2024, 12, 1), QDate(2024, 12, 31)},
                                          QString::fromUtf16(list.button));
            // M3 comes after M2, so its presence shows that the print moved the cursor off the
            // user's record and had to bring it back.
            EXPECT_TRUE(printed.contains(u"Stroj M3"_s)) << "the list walked the records";
            EXPECT_EQ(records()[u"EvidCisloStroje"_s].value().toString(), u"M2"_s);

            // The list was written to the same file, so it is removed before the sheet is printed
            // and its text cannot be read in place of the sheet's.
            QFile::remove(printFile);
            // The sheet belongs to the register's own print menu, not the main menu, so the action
            // is triggered directly.
            r.printMenu()->findChild<QAction *>(u"Aktulndrba1"_s)->trigger();
            const QString sheet = reportingtest::PdfText(printFile).words();
            EXPECT_TRUE(sheet.contains(u"Stroj M2"_s)) << sheet.toStdString();
            EXPECT_FALSE(sheet.contains(u"Stroj M1"_s) || sheet.contains(u"Stroj M3"_s))
                << "one record: " << sheet.toStdString();
        }
    });
}

TEST_P(ReportMenuTest, TheDetailedListPrintsTheWorkersOfEachProfessionUnderIt)
{
    performed(u"M1"_s, at(2), u"Stupnovita"_s, 1.5); // the record M1 / P1 / 1
    insertRow(u"Pracovnici"_s,
              {{u"OsobniCislo"_s, 7}, {u"Jmeno"_s, u"Jan"_s}, {u"Prijmeni"_s, u"Novák"_s}});
    insertRow(u"Pracovnici"_s,
              {{u"OsobniCislo"_s, 8}, {u"Jmeno"_s, u"Eva"_s}, {u"Prijmeni"_s, u"Malá"_s}});
    // Both professions hang on the one record through its three key values: machine, kind and
    // number.
    for (const QString &profession : {u"ZAM"_s, u"ELE"_s})
        insertRow(u"UdrzbyProfs"_s,
                  {{u"IDstroje"_s, u"M1"_s},
                   {u"IDprof"_s, u"P1"_s},
                   {u"ProfPC"_s, 1},
                   {u"KodProfs"_s, profession},
                   {u"Hodiny"_s, 2.0}});
    // The fitter's row carries a note and the electrician's an empty one, which covers the line
    // with a description and its absence.
    for (const auto &[profession, worker, note] :
         {std::tuple{u"ZAM"_s, 7, u"výměna ložiska"_s}, std::tuple{u"ELE"_s, 8, QString()}})
        insertRow(u"UdrzbyPrac"_s,
                  {{u"IDstroje"_s, u"M1"_s},
                   {u"IDprof"_s, u"P1"_s},
                   {u"ProfPC"_s, 1},
                   {u"KodProfs"_s, profession},
                   {u"OsobniCislo"_s, worker},
                   {u"Hodiny"_s, 1.25},
                   {u"Popis"_s, note}});
    const QString text = print(u"Soupisprovedenchdrebpodrobn3"_s);
    // Each worker under his own profession.
    const qsizetype electrician = text.indexOf(u"ELE"_s);
    // Positions in the folded text stand for the order on the page: each phrase is looked up once
    // and the positions are compared below.
    const qsizetype eva = text.indexOf(u"8 Eva Malá 1,25"_s);
    const qsizetype fitter = text.indexOf(u"ZAM"_s);
    const qsizetype jan = text.indexOf(u"7 Jan Novák 1,25 popis : výměna ložiska"_s);
    EXPECT_TRUE(text.contains(u"=> Pracovníci"_s)) << text.toStdString();
    ASSERT_GE(electrician, 0) << text.toStdString();
    ASSERT_GE(jan, 0) << text.toStdString();
    // The chain reads profession, its worker, next profession, its worker. A worker printed under
    // the wrong heading breaks one of the comparisons.
    EXPECT_TRUE(fitter < jan && jan < electrician && electrician < eva) << text.toStdString();
    EXPECT_EQ(text.count(u"popis :"_s), 1) << "no description line without a description";
}

// The second worker exists only to prove that the card covers the register's current record and
// not the whole list. Note that the columns OP and RC print as the two remarks.
TEST_P(ReportMenuTest, TheWorkersRegisterPrintsTheCardOfItsCurrentWorker)
{
    insertRow(u"Profese"_s, {{u"KodProfs"_s, u"ZAM"_s}, {u"NazevProfs"_s, u"Zámečník"_s}});
    insertRow(u"Pracovnici"_s,
              {{u"OsobniCislo"_s, 7},
               {u"Jmeno"_s, u"Jan"_s},
               {u"Prijmeni"_s, u"Novák"_s},
               {u"PracTrida"_s, u"T4"_s},
               {u"Ulice"_s, u"Dlouhá"_s},
               {u"Mesto"_s, u"Brno"_s},
               {u"PSC"_s, u"60200"_s},
               {u"OP"_s, u"řidič"_s},
               {u"RC"_s, u"svářeč"_s},
               {u"KodProfs"_s, u"ZAM"_s},
               {u"Poznamka"_s, u"Směna A"_s}});
    insertRow(u"Pracovnici"_s,
              {{u"OsobniCislo"_s, 8}, {u"Jmeno"_s, u"Eva"_s}, {u"Prijmeni"_s, u"Malá"_s}});
    openRegisterFromMenu(u"Kartapracovnka1"_s, [&](QWidget &opened) {
        auto *print = opened.findChild<QPushButton *>(u"btnTisk"_s);
        // Ends the test body for this screen before the missing button would be used.
        ASSERT_TRUE(print);
        QFile::remove(printFile);
        // This button prints without the print helper, so the old file is removed and the new one
        // checked by hand.
        print->click();
        ASSERT_TRUE(QFile::exists(printFile));
        const QString text = reportingtest::PdfText(printFile).words();
        for (const QString &line :
             {u"Osobní č.: 7"_s, u"Jméno, příjmení: Jan Novák"_s, u"Prac. třída : T4"_s,
              u"Ulice : Dlouhá"_s, u"Město : Brno"_s, u"PSČ : 60200"_s, u"Pozn1 : řidič"_s,
              u"Pozn2 : svářeč"_s, u"PROFESE : ZAM Zámečník"_s, u"popis : Směna A"_s})
            EXPECT_TRUE(text.contains(line)) << line.toStdString() << " in " << text.toStdString();
        EXPECT_FALSE(text.contains(u"Malá"_s)) << "one worker only";
    });
}

TEST_P(ReportMenuTest, WorkerHoursPrintPerDayAndWorkerInTheOrderEachPrintSets)
{
    insertRow(u"Pracovnici"_s,
              {{u"OsobniCislo"_s, 7}, {u"Jmeno"_s, u"Jan"_s}, {u"Prijmeni"_s, u"Novák"_s}});
    insertRow(u"Pracovnici"_s,
              {{u"OsobniCislo"_s, 8}, {u"Jmeno"_s, u"Eva"_s}, {u"Prijmeni"_s, u"Malá"_s}});
    // Numbers the work rows, which would otherwise share the same machine and kind.
    int number = 0;
    // Worker 7 has 2.0 and 1.5 hours on the first day and 4.0 on the second: 3,50 and 4,00 a day
    // and 7,50 together. The single hour of worker 8 makes the report's sum 8,50 over four rows.
    for (const auto &[worker, profession, day, hours] :
         {std::tuple{7, u"ZAM"_s, 2, 2.0}, std::tuple{7, u"ELE"_s, 2, 1.5},
          std::tuple{8, u"ZAM"_s, 2, 1.0}, std::tuple{7, u"ZAM"_s, 3, 4.0}})
        insertRow(u"UdrzbyPrac"_s,
                  {{u"IDstroje"_s, u"M1"_s},
                   {u"IDprof"_s, u"P1"_s},
                   {u"ProfPC"_s, ++number},
                   {u"KodProfs"_s, profession},
                   {u"OsobniCislo"_s, worker},
                   {u"Datum"_s, at(day)},
                   {u"Hodiny"_s, hours}});

    QString text = print(u"Vkonypracovnk1"_s, {}, u"btnUdrPrac"_s);
    EXPECT_TRUE(m_dialogShown);
    EXPECT_TRUE(text.contains(u"Výkony pracovníků - sumář"_s)) << text.toStdString();
    EXPECT_TRUE(text.contains(u"Osobní č. 7 Jméno, příjmení Jan Novák"_s)) << text.toStdString();
    EXPECT_TRUE(text.contains(u"02.12.2024 Celkem hodin : 3,50 Počet údržeb : 2"_s));
    EXPECT_TRUE(text.contains(u"03.12.2024 Celkem hodin : 4,00 Počet údržeb : 1"_s));
    EXPECT_TRUE(text.contains(u"Celkem : 7,50 Počet údržeb : 3"_s)) << "the worker's sum";
    EXPECT_TRUE(text.contains(u"Celkem : 8,50 Počet údržeb : 4"_s)) << "the report's sum";

    // The same rows grouped by profession: ZAM has 2.0, 1.0 and 4.0 hours, which gives 7,00 in
    // three rows.
    text = print(u"VykonyProfesiSumar"_s, {}, u"btnUdrPrac"_s);
    EXPECT_TRUE(text.contains(u"Výkony profesí - sumář"_s)) << text.toStdString();
    EXPECT_TRUE(text.contains(u"ZAM Profese"_s)) << text.toStdString();
    EXPECT_TRUE(text.contains(u"Celkem : 7,00 Počet údržeb : 3"_s)) << text.toStdString();

    // Printed after the grouping by profession on purpose. The prints share one dataset, and this
    // one has to set its own order, or worker 7 would be split into several groups.
    text = print(u"Vkonypracovnk3"_s, {}, u"btnUdrPrac"_s);
    EXPECT_TRUE(text.contains(u"Osobní č. 7 Jméno, příjmení Jan Novák"_s))
        << "grouped by worker again: " << text.toStdString();
    EXPECT_TRUE(text.contains(u"Celkem : 7,50 Počet údržeb : 3"_s)) << text.toStdString();
    // The period's filter must not stay on the shared dataset.
    EXPECT_FALSE(module<core::modules::TDM2>().UdrzbyPracStat.isFiltered());

    EXPECT_TRUE(print(u"Vkonypracovnk1"_s, {}, {}, /*close*/ true).isEmpty())
        << "a closed dialog prints nothing";
}

// One setting names the installation that wants the totals without the days. The sum of 2.0 and
// 4.0 hours, 6,00 in two rows, must print either way.
TEST_P(ReportMenuTest, TheWorkersSumOfTheOneInstallationPrintsOnlyTheWorkersTotals)
{
    insertRow(u"Pracovnici"_s,
              {{u"OsobniCislo"_s, 7}, {u"Jmeno"_s, u"Jan"_s}, {u"Prijmeni"_s, u"Novák"_s}});
    int number = 0;
    for (const auto &[day, hours] : {std::pair{2, 2.0}, std::pair{3, 4.0}})
        insertRow(u"UdrzbyPrac"_s,
                  {{u"IDstroje"_s, u"M1"_s},
                   {u"IDprof"_s, u"P1"_s},
                   {u"ProfPC"_s, ++number},
                   {u"KodProfs"_s, u"ZAM"_s},
                   {u"OsobniCislo"_s, 7},
                   {u"Datum"_s, at(day)},
                   {u"Hodiny"_s, hours}});
    // The other installation comes first, so the daily lines are seen to exist before the rule
    // removes them.
    for (const bool named : {false, true}) {
        atInstallation(u"Statistics/WorkerTotalsOnlyInstallation"_s, named ? u"TEST"_s : u"JINA"_s);
        const QString text = print(u"Vkonypracovnk1"_s, {}, u"btnUdrPrac"_s);
        EXPECT_EQ(text.contains(u"02.12.2024 Celkem hodin : 2,00"_s), !named) << text.toStdString();
        EXPECT_EQ(text.contains(u"03.12.2024"_s), !named) << text.toStdString();
        EXPECT_TRUE(text.contains(u"Celkem : 6,00 Počet údržeb : 2"_s)) << text.toStdString();
    }
}

TEST_P(ReportMenuTest, TheMaintenanceSubmenuHidesAtTheNamedInstallationsFromEwoEditors)
{
    // Visibility is worked out when the menu is about to open. The signal is sent by hand so that
    // no menu has to pop up on the screen.
    const auto offered = [this] {
        auto *menu = window->findChild<QMenu *>(u"mniTisky"_s);
        Q_EMIT menu->aboutToShow();
        return window->menuAction(u"drba2"_s)->isVisible();
    };
    // Changes the right in the database for role 1; the menu has to notice it at its next opening.
    const auto editsEwo = [this](bool edits) {
        db().exec(u"UPDATE Rights SET EditEWO = ? WHERE TYPUIS = 1"_s, {edits});
    };
    editsEwo(true);
    atInstallation(u"Prints/MaintenanceSubmenuHiddenInstallations"_s, u"AB,CD"_s);
    EXPECT_TRUE(offered()) << "another installation";
    editsEwo(false);
    // The setting is a list, and the code has to be found in spite of the blank before it and the
    // small letters. The role still lacks the right, so the submenu stays.
    atInstallation(u"Prints/MaintenanceSubmenuHiddenInstallations"_s, u"AB, test"_s);
    EXPECT_TRUE(offered()) << "a role that edits no analysis";
    editsEwo(true);
    // Both conditions hold for the first time: the installation is on the list and the role edits
    // the analyses.
    EXPECT_FALSE(offered());
    editsEwo(false);
    // Taking the right away again does not bring the submenu back, so the order of these steps
    // cannot be changed.
    EXPECT_FALSE(offered()) << "hidden for the rest of the run";
}

TEST_P(ReportMenuTest, TheProfessionsSummaryIsOfferedInCzechOnly)
{
    // As with the maintenance submenu, the item's visibility is decided when its menu is about to
    // open.
    const auto offered = [this] {
        auto *menu = window->findChild<QMenu *>(u"Statistika1"_s);
        Q_EMIT menu->aboutToShow();
        return window->menuAction(u"VykonyProfesiSumar"_s)->isVisible();
    };
    EXPECT_TRUE(offered());
    window->menuAction(u"Anglictina"_s)->trigger();
    // Lets the work queued by the change of language run before the result is looked at.
    QCoreApplication::processEvents();
    ASSERT_EQ(window->shell().language.current(), 2) << "English is on";
    EXPECT_FALSE(offered());
    // Changing back shows that the item is hidden for a language only and returns with Czech.
    window->menuAction(u"Cestina"_s)->trigger();
    QCoreApplication::processEvents();
    EXPECT_TRUE(offered());
}

// S1 has a first level with an existing kind and a third one naming a kind that is gone, S2 has no
// levels, and X9 falls outside the filter set below. Together they separate what depends on the
// machine from what depends on its kinds.
TEST_P(ReportMenuTest, MachineCardsPrintOneCardAFilteredMachineAndOnlyExistingKindsResources)
{
    insertRow(u"StupneUdrzby"_s,
              {{u"Nazev"_s, u"P1"_s}, {u"TypUdr"_s, u"Stupnovita"_s}, {u"Interval"_s, 30}});
    insertRow(u"StupneUdrzbyProfs"_s,
              {{u"IDprof"_s, u"P1"_s}, {u"KodProfs"_s, u"ELEKT"_s}, {u"Hodiny"_s, 2.5}});
    // A resource row of a kind deleted meanwhile.
    insertRow(u"StupneUdrzbyProfs"_s,
              {{u"IDprof"_s, u"GONE"_s}, {u"KodProfs"_s, u"ZAMEC"_s}, {u"Hodiny"_s, 1}});
    for (const auto &[machine, level1, level3, tool] :
         {std::tuple{u"S1"_s, u"P1"_s, u"GONE"_s, true}, std::tuple{u"S2"_s, u""_s, u""_s, false},
          std::tuple{u"X9"_s, u""_s, u""_s, true}})
        insertRow(u"Stroje"_s,
                  {{u"EvidCislo"_s, machine},
                   {u"Nazev"_s, QString(u"Stroj "_s + machine)},
                   {u"NazevUdrzba1"_s, level1},
                   {u"NazevUdrzba3"_s, level3},
                   {u"JeNastroj"_s, tool}});
    core::data::TableDataset &machines = module<core::modules::TDM>().fftStroje;
    if (!machines.isActive())
        machines.open();
    // The filter leaves S1 and S2. It is set on the dataset directly, which stands for a filtered
    // register without opening the screen.
    machines.setFilterText(u"[EvidCislo] < 'X'"_s);
    machines.setFiltered(true);

    QString text = print(u"KartaStroje2"_s);
    EXPECT_FALSE(m_dialogShown);
    // The caption of the machine's number stands once on a card, so its count is the number of
    // cards.
    EXPECT_EQ(reportingtest::PdfText(printFile).words().count(u"Evidenční číslo"_s), 2)
        << "one card a filtered machine: " << text.toStdString();
    EXPECT_TRUE(text.contains(u"Stroj S1"_s) && text.contains(u"Stroj S2"_s));
    EXPECT_FALSE(text.contains(u"Stroj X9"_s));
    EXPECT_TRUE(text.contains(u"Údržba 1 název P1"_s)) << text.toStdString();
    EXPECT_TRUE(text.contains(u"ELEKT 2,50"_s)) << text.toStdString();
    EXPECT_TRUE(text.contains(u"Údržba 3 název GONE"_s)) << "the level prints";
    EXPECT_FALSE(text.contains(u"ZAMEC"_s)) << "without its deleted kind's professions";

    text = print(u"Seznamstroj1"_s);
    EXPECT_TRUE(text.contains(u"Seznam strojů"_s)) << text.toStdString();
    EXPECT_TRUE(text.contains(u"CELKEM STROJŮ : 2"_s)) << "the register's machines";

    insertRow(
        u"Soucasti"_s,
        {{u"EvidCisloStroje"_s, u"S1"_s}, {u"EvidCislo"_s, u"D1"_s}, {u"Nazev"_s, u"Ložisko"_s}});
    // S1 now has one part and S2 none, so this item has to leave S1 out and count a single
    // machine.
    text = print(u"Pouzestrojebezdlu1"_s);
    // The name leads to the count with a dotted line.
    EXPECT_TRUE(text.contains(QRegularExpression(u"Stroj S2 \\.{10,}\\s*0"_s)))
        << text.toStdString();
    EXPECT_FALSE(text.contains(u"Stroj S1"_s)) << "only machines without parts";
    EXPECT_TRUE(text.contains(u"Celkem strojů : 1"_s)) << "counts the printed machines only";
    // The item before it narrowed the machines to those without parts; here both must be back, S1
    // with a count of 1.
    text = print(u"Poetdlustroje2"_s);
    EXPECT_TRUE(text.contains(QRegularExpression(u"Stroj S1 \\.{10,}\\s*1"_s)))
        << "all machines again: " << text.toStdString();
    EXPECT_TRUE(text.contains(u"Celkem strojů : 2"_s));

    text = print(u"Seznamnstroj2"_s);
    EXPECT_TRUE(text.contains(u"Seznam nástrojů"_s)) << text.toStdString();
    EXPECT_TRUE(text.contains(u"CELKEM STROJŮ : 2"_s)) << text.toStdString();
    // The tool list marks some numbers by striking them through, which the extracted text cannot
    // show. The handler is therefore taken from the report and called below.
    const reporting::Report &tools = prints->frmTisky().report(u"rSeznamN"_s);
    const reporting::ReportElement *number = tools.builtInLayout().detail.element(u"ppDBText372"_s);
    // The handler would be given a null layout element if the name were wrong, so the test stops
    // here first.
    ASSERT_TRUE(number);
    // The struck-through number, as the tool list's line prints it.
    const reporting::PrintInfo info;
    // A row that is not a tool has its number struck through, a tool has not.
    for (const auto &[isTool, struck] : {std::pair{true, false}, std::pair{false, true}}) {
        OneRow row({{u"JeNastroj"_s, isTool}});
        reporting::BandPrint line(tools.builtInLayout().detail, &row, info);
        reporting::ElementPrint e;
        e.layout = number;
        // The handler is looked up by the element's name, as at a print, and changes the font of
        // the prepared element.
        tools.events.beforeElement.value(u"ppDBText372"_s)(line, e);
        EXPECT_EQ(e.font.strikeOut, struck) << "a tool: " << isTool;
    }
}

TEST_P(ReportMenuTest, TheBriefKindsListOfRepairsPrintsRepairsAndTheKindsListShowsAllAgain)
{
    for (const auto &[kind, type] :
         {std::pair{u"P1"_s, u"Stupnovita"_s}, std::pair{u"OPR"_s, u"Oprava"_s}})
        insertRow(u"StupneUdrzby"_s,
                  {{u"Nazev"_s, kind}, {u"TypUdr"_s, type}, {u"Interval"_s, 30}});
    core::data::TableDataset &kinds = module<core::modules::TDM>().fftStupneUdrzby;
    // Reads the dataset the print used, so a filter left behind would show as a smaller number.
    const auto count = [&kinds] {
        int n = 0;
        for (kinds.first(); !kinds.eof(); kinds.next())
            ++n;
        return n;
    };

    // One of the two kinds is a repair, so the total is 1 and the stepped type must not appear at
    // all.
    QString text = print(u"Opravy1"_s);
    EXPECT_TRUE(text.contains(u"Druhy údržby (stručně) - Opravy"_s)) << text.toStdString();
    EXPECT_TRUE(text.contains(u"OPR Oprava"_s)) << text.toStdString();
    EXPECT_FALSE(text.contains(u"Stupnovita"_s));
    EXPECT_TRUE(text.contains(u"CELKEM STUPŇŮ : 1"_s)) << text.toStdString();
    EXPECT_EQ(count(), 2) << "every kind again";

    // Printed after the narrowed list, to see that the full one does not inherit its filter.
    text = print(u"Vechny1"_s);
    EXPECT_TRUE(text.contains(u"CELKEM STUPŇŮ : 2"_s)) << text.toStdString();
}

// The stepped kind has a profession and workers, the repair only material, so each sub-list can be
// tied to one kind and must be missing under the other.
TEST_P(ReportMenuTest, TheDetailedKindsListPrintsEachKindsProfessionsAndMaterial)
{
    for (const auto &[kind, type] :
         {std::pair{u"P1"_s, u"Stupnovita"_s}, std::pair{u"OPR"_s, u"Oprava"_s}})
        insertRow(u"StupneUdrzby"_s,
                  {{u"Nazev"_s, kind}, {u"TypUdr"_s, type}, {u"Interval"_s, 30}});
    insertRow(u"Profese"_s, {{u"KodProfs"_s, u"ELEKT"_s}, {u"NazevProfs"_s, u"Elektrikář"_s}});
    insertRow(u"StupneUdrzbyProfs"_s,
              {{u"IDprof"_s, u"P1"_s}, {u"KodProfs"_s, u"ELEKT"_s}, {u"Hodiny"_s, 2.5}});
    insertRow(u"Pracovnici"_s,
              {{u"OsobniCislo"_s, 7}, {u"Jmeno"_s, u"Jan"_s}, {u"Prijmeni"_s, u"Novák"_s}});
    // Two workers are planned but only number 7 is in the workers table. The profession's line
    // still counts 2, so it counts the planned rows.
    for (int worker : {7, 8})
        insertRow(
            u"StupneUdrzbyPrac"_s,
            {{u"IDprof"_s, u"P1"_s}, {u"KodProfs"_s, u"ELEKT"_s}, {u"OsobniCislo"_s, worker}});
    insertRow(u"MatCis"_s, {{u"KodMat"_s, u"L1"_s}, {u"NazevMat"_s, u"Ložisko"_s}});
    insertRow(u"StupneUdrzbyMat"_s,
              {{u"IDprof"_s, u"OPR"_s}, {u"KodMat"_s, u"L1"_s}, {u"Mnozstvi"_s, 3}});

    QString text = print(u"Vechny2"_s);
    EXPECT_TRUE(text.contains(u"Druhy údržby (podrobně) - všechny"_s)) << text.toStdString();
    // Cuts the text where the stepped kind begins; as it prints last, the rest belongs to it.
    const QString p1 = text.mid(text.indexOf(u"P1 Stupnovita"_s));
    EXPECT_TRUE(p1.contains(u"Profese : Kód Název Pracovníků Hodin ELEKT Elektrikář 2 2,50"_s))
        << p1.toStdString();
    EXPECT_TRUE(p1.contains(u"Pracovníci : Osobní č. Jméno, příjmení Hodin 7 Jan Novák"_s))
        << p1.toStdString();
    // The kinds by name: the repair first.
    const qsizetype opr = text.indexOf(u"OPR Oprava"_s);
    // Must hold before the next step, which takes the text between the two kinds as that of the
    // repair.
    ASSERT_LT(opr, text.indexOf(u"P1 Stupnovita"_s));
    const QString repair = text.mid(opr, text.indexOf(u"P1 Stupnovita"_s) - opr);
    EXPECT_TRUE(repair.contains(u"Materiál : Kód Název Množství L1 Ložisko 3,00"_s))
        << repair.toStdString();
    EXPECT_FALSE(repair.contains(u"ELEKT"_s)) << "another kind's profession";

    // The repairs only: the stepped kind disappears with its sub-lists and the total falls to 1.
    text = print(u"Opravy2"_s);
    EXPECT_TRUE(text.contains(u"Druhy údržby (podrobně) - Opravy"_s)) << text.toStdString();
    EXPECT_FALSE(text.contains(u"P1 Stupnovita"_s));
    EXPECT_TRUE(text.contains(u"CELKEM STUPŇŮ : 1"_s)) << text.toStdString();
}

TEST_P(ReportMenuTest, TheMaterialCataloguePrintsTheActiveMaterialsWithTheirSuppliers)
{
    // Adds a catalogue item with its limit and stock. The items are told apart by the code
    // repeated in their names.
    const auto material = [this](const QString &code, double minimum, double stock,
                                 const QString &description, bool inactive = false) {
        insertRow(u"MatCis"_s,
                  {{u"KodMat"_s, code},
                   {u"NazevMat"_s, QString(u"Materiál "_s + code)},
                   {u"MinLimit"_s, minimum},
                   {u"Mnozstvi"_s, stock},
                   {u"Popis"_s, description},
                   {u"JeNeaktivni"_s, inactive}});
    };
    // A has exactly its limit of 5 and gets no warning, B has 4 and gets one, and C is inactive
    // and must be missing from both the lines and the total of 2.
    material(u"A"_s, 5, 5, u"Ložisko kuličkové"_s);
    material(u"B"_s, 5, 4, {});
    material(u"C"_s, 0, 1, {}, true);
    insertRow(u"Partneri"_s, {{u"Nazev"_s, u"Ferona"_s}});
    // The database gives the partner his number, so it is asked for here and not assumed.
    const QVariant ferona = db().scalar(u"SELECT Kod FROM Partneri WHERE Nazev = 'Ferona'"_s);
    insertRow(u"MatDod"_s, {{u"KodMat"_s, u"B"_s}, {u"Partner"_s, ferona}});
    const QString text = print(u"selnkmaterilu2"_s);
    EXPECT_TRUE(text.contains(u"Číselník materiálu"_s)) << text.toStdString();
    EXPECT_EQ(text.count(u"podlimitní množství!"_s), 1) << "B only: " << text.toStdString();
    EXPECT_TRUE(text.contains(u"popis : Ložisko kuličkové"_s)) << text.toStdString();
    EXPECT_EQ(text.count(u"popis :"_s), 1) << "no description line without one";
    const qsizetype b = text.indexOf(u"Materiál B"_s);
    ASSERT_GE(b, 0) << text.toStdString();
    // The supplier belongs to B, so he has to print after B's line.
    EXPECT_GT(text.indexOf(u"Ferona"_s), b) << "the supplier under his material";
    EXPECT_FALSE(text.contains(u"Materiál C"_s)) << "an inactive material";
    EXPECT_TRUE(text.contains(u"CELKEM MATERIÁLU : 2"_s)) << text.toStdString();
}

TEST_P(ReportMenuTest, TheBelowMinimumListWarnsOnlyUnderTheLimit)
{
    const auto material = [this](const QString &code, double minimum, double stock) {
        insertRow(u"MatCis"_s,
                  {{u"KodMat"_s, code},
                   {u"NazevMat"_s, QString(u"Materiál "_s + code)},
                   {u"MinLimit"_s, minimum},
                   {u"Mnozstvi"_s, stock}});
    };
    // The same pair as in the catalogue: stock equal to the limit, and stock one below it.
    material(u"A"_s, 5, 5);
    material(u"B"_s, 5, 4);
    const QString text = print(u"Vpispodlimitnchpoloekskladu1"_s);
    EXPECT_TRUE(text.contains(u"Podlimitní položky skladu"_s)) << text.toStdString();
    EXPECT_EQ(text.count(u"podlimitní množství!"_s), 1) << text.toStdString();
    EXPECT_TRUE(text.contains(u"Materiál B"_s));
    for (const QString &caption : {u"Objednací"_s, u"Jiný kód"_s, u"Max.limit"_s, u"Doobjednat"_s})
        EXPECT_TRUE(text.contains(caption)) << caption.toStdString();
    // The print opens this dataset itself and has to close it again.
    EXPECT_FALSE(module<core::modules::TDMsklad>().fftMatCisPodlimit.isActive())
        << "read for the print only";

    // The rule itself: an equal stock is no warning.
    const reporting::Report &list = prints->frmTisky().report(u"rMatCisPodlimit"_s);
    const reporting::PrintInfo info;
    // Calls the warning's handler directly with a limit of 5: a stock of 5.0 hides the text, 4.0
    // shows it. This pins down the comparison, whichever rows the list itself selects.
    for (const auto &[stock, warned] : {std::pair{5.0, false}, std::pair{4.0, true}}) {
        OneRow row({{u"MinLimit"_s, 5.0}, {u"Mnozstvi"_s, stock}});
        reporting::BandPrint line(list.builtInLayout().detail, &row, info);
        reporting::ElementPrint e;
        // The handler decides on the element's visibility, which is read back after the call.
        e.layout = list.builtInLayout().detail.element(u"ppLpodlimitem"_s);
        list.events.beforeElement.value(u"ppLpodlimitem"_s)(line, e);
        EXPECT_EQ(e.visible, warned) << "stock " << stock;
    }
}

TEST_P(ReportMenuTest, TheMachinesInTheHierarchyListHasItsColumnsAndCount)
{
    // No command prints it; its layout still replaces the bare frame, so a
    // stored layout can be made from it.
    const reporting::ReportLayout &layout =
        prints->frmTisky().report(u"rStrojeBO"_s).builtInLayout();
    EXPECT_EQ(layout.page.orientation, QPageLayout::Landscape);
    EXPECT_NE(layout.detail.element(u"fldEvidCislo"_s), nullptr);
    EXPECT_NE(layout.detail.element(u"fldNazev"_s), nullptr);
    const reporting::ReportElement *count = layout.summary.element(u"cntCelkem"_s);
    // Stops before the label beside the count is read.
    ASSERT_NE(count, nullptr);
    EXPECT_EQ(layout.summary.element(u"lblCelkem"_s)->text, u"CELKEM STROJŮ :"_s);
}

TEST_P(ReportMenuTest, TypeOneKeepsTheRegistersOrderAndMachineTypeOneLeavesItsOwn)
{
    performed(u"M1"_s, at(2), u"Oprava"_s, 1);
    records().open();
    // An order different from the one the second print sets, so that a change can be seen.
    records().setIndexName(u"byEvidCisloStroje"_s);
    EXPECT_FALSE(print(u"yp11"_s).isEmpty());
    EXPECT_EQ(records().indexName(), u"byEvidCisloStroje"_s);
    // The two items differ on purpose: the first gives the register its order back, the second
    // leaves the order by machine in place, and both are fixed here as the expected behaviour.
    EXPECT_FALSE(print(u"StrojTyp12"_s).isEmpty());
    EXPECT_EQ(records().indexName(), u"byTypOpr1Stroj"_s);
}

// The remaining lists of the menu, each from its item: its title and its row.
TEST_P(ReportMenuTest, TheOtherListsPrintTheirRowsFromTheirItems)
{
    insertRow(u"Stroje"_s,
              {{u"EvidCislo"_s, u"M1"_s}, {u"Nazev"_s, u"Lis Alfa"_s}, {u"Riziko"_s, u"R2"_s}});
    insertRow(u"Pracovnici"_s,
              {{u"OsobniCislo"_s, 7}, {u"Jmeno"_s, u"Jan"_s}, {u"Prijmeni"_s, u"Novák"_s}});
    insertRow(u"Profese"_s, {{u"KodProfs"_s, u"ZAM"_s}, {u"NazevProfs"_s, u"Zámečník"_s}});
    insertRow(u"Partneri"_s, {{u"Kod"_s, 3}, {u"Nazev"_s, u"Ferona"_s}});
    insertRow(u"MatCis"_s, {{u"KodMat"_s, u"LOZ"_s}, {u"NazevMat"_s, u"Ložisko"_s}});
    insertRow(u"UdrzbyMat"_s,
              {{u"IDstroje"_s, u"M1"_s},
               {u"IDprof"_s, u"OPR"_s},
               {u"ProfPC"_s, 1},
               {u"KodMat"_s, u"LOZ"_s},
               {u"Mnozstvi"_s, 2.0},
               {u"Datum"_s, at(5)}});
    // A case is an item, the button of its period dialog, its title and a word from its row. A
    // null button means that the item prints without asking.
    const struct
    {
        const char16_t *item;
        const char16_t *button; // the print dialog's, or none
        const char16_t *title;
        const char16_t *row;
    } cases[] = {
        {u"Strojedlerizikapiporue1", nullptr, u"Seznam strojů dle rizika při poruše", u"Lis Alfa"},
        {u"seznampraconvk1", nullptr, u"Seznam pracovníků", u"Novák"},
        {u"Profese2", nullptr, u"Seznam profesí", u"Zámečník"},
        {u"Seznampartner1", nullptr, u"Seznam Partnerů", u"Ferona"},
        {u"Statistikavyuitmaterilu1", u"btnUdrMat", u"Statistika spotřeby materiálu", u"LOZ"},
    };
    for (const auto &c : cases) {
        const QString item = QString::fromUtf16(c.item);
        SCOPED_TRACE(item.toStdString());
        // Only the item with a button gets a period; the month covers the day of the material row
        // inserted above.
        const QString text = c.button
            ? print(item, std::pair{QDate(2024, 12, 1), QDate(2024, 12, 31)},
                    QString::fromUtf16(c.button))
            : print(item);
        EXPECT_EQ(m_dialogShown, c.button != nullptr) << "a period only where it is asked";
        EXPECT_TRUE(text.contains(QString::fromUtf16(c.title))) << text.toStdString();
        EXPECT_TRUE(text.contains(QString::fromUtf16(c.row))) << text.toStdString();
    }
    // The list by risk sorts the shared machines differently. It was the first of the cases, and
    // the order must be the usual one at the end.
    EXPECT_EQ(module<core::modules::TDM>().fftStroje.indexName(), u"byEvidCisloAsc"_s)
        << "the risk list gives the machines their order back";
}

// Types 3 to 6 keep the register's order; "Stroj -> Typ3" leaves its own.
TEST_P(ReportMenuTest, TheFurtherRepairTypesKeepTheRegistersOrder)
{
    performed(u"M1"_s, at(2), u"Oprava"_s, 1);
    records().open();
    records().setIndexName(u"byEvidCisloStroje"_s);
    // Each round starts from the order the round before left, so one item that failed to restore
    // it would fail the later ones too.
    for (const QString &item : {u"yp31"_s, u"yp41"_s, u"yp51"_s, u"yp61"_s}) {
        EXPECT_FALSE(print(item).isEmpty()) << item.toStdString();
        EXPECT_FALSE(m_dialogShown) << "no period";
        EXPECT_EQ(records().indexName(), u"byEvidCisloStroje"_s) << item.toStdString();
    }
    // The exception: this item sets an order of its own and does not put the register's back.
    EXPECT_FALSE(print(u"StrojTyp31"_s).isEmpty());
    EXPECT_EQ(records().indexName(), u"byTypOpr3Stroj"_s);
}

TEST_P(ReportMenuTest, TheOrderSumAddsTheApprovedPricesOfThePeriodPerSupplier)
{
    insertRow(u"Partneri"_s,
              {{u"Kod"_s, 7}, {u"Nazev"_s, u"Dodavatel A"_s}, {u"KodABRA"_s, u"AB7"_s}});
    // Adds an order with its supplier, day of issue and approved price; 50.5 is stored as 505000.
    const auto order = [this](int partner, const QString &name, const QDateTime &issued,
                              double approved, bool isApproved) {
        insertRow(u"ObjH"_s,
                  {{u"Partner"_s, partner},
                   {u"Nazev"_s, name},
                   {u"DatVyst"_s, issued},
                   {u"SchvalenoKc"_s, qint64(approved * 10000)}, // stored in 1/10,000
                   {u"JeSchvaleno"_s, isApproved}});
    };
    // For the first supplier 100 and 50.5 count and the unapproved 1000 does not, which gives
    // 150,50. For the second 20 counts, while 999 falls on the day after the period. He has no row
    // among the partners, so his line shows no further code between name and sum.
    order(7, u"Dodavatel A"_s, at(2), 100, true);
    order(7, u"Dodavatel A"_s, at(31, 23), 50.5, true); // late on the last day: inside
    order(7, u"Dodavatel A"_s, at(3), 1000, false);     // not approved
    order(8, u"Dodavatel B"_s, at(4), 20, true);
    order(8, u"Dodavatel B"_s, QDateTime(QDate(2025, 1, 1), QTime(8, 0)), 999, true);

    const auto december = std::pair{QDate(2024, 12, 1), QDate(2024, 12, 31)};
    const QString text = print(u"SumObj"_s, december, u"btnObj"_s);
    EXPECT_TRUE(m_dialogShown);
    EXPECT_TRUE(text.contains(u"Suma schválených cen za dodavatele"_s)) << text.toStdString();
    EXPECT_TRUE(text.contains(u"Datum vystavení :"_s)) << text.toStdString();
    EXPECT_TRUE(text.contains(u"7 Dodavatel A AB7 150,50"_s)) << text.toStdString();
    EXPECT_TRUE(text.contains(u"8 Dodavatel B 20,00"_s)) << text.toStdString();

    // The final argument closes the dialog without a click, although a period and a button are
    // given.
    EXPECT_TRUE(print(u"SumObj"_s, december, u"btnObj"_s, true).isEmpty())
        << "a closed dialog prints nothing";
}

TEST_P(ReportMenuTest, TheOrderSumIsGreyedWithoutTheOrdersRight)
{
    for (const bool orders : {true, false}) {
        // The loop inserts role 9 twice, so the row of the round before goes first.
        db().exec(u"DELETE FROM Rights WHERE TYPUIS = 9"_s);
        db().exec(u"INSERT INTO Rights (TYPUIS, mniObj) VALUES (9, ?)"_s, {orders});
        // A fresh menu in each round, so the rights of the previous one cannot linger in it.
        shell::MainMenu menu = shell::MainMenu::standard();
        menu.applyRoleRights(core::login::RoleRights::load(db(), 9));
        EXPECT_EQ(menu.isEnabled(u"SumObj"_s), orders);
    }
}

TEST_P(ReportMenuTest, TheTimedFailureReportExportWritesIntoTheSetFolderOnly)
{
    shell::jobs::JobOwners owners;
    // Hooks the export into the owners of the timed jobs. The test then calls it directly and does
    // not wait for a timer.
    reporting::attachFailureReportExport(owners, *context);
    ASSERT_TRUE(owners.HlasExp);
    insertRow(u"Hlaseni"_s, {{u"EvidCislo"_s, u"S1"_s}, {u"ZkratkaHlas"_s, u"Netěsnost"_s}});
    // The folder is stored in the parameter row, so one is made if the table is empty.
    if (context->connection.scalar(u"SELECT COUNT(*) FROM Param"_s).toInt() == 0)
        insertRow(u"Param"_s, {{u"HlasExp"_s, false}});
    QTemporaryDir out;
    const QString missing = QDir(out.path()).filePath(u"chybi"_s);
    // An unset folder and one that does not exist both have to end in an exception, so the timed
    // job cannot quietly write somewhere else.
    for (const QString &folder : {QString(), missing}) {
        core::schema::ParamRow(context->connection).setValue(u"HlasExpPath"_s, folder);
        EXPECT_THROW(owners.HlasExp(), std::runtime_error) << folder.toStdString();
    }
    // A relative name would land in the current folder, so that is where the test looks after the
    // two failures.
    EXPECT_FALSE(QFileInfo::exists(u"ExportHlas.xml"_s)) << "nothing beside the program";
    core::schema::ParamRow(context->connection).setValue(u"HlasExpPath"_s, out.path());
    // The same job with a valid folder: one run writes the XML file and the workbook together.
    owners.HlasExp();
    QFile xml(QDir(out.path()).filePath(u"ExportHlas.xml"_s));
    ASSERT_TRUE(xml.open(QIODevice::ReadOnly));
    EXPECT_TRUE(
        QString::fromUtf8(xml.readAll()).contains(u"<ZkratkaHlas>Netěsnost</ZkratkaHlas>"_s));
    EXPECT_TRUE(QFileInfo::exists(QDir(out.path()).filePath(u"ExportHlas.xlsx"_s)));
}

// The customer's installation gets its own columns in both files, the
// resolution type by its name; any other installation the standard ones.
TEST_P(ReportMenuTest, TheCustomersInstallationExportsItsOwnFailureReportColumns)
{
    shell::jobs::JobOwners owners;
    reporting::attachFailureReportExport(owners, *context);
    if (context->connection.scalar(u"SELECT COUNT(*) FROM Param"_s).toInt() == 0)
        insertRow(u"Param"_s, {{u"HlasExp"_s, false}});
    // The code of this installation in the database. The export compares it with the code named in
    // the setting, which the loop below changes.
    db().exec(u"UPDATE Param SET AdrKod = ?"_s, {u"ZAK1"_s});
    insertRow(u"Stroje"_s, {{u"EvidCislo"_s, u"S1"_s}, {u"Nazev"_s, u"Lis"_s}});
    // The report stores only the short code EL. The customer's file has to show the name from this
    // table instead.
    insertRow(u"CisTypRes"_s, {{u"Typ"_s, u"EL"_s}, {u"Nazev"_s, u"Elektrikář"_s}});
    insertRow(u"Hlaseni"_s,
              {{u"EvidCislo"_s, u"S1"_s},
               {u"ZkratkaHlas"_s, u"Netěsnost"_s},
               {u"TypHlas"_s, u"PORUCHA"_s},
               {u"RozbTyp1"_s, u"UDR"_s},
               {u"TypRes"_s, u"EL"_s},
               {u"Umisteni"_s, u"Hala 2"_s}});
    QTemporaryDir out;
    core::schema::ParamRow(context->connection).setValue(u"HlasExpPath"_s, out.path());
    context->modules->context().registry = registry.get();
    // Runs the export again and reads the fresh file, so each case sees the effect of its own
    // setting.
    const auto exported = [&] {
        owners.HlasExp();
        QFile xml(QDir(out.path()).filePath(u"ExportHlas.xml"_s));
        EXPECT_TRUE(xml.open(QIODevice::ReadOnly));
        return QString::fromUtf8(xml.readAll());
    };
    const struct
    {
        QString installation;
        bool customer;
    } cases[] = {{u"JINY"_s, false}, {u"ZAK1"_s, true}};
    // The database stays the same in both rounds; first the setting names another installation,
    // then this one.
    for (const auto &c : cases) {
        SCOPED_TRACE(c.installation.toStdString());
        registry->setValue(u"Reporting/FailureExportCustomerInstallation"_s, c.installation);
        const QString xml = exported();
        EXPECT_TRUE(xml.contains(u"<ZkratkaHlas>Netěsnost</ZkratkaHlas>"_s)) << xml.toStdString();
        // One flag drives the checks: the customer's columns appear exactly when it is set, and
        // the deadline exactly when it is not.
        EXPECT_EQ(xml.contains(u"<EvidCislo>S1</EvidCislo>"_s), c.customer) << xml.toStdString();
        EXPECT_EQ(xml.contains(u"<NazevTypRes>Elektrikář</NazevTypRes>"_s), c.customer);
        EXPECT_EQ(xml.contains(u"<Umisteni>Hala 2</Umisteni>"_s), c.customer);
        EXPECT_EQ(xml.contains(u"<RozbTyp1>UDR</RozbTyp1>"_s), c.customer);
        EXPECT_EQ(xml.contains(u"<TypHlas>PORUCHA</TypHlas>"_s), c.customer);
        EXPECT_EQ(xml.contains(u"<VyresitDo>"_s), !c.customer) << "the deadline is standard only";
        EXPECT_TRUE(xml.contains(u"<Nazev>Lis</Nazev>"_s));
    }
}

TEST_P(ReportMenuTest, LabelsAndTheRevisionProtocolPrintTheRegistersMachinesAsFiltered)
{
    for (const QString &machine : {u"S1"_s, u"S2"_s, u"X9"_s})
        insertRow(u"Stroje"_s,
                  {{u"EvidCislo"_s, machine},
                   {u"Nazev"_s, QString(u"Stroj "_s + machine)},
                   {u"Vyrobce"_s, QString(u"Výrobce "_s + machine)},
                   {u"DatumVyroby"_s, QDateTime(QDate(2019, 5, 6), QTime(0, 0))}});
    core::data::TableDataset &machines = module<core::modules::TDM>().fftStroje;
    if (!machines.isActive())
        machines.open();
    // Leaves S1 and S2 of the three machines, as a user's filter in the register would.
    machines.setFilterText(u"[EvidCislo] < 'X'"_s);
    machines.setFiltered(true);

    QString text = print(u"Etikety2"_s);
    EXPECT_FALSE(m_dialogShown);
    EXPECT_TRUE(text.contains(u"Stroj S1"_s) && text.contains(u"Stroj S2"_s)) << text.toStdString();
    EXPECT_FALSE(text.contains(u"X9"_s)) << text.toStdString();
    // Reads the codes from the rendered labels, so it is their picture that is checked and not the
    // text beside it. The list is sorted because the order in which codes are found on a page is
    // not what matters here.
    QStringList codes = reportingtest::qrCodesOf(printFile, folder.path());
    codes.sort();
    EXPECT_EQ(codes, (QStringList{u"S1"_s, u"S2"_s}));

    text = print(u"Protokolorevizielektrickchzazen2"_s);
    EXPECT_TRUE(text.contains(u"Protokol o revizi elektrických zařízení"_s)) << text.toStdString();
    EXPECT_TRUE(text.contains(u"Výrobce S2"_s)) << text.toStdString();
    EXPECT_TRUE(text.contains(u"06.05.2019"_s)) << text.toStdString();
    EXPECT_FALSE(text.contains(u"X9"_s));
    EXPECT_TRUE(text.contains(u"CELKEM STROJŮ : 2"_s)) << text.toStdString();

    // The register without its filter: every machine.
    machines.setFiltered(false);
    text = print(u"Protokolorevizielektrickchzazen2"_s);
    EXPECT_TRUE(text.contains(u"CELKEM STROJŮ : 3"_s)) << text.toStdString();
}

TEST_P(ReportMenuTest, ThePhotoListPrintsEachFilteredMachineWithItsPhotosSize)
{
    QImage image(64, 48, QImage::Format_RGB32);
    image.fill(Qt::darkGreen);
    QByteArray photo;
    QBuffer buffer(&photo);
    buffer.open(QIODevice::WriteOnly);
    image.save(&buffer, "BMP");
    // The expected size is worked out from the very bytes stored with the machine, in kilobytes
    // with one decimal and in the current locale, so the decimal sign agrees with the printed one.
    const QString size = QLocale().toString(photo.size() / 1024.0, 'f', 1);
    insertRow(u"Stroje"_s, {{u"EvidCislo"_s, u"S1"_s}, {u"Nazev"_s, u"Lis"_s}, {u"Foto"_s, photo}});
    insertRow(u"Stroje"_s, {{u"EvidCislo"_s, u"S2"_s}, {u"Nazev"_s, u"Vrtačka"_s}});
    insertRow(u"Stroje"_s, {{u"EvidCislo"_s, u"X9"_s}, {u"Nazev"_s, u"Jiný"_s}});
    core::data::TableDataset &machines = module<core::modules::TDM>().fftStroje;
    if (!machines.isActive())
        machines.open();
    machines.setFilterText(u"[EvidCislo] < 'X'"_s);
    machines.setFiltered(true);

    const QString text = print(u"Seznamstrojfoto1"_s);
    EXPECT_FALSE(m_dialogShown);
    EXPECT_TRUE(text.contains(u"Seznam strojů - foto"_s)) << text.toStdString();
    EXPECT_TRUE(text.contains(u"Velikost "_s + size + u" kB"_s)) << text.toStdString();
    // S2 has no photo. Its line prints, but the caption of the size must not.
    EXPECT_EQ(text.count(u"Velikost"_s), 1) << "no size without a photo";
    EXPECT_TRUE(text.contains(u"Vrtačka"_s));
    EXPECT_FALSE(text.contains(u"Jiný"_s));
    EXPECT_TRUE(text.contains(u"CELKEM STROJŮ : 2"_s)) << text.toStdString();
}

// The last date of level 2 comes from the machine itself and the next from the plan. Of the three
// planned days the middle row is the earliest but is skipped, so the first row is the one expected
// and the third is too late.
TEST_P(ReportMenuTest, TheSteppedOverviewPrintsTheLastAndTheNextDateOfEachLevel)
{
    insertRow(u"Stroje"_s,
              {{u"EvidCislo"_s, u"S1"_s},
               {u"Nazev"_s, u"Lis"_s},
               {u"NazevUdrzba2"_s, u"P2"_s},
               {u"DatumUdrzba2"_s, QDateTime(QDate(2024, 11, 4), QTime(0, 0))}});
    // Adds a planned day of S1 for a level; the flag marks it as skipped.
    const auto planned = [this](int level, const QDate &day, bool skipped) {
        insertRow(u"Plan"_s,
                  {{u"EvidCisloStroje"_s, u"S1"_s},
                   {u"Nazev"_s, u"Lis"_s},
                   {u"Stupen"_s, level},
                   {u"DatumP"_s, QDateTime(day, QTime(0, 0))},
                   {u"JeVynech"_s, skipped}});
    };
    planned(2, QDate(2025, 2, 10), false);
    planned(2, QDate(2025, 1, 20), true); // skipped: not the next one
    planned(2, QDate(2025, 3, 10), false);

    const QString text = print(u"Strojestupovitdrby1"_s);
    EXPECT_FALSE(m_dialogShown);
    EXPECT_TRUE(text.contains(u"Stroje - stupňovité údržby"_s)) << text.toStdString();
    // The dates follow the name directly because the first level has none, so the phrase also
    // shows that an empty level prints no date.
    EXPECT_TRUE(text.contains(u"S1 Lis 04.11.24 10.02.25"_s)) << text.toStdString();
    EXPECT_FALSE(text.contains(u"20.01.25"_s));
    EXPECT_TRUE(text.contains(u"CELKEM STROJŮ : 1"_s)) << text.toStdString();
}

TEST_P(ReportMenuTest, TheCardPrintsTheMachinesPartnersDocumentsAndExtendedData)
{
    for (const QString &machine : {u"S1"_s, u"S2"_s})
        insertRow(u"Stroje"_s,
                  {{u"EvidCislo"_s, machine}, {u"Nazev"_s, QString(u"Stroj "_s + machine)}});
    insertRow(u"Partneri"_s, {{u"Nazev"_s, u"Servis Opava"_s}, {u"Mesto"_s, u"Opava"_s}});
    // Takes the number of the partner just inserted, the highest in the table.
    const QVariant partner = db().scalar(u"SELECT MAX(Kod) FROM Partneri"_s);
    insertRow(u"StrojePartneri"_s, {{u"Kod"_s, partner}, {u"EvidCisloStroje"_s, u"S1"_s}});
    insertRow(u"Dokumenty"_s,
              {{u"EvidCisloStroje"_s, u"S2"_s},
               {u"FileName"_s, u"navod.pdf"_s},
               {u"FilePopis"_s, u"Návod k obsluze"_s}});
    // Each value also gets a text in hStr40. If a date or a yes/no value were read from the wrong
    // column, "jiný text" would print in its place.
    const auto extended = [this](const QString &code, const QString &format,
                                 const QVariantMap &value) {
        QVariantMap row{{u"EvidCisStroje"_s, u"S1"_s},
                        {u"KodUdaje"_s, code},
                        {u"NazevUdaje"_s, QString(u"Údaj "_s + code)},
                        {u"Format"_s, format},
                        {u"hStr40"_s, u"jiný text"_s}};
        // Adds the column that fits the format, or nothing for the format that has none.
        row.insert(value);
        insertRow(u"StrExUd"_s, row);
    };
    extended(u"REV"_s, u"Date"_s, {{u"hDate"_s, QDate(2025, 3, 14)}});
    extended(u"CE"_s, u"Boolean"_s, {{u"hBool"_s, true}});
    extended(u"OBJ"_s, u"Obrazek"_s, {}); // an unknown format: the text field

    const QString text = print(u"KartaStroje2"_s);
    // The text is split where the second card begins, so every sub-list can be checked to stand
    // under its own machine and to be missing under the other.
    const QString first = text.left(text.indexOf(u"Stroj S2"_s));
    const QString second = text.mid(text.indexOf(u"Stroj S2"_s));
    EXPECT_TRUE(first.contains(u"Partneři :"_s)) << text.toStdString();
    EXPECT_TRUE(first.contains(u"Servis Opava"_s)) << first.toStdString();
    EXPECT_TRUE(first.contains(u"REV Údaj REV 14.03.2025 Date"_s)) << first.toStdString();
    EXPECT_TRUE(first.contains(u"CE Údaj CE Ano Boolean"_s)) << first.toStdString();
    EXPECT_TRUE(first.contains(u"OBJ Údaj OBJ jiný text Obrazek"_s)) << first.toStdString();
    EXPECT_FALSE(first.contains(u"navod.pdf"_s)) << "the other machine's document";
    EXPECT_TRUE(second.contains(u"Dokumenty :"_s) && second.contains(u"navod.pdf"_s))
        << second.toStdString();
    EXPECT_FALSE(second.contains(u"Servis Opava"_s)) << second.toStdString();
}

TEST_P(ReportMenuTest, TheRevisionProtocolShowsTheInstallationsLogo)
{
    insertRow(u"Stroje"_s, {{u"EvidCislo"_s, u"S1"_s}, {u"Nazev"_s, u"Lis"_s}});
    // The logo is written by an update, which needs a row to exist.
    if (db().scalar(u"SELECT COUNT(*) FROM Param"_s).toInt() == 0)
        insertRow(u"Param"_s, {{u"AdrKod"_s, u"K1"_s}});
    // Counts the image objects in the raw bytes of the PDF. A file that cannot be opened gives -1,
    // which differs from a PDF without images.
    const auto images = [this] {
        QFile pdf(printFile);
        return pdf.open(QIODevice::ReadOnly) ? pdf.readAll().count("/Subtype /Image") : -1;
    };
    EXPECT_TRUE(print(u"Protokolorevizielektrickchzazen2"_s).contains(u"Lis"_s));
    // The count before the logo is the measure, so the test does not depend on how many images the
    // protocol contains anyway.
    const qsizetype withoutLogo = images();

    QImage logo(60, 20, QImage::Format_RGB32);
    logo.fill(Qt::darkBlue);
    QByteArray png;
    QBuffer buffer(&png);
    buffer.open(QIODevice::WriteOnly);
    logo.save(&buffer, "PNG");
    db().exec(u"UPDATE Param SET Logo = ?"_s, {png});
    EXPECT_TRUE(print(u"Protokolorevizielektrickchzazen2"_s).contains(u"Lis"_s));
    EXPECT_GT(images(), withoutLogo) << "the logo on the title";
}

TEST_P(ReportMenuTest, TheCostCentresAndShutdownPointsPrintTheirTreesByLevel)
{
    // Both trees have the same shape and differ in table and column names, so one loop fills them
    // and another checks them.
    for (const auto &[table, id, parent] :
         {std::tuple{u"NaklStrediska"_s, u"Blok_ID"_s, u"BlokParent_ID"_s},
          std::tuple{u"BodyOdstavky"_s, u"Bod_ID"_s, u"BodParent_ID"_s}}) {
        insertRow(table, {{u"Kod"_s, u"Z1"_s}, {u"Nazev"_s, u"Závod"_s}, {u"Level"_s, 0}});
        // Read right after the root was inserted, while it still has the highest number; the
        // children need it as their parent.
        const QVariant root = db().scalar(u"SELECT MAX(%1) FROM %2"_s.arg(id, table));
        // B2 goes in before A2, so the order expected below can only come from sorting by code.
        insertRow(table,
                  {{u"Kod"_s, u"B2"_s},
                   {u"Nazev"_s, u"Lisovna"_s},
                   {u"Level"_s, 1},
                   {parent, root},
                   {u"Popis"_s, u"hala B"_s}});
        insertRow(table,
                  {{u"Kod"_s, u"A2"_s}, {u"Nazev"_s, u"Dílna"_s}, {u"Level"_s, 1}, {parent, root}});
    }
    for (const auto &[item, title, number] :
         {std::tuple{u"Nkladovstediska1"_s, u"Nákladová střediska"_s, u"číslo NS"_s},
          std::tuple{u"Bodyodstvky1"_s, u"Body odstávky"_s, u"číslo BO"_s}}) {
        SCOPED_TRACE(item.toStdString());
        EXPECT_TRUE(window->menuAction(item)->isVisible());
        const QString text = print(item);
        EXPECT_FALSE(m_dialogShown);
        EXPECT_TRUE(text.contains(title)) << text.toStdString();
        EXPECT_TRUE(text.contains(number));
        // The level's caption stands before the first row of that level: Z1 under level 0, then A2
        // under level 1, with B2 after it.
        const qsizetype first = text.indexOf(u"Hier. úroveň : 0 Z1 Závod"_s);
        const qsizetype second = text.indexOf(u"Hier. úroveň : 1 A2 Dílna"_s);
        EXPECT_TRUE(first >= 0 && second > first) << text.toStdString();
        EXPECT_TRUE(text.indexOf(u"B2 Lisovna"_s) > second) << "by code within the level";
        EXPECT_TRUE(text.contains(u"popis : hala B"_s)) << text.toStdString();
    }
}

// Closing the log window asks a user whose settings say so whether to show
// its lines as a printed report; Yes prints them under "Hlášení" (a long
// listing over pages), No or a user without the setting prints nothing.
TEST_P(ReportMenuTest, TheLogWindowOffersItsLinesAsAPrintedReport)
{
    const int user = module<core::modules::TDM>().loggedUserCode();
    // Any row the user already had is dropped, so there is exactly one whose setting the loop can
    // switch.
    db().exec(u"DELETE FROM UisParam WHERE KodUIS = ?"_s, {user});
    insertRow(u"UisParam"_s, {{u"KodUIS"_s, user}, {u"ZobrTiskSest"_s, false}});
    QTemporaryDir folder;
    QSettings settings(folder.filePath(u"registry.ini"_s), QSettings::IniFormat);
    core::log::VypisLog listing;
    core::log::TfrmVypis window(listing, settings);
    // Connects the question and the print to the window's closing, so it has to be done before the
    // listing is shown.
    reporting::LogListingPrint::attach(window, *context);
    const QString question = u"Zobrazit hlášení jako tisk.sestavu?"_s;
    // The first case keeps the setting off: there the question must not appear, whatever the
    // answer would have been.
    const struct
    {
        bool setting;
        core::Prompt::Answer answer;
        bool printed;
    } cases[] = {{false, core::Prompt::Answer::Yes, false},
                 {true, core::Prompt::Answer::No, false},
                 {true, core::Prompt::Answer::Yes, true}};
    for (const auto &c : cases) {
        SCOPED_TRACE(c.setting);
        db().exec(u"UPDATE UisParam SET ZobrTiskSest = ? WHERE KodUIS = ?"_s, {c.setting, user});
        QFile::remove(printFile);
        prompt.clear();
        // An answer is queued only where the question is expected, so none is left over for a
        // later round.
        if (c.setting)
            prompt.queueAnswer(c.answer);
        listing.append(u"Stroj S1: chybí údržba"_s);
        // Together with the line above this makes 81 lines, enough for more than one page.
        for (int n = 1; n <= 80; ++n)
            listing.append(u"řádek %1"_s.arg(n));
        // Showing the listing blocks until the window closes, so the closing is scheduled
        // beforehand and runs inside the window's event loop.
        QTimer::singleShot(0, &window, [&] { window.reject(); });
        listing.showModal();
        EXPECT_EQ(prompt.texts().contains(question), c.setting)
            << prompt.texts().join(u" | "_s).toStdString();
        // Closing empties the listing whether or not it was printed, so each round starts from
        // nothing.
        EXPECT_TRUE(listing.isEmpty());
        // Must hold before the PDF is opened. The cases that print nothing end here.
        ASSERT_EQ(QFile::exists(printFile), c.printed);
        if (!c.printed)
            continue;
        const reportingtest::PdfText pdf(printFile);
        const QString text = pdf.words();
        EXPECT_TRUE(text.contains(u"Hlášení"_s)) << text.toStdString();
        EXPECT_TRUE(text.contains(u"Stroj S1: chybí údržba"_s)) << text.toStdString();
        EXPECT_TRUE(text.contains(u"řádek 80"_s)) << "the last line, on a later page";
        EXPECT_GT(pdf.pages(), 1);
    }
}

// Supplies the parameters for the fixture's tests, which would not run without them.
VELMARIS_INSTANTIATE_BACKENDS(ReportMenuTest);

} // namespace
