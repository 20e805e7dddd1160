/*
 * Seeds a database with failure reports, runs FailureReportExport on it and reads both output
 * files back with separate readers: the XML with QXmlStreamReader, the workbook with a Python
 * script using openpyxl. The fixture supplies one machine and two users, and each test adds its
 * own reports before calling write(). A fixed m_now is passed in, so the remaining times can be
 * compared as exact texts.
 */
#include "ModuleFixture.h"

#include "reporting/exports/FailureReportExport.h"

#include <QDir>
#include <QFile>
#include <QJsonArray>
#include <QJsonDocument>
#include <QProcess>
#include <QTemporaryDir>
#include <QXmlStreamReader>

#include <gtest/gtest.h>

using namespace Qt::StringLiterals;
using reporting::FailureReportExport;

namespace {

// The first sheet's rows as texts ("" for a blank cell).
QJsonArray sheetRows(const QString &path)
{
    // Turning each filled cell into str lets the caller compare texts whatever type the cell has:
    // a number 3 and a text "3" both arrive as "3".
    const QString script = uR"(
import json, sys, openpyxl
ws = openpyxl.load_workbook(sys.argv[1]).active
print(json.dumps([["" if c.value is None else str(c.value) for c in row] for row in ws.iter_rows()]))
)"_s;
    QProcess python;
    python.start(u"/usr/bin/python3"_s, {u"-c"_s, script, path});
    EXPECT_TRUE(python.waitForFinished(30000));
    // ASSERT_ macros need a void function, so a failure is only recorded here. Output that isn't
    // valid JSON parses to an empty array, which the caller's row count check then catches.
    EXPECT_EQ(python.exitCode(), 0) << python.readAllStandardError().toStdString();
    return QJsonDocument::fromJson(python.readAllStandardOutput()).array();
}

// Each <Hlaseni> element as field name -> text.
std::vector<QMap<QString, QString>> xmlReports(const QString &path, QString *title)
{
    QFile file(path);
    EXPECT_TRUE(file.open(QIODevice::ReadOnly));
    QXmlStreamReader xml(&file);
    std::vector<QMap<QString, QString>> reports;
    // Skipping the root with continue leaves the reader inside it, so the next calls walk its
    // children and the loop ends at the root's end tag.
    while (xml.readNextStartElement()) {
        if (xml.name() == u"ExportHlas")
            continue;
        if (xml.name() == u"Title") {
            *title = xml.readElementText();
            continue;
        }
        // Any child other than Title counts as a report. The inner loop stops at that child's own
        // end tag, which leaves the outer loop ready for the next sibling.
        QMap<QString, QString> fields;
        while (xml.readNextStartElement())
            fields.insert(xml.name().toString(), xml.readElementText());
        reports.push_back(fields);
    }
    // readNextStartElement() returns false both at an end tag and on malformed XML; only
    // hasError() tells the two apart.
    EXPECT_FALSE(xml.hasError()) << xml.errorString().toStdString();
    return reports;
}

class FailureReportExportTest : public modulestest::ModuleTest
{
protected:
    void SetUp() override
    {
        ModuleTest::SetUp();
        // A skip raised in the base SetUp() returns only from that function, so without this check
        // the seeding would still run.
        if (IsSkipped())
            return;
        createTables({u"Hlaseni"_s, u"Stroje"_s, u"Uis"_s, u"CisTypRes"_s});
        insertRow(u"Stroje"_s, {{u"EvidCislo"_s, u"L1"_s}, {u"Nazev"_s, u"Lis"_s}});
        // Reports refer to users by JMENOUIS, while the export is expected to show CELEJMENO:
        // "novak" becomes "Jan Novák".
        insertRow(
            u"Uis"_s,
            {{u"KODUIS"_s, 1}, {u"JMENOUIS"_s, u"novak"_s}, {u"CELEJMENO"_s, u"Jan Novák"_s}});
        insertRow(
            u"Uis"_s,
            {{u"KODUIS"_s, 2}, {u"JMENOUIS"_s, u"dvorak"_s}, {u"CELEJMENO"_s, u"Eva Dvořáková"_s}});
    }

    // Adds one report. The number always ends up in PorHlas, and the machine is L1 unless the
    // values name another, as X9 does below.
    void report(int number, const QVariantMap &values)
    {
        QVariantMap row = values;
        row.insert(u"PorHlas"_s, number);
        if (!row.contains(u"EvidCislo"_s))
            row.insert(u"EvidCislo"_s, u"L1"_s);
        insertRow(u"Hlaseni"_s, row);
    }

    QTemporaryDir m_dir;
    const QDateTime m_now{QDate(2024, 3, 5), QTime(8, 0)};
};

TEST_P(FailureReportExportTest, WritesTheReportsNotTakenOverToBothFiles)
{
    // Due at 9:30 with m_now at 8:00, so 1.5 hours remain and "1,5" is expected, with a decimal
    // comma.
    report(1,
           {{u"Kdy"_s, QDateTime(QDate(2024, 3, 4), QTime(7, 30))},
            {u"Kdo"_s, u"novak"_s},
            {u"ZkratkaHlas"_s, u"Netěsnost"_s},
            {u"VyresitDo"_s, QDateTime(QDate(2024, 3, 5), QTime(9, 30))}});
    report(2, {{u"Prevzato"_s, true}, {u"ZkratkaHlas"_s, u"převzaté"_s}});
    // Its deadline has passed, yet the expected ZbyvCas is blank because the report is settled.
    report(3,
           {{u"Vyrizeno"_s, true},
            {u"Kdo"_s, u"dvorak"_s},
            {u"KdoVyr"_s, u"novak"_s},
            {u"KdyVyr"_s, QDateTime(QDate(2024, 3, 1), QTime(10, 0))},
            {u"VyresitDo"_s, QDateTime(QDate(2024, 3, 2), QTime(0, 0))},
            {u"ZkratkaHlas"_s, u"=SUM(A1)"_s}});
    // A report of a machine and a user no longer there still goes out.
    report(4,
           {{u"EvidCislo"_s, u"X9"_s},
            {u"Kdo"_s, u"nikdo"_s},
            {u"Odsunuto"_s, true},
            {u"VyresitDo"_s, QDateTime(QDate(2024, 3, 4), QTime(20, 0))}});

    const QStringList files = FailureReportExport(db()).write(m_dir.path(), m_now);
    ASSERT_EQ(files.size(), 2);

    QString title;
    const auto reports = xmlReports(QDir(m_dir.path()).filePath(u"ExportHlas.xml"_s), &title);
    EXPECT_EQ(title, u"Hlášení"_s);
    ASSERT_EQ(reports.size(), 3u); // the one taken over is left out
    // The settled first, then the open, then the postponed ones.
    struct Case
    {
        // A null QString equals an empty one, so {} stands for a blank field. A field missing from
        // the map would compare equal too; the size check of 12 tells them apart.
        QString PorHlas, Nazev, Kdo, KdoVyr, ZbyvCas, KodStav, Stav, Kdy;
    };
    const Case cases[] = {
        {u"3"_s, u"Lis"_s, u"Eva Dvořáková"_s, u"Jan Novák"_s, {}, u"V"_s, u"Vyřízeno"_s, {}},
        {u"1"_s,
         u"Lis"_s,
         u"Jan Novák"_s,
         {},
         u"1,5"_s,
         u"N"_s,
         u"Nevyřízeno"_s,
         u"4.3.2024 7:30:00"_s},
        {u"4"_s, {}, {}, {}, u"-12"_s, u"O"_s, u"Odsunuto"_s, {}},
    };
    for (size_t i = 0; i < std::size(cases); ++i) {
        SCOPED_TRACE(i);
        const auto &r = reports[i];
        const Case &c = cases[i];
        EXPECT_EQ(r.value(u"PorHlas"_s), c.PorHlas);
        EXPECT_EQ(r.value(u"Nazev"_s), c.Nazev);
        EXPECT_EQ(r.value(u"Kdo"_s), c.Kdo);
        EXPECT_EQ(r.value(u"KdoVyr"_s), c.KdoVyr);
        EXPECT_EQ(r.value(u"ZbyvCas"_s), c.ZbyvCas);
        EXPECT_EQ(r.value(u"KodStav"_s), c.KodStav);
        EXPECT_EQ(r.value(u"Stav"_s), c.Stav);
        EXPECT_EQ(r.value(u"Kdy"_s), c.Kdy);
        // Blank values are written as empty elements, every column each time.
        EXPECT_EQ(r.size(), 12);
    }

    const QJsonArray rows = sheetRows(QDir(m_dir.path()).filePath(u"ExportHlas.xlsx"_s));
    // One header row plus the same three reports as in the XML.
    ASSERT_EQ(rows.size(), 4);
    const QStringList titles = {u"Kdy"_s,         u"Nazev"_s,   u"Kdo"_s,       u"ZkratkaHlas"_s,
                                u"KdoVyr"_s,      u"KdyVyr"_s,  u"VyresitDo"_s, u"ZbyvCas"_s,
                                u"KontrolaDne"_s, u"PorHlas"_s, u"KodStav"_s,   u"Stav"_s};
    for (int c = 0; c < titles.size(); ++c)
        EXPECT_EQ(rows[0].toArray()[c].toString(), titles[c]);
    // Row 1 is the first report after the header and column 9 is PorHlas, so settled report 3
    // leads here as well. Column 3 of that row is ZkratkaHlas.
    EXPECT_EQ(rows[1].toArray()[9].toString(), u"3"_s);
    // A text that looks like a formula stays a text.
    EXPECT_EQ(rows[1].toArray()[3].toString(), u" =SUM(A1)"_s);
}

TEST_P(FailureReportExportTest, AnUnwritableFolderThrowsAndWritesNothing)
{
    report(1, {{u"ZkratkaHlas"_s, u"a"_s}});
    // The folder is never created, so there is nowhere to open the output files.
    const QString missing = QDir(m_dir.path()).filePath(u"chybí"_s);
    EXPECT_THROW(FailureReportExport(db()).write(missing, m_now), std::runtime_error);
    EXPECT_FALSE(QFileInfo::exists(QDir(missing).filePath(u"ExportHlas.xml"_s)));
}

VELMARIS_INSTANTIATE_BACKENDS(FailureReportExportTest);

} // namespace
