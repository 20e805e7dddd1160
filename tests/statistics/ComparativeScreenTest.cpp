/*
 * Drives the comparative downtime screen and the repair type prints the way a user does, starting
 * from the main window's menu. The fixture seeds machines and a cost centre and swaps the desktop
 * opener for a recorder; a test then replaces the file chooser and queues the answer to the
 * question before it clicks. Results are read from the last prompt text, the screen's dataset, the
 * table itself or the words of the printed PDF.
 */
#include "PdfText.h"
#include "ScreenFixture.h"

#include "core/data/TableDataset.h"
#include "core/db/Connection.h"
#include "core/db/ResultRows.h"
#include "core/services/DesktopOpener.h"
#include "statistics/forms/TfrmSumProstoje.h"
#include "ui/forms/ListFilterButtons.h"

#include <QAction>
#include <QComboBox>
#include <QFile>
#include <QPushButton>
#include <QTest>

#include <gtest/gtest.h>

using namespace Qt::StringLiterals;
using statistics::TfrmSumProstoje;

namespace {

// What the desktop was asked to show; nothing is started.
class RecordingOpener : public core::services::DesktopOpener
{
public:
    Result openFile(const QString &path) override
    {
        // The path is kept for the test and success is reported, so the caller goes on as if a
        // viewer had opened.
        opened << path;
        return Result::Opened;
    }
    bool openUrl(const QUrl &) override { return true; }
    QStringList opened;
};

class ComparativeScreenTest : public apptest::ScreenTest
{
protected:
    void SetUp() override
    {
        ScreenTest::SetUp();
        if (IsSkipped())
            return;
        // The service registry gets the address of a fixture member, so the entry must be cleared
        // again before the fixture goes away.
        context->services.set<core::services::DesktopOpener>(&opener);
        insertRow(u"NaklStrediska"_s, {{u"Kod"_s, u"K01"_s}, {u"Nazev"_s, u"Lisovna"_s}});
        for (const QString &machine : {u"M1"_s, u"M2"_s})
            insertRow(u"Stroje"_s,
                      {{u"EvidCislo"_s, machine},
                       {u"Nazev"_s, QString(u"Stroj "_s + machine)},
                       {u"NaklStredisko"_s, u"K01"_s}});
        // M3 belongs to another centre, so an import for K01 must leave it without a row.
        insertRow(u"Stroje"_s,
                  {{u"EvidCislo"_s, u"M3"_s},
                   {u"Nazev"_s, u"Stroj M3"_s},
                   {u"NaklStredisko"_s, u"K02"_s}});
    }

    void TearDown() override
    {
        // The entry is cleared while the opener still exists and before the base fixture tears
        // down. The condition covers a context that was not made.
        if (context)
            context->services.set<core::services::DesktopOpener>(nullptr);
        ScreenTest::TearDown();
    }

    // Each call writes the same path and truncates it, so a second call in one test replaces the
    // first text. The QFile destructor closes the file on return, which flushes the text before
    // the import reads it.
    QString file(const QByteArray &text)
    {
        const QString path = folder.filePath(u"SrovProstoj.csv"_s);
        QFile out(path);
        EXPECT_TRUE(out.open(QIODevice::WriteOnly | QIODevice::Truncate));
        out.write(text);
        return path;
    }

    QStringList table()
    {
        QStringList rows;
        // Ordering by machine alone is enough here because the tests that compare rows import a
        // single month.
        auto result = context->connection.select(
            u"SELECT EvidCislo, Rok, Mesic, SrovProstojMin, SrovProstojHod, VyrobniCasHod "
            u"FROM SrovProstoj ORDER BY EvidCislo"_s);
        while (result->next())
            rows << u"%1 %2/%3 %4 %5 %6"_s.arg(
                result->value(0).toString(), result->value(1).toString(),
                result->value(2).toString(), result->value(3).toString(),
                result->value(4).toString(), result->value(5).toString());
        return rows;
    }

    RecordingOpener opener;
};

TEST_P(ComparativeScreenTest, ImportFromTheMenuSpreadsACentreOntoItsMachines)
{
    const QString path = file("Kod;Obdobi;Min;VyrMin;Hod;VyrHod\nK01;202403;90;28800;;\n");
    openFromMenu(u"Srovnvacprostoje1"_s, [&](QWidget &shown) {
        // The cast gives null when the menu opened some other widget. The assertion leaves only
        // the lambda, not the whole test.
        auto *screen = qobject_cast<TfrmSumProstoje *>(&shown);
        ASSERT_TRUE(screen);
        screen->setFileChooser([path] { return path; });
        // The click runs the import to its end before returning, so the answer must be waiting by
        // then.
        prompt.queueAnswer(core::Prompt::Answer::Yes);
        screen->findChild<QPushButton *>(u"btnImport"_s)->click();
        EXPECT_EQ(opener.opened, QStringList{path}) << "the file is shown, not run";
        EXPECT_EQ(prompt.lastText(), u"Import proběhl v pořádku."_s);
        EXPECT_EQ(screen->dataset().recordCount(), 2) << "the list shows the new rows";
    });
    EXPECT_EQ(table(), (QStringList{u"M1 2024/3 90 1.5 480"_s, u"M2 2024/3 90 1.5 480"_s}));
}

TEST_P(ComparativeScreenTest, ABadNumberImportsNothingAndNamesTheLine)
{
    // The third line holds the letter O in 9O. The second line is valid on its own, so the empty
    // table at the end shows that one bad line keeps the whole file out.
    const QString path = file("h\nK01;202403;90;28800;;\nK01;202404;9O;1;;\n");
    openFromMenu(u"Srovnvacprostoje1"_s, [&](QWidget &shown) {
        auto &screen = dynamic_cast<TfrmSumProstoje &>(shown);
        screen.setFileChooser([path] { return path; });
        prompt.queueAnswer(core::Prompt::Answer::Yes);
        screen.btnImportClick();
        EXPECT_TRUE(prompt.lastText().contains(u"Řádek 3"_s)) << prompt.lastText().toStdString();
        EXPECT_TRUE(prompt.lastText().contains(u"Import neproběhl v pořádku!"_s));
        // Answering No to the question imports nothing either.
        prompt.queueAnswer(core::Prompt::Answer::No);
        // This file has no bad line, so only the answer No can keep the table empty. It is written
        // when the chooser is called.
        screen.setFileChooser([this] { return file("h\nK01;202403;90;28800;;\n"); });
        screen.btnImportClick();
    });
    EXPECT_TRUE(table().isEmpty());
}

TEST_P(ComparativeScreenTest, FiltrujShowsTheMonthTypedWithOrWithoutItsZero)
{
    // One row in March and one in April, so a filter on month 3 must leave exactly M1.
    for (const auto &[machine, month] : {std::pair{u"M1"_s, 3}, std::pair{u"M2"_s, 4}})
        insertRow(u"SrovProstoj"_s,
                  {{u"EvidCislo"_s, machine},
                   {u"Rok"_s, 2024},
                   {u"Mesic"_s, month},
                   {u"SrovProstojMin"_s, 10}});
    openFromMenu(u"Srovnvacprostoje1"_s, [&](QWidget &shown) {
        auto &screen = dynamic_cast<TfrmSumProstoje &>(shown);
        EXPECT_EQ(screen.cbRok->currentText(), u"2025"_s);
        EXPECT_EQ(screen.cbRok->count(), 25);
        EXPECT_EQ(screen.cbMesic->currentText(), u"1"_s);
        // The preselected 2025 and 1 match neither row; seeing both shows that the boxes do not
        // filter until the button is clicked.
        EXPECT_EQ(screen.dataset().recordCount(), 2) << "opens unfiltered";
        auto *filter = screen.findChild<QPushButton *>(u"LMDButton1"_s);
        for (const QString &typed : {u"3"_s, u"03"_s}) {
            // Key clicks add to the text already in the box, so it is emptied first.
            screen.cbRok->setCurrentText({});
            QTest::keyClicks(screen.cbRok, u"2024"_s);
            screen.cbMesic->setCurrentText({});
            QTest::keyClicks(screen.cbMesic, typed);
            filter->click();
            // The next check reads the current record, so the test stops here unless exactly one
            // is left.
            ASSERT_EQ(screen.dataset().recordCount(), 1) << typed.toStdString();
            EXPECT_EQ(screen.dataset()[u"EvidCislo"_s].asString(), u"M1"_s);
            EXPECT_TRUE(screen.filterButtons()->lit());
        }
        // The month must be a number from 1 to 12; other text is answered with a message and never
        // changes the filter, so March stays in force.
        screen.cbMesic->setCurrentText(u"3' OR 1=1"_s);
        filter->click();
        EXPECT_EQ(prompt.lastText(), u"Zadejte rok a měsíc 1 až 12."_s);
        EXPECT_EQ(screen.dataset().recordCount(), 1) << "the filter stays as it was";
        screen.filterButtons()->filterButton()->click();
        EXPECT_EQ(screen.dataset().recordCount(), 2) << "the lit lamp drops the filter";
    });
}

TEST_P(ComparativeScreenTest, RepairTypeStatisticsPrintFromTheMenu)
{
    int number = 0;
    // One record with an empty type and 50 hours, two of type A with 1 + 2 = 3 hours. The large 50
    // makes it plain whether a print counted the empty type.
    for (const auto &[type, machine, downtime] :
         {std::tuple{u""_s, u"M1"_s, 50.0}, std::tuple{u"A"_s, u"M1"_s, 1.0},
          std::tuple{u"A"_s, u"M2"_s, 2.0}})
        insertRow(u"Udrzby"_s,
                  {{u"EvidCisloStroje"_s, machine},
                   {u"NazevStroje"_s, QString(u"Stroj "_s + machine)},
                   {u"DruhUdrzby"_s, u"K1"_s},
                   {u"ProfPC"_s, ++number},
                   {u"Datum"_s, QDateTime(QDate(2024, 12, 2), QTime(0, 0))},
                   {u"TypOpr1"_s, type},
                   {u"Prostoj"_s, downtime}});
    // The print is finished when trigger returns, so the PDF can be read at once.
    window->menuAction(u"yp11"_s)->trigger();
    QString text = reportingtest::PdfText(printFile).words();
    EXPECT_TRUE(text.contains(u"Statistika údržeb dle opravy Typ1"_s)) << text.toStdString();
    EXPECT_TRUE(text.contains(u"CELKEM TYP1= A 2 3,00"_s)) << text.toStdString();
    EXPECT_TRUE(text.contains(u"Celkem s nenulovým OprTyp1 2 3,00"_s)) << text.toStdString();
    EXPECT_FALSE(text.contains(u"50,00"_s)) << "a record without a type is left out";
    EXPECT_FALSE(text.contains(u"Filtr :"_s)) << "no filter is set";

    // This print lists the empty type as a line of its own, so its total is 3 records and 50 + 3 =
    // 53 hours. The PDF has to be read anew after the second print.
    window->menuAction(u"StrojTyp12"_s)->trigger();
    text = reportingtest::PdfText(printFile).words();
    EXPECT_TRUE(text.contains(u"Empty 1 50,00"_s)) << text.toStdString();
    EXPECT_TRUE(text.contains(u"3 53,00"_s)) << "the empty line counts: " << text.toStdString();
}

VELMARIS_INSTANTIATE_BACKENDS(ComparativeScreenTest);

} // namespace
