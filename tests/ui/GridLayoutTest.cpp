/*
 * Checks how grid layouts become text records, are stored in one file per user and grid, and are
 * applied again. The first tests take the parts alone: a column record, the folder and file names,
 * and the file's lines with their encodings. The saver tests join them: a grid without a screen is
 * given to a saver, Loaded reads the file and arranges the columns, and SaveGrid writes them. A
 * second grid and saver over the same temporary folder then show what was kept. Loaded must come
 * before SaveGrid, or nothing is written.
 */
#include "core/text/CodePage1250.h"
#include "ui/grid/ColumnRecord.h"
#include "ui/grid/GridLayoutFolder.h"
#include "ui/grid/GridStyle.h"
#include "ui/grid/LayoutLines.h"
#include "ui/grid/TDBGridSaver.h"

#include <QDir>
#include <QDateTime>
#include <QFile>
#include <QFileInfo>
#include <QTimeZone>
#include <QTemporaryDir>

#include <gtest/gtest.h>

#include <optional>

using namespace Qt::StringLiterals;
using namespace ui::grid;

namespace {

// A grid as the saver sees it: a layout and nothing on screen.
struct PlainGrid : LayoutGrid
{
    // Each title differs from its field name, so a test can tell a title restored from a file from
    // one left as designed.
    PlainGrid(const QString &form, const QString &grid, const QStringList &fields)
    {
        l.formClass = form;
        l.gridName = grid;
        for (const QString &field : fields) {
            GridColumn &c = l.columns.append(field);
            c.title = field + u" title"_s;
        }
    }
    // The saver changes the layout through this reference, so the tests see its work directly in
    // l.
    GridLayout &layout() override { return l; }
    QStringList fields() const
    {
        QStringList names;
        for (const GridColumn &c : l.columns)
            names.append(c.fieldName);
        return names;
    }
    GridLayout l;
};

QString sourceData(const QString &name)
{
    return QStringLiteral(VELMARIS_UI_TEST_DATA) + u'/' + name;
}

QByteArray readAll(const QString &path)
{
    QFile file(path);
    return file.open(QIODevice::ReadOnly) ? file.readAll() : QByteArray();
}

void writeAll(const QString &path, const QByteArray &bytes)
{
    QDir().mkpath(QFileInfo(path).path());
    QFile file(path);
    ASSERT_TRUE(file.open(QIODevice::WriteOnly));
    file.write(bytes);
}

class SaverTest : public ::testing::Test
{
protected:
    QString base() const { return dir.path() + u'/'; }
    // Each call builds a new object over the same temporary directory, which is how two savers in
    // one test come to share their files.
    GridLayoutFolder folder(int language = 1, const QString &login = u"novak"_s) const
    {
        return {base(), language, login};
    }

    QTemporaryDir dir;
};

} // namespace

TEST(ColumnRecordTest, ParsesRecordsAndRefusesIncompleteOnes)
{
    struct Case
    {
        const char *name;
        QString value;
        bool valid;
        QString field = {};
        QString title = {};
        int width = 0;
        bool visible = true;
        bool readOnly = false;
    };
    // Numbers are read leniently where they can be: 10px gives 10, and a negative width or ID is
    // raised to 0. Flags accept 1 and 0 as well as Yes and No. A missing Visible means shown, but
    // a missing width or ReadOnly refuses the whole record, as does a font value that is no
    // number, although the font part may be absent. An unquoted caption ends at its first comma,
    // so Cena, Kč becomes Cena.
    const Case cases[] = {
        {"full record",
         u" Field=KodMat, ID=3, Column=Kód, Width=80, Visible=1, AlignMent=1, ReadOnly=0, Title_AlignMent=2"_s,
         true, u"KodMat"_s, u"Kód"_s, 80, true, false},
        {"hidden by 0",
         u" Field=A, ID=0, Column=A, Width=10, Visible=0, AlignMent=0, ReadOnly=1, Title_AlignMent=0"_s,
         true, u"A"_s, u"A"_s, 10, false, true},
        {"hidden by No",
         u" Field=A, ID=0, Column=A, Width=10, Visible=No, AlignMent=0, ReadOnly=Yes, Title_AlignMent=0"_s,
         true, u"A"_s, u"A"_s, 10, false, true},
        {"visible missing",
         u" Field=A, ID=0, Column=A, Width=10px, AlignMent=0, ReadOnly=0, Title_AlignMent=0"_s,
         true, u"A"_s, u"A"_s, 10, true, false},
        {"negative width",
         u" Field=A, ID=-4, Column=A, Width=-5, AlignMent=0, ReadOnly=0, Title_AlignMent=0"_s, true,
         u"A"_s, u"A"_s, 0, true, false},
        {"old caption with comma is cut",
         u" Field=A, ID=0, Column=Cena, Kč, Width=10, AlignMent=0, ReadOnly=0, Title_AlignMent=0"_s,
         true, u"A"_s, u"Cena"_s, 10, true, false},
        {"quoted caption keeps comma",
         u" Field=A, ID=0, Column=\"Cena, Kč\", Width=10, AlignMent=0, ReadOnly=0, Title_AlignMent=0"_s,
         true, u"A"_s, u"Cena, Kč"_s, 10, true, false},
        {"empty field",
         u" Field=, ID=0, Column=A, Width=10, AlignMent=0, ReadOnly=0, Title_AlignMent=0"_s, false},
        {"empty caption",
         u" Field=A, ID=0, Column=, Width=10, AlignMent=0, ReadOnly=0, Title_AlignMent=0"_s, false},
        {"no width", u" Field=A, ID=0, Column=A, AlignMent=0, ReadOnly=0, Title_AlignMent=0"_s,
         false},
        {"id not a number",
         u" Field=A, ID=x, Column=A, Width=10, AlignMent=0, ReadOnly=0, Title_AlignMent=0"_s,
         false},
        {"no read-only", u" Field=A, ID=0, Column=A, Width=10, AlignMent=0, Title_AlignMent=0"_s,
         false},
        {"bad font chain value",
         u" Field=A, ID=0, Column=A, Width=10, AlignMent=0, ReadOnly=0, Title_AlignMent=0, Font_Charset=x"_s,
         false},
    };
    for (const Case &c : cases) {
        SCOPED_TRACE(c.name);
        const auto record = ColumnRecord::parse(c.value);
        // ASSERT stops here on a mismatch, before an empty record could be read below.
        ASSERT_EQ(record.has_value(), c.valid);
        if (!c.valid)
            continue;
        EXPECT_EQ(record->fieldName, c.field);
        EXPECT_EQ(record->title, c.title);
        EXPECT_EQ(record->width, c.width);
        EXPECT_EQ(record->visible, c.visible);
        EXPECT_EQ(record->readOnly, c.readOnly);
        EXPECT_GE(record->id, 0);
    }
}

TEST(ColumnRecordTest, WrittenRecordReadsBackWhole)
{
    ColumnRecord record;
    record.id = 7;
    record.fieldName = u"Nazev"_s;
    // A title with both a comma and quotes shows that the writer quotes it and also marks the
    // inner quotes so that the parser finds the true end.
    record.title = u"Název, \"krátký\""_s;
    record.width = 120;
    record.visible = false;
    record.alignment = 2;
    record.readOnly = true;
    record.titleAlignment = 1;
    record.inserted = true;
    const auto back = ColumnRecord::parse(record.format());
    ASSERT_TRUE(back);
    EXPECT_EQ(back->title, record.title);
    EXPECT_EQ(back->id, 7);
    EXPECT_EQ(back->width, 120);
    EXPECT_FALSE(back->visible);
    EXPECT_EQ(back->alignment, 2);
    EXPECT_TRUE(back->readOnly);
    EXPECT_EQ(back->titleAlignment, 1);
    EXPECT_TRUE(back->inserted);
    EXPECT_TRUE(back->hasFont);
    EXPECT_EQ(ColumnRecord::key(0), u"Column000"_s);
    EXPECT_EQ(ColumnRecord::key(12), u"Column012"_s);
}

TEST(GridLayoutFolderTest, FoldersAndNamesByLanguageAndVariant)
{
    struct Case
    {
        int language;
        QString form;
        QString variant;
        QString expected;
    };
    // Language 1 has no folder level of its own, while language 2 puts its number above the login.
    // A variant goes between the grid's name and the suffix, a blank one counts as none, and a
    // namespace before the form's class is dropped.
    const Case cases[] = {
        {1, u"TfrmStroje"_s, {}, u"/base/Gridy/novak/TfrmStroje.SMDBGrid1.grd"_s},
        {2, u"TfrmStroje"_s, {}, u"/base/Gridy/2/novak/TfrmStroje.SMDBGrid1.grd"_s},
        {1, u"TfrmStroje"_s, u"B"_s, u"/base/Gridy/novak/TfrmStroje.SMDBGrid1.B.grd"_s},
        {1, u"TfrmStroje"_s, u"  "_s, u"/base/Gridy/novak/TfrmStroje.SMDBGrid1.grd"_s},
        {1, u"machines::TfrmStroje"_s, {}, u"/base/Gridy/novak/TfrmStroje.SMDBGrid1.grd"_s},
    };
    for (const Case &c : cases) {
        SCOPED_TRACE(c.expected.toStdString());
        const GridLayoutFolder folder(u"/base/"_s, c.language, u"novak"_s);
        EXPECT_EQ(folder.userFolder()
                      + GridLayoutFolder::fileName(c.form, u"SMDBGrid1"_s, c.variant),
                  c.expected);
    }
    // Names that are empty, step to another folder, hold either kind of slash or begin with a
    // space are refused; accented letters are allowed.
    for (const QString &bad : {u""_s, u".."_s, u"."_s, u"a/b"_s, u"a\\b"_s, u" x"_s})
        EXPECT_FALSE(GridLayoutFolder::isPlainFolderName(bad)) << bad.toStdString();
    EXPECT_TRUE(GridLayoutFolder::isPlainFolderName(u"novák"_s));
}

TEST(LayoutLinesTest, ReadsByByteOrderMarkElseCodePage1250AndWritesUtf8WithMark)
{
    const QString text = u"Column000= Field=A, ID=0, Column=Žluťoučký kůň"_s;
    struct Case
    {
        const char *name;
        QByteArray bytes;
    };
    // The mark FF FE announces little-endian text, while the bytes below are copied from memory in
    // the machine's own order, so the two agree on a little-endian machine. Each UTF-16 unit takes
    // two bytes.
    QByteArray utf16 = QByteArray("\xFF\xFE");
    utf16 += QByteArray(reinterpret_cast<const char *>(text.utf16()), text.size() * 2);
    const Case cases[] = {
        {"legacy code page 1250", core::text::encodeCp1250(text)},
        {"UTF-8 with mark", QByteArray("\xEF\xBB\xBF") + text.toUtf8()},
        {"UTF-16 with mark", utf16},
    };
    for (const Case &c : cases) {
        SCOPED_TRACE(c.name);
        EXPECT_EQ(LayoutLines::decode(c.bytes), text);
    }
    // Reading accepts three encodings, but writing knows one: the mark, UTF-8 and a CR LF after
    // the line.
    EXPECT_EQ(LayoutLines::encode({text}), QByteArray("\xEF\xBB\xBF") + text.toUtf8() + "\r\n");
}

TEST(LayoutLinesTest, AFileAlreadyHoldingTheLayoutIsLeftAsItIs)
{
    const QString line = u"Column000= Field=A, ID=0, Column=Žluťoučký kůň"_s;
    const QByteArray same = LayoutLines::encode({line});
    struct Case
    {
        const char *name;
        std::optional<QByteArray> before; // none: no file yet
        bool written;
    };
    // The comparison is by bytes, not by meaning: a file with the same lines in code page 1250 is
    // written anew, and so is one that merely goes on after the same beginning. In each case the
    // file ends up with the same bytes.
    const Case cases[] = {
        {"no file yet", std::nullopt, true},
        {"the same bytes", same, false},
        {"another layout", LayoutLines::encode({u"Column000= Field=B"_s}), true},
        {"the same lines in code page 1250", core::text::encodeCp1250(QString(line + u"\r\n"_s)),
         true},
        {"the same lines and more", same + "Column001= Field=B\r\n", true},
    };
    const QDateTime longAgo(QDate(2001, 2, 3), QTime(4, 5), QTimeZone::utc());
    for (const Case &c : cases) {
        SCOPED_TRACE(c.name);
        QTemporaryDir folder;
        const QString path = folder.filePath(u"grid.ini"_s);
        if (c.before) {
            QFile file(path);
            ASSERT_TRUE(file.open(QIODevice::WriteOnly));
            file.write(*c.before);
            // The bytes must reach the disk before the time is set. Left in the buffer, they would
            // be written on closing and the file would get the current time, as if it had been
            // saved again.
            file.flush();
            ASSERT_TRUE(file.setFileTime(longAgo, QFileDevice::FileModificationTime));
        }
        LayoutLines lines;
        lines.setValue(u"Column000"_s, u" Field=A, ID=0, Column=Žluťoučký kůň"_s);
        ASSERT_TRUE(lines.write(path));
        QFile file(path);
        ASSERT_TRUE(file.open(QIODevice::ReadOnly));
        EXPECT_EQ(file.readAll(), same);
        // An old modification time that has changed is the sign that the file was written.
        EXPECT_EQ(QFileInfo(path).lastModified().toUTC() != longAgo, c.written);
    }
}

TEST(LayoutLinesTest, KeysCompareWithoutCaseAndKeepTheirPlace)
{
    LayoutLines lines;
    lines.setValue(u"title"_s, u"1"_s);
    lines.setValue(u"FixedCols"_s, u"2"_s);
    // Title finds the entry made as title and replaces its value only, so the first spelling and
    // the first place stay. The later lookup of Titl finds nothing, as a key has to match whole.
    lines.setValue(u"Title"_s, u"0"_s);
    EXPECT_EQ(lines.lines(), (QStringList{u"title=0"_s, u"FixedCols=2"_s}));
    EXPECT_EQ(lines.value(u"TITLE"_s), u"0"_s);
    EXPECT_FALSE(lines.value(u"Titl"_s));
}

TEST_F(SaverTest, SaveAndRestoreRoundTripOrderWidthsTitlesAndOptions)
{
    PlainGrid grid(u"TfrmStroje"_s, u"SMDBGrid1"_s, {u"A"_s, u"B"_s, u"C"_s});
    TDBGridSaver saver(folder());
    saver.setThisGrid(&grid);
    saver.Loaded();
    // The move turns A, B, C into C, A, B, so the changes below go by the new places: index 0 is C
    // and gets the width and title, index 1 is A and gets hidden.
    grid.l.columns.move(2, 0);
    grid.l.columns[0].width = 150;
    grid.l.columns[0].title = u"Cena, Kč"_s;
    grid.l.columns[1].visible = false;
    GridOptions options = grid.l.options;
    options.fixedCols = 1;
    options.multiSelect = true;
    saver.setOptions(options);
    saver.SaveGrid();
    ASSERT_FALSE(saver.GetFileName().isEmpty());
    EXPECT_TRUE(saver.GetFileName().endsWith(u"/Gridy/novak/TfrmStroje.SMDBGrid1.grd"_s));

    PlainGrid reopened(u"TfrmStroje"_s, u"SMDBGrid1"_s, {u"A"_s, u"B"_s, u"C"_s});
    TDBGridSaver again(folder());
    again.setThisGrid(&reopened);
    again.Loaded();
    EXPECT_EQ(reopened.fields(), (QStringList{u"C"_s, u"A"_s, u"B"_s}));
    EXPECT_EQ(reopened.l.columns[0].width, 150);
    EXPECT_EQ(reopened.l.columns[0].title, u"Cena, Kč"_s);
    EXPECT_FALSE(reopened.l.columns[1].visible);
    EXPECT_EQ(reopened.l.options.fixedCols, 1);
    EXPECT_TRUE(reopened.l.options.multiSelect);
}

TEST_F(SaverTest, WritesTheGoldenFile)
{
    PlainGrid grid(u"TfrmCisMat"_s, u"SMDBGrid1"_s, {u"KodMat"_s, u"Nazev"_s});
    grid.l.columns[1].title = u"Název, šířka"_s;
    grid.l.columns[1].alignment = ColumnAlignment::Right;
    TDBGridSaver saver(folder());
    saver.setThisGrid(&grid);
    saver.Loaded();
    saver.setOptions(grid.l.options);
    saver.SaveGrid();
    // The whole file is compared byte for byte, so any change to the record's fields, their order,
    // the quoting or the encoding shows up here.
    EXPECT_EQ(readAll(saver.GetFileName()), readAll(sourceData(u"TfrmCisMat.SMDBGrid1.grd"_s)));
}

TEST_F(SaverTest, LegacyFileInCodePage1250IsRestored)
{
    const QString path = base() + u"Gridy/novak/TfrmStroje.SMDBGrid1.grd"_s;
    writeAll(path, readAll(sourceData(u"legacy-cp1250.grd"_s)));
    PlainGrid grid(u"TfrmStroje"_s, u"SMDBGrid1"_s,
                   {u"EvidCislo"_s, u"Nazev"_s, u"Umisteni"_s, u"Poznamka"_s});
    TDBGridSaver saver(folder());
    saver.setThisGrid(&grid);
    saver.Loaded();
    // The third record is invalid: it ends the list, so Poznamka keeps its place.
    EXPECT_EQ(grid.fields(),
              (QStringList{u"Nazev"_s, u"EvidCislo"_s, u"Umisteni"_s, u"Poznamka"_s}));
    EXPECT_EQ(grid.l.columns[0].title, u"Název stroje"_s);
    EXPECT_EQ(grid.l.columns[1].title, u"Evidenční číslo"_s);
    // This is the title PlainGrid made up, so nothing from the file reached the column.
    EXPECT_EQ(grid.l.columns[2].title, u"Umisteni title"_s);
    EXPECT_EQ(grid.l.options.fixedCols, 1);
}

TEST_F(SaverTest, RestoreRules)
{
    struct Case
    {
        const char *name;
        QStringList records; // field names in file order
        QStringList gridFields;
        bool saveWidthOnly;
        QStringList expected;
    };
    // Record order decides the column order unless only widths are restored. Columns without a
    // record follow behind in their old order: B, A over A, B, C, D gives B, A, C, D. In the last
    // case the unknown X leads the file, and the grid stays A, B; the remaining records do not
    // close up to make it B, A.
    const Case cases[] = {
        {"records arrange the grid",
         {u"C"_s, u"A"_s, u"B"_s},
         {u"A"_s, u"B"_s, u"C"_s},
         false,
         {u"C"_s, u"A"_s, u"B"_s}},
        {"width only keeps the design order",
         {u"C"_s, u"A"_s, u"B"_s},
         {u"A"_s, u"B"_s, u"C"_s},
         true,
         {u"A"_s, u"B"_s, u"C"_s}},
        {"fewer records than columns leave the rest",
         {u"B"_s, u"A"_s},
         {u"A"_s, u"B"_s, u"C"_s, u"D"_s},
         false,
         {u"B"_s, u"A"_s, u"C"_s, u"D"_s}},
        {"a field the grid lost is skipped",
         {u"X"_s, u"B"_s, u"A"_s},
         {u"A"_s, u"B"_s},
         false,
         {u"A"_s, u"B"_s}},
    };
    for (const Case &c : cases) {
        SCOPED_TRACE(c.name);
        QStringList lines;
        // The index serves as key and as ID, and Visible is left out, which counts as shown.
        for (int i = 0; i < c.records.size(); ++i) {
            lines.append(ColumnRecord::key(i) + u"= Field="_s + c.records[i] + u", ID="_s
                         + QString::number(i) + u", Column="_s + c.records[i]
                         + u", Width=33, AlignMent=0, ReadOnly=0, Title_AlignMent=0"_s);
        }
        const QString path = base() + u"Gridy/novak/F.G.grd"_s;
        QFile::remove(path);
        writeAll(path, LayoutLines::encode(lines));
        PlainGrid grid(u"F"_s, u"G"_s, c.gridFields);
        TDBGridSaver saver(folder());
        saver.SaveWidthOnly = c.saveWidthOnly;
        saver.setThisGrid(&grid);
        saver.Loaded();
        EXPECT_EQ(grid.fields(), c.expected);
    }
}

TEST_F(SaverTest, InsertedColumnIsAddedAndKeptThroughSaves)
{
    writeAll(
        base() + u"Gridy/novak/F.G.grd"_s,
        LayoutLines::encode(
            {u"Column000= Field=A, ID=0, Column=A, Width=40, AlignMent=0, ReadOnly=0, Title_AlignMent=0"_s,
             u"Column001= Field=Extra, ID=5, Column=Navíc, Width=40, AlignMent=0, ReadOnly=0, Title_AlignMent=0, Inserted=1"_s}));
    PlainGrid grid(u"F"_s, u"G"_s, {u"A"_s});
    TDBGridSaver saver(folder());
    saver.setThisGrid(&grid);
    saver.Loaded();
    // The grid has no Extra column, yet the record is not skipped like that of a lost field:
    // Inserted=1 makes the saver add it. The mark must survive SaveGrid, since the reopened grid
    // again starts with A alone.
    ASSERT_EQ(grid.fields(), (QStringList{u"A"_s, u"Extra"_s}));
    EXPECT_TRUE(saver.IsInserted(grid.l.columns[1].id));
    saver.SaveGrid();
    PlainGrid reopened(u"F"_s, u"G"_s, {u"A"_s});
    TDBGridSaver again(folder());
    again.setThisGrid(&reopened);
    again.Loaded();
    EXPECT_EQ(reopened.fields(), (QStringList{u"A"_s, u"Extra"_s}));
    EXPECT_EQ(reopened.l.columns[1].title, u"Navíc"_s);
}

TEST_F(SaverTest, DesignedReadOnlyIsNeverLifted)
{
    writeAll(
        base() + u"Gridy/novak/F.G.grd"_s,
        LayoutLines::encode(
            {u"ReadOnly=0"_s,
             u"Column000= Field=A, ID=0, Column=A, Width=40, AlignMent=0, ReadOnly=0, Title_AlignMent=0"_s}));
    PlainGrid grid(u"F"_s, u"G"_s, {u"A"_s});
    grid.l.designReadOnly = true;
    grid.l.options.readOnly = true;
    grid.l.columns[0].designReadOnly = true;
    TDBGridSaver saver(folder());
    saver.setThisGrid(&grid);
    saver.Loaded();
    // The file says ReadOnly=0 for the grid and for the column, but what was designed as read-only
    // wins over it. The same holds for setOptions below, which cannot switch the grid's flag off
    // either.
    EXPECT_TRUE(grid.l.options.readOnly);
    EXPECT_TRUE(grid.l.columns[0].isReadOnly());
    GridOptions options = grid.l.options;
    options.readOnly = false;
    saver.setOptions(options);
    EXPECT_TRUE(grid.l.options.readOnly);
}

TEST_F(SaverTest, SetDefaultBringsBackTheDesignLayoutNextTime)
{
    PlainGrid grid(u"F"_s, u"G"_s, {u"A"_s, u"B"_s});
    TDBGridSaver saver(folder());
    saver.setThisGrid(&grid);
    saver.Loaded();
    grid.l.columns.move(1, 0);
    saver.SaveGrid();
    saver.SetDefault();
    saver.SaveGrid(); // the form closing: nothing is saved any more
    // After SetDefault the saver has no file name, so the SaveGrid before this cannot bring the
    // moved columns back. The next grid finds A, B as designed, not the B, A saved earlier.
    EXPECT_TRUE(saver.GetFileName().isEmpty());
    PlainGrid reopened(u"F"_s, u"G"_s, {u"A"_s, u"B"_s});
    TDBGridSaver again(folder());
    again.setThisGrid(&reopened);
    again.Loaded();
    EXPECT_EQ(reopened.fields(), (QStringList{u"A"_s, u"B"_s}));
}

TEST_F(SaverTest, LanguagesKeepSeparateLayoutsAndUnloadedSaverWritesNothing)
{
    PlainGrid grid(u"F"_s, u"G"_s, {u"A"_s});
    TDBGridSaver notLoaded(folder(2));
    notLoaded.setThisGrid(&grid);
    // Until Loaded has run, the saver does not know what the file holds, and saving would put the
    // design layout in its place. The same call after Loaded does write, even though there was no
    // file to read.
    notLoaded.SaveGrid();
    EXPECT_FALSE(QFile::exists(base() + u"Gridy/2/novak/F.G.grd"_s));
    notLoaded.Loaded();
    notLoaded.SaveGrid();
    EXPECT_TRUE(QFile::exists(base() + u"Gridy/2/novak/F.G.grd"_s));
    EXPECT_FALSE(QFile::exists(base() + u"Gridy/novak/F.G.grd"_s));
}

TEST_F(SaverTest, CopyLayoutToSisterGrid)
{
    PlainGrid source(u"F"_s, u"G1"_s, {u"A"_s, u"B"_s});
    TDBGridSaver saver(folder());
    saver.setThisGrid(&source);
    saver.Loaded();
    source.l.columns.move(1, 0);
    source.l.columns[0].width = 99;
    saver.SaveGrid();

    PlainGrid sister(u"F"_s, u"G2"_s, {u"A"_s, u"B"_s});
    // The copy has two effects: it arranges the given grid at once, and it stores the layout under
    // that grid's own name, as the newly opened G2 below shows with a saver of its own.
    saver.copyLayoutTo(sister);
    EXPECT_EQ(sister.fields(), (QStringList{u"B"_s, u"A"_s}));
    EXPECT_EQ(sister.l.columns[0].width, 99);
    PlainGrid reopened(u"F"_s, u"G2"_s, {u"A"_s, u"B"_s});
    TDBGridSaver again(folder());
    again.setThisGrid(&reopened);
    again.Loaded();
    EXPECT_EQ(reopened.fields(), (QStringList{u"B"_s, u"A"_s}));
}

TEST(GridStyleTest, StripesFollowTheStyle)
{
    GridStyle style;
    style.setStyle(StripeStyle::Normal, 0x00FFFFFF);
    EXPECT_FALSE(style.stripes());
    EXPECT_EQ(style.rowColour(0), style.rowColour(1));
    style.setStyle(StripeStyle::MSMoney, 0x00FFFFFF);
    EXPECT_TRUE(style.stripes());
    EXPECT_EQ(style.rowColour(0), 16776176);
    EXPECT_EQ(style.rowColour(1), clWindow);
    // Choosing a colour by hand turns the style into Custom. Rows count from zero, so the odd
    // colour belongs to rows 0 and 2, the first and the third on screen.
    style.setOddColor(123);
    EXPECT_EQ(style.style(), StripeStyle::Custom);
    EXPECT_EQ(style.rowColour(2), 123);
    // Setting a named style again replaces the hand-picked colour: row 0 no longer gives 123.
    style.setStyle(StripeStyle::SoftGray, 0);
    EXPECT_EQ(style.rowColour(0), 15000804);
    EXPECT_EQ(style.rowColour(1), 16119285);
}
