#include "FilterFixture.h"

#include "ui/filters/ListFilter.h"
#include "ui/forms/DatasetGrid.h"
#include "ui/forms/DatasetNavigator.h"
#include "ui/forms/TFilterDlg.h"
#include "ui/forms/TfrmUISfiltr.h"
#include "ui/forms/TnxFilterDialog.h"

#include <QApplication>
#include <QCheckBox>
#include <QComboBox>
#include <QLineEdit>
#include <QListWidget>
#include <QPlainTextEdit>
#include <QPushButton>
#include <QTabWidget>
#include <QTextEdit>
#include <QTimer>
#include <QToolButton>

#include <functional>

using namespace Qt::StringLiterals;
using namespace ui::forms;

namespace {

// Runs fn on the modal window of type W once it shows.
template<typename W>
void whenShown(std::function<void(W &)> fn)
{
    QTimer::singleShot(10, [fn] {
        if (auto *window = qobject_cast<W *>(QApplication::activeModalWidget()))
            fn(*window);
        else
            whenShown<W>(fn);
    });
}

class FilterFormsTest : public filterstest::FilterTest
{
protected:
    void SetUp() override
    {
        FilterTest::SetUp();
        if (IsSkipped())
            return;
        context->services.set<ui::filters::FilterServices>(&services);
        dm->fftStroje.open();
    }
};

TEST_P(FilterFormsTest, BuildsSavesReopensAndAppliesAFilterThroughTheForms)
{
    QWidget list;
    DatasetGrid grid(dm->fftStroje, prompt, &list);
    grid.setColumns({{u"EvidCislo"_s, "Číslo stroje"}, {u"Nazev"_s, "Název"}}, "test");
    TnxFilterDialog filter(*context, &list);
    filter.setTable(&dm->fftStroje);
    filter.setThisGrid(&grid);

    bool formChecked = false;
    whenShown<TFilterDlg>([&](TFilterDlg &form) {
        EXPECT_FALSE(form.pages()->isTabVisible(2)); // no COMBI for machines
        EXPECT_FALSE(form.applyButton()->isEnabled());
        EXPECT_GE(form.fieldChoice()->findText(u"Číslo stroje"_s), 0);
        form.fieldChoice()->setCurrentText(u"Název"_s);
        form.operatorChoice()->setCurrentIndex(0);
        form.valueEdit()->setText(u"Lis 'A'"_s);
        form.addButton()->click();
        EXPECT_EQ(form.readableText()->toPlainText(), u"Název\t=\t'Lis ''A'''"_s);
        EXPECT_TRUE(form.applyButton()->isEnabled());
        EXPECT_EQ(form.operatorChoice()->currentIndex(), -1);

        prompt.queueAnswer(core::Prompt::Answer::Yes);
        whenShown<TfrmUISfiltr>([&](TfrmUISfiltr &picker) {
            EXPECT_TRUE(picker.readableMemo()->isVisible());
            EXPECT_FALSE(picker.filterMemo()->isVisible());
            core::data::Dataset &stored = picker.browser().dataset();
            stored.edit();
            stored[u"Popis"_s] = u"Lisy A"_s;
            picker.accept();
        });
        form.saveButton()->click();
        formChecked = true;
        form.applyButton()->click();
    });
    ASSERT_TRUE(filter.Execute());
    EXPECT_TRUE(formChecked);
    EXPECT_EQ(scalar(u"SELECT Popis FROM UISFiltr"_s).toString(), u"Lisy A"_s);
    EXPECT_EQ(names.name(u"Stroje"_s), u"Lisy A"_s);
    ASSERT_TRUE(ui::filters::ListFilter::dataset(dm->fftStroje, prompt)(filter.result()));
    EXPECT_EQ(dm->fftStroje.recordCount(), 1);

    // Another list opens the stored filter from its dialog and applies it.
    dm->fftStroje.setFiltered(false);
    prompt.clear();
    TnxFilterDialog other(*context, &list);
    other.setTable(&dm->fftStroje);
    whenShown<TFilterDlg>([&](TFilterDlg &form) {
        whenShown<TfrmUISfiltr>([this](TfrmUISfiltr &picker) {
            EXPECT_EQ(picker.windowTitle(), u"Předdefinované uložené filtry [Stroje]"_s);
            core::data::Dataset &stored = picker.browser().dataset();
            stored.edit();
            stored[u"Filter"_s] = u" "_s;
            picker.navigator()->button(DatasetNavigator::Button::Post)->click();
            EXPECT_EQ(prompt.texts(), QStringList{u"Empty Filter!"_s}); // once
            EXPECT_FALSE(stored.isEditing());
            picker.accept();
        });
        form.openButton()->click();
    });
    ASSERT_TRUE(other.Execute());
    EXPECT_EQ(other.Filter(), u"Nazev = 'Lis ''A'''\r\n"_s);
    ASSERT_TRUE(ui::filters::ListFilter::dataset(dm->fftStroje, prompt)(other.result()));
    EXPECT_EQ(dm->fftStroje.recordCount(), 1);
    EXPECT_EQ(dm->fftStroje[u"EvidCislo"_s].asString(), u"M1"_s);
}

TEST_P(FilterFormsTest, AdvancedPageInsertsFieldsAndRefusedFilterKeepsTheFormOpen)
{
    QWidget list;
    TnxFilterDialog filter(*context, &list);
    filter.setTable(&dm->fftPlan);
    dm->fftPlan.open();
    whenShown<TFilterDlg>([&](TFilterDlg &form) {
        EXPECT_TRUE(form.pages()->isTabVisible(2)); // COMBI for the plan
        form.pages()->setCurrentIndex(1);
        const auto lines = form.advancedFields()->findItems(u"(PC)"_s, Qt::MatchContains);
        ASSERT_EQ(lines.size(), 1);
        Q_EMIT form.advancedFields()->itemDoubleClicked(lines.first());
        form.advancedMemo()->insertPlainText(u" = "_s);
        form.applyButton()->click(); // "PC = " is no filter
        EXPECT_TRUE(form.isVisible());
        EXPECT_EQ(prompt.shown().size(), 1);
        form.advancedMemo()->insertPlainText(u"3"_s);
        EXPECT_EQ(form.advancedMemo()->toPlainText(), u"PC = 3"_s);
        form.applyButton()->click();
    });
    ASSERT_TRUE(filter.Execute());
    EXPECT_EQ(filter.Filter(), u"PC = 3"_s);
}

TEST_P(FilterFormsTest, CombiPagePicksAMachinePartAndFiltersThePlan)
{
    const int machines = storeFilter(
        {{u"User"_s, 2}, {u"File"_s, u"Stroje"_s}, {u"Filter"_s, u"EvidCislo = 'M2'"_s}});
    dm->fftPlan.open();
    QWidget list;
    TnxFilterDialog filter(*context, &list);
    filter.setTable(&dm->fftPlan);
    whenShown<TFilterDlg>([&](TFilterDlg &form) {
        form.pages()->setCurrentIndex(2);
        EXPECT_FALSE(form.applyButton()->isEnabled());
        whenShown<TfrmUISfiltr>([](TfrmUISfiltr &picker) { picker.accept(); });
        form.combiPick(1)->click();
        EXPECT_TRUE(form.combiTick(1)->isChecked());
        EXPECT_EQ(form.combiMemo(1)->toPlainText(), u"EvidCislo = 'M2'"_s);
        EXPECT_TRUE(form.applyButton()->isEnabled());
        form.applyButton()->click();
    });
    ASSERT_TRUE(filter.Execute());
    EXPECT_EQ(filter.Filter(), u"JeVynech = false"_s);
    EXPECT_EQ(dm->CombiMode, 1);
    ASSERT_TRUE(ui::filters::ListFilter::dataset(dm->fftPlan, prompt)(filter.result()));
    EXPECT_EQ(dm->fftPlan.recordCount(), 2);
    for (dm->fftPlan.first(); !dm->fftPlan.eof(); dm->fftPlan.next())
        EXPECT_EQ(dm->fftPlan[u"EvidCisloStroje"_s].asString(), u"M2"_s);
    EXPECT_EQ(machines, dm->fftUISfiltr[u"Cis"_s].asInt());
}

VELMARIS_INSTANTIATE_BACKENDS(FilterFormsTest);

} // namespace
