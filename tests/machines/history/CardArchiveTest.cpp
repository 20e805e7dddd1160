/*
 * Opens the maintenance archive from a machine card and checks which rows it lists at each step:
 * first the card's machine, then that machine narrowed by a user filter, and at last everything
 * through the main window's menu. SetUp seeds three archived rows on two machines. The test drives
 * the card, the filter and the menu, while shown() reads the outcome from the module's dataset, so
 * the expectations are on rows and not on widgets.
 */
#include "CardHistoryFixture.h"

#include "core/data/DataModules.h"
#include "core/data/TableDataset.h"
#include "core/modules/TDMarchiv.h"
#include "machines/forms/TfrmStroje.h"
#include "maintenance/forms/PerformedTab.h"
#include "maintenance/forms/TfrmUdrzbyA.h"
#include "shell/forms/WindowHost.h"
#include "ui/filters/ListFilter.h"
#include "ui/kit/RegisterFilter.h"

#include <QAction>
#include <QPushButton>

using namespace Qt::StringLiterals;

namespace {

// The machine card's "Archiv" on the tab of performed maintenance opens the
// archive on the card's machine, which stays under every filter of the user.
class CardArchiveTest : public historytest::CardHistoryTest
{
protected:
    void SetUp() override
    {
        CardHistoryTest::SetUp();
        // A skip or a fatal failure in the base SetUp ends just that call, so it is asked for here
        // before rows are inserted.
        if (IsSkipped() || HasFatalFailure())
            return;
        archived(u"M/1"_s, 1, u"Oprava"_s);
        archived(u"M/1"_s, 2, u"Preventivní"_s);
        archived(u"M2"_s, 1, u"Oprava"_s);
    }

    // The number is also the day in June 2024, so two rows of one machine differ in date as well
    // as in ProfPC.
    void archived(const QString &machine, int number, const QString &type)
    {
        insertRow(u"UdrzbyA"_s,
                  {{u"EvidCisloStroje"_s, machine},
                   {u"NazevStroje"_s, u"Stroj"_s},
                   {u"DruhUdrzby"_s, u"R1"_s},
                   {u"ProfPC"_s, number},
                   {u"TypUdr"_s, type},
                   {u"Datum"_s, QDateTime(QDate(2024, 6, number), QTime(0, 0))}});
    }

    QStringList shown()
    {
        core::data::TableDataset &list = module<core::modules::TDMarchiv>().fftUdrzbyA;
        QStringList rows;
        for (list.first(); !list.eof(); list.next())
            rows.append(list[u"EvidCisloStroje"_s].asString() + u'/'
                        + list[u"ProfPC"_s].asString());
        // Sorting frees the expectations from the dataset's order. "M/1/2" comes before "M2/1"
        // because '/' sorts before '2'.
        rows.sort();
        return rows;
    }

    maintenance::TfrmUdrzbyA *archive()
    {
        return qobject_cast<maintenance::TfrmUdrzbyA *>(
            window->windowHost().openRegister(maintenance::TfrmUdrzbyA::formName));
    }
};

TEST_P(CardArchiveTest, TheCardsMachineStaysUnderEveryFilterAndTheMenuShowsAllAgain)
{
    ASSERT_TRUE(openOn(u"TabSheet4"_s));
    auto *tab = card->findChild<machines::PerformedTab *>();
    ASSERT_TRUE(tab);
    // The button works on the register's current machine, so M/1 is located before the click.
    ASSERT_TRUE(machines().locate(u"EvidCislo"_s, {u"M/1"_s}));
    auto *button = tab->findChild<QPushButton *>(u"btnArchiv"_s);
    ASSERT_TRUE(button && button->isEnabled());
    button->click();
    maintenance::TfrmUdrzbyA *a = archive();
    ASSERT_TRUE(a);
    EXPECT_TRUE(a->isVisible());
    EXPECT_EQ(shown(), (QStringList{u"M/1/1"_s, u"M/1/2"_s}));
    EXPECT_FALSE(a->filter()->lit());

    ui::filters::FilterResult repairs;
    // M2 has a row of this type too. That "M/1/1" alone remains shows that both conditions hold
    // together.
    repairs.Filter = u"TypUdr = 'Oprava'"_s;
    repairs.Filtered = true;
    a->filter()->apply(repairs);
    EXPECT_EQ(shown(), QStringList{u"M/1/1"_s}) << "(machine) AND the user's filter";
    a->filterClicked();
    EXPECT_FALSE(a->filter()->lit());
    EXPECT_EQ(shown(), (QStringList{u"M/1/1"_s, u"M/1/2"_s})) << "back to the machine";

    a->close();
    QAction *item = window->menuAction(u"ARCHIV1"_s);
    ASSERT_TRUE(item);
    item->trigger();
    // The closed form is used again, so the menu has to lift the machine condition left from the
    // card.
    EXPECT_EQ(archive(), a);
    EXPECT_EQ(shown(), (QStringList{u"M/1/1"_s, u"M/1/2"_s, u"M2/1"_s})) << "the whole archive";
    a->close();
}

VELMARIS_INSTANTIATE_BACKENDS(CardArchiveTest);

} // namespace
