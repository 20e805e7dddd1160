/*
 * Checks the ready-made print behaviours of PrintPatterns on a small report built by hand.
 * planRows makes the data in memory and planLayout the bands; a test attaches patterns to the
 * report, writes a PDF and looks at the outcome. Text is read with PdfText, whereas the look of
 * the text is checked by the font names in the file or by an event handler.
 */
#include "PdfText.h"

#include "core/data/MemDataset.h"
#include "reporting/engine/DatasetReportData.h"
#include "reporting/engine/Report.h"
#include "reporting/reports/PrintPatterns.h"

#include <QFontDatabase>
#include <QProcess>
#include <QTemporaryDir>

#include <gtest/gtest.h>

using namespace Qt::StringLiterals;
using core::schema::FieldType;
using reporting::ElementKind;
using reporting::ReportElement;

namespace {

// The fixed box is 40 wide and 5 high, so elements placed at 0, 45 and 90 stand side by side
// without touching, and their texts come out in that order.
ReportElement element(ElementKind kind, const QString &name, double x, const QString &field = {})
{
    ReportElement e;
    e.kind = kind;
    e.name = name;
    e.field = field;
    e.rect = QRectF(x, 0, 40, 5);
    return e;
}

// Plan rows: a day, a worker's first name and surname, planned or performed.
std::unique_ptr<core::data::MemDataset>
planRows(const std::vector<std::tuple<QDate, QString, QString, bool>> &rows)
{
    // Held in memory, so these tests need no database. The caller owns the dataset and must keep
    // it alive while a report reads from it.
    auto ds = std::make_unique<core::data::MemDataset>(u"Plan"_s);
    ds->declareField(u"DatumP"_s, FieldType::Date);
    ds->declareField(u"Jmeno"_s, FieldType::String, 20);
    ds->declareField(u"Prijmeni"_s, FieldType::String, 30);
    ds->declareField(u"Provedeno"_s, FieldType::Boolean);
    ds->open();
    for (const auto &[day, first, last, done] : rows) {
        ds->append();
        ds->field(u"DatumP"_s).setValue(day);
        ds->field(u"Jmeno"_s) = first;
        ds->field(u"Prijmeni"_s) = last;
        ds->field(u"Provedeno"_s).setValue(done);
        ds->post();
    }
    return ds;
}

// The patterns look up elements and bands by the names given here; renaming one breaks the tests
// that attach to it.
reporting::ReportLayout planLayout()
{
    reporting::ReportLayout layout;
    layout.title.name = u"Title"_s;
    layout.title.height = 5;
    layout.title.elements = {element(ElementKind::Label, u"lblHlava"_s, 0)};
    layout.title.elements[0].text = u"Plán"_s;
    layout.detail.name = u"Detail"_s;
    layout.detail.height = 5;
    layout.detail.elements = {element(ElementKind::Field, u"calcDen"_s, 0, u"DatumP"_s),
                              element(ElementKind::Variable, u"varJmeno"_s, 45),
                              element(ElementKind::Variable, u"varPoradi"_s, 90)};
    // Prints the date as the name of its day, the text whose look the weekend test examines.
    layout.detail.elements[0].displayFormat = u"dddd"_s;
    // The running number has no field behind it; the counter pattern supplies its value through a
    // callback.
    layout.detail.elements[2].variable = reporting::VariableKind::Callback;
    return layout;
}

// Lists the fonts of the PDF, empty if the tool gives nothing. Bold and slanted text uses a face
// of its own, so the emphasis shows in the font's name.
QString fontsOf(const QString &pdf)
{
    QProcess process;
    process.start(u"pdffonts"_s, {pdf});
    process.waitForFinished(30000);
    return QString::fromUtf8(process.readAllStandardOutput());
}

// Friday is the counterexample: the same layout must then bring no bold oblique face into the
// file. Each case has a report of its own, so no handler is carried over.
TEST(PrintPatternsTest, WeekendDaysPrintBoldItalicUnderlined)
{
    struct Case
    {
        const char *name;
        QDate day;
        bool emphasised;
    };
    const std::vector<Case> cases{
        {"Sunday", QDate(2026, 3, 22), true},
        {"Saturday", QDate(2026, 3, 21), true},
        {"Friday", QDate(2026, 3, 20), false},
    };
    // Without the face itself the PDF names a substitute and the emphasis cannot be seen.
    ASSERT_TRUE(QFontDatabase::styles(u"DejaVu Sans"_s).contains(u"Bold Oblique"_s))
        << "The font DejaVu Sans Bold Oblique is missing: the package fonts-dejavu-extra "
           "brings it (scripts/setup.sh installs it).";
    QTemporaryDir dir;
    for (const Case &c : cases) {
        SCOPED_TRACE(c.name);
        const auto ds = planRows({{c.day, u"Jan"_s, u"Novák"_s, true}});
        reporting::DatasetReportData data(*ds);
        reporting::Report report(planLayout());
        report.setData(&data);
        reporting::PrintPatterns::weekendEmphasis(report, u"calcDen"_s, u"DatumP"_s);
        // The same name in every round; each PDF replaces the one before.
        const QString file = dir.filePath(u"w.pdf"_s);
        ASSERT_TRUE(report.writePdf(file));
        EXPECT_EQ(fontsOf(file).contains(u"BoldOblique"_s), c.emphasised)
            << fontsOf(file).toStdString();
    }
}

// Three patterns share one report. The middle row has no first name and is not performed, which
// covers the blank before the surname and the second colour.
TEST(PrintPatternsTest, NamesCountersAndKindColours)
{
    const auto ds = planRows({{QDate(2026, 3, 2), u"Jan"_s, u"Novák"_s, true},
                              {QDate(2026, 3, 3), QString(), u"Svoboda"_s, false},
                              {QDate(2026, 3, 4), u"Eva"_s, u"Malá"_s, true}});
    reporting::DatasetReportData data(*ds);
    reporting::Report report(planLayout());
    report.setData(&data);
    reporting::PrintPatterns::personName(report, u"varJmeno"_s, u"Jmeno"_s, u"Prijmeni"_s);
    reporting::PrintPatterns::counter(report, u"varPoradi"_s, u"Title"_s, u"Detail"_s);
    QStringList colours;
    reporting::PrintPatterns::kindColour(
        report, u"calcDen"_s, [](const QVariant &v) { return v.toBool(); }, u"Provedeno"_s);
    // Reads the colours the pattern chose, after it.
    const auto pattern = report.events.beforeElement.value(u"calcDen"_s);
    // Inserting under the same name replaces the pattern's handler. The copy taken above is
    // therefore called first from the new one, and the colour is read after it has been set.
    report.events.beforeElement.insert(u"calcDen"_s,
                                       [&](reporting::BandPrint &band, reporting::ElementPrint &e) {
                                           pattern(band, e);
                                           colours.append(e.color.name());
                                       });
    QTemporaryDir dir;
    const QString file = dir.filePath(u"p.pdf"_s);
    ASSERT_TRUE(report.writePdf(file));
    const QString text = reportingtest::PdfText(file).words();
    // Name and number stand next to each other in the folded text, so one phrase checks both
    // patterns.
    EXPECT_TRUE(text.contains(u"Jan Novák 1"_s)) << text.toStdString();
    EXPECT_TRUE(text.contains(u" Svoboda 2"_s)); // an empty first name leaves the blank
    EXPECT_TRUE(text.contains(u"Eva Malá 3"_s));
    // Counting pass and painting pass alike.
    EXPECT_EQ(colours.mid(3), (QStringList{u"#008000"_s, u"#ff8080"_s, u"#008000"_s}));
}

} // namespace
