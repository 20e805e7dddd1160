/*
 * Checks how stored print layouts are chosen, saved, reset and deleted, by running TemplateStore
 * and TemplatePicker against a database. Rows are put in place with storeLayout or saveLayout,
 * while the scripted prompt and picker stand in for the user. The outcome is read from the print
 * state, the prompt's record, SQL or the printed PDF. Captions serve as markers that tell which
 * layout was loaded. Answers have to be queued before the call that asks for them.
 */
#include "PdfText.h"
#include "ReportingDatabase.h"

#include "core/data/TableDataset.h"
#include "core/modules/TDM.h"
#include "reporting/engine/LayoutJson.h"
#include "reporting/engine/ListLayout.h"
#include "reporting/engine/Report.h"
#include "reporting/reports/PrintState.h"
#include "reporting/reports/TemplatePicker.h"
#include "reporting/reports/TemplateStore.h"

using namespace Qt::StringLiterals;

namespace {

// The picker's window as a user works it: notes the listed names, then picks a
// row by position or closes without OK.
class ScriptedPicker : public reporting::TemplatePickerUi
{
public:
    int choose = -1; // -1: closed without OK
    QStringList listed;
    int shown = 0;

    bool pick(reporting::TemplatePicker &picker) override
    {
        ++shown;
        auto &table = picker.tblTemplate();
        // listed describes the last call alone, while shown keeps counting until the object is
        // assigned anew.
        listed.clear();
        for (table.first(); !table.eof(); table.next())
            listed.append(table.field(u"Name"_s).asString());
        if (choose < 0)
            return false;
        // Positions count from 0 in table order, which is also the order of listed.
        table.moveTo(choose);
        return true;
    }
};

reporting::ReportLayout layoutTitled(const QString &key, const QString &caption)
{
    return reporting::ListLayout::build(key, caption, {});
}

class TemplateStoreTest : public reportingtest::ReportingDatabase
{
protected:
    void SetUp() override
    {
        ReportingDatabase::SetUp();
        if (IsSkipped())
            return;
        // dm is set by the base SetUp, so the store can be built only after it. The store goes on
        // working with the state and picker members, which the tests read and change between
        // calls.
        store = std::make_unique<reporting::TemplateStore>(*dm, state, picker);
    }

    // The title the report prints, read back from its PDF.
    QString printedTitle(const reporting::Report &report)
    {
        const QString file = pdfPath(u"t.pdf"_s);
        // EXPECT and not ASSERT, since a fatal assertion cannot be used in a function that returns
        // a value.
        EXPECT_TRUE(report.writePdf(file));
        return reportingtest::PdfText(file).words();
    }

    reporting::PrintState state;
    ScriptedPicker picker;
    std::unique_ptr<reporting::TemplateStore> store;
};

// The picker is expected only from two rows up. Closing it falls back to the row named like the
// key, or to the built-in layout when there is none. state is kept from case to case: the third
// leaves Zeta in AktTemplate, and the fourth expects KPI there again.
TEST_P(TemplateStoreTest, ChoosesAndLoadsTheStoredLayout)
{
    struct Case
    {
        const char *name;
        QStringList rows; // names stored under the key
        int choose;       // picker answer
        QString akt;      // AktTemplate afterwards
        int pickerShown;
        QString printed; // title in the PDF
    };
    const std::vector<Case> cases{
        {"no row", {}, -1, u"KPI"_s, 0, u"Vestavěná"_s},
        {"one row under another name", {u"Moje"_s}, -1, u"Moje"_s, 0, u"Vrstva Moje"_s},
        {"two rows, OK on the second", {u"Zeta"_s, u"Alfa"_s}, 1, u"Zeta"_s, 1, u"Vrstva Zeta"_s},
        {"two rows, closed: the default own layout",
         {u"KPI"_s, u"Beta"_s},
         -1,
         u"KPI"_s,
         1,
         u"Vrstva KPI"_s},
        {"two rows, closed, no default", {u"Gama"_s, u"Beta"_s}, -1, u"KPI"_s, 1, u"Vestavěná"_s},
    };
    for (const Case &c : cases) {
        SCOPED_TRACE(c.name);
        db().exec(u"DELETE FROM Template"_s);
        // A row of another report is present in every case. If it counted for KPI, the first case
        // would load it and the second would open the picker.
        storeLayout(u"Jiny"_s, u"Cizi"_s, u"another report"_s, layoutTitled(u"Jiny"_s, u"Cizí"_s));
        for (const QString &name : c.rows)
            storeLayout(u"KPI"_s, name, u"popis"_s, layoutTitled(u"KPI"_s, u"Vrstva "_s + name));
        // Assigning keeps the object the store was given and sets shown back to 0.
        picker = ScriptedPicker{};
        picker.choose = c.choose;
        reporting::Report report(layoutTitled(u"KPI"_s, u"Vestavěná"_s));

        store->loadTemplate(report);

        EXPECT_EQ(state.AktTemplate, c.akt);
        EXPECT_EQ(picker.shown, c.pickerShown);
        if (c.pickerShown) {
            // The picker lists by name, not in the order of storing: Zeta, Alfa is listed as Alfa,
            // Zeta, which is why choose 1 expects Zeta.
            QStringList sorted = c.rows;
            sorted.sort();
            EXPECT_EQ(picker.listed, sorted);
        }
        EXPECT_TRUE(printedTitle(report).contains(c.printed)) << printedTitle(report).toStdString();
    }
}

TEST_P(TemplateStoreTest, DesignerSaveCompletesTheRow)
{
    const auto layout = layoutTitled(u"PlanPlneni"_s, u"Upraveno"_s);
    // Under the key: the default own layout, nothing asked.
    store->saveLayout(u"PlanPlneni"_s, u"PlanPlneni"_s, layout);
    EXPECT_TRUE(prompt.shown().isEmpty());
    EXPECT_EQ(scalar(u"SELECT Text FROM Template WHERE Name = 'PlanPlneni'"_s).toString(),
              u"Default"_s);
    EXPECT_EQ(scalar(u"SELECT Report FROM Template WHERE Name = 'PlanPlneni'"_s).toString(),
              u"PlanPlneni"_s);

    // Under a new name: the description is asked; cancel stores none.
    prompt.queueInput(u"Pro vedení"_s);
    store->saveLayout(u"PlanPlneni"_s, u"Vedeni"_s, layout);
    // Fatal, because the next lines index the first entry.
    ASSERT_EQ(prompt.shown().size(), 1);
    EXPECT_EQ(prompt.shown()[0].text, u"Popis šablony (Vedeni) "_s);
    EXPECT_EQ(prompt.shown()[0].caption, u"Template"_s);
    EXPECT_EQ(scalar(u"SELECT Text FROM Template WHERE Name = 'Vedeni'"_s).toString(),
              u"Pro vedení"_s);
    prompt.queueInput(std::nullopt);
    store->saveLayout(u"PlanPlneni"_s, u"Druha"_s, layout);
    // A NULL text and an empty one both compare equal to QString(). The count of 3 further down
    // shows that the row itself was stored despite the cancel.
    EXPECT_EQ(scalar(u"SELECT Text FROM Template WHERE Name = 'Druha'"_s).toString(), QString());

    // Saving an existing row again changes the layout only and asks nothing.
    prompt.clear();
    store->saveLayout(u"PlanPlneni"_s, u"Vedeni"_s, layoutTitled(u"PlanPlneni"_s, u"Znovu"_s));
    EXPECT_TRUE(prompt.shown().isEmpty());
    EXPECT_EQ(scalar(u"SELECT Text FROM Template WHERE Name = 'Vedeni'"_s).toString(),
              u"Pro vedení"_s);
    // PlanPlneni, Vedeni and Druha: the second save of Vedeni added no row.
    EXPECT_EQ(scalar(u"SELECT COUNT(*) FROM Template"_s).toInt(), 3);
    const auto stored = reporting::LayoutJson::read(
        scalar(u"SELECT Template FROM Template WHERE Name = 'Vedeni'"_s).toByteArray());
    ASSERT_TRUE(stored.has_value());
    EXPECT_EQ(stored->caption, u"Znovu"_s);
}

TEST_P(TemplateStoreTest, KeysLongerThanTheReportFieldStillFindTheirLayouts)
{
    for (const QString &key : {u"ImpTerminal"_s, u"PlanProfsAll"_s}) {
        SCOPED_TRACE(key.toStdString());
        // Saved through the store, ImpTerminal has its first ten characters in Report and its full
        // form in Name. storeLayout does no shortening, so the second row is given key.left(10) by
        // hand.
        store->saveLayout(key, key, layoutTitled(key, u"Vlastní "_s + key));
        storeLayout(key.left(10), u"Druha"_s + key.left(3), u"x"_s, layoutTitled(key, u"Druhá"_s));
        picker = ScriptedPicker{};
        // DruhaImp sorts before ImpTerminal and DruhaPla before PlanProfsAll, so position 0 is the
        // row stored second.
        picker.choose = 0;
        reporting::Report report(layoutTitled(key, u"Vestavěná"_s));
        store->loadTemplate(report);
        EXPECT_EQ(picker.shown, 1); // both rows of the key are offered
        EXPECT_EQ(report.layout().caption, u"Druhá"_s);
    }
    EXPECT_EQ(scalar(u"SELECT Report FROM Template WHERE Name = 'ImpTerminal'"_s).toString(),
              u"ImpTermina"_s);
}

TEST_P(TemplateStoreTest, ANameUsedByAnotherReportIsNotOverwritten)
{
    storeLayout(u"KPI"_s, u"Moje"_s, u"KPI layout"_s, layoutTitled(u"KPI"_s, u"KPI moje"_s));
    prompt.queueInput(u"popis"_s);
    store->saveLayout(u"EWO"_s, u"Moje"_s, layoutTitled(u"EWO"_s, u"EWO moje"_s));
    // Both rows keep the name Moje, so a layout is identified by Report and Name together, not by
    // Name alone.
    EXPECT_EQ(scalar(u"SELECT COUNT(*) FROM Template WHERE Name = 'Moje'"_s).toInt(), 2);
    reporting::Report kpi(layoutTitled(u"KPI"_s, u"Vestavěná"_s));
    // storeLayout inserted the KPI row past the dm->Template dataset, so the dataset is reread
    // before the load. KPI has a single row, so the picker is not needed.
    dm->Template.refresh();
    store->loadTemplate(kpi);
    EXPECT_EQ(kpi.layout().caption, u"KPI moje"_s);
}

TEST_P(TemplateStoreTest, ResetDeletesOnlyTheDefaultOwnLayoutWithTheRight)
{
    struct Case
    {
        const char *name;
        int user;
        bool hasDefault;
        int rowsAfter;
        QStringList messages;
    };
    const QString notice = u"Změna se projeví až při dalším spuštění programu."_s;
    const QString noRight = u"Nemáte právo!"_s;
    const std::vector<Case> cases{
        {"administrator", 1, true, 1, {notice}},
        {"nothing stored", 1, false, 1, {notice}},
        {"without EditTemplate", 2, true, 2, {noRight}},
    };
    for (const Case &c : cases) {
        SCOPED_TRACE(c.name);
        db().exec(u"DELETE FROM Template"_s);
        if (c.hasDefault)
            storeLayout(u"KPI"_s, u"KPI"_s, u"Default"_s, layoutTitled(u"KPI"_s, u"a"_s));
        storeLayout(u"KPI"_s, u"Dalsi"_s, u"named"_s, layoutTitled(u"KPI"_s, u"b"_s));
        // The right follows the logged-in user, so each case logs in its own.
        logIn(c.user);
        prompt.clear();
        prompt.queueAnswer(core::Prompt::Answer::Yes);
        store->resetTemplate(u"KPI"_s);
        // Dalsi is stored in every case: the administrator goes from 2 rows to 1, stays at 1 with
        // no default stored, and user 2 keeps both.
        EXPECT_EQ(scalar(u"SELECT COUNT(*) FROM Template"_s).toInt(), c.rowsAfter);
        EXPECT_EQ(scalar(u"SELECT COUNT(*) FROM Template WHERE Name = 'Dalsi'"_s).toInt(), 1);
        QStringList messages = prompt.texts();
        // The question comes first even for the user without the right; the refusal follows only
        // after the Yes.
        messages.removeFirst(); // the question
        EXPECT_EQ(messages, c.messages);
    }
    // No: nothing happens.
    logIn(1);
    prompt.clear();
    prompt.queueAnswer(core::Prompt::Answer::No);
    store->resetTemplate(u"KPI"_s);
    // The question is the only text, with no notice after it. User 1 has the right, so it is the
    // No that ended the reset.
    EXPECT_EQ(prompt.texts().size(), 1);
}

TEST_P(TemplateStoreTest, EditingNeedsTheRight)
{
    // User 1 is still logged in from the base SetUp.
    EXPECT_TRUE(store->checkEditRight());
    EXPECT_TRUE(prompt.shown().isEmpty());
    logIn(2);
    EXPECT_FALSE(store->checkEditRight());
    EXPECT_EQ(prompt.lastText(), u"Nemáte právo!"_s);
    EXPECT_EQ(prompt.shown().last().icon, core::Prompt::Icon::None);
}

TEST_P(TemplateStoreTest, PickerDeletesForAdministratorsAfterAQuestion)
{
    storeLayout(u"KPI"_s, u"A"_s, u"a"_s, layoutTitled(u"KPI"_s, u"a"_s));
    storeLayout(u"KPI"_s, u"B"_s, u"b"_s, layoutTitled(u"KPI"_s, u"b"_s));
    // The second argument decides about deleting: 1 may, 2 may not. The logged-in user stays the
    // same for both pickers.
    reporting::TemplatePicker admin(modules->context(), 1);
    admin.open(u"KPI"_s);
    EXPECT_TRUE(admin.canDelete());
    prompt.queueAnswer(core::Prompt::Answer::No);
    EXPECT_FALSE(admin.deleteCurrent());
    prompt.queueAnswer(core::Prompt::Answer::Yes);
    EXPECT_TRUE(admin.deleteCurrent());
    EXPECT_EQ(prompt.lastText(), u"Opravdu odstranit?"_s);
    // Two rows less one: the attempt answered No left its row in place.
    EXPECT_EQ(admin.count(), 1);
    EXPECT_FALSE(reporting::TemplatePicker(modules->context(), 2).canDelete());
}

// TEST_P bodies run only with the parameters an instantiation supplies, so the suite named here
// has to be the fixture used above.
VELMARIS_INSTANTIATE_BACKENDS(TemplateStoreTest);

} // namespace
