#include "MachineAttachmentsFixture.h"

#include "PdfText.h"

#include "core/data/Dataset.h"
#include "core/data/TableDataset.h"
#include "core/modules/TDM.h"
#include "machines/forms/MachineCardAttachments.h"
#include "machines/forms/SparePartsTab.h"
#include "machines/forms/TfrmStroje.h"
#include "machines/forms/TfrmVyberNastroj.h"
#include "reporting/engine/Report.h"
#include "reporting/forms/ReportingServices.h"
#include "reporting/reports/TemplateStore.h"
#include "reporting/reports/TfrmTisky.h"
#include "ui/forms/DatasetGrid.h"

#include <QAction>
#include <QApplication>
#include <QPushButton>
#include <QSqlQuery>
#include <QTabWidget>
#include <QTimer>

using namespace Qt::StringLiterals;
using core::Prompt;

namespace {

class SparePartsTest : public attachmentstest::MachineCardTest
{
protected:
    void SetUp() override
    {
        MachineCardTest::SetUp();
        if (IsSkipped() || HasFatalFailure())
            return;
        insertRow(u"Stroje"_s, {{u"EvidCislo"_s, u"M3"_s}, {u"Nazev"_s, u"Vrtačka"_s}});
        for (const QString &code : {u"A"_s, u"B"_s, u"C"_s, u"D"_s})
            insertRow(u"MatCis"_s,
                      {{u"KodMat"_s, code}, {u"NazevMat"_s, QString(u"Materiál "_s + code)}});
    }
    machines::SparePartsTab &tab() { return *attachments().spareParts(); }
    core::data::TableDataset &parts() { return module<core::modules::TDM>().fftSoucasti; }
    void addPart(const QString &machine, const QString &code, double need, bool inactive = false)
    {
        insertRow(u"Soucasti"_s,
                  {{u"EvidCisloStroje"_s, machine},
                   {u"EvidCislo"_s, code},
                   {u"Nazev"_s, QString(u"Díl "_s + code)},
                   {u"Potreba"_s, need},
                   {u"JeNeaktivni"_s, inactive}});
    }
    // "code=need" of a machine's parts, inactive ones marked.
    QStringList partsOf(const QString &machine)
    {
        QStringList found;
        QSqlQuery rows =
            db().exec(u"SELECT EvidCislo, COALESCE(Potreba, 0), JeNeaktivni FROM Soucasti "
                      u"WHERE EvidCisloStroje = ? ORDER BY EvidCislo, 2"_s,
                      {machine});
        while (rows.next())
            found << rows.value(0).toString() + u'=' + rows.value(1).toString()
                    + (rows.value(2).toBool() ? u"-"_s : QString());
        return found;
    }
    // Ticks the codes in the material card's list and presses OK.
    void tickMaterials(const QStringList &codes)
    {
        whenModalShows([codes](QWidget &card) {
            auto *list = card.findChild<ui::forms::DatasetGrid *>(u"SMDBGrid1"_s);
            ASSERT_TRUE(list);
            core::data::Dataset &catalogue = list->dataset();
            for (int row = 0; row < catalogue.fetchedCount(); ++row) {
                catalogue.moveTo(row);
                if (codes.contains(catalogue[u"KodMat"_s].asString()))
                    list->SelectedRows().select(catalogue.bookmarkAt(row));
            }
            static_cast<QDialog &>(card).accept();
        });
        tab().chooseMaterial();
    }
    void copyTo(const QStringList &ticked, const QString &current = {})
    {
        tab().setMachineRunner([ticked, current](machines::TfrmVyberNastroj &picker) {
            core::data::Dataset &list = picker.machines();
            for (int row = 0; row < list.fetchedCount(); ++row) {
                list.moveTo(row);
                if (ticked.contains(list[u"EvidCislo"_s].asString()))
                    picker.grid()->SelectedRows().select(list.bookmarkAt(row));
            }
            if (!current.isEmpty())
                picker.positionOn(current);
            return true;
        });
        tab().findChild<QPushButton *>(u"LMDButton49"_s)->click();
    }
};

TEST_P(SparePartsTest, TickedMaterialsAddOnlyMissingCodesAndAnInactivePartIsNotSeen)
{
    addPart(u"M/1"_s, u"B"_s, 2);
    addPart(u"M/1"_s, u"C"_s, 1, true);
    ASSERT_TRUE(openOn(u"TabSheet2"_s));
    EXPECT_EQ(attachments().partsTabs()->tabText(0), u"Náhradní díly"_s);
    tickMaterials({u"A"_s, u"B"_s, u"C"_s});
    EXPECT_EQ(partsOf(u"M/1"_s), (QStringList{u"A=0"_s, u"B=2"_s, u"C=0"_s, u"C=1-"_s}));
    parts().locate(u"EvidCislo"_s, {u"A"_s});
    EXPECT_EQ(parts()[u"Nazev"_s].asString(), u"Materiál A"_s);
    // Without ticks the current part takes the catalogue's material.
    whenModalShows([](QWidget &card) {
        auto *list = card.findChild<ui::forms::DatasetGrid *>(u"SMDBGrid1"_s);
        ASSERT_TRUE(list);
        list->dataset().locate(u"KodMat"_s, {u"D"_s});
        static_cast<QDialog &>(card).accept();
    });
    tab().chooseMaterial();
    EXPECT_EQ(partsOf(u"M/1"_s), (QStringList{u"B=2"_s, u"C=0"_s, u"C=1-"_s, u"D=0"_s}));
}

TEST_P(SparePartsTest, TheKindsMaterialAddsMissingCodesWithTheirModules)
{
    insertRow(u"StupneUdrzby"_s, {{u"Nazev"_s, u"R1"_s}, {u"Interval"_s, 30}});
    insertRow(u"StupneUdrzby"_s, {{u"Nazev"_s, u"OPR"_s}, {u"Interval"_s, 30}});
    insertRow(u"StupneUdrzbyMat"_s,
              {{u"IDprof"_s, u"R1"_s}, {u"KodMat"_s, u"A"_s}, {u"KodModul"_s, u"MOD1"_s}});
    insertRow(u"StupneUdrzbyMat"_s, {{u"IDprof"_s, u"R1"_s}, {u"KodMat"_s, u"B"_s}});
    insertRow(u"StupneUdrzbyMat"_s, {{u"IDprof"_s, u"OPR"_s}, {u"KodMat"_s, u"C"_s}});
    insertRow(u"StupneUdrzbyMat"_s, {{u"IDprof"_s, u"GONE"_s}, {u"KodMat"_s, u"D"_s}});
    insertRow(u"StrojeProf"_s, {{u"EvidCislostroje"_s, u"M/1"_s}, {u"IDstupneU"_s, u"OPR"_s}});
    db().exec(u"UPDATE Stroje SET NazevUdrzba1 = ?, NazevUdrzba2 = ? WHERE EvidCislo = ?"_s,
              {u"R1"_s, u"GONE"_s, u"M/1"_s});
    addPart(u"M/1"_s, u"B"_s, 5);
    ASSERT_TRUE(openOn(u"TabSheet2"_s));
    tab().findChild<QPushButton *>(u"btnAdd"_s)->click();
    EXPECT_EQ(partsOf(u"M/1"_s), (QStringList{u"A=0"_s, u"B=5"_s, u"C=0"_s}));
    EXPECT_EQ(db().scalar(u"SELECT KodModul FROM Soucasti WHERE EvidCislo = 'A'"_s).toString(),
              u"MOD1"_s);
    tab().btnAddClick();
    EXPECT_EQ(count(u"Soucasti"_s), 3) << "a second run adds nothing";
}

TEST_P(SparePartsTest, AKindsMaterialThatCannotBeStoredAddsNoneOfTheOthers)
{
    insertRow(u"StupneUdrzby"_s, {{u"Nazev"_s, u"R1"_s}, {u"Interval"_s, 30}});
    insertRow(u"StupneUdrzbyMat"_s, {{u"IDprof"_s, u"R1"_s}, {u"KodMat"_s, u"A"_s}});
    // Not in the catalogue: the part would have no name, which it needs.
    insertRow(u"StupneUdrzbyMat"_s, {{u"IDprof"_s, u"R1"_s}, {u"KodMat"_s, u"ZZ"_s}});
    db().exec(u"UPDATE Stroje SET NazevUdrzba1 = ? WHERE EvidCislo = ?"_s, {u"R1"_s, u"M/1"_s});
    ASSERT_TRUE(openOn(u"TabSheet2"_s));
    prompt.clear();
    tab().btnAddClick();
    EXPECT_FALSE(prompt.shown().isEmpty()) << "the failure is told";
    EXPECT_EQ(count(u"Soucasti"_s), 0) << "one transaction";
    EXPECT_TRUE(parts().isEmpty());
    EXPECT_FALSE(parts().isEditing());
}

TEST_P(SparePartsTest, CopyKeepsOrOverwritesTheTargetsPartsAsAnswered)
{
    addPart(u"M/1"_s, u"A"_s, 1);
    addPart(u"M/1"_s, u"B"_s, 2);
    addPart(u"M/1"_s, u"D"_s, 9, true);
    addPart(u"M2"_s, u"A"_s, 7);
    addPart(u"M2"_s, u"B"_s, 3, true);
    addPart(u"M2"_s, u"C"_s, 4);
    ASSERT_TRUE(openOn(u"TabSheet2"_s));

    prompt.queueAnswer(Prompt::Answer::Yes);
    prompt.queueAnswer(Prompt::Answer::No); // keep the target's parts
    prompt.queueAnswer(Prompt::Answer::No); // stay on this machine
    copyTo({}, u"M2"_s);
    EXPECT_EQ(prompt.texts().value(0),
              u"Opravdu zkopírovat díly\nze stroje: M/1\ndo stroje: M2 ?"_s);
    EXPECT_EQ(prompt.lastText(), u"OK! Chcete přejít na stroj: M2 ?"_s);
    EXPECT_EQ(partsOf(u"M2"_s), (QStringList{u"A=7"_s, u"B=3-"_s, u"C=4"_s}))
        << "held materials, also inactive, are skipped";

    prompt.clear();
    for (int n = 0; n < 2; ++n)
        prompt.queueAnswer(Prompt::Answer::Yes);
    copyTo({u"M2"_s, u"M3"_s});
    EXPECT_EQ(prompt.texts(),
              (QStringList{u"Opravdu zkopírovat díly\nze stroje: M/1 [strojů 2]"_s,
                           u"Chcete přepsat již existující díly?"_s, u"OK"_s}));
    for (const QString &target : {u"M2"_s, u"M3"_s})
        EXPECT_EQ(partsOf(target), (QStringList{u"A=1"_s, u"B=2"_s})) << target.toStdString();
    EXPECT_EQ(machines()[u"EvidCislo"_s].asString(), u"M/1"_s);

    // A single target, gone to afterwards.
    prompt.clear();
    for (int n = 0; n < 3; ++n)
        prompt.queueAnswer(n == 1 ? Prompt::Answer::No : Prompt::Answer::Yes);
    copyTo({}, u"M3"_s);
    EXPECT_EQ(machines()[u"EvidCislo"_s].asString(), u"M3"_s);
}

TEST_P(SparePartsTest, WithoutTheStockRightThePartsAreReadOnly)
{
    addPart(u"M/1"_s, u"A"_s, 1);
    db().exec(u"UPDATE Rights SET mniSklad = ? WHERE TYPUIS = 1"_s, {false});
    ASSERT_TRUE(openOn(u"TabSheet2"_s));
    EXPECT_TRUE(tab().readOnly());
    EXPECT_TRUE(parts().isReadOnly());
    EXPECT_FALSE(tab().findChild<QPushButton *>(u"btnAdd"_s)->isEnabled());
    EXPECT_FALSE(tab().findChild<QPushButton *>(u"LMDButton49"_s)->isEnabled());
    const int code = tab().grid()->columns().indexOfField(u"EvidCislo"_s);
    EXPECT_FALSE(tab().grid()->columns()[code].ellipsisButton);
    // The material button opens no card.
    bool opened = false;
    QTimer::singleShot(0, [&opened] {
        if (QWidget *modal = QApplication::activeModalWidget()) {
            opened = true;
            modal->close();
        }
    });
    tab().chooseMaterial();
    QCoreApplication::processEvents();
    EXPECT_FALSE(opened);
    EXPECT_EQ(count(u"Soucasti"_s), 1);
}

TEST_P(SparePartsTest, APartAddedWithoutTheMasterLinkBelongsToTheCurrentMachine)
{
    ASSERT_TRUE(openOn(u"TabSheet2"_s));
    core::data::Dataset *master = parts().master();
    parts().setMaster(nullptr, {});
    parts().append();
    EXPECT_EQ(parts()[u"EvidCisloStroje"_s].asString(), u"M/1"_s);
    parts().cancel();
    parts().setMaster(master, u"EvidCislo"_s);
}

TEST_P(SparePartsTest, ThePartsPrintWithTheBuiltInOrTheStoredLayoutAndTheGroupPrintKeepsToItsGroup)
{
    insertRow(u"MatCis"_s,
              {{u"KodMat"_s, u"G1"_s}, {u"NazevMat"_s, u"Ložisko"_s}, {u"ArtGrp"_s, u"LOZ"_s}});
    addPart(u"M/1"_s, u"A"_s, 1);
    addPart(u"M/1"_s, u"G1"_s, 2);
    ASSERT_TRUE(openOn(u"TabSheet2"_s));
    auto *print = tab().findChild<QAction *>(u"isk1"_s);
    ASSERT_TRUE(print);
    print->trigger();
    const QString builtIn = reportingtest::PdfText(printFile).words();
    EXPECT_TRUE(builtIn.contains(u"Náhradní díly - Lis"_s)) << builtIn.toStdString();
    EXPECT_TRUE(builtIn.contains(u"Díl A"_s) && builtIn.contains(u"Díl G1"_s))
        << builtIn.toStdString();

    reporting::ReportLayout own = prints->frmTisky().reportForKey(u"Soucasti"_s)->builtInLayout();
    reporting::ReportElement mark;
    mark.name = u"lblVlastni"_s;
    mark.text = u"Vlastní šablona"_s;
    mark.rect = QRectF(0, 0, 60, 5);
    own.title.elements.push_back(mark);
    prints->templates().saveLayout(u"Soucasti"_s, u"Soucasti"_s, own);
    print->trigger();
    const QString stored = reportingtest::PdfText(printFile).words();
    EXPECT_TRUE(stored.contains(u"Vlastní šablona"_s)) << stored.toStdString();
    EXPECT_TRUE(stored.contains(u"Díl G1"_s)) << stored.toStdString();

    parts().locate(u"EvidCislo"_s, {u"G1"_s});
    tab().findChild<QPushButton *>(u"LMDButton24"_s)->click();
    const QString group = reportingtest::PdfText(printFile).words();
    EXPECT_TRUE(group.contains(u"Díl G1"_s)) << group.toStdString();
    EXPECT_FALSE(group.contains(u"Díl A"_s)) << group.toStdString();
    EXPECT_FALSE(group.contains(u"Vlastní šablona"_s)) << "no stored layout for the group";

    prompt.queueAnswer(Prompt::Answer::Yes);
    tab().findChild<QAction *>(u"Nastavitzptpvodnablonu2"_s)->trigger();
    EXPECT_EQ(db().scalar(u"SELECT COUNT(*) FROM Template WHERE Name = 'Soucasti'"_s).toInt(), 0);
}

VELMARIS_INSTANTIATE_BACKENDS(SparePartsTest);

} // namespace
