/*
 * Drives the machine card's tab of extra values, whose rows live in StrExUd. The fixture defines
 * five items of different formats, puts them into group G and gives that group to machine M/1. A
 * test then inserts the values it needs, opens TabSheet12 and works through the tab's buttons and
 * grid, checking the table, the shared dataset or the opener. A value sits in the column that
 * belongs to its format, such as hNum for Num or hDate for Date, and the colouring, the copying
 * and the link handling depend on that pairing.
 */
#include "MachineAttachmentsFixture.h"

#include "core/data/Dataset.h"
#include "core/data/TableDataset.h"
#include "core/modules/TDM.h"
#include "core/modules/TDMdiag.h"
#include "machines/forms/MachineCardAttachments.h"
#include "machines/forms/MachineExtDataTab.h"
#include "machines/forms/TfrmStroje.h"
#include "machines/forms/TfrmVyberNastroj.h"
#include "ui/forms/DatasetGrid.h"

#include <QDate>
#include <QPushButton>
#include <QSqlQuery>

using namespace Qt::StringLiterals;
using core::Prompt;

namespace {

class MachineExtDataTest : public attachmentstest::MachineCardTest
{
protected:
    void SetUp() override
    {
        MachineCardTest::SetUp();
        // A skip or a fatal failure in the base set-up returns here normally, so it has to be
        // checked before the inserts use the database.
        if (IsSkipped() || HasFatalFailure())
            return;
        const struct
        {
            const char *code;
            const char *format;
        } items[] = {{"NUM", "Num"},
                     {"BOOL", "Boolean"},
                     {"DATE", "Date"},
                     {"TEXT", "String40"},
                     {"LINK", "Link"}};
        for (const auto &item : items) {
            const QString code = QString::fromLatin1(item.code);
            insertRow(u"StrExCiUd"_s,
                      {{u"KodUdaje"_s, code},
                       {u"NazevUdaje"_s, QString(u"Údaj "_s + code)},
                       {u"Format"_s, QString::fromLatin1(item.format)}});
            insertRow(u"StrExVybSkup"_s, {{u"SkupUdaju"_s, u"G"_s}, {u"KodUdaje"_s, code}});
        }
        // The machine has to exist by now, because an UPDATE that finds no row raises no error. M2
        // is not given the group here, which lets the copy test see it arrive there.
        db().exec(u"UPDATE Stroje SET SkupUdaju = ? WHERE EvidCislo = ?"_s, {u"G"_s, u"M/1"_s});
    }
    machines::MachineExtDataTab &tab()
    {
        machines::MachineExtDataTab &ext = *attachments().extData();
        ext.setOpener(opener);
        return ext;
    }
    // The tab works on this same dataset of the data module, so an edit posted through it is what
    // the next cell click acts on.
    core::data::TableDataset &values() { return module<core::modules::TDMdiag>().nxStrExUd; }
    // With an empty field name the row gets its item and format but no value column, which is how
    // the link test begins with an empty link.
    void addValue(const QString &machine, const QString &code, const QString &format,
                  const QString &field, const QVariant &value)
    {
        QVariantMap row{{u"EvidCisStroje"_s, machine},
                        {u"KodUdaje"_s, code},
                        {u"Format"_s, format},
                        {u"SkupUdaju"_s, u"G"_s}};
        if (!field.isEmpty())
            row[field] = value;
        insertRow(u"StrExUd"_s, row);
    }
};

TEST_P(MachineExtDataTest, TheValueCellOfTheRowsFormatIsYellow)
{
    addValue(u"M/1"_s, u"DATE"_s, u"Date"_s, u"hDate"_s, QDate(2025, 1, 1));
    addValue(u"M/1"_s, u"NUM"_s, u"Num"_s, u"hNum"_s, 2.5);
    ASSERT_TRUE(openOn(u"TabSheet12"_s));
    QAbstractItemModel *model = tab().grid()->model();
    const auto background = [&](int row, const QString &field) {
        return model->index(row, tab().grid()->columnOf(field))
            .data(Qt::BackgroundRole)
            .value<QColor>();
    };
    values().locate(u"KodUdaje"_s, {u"DATE"_s});
    // The rows need not stand in the order of insertion, so the position is taken after locate().
    // With two rows counted from 0 the other one is 1 - date: 0 gives 1 and 1 gives 0.
    const int date = values().recNo();
    EXPECT_EQ(background(date, u"hDate"_s), QColor(Qt::yellow));
    for (const QString &other : {u"hNum"_s, u"hBool"_s, u"hStr40"_s, u"hMemo"_s, u"hLink"_s})
        EXPECT_NE(background(date, other), QColor(Qt::yellow)) << other.toStdString();
    EXPECT_EQ(background(1 - date, u"hNum"_s), QColor(Qt::yellow));
}

TEST_P(MachineExtDataTest, TakingOverTheGroupAddsOnlyTheMissingItems)
{
    addValue(u"M/1"_s, u"NUM"_s, u"Num"_s, u"hNum"_s, 7.0);
    addValue(u"M/1"_s, u"TEXT"_s, u"String40"_s, u"hStr40"_s, u"kept"_s);
    ASSERT_TRUE(openOn(u"TabSheet12"_s));
    prompt.queueAnswer(Prompt::Answer::Yes);
    tab().findChild<QPushButton *>(u"LMDButton47"_s)->click();
    EXPECT_EQ(prompt.texts().value(0), u"Opravdu přebrat všechny údaje ze skupiny údajů : G"_s);
    // Two of the group's five items were there before, so BOOL, DATE and LINK are added: 2 + 3 =
    // 5. A second row for NUM or TEXT would raise the count.
    EXPECT_EQ(count(u"StrExUd"_s), 5);
    EXPECT_EQ(db().scalar(u"SELECT hNum FROM StrExUd WHERE KodUdaje = 'NUM'"_s).toDouble(), 7.0);
    EXPECT_EQ(db().scalar(u"SELECT hStr40 FROM StrExUd WHERE KodUdaje = 'TEXT'"_s).toString(),
              u"kept"_s);
    // An added row takes over the format from the item's definition, since the format decides
    // which value column is used.
    EXPECT_EQ(db().scalar(u"SELECT Format FROM StrExUd WHERE KodUdaje = 'DATE'"_s).toString(),
              u"Date"_s);
}

TEST_P(MachineExtDataTest, CopyingKeepsEveryValueThatIsSetAndLeavesTheTargetsOwnRows)
{
    // The values are picked to look empty to a careless test: a copy that took only numbers above
    // zero or flags that are true would lose the -5 and the false.
    addValue(u"M/1"_s, u"NUM"_s, u"Num"_s, u"hNum"_s, -5.0);
    addValue(u"M/1"_s, u"BOOL"_s, u"Boolean"_s, u"hBool"_s, false);
    addValue(u"M/1"_s, u"DATE"_s, u"Date"_s, u"hDate"_s, QDate(2024, 2, 29));
    addValue(u"M/1"_s, u"TEXT"_s, u"String40"_s, u"hStr40"_s, u"zdroj"_s);
    addValue(u"M2"_s, u"TEXT"_s, u"String40"_s, u"hStr40"_s, u"cíl"_s);
    ASSERT_TRUE(openOn(u"TabSheet12"_s));
    // The runner takes the place of the user in the machine picker: it positions the list on M2
    // and returns true for a confirmed choice.
    tab().setMachineRunner([](machines::TfrmVyberNastroj &picker) {
        picker.positionOn(u"M2"_s);
        return true;
    });
    // Both answers are queued in advance, because the slot runs through its prompts before it
    // returns to the test.
    prompt.queueAnswer(Prompt::Answer::Yes);
    prompt.queueAnswer(Prompt::Answer::Yes);
    tab().LMDButton48Click();
    EXPECT_EQ(prompt.texts().value(0),
              u"Opravdu zkopírovat údaje\nze stroje: M/1\ndo stroje: M2 ?"_s);
    EXPECT_EQ(machines()[u"EvidCislo"_s].asString(), u"M2"_s) << "gone to the target";
    EXPECT_EQ(machines()[u"SkupUdaju"_s].asString(), u"G"_s);
    const auto value = [this](const QString &field, const QString &code) {
        return db().scalar(
            u"SELECT %1 FROM StrExUd WHERE EvidCisStroje = 'M2' AND KodUdaje = ?"_s.arg(field),
            {code});
    };
    EXPECT_EQ(value(u"hNum"_s, u"NUM"_s).toDouble(), -5.0);
    // NULL is ruled out first, because toBool() gives false for a NULL as well and the next check
    // alone would not notice a lost value.
    EXPECT_FALSE(value(u"hBool"_s, u"BOOL"_s).isNull());
    EXPECT_FALSE(value(u"hBool"_s, u"BOOL"_s).toBool());
    EXPECT_EQ(value(u"hDate"_s, u"DATE"_s).toDate(), QDate(2024, 2, 29));
    EXPECT_EQ(value(u"hStr40"_s, u"TEXT"_s).toString(), u"cíl"_s) << "the target's own row";
    // M/1 keeps its four rows, and M2 ends with four as well: its own TEXT and the copied NUM,
    // BOOL and DATE.
    EXPECT_EQ(count(u"StrExUd"_s), 8);
}

TEST_P(MachineExtDataTest, TheEntryFilterNeedsAStoredOneAndThenNarrowsTheList)
{
    addValue(u"M/1"_s, u"NUM"_s, u"Num"_s, u"hNum"_s, 1.0);
    addValue(u"M/1"_s, u"TEXT"_s, u"String40"_s, u"hStr40"_s, u"a"_s);
    ASSERT_TRUE(openOn(u"TabSheet12"_s));
    auto *lamp = tab().findChild<QPushButton *>(u"btnFiltrExt"_s);
    lamp->click();
    EXPECT_EQ(prompt.lastText(), u"Žádný filtr není nastaven jako vstupní!"_s);
    // A checkable button toggles itself when clicked, so the tab has to put it back when there is
    // no filter to apply.
    EXPECT_FALSE(lamp->isChecked());

    // Stored while the tab is open, so the second click must look the filter up afresh.
    insertRow(u"UISFiltr"_s,
              {{u"User"_s, 1},
               {u"File"_s, u"StrExUd"_s},
               {u"JeVstupni"_s, true},
               {u"Filter"_s, u"[KodUdaje] = 'NUM'"_s},
               {u"CaseInsensitive"_s, true}});
    lamp->click();
    EXPECT_TRUE(lamp->isChecked());
    EXPECT_EQ(values().recordCount(), 1);
    lamp->click();
    EXPECT_FALSE(lamp->isChecked());
    EXPECT_EQ(values().recordCount(), 2);
}

TEST_P(MachineExtDataTest, ALinkIsChosenOnceAfterTheLocalDiskQuestionAndOpensOnAClick)
{
    addValue(u"M/1"_s, u"LINK"_s, u"Link"_s, {}, {});
    ASSERT_TRUE(openOn(u"TabSheet12"_s));
    const QString file = makeFile(u"manual.pdf"_s);
    tab().setFileChooser([&] { return file; });
    const int link = tab().grid()->columns().indexOfField(u"hLink"_s);
    // The two slots count columns differently: the edit button passes the logical index of the
    // header, the cell click the position in the grid's column list.
    const int logical = tab().grid()->logicalIndexOf(link);
    prompt.queueAnswer(Prompt::Answer::No);
    tab().SMDBGrid14EditButtonClick(logical);
    EXPECT_TRUE(values()[u"hLink"_s].isNull()) << "No stores nothing";
    prompt.queueAnswer(Prompt::Answer::Yes);
    tab().SMDBGrid14EditButtonClick(logical);
    EXPECT_EQ(values()[u"hLink"_s].asString(), file);
    prompt.clear();
    // The link is filled now, so a further click on the edit button must neither ask nor replace
    // it.
    tab().SMDBGrid14EditButtonClick(logical);
    EXPECT_TRUE(prompt.shown().isEmpty()) << "only while the link is empty";

    setStore(files.path()); // a file opens only from inside the document store
    tab().SMDBGrid14CellClick(link);
    EXPECT_EQ(opener.files, QStringList{file});
    values().edit();
    // Capitals in the scheme must not keep the text from being taken for a web link. QUrl lowers
    // the scheme when parsing, so the comparison below does not depend on the spelling.
    values()[u"hLink"_s] = u"HTTPS://example.org/stroj"_s;
    values().post();
    tab().SMDBGrid14CellClick(link);
    EXPECT_EQ(opener.urls, QList<QUrl>{QUrl(u"HTTPS://example.org/stroj"_s)});
}

VELMARIS_INSTANTIATE_BACKENDS(MachineExtDataTest);

} // namespace
