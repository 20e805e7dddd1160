/*
 * Checks the registers that list repair kinds and extra data across machines: period printing, the
 * jump to a machine's card, the opening of links and the hand-over of a filtered list as marks on
 * the machines. The backend tests insert rows first, open the register from the main menu and do
 * their work inside the callback that receives the window. They share the machine dataset of the
 * data module, so a filter set on it affects the jump. Two plain tests cover the page choice and
 * the link rules without a database.
 */
#include "PdfText.h"
#include "PrintPeriodAnswer.h"
#include "ScreenFixture.h"

#include "core/data/DatasetModel.h"
#include "core/data/TableDataset.h"
#include "core/modules/TDM.h"
#include "machines/MachineRegisterDeclaration.h"
#include "machines/registers/ExtraDataLink.h"
#include "machines/registers/MachineCardJump.h"
#include "core/services/DesktopOpener.h"
#include "ui/filters/ListFilter.h"
#include "ui/forms/DatasetGrid.h"
#include "ui/forms/RegisterWindow.h"
#include "ui/kit/RegisterFilter.h"

#include <QAction>
#include <QApplication>
#include <QColor>
#include <QFile>
#include <QPushButton>

using namespace Qt::StringLiterals;

namespace {

using machines::registers::MachineCardJump;

// The registers over the machines' repair kinds and extra data, opened from
// the main menu as a user opens them.
class MachineWorkRegistersTest : public apptest::ScreenTest
{
protected:
    // Inserts a machine that is not a tool. The mark is the JeFiltr column, which the hand-over
    // writes and marked() reads back. The explicit QString matters because a joined string may be
    // a builder expression that cannot go into a variant.
    void machine(const QString &number, bool marked = false)
    {
        insertRow(u"Stroje"_s,
                  {{u"EvidCislo"_s, number},
                   {u"Nazev"_s, QString(u"Stroj "_s + number)},
                   {u"JeNastroj"_s, false},
                   {u"JeFiltr"_s, marked}});
    }

    // Gives a machine one maintenance kind. The type decides which card page the jump opens, and
    // the date of the last maintenance, stored as the start of that day, decides whether a period
    // print includes the row.
    void kind(const QString &number, const QString &kind, const QString &type, QDate last)
    {
        insertRow(u"StrojeProf"_s,
                  {{u"EvidCislostroje"_s, number},
                   {u"IDstupneU"_s, kind},
                   {u"TypUdr"_s, type},
                   {u"PoslPC"_s, 3},
                   {u"RidU"_s, u"KAL"_s},
                   {u"PoslUdrzba"_s, last.startOfDay()}});
    }

    // The format names which value column belongs to the row: Date goes with hDate and Num with
    // hNum. No value is stored, as the tests look only at the cell's colour.
    void extra(const QString &number, const QString &code, const QString &format)
    {
        insertRow(u"StrExUd"_s,
                  {{u"EvidCisStroje"_s, number},
                   {u"KodUdaje"_s, code},
                   {u"NazevUdaje"_s, QString(u"Údaj "_s + code)},
                   {u"Format"_s, format}});
    }

    // Reads the marks from the table itself, not from an open dataset. The fixed order lets the
    // result be compared with a literal list.
    QStringList marked()
    {
        QStringList numbers;
        const auto rows = db().select(u"SELECT EvidCislo FROM Stroje WHERE JeFiltr = ? "
                                      "ORDER BY EvidCislo"_s,
                                      {true});
        while (rows->next())
            numbers << rows->value(0).toString();
        return numbers;
    }

    // Stands in for what the filter dialog would hand over. Matching ignores case, which is why
    // the tests can filter on 'oprava' or 'a' and still find rows stored as Oprava and A.
    static ui::filters::FilterResult built(const QString &text)
    {
        return {.Filter = text, .FilterOptions = {.caseInsensitive = true}, .Filtered = true};
    }

    // Finds the machine card among the top-level windows, as the jump returns nothing to the test.
    // Visibility is checked because a closed window can still be in that list. Null means no card
    // is showing.
    static ui::forms::RegisterWindow *machineRegister()
    {
        for (QWidget *shown : QApplication::topLevelWidgets())
            if (shown->objectName() == machines::machineRegisterName && shown->isVisible())
                return dynamic_cast<ui::forms::RegisterWindow *>(shown);
        return nullptr;
    }
};

TEST(MachineCardJumpPage, OnlyARepairSpelledExactlyOpensTheRepairsPage)
{
    // The comparison is exact: a different case, another type or an empty one all lead to the
    // Unstaged page.
    const struct
    {
        const char16_t *kind;
        const QString &page;
    } cases[] = {
        {u"Oprava", machines::MachineTabs::Repairs},
        {u"oprava", machines::MachineTabs::Unstaged},
        {u"OPRAVA", machines::MachineTabs::Unstaged},
        {u"Nestupňovitá", machines::MachineTabs::Unstaged},
        {u"", machines::MachineTabs::Unstaged},
    };
    for (const auto &c : cases)
        EXPECT_EQ(MachineCardJump::pageFor(QString::fromUtf16(c.kind)), c.page)
            << QString::fromUtf16(c.kind).toStdString();
}

// What the desktop was asked to open, answering a file with a set result.
class RecordingOpener : public core::services::DesktopOpener
{
public:
    // The path is noted before the set result is returned, so a file that fails to open still
    // appears in the list. That is why the failing cases below expect both a path and a message.
    Result openFile(const QString &path) override
    {
        opened << path;
        return fileResult;
    }
    bool openUrl(const QUrl &url) override
    {
        opened << url.toString();
        return true;
    }
    Result fileResult = Result::Opened;
    QStringList opened;
};

TEST(ExtraDataLinkOpening, AddressesGoToTheBrowserAndFilesToTheirProgram)
{
    using Result = core::services::DesktopOpener::Result;
    // An empty told means that no message appears. That holds for an unknown scheme such as httpx
    // and for a link of blanks, neither of which opens anything.
    const struct
    {
        const char16_t *link;
        Result fileResult;
        QStringList opened;
        QString told;
    } cases[] = {
        {u"http://intranet/stroj", Result::Opened, {u"http://intranet/stroj"_s}, {}},
        {u"HTTPS://intranet/a", Result::Opened, {u"https://intranet/a"_s}, {}},
        {u"hTtp://intranet/b", Result::Opened, {u"http://intranet/b"_s}, {}},
        {u"httpx://intranet/c", Result::Opened, {}, {}},
        {u"/data/výkres.pdf", Result::Opened, {u"/data/výkres.pdf"_s}, {}},
        {u"/data/chybí.pdf",
         Result::FileNotFound,
         {u"/data/chybí.pdf"_s},
         u"Chyba! Soubor neexistuje."_s},
        {u"/data/x.abc",
         Result::NoAssociatedProgram,
         {u"/data/x.abc"_s},
         u"Chyba! K souboru není přiřazena aplikace."_s},
        {u"  ", Result::Opened, {}, {}},
    };
    // Each case gets its own opener and prompt, so neither a recorded path nor the last message
    // can carry over from the case before.
    for (const auto &c : cases) {
        const QString link = QString::fromUtf16(c.link);
        SCOPED_TRACE(link.toStdString());
        RecordingOpener opener;
        opener.fileResult = c.fileResult;
        core::ScriptedPrompt prompt;
        machines::registers::ExtraDataLink(opener, prompt).open(link);
        EXPECT_EQ(opener.opened, c.opened);
        EXPECT_EQ(prompt.lastText(), c.told);
    }
}

TEST_P(MachineWorkRegistersTest, APeriodPrintNarrowsTheListAndPutsItsWholeFilterBack)
{
    machine(u"M1"_s);
    machine(u"M2"_s);
    // Against a December period these rows split as M1's repair inside, M2's repair of 1 October
    // outside and M2's NEST of 11 December inside. Filter and period therefore each drop a
    // different row.
    kind(u"M1"_s, u"OPR"_s, u"Oprava"_s, QDate(2024, 12, 10));
    kind(u"M2"_s, u"OPR"_s, u"Oprava"_s, QDate(2024, 10, 1));
    kind(u"M2"_s, u"NEST"_s, u"Nestupňovitá"_s, QDate(2024, 12, 11));
    openRegisterFromMenu(u"EvidenceOpravaNestupovitchdreb1"_s, [&](QWidget &screen) {
        auto &r = dynamic_cast<ui::forms::RegisterWindow &>(screen);
        core::data::Dataset &rows = r.behaviour().master();
        ASSERT_EQ(rows.recordCount(), 3);
        auto *print = r.findChild<QAction *>(u"Tisk1"_s);
        ASSERT_TRUE(print);
        const std::pair period{QDate(2024, 12, 1), QDate(2024, 12, 31)};

        // An unfiltered list prints the period's rows and stays unfiltered.
        QFile::remove(printFile);
        whenModalShows(reportingtest::printPeriodAnswer(period));
        // The trigger runs the period dialog and the print before it returns, so the dialog's
        // answer has to be waiting already.
        print->trigger();
        ASSERT_TRUE(QFile::exists(printFile));
        QString words = reportingtest::PdfText(printFile).words();
        EXPECT_TRUE(words.contains(u"NEST"_s)) << words.toStdString();
        EXPECT_FALSE(rows.isFiltered());
        // The period narrows the list only while printing. Were it left behind as an added filter,
        // two rows would remain instead of three.
        EXPECT_FALSE(rows.addedFilter());
        EXPECT_EQ(rows.recordCount(), 3);

        // A filtered one prints its rows of the period; text, options and
        // filtering are as they were.
        r.filter()->apply(built(u"TypUdr = 'oprava'"_s));
        // Taken from the dataset after applying, not typed again, so the later comparison holds in
        // whatever form the filter was stored.
        const QString text = rows.filterText();
        ASSERT_EQ(rows.recordCount(), 2);
        QFile::remove(printFile);
        whenModalShows(reportingtest::printPeriodAnswer(period));
        print->trigger();
        ASSERT_TRUE(QFile::exists(printFile));
        words = reportingtest::PdfText(printFile).words();
        EXPECT_TRUE(words.contains(u"M1"_s)) << words.toStdString();
        EXPECT_FALSE(words.contains(u"NEST"_s)) << words.toStdString();
        EXPECT_FALSE(words.contains(u"M2"_s)) << "M2's repair is outside the period";
        EXPECT_EQ(rows.filterText(), text);
        // The options belong to the filter as much as its text. Restored without the case option,
        // 'oprava' would no longer match the two rows stored as Oprava.
        EXPECT_TRUE(rows.filterOptions().caseInsensitive);
        EXPECT_FALSE(rows.filterOptions().sqlWhere);
        EXPECT_TRUE(rows.isFiltered());
        EXPECT_FALSE(rows.addedFilter());
        EXPECT_EQ(rows.recordCount(), 2);

        // "vše" prints the list as it is filtered.
        QFile::remove(printFile);
        whenModalShows(reportingtest::printPeriodAnswer(std::nullopt));
        print->trigger();
        words = reportingtest::PdfText(printFile).words();
        // M2's remaining row is the October repair that the period print left out, so finding M2
        // shows that no period was applied this time.
        EXPECT_TRUE(words.contains(u"M2"_s)) << words.toStdString();
        EXPECT_EQ(rows.filterText(), text);
    });
}

TEST_P(MachineWorkRegistersTest, TheCardJumpOpensTheKindsPageOrTellsOfAHiddenMachine)
{
    machine(u"M1"_s);
    machine(u"M2"_s);
    kind(u"M1"_s, u"OPR"_s, u"Oprava"_s, QDate(2024, 12, 10));
    // The lower-case type is deliberate: by the exact comparison in pageFor, M2 opens the Unstaged
    // page although M1, with "Oprava", opens Repairs.
    kind(u"M2"_s, u"NEST"_s, u"oprava"_s, QDate(2024, 12, 11));
    openRegisterFromMenu(u"EvidenceOpravaNestupovitchdreb1"_s, [&](QWidget &screen) {
        auto &r = dynamic_cast<ui::forms::RegisterWindow &>(screen);
        core::data::Dataset &rows = r.behaviour().master();
        auto *jump = r.findChild<QPushButton *>(u"LMDButton1"_s);
        ASSERT_TRUE(jump);
        struct Case
        {
            QString machine;
            QString page;
        };
        for (const Case &c : {Case{u"M1"_s, machines::MachineTabs::Repairs},
                              Case{u"M2"_s, machines::MachineTabs::Unstaged}}) {
            // The jump takes its machine from the register's current row, so the row has to be
            // located before the click.
            ASSERT_TRUE(rows.locate(u"EvidCislostroje"_s, {c.machine}));
            jump->click();
            ui::forms::RegisterWindow *card = machineRegister();
            ASSERT_TRUE(card) << c.machine.toStdString();
            EXPECT_EQ(card->behaviour().master()[u"EvidCislo"_s].asString(), c.machine);
            EXPECT_TRUE(card->isCurrentTab(c.page)) << c.machine.toStdString();
        }

        // The machine register's filter hides M1: told, and the card stays.
        core::data::TableDataset &machines = module<core::modules::TDM>().fftStroje;
        // The filter goes on the shared machine dataset, not on this register, so M1 can still be
        // located here while the card's dataset no longer contains it.
        machines.setFilterText(u"EvidCislo = 'M2'"_s);
        machines.setFiltered(true);
        ASSERT_TRUE(rows.locate(u"EvidCislostroje"_s, {u"M1"_s}));
        prompt.clear();
        jump->click();
        EXPECT_EQ(prompt.lastText(),
                  u"Na strojích je aplikován filtr. Tento stroj je mimo filtr."_s);
        // Besides the message, the refused jump must leave the machine dataset on the row it had.
        EXPECT_EQ(machines[u"EvidCislo"_s].asString(), u"M2"_s);
        // The card is a top-level window of its own and would otherwise stay open after this
        // register closes.
        if (ui::forms::RegisterWindow *card = machineRegister())
            card->close();
    });
}

TEST_P(MachineWorkRegistersTest, TheHandOverMarksExactlyTheFilteredMachines)
{
    machine(u"M1"_s);
    machine(u"M2"_s);
    machine(u"M3"_s, true); // marked by an earlier hand-over, no extra data
    extra(u"M1"_s, u"A"_s, u"Date"_s);
    extra(u"M2"_s, u"B"_s, u"Num"_s);
    openFromMenu(u"SklExUd"_s, [&](QWidget &screen) {
        auto &r = dynamic_cast<ui::forms::RegisterWindow &>(screen);
        core::data::Dataset &rows = r.behaviour().master();
        ASSERT_EQ(rows.recordCount(), 2);

        // Only the value cell the row's format names is yellow.
        ui::forms::DatasetGrid &grid = *r.masterGrid();
        QAbstractItemModel *model = grid.model();
        // Asks the grid's model for the colour, using the field's index in the dataset as the
        // column number. A model that ordered its columns differently would need another lookup
        // here.
        const auto background = [&](int row, const QString &field) {
            return model->index(row, rows.field(field).index()).data(Qt::BackgroundRole);
        };
        EXPECT_EQ(background(0, u"hDate"_s).value<QColor>(), QColor(Qt::yellow));
        // A cell without a colour gives an invalid QColor, which also differs from yellow, so the
        // check allows both an uncoloured cell and any other colour.
        for (const QString &other : {u"hNum"_s, u"hBool"_s, u"hStr40"_s, u"hLink"_s, u"Format"_s})
            EXPECT_NE(background(0, other).value<QColor>(), QColor(Qt::yellow))
                << other.toStdString();
        EXPECT_EQ(background(1, u"hNum"_s).value<QColor>(), QColor(Qt::yellow));

        auto *handOver = r.findChild<QPushButton *>(u"btnPrenestFiltr"_s);
        ASSERT_TRUE(handOver);
        r.filter()->apply(built(u"KodUdaje = 'a'"_s));
        // With a filter set a single confirmation is enough. The unfiltered run further down needs
        // two answers.
        prompt.queueAnswer(core::Prompt::Answer::Yes);
        handOver->click();
        // M3 loses its earlier mark and M2 gets none: the hand-over replaces the whole set of
        // marks instead of adding to it.
        EXPECT_EQ(marked(), QStringList{u"M1"_s});

        // Unfiltered, the second question comes; No leaves the marks.
        r.filterClicked();
        ASSERT_FALSE(r.filter()->lit());
        prompt.clear();
        prompt.queueAnswer(core::Prompt::Answer::Yes);
        prompt.queueAnswer(core::Prompt::Answer::No);
        handOver->click();
        EXPECT_TRUE(prompt.texts().contains(u"Opravdu provést, není nastaven žádný filtr?"_s));
        EXPECT_EQ(marked(), QStringList{u"M1"_s});
        // Both questions are now confirmed, so the unfiltered list marks every machine it holds,
        // M1 and M2. M3 has no extra data and stays unmarked.
        prompt.queueAnswer(core::Prompt::Answer::Yes);
        prompt.queueAnswer(core::Prompt::Answer::Yes);
        handOver->click();
        EXPECT_EQ(marked(), (QStringList{u"M1"_s, u"M2"_s}));

        // A filter that lists nothing clears every mark.
        r.filter()->apply(built(u"KodUdaje = 'Z'"_s));
        // The filter counts as set even though it matches no row, so again only the first question
        // is answered.
        prompt.queueAnswer(core::Prompt::Answer::Yes);
        handOver->click();
        EXPECT_TRUE(marked().isEmpty());
    });
}

// Applies to the TEST_P cases of this fixture. The two TEST cases above take no backend and run
// once on their own.
VELMARIS_INSTANTIATE_BACKENDS(MachineWorkRegistersTest);

} // namespace
