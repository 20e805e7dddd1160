/*
 * Checks how a machine's safety sheets are filled from the code list and how an assigned row
 * carries its own copy of the pictogram. SetUp adds three sheets to the list, choose() plays the
 * user's pick through the tab's edit button, and assigned() reads back the current machine's rows
 * as "code=picture". assigned() walks the sheet dataset to its end, so a test that depends on the
 * current row has to set it afterwards.
 */
#include "MachineAttachmentsFixture.h"

#include "core/data/Dataset.h"
#include "core/modules/TDM.h"
#include "machines/forms/MachineCardAttachments.h"
#include "machines/forms/SafetySheetsTab.h"
#include "machines/forms/TfrmCisBezpList.h"
#include "machines/forms/TfrmStroje.h"
#include "ui/forms/DatasetGrid.h"

#include <QApplication>
#include <QKeyEvent>

using namespace Qt::StringLiterals;

namespace {

class SafetySheetsTest : public attachmentstest::MachineCardTest
{
protected:
    void SetUp() override
    {
        MachineCardTest::SetUp();
        // A return in the base SetUp leaves only that function, so a skip or fatal failure has to
        // be looked up here before rows are inserted.
        if (IsSkipped() || HasFatalFailure())
            return;
        for (const QString &code : {u"B1"_s, u"B2"_s, u"B3"_s})
            insertRow(u"CisBezpList"_s,
                      {{u"KodBezpListu"_s, code},
                       {u"Nazev"_s, QString(u"List "_s + code)},
                       {u"Popis"_s, QString(u"Popis "_s + code)},
                       {u"Piktogram"_s, QByteArray("pic-" + code.toLatin1())}});
    }
    machines::SafetySheetsTab &tab() { return *attachments().safety(); }
    core::data::Dataset &sheets() { return module<core::modules::TDM>().nxBOZP; }
    // The code list shows; the codes are ticked, or the list stands on one.
    void choose(const QStringList &ticked, const QString &current = {})
    {
        // The runner refers to the arguments of this call, so the click that uses it has to follow
        // before choose() returns.
        tab().setListRunner([&](machines::TfrmCisBezpList &list) {
            ui::forms::DatasetGrid *grid = list.grid();
            core::data::Dataset &codes = grid->dataset();
            for (int row = 0; row < codes.fetchedCount(); ++row) {
                codes.moveTo(row);
                if (ticked.contains(codes[u"KodBezpListu"_s].asString()))
                    grid->SelectedRows().select(codes.bookmarkAt(row));
            }
            // The loop above has moved the list's current row, so the wanted code is located last.
            if (!current.isEmpty())
                codes.locate(u"KodBezpListu"_s, {current});
            return true;
        });
        tab().SMDBGrid22EditButtonClick();
    }
    QStringList assigned()
    {
        QStringList codes;
        sheets().refresh();
        for (sheets().first(); !sheets().eof(); sheets().next())
            codes << sheets()[u"KodBezpListu"_s].asString() + u'='
                    + QString::fromLatin1(sheets()[u"Piktogram"_s].value().toByteArray());
        return codes;
    }
};

TEST_P(SafetySheetsTest, TicksAddOnlyMissingSheetsAndTheCopiesOutliveAPictogramChange)
{
    ASSERT_TRUE(openOn(u"TabBOZP"_s));
    // Without ticks the list's sheet becomes the first row of an empty list.
    choose({}, u"B2"_s);
    EXPECT_EQ(assigned(), QStringList{u"B2=pic-B2"_s});
    // B2 is already assigned, so three ticks add two rows.
    choose({u"B1"_s, u"B2"_s, u"B3"_s});
    EXPECT_EQ(assigned(), (QStringList{u"B1=pic-B1"_s, u"B2=pic-B2"_s, u"B3=pic-B3"_s}));
    // Without ticks the current row takes the other code and its pictogram.
    db().exec(u"UPDATE CisBezpList SET Piktogram = ? WHERE KodBezpListu = 'B1'"_s,
              {QByteArray("changed")});
    // The UPDATE went straight to the table; the refresh makes the check read the stored rows
    // again.
    sheets().refresh();
    EXPECT_EQ(assigned().first(), u"B1=pic-B1"_s) << "the copy stays";
    EXPECT_EQ(count(u"BOZP"_s), 3);
    machines().locate(u"EvidCislo"_s, {u"M2"_s});
    EXPECT_TRUE(sheets().isEmpty());
}

TEST_P(SafetySheetsTest, TypingInTheCodeChangesNothingAndCurrentRowTakesAChoice)
{
    ASSERT_TRUE(openOn(u"TabBOZP"_s));
    choose({u"B1"_s, u"B3"_s});
    // B1 becomes the current row, the one that the later choice without ticks replaces; B3 stays.
    sheets().first();
    ui::forms::DatasetGrid *grid = tab().grid();
    const int code = grid->columnOf(u"KodBezpListu"_s);
    grid->setCurrentIndex(grid->model()->index(0, code));
    QKeyEvent key(QEvent::KeyPress, Qt::Key_X, Qt::NoModifier, u"x"_s);
    QApplication::sendEvent(grid, &key);
    EXPECT_FALSE(sheets().isEditing());
    EXPECT_EQ(sheets()[u"KodBezpListu"_s].asString(), u"B1"_s);
    choose({}, u"B2"_s);
    EXPECT_EQ(assigned(), (QStringList{u"B2=pic-B2"_s, u"B3=pic-B3"_s}));
}

VELMARIS_INSTANTIATE_BACKENDS(SafetySheetsTest);

} // namespace
