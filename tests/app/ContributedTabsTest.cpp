/*
 * Checks tabs whose contents are contributed by another area, first on the real screens and then
 * on the registry alone. The table drives the screen test: each entry opens its register, finds
 * the page by stored name and follows it through first showing, leaving and returning. The
 * registry test needs no database and covers lookup, refused registrations and building.
 */
#include "ScreenFixture.h"

#include "core/app/TabRegistry.h"
#include "shell/forms/TfrmMain.h"

#include <QTabWidget>
#include <QWidget>

#include <gtest/gtest.h>

#include <stdexcept>

using namespace Qt::StringLiterals;

namespace {

// A tab another area fills on a register: the register opened from its menu
// item, the tab by its stored name and caption, and the class of the
// contents its owner contributes.
struct ContributedTab
{
    const char *menuItem;
    // Decides which fixture call opens the screen, as modal and hosted windows are reached
    // differently.
    bool modal; // the screen shows modally from its menu item
    const char *tab;
    const char *caption;
    // Compared with the meta-object's class name, so it must include the namespace.
    const char *contents;
};

const ContributedTab contributedTabs[] = {
    {"Kartastroje1", false, "TabSheet6", "Plán údržeb", "machines::PlanTab"},
    {"Kartastroje1", false, "TabSheet4", "Provedené údržby", "machines::PerformedTab"},
    {"Kartastroje1", false, "TabSheet19", "Hlášení", "machines::MachineReportsTab"},
    {"CisMat1", true, "TabSheet3", "Objednávky", "stock::cardtabs::MaterialOrdersTab"},
    {"mniNaklStred", false, "TabSheet3", "Náklady přepočtené za období",
     "machines::CostCentreRollUpTab"},
};

// Matches the exact class name, at any depth below the widget; a subclass does not count, nor does
// the widget itself.
QList<QWidget *> contentsIn(QWidget &within, const char *className)
{
    QList<QWidget *> found;
    for (QWidget *child : within.findChildren<QWidget *>())
        if (qstrcmp(child->metaObject()->className(), className) == 0)
            found << child;
    return found;
}

// The tab widget and index of the page stored under that name.
std::pair<QTabWidget *, int> pageNamed(QWidget &window, const QString &name)
{
    for (QTabWidget *tabs : window.findChildren<QTabWidget *>())
        for (int i = 0; i < tabs->count(); ++i)
            if (tabs->widget(i)->objectName() == name)
                return {tabs, i};
    // Callers must test the pointer before using the index, as checkTab does.
    return {nullptr, -1};
}

// A machine and a material to stand on, and a cost centre for the tree.
class ContributedTabsTest : public apptest::ScreenTest
{
protected:
    void SetUp() override
    {
        ScreenTest::SetUp();
        if (IsSkipped() || HasFatalFailure())
            return;
        insertRow(u"Stroje"_s,
                  {{u"EvidCislo"_s, u"M1"_s},
                   {u"Nazev"_s, u"Lis"_s},
                   {u"NaklStredisko"_s, u"10"_s},
                   {u"JeNastroj"_s, false}});
        insertRow(u"MatCis"_s, {{u"KodMat"_s, u"A"_s}, {u"NazevMat"_s, u"Olej"_s}});
    }

    void checkTab(QWidget &window, const ContributedTab &c)
    {
        SCOPED_TRACE(c.contents);
        auto [tabs, index] = pageNamed(window, QString::fromUtf8(c.tab));
        ASSERT_TRUE(tabs) << "the tab keeps its stored name";
        EXPECT_EQ(tabs->tabText(index), QString::fromUtf8(c.caption));
        QWidget &page = *tabs->widget(index);
        // The contributed widget may be the tab page itself or sit inside it. In the first case
        // there is nothing to find below the page, so the page is what gets checked.
        const bool ownPage = qstrcmp(page.metaObject()->className(), c.contents) == 0;
        // A tab that is current on opening has already been shown, so its contents may rightly
        // exist; the emptiness check is left out for it.
        if (!ownPage && tabs->currentIndex() != index)
            EXPECT_TRUE(contentsIn(page, c.contents).isEmpty()) << "made when first shown";
        tabs->setCurrentIndex(index);
        const QList<QWidget *> made =
            ownPage ? QList<QWidget *>{&page} : contentsIn(page, c.contents);
        ASSERT_EQ(made.size(), 1) << "the owner's contents, once";
        EXPECT_TRUE(made.front()->isVisible());
        // Moves to some other tab and back: index 2 goes to 0 and returns, index 0 goes to 1. The
        // screen therefore needs at least two tabs.
        tabs->setCurrentIndex(index == 0 ? 1 : 0);
        tabs->setCurrentIndex(index);
        EXPECT_EQ((ownPage ? QList<QWidget *>{&page} : contentsIn(page, c.contents)).size(), 1)
            << "showing the tab again builds nothing more";
    }
};

TEST_P(ContributedTabsTest, EachContributedTabShowsItsOwnersContentsWhenFirstShown)
{
    for (const ContributedTab &c : contributedTabs) {
        const QString item = QString::fromUtf8(c.menuItem);
        if (c.modal)
            openFromMenu(item, [&](QWidget &shown) { checkTab(shown, c); });
        else
            openRegisterFromMenu(item, [&](QWidget &shown) { checkTab(shown, c); });
    }
}

TEST(TabRegistryTest, FindsTabsWithoutRegardToCaseAndRefusesASecondOrAMismatchedOne)
{
    struct Card
    {
        int asked = 0;
    };
    struct OtherCard
    { };
    core::TabRegistry tabs;
    // The new widget is parented to the page it is given, so the page deletes it.
    tabs.add<Card>(u"TfrmStroje"_s, u"TabSheet6"_s, [](QWidget &parent, Card &card) {
        ++card.asked;
        return new QWidget(&parent);
    });
    EXPECT_TRUE(tabs.contains(u"tfrmstroje"_s, u"TABSHEET6"_s));
    EXPECT_FALSE(tabs.contains(u"TfrmStroje"_s, u"TabSheet4"_s));
    // Differs from the first registration in case alone, so it counts as the same tab.
    EXPECT_THROW(tabs.add<Card>(u"TFRMSTROJE"_s, u"tabsheet6"_s,
                                [](QWidget &, Card &) -> QWidget * { return nullptr; }),
                 std::logic_error);
    // This tab is still free, so the refusal is due to the empty builder.
    EXPECT_THROW(tabs.add<Card>(u"TfrmStroje"_s, u"TabSheet4"_s, {}), std::logic_error);

    QWidget page;
    Card card;
    QWidget *made = tabs.build(u"TfrmStroje"_s, u"TabSheet6"_s, page, card);
    ASSERT_TRUE(made);
    EXPECT_EQ(made->parent(), &page);
    EXPECT_EQ(card.asked, 1);
    // TabSheet4 was refused above; getting nothing here also shows that the refused call left no
    // entry behind.
    EXPECT_EQ(tabs.build(u"TfrmStroje"_s, u"TabSheet4"_s, page, card), nullptr)
        << "a tab nobody contributes stays empty";
    OtherCard other;
    // The builder was registered for Card. Another card type must be refused, or the builder would
    // treat an OtherCard as a Card.
    EXPECT_THROW(tabs.build(u"TfrmStroje"_s, u"TabSheet6"_s, page, other), std::logic_error);
}

VELMARIS_INSTANTIATE_BACKENDS(ContributedTabsTest);

} // namespace
