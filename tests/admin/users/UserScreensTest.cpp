#include "ScreenFixture.h"

#include "admin/users/forms/TfrmStrojeRights.h"
#include "ui/forms/DatasetGrid.h"

#include <QAction>
#include <QCheckBox>
#include <QComboBox>
#include <QPlainTextEdit>
#include <QPushButton>

using namespace Qt::StringLiterals;

namespace {

class UserScreensTest : public apptest::ScreenTest
{
protected:
    void SetUp() override
    {
        ScreenTest::SetUp();
        if (IsSkipped())
            return;
        for (const auto &[code, name] : {std::pair{7, u"Jan Novák"_s}, {8, u"Eva Malá"_s}})
            insertRow(u"Uis"_s,
                      {{u"KODUIS"_s, code},
                       {u"JMENOUIS"_s, QString(u"u"_s + QString::number(code))},
                       {u"CELEJMENO"_s, name},
                       {u"TypUIS"_s, 2}});
    }

    QString filterOf(int code)
    {
        return db()
            .scalar(u"SELECT Filtr FROM UiStRightFiltry WHERE KODUIS = ?"_s, {code})
            .toString();
    }

    static void tickAll(ui::forms::DatasetGrid *grid)
    {
        for (int row = 0; row < grid->dataset().recordCount(); ++row)
            grid->SelectedRows().select(grid->dataset().bookmarkAt(row));
    }
};

TEST_P(UserScreensTest, MachineRightsFromTheMenuGiveFiltersAndTestThem)
{
    insertRow(u"UiStRightFiltry"_s, {{u"KODUIS"_s, 8}, {u"Filtr"_s, u"JeStop = True"_s}});
    openFromMenu(u"Prvapstupukestrojm1"_s, [&](QWidget &screen) {
        auto &form = dynamic_cast<admin::users::TfrmStrojeRights &>(screen);
        EXPECT_FALSE(form.quoteAction()->isVisible()); // no installation named in the settings
        form.allButton()->click();
        EXPECT_EQ(prompt.lastText(), u"Vyberte uživatele!"_s);
        tickAll(form.usersGrid());
        form.allButton()->click();
        EXPECT_EQ(form.filterMemo()->toPlainText(), u"EvidCislo is not null"_s);

        // The template is Eva's filter before the all-machines assignment: set it back first.
        db().exec(u"UPDATE UiStRightFiltry SET Filtr = 'JeStop = True' WHERE KODUIS = 8"_s);
        form.templateBox()->setCurrentIndex(form.templateBox()->findData(8));
        prompt.queueAnswer(core::Prompt::Answer::Yes);
        form.templateButton()->click();
        form.testAction()->trigger();
        form.hideOutOfService()->setChecked(true);
    });
    EXPECT_EQ(filterOf(7), u"JeStop = True"_s);
    EXPECT_EQ(db().scalar(u"SELECT FiltrPlan FROM UiStRightFiltry WHERE KODUIS = 7"_s).toString(),
              QString()); // the plan lacks the field
    EXPECT_TRUE(db().scalar(u"SELECT StrojeRights FROM UisParam WHERE KodUIS = 7"_s).toBool());
    EXPECT_TRUE(db().scalar(u"SELECT AutoMimoProvoz FROM Param"_s).toBool());
}

VELMARIS_INSTANTIATE_BACKENDS(UserScreensTest);

} // namespace
