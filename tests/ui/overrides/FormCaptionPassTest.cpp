/*
 * Runs the caption pass over freshly built forms and reads the outcome from the FormEditor table
 * and from the live controls. Several tests share one pattern: a first pass fills the table, the
 * rows are then changed, and a pass over another new form shows what those rows do to it. Between
 * two such passes the state lives in the table, while prompt collects the messages of a failed
 * pass. The last two tests call FormOverrideRows directly, without a form.
 */
#include "OverrideFixture.h"

#include "ui/overrides/AnchorLayout.h"
#include "ui/overrides/FormCaptionPass.h"
#include "ui/overrides/FormOverrideRows.h"
#include "ui/overrides/RightsVisibility.h"
#include "ui/overrides/StoredColour.h"

#include <QCheckBox>
#include <QLabel>
#include <QPushButton>

using namespace Qt::StringLiterals;
using namespace ui::overrides;

namespace overridestest {

namespace {

class FormCaptionPassTest : public OverrideTest
{
protected:
    // Builds a new FormCaptionPass per call, so two calls share only the database, the prompt and
    // the form passed in. With onCreate true the pass makes missing rows and applies existing ones
    // to the form; with false it writes the form's live places back to the rows.
    void pass(FixtureForm &fixture, bool onCreate = true, int lang = 1)
    {
        FormCaptionPass(db(), prompt).SetFormCaptionName(fixture.form.get(), u"frmTest"_s, onCreate, lang);
    }
};

TEST_P(FormCaptionPassTest, FirstPassRecordsEveryEligibleControlOnce)
{
    FixtureForm fixture;
    pass(fixture);

    struct Expected
    {
        const char *name;
        const char *dbEdit;
        const char *button;
        const char *caption;
        const char *tabSheet;
        bool visible;
    };
    // For edits and containers, DBEdit takes the data field if there is one, as in Nazev, and
    // otherwise a word for the kind, as in Memo. TabSheet is empty for the labels created before
    // the page control and PageControl1 from there on, even for btnOK, which lies on the form
    // itself. CheckBox1 has a text but records no caption, unlike DBCheckBox1.
    const Expected rows[] = {
        {"Label1", "", "", "Název", "", true},
        {"Label2", "", "", "", "", false},
        {"PageControl1", "", "", "PageControl", "PageControl1", true},
        {"TabSheet1", "", "", "Seznam", "PageControl1", true},
        {"TabSheet2", "", "", "Detail", "PageControl1", true},
        {"DBEdit1", "Nazev", "", "", "PageControl1", true},
        {"DBCheckBox1", "Aktivni", "", "Aktivní", "PageControl1", true},
        {"CheckBox1", "CheckBox", "", "", "PageControl1", true},
        {"GroupBox1", "GroupBox", "", "", "PageControl1", true},
        {"Panel1", "Panel", "", "", "PageControl1", true},
        {"PanelPlus", "Panel", "", "", "PageControl1", false},
        {"Memo1", "Memo", "", "", "PageControl1", true},
        {"SMDBGrid1", "DBGrid", "", "", "PageControl1", true},
        {"ToolBar1", "ToolBar", "", "", "PageControl1", true},
        {"btnOK", "", "btnOK", "OK", "PageControl1", true},
    };
    for (const Expected &row : rows) {
        SCOPED_TRACE(row.name);
        const QString name = QString::fromUtf8(row.name);
        // A NULL column also reads as an empty string here, so an empty expectation accepts both.
        EXPECT_EQ(value(name, u"DBEdit"_s).toString(), QString::fromUtf8(row.dbEdit));
        EXPECT_EQ(value(name, u"Button"_s).toString(), QString::fromUtf8(row.button));
        EXPECT_EQ(value(name, u"Caption"_s).toString(), QString::fromUtf8(row.caption));
        EXPECT_EQ(value(name, u"OwnCaption"_s).toString(), QString::fromUtf8(row.caption));
        EXPECT_EQ(value(name, u"TabSheet"_s).toString(), QString::fromUtf8(row.tabSheet));
        EXPECT_EQ(value(name, u"Visible"_s).toBool(), row.visible);
    }
    // Neither the record-count label nor a negative-tag control has a row.
    EXPECT_EQ(rowCount(), int(std::size(rows)));
    // Parent holds the direct container, which is the page for DBEdit1, while TabSheet gives the
    // page control for the same row. A control on the form itself gets the form name.
    EXPECT_EQ(value(u"DBEdit1"_s, u"Parent"_s).toString(), u"TabSheet1"_s);
    EXPECT_EQ(value(u"Label1"_s, u"Parent"_s).toString(), u"frmTest"_s);
    EXPECT_EQ(value(u"btnOK"_s, u"Color"_s).toLongLong(), qint64(StoredColour::clBtnFace));
    EXPECT_EQ(value(u"DBEdit1"_s, u"Left"_s).toInt(), 5);
    EXPECT_EQ(value(u"DBEdit1"_s, u"Width"_s).toInt(), 100);
    EXPECT_TRUE(prompt.shown().isEmpty()) << prompt.texts().join(u'|').toStdString();

    // The second pass finds every row and makes none.
    FixtureForm again;
    pass(again);
    EXPECT_EQ(rowCount(), int(std::size(rows)));
}

TEST_P(FormCaptionPassTest, NextPassAppliesPlacesParentsAnchorsAndLooks)
{
    {
        FixtureForm first;
        pass(first);
    }
    setValue(u"Label1"_s, u"OwnCaption"_s, u"Jméno stroje"_s);
    setValue(u"Label1"_s, u"Left"_s, 120);
    setValue(u"Label1"_s, u"Color"_s, 0x0000FF); // red
    // FStyle is a sum of bits, 1 for bold and 2 for italic, so 3 must give both below.
    setValue(u"Label1"_s, u"FStyle"_s, 3);
    setValue(u"Label1"_s, u"FSize"_s, 14);
    setValue(u"btnOK"_s, u"OwnCaption"_s, u"Potvrdit"_s);
    setValue(u"btnOK"_s, u"Color"_s, 0x00FF00);
    setValue(u"TabSheet2"_s, u"OwnCaption"_s, u"Karta"_s);
    setValue(u"DBEdit1"_s, u"Parent"_s, u"TabSheet2"_s);
    setValue(u"DBEdit1"_s, u"Top"_s, 200);
    setValue(u"SMDBGrid1"_s, u"Anchors"_s, u"[akLeft, akTop, akRight]"_s);
    setValue(u"DBCheckBox1"_s, u"OwnCaption"_s, QString());
    setValue(u"Memo1"_s, u"Color"_s, 0xFF0000); // blue

    FixtureForm fixture;
    pass(fixture);
    ASSERT_TRUE(prompt.shown().isEmpty()) << prompt.texts().join(u'|').toStdString();

    auto *label = qobject_cast<QLabel *>(fixture.control(u"Label1"_s));
    EXPECT_EQ(label->text(), u"Jméno stroje"_s);
    EXPECT_EQ(label->x(), 120);
    EXPECT_EQ(label->palette().color(label->backgroundRole()), QColor(Qt::red));
    EXPECT_TRUE(label->font().bold());
    EXPECT_TRUE(label->font().italic());
    EXPECT_EQ(label->font().pointSize(), 14);

    auto *button = qobject_cast<QPushButton *>(fixture.control(u"btnOK"_s));
    EXPECT_EQ(button->text(), u"Potvrdit"_s);
    EXPECT_NE(button->palette().color(button->backgroundRole()), QColor(Qt::green))
        << "a push button's colour is never taken from its row";

    EXPECT_EQ(fixture.tabs()->tabText(1), u"Karta"_s);
    QWidget *edit = fixture.control(u"DBEdit1"_s);
    EXPECT_EQ(edit->parentWidget()->objectName(), u"TabSheet2"_s);
    EXPECT_EQ(edit->y(), 200);
    // A check box with an empty own caption keeps its caption.
    EXPECT_EQ(qobject_cast<QCheckBox *>(fixture.control(u"DBCheckBox1"_s))->text(), u"Aktivní"_s);
    QWidget *memo = fixture.control(u"Memo1"_s);
    EXPECT_EQ(memo->palette().color(memo->backgroundRole()), QColor(Qt::blue));

    // The anchored grid keeps its distance to the right edge.
    QWidget *grid = fixture.control(u"SMDBGrid1"_s);
    EXPECT_EQ(AnchorLayout::anchors(grid), Anchor::akLeft | Anchor::akTop | Anchor::akRight);
    // Shown before the resize because Qt holds back the resize event of a hidden widget until it
    // appears. The grid starts at x 10 with width 300 in a form 600 wide, which leaves 290 on the
    // right, so at 700 the width becomes 700 - 10 - 290 = 400.
    fixture.form->show();
    fixture.form->resize(700, 400);
    EXPECT_EQ(grid->width(), 400);
    EXPECT_EQ(grid->x(), 10);
}

TEST_P(FormCaptionPassTest, RowsHoldPerLanguage)
{
    {
        FixtureForm czech;
        pass(czech, true, 1);
    }
    // Only the row of language 1 changes, so this text could reach a form passed in language 2
    // only if the languages were mixed up.
    setValue(u"Label1"_s, u"OwnCaption"_s, u"Stroj"_s, 1);
    FixtureForm english;
    // Set before the pass, because the first pass in a language records the text it finds on the
    // form.
    qobject_cast<QLabel *>(english.control(u"Label1"_s))->setText(u"Name"_s);
    pass(english, true, 2);
    EXPECT_EQ(value(u"Label1"_s, u"Caption"_s, 2).toString(), u"Name"_s);
    EXPECT_EQ(rowCount(2), rowCount(1));

    FixtureForm again;
    qobject_cast<QLabel *>(again.control(u"Label1"_s))->setText(u"Name"_s);
    pass(again, true, 2);
    EXPECT_EQ(qobject_cast<QLabel *>(again.control(u"Label1"_s))->text(), u"Name"_s);
}

TEST_P(FormCaptionPassTest, VisibilityFollowsTheRowExceptForControlsHiddenForRights)
{
    {
        FixtureForm first;
        pass(first);
    }
    struct Case
    {
        const char *name;
        bool rowVisible;
        bool hiddenForRights;
        bool shown;
    };
    // The row decides until a control is hidden for rights. After that the row cannot bring it
    // back, as btnOK and DBEdit1 show with rowVisible true and shown false.
    const Case cases[] = {
        {"Label1", false, false, false},
        {"Label2", true, false, true}, // hidden by design, shown by its row
        {"btnOK", true, true, false},
        {"DBEdit1", true, true, false},
        {"ToolBar1", false, false, false},
        {"PanelPlus", false, false, false},
        {"Memo1", true, false, true},
    };
    for (const Case &c : cases)
        setValue(QString::fromUtf8(c.name), u"Visible"_s, c.rowVisible);
    FixtureForm fixture;
    for (const Case &c : cases)
        if (c.hiddenForRights)
            RightsVisibility::hideForRights(fixture.control(QString::fromUtf8(c.name)));
    pass(fixture);
    for (const Case &c : cases) {
        SCOPED_TRACE(c.name);
        // isVisible() would be false for every control of a form that was never shown, so the
        // check asks isHidden(), the control's own state.
        EXPECT_EQ(!fixture.control(QString::fromUtf8(c.name))->isHidden(), c.shown);
    }
}

TEST_P(FormCaptionPassTest, SaveModeStoresLivePlacesAndMakesMissingRows)
{
    {
        FixtureForm first;
        pass(first);
    }
    db().exec(u"DELETE FROM FormEditor WHERE "_s + column(u"Name"_s) + u" = 'Memo1'"_s);
    setValue(u"Label1"_s, u"OwnCaption"_s, u"Nový"_s);
    FixtureForm fixture;
    pass(fixture);
    QWidget *label = fixture.control(u"Label1"_s);
    label->setGeometry(40, 44, 90, 18);
    fixture.control(u"Panel1"_s)->setParent(fixture.control(u"TabSheet1"_s));
    // Saving reads geometry and parent from the live controls, so Left becomes 40 and Panel1's
    // Parent its new page, while the own caption edited above stays in the row.
    pass(fixture, false);
    EXPECT_EQ(value(u"Label1"_s, u"Left"_s).toInt(), 40);
    EXPECT_EQ(value(u"Label1"_s, u"Top"_s).toInt(), 44);
    EXPECT_EQ(value(u"Label1"_s, u"Width"_s).toInt(), 90);
    EXPECT_EQ(value(u"Panel1"_s, u"Parent"_s).toString(), u"TabSheet1"_s);
    EXPECT_EQ(value(u"Label1"_s, u"OwnCaption"_s).toString(), u"Nový"_s);
    EXPECT_EQ(value(u"Memo1"_s, u"DBEdit"_s).toString(), u"Memo"_s);
}

TEST_P(FormCaptionPassTest, AnErrorEndsThePassWithTheFormAndComponentNamed)
{
    {
        FixtureForm first;
        pass(first);
    }
    // akMiddle is no known anchor, so this row cannot be applied. Label2 is met before btnOK,
    // whose changed caption therefore shows whether the pass went on.
    setValue(u"Label2"_s, u"Anchors"_s, u"akLeft,akMiddle"_s);
    setValue(u"btnOK"_s, u"OwnCaption"_s, u"Potvrdit"_s);
    FixtureForm fixture;
    pass(fixture);
    // An assertion, because the at() calls below need two entries. The first message names the
    // form and the control, the second carries the reason.
    ASSERT_EQ(prompt.shown().size(), 2);
    EXPECT_EQ(prompt.shown().at(0).text, u"Error!\nfrmTest\nLabel2"_s);
    EXPECT_TRUE(prompt.shown().at(1).text.contains(u"akMiddle"_s));
    // The controls after the failing one were not processed.
    EXPECT_EQ(qobject_cast<QPushButton *>(fixture.control(u"btnOK"_s))->text(), u"OK"_s);
}

TEST_P(FormCaptionPassTest, TwoWorkstationsMakingTheSameRowKeepTheFirst)
{
    FormOverrideRows here(db());
    const auto secondConnection = openSecond();
    FormOverrideRows there(*secondConnection);
    here.load(1, u"frmTest"_s);
    // Both sides load before the row exists, so what "here" has loaded says nothing of the row
    // that "there" inserts next. insertIfAbsent can learn of it only from the database, and must
    // then return false and leave the first caption in place.
    there.load(1, u"frmTest"_s);
    OverrideRow row;
    row.form = u"frmTest"_s;
    row.name = u"Label1"_s;
    row.ownCaption = u"První"_s;
    EXPECT_TRUE(there.insertIfAbsent(row));
    row.ownCaption = u"Druhý"_s;
    EXPECT_FALSE(here.insertIfAbsent(row));
    EXPECT_EQ(value(u"Label1"_s, u"OwnCaption"_s).toString(), u"První"_s);
    // A name and a caption of 70 characters are cut to 64 on insert, so the row is found under the
    // shortened name.
    row.name = QString(70, u'x');
    row.caption = QString(70, u'c');
    EXPECT_TRUE(here.insertIfAbsent(row));
    EXPECT_EQ(value(QString(64, u'x'), u"Caption"_s).toString(), QString(64, u'c'));
}

TEST_P(FormCaptionPassTest, FailureReportLayoutFixMovesOldRowsOnce)
{
    // The form name differs from the one value() looks for, so this test brings its own insert and
    // read.
    const auto insert = [&](int lang, const QString &name, int left, int width) {
        insertRow(u"FormEditor"_s, {{u"Lang"_s, lang}, {u"Form"_s, u"frmHlaseni"_s},
                                   {u"Name"_s, name}, {u"Left"_s, left}, {u"Width"_s, width}});
    };
    insert(1, u"PageControl1"_s, 0, 799);
    insert(2, u"PageControl1"_s, 0, 799);
    insert(1, u"btnOK"_s, 736, 75);
    insert(1, u"Panel2"_s, 600, 100);
    FormOverrideRows rows(db());
    rows.fixFailureReportLayout(u"frmHlaseni"_s);
    // The second call must change nothing. It finds btnOK at 907 instead of 736, and it must not
    // go on to the language 2 row, which still has the old width 799.
    rows.fixFailureReportLayout(u"frmHlaseni"_s);
    const auto read = [&](int lang, const QString &name, const QString &field) {
        return scalar(u"SELECT "_s + column(field) + u" FROM FormEditor WHERE "_s + column(u"Lang"_s)
                          + u" = ? AND "_s + column(u"Name"_s) + u" = ?"_s,
                      {lang, name})
            .toInt();
    };
    struct Case
    {
        int lang;
        const char *name;
        const char *field;
        int expected;
    };
    // Both corrections add 171: 799 becomes 970 and 736 becomes 907.
    const Case cases[] = {
        {1, "PageControl1", "Width", 970},
        {2, "PageControl1", "Width", 799}, // only the lowest language's row
        {1, "btnOK", "Left", 907},
        {1, "Panel2", "Left", 600}, // not at the old place: left alone
    };
    for (const Case &c : cases) {
        SCOPED_TRACE(c.name);
        EXPECT_EQ(read(c.lang, QString::fromUtf8(c.name), QString::fromUtf8(c.field)), c.expected);
    }
}

} // namespace

VELMARIS_INSTANTIATE_BACKENDS(FormCaptionPassTest);

} // namespace overridestest
