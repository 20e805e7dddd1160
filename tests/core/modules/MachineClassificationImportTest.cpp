/*
 * Checks the import of a machine classification workbook into the table Stroje, from the file on
 * disk to the changed rows and the list of machines in memStroje. Workbooks come from two makers:
 * a spreadsheet library for ordinary files, and a hand-built zip for files whose parts are
 * missing, huge or declared with a false size. The tests pass the path and the report module to
 * the import, then compare its count or its ImportError with what the table holds.
 */
#include "ModuleFixture.h"
#include "MemoryCeiling.h"

#include "core/modules/CoreModules.h"
#include "core/modules/TDMrep.h"
#include "core/modules/rep/MachineClassificationImport.h"

#include <QFile>
#include <QTemporaryDir>

#include <minizip/zip.h>
#include <xlsxwriter.h>
#include <zlib.h>

using namespace core::modules;
using namespace Qt::StringLiterals;

namespace {

using Rows = std::vector<std::vector<QString>>; // from row 8, columns A-F

// One part of a hand-made workbook: its text, or `spaces` blanks generated as
// they are deflated (a part far larger than the file); the zip header may
// claim another size than the part has.
struct Part
{
    const char *name;
    QByteArray content;
    // The blanks come before the content in the unpacked part.
    qint64 spaces = 0;
    qint64 declaredSize = -1; // -1: the true size
};

constexpr qint64 MiB = 1024 * 1024;

// Deflates the part, as the zip format stores it, into `zip`.
void addPart(zipFile zip, const Part &part)
{
    // Zeroed, so that zlib uses its own allocation functions.
    z_stream stream{};
    // Negative window bits give a raw deflate stream without the zlib header and trailer, which is
    // what a zip entry holds.
    ASSERT_EQ(
        deflateInit2(&stream, Z_BEST_COMPRESSION, Z_DEFLATED, -MAX_WBITS, 8, Z_DEFAULT_STRATEGY),
        Z_OK);
    const zip_fileinfo info{};
    // The last two arguments ask for raw mode and 64-bit sizes. In raw mode the library stores the
    // bytes as they are given, so the size and checksum have to be supplied on closing; that is
    // what lets a part declare a false size.
    ASSERT_EQ(zipOpenNewFileInZip2_64(zip, part.name, &info, nullptr, 0, nullptr, 0, nullptr,
                                      Z_DEFLATED, Z_BEST_COMPRESSION, 1, 1),
              ZIP_OK);
    // One block of 1 MiB is fed again and again, so even 256 MiB of blanks never stand in memory
    // at once. The number of blanks should be a whole number of MiB, as the loop below writes full
    // blocks: 1.5 MiB would come out as 2.
    const QByteArray blanks(part.spaces > 0 ? MiB : 0, ' ');
    uLong crc = crc32(0, nullptr, 0);
    qint64 size = 0;
    const auto deflateChunk = [&](const QByteArray &chunk, int flush) {
        // Checksum and size both count the unpacked bytes, not the deflated ones.
        crc = crc32(crc, reinterpret_cast<const Bytef *>(chunk.constData()), uInt(chunk.size()));
        size += chunk.size();
        stream.next_in = reinterpret_cast<Bytef *>(const_cast<char *>(chunk.constData()));
        stream.avail_in = uInt(chunk.size());
        char out[65536];
        // A completely filled output buffer may mean that more is waiting, so deflate is called
        // again until it leaves some room; by then the chunk has been taken in full.
        do {
            stream.next_out = reinterpret_cast<Bytef *>(out);
            stream.avail_out = sizeof out;
            deflate(&stream, flush);
            zipWriteInFileInZip(zip, out, unsigned(sizeof out - stream.avail_out));
        } while (stream.avail_out == 0);
    };
    for (qint64 left = part.spaces; left > 0; left -= blanks.size())
        deflateChunk(blanks, Z_NO_FLUSH);
    // Called even for empty content, because Z_FINISH is what ends the stream.
    deflateChunk(part.content, Z_FINISH);
    deflateEnd(&stream);
    // Only the declared size may be false, the checksum is the true one. The sheet with 256 MiB of
    // blanks, for example, is closed with a size of 1024.
    ASSERT_EQ(zipCloseFileInZipRaw64(
                  zip, ZPOS64_T(part.declaredSize < 0 ? size : part.declaredSize), crc),
              ZIP_OK);
}

// The parts every workbook needs but its sheet and strings; the padding is
// blank space inside the workbook part.
std::vector<Part> workbookParts(const QByteArray &workbookPadding = {})
{
    // The workbook's only sheet leads over rId1 to worksheets/sheet1.xml, so a test has to add its
    // sheet as xl/worksheets/sheet1.xml. No shared strings are declared here.
    return {
        {"[Content_Types].xml",
         R"(<?xml version="1.0" encoding="UTF-8"?><Types xmlns="http://schemas.openxmlformats.org/package/2006/content-types"/>)"},
        {"xl/workbook.xml",
         R"(<?xml version="1.0" encoding="UTF-8"?><workbook xmlns="http://schemas.openxmlformats.org/spreadsheetml/2006/main" xmlns:r="http://schemas.openxmlformats.org/officeDocument/2006/relationships"><sheets><sheet name="List1" sheetId="1" r:id="rId1"/></sheets>)"
             + workbookPadding + "</workbook>"},
        {"xl/_rels/workbook.xml.rels",
         R"(<?xml version="1.0" encoding="UTF-8"?><Relationships xmlns="http://schemas.openxmlformats.org/package/2006/relationships"><Relationship Id="rId1" Type="http://schemas.openxmlformats.org/officeDocument/2006/relationships/worksheet" Target="worksheets/sheet1.xml"/></Relationships>)"},
    };
}

QByteArray sheetXml(const QByteArray &cells)
{
    // The cells are put in as they are and must already be complete row elements; blanks between
    // or after them are only white space in the XML.
    return R"(<?xml version="1.0" encoding="UTF-8"?><worksheet xmlns="http://schemas.openxmlformats.org/spreadsheetml/2006/main"><sheetData>)"
        + cells + "</sheetData></worksheet>";
}

// Takes the first number after the field's name, so "VmRSS:   5120 kB" gives 5120. The name must
// include its colon. The result is -1 if the file cannot be opened or has no such line.
qint64 statusKiB(const char *field)
{
    QFile status(u"/proc/self/status"_s);
    if (!status.open(QIODevice::ReadOnly))
        return -1;
    for (const QByteArray &line : status.readAll().split('\n'))
        if (line.startsWith(field))
            return line.mid(qsizetype(qstrlen(field))).trimmed().split(' ').first().toLongLong();
    return -1;
}

// Starts every test with three machines whose Str02 and Str03 hold "staré", so that an untouched
// field can be told from a written or an emptied one.
class MachineClassificationImportTest : public modulestest::ModuleTest
{
protected:
    void SetUp() override
    {
        ModuleTest::SetUp();
        if (IsSkipped())
            return;
        createTables({u"Stroje"_s, u"Dokumenty"_s});
        for (const QString &machine : {u"L-01"_s, u"L-02"_s, u"L-03"_s})
            insertRow(u"Stroje"_s,
                      {{u"EvidCislo"_s, machine},
                       {u"Nazev"_s, u"Lis"_s},
                       {u"Str02"_s, u"staré"_s},
                       {u"Str03"_s, u"staré"_s}});
        registerCoreModules(*modules);
        // Points to the module held by the fixture's modules; it is not owned here.
        rep = &modules->get<TDMrep>();
    }

    // A workbook as the installation's system writes it: titles above, field
    // names in row 7, data from row 8; numbers as numbers.
    QString workbook(const Rows &rows)
    {
        // Each workbook of a test gets the same name in the temporary folder and replaces the one
        // before.
        const QString path = folder.filePath(u"Machine_classification.xlsx"_s);
        lxw_workbook *book = workbook_new(path.toUtf8().constData());
        lxw_worksheet *sheet = workbook_add_worksheet(book, nullptr);
        worksheet_write_string(sheet, 0, 0, "Klasifikace strojů", nullptr);
        const char *names[] = {"EvidCislo", "Nazev", "Typ", "Hala", "Str02", "Str03"};
        for (int c = 0; c < 6; ++c)
            worksheet_write_string(sheet, 6, lxw_col_t(c), names[c], nullptr);
        for (size_t r = 0; r < rows.size(); ++r) {
            for (size_t c = 0; c < rows[r].size(); ++c) {
                bool number = false;
                // Text that reads as a number becomes a number cell, as with "12". An empty text
                // is no number and gets no cell at all, so an empty row leaves a gap in the sheet.
                const double value = rows[r][c].toDouble(&number);
                if (number)
                    worksheet_write_number(sheet, lxw_row_t(7 + r), lxw_col_t(c), value, nullptr);
                else if (!rows[r][c].isEmpty())
                    worksheet_write_string(sheet, lxw_row_t(7 + r), lxw_col_t(c),
                                           rows[r][c].toUtf8().constData(), nullptr);
            }
        }
        // The file is written only on closing, which also frees the workbook. An ASSERT cannot be
        // used in a function that returns a value, hence EXPECT.
        EXPECT_EQ(workbook_close(book), LXW_NO_ERROR);
        return path;
    }

    QString zipWorkbook(const std::vector<Part> &parts)
    {
        const QString path = folder.filePath(u"Machine_classification.xlsx"_s);
        // The cases of one test build their workbooks under the same path, so the previous file
        // goes first.
        QFile::remove(path);
        zipFile zip = zipOpen64(QFile::encodeName(path).constData(), APPEND_STATUS_CREATE);
        EXPECT_NE(zip, nullptr);
        for (const Part &part : parts)
            addPart(zip, part);
        EXPECT_EQ(zipClose(zip, nullptr), ZIP_OK);
        return path;
    }

    QString machineValue(const QString &machine, const QString &field)
    {
        // A field name cannot be bound as a parameter and so goes into the text, while the machine
        // is bound. A NULL comes back as an empty string and compares equal to QString().
        return scalar(u"SELECT %1 FROM Stroje WHERE EvidCislo = ?"_s.arg(column(field)), {machine})
            .toString();
    }

    QStringList listed()
    {
        QStringList machines;
        auto &list = rep->memStroje;
        // Walks the list with its own cursor, which is left behind the last row.
        for (list.first(); !list.eof(); list.next())
            machines.append(list[u"EvidCislo"_s].asString());
        return machines;
    }

    QTemporaryDir folder;
    TDMrep *rep = nullptr;
};

// The rows are out of key order, with an unknown machine and an empty row between the known ones.
// Neither may end the import or count towards its result, so the expected number is 2. The empty
// cell in the last row has to clear the old Str03 of L-01.
TEST_P(MachineClassificationImportTest, AWorkbookUpdatesTheKnownMachinesAndListsThem)
{
    const QString path = workbook({
        {u"L-02"_s, u"Lis"_s, {}, {}, u"Třída B"_s, u"12"_s},
        {u"X-99"_s, u"Neznámý"_s, {}, {}, u"Třída C"_s, u"Hala 9"_s},
        {},
        {u"L-01"_s, u"Lis"_s, {}, {}, u"Třída A"_s, {}},
    });
    EXPECT_EQ(rep::MachineClassificationImport::run(*rep, path), 2);
    EXPECT_EQ(machineValue(u"L-01"_s, u"Str02"_s), u"Třída A"_s);
    EXPECT_EQ(machineValue(u"L-01"_s, u"Str03"_s), QString());
    EXPECT_EQ(machineValue(u"L-02"_s, u"Str02"_s), u"Třída B"_s);
    EXPECT_EQ(machineValue(u"L-02"_s, u"Str03"_s), u"12"_s);
    EXPECT_EQ(machineValue(u"L-03"_s, u"Str02"_s), u"staré"_s) << "not in the workbook";
    EXPECT_EQ(listed(), (QStringList{u"L-02"_s, u"L-01"_s})) << "in the workbook's order";
}

// The second row's text of 200 characters is more than the import can store. The rows before it
// stay written, and the rows after it are not reached.
TEST_P(MachineClassificationImportTest, TheImportStopsAtTheFirstRowItCannotTake)
{
    const QString path = workbook({
        {u"L-01"_s, {}, {}, {}, u"Třída A"_s},
        {u"L-02"_s, {}, {}, {}, QString(200, u'x')},
        {u"L-03"_s, {}, {}, {}, u"Třída C"_s},
    });
    EXPECT_THROW(rep::MachineClassificationImport::run(*rep, path), rep::ImportError);
    EXPECT_EQ(machineValue(u"L-01"_s, u"Str02"_s), u"Třída A"_s);
    EXPECT_EQ(machineValue(u"L-02"_s, u"Str02"_s), u"staré"_s);
    EXPECT_EQ(machineValue(u"L-03"_s, u"Str02"_s), u"staré"_s);
    // The failed row must not leave the table in edit mode, or the next user of the module would
    // find it there.
    EXPECT_FALSE(rep->tblStroje.isEditing());

    // A file that does not exist is reported by the same exception type as a bad row.
    EXPECT_THROW(rep::MachineClassificationImport::run(*rep, folder.filePath(u"chybí.xlsx"_s)),
                 rep::ImportError);
}

// Writers that stream a workbook often keep every text in its cell; the shared
// strings are then left out, as the format allows.
TEST_P(MachineClassificationImportTest, AWorkbookWithoutSharedStringsIsRead)
{
    std::vector<Part> parts = workbookParts();
    // Columns B to D have no cells, so values must be placed by their references A8, E8 and F8,
    // not by counting. F8 has no type and is therefore a number, which has to arrive as the text
    // 12.
    parts.push_back(
        {"xl/worksheets/sheet1.xml",
         sheetXml(
             R"(<row r="8"><c r="A8" t="inlineStr"><is><t>L-01</t></is></c>)"
             R"(<c r="E8" t="inlineStr"><is><t>Třída A</t></is></c><c r="F8"><v>12</v></c></row>)")});
    const QString path = zipWorkbook(parts);

    EXPECT_EQ(rep::MachineClassificationImport::run(*rep, path), 1);
    EXPECT_EQ(machineValue(u"L-01"_s, u"Str02"_s), u"Třída A"_s);
    EXPECT_EQ(machineValue(u"L-01"_s, u"Str03"_s), u"12"_s);
}

// A few hundred kilobytes of workbook can unpack to gigabytes. The reader
// refuses it by the sizes the zip declares; a part larger than its declared
// size is damaged. Nothing of it is held, nothing of the import kept.
TEST_P(MachineClassificationImportTest, AWorkbookUnpackingBeyondTheLimitsIsRefusedUnread)
{
    const core::services::XlsxLimits defaults;
    // The first limit is for a single part, the second for the whole workbook. The small ones let
    // the third case pass the total with little data.
    const core::services::XlsxLimits small{1 * MiB, 2 * MiB};
    const QByteArray row = R"(<row r="8"><c r="A8" t="inlineStr"><is><t>L-01</t></is></c>)"
                           R"(<c r="E8" t="inlineStr"><is><t>Třída A</t></is></c></row>)";
    const QString entryText =
        u"Sešit nelze načíst: jeho část xl/worksheets/sheet1.xml má po rozbalení více než %1 MiB."_s;
    const QString workbookText = u"Sešit nelze načíst: po rozbalení má více než %1 MiB."_s;
    struct Case
    {
        const char *name;
        std::vector<Part> sheetAndStrings;
        qsizetype workbookPadding;
        core::services::XlsxLimits limits;
        QString message;
    };
    // The first sheet is tiny and only claims 3 GiB, so the declared size alone must refuse it.
    // The second claims 1 KiB and passes that check, so it must be caught while unpacking. In the
    // third, each part stays below 1024 KiB, but 400 + 900 + 900 = 2200 KiB exceeds the 2048 KiB
    // of the workbook; without the padding it would be 1800 and pass.
    const Case cases[] = {
        {"a sheet declaring 3 GiB",
         {{"xl/worksheets/sheet1.xml", sheetXml(row), 0, 3 * 1024 * MiB}},
         0,
         defaults,
         entryText.arg(32)},
        {"a sheet of 256 MiB declaring 1 KiB",
         {{"xl/worksheets/sheet1.xml", sheetXml(row), 256 * MiB, 1024}},
         0,
         defaults,
         u"damaged entry xl/worksheets/sheet1.xml"_s},
        {"strings and sheet each within their limit, together beyond the workbook's",
         {{"xl/sharedStrings.xml",
           R"(<sst xmlns="http://schemas.openxmlformats.org/spreadsheetml/2006/main">)"
               + QByteArray(900 * 1024, ' ') + "</sst>"},
          {"xl/worksheets/sheet1.xml", sheetXml(row + QByteArray(900 * 1024, ' '))}},
         400 * 1024,
         small,
         workbookText.arg(2)},
    };
    for (const Case &c : cases) {
        SCOPED_TRACE(c.name);
        std::vector<Part> parts = workbookParts(QByteArray(c.workbookPadding, ' '));
        parts.insert(parts.end(), c.sheetAndStrings.cbegin(), c.sheetAndStrings.cend());
        const QString path = zipWorkbook(parts);
        // Confirms that the file itself is small and only its unpacked size is at issue.
        ASSERT_LT(QFile(path).size(), 1 * MiB);

        // Measured after the workbook was built, so that memory still held from building it is not
        // counted against the import.
        const qint64 residentBefore = statusKiB("VmRSS:");
        try {
            rep::MachineClassificationImport::run(*rep, path, c.limits);
            // Records the failure but goes on, so that the memory and table checks still run.
            ADD_FAILURE() << "the workbook was read";
        } catch (const rep::ImportError &error) {
            EXPECT_EQ(QString::fromUtf8(error.what()), c.message);
        }
        // VmHWM is the peak of the process, so a buffer already freed again still counts. The base
        // figure of 128 MiB is half the blanks in the second case, so holding that sheet whole
        // would show.
        EXPECT_LT(statusKiB("VmHWM:") - residentBefore, testsupport::memoryCeilingKiB(128 * 1024));
        EXPECT_EQ(machineValue(u"L-01"_s, u"Str02"_s), u"staré"_s);
    }
}

} // namespace

VELMARIS_INSTANTIATE_BACKENDS(MachineClassificationImportTest);
