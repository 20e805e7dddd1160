#include "ScreenFixture.h"

#include "failures/forms/TfrmHlaseniA.h"
#include "ui/forms/DatasetGrid.h"
#include "ui/forms/FilterButtons.h"

#include <QAction>
#include <QLabel>
#include <QMenu>
#include <QPushButton>
#include <QTabWidget>
#include <QTextEdit>
#include <QToolButton>

using namespace Qt::StringLiterals;
using Answer = core::Prompt::Answer;

namespace {

class ReportArchiveBrowserTest : public apptest::ScreenTest
{
protected:
    void SetUp() override
    {
        ScreenTest::SetUp();
        if (IsSkipped())
            return;
        db().exec(u"UPDATE Rights SET Archivace = ? WHERE TYPUIS = 1"_s, {true});
        addArchived(1, u"Únik oleje u lisu"_s, true);
        addArchived(2, u"Prasklá hadice"_s, false);
        addArchived(3, u"Olej na podlaze"_s, false);
    }

    void addArchived(int number, const QString &description, bool takenOver)
    {
        insertRow(u"HlaseniA"_s,
                  {{u"PorHlas"_s, number},
                   {u"EvidCislo"_s, u"M1"_s},
                   {u"Popis"_s, description},
                   {u"Vyrizeno"_s, true},
                   {u"Prevzato"_s, takenOver}});
        insertRow(u"EWOhlasA"_s, {{u"PorHlas"_s, number}, {u"EvidCisloStroje"_s, u"M1"_s}});
        insertRow(u"DokumentyHlaA"_s, {{u"PorHlas"_s, number}, {u"FileName"_s, u"a.pdf"_s}});
        insertRow(u"HlaseniMatA"_s, {{u"PorHlas"_s, number}, {u"KodMat"_s, u"MAT"_s}});
    }

    QList<int> numbers(const QString &table)
    {
        QList<int> found;
        auto rows = db().select(u"SELECT PorHlas FROM %1 ORDER BY PorHlas"_s.arg(table));
        while (rows->next())
            found.append(rows->value(0).toInt());
        return found;
    }

    static void quickFilter(failures::TfrmHlaseniA &form, const QString &caption)
    {
        QMenu *menu = form.filters()->quickButton()->menu();
        ASSERT_TRUE(menu);
        for (QAction *action : menu->actions())
            if (action->text() == caption) {
                action->trigger();
                return;
            }
        FAIL() << "no quick filter " << caption.toStdString();
    }

    static inline const QStringList tables{u"Hlaseni"_s, u"EWOhlas"_s, u"DokumentyHla"_s,
                                           u"HlaseniMat"_s};
};

TEST_P(ReportArchiveBrowserTest, CountsFiltersAndSearchesTheArchive)
{
    openRegisterFromMenu(u"ARCHIVHlen1"_s, [&](QWidget &screen) {
        auto &form = dynamic_cast<failures::TfrmHlaseniA &>(screen);
        EXPECT_EQ(form.windowTitle(), u"ARCHIV Hlášení"_s);
        EXPECT_EQ(form.countLabel()->text(), u"( 3 )"_s);

        quickFilter(form, u"bez Převzatých"_s);
        EXPECT_EQ(form.countLabel()->text(), u"( 2 )"_s);
        EXPECT_TRUE(form.filters()->lit());
        form.filters()->lamp()->click();
        EXPECT_EQ(form.countLabel()->text(), u"( 3 )"_s);

        form.findInDescriptions(u"olej"_s, false);
        EXPECT_EQ(form.pages()->currentWidget(), static_cast<QWidget *>(form.description()));
        EXPECT_EQ(form.grid()->dataset().field(u"PorHlas"_s).value().toInt(), 1);
        form.findInDescriptions(u"olej"_s, false);
        EXPECT_EQ(form.grid()->dataset().field(u"PorHlas"_s).value().toInt(), 3);
        prompt.clear();
        form.findInDescriptions(u"hadice"_s, true);
        form.findInDescriptions(u"hadice"_s, true);
        EXPECT_EQ(prompt.lastText(), u"Vyhledávání ukončeno."_s);
        form.findInDescriptions(u"ventil"_s, false);
        EXPECT_EQ(prompt.lastText(), u"Nenalezeno!"_s);
    });
}

TEST_P(ReportArchiveBrowserTest, TheListedReportsGoBackWithTheirRows)
{
    openRegisterFromMenu(u"ARCHIVHlen1"_s, [&](QWidget &screen) {
        auto &form = dynamic_cast<failures::TfrmHlaseniA &>(screen);
        quickFilter(form, u"bez Převzatých"_s);
        prompt.queueAnswer(Answer::No);
        form.restoreButton()->click();
        EXPECT_EQ(numbers(u"Hlaseni"_s), QList<int>{}) << "No moves nothing";
        prompt.queueAnswer(Answer::Yes);
        prompt.queueAnswer(Answer::Yes);
        form.restoreButton()->click();
        EXPECT_EQ(prompt.lastText(), u"Dearchivace proběhla úspěšně."_s);
        EXPECT_EQ(form.grid()->dataset().recordCount(), 0);
    });
    EXPECT_TRUE(prompt.texts().contains(
        u"Chcete opravdu dearchivovat (vrátit z archivu do ostrých dat) vybraná hlášení?\n\r"
        "počet vět ve výběru : 2"_s));
    for (const QString &table : tables) {
        EXPECT_EQ(numbers(table), (QList<int>{2, 3})) << table.toStdString();
        EXPECT_EQ(numbers(table + u'A'), QList<int>{1}) << table.toStdString();
    }
}

TEST_P(ReportArchiveBrowserTest, ANumberAlreadyLiveRollsTheRestoreBackWhole)
{
    insertRow(u"Hlaseni"_s, {{u"PorHlas"_s, 3}, {u"EvidCislo"_s, u"M2"_s}});
    openRegisterFromMenu(u"ARCHIVHlen1"_s, [&](QWidget &screen) {
        auto &form = dynamic_cast<failures::TfrmHlaseniA &>(screen);
        prompt.queueAnswer(Answer::Yes);
        prompt.queueAnswer(Answer::Yes);
        form.restoreButton()->click();
        EXPECT_EQ(form.countLabel()->text(), u"( 3 )"_s);
    });
    EXPECT_TRUE(prompt.texts().contains(u"Chyba dearchivace! Zkuste znovu."_s));
    for (const QString &table : tables)
        EXPECT_EQ(numbers(table + u'A'), (QList<int>{1, 2, 3})) << table.toStdString();
    EXPECT_EQ(numbers(u"Hlaseni"_s), QList<int>{3});
    EXPECT_EQ(numbers(u"EWOhlas"_s), QList<int>{});
}

TEST_P(ReportArchiveBrowserTest, WithoutTheRightNothingGoesBack)
{
    db().exec(u"UPDATE Rights SET Archivace = ? WHERE TYPUIS = 1"_s, {false});
    openRegisterFromMenu(u"ARCHIVHlen1"_s, [&](QWidget &screen) {
        auto &form = dynamic_cast<failures::TfrmHlaseniA &>(screen);
        form.restoreButton()->click();
    });
    EXPECT_EQ(prompt.lastText(),
              u"Nemáte přiděleno právo Archivace\n\r"
              "Požádejte správce programu o přidělení práva."_s);
    EXPECT_EQ(numbers(u"HlaseniA"_s), (QList<int>{1, 2, 3}));
}

} // namespace

VELMARIS_INSTANTIATE_BACKENDS(ReportArchiveBrowserTest);
