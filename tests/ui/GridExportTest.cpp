/*
 * Checks how the export writes plain text, from a single value up to the exact bytes of a file.
 * The formatting and suffix cases call static helpers directly. The last test fills a dataset in
 * memory, writes chosen columns into a temporary folder and compares the whole file, so
 * separators, quoting, line ends and encoding are all fixed by it.
 */
#include "core/data/MemDataset.h"
#include "core/services/Money.h"
#include "ui/grid/GridExport.h"

#include <QFile>
#include <QTemporaryDir>

#include <gtest/gtest.h>

using namespace Qt::StringLiterals;
using core::data::FieldType;
using ui::grid::GridExport;

namespace {

TEST(GridExportTest, TextFieldsFollowTheExportFormats)
{
    struct Case
    {
        const char *name;
        QVariant value;
        FieldType type;
        QString text;
    };
    // Zeros become empty text, and a time of midnight is dropped from a date. In text and memo
    // fields a first character of =, +, - or @ brings an apostrophe in front; a sign further
    // inside does not, and the number -2.5 keeps its minus without one.
    const Case cases[] = {
        {"yes", true, FieldType::Boolean, u"True"_s},
        {"no", false, FieldType::Boolean, u"False"_s},
        {"decimal comma", 1250.75, FieldType::Currency, u"1250,75"_s},
        {"zero money is empty", 0.0, FieldType::Currency, {}},
        {"zero number is empty", 0, FieldType::Integer, {}},
        {"date without leading zeros", QDate(2025, 3, 7), FieldType::Date, u"7.3.2025"_s},
        {"midnight is a date", QDateTime(QDate(2025, 1, 31), QTime(0, 0)), FieldType::DateTime,
         u"31.1.2025"_s},
        {"time with colons", QDateTime(QDate(2025, 1, 31), QTime(14, 5)), FieldType::DateTime,
         u"31.1.2025 14:05:00"_s},
        {"empty", QVariant(), FieldType::String, {}},
        {"a formula stays a text", u"=HYPERLINK(\"http://x\")"_s, FieldType::String,
         u"'=HYPERLINK(\"http://x\")"_s},
        {"a plus", u"+420 123"_s, FieldType::String, u"'+420 123"_s},
        {"a minus", u"-1+1"_s, FieldType::String, u"'-1+1"_s},
        {"an at", u"@SUM(A1)"_s, FieldType::String, u"'@SUM(A1)"_s},
        {"a memo", u"=1"_s, FieldType::Memo, u"'=1"_s},
        {"a sign inside", u"A=B"_s, FieldType::String, u"A=B"_s},
        {"a negative number stays a number", -2.5, FieldType::Float, u"-2,5"_s},
    };
    for (const Case &c : cases) {
        SCOPED_TRACE(c.name);
        EXPECT_EQ(GridExport::textOf(c.value, c.type), c.text);
    }
}

TEST(GridExportTest, TheSuffixFollowsTheFormat)
{
    // An existing suffix is replaced, and a name without one gets it added.
    EXPECT_EQ(GridExport::withSuffix(u"/data/exp/ObjHl00007.xlsx"_s, GridExport::Format::Text),
              u"/data/exp/ObjHl00007.txt"_s);
    EXPECT_EQ(GridExport::withSuffix(u"ObjR"_s, GridExport::Format::Xlsx), u"ObjR.xlsx"_s);
}

TEST(GridExportTest, TheTextFileHoldsTheChosenColumnsWithTitlesAndQuotes)
{
    core::data::MemDataset rows(u"Export"_s);
    rows.declareField(u"Name"_s, FieldType::String, 40);
    rows.declareField(u"Hidden"_s, FieldType::String, 10);
    rows.declareField(u"Amount"_s, FieldType::Currency);
    rows.open();
    for (const auto &[name, amount] :
         {std::pair{u"Ložisko; 6204"_s, u"2.5"_s}, {u"Řemen \"A\""_s, u"0"_s}}) {
        rows.append();
        rows[u"Name"_s] = name;
        rows[u"Hidden"_s] = u"x"_s;
        rows[u"Amount"_s].setValue(core::services::Money::fromString(amount));
        rows.post();
    }
    ui::grid::GridColumns columns;
    columns.append(u"Name"_s).title = u"Název"_s;
    columns.append(u"Hidden"_s).title = u"Skryté"_s;
    columns.append(u"Amount"_s).title = u"Částka"_s;
    QTemporaryDir folder;
    GridExport text{.format = GridExport::Format::Text,
                    .path = folder.filePath(u"rows.txt"_s),
                    .fields = {u"Name"_s, u"Amount"_s}};
    // Hidden is a grid column but not among the chosen fields, so it stays out of the file. The
    // semicolon in the first name makes it quoted; the quotes in the second are doubled as well.
    // The second amount is zero and therefore empty, so that line ends right after its separator.
    text.write(rows, columns);
    QFile file(text.path);
    ASSERT_TRUE(file.open(QIODevice::ReadOnly));
    // UTF-8 with its byte-order mark, so that spreadsheets read the accents.
    EXPECT_EQ(
        file.readAll(),
        "\xEF\xBB\xBF"
            + u"Název;Částka\r\n\"Ložisko; 6204\";2,5\r\n\"Řemen \"\"A\"\"\";\r\n"_s.toUtf8());
}

} // namespace
