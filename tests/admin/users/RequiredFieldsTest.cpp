/*
 * Checks the rules for required fields from two sides: RequiredFieldsEditor, which maintains the
 * lists, and RequiredFields, which tests a record against them before saving. Opening the editor
 * fills an empty general list with built-in rows, and closing it on a general page sets the
 * PovUdaje switch in Param by comparing the list with those rows. The check then reads that switch
 * for the general lists, while the lists per maintenance kind apply regardless of it. Because the
 * editor works on the parameter dataset of the data module, tests that change Param with SQL close
 * that dataset so that it is read afresh.
 */
#include "ModuleFixture.h"

#include "admin/users/RequiredFields.h"
#include "admin/users/RequiredFieldsEditor.h"
#include "core/data/MemDataset.h"
#include "core/data/TableDataset.h"
#include "core/modules/TDM.h"
#include "core/schema/tables/SchemaTables.h"

using namespace Qt::StringLiterals;

namespace {

using admin::users::RequiredFields;
using admin::users::RequiredFieldsEditor;
using Page = RequiredFieldsEditor::Page;

class RequiredFieldsTest : public modulestest::ModuleTest
{
protected:
    void SetUp() override
    {
        ModuleTest::SetUp();
        if (IsSkipped())
            return;
        createTables({u"Param"_s, u"Uis"_s, u"PovUdaje"_s, u"PovUdajeTypHlas"_s, u"PovUdajeDrUdr"_s,
                      u"Stroje"_s, u"Udrzby"_s});
        // The switch starts on, so a test that expects it off after closing proves that the editor
        // wrote it.
        insertRow(u"Param"_s, {{u"PovUdaje"_s, true}});
        dm = &modules->create<core::modules::TDM>();
    }

    // The type and kind choose whose rows the per-type and per-kind pages show; the general pages
    // do not depend on them.
    std::unique_ptr<RequiredFieldsEditor> openEditor(bool administrator = true,
                                                     const QString &type = u"POR"_s,
                                                     const QString &kind = u"Mazání"_s)
    {
        auto editor =
            std::make_unique<RequiredFieldsEditor>(modules->context(), dm->fftParam, administrator);
        editor->open(type, kind);
        return editor;
    }

    bool povUdaje() { return scalar(u"SELECT PovUdaje FROM Param"_s).toBool(); }
    int rows(const QString &key)
    {
        // Table is a reserved word in SQL, so the column name goes through column() instead of
        // being written directly.
        return scalar(u"SELECT COUNT(*) FROM PovUdaje WHERE %1 = ?"_s.arg(column(u"Table"_s)),
                      {key})
            .toInt();
    }
    static QString itemOf(RequiredFieldsEditor &editor, Page page, const QString &field)
    {
        // An item reads as field, label and type, so the part before the first blank is the field
        // name. An empty result means the page does not offer the field.
        for (const QString &item : editor.fieldItems(page))
            if (item.section(u' ', 0, 0) == field)
                return item;
        return {};
    }

    core::modules::TDM *dm = nullptr;
};

TEST_P(RequiredFieldsTest, AnEmptyDatabaseIsSeededWithTheBuiltInRowsAndTheSwitchGoesOff)
{
    openEditor()->close(Page::Stroje);

    EXPECT_EQ(rows(u"Stroje"_s), 2);
    EXPECT_EQ(rows(u"Udrzby"_s), 2);
    EXPECT_EQ(rows(u"Hlaseni"_s), 3);
    EXPECT_EQ(rows(u"ZkrOprava"_s), 8);
    EXPECT_EQ(
        scalar(u"SELECT Caption FROM PovUdaje WHERE Field = 'EvidCislo' AND %1 = 'Stroje'"_s.arg(
                   column(u"Table"_s)))
            .toString(),
        u"Evidenční_č."_s);
    EXPECT_FALSE(povUdaje());
}

TEST_P(RequiredFieldsTest, ClosingSetsTheSwitchByWhatTheGeneralListsHoldBeyondTheirBuiltInRows)
{
    struct Case
    {
        const char *name;
        std::function<void(RequiredFieldsEditor &)> change;
        bool on;
    };
    // The returned function keeps only the pointer to the name, which is fine for the string
    // literals passed here because they live as long as the program.
    const auto add = [](Page page, const char16_t *field) {
        return [page, field](RequiredFieldsEditor &editor) {
            ASSERT_TRUE(editor.add(page, itemOf(editor, page, QString::fromUtf16(field))));
        };
    };
    const auto removeField = [](Page page, const char16_t *field) {
        return [page, field](RequiredFieldsEditor &editor) {
            ASSERT_TRUE(editor.rows(page).locate(u"Field"_s, {QString::fromUtf16(field)}));
            ASSERT_TRUE(editor.removeCurrent(page));
        };
    };
    const Case cases[] = {
        {"nothing changed", [](RequiredFieldsEditor &) {}, false},
        {"a machine field", add(Page::Stroje, u"Vyrobce"), true},
        {"a maintenance field", add(Page::Udrzby, u"Utvar"), true},
        {"a failure-report field", add(Page::Hlaseni, u"Kdo"), true},
        {"a short-repair field", add(Page::ZkrOprava, u"Popis40"), true},
        {"TypOpr3 removed", removeField(Page::ZkrOprava, u"TypOpr3"), true},
        {"a machine field added and removed again",
         [&](RequiredFieldsEditor &editor) {
             add(Page::Stroje, u"Vyrobce")(editor);
             removeField(Page::Stroje, u"Vyrobce")(editor);
         },
         false},
    };
    for (const Case &c : cases) {
        SCOPED_TRACE(c.name);
        // An empty list makes the next opening seed the built-in rows again, so no case inherits
        // the changes of the one before.
        db().exec(u"DELETE FROM PovUdaje"_s);
        // The switch is set to the opposite of what is expected, so a case can pass only if
        // closing writes it. The dataset is then closed so that it does not keep the old value.
        db().exec(u"UPDATE Param SET PovUdaje = ?"_s, {!c.on});
        dm->fftParam.close();
        auto editor = openEditor();
        c.change(*editor);
        editor->close(Page::Stroje);
        EXPECT_EQ(povUdaje(), c.on);
        // Opened and closed again unchanged, the switch stays.
        openEditor()->close(Page::Hlaseni);
        EXPECT_EQ(povUdaje(), c.on);
    }
}

TEST_P(RequiredFieldsTest, ProtectedRowsSurviveDoubleClickButNotDrag)
{
    auto editor = openEditor();
    core::data::TableDataset &machines = editor->rows(Page::Stroje);
    ASSERT_TRUE(machines.locate(u"Field"_s, {u"EvidCislo"_s}));
    EXPECT_TRUE(editor->isCurrentProtected(Page::Stroje));
    // The double-click way refuses a protected row and the count stays at 2; the drag way removes
    // the same row and leaves 1.
    EXPECT_FALSE(editor->removeCurrent(Page::Stroje));
    EXPECT_EQ(rows(u"Stroje"_s), 2);
    EXPECT_TRUE(editor->dragRemoveCurrent(Page::Stroje));
    EXPECT_EQ(rows(u"Stroje"_s), 1);

    // The four TypOpr rows may go by double click.
    ASSERT_TRUE(editor->rows(Page::ZkrOprava).locate(u"Field"_s, {u"TypOpr1"_s}));
    EXPECT_TRUE(editor->removeCurrent(Page::ZkrOprava));
}

TEST_P(RequiredFieldsTest, FieldItemsNameLabelAndTypeAndAnAddedItemKeepsThem)
{
    auto editor = openEditor();
    EXPECT_EQ(itemOf(*editor, Page::Stroje, u"EvidCislo"_s),
              u"EvidCislo  (Evidenční_č.)  ShortString"_s);
    // Picture fields are not offered as required fields.
    for (const QString &item : editor->fieldItems(Page::Stroje))
        EXPECT_FALSE(item.endsWith(u"BLOB Graphic"_s)) << item.toStdString();
    // The same field is left out on the per-type page but offered on the general failure-report
    // page.
    EXPECT_TRUE(itemOf(*editor, Page::TypHlas, u"Popis"_s).isEmpty());
    EXPECT_FALSE(itemOf(*editor, Page::Hlaseni, u"Popis"_s).isEmpty());

    const QString item = itemOf(*editor, Page::Udrzby, u"Datum"_s);
    ASSERT_TRUE(editor->add(Page::Udrzby, item));
    EXPECT_FALSE(editor->add(Page::Udrzby, item)) << "a field is listed once";
    // Type and label are read back from the table, as the row must take over both from the item
    // text.
    const QString added =
        u" FROM PovUdaje WHERE Field = 'Datum' AND %1 = 'Udrzby'"_s.arg(column(u"Table"_s));
    EXPECT_EQ(scalar(u"SELECT DataType"_s + added).toString(), u"DateTime"_s);
    EXPECT_EQ(scalar(u"SELECT Caption"_s + added).toString(), u"Datum provedení údržby"_s);
}

TEST_P(RequiredFieldsTest, OnlyAdministratorsChangeThePerTypeAndPerKindPages)
{
    for (const bool administrator : {false, true}) {
        SCOPED_TRACE(administrator);
        db().exec(u"DELETE FROM PovUdajeTypHlas"_s);
        db().exec(u"DELETE FROM PovUdajeDrUdr"_s);
        auto editor = openEditor(administrator);
        // add() answers whether the row was stored, so the result itself has to equal the
        // administrator flag; the counts below confirm it in the tables.
        EXPECT_EQ(editor->add(Page::TypHlas, itemOf(*editor, Page::TypHlas, u"ZkratkaHlas"_s)),
                  administrator);
        EXPECT_EQ(editor->add(Page::DrUdr, itemOf(*editor, Page::DrUdr, u"Utvar"_s)),
                  administrator);
        EXPECT_EQ(scalar(u"SELECT COUNT(*) FROM PovUdajeTypHlas WHERE TypHlas = 'POR'"_s).toInt(),
                  administrator ? 1 : 0);
        EXPECT_EQ(scalar(u"SELECT COUNT(*) FROM PovUdajeDrUdr WHERE DrUdr = 'Mazání'"_s).toInt(),
                  administrator ? 1 : 0);
        EXPECT_TRUE(editor->canEdit(Page::Stroje));
    }
    // Gives the ordinary user something to remove. With the row left by the administrator's pass
    // there are two, and both must remain after the refused attempts.
    db().exec(u"INSERT INTO PovUdajeTypHlas (TypHlas, Field) VALUES ('POR', 'Trvani')"_s);
    auto editor = openEditor(false);
    EXPECT_FALSE(editor->removeCurrent(Page::TypHlas));
    EXPECT_FALSE(editor->dragRemoveCurrent(Page::TypHlas));
    EXPECT_EQ(scalar(u"SELECT COUNT(*) FROM PovUdajeTypHlas"_s).toInt(), 2);
}

TEST_P(RequiredFieldsTest, ClosingOnThePerTypePageLeavesTheSwitchAlone)
{
    auto editor = openEditor();
    // The extra field would turn the switch on if the editor were closed on a general page. The
    // switch is therefore set to off, and staying off shows that closing here did not write it.
    ASSERT_TRUE(editor->add(Page::Stroje, itemOf(*editor, Page::Stroje, u"Vyrobce"_s)));
    db().exec(u"UPDATE Param SET PovUdaje = ?"_s, {false});
    dm->fftParam.close();
    editor->close(Page::TypHlas);
    EXPECT_FALSE(povUdaje());
}

TEST_P(RequiredFieldsTest, EmptinessFollowsTheDataType)
{
    struct Case
    {
        const char *type;
        const char *field;
        QVariant value;
        bool empty;
    };
    // What counts as empty depends on the stored type name: zero, false and a time of 00:00 are
    // empty, while a date with time at midnight is filled. The last two rows have a type for which
    // nothing is ever reported, even with a null value.
    const Case cases[] = {
        {"ShortString", "Text", QVariant(), true},
        {"ShortString", "Text", u""_s, true},
        {"ShortString", "Text", u"x"_s, false},
        {"BLOB Memo", "Memo", u""_s, true},
        {"DateTime", "Stamp", QVariant(), true},
        {"DateTime", "Stamp", QDateTime(QDate(2026, 1, 5), QTime(0, 0)), false},
        {"SysTools Time", "Start", QTime(0, 0), true},
        {"SysTools Time", "Start", QTime(7, 30), false},
        {"Int32", "Count", 0, true},
        {"Word16", "Count", QVariant(), true},
        {"Double", "Count", 3, false},
        {"Boolean", "Flag", false, true},
        {"Boolean", "Flag", true, false},
        {"SysTools Date", "Day", QVariant(), false},
        {"", "Text", QVariant(), false},
    };
    // One record in memory holds a field for each kind of value. It stays in the appended,
    // unposted state, and the cases overwrite its fields in turn.
    core::data::MemDataset record;
    record.declareField(u"Text"_s, core::data::FieldType::String, 20);
    record.declareField(u"Memo"_s, core::data::FieldType::Memo);
    record.declareField(u"Stamp"_s, core::data::FieldType::DateTime);
    record.declareField(u"Start"_s, core::data::FieldType::Time);
    record.declareField(u"Count"_s, core::data::FieldType::Integer);
    record.declareField(u"Flag"_s, core::data::FieldType::Boolean);
    record.declareField(u"Day"_s, core::data::FieldType::Date);
    record.open();
    record.append();
    const RequiredFields check(db());
    for (const Case &c : cases) {
        SCOPED_TRACE(std::string(c.type) + " " + c.value.toString().toStdString());
        // Leaves a single rule in force, so values left in other fields by earlier cases cannot
        // affect the result.
        db().exec(u"DELETE FROM PovUdajeDrUdr"_s);
        insertRow(u"PovUdajeDrUdr"_s,
                  {{u"DrUdr"_s, u"K"_s},
                   {u"Field"_s, QString::fromLatin1(c.field)},
                   {u"Caption"_s, u"Pole"_s},
                   {u"DataType"_s, QString::fromLatin1(c.type)}});
        record.field(QString::fromLatin1(c.field)).setValue(c.value);
        EXPECT_EQ(check.missingForMaintenanceKind(u"K"_s, record).has_value(), c.empty);
    }
}

TEST_P(RequiredFieldsTest, TheSavingCheckNamesTheFirstEmptyFieldAndHonoursTheSwitch)
{
    insertRow(u"Stroje"_s, {{u"EvidCislo"_s, u"L-01"_s}, {u"Nazev"_s, u"Lis"_s}});
    insertRow(u"PovUdaje"_s,
              {{u"Table"_s, u"Stroje"_s},
               {u"Field"_s, u"Vyrobce"_s},
               {u"Caption"_s, u"Výrobce"_s},
               {u"DataType"_s, u"ShortString"_s}});
    // This rule has no data type and its field is filled with L-01, so Vyrobce, which the machine
    // row leaves empty, is the one to be named.
    insertRow(u"PovUdaje"_s,
              {{u"Table"_s, u"Stroje"_s},
               {u"Field"_s, u"EvidCislo"_s},
               {u"Caption"_s, u"Evidenční_č."_s}});
    core::data::TableDataset machine(db(), *core::schema::findTable(u"Stroje"_s));
    machine.open();
    const RequiredFields check(db());

    EXPECT_EQ(check.missing(u"Stroje"_s, machine), std::optional<QString>(u"Výrobce"_s));
    // confirm() refuses the save when a field is missing and shows its label, not its column name,
    // to the user.
    EXPECT_FALSE(RequiredFields::confirm(check.missing(u"Stroje"_s, machine), prompt));
    EXPECT_TRUE(prompt.lastText().contains(u"\"Výrobce\""_s)) << prompt.lastText().toStdString();

    db().exec(u"UPDATE Param SET PovUdaje = ?"_s, {false});
    EXPECT_EQ(check.missing(u"Stroje"_s, machine), std::nullopt);

    insertRow(u"PovUdajeDrUdr"_s,
              {{u"DrUdr"_s, u"Mazání"_s},
               {u"Field"_s, u"Nazev"_s},
               {u"Caption"_s, u"Název"_s},
               {u"DataType"_s, u"ShortString"_s}});
    // The general switch is still off at this point, yet the rule for the kind is applied: nothing
    // is missing while the name is filled, and it is reported once cleared.
    EXPECT_EQ(check.missingForMaintenanceKind(u"Mazání"_s, machine), std::nullopt);
    machine.edit();
    // The field is cleared only in the edit buffer, so the check must look at the record being
    // edited and not at the stored row. Cancelling then drops the change.
    machine.field(u"Nazev"_s).clear();
    EXPECT_EQ(check.missingForMaintenanceKind(u"Mazání"_s, machine),
              std::optional<QString>(u"Název"_s));
    machine.cancel();
}

} // namespace

VELMARIS_INSTANTIATE_BACKENDS(RequiredFieldsTest);
