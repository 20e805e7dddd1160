/*
 * Drives the tool set form and its dataset through two scenarios: moving tools between sets and
 * deleting a set. SetUp stores three tools and two sets. The form is then opened from the menu,
 * and the checks run in the callback while it is shown. Button clicks change the data through the
 * form, while the helpers read the results back with plain SQL. The current record of sets() ties
 * it together: it decides which set gains or loses a tool and which grid row is checked for red.
 */
#include "PdfText.h"
#include "ScreenFixture.h"

#include "core/data/TableDataset.h"
#include "core/modules/TDMdiag.h"
#include "core/modules/TDMrep.h"
#include "machines/forms/TfrmSestavyNastroju.h"
#include "machines/forms/TfrmVyberNastroj.h"
#include "ui/forms/DatasetGrid.h"

#include <QPushButton>
#include <QTest>

using namespace Qt::StringLiterals;
using Answer = core::Prompt::Answer;

namespace {

class ToolSetsTest : public apptest::ScreenTest
{
protected:
    void SetUp() override
    {
        ScreenTest::SetUp();
        // A skip raised in the base SetUp returns only from that function, so it has to be tested
        // here before the database is used.
        if (IsSkipped())
            return;
        // F-3 stays without a set, so that adding it later gives a journal row whose old set is
        // NULL.
        for (const QString &tool : {u"F-1"_s, u"F-2"_s, u"F-3"_s})
            insertRow(u"Stroje"_s,
                      {{u"EvidCislo"_s, tool}, {u"Nazev"_s, u"Forma"_s}, {u"JeNastroj"_s, true}});
        // Plain SQL keeps this preparation out of the journal; the first journal check expects
        // F-1's move alone.
        context->connection.exec(
            u"UPDATE Stroje SET SestavaNastroju = 'A' WHERE EvidCislo IN ('F-1', 'F-2')"_s);
        insertRow(
            u"SestavyNastroju"_s,
            {{u"SestavaNastroju"_s, u"A"_s}, {u"DefPocetNastr"_s, 2}, {u"AktPocetNastr"_s, 2}});
        insertRow(
            u"SestavyNastroju"_s,
            {{u"SestavaNastroju"_s, u"B"_s}, {u"DefPocetNastr"_s, 1}, {u"AktPocetNastr"_s, 0}});
    }

    core::data::TableDataset &sets() { return module<core::modules::TDMdiag>().nxSestavyNastroju; }
    QStringList journal()
    {
        // The ORDER BY makes whole-list comparisons repeatable. Nothing here substitutes the word
        // NULL for a tool without a set; it comes from the values read.
        QStringList rows;
        const auto read = context->connection.select(
            u"SELECT EvidCislo, SestavaNastrojuOld, SestavaNastrojuNew FROM SestavyNastrojuZmeny"
            " ORDER BY EvidCislo, SestavaNastrojuNew"_s);
        while (read->next())
            rows << read->value(0).toString() + u':' + read->value(1).toString() + u'>'
                    + read->value(2).toString();
        return rows;
    }
    QString setOf(const QString &tool)
    {
        return context->connection
            .scalar(u"SELECT SestavaNastroju FROM Stroje WHERE EvidCislo = ?"_s, {tool})
            .toString();
    }
    int actual(const QString &set)
    {
        // Reads the stored counter, not a count of the tools in Stroje, so it shows whether the
        // recount was written.
        return context->connection
            .scalar(u"SELECT AktPocetNastr FROM SestavyNastroju WHERE SestavaNastroju = ?"_s, {set})
            .toInt();
    }
    bool red(machines::TfrmSestavyNastroju &form)
    {
        // The row comes from the current record, so sets() must be positioned on the wanted set
        // first.
        const QModelIndex cell = form.sets()->model()->index(sets().recNo(), 0);
        return cell.data(Qt::BackgroundRole).value<QColor>() == QColor(Qt::red);
    }
    // "Přidat" with the tool chosen in the picker.
    void add(machines::TfrmSestavyNastroju &form, const QString &tool)
    {
        // Must be registered before the click, because the click opens the modal picker and this
        // handler is what accepts it.
        whenModalShows([tool](QWidget &shown) {
            auto *picker = qobject_cast<machines::TfrmVyberNastroj *>(&shown);
            ASSERT_TRUE(picker);
            EXPECT_EQ(picker->windowTitle(), u"Výběr nástroje"_s);
            ASSERT_TRUE(picker->machines().locate(u"EvidCislo"_s, {tool}));
            picker->accept();
        });
        QTest::mouseClick(form.addButton(), Qt::LeftButton);
    }
};

TEST_P(ToolSetsTest, MovingAToolBetweenSetsWritesOneJournalRowEachAndRecountsTheSet)
{
    openFromMenu(u"Definicesestavnstroj1"_s, [this](QWidget &shown) {
        auto *form = qobject_cast<machines::TfrmSestavyNastroju *>(&shown);
        ASSERT_TRUE(form);
        ASSERT_TRUE(sets().locate(u"SestavaNastroju"_s, {u"B"_s}));
        EXPECT_TRUE(red(*form)) << "B lacks its one tool";
        add(*form, u"F-1"_s);
        EXPECT_EQ(journal(), QStringList{u"F-1:A>B"_s});
        EXPECT_EQ(setOf(u"F-1"_s), u"B"_s);
        EXPECT_EQ(actual(u"B"_s), 1);
        EXPECT_FALSE(red(*form));
        add(*form, u"F-3"_s);
        EXPECT_TRUE(journal().contains(u"F-3:NULL>B"_s));
        EXPECT_EQ(actual(u"B"_s), 2);

        // A is recounted when it is the current set again.
        ASSERT_TRUE(sets().locate(u"SestavaNastroju"_s, {u"A"_s}));
        EXPECT_EQ(actual(u"A"_s), 1);
        EXPECT_TRUE(red(*form));
        prompt.queueAnswer(Answer::Yes);
        QTest::mouseClick(form->removeButton(), Qt::LeftButton);
        EXPECT_TRUE(journal().contains(u"F-2:A>NULL"_s));
        EXPECT_TRUE(setOf(u"F-2"_s).isEmpty());
        EXPECT_EQ(actual(u"A"_s), 0);

        QTest::mouseClick(form->journalButton(), Qt::LeftButton);
        EXPECT_TRUE(form->journalPanel()->isVisibleTo(form));
        // The journal holds three rows by now, but F-3:NULL>B does not involve A, the current set.
        EXPECT_EQ(form->journal()->model()->rowCount(), 2) << "A's two changes";

        form->printSets();
        const QString printed = reportingtest::PdfText(printFile).words();
        for (const QString &text : {u"Sestavy nástrojů"_s, u"F-1"_s, u"F-3"_s})
            EXPECT_TRUE(printed.contains(text))
                << text.toStdString() << ": " << printed.toStdString();
        EXPECT_FALSE(printed.contains(u"F-2"_s)) << "F-2 left its set";
    });
}

TEST_P(ToolSetsTest, DeletingASetReleasesEachOfItsToolsWithAJournalRow)
{
    // Deletes through the dataset without touching the form's buttons, so the release of the tools
    // cannot depend on a click.
    openFromMenu(u"Definicesestavnstroj1"_s, [this](QWidget &) {
        ASSERT_TRUE(sets().locate(u"SestavaNastroju"_s, {u"A"_s}));
        sets().remove();
    });
    // The extra parentheses keep the commas in the braces from splitting the macro's arguments.
    EXPECT_EQ(journal(), (QStringList{u"F-1:A>NULL"_s, u"F-2:A>NULL"_s}));
    EXPECT_TRUE(setOf(u"F-1"_s).isEmpty());
    EXPECT_TRUE(setOf(u"F-2"_s).isEmpty());
    EXPECT_EQ(count(u"SestavyNastroju"_s), 1);
}

} // namespace

VELMARIS_INSTANTIATE_BACKENDS(ToolSetsTest);
