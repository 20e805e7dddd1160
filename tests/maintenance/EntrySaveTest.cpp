#include "PlanRowSeed.h"
#include "ScreenFixture.h"
#include "ScriptedSapRfc.h"

#include "core/data/TableDataset.h"
#include "core/modules/TDM.h"
#include "core/modules/TDMdiag.h"
#include "core/modules/TDMsklad.h"
#include "core/services/forms/DesktopServicesOpener.h"
#include "maintenance/plan/forms/PlanTab.h"
#include "machines/forms/TfrmStroje.h"
#include "machines/mtbf/DowntimeFromMaintenance.h"
#include "maintenance/entry/EntrySetup.h"
#include "maintenance/entry/EntryState.h"
#include "maintenance/entry/followups/DiagnosticsOffer.h"
#include "maintenance/entry/forms/EntryMainPage.h"
#include "maintenance/entry/forms/TfrmZapisUdrzby.h"
#include "maintenance/entry/save/ConsumptionExport.h"
#include "maintenance/entry/save/EntrySave.h"
#include "maintenance/entry/save/MtbfDowntime.h"
#include "maintenance/entry/save/RecordIssue.h"
#include "maintenance/forms/TfrmUdrzby.h"
#include "shell/forms/WindowHost.h"
#include "stock/forms/TfrmSAPvydejka.h"
#include "ui/forms/DatasetGrid.h"
#include "ui/forms/FieldEditor.h"
#include "ui/forms/FieldForm.h"

#include <QAction>
#include <QCheckBox>
#include <QComboBox>
#include <QCoreApplication>
#include <QDialog>
#include <QLineEdit>
#include <QFile>
#include <QFileInfo>
#include <QPushButton>
#include <QSqlQuery>
#include <QTabWidget>

#include <optional>
#include <stdexcept>

using namespace Qt::StringLiterals;

namespace {

using maintenance::entry::EntrySetup;
using maintenance::entry::EntryState;
using maintenance::entry::RecordIssue;
using maintenance::entry::TfrmZapisUdrzby;

QDateTime at(int day, int hour = 0, int minute = 0)
{
    return QDateTime(QDate(2025, 1, day), QTime(hour, minute));
}

// Records the files the export opens.
class OpenerStub final : public core::services::DesktopOpener
{
public:
    explicit OpenerStub(QStringList &opened)
        : m_opened(opened)
    {
    }
    Result openFile(const QString &path) override
    {
        m_opened.append(path);
        return Result::Opened;
    }
    bool openUrl(const QUrl &) override { return false; }

private:
    QStringList &m_opened;
};

// Machine M1 with a stepped series of five levels K1-K5; plan row 7 is level
// 3 (K3), row 8 the next level-1 row. The clock says 3 January 2025 08:00.
class EntrySaveTest : public apptest::ScreenTest
{
protected:
    void SetUp() override
    {
        ScreenTest::SetUp();
        if (IsSkipped() || HasFatalFailure())
            return;
        if (count(u"Param"_s) == 0)
            db().exec(u"INSERT INTO Param (FormEditor) VALUES (?)"_s, {false});
        QVariantMap machine{{u"EvidCislo"_s, u"M1"_s}, {u"Nazev"_s, u"Lis"_s}};
        for (int k = 1; k <= 5; ++k) {
            machine.insert(u"NazevUdrzba%1"_s.arg(k), u"K%1"_s.arg(k));
            machine.insert(u"PCUdrzba%1"_s.arg(k), 10 * k);
            machine.insert(u"DatumUdrzba%1"_s.arg(k), QDateTime(QDate(2024, 12, k), QTime(0, 0)));
        }
        insertRow(u"Stroje"_s, machine);
        insertRow(u"Pracovnici"_s,
                  {{u"OsobniCislo"_s, 11},
                   {u"Prijmeni"_s, u"Novák"_s},
                   {u"Jmeno"_s, u"Jan"_s},
                   {u"KodProfs"_s, u"EL"_s}});
        planRow(7, u"K3"_s, 3, at(3));
        planRow(8, u"K1"_s, 1, at(20));
    }

    void planRow(int pc, const QString &kind, int level, const QDateTime &date,
                 QVariantMap more = {})
    {
        QVariantMap row{{u"Stupen"_s, level}, {u"DatumP"_s, date}, {u"ImplHodin"_s, 1.95}};
        row.insert(more);
        insertRow(u"Plan"_s, apptest::planRowSeed(u"M1"_s, kind, pc, row));
    }

    // The record set up for plan row pc, as the write-off leaves it; its state.
    EntryState setUpEntry(int pc = 7)
    {
        auto &dm = module<core::modules::TDM>();
        for (core::data::TableDataset *rows : {&dm.fftStroje, &dm.fftPlanDetail})
            rows->isActive() ? rows->refresh() : rows->open();
        EXPECT_TRUE(dm.fftStroje.locate(u"EvidCislo"_s, {u"M1"_s}));
        EXPECT_TRUE(dm.fftPlanDetail.locate(u"EvidCisloStroje;PC"_s, {u"M1"_s, pc}));
        auto &modules = *context->modules;
        EntrySetup(modules, prompt).run(EntryState::fromCurrentPlanRow(modules));
        return EntryState::fromCurrentPlanRow(modules);
    }
    // The entry form on the record set up for plan row pc.
    std::unique_ptr<TfrmZapisUdrzby> entry(int pc = 7)
    {
        EntryState state = setUpEntry(pc);
        return std::make_unique<TfrmZapisUdrzby>(*context, window->shell(), opener,
                                                 std::move(state), window.get());
    }

    core::data::TableDataset &record() { return module<core::modules::TDM>().fftUdrzbyAll; }
    void setRecord(const QVariantMap &values)
    {
        if (!record().isEditing())
            record().edit();
        for (auto it = values.cbegin(); it != values.cend(); ++it)
            record()[it.key()] = it.value();
        record().post();
    }
    void worker(double hours)
    {
        insertRow(u"UdrzbyProfs"_s,
                  {{u"IDstroje"_s, u"M1"_s},
                   {u"IDprof"_s, u"K3"_s},
                   {u"ProfPC"_s, 7},
                   {u"KodProfs"_s, u"EL"_s}});
        insertRow(u"UdrzbyPrac"_s,
                  {{u"IDstroje"_s, u"M1"_s},
                   {u"IDprof"_s, u"K3"_s},
                   {u"ProfPC"_s, 7},
                   {u"KodProfs"_s, u"EL"_s},
                   {u"OsobniCislo"_s, 11},
                   {u"Datum"_s, at(3)},
                   {u"Hodiny"_s, hours}});
    }
    void material()
    {
        insertRow(u"UdrzbyMat"_s,
                  {{u"IDstroje"_s, u"M1"_s},
                   {u"IDprof"_s, u"K3"_s},
                   {u"ProfPC"_s, 7},
                   {u"KodMat"_s, u"LOZ"_s},
                   {u"Mnozstvi"_s, 2.0},
                   {u"Sklad"_s, u"S1"_s}});
    }
    QVariant machineValue(const QString &field)
    {
        return db().scalar(u"SELECT %1 FROM Stroje WHERE EvidCislo = 'M1'"_s.arg(field));
    }
    // Record, machine and plan as before the save.
    void expectNothingWritten()
    {
        EXPECT_TRUE(db().scalar(u"SELECT Zapsal FROM Udrzby WHERE ProfPC = 7"_s).isNull());
        for (int k = 1; k <= 5; ++k)
            EXPECT_EQ(machineValue(u"PCUdrzba%1"_s.arg(k)).toInt(), 10 * k) << k;
        EXPECT_EQ(db().scalar(u"SELECT COUNT(*) FROM Plan WHERE PC = 7"_s).toInt(), 1);
    }

    // "Kartastroje1", "Plán údržeb" on M1's plan row pc, "Zapsat údržbu":
    // use runs on the entry form it shows.
    void writeOffFromPlanTab(int pc, const std::function<void(TfrmZapisUdrzby &)> &use)
    {
        QAction *item = window->menuAction(u"Kartastroje1"_s);
        ASSERT_TRUE(item && item->isEnabled());
        item->trigger();
        auto *r = qobject_cast<machines::TfrmStroje *>(
            window->windowHost().openRegister(u"TfrmStroje"_s));
        ASSERT_TRUE(r);
        machineRegister = r;
        auto &dm = module<core::modules::TDM>();
        ASSERT_TRUE(dm.fftStroje.locate(u"EvidCislo"_s, {u"M1"_s}));
        r->tabs()->setCurrentIndex(r->behaviour().indexOfTab(u"TabSheet6"_s));
        ASSERT_TRUE(dm.fftPlanDetail.locate(u"EvidCisloStroje;PC"_s, {u"M1"_s, pc}));
        auto *write = machines::PlanTab::of(*r)->findChild<QPushButton *>(u"btnZapsat"_s);
        ASSERT_TRUE(write && write->isEnabled());
        whenModalShows([&](QWidget &modal) {
            auto *form = qobject_cast<TfrmZapisUdrzby *>(&modal);
            ASSERT_TRUE(form);
            use(*form);
        });
        write->click();
    }

    core::services::DesktopServicesOpener opener;
    // The machine card the last write-off was started from.
    machines::TfrmStroje *machineRegister = nullptr;
};

// As a user meets it: "Kartastroje1", "Plán údržeb", "Zapsat údržbu", then
// "Uložit jako provedenou".
TEST_P(EntrySaveTest, APlanRowWrittenOffFromThePlanTabIsSavedAsPerformed)
{
    // The user's setting asks to print the saved record.
    db().exec(u"UPDATE UisParam SET TiskHotUdr = ?"_s, {1});
    QFile::remove(printFile);
    bool saved = false;
    writeOffFromPlanTab(7, [&](TfrmZapisUdrzby &entry) {
        TfrmZapisUdrzby *form = &entry;
        ASSERT_TRUE(form->okButton()->isEnabled());
        EXPECT_EQ(form->okButton()->text(), u"Uložit jako provedenou"_s);
        setRecord({{u"Datum"_s, at(3, 6)}, {u"Trvani"_s, 1.95}});
        prompt.clear();
        prompt.queueAnswer(core::Prompt::Answer::Yes);
        prompt.queueAnswer(core::Prompt::Answer::Yes);
        saved = form->BitBtn5Click();
    });
    ASSERT_TRUE(saved) << prompt.texts().join(u" | "_s).toStdString();
    EXPECT_TRUE(prompt.shown().first().text.startsWith(
        u"Chcete opravdu uložit tuto údržbu jako provedenou?"_s));
    EXPECT_TRUE(prompt.texts().contains(u"Chcete vytisknout provedenou údržbu?"_s))
        << prompt.texts().join(u" | "_s).toStdString();
    EXPECT_GT(QFileInfo(printFile).size(), 0) << "printed through the register's layout";
    // The register shows the new record among the performed ones.
    machines::TfrmStroje *r = machineRegister;
    auto &dm = module<core::modules::TDM>();
    EXPECT_EQ(r->tabs()->currentWidget()->objectName(), u"TabSheet4"_s);
    EXPECT_EQ(dm.fftUdrzby[u"ProfPC"_s].asInt(), 7);
    for (int k = 1; k <= 3; ++k) {
        EXPECT_EQ(machineValue(u"DatumUdrzba%1"_s.arg(k)).toDateTime(), at(3, 6)) << k;
        EXPECT_EQ(machineValue(u"PCUdrzba%1"_s.arg(k)).toInt(), 10 * k + 1) << k;
    }
    for (int k = 4; k <= 5; ++k) {
        EXPECT_EQ(machineValue(u"DatumUdrzba%1"_s.arg(k)).toDateTime(),
                  QDateTime(QDate(2024, 12, k), QTime(0, 0)));
        EXPECT_EQ(machineValue(u"PCUdrzba%1"_s.arg(k)).toInt(), 10 * k);
    }
    // From 3 December 00:00 to 3 January 06:00: 31.25 days.
    EXPECT_EQ(db().scalar(u"SELECT IntervalReal FROM Udrzby WHERE ProfPC = 7"_s).toInt(), 31);
    EXPECT_EQ(db().scalar(u"SELECT CisPracPri FROM Udrzby WHERE ProfPC = 7"_s).toString(),
              u"M1/K3/7"_s);
    EXPECT_FALSE(db().scalar(u"SELECT Zapsal FROM Udrzby WHERE ProfPC = 7"_s).isNull());
    EXPECT_EQ(count(u"Plan"_s), 1) << "the recorded row is gone, no replanning";
    EXPECT_TRUE(db().scalar(u"SELECT JeKzapisu FROM Plan WHERE PC = 8"_s).toBool());
}

// A repair written off from the plan tab and saved: its own repair row
// leaves the machine's repairs and its plan row goes with it, so the plan no
// longer shows the performed repair as planned.
TEST_P(EntrySaveTest, ASavedRepairLeavesThePlanWithItsRepairRow)
{
    planRow(3, u"OPR"_s, 0, at(3), {{u"TypUdr"_s, u"Oprava"_s}});
    insertRow(u"StrojeProf"_s,
              {{u"EvidCislostroje"_s, u"M1"_s},
               {u"IDstupneU"_s, u"OPR"_s},
               {u"TypUdr"_s, u"Oprava"_s},
               {u"RidU"_s, u"KAL"_s},
               {u"Interval"_s, 0},
               {u"PoslPC"_s, 2},
               {u"PocPlan"_s, 1}});
    bool saved = false;
    writeOffFromPlanTab(3, [&](TfrmZapisUdrzby &form) {
        setRecord({{u"Datum"_s, at(3, 6)}, {u"Trvani"_s, 1.0}, {u"TypOpr2"_s, u"X"_s}});
        prompt.clear();
        prompt.queueAnswer(core::Prompt::Answer::Yes);
        saved = form.BitBtn5Click();
    });
    ASSERT_TRUE(saved) << prompt.texts().join(u" | "_s).toStdString();
    EXPECT_EQ(db().scalar(u"SELECT COUNT(*) FROM StrojeProf WHERE IDstupneU = 'OPR'"_s).toInt(), 0);
    EXPECT_EQ(db().scalar(u"SELECT COUNT(*) FROM Plan WHERE DruhUdrzby = 'OPR'"_s).toInt(), 0)
        << "the performed repair is no longer planned";
    EXPECT_EQ(db().scalar(u"SELECT COUNT(*) FROM Udrzby WHERE DruhUdrzby = 'OPR' AND "
                          "Zapsal IS NOT NULL"_s)
                  .toInt(),
              1);
    EXPECT_EQ(count(u"Plan"_s), 2) << "the other rows stay";
}

// The checks refuse in their order with their texts, and nothing is written.
TEST_P(EntrySaveTest, TheChecksRefuseInOrderAndWriteNothing)
{
    struct Case
    {
        const char *what;
        std::function<void()> arrange;
        QString text;
    };
    const Case cases[] = {
        {"an empty start date comes first, whatever else is wrong",
         [this] {
             db().exec(u"UPDATE Param SET PovUkony = ?"_s, {true});
             setRecord({{u"Datum"_s, QVariant()}});
         },
         u"Začátek =  !!!"_s},
        {"a task without a value or a note",
         [this] {
             db().exec(u"UPDATE Param SET PovUkony = ?"_s, {true});
             insertRow(u"UkonyUdrzby"_s,
                       {{u"IDstroje"_s, u"M1"_s},
                        {u"IDprof"_s, u"K3"_s},
                        {u"ProfPC"_s, 7},
                        {u"KodUkon"_s, u"U1"_s},
                        {u"NazevUkon"_s, u"Kontrola"_s},
                        {u"Format"_s, u"Boolean"_s},
                        {u"hBool"_s, false}});
         },
         u"Vyplňte úkony!"_s},
        {"a required field",
         [this] {
             db().exec(u"UPDATE Param SET PovUdaje = ?"_s, {true});
             db().exec(u"INSERT INTO PovUdaje (%1, Field, Caption, DataType) VALUES "
                       "('Udrzby', 'TypOpr2', 'Typ 2', 'ShortString')"_s.arg(
                           db().dialect().identifier(u"Table"_s)));
         },
         u"Zadejte 'Typ 2' !"_s},
        {"an end before the start",
         [this] {
             setRecord({{u"Datum"_s, at(3)}, {u"DatKonec"_s, at(2)}});
         },
         u"Nelze!"_s},
        {"a worker longer than the record",
         [this] {
             setRecord({{u"Trvani"_s, 1.9}});
             worker(2.1);
         },
         u"Trvání údržby je kratší než práce některého z pracovníků!\n\rZkontrolujte a opravte."_s},
        {"2.0 hours on 1.95 pass: the confirmation, answered No",
         [this] {
             setRecord({{u"Trvani"_s, 1.95}});
             worker(2.0);
             prompt.queueAnswer(core::Prompt::Answer::No);
         },
         u"Chcete opravdu uložit tuto údržbu jako provedenou?"_s},
    };
    db().exec(u"UPDATE UisParam SET FixHotUdr = ?"_s, {false});
    for (const Case &c : cases) {
        SCOPED_TRACE(c.what);
        auto form = entry();
        c.arrange();
        prompt.clear();
        EXPECT_FALSE(form->BitBtn5Click());
        EXPECT_EQ(prompt.lastText(), c.text);
        expectNothingWritten();
        form.reset();
        for (const QString &table :
             {u"Udrzby"_s, u"UdrzbyPrac"_s, u"UdrzbyProfs"_s, u"UkonyUdrzby"_s, u"PovUdaje"_s})
            db().exec(u"DELETE FROM "_s + table);
        db().exec(u"UPDATE Param SET PovUkony = ?, PovUdaje = ?"_s, {false, false});
        db().exec(u"UPDATE Plan SET JeZapis = ?"_s, {false});
    }
    // A refused time shows its editor red.
    auto form = entry();
    setRecord({{u"Datum"_s, at(3)}, {u"DatKonec"_s, at(2)}});
    EXPECT_FALSE(form->BitBtn5Click());
    auto *fields = form->findChild<ui::forms::FieldForm *>();
    ASSERT_TRUE(fields && fields->editor(u"Trvani"_s));
    EXPECT_EQ(fields->editor(u"Trvani"_s)->palette().color(QPalette::Base), QColor(Qt::red));
}

// A step kept for one installation runs where the workstation names it.
TEST_P(EntrySaveTest, AnInstallationStepRunsOnlyWhereItsSettingNamesTheInstallation)
{
    planRow(9, u"OPR"_s, 0, at(3), {{u"TypUdr"_s, u"Oprava"_s}});
    db().exec(u"UPDATE Param SET AdrKod = ?"_s, {u"X1"_s});
    // The program's data modules read the workstation's settings.
    context->modules->context().registry = registry.get();
    for (const QString &named : {u"X2"_s, u"X1"_s}) {
        SCOPED_TRACE(named.toStdString());
        registry->setValue(u"EntrySaveS13Installation"_s, named);
        auto form = entry(9);
        prompt.clear();
        prompt.queueAnswer(core::Prompt::Answer::No);
        EXPECT_FALSE(form->BitBtn5Click());
        EXPECT_EQ(prompt.lastText() == u"Zadejte Typ2 opravy!"_s, named == u"X1"_s)
            << prompt.lastText().toStdString();
        form.reset();
        db().exec(u"DELETE FROM Udrzby"_s);
        db().exec(u"UPDATE Plan SET JeZapis = ?"_s, {false});
    }
}

// Where the installation keeps it, a personal repair without its end is
// left open (multi-day) and is not saved without a note.
TEST_P(EntrySaveTest, APersonalRepairWithoutItsEndStaysOpenAndNeedsItsNote)
{
    db().exec(u"UPDATE Param SET AdrKod = ?"_s, {u"X1"_s});
    context->modules->context().registry = registry.get();
    registry->setValue(u"EntrySaveS4Installation"_s, u"X1"_s);
    auto &dm = module<core::modules::TDM>();
    for (core::data::TableDataset *rows : {&dm.fftStroje, &dm.fftPlanDetail})
        rows->isActive() ? rows->refresh() : rows->open();
    ASSERT_TRUE(dm.fftStroje.locate(u"EvidCislo"_s, {u"M1"_s}));
    ASSERT_TRUE(dm.fftPlanDetail.locate(u"EvidCisloStroje;PC"_s, {u"M1"_s, 7}));
    auto &modules = *context->modules;
    maintenance::entry::EntryFlags flags;
    flags.personalRepair = true;
    EntrySetup(modules, prompt).run(EntryState::fromCurrentPlanRow(modules, flags));
    TfrmZapisUdrzby form(*context, window->shell(), opener,
                         EntryState::fromCurrentPlanRow(modules, flags), window.get());
    setRecord({{u"Datum"_s, at(3, 6)}, {u"Zacatek"_s, QTime(6, 0)}, {u"Konec"_s, QVariant()}});
    prompt.clear();
    EXPECT_FALSE(form.BitBtn5Click());
    EXPECT_EQ(prompt.lastText(), u"Není vyplněna Poznámka!\n\rZkontrolujte a opravte."_s);
    EXPECT_TRUE(db().scalar(u"SELECT JeNP FROM Udrzby WHERE ProfPC = 7"_s).toBool());
    EXPECT_TRUE(db().scalar(u"SELECT Zapsal FROM Udrzby WHERE ProfPC = 7"_s).isNull());
}

// Where late records take today, a plan row past its tolerance window (not a
// revision) is entered on today with its date locked, and its save needs the
// fourth repair type; a row within its window or a revision is not locked.
TEST_P(EntrySaveTest, ALateRowOfTheOverdueInstallationTakesTodayAndNeedsRepairType4)
{
    db().exec(u"UPDATE Param SET AdrKod = ?"_s, {u"X1"_s});
    context->modules->context().registry = registry.get();
    registry->setValue(u"EntrySaveS1Installation"_s, u"X1"_s);
    struct Case
    {
        int pc;
        QDateTime planned;
        int tolerance; // To
        QString repairType1;
        bool locked;
    };
    // Today is 3 January.
    const Case cases[] = {
        {11, at(1), 1, {}, true}, {12, at(1), 2, {}, false}, {13, at(1), 1, u"Rev"_s, false}};
    for (const Case &c : cases) {
        SCOPED_TRACE(c.pc);
        planRow(c.pc, u"K1"_s, 0, c.planned,
                {{u"To"_s, c.tolerance}, {u"TypOpr1"_s, c.repairType1}, {u"TypUdr"_s, u"X"_s}});
        auto form = entry(c.pc);
        auto *day = form->findChild<ui::forms::FieldEditor *>(u"Datum"_s);
        if (!day)
            for (auto *editor : form->findChildren<ui::forms::FieldEditor *>())
                if (editor->field().name() == u"Datum"_s && &editor->field().dataset() == &record())
                    day = editor;
        ASSERT_TRUE(day);
        EXPECT_EQ(!day->isEnabled(), c.locked);
        EXPECT_EQ(record()[u"Datum"_s].asDateTime().date(),
                  c.locked ? QDate(2025, 1, 3) : c.planned.date());
        if (c.locked) {
            setRecord({{u"Trvani"_s, 1.0}});
            prompt.clear();
            EXPECT_FALSE(form->BitBtn5Click());
            EXPECT_EQ(prompt.lastText(), u"Není vyplněn Typ opravy 4 !"_s);
        }
        form.reset();
    }
}

// Where the installation asks for it, saving a planned record of a machine
// with an open mechanical report first shows its approved, urgent or safety
// reports in the failure-report list, then saves.
TEST_P(EntrySaveTest, ThePlannedRecordOfAMachineWithApprovedReportsShowsThemFirst)
{
    db().exec(u"UPDATE Param SET AdrKod = ?"_s, {u"X1"_s});
    context->modules->context().registry = registry.get();
    registry->setValue(u"EntrySaveVennorInstallation"_s, u"X1"_s);
    for (const auto &[type, analysis] :
         {std::pair{u"Mechan."_s, u"SCHVÁL."_s}, std::pair{u"Elektro"_s, u"URGENT"_s},
          std::pair{u"Mechan."_s, u"JINÉ"_s}})
        insertRow(u"Hlaseni"_s,
                  {{u"EvidCislo"_s, u"M1"_s},
                   {u"TypHlas"_s, type},
                   {u"RozbTyp2"_s, analysis},
                   {u"Vyrizeno"_s, false},
                   {u"Kdy"_s, at(2)}});
    auto form = entry();
    setRecord({{u"Datum"_s, at(3, 6)}, {u"Trvani"_s, 1.95}});
    prompt.clear();
    prompt.queueAnswer(core::Prompt::Answer::Yes);
    int listed = -1;
    bool withOk = true;
    whenModalShows([&](QWidget &modal) {
        EXPECT_EQ(modal.objectName(), u"TfrmHlaseni"_s);
        listed = module<core::modules::TDMdiag>().fftHlaseniAll.recordCount();
        auto *ok = modal.findChild<QPushButton *>(u"btnOK"_s);
        withOk = ok && ok->isVisible();
        qobject_cast<QDialog *>(&modal)->reject();
    });
    EXPECT_TRUE(form->BitBtn5Click()) << prompt.texts().join(u" | "_s).toStdString();
    EXPECT_EQ(listed, 2) << "the approved and the urgent one";
    EXPECT_FALSE(withOk);
    ASSERT_FALSE(prompt.shown().isEmpty());
    EXPECT_EQ(prompt.shown().first().text,
              u"Existuje nevyřízené schválené hlášení na tento stroj\r\nPočet hlášení: 2"_s);
    EXPECT_FALSE(db().scalar(u"SELECT Zapsal FROM Udrzby WHERE ProfPC = 7"_s).isNull());
}

// Where the installation moves tools, a repaired tool moves to "Po oprave"
// once the record is saved; the code list gets the kind the first time.
TEST_P(EntrySaveTest, ASavedRepairOfAToolMovesItAfterTheRepair)
{
    db().exec(u"UPDATE Param SET AdrKod = ?"_s, {u"X1"_s});
    context->modules->context().registry = registry.get();
    registry->setValue(u"EntrySaveS23Installation"_s, u"X1"_s);
    planRow(9, u"OPR"_s, 0, at(3),
            {{u"TypUdr"_s, u"Oprava"_s}, {u"RidU"_s, u"DG"_s}, {u"PorPoh"_s, 5}});
    db().exec(u"UPDATE Stroje SET Stav = ?, DatCasPoh = ?"_s, {u"Oprava"_s, at(3, 6)});
    auto form = entry(9);
    setRecord({{u"Datum"_s, at(3, 6)},
               {u"Trvani"_s, 1.0},
               {u"TypOpr2"_s, u"X"_s},
               {u"StavDg"_s, 1234.0}});
    prompt.clear();
    prompt.queueAnswer(core::Prompt::Answer::Yes);
    ASSERT_TRUE(form->BitBtn5Click()) << prompt.texts().join(u" | "_s).toStdString();
    EXPECT_EQ(db().scalar(u"SELECT KodStav FROM CisDrPnastr WHERE Stav = ?"_s, {u"Po oprave"_s})
                  .toString(),
              u"POPK"_s);
    QSqlQuery moved = db().exec(
        u"SELECT Stav, KodStav, StavDg, MinStav, Trvani, PorPoh FROM PohNastr WHERE EvidCislo = ?"_s,
        {u"M1"_s});
    ASSERT_TRUE(moved.next());
    EXPECT_EQ(moved.value(0).toString(), u"Po oprave"_s);
    EXPECT_EQ(moved.value(1).toString(), u"POPK"_s);
    EXPECT_DOUBLE_EQ(moved.value(2).toDouble(), 1234.0);
    EXPECT_EQ(moved.value(3).toString(), u"Oprava"_s);
    EXPECT_DOUBLE_EQ(moved.value(4).toDouble(), 2.0) << "hours since 06:00";
    EXPECT_EQ(machineValue(u"Stav"_s).toString(), u"Po oprave"_s);
    EXPECT_EQ(machineValue(u"PorPohybu"_s), moved.value(5));
}

// A diagnostics repair offers the due preventive level: the planned G1 row
// is recorded with the repair and leaves the plan, or, without one, level 1
// is planned and recorded at once. No writes nothing.
TEST_P(EntrySaveTest, ADiagnosticsRepairRecordsTheDuePreventiveLevelWithIt)
{
    struct Case
    {
        const char *name;
        bool planned;
        core::Prompt::Answer answer;
    };
    for (const Case &c : {Case{"planned, Yes", true, core::Prompt::Answer::Yes},
                          Case{"planned, No", true, core::Prompt::Answer::No},
                          Case{"unplanned, Yes", false, core::Prompt::Answer::Yes}}) {
        SCOPED_TRACE(c.name);
        db().exec(u"DELETE FROM Plan WHERE PC IN (4, 9)"_s);
        db().exec(u"DELETE FROM Udrzby"_s);
        db().exec(u"UPDATE Stroje SET UdrDg1 = ?, PoslPCdg1 = 3, PocPla1 = 1, DatDg1 = NULL,"
                  " PoslDg1 = 0"_s,
                  {u"G1K"_s});
        planRow(9, u"OPR"_s, 0, at(3), {{u"TypUdr"_s, u"Oprava"_s}, {u"RidU"_s, u"DG"_s}});
        if (c.planned)
            planRow(4, u"G1K"_s, 1, at(10), {{u"RidU"_s, u"DG"_s}, {u"PlanStavDg"_s, 500.0}});
        auto form = entry(9);
        setRecord({{u"Datum"_s, at(3, 6)}, {u"Trvani"_s, 1.0}, {u"StavDg"_s, 480.0}});
        prompt.clear();
        prompt.queueAnswer(core::Prompt::Answer::Yes);
        prompt.queueAnswer(c.answer);
        ASSERT_TRUE(form->BitBtn5Click()) << prompt.texts().join(u" | "_s).toStdString();
        EXPECT_TRUE(prompt.texts().contains(
            c.planned ? u"V plánu je zařazena údržba dle diagnostiky G1:\n\rDruh údržby: G1K"
                        u"\n\rDatum: 10.01.2025\n\rStav Dg: 500\n\rChcete zapsat zároveň s "
                        u"opravou provedení této preventivní G1 údržby?"_s
                      : u"V plánu není zařazena údržba dle diagnostiky G1:\n\rChcete zaplánovat "
                        u"a zapsat zároveň s opravou provedení preventivní G1 údržby?"_s))
            << prompt.texts().join(u" | "_s).toStdString();
        const bool written = c.answer == core::Prompt::Answer::Yes;
        QSqlQuery offered = db().exec(
            u"SELECT ProfPC, JeSprazeno, SprazenoS, SprazenoSpc, Datum, StavDg, DatumPlan "
            "FROM Udrzby WHERE DruhUdrzby = ?"_s,
            {u"G1K"_s});
        ASSERT_EQ(offered.next(), written);
        EXPECT_EQ(db().scalar(u"SELECT COUNT(*) FROM Plan WHERE PC = 4"_s).toInt(),
                  c.planned && !written ? 1 : 0);
        EXPECT_EQ(machineValue(u"PocPla1"_s).toInt(), c.planned && written ? 0 : 1)
            << "an unplanned level leaves the planned count";
        EXPECT_EQ(machineValue(u"PoslPCdg1"_s).toInt(), written ? 4 : 3);
        if (!written)
            continue;
        EXPECT_EQ(offered.value(0).toInt(), 4);
        EXPECT_TRUE(offered.value(1).toBool());
        EXPECT_EQ(offered.value(2).toString(), u"OPR"_s);
        EXPECT_EQ(offered.value(3).toInt(), 9);
        EXPECT_EQ(offered.value(4).toDateTime(), at(3, 6));
        EXPECT_DOUBLE_EQ(offered.value(5).toDouble(), 480.0);
        EXPECT_EQ(offered.value(6).toDateTime(), c.planned ? at(10) : at(3));
        EXPECT_EQ(machineValue(u"DatDg1"_s).toDateTime(), at(3, 6));
        EXPECT_DOUBLE_EQ(machineValue(u"PoslDg1"_s).toDouble(), 480.0);
        EXPECT_EQ(record()[u"DruhUdrzby"_s].asString(), u"OPR"_s) << "the repair stays current";
    }
}

// The offered record, the plan row's removal and the machine's levels go
// together or not at all.
TEST_P(EntrySaveTest, AFailedPreventiveRecordLeavesPlanAndMachineAsTheyWere)
{
    db().exec(u"UPDATE Stroje SET UdrDg1 = ?, PoslPCdg1 = 3, PocPla1 = 1"_s, {u"G1K"_s});
    planRow(9, u"OPR"_s, 0, at(3), {{u"TypUdr"_s, u"Oprava"_s}, {u"RidU"_s, u"DG"_s}});
    planRow(4, u"G1K"_s, 1, at(10), {{u"RidU"_s, u"DG"_s}});
    auto form = entry(9);
    maintenance::entry::DiagnosticsOffer offer(*context->modules, prompt);
    offer.setBeforeCommit([] { throw std::runtime_error("injected"); });
    prompt.clear();
    prompt.queueAnswer(core::Prompt::Answer::Yes);
    EXPECT_THROW(offer.offer(maintenance::entry::DiagnosticsOffer::Family::G1), std::runtime_error);
    EXPECT_EQ(
        db().scalar(u"SELECT COUNT(*) FROM Udrzby WHERE DruhUdrzby = ?"_s, {u"G1K"_s}).toInt(), 0);
    EXPECT_EQ(db().scalar(u"SELECT COUNT(*) FROM Plan WHERE PC = 4"_s).toInt(), 1);
    EXPECT_EQ(machineValue(u"PocPla1"_s).toInt(), 1);
    EXPECT_EQ(machineValue(u"PoslPCdg1"_s).toInt(), 3);
}

// A failure at any step of the transaction leaves record, machine and plan
// as they were; the save runs as the entry's OK runs it, without the form.
TEST_P(EntrySaveTest, AFailureBeforeTheCommitRollsEverythingBack)
{
    using Step = maintenance::entry::EntrySave::Step;
    const auto saveFailingAt = [&](std::optional<Step> failing) {
        const EntryState state = setUpEntry();
        maintenance::entry::EntrySave save(*context->modules, prompt, nullptr);
        save.setStepHook([failing](Step current) {
            if (current == failing)
                throw std::runtime_error("injected");
        });
        prompt.clear();
        prompt.queueAnswer(core::Prompt::Answer::Yes);
        return save.run(state);
    };
    for (const Step step :
         {Step::LoginMark, Step::Issue, Step::Header, Step::Series, Step::PlanRow, Step::Commit}) {
        SCOPED_TRACE(int(step));
        EXPECT_FALSE(saveFailingAt(step));
        EXPECT_TRUE(prompt.texts().contains(u"Chyba zápisu údržby!"_s));
        EXPECT_EQ(prompt.lastText(), u"injected"_s);
        expectNothingWritten();
        record().cancel();
        db().exec(u"DELETE FROM Udrzby"_s);
        db().exec(u"UPDATE Plan SET JeZapis = ?"_s, {false});
    }
    // A further series that is not there.
    db().exec(u"UPDATE Plan SET RadaStup = 4 WHERE PC = 7"_s);
    EXPECT_FALSE(saveFailingAt(std::nullopt));
    EXPECT_EQ(prompt.lastText(), u"Řada další stup.údržby nenalezena!"_s);
    expectNothingWritten();
    record().cancel();
    db().exec(u"DELETE FROM Udrzby"_s);
    // Unhindered, the same save writes the record off the plan.
    db().exec(u"UPDATE Plan SET RadaStup = 0 WHERE PC = 7"_s);
    EXPECT_TRUE(saveFailingAt(std::nullopt)) << prompt.texts().join(u" | "_s).toStdString();
    EXPECT_FALSE(db().scalar(u"SELECT Zapsal FROM Udrzby WHERE ProfPC = 7"_s).isNull());
    EXPECT_EQ(db().scalar(u"SELECT COUNT(*) FROM Plan WHERE PC = 7"_s).toInt(), 0);
}

// The entry form hands its step hook to the save it runs.
TEST_P(EntrySaveTest, TheEntryFormsSaveTakesTheStepHook)
{
    auto form = entry();
    int reached = 0;
    form->setSaveStepHook([&reached](int step) {
        reached = step;
        if (step == maintenance::entry::EntrySave::Step::Header)
            throw std::runtime_error("injected");
    });
    prompt.clear();
    prompt.queueAnswer(core::Prompt::Answer::Yes);
    EXPECT_FALSE(form->BitBtn5Click());
    EXPECT_EQ(reached, int(maintenance::entry::EntrySave::Step::Header));
    EXPECT_EQ(prompt.lastText(), u"injected"_s);
    expectNothingWritten();
}

// The material leaves its store within the save; during a stock-taking the
// save stops before anything is written.
TEST_P(EntrySaveTest, TheMaterialIsIssuedInTheSaveAndNotDuringAStockTaking)
{
    db().exec(u"UPDATE Param SET AutoVydej = ?, CisSkladDokl = 100, ImplDruhPohybu = 'V1'"_s,
              {true});
    insertRow(u"DruhyPoh"_s, {{u"Zn"_s, u"V"_s}, {u"DrP"_s, u"V1"_s}});
    insertRow(u"CisSklad"_s, {{u"Cislo"_s, u"S1"_s}, {u"Nazev"_s, u"Hlavní"_s}});
    insertRow(u"MatCis"_s,
              {{u"KodMat"_s, u"LOZ"_s}, {u"NazevMat"_s, u"Ložisko"_s}, {u"Mnozstvi"_s, 5.0}});
    insertRow(u"SkladStav"_s,
              {{u"KodMat"_s, u"LOZ"_s}, {u"CisSklad"_s, u"S1"_s}, {u"Mnozstvi"_s, 5.0}});
    db().exec(u"UPDATE Param SET JeInventura = ?"_s, {true});
    {
        auto form = entry();
        material();
        prompt.clear();
        prompt.queueAnswer(core::Prompt::Answer::Yes);
        EXPECT_FALSE(form->BitBtn5Click());
        EXPECT_EQ(prompt.lastText(), u"Probíhá inventura. Nelze!"_s);
        expectNothingWritten();
        EXPECT_EQ(count(u"SklDokH"_s), 0);
    }
    db().exec(u"UPDATE Param SET JeInventura = ?"_s, {false});
    db().exec(u"UPDATE Plan SET JeZapis = ?"_s, {false});
    db().exec(u"DELETE FROM Udrzby"_s);
    auto form = entry();
    material();
    prompt.clear();
    prompt.queueAnswer(core::Prompt::Answer::Yes);
    ASSERT_TRUE(form->BitBtn5Click()) << prompt.texts().join(u" | "_s).toStdString();
    const qint64 number =
        db().scalar(u"SELECT SklDokl FROM Udrzby WHERE ProfPC = 7"_s).toLongLong();
    EXPECT_EQ(number, 100) << prompt.texts().join(u" | "_s).toStdString();
    EXPECT_EQ(db().scalar(u"SELECT CisVyd FROM UdrzbyMat WHERE ProfPC = 7"_s).toLongLong(), number);
    EXPECT_DOUBLE_EQ(
        db().scalar(u"SELECT Mnozstvi FROM SkladStav WHERE CisSklad = 'S1'"_s).toDouble(), 3.0);
    EXPECT_FALSE(db().scalar(u"SELECT Zapsal FROM SklDokH WHERE CDokl = ?"_s, {number}).isNull());

    // The consumption of the saved record goes to a workbook that opens.
    QStringList opened;
    OpenerStub files(opened);
    const QString path = folder.filePath(u"spotreba.xlsx"_s);
    QString proposed;
    maintenance::entry::ConsumptionExport(*context->modules, prompt, files,
                                          [&](const QString &name) {
                                              proposed = name;
                                              return path;
                                          })
        .ExportSpotrebyXls();
    EXPECT_TRUE(proposed.startsWith(u"Exp"_s) && proposed.endsWith(u".xlsx"_s));
    EXPECT_EQ(opened, QStringList{path});
    EXPECT_TRUE(QFileInfo::exists(path));
    EXPECT_TRUE(db().scalar(u"SELECT JeExpSpotreba FROM Udrzby WHERE ProfPC = 7"_s).toBool());
}

// Material of a record that stays in the store is said at the save: the
// automatic issue is off on a new plant, or it has no movement kind. The
// register then shows the record's material on its "Materiál" tab.
TEST_P(EntrySaveTest, MaterialLeftInTheStoreIsSaidAtTheSaveAndShownInTheRegister)
{
    {
        db().exec(u"UPDATE Param SET AutoVydej = ?, ImplDruhPohybu = NULL"_s, {true});
        auto form = entry();
        material();
        prompt.clear();
        prompt.queueAnswer(core::Prompt::Answer::Yes);
        EXPECT_FALSE(form->BitBtn5Click());
        EXPECT_EQ(prompt.lastText(), RecordIssue::noMovementKindText());
        expectNothingWritten();
    }
    db().exec(u"UPDATE Param SET AutoVydej = ?"_s, {false});
    db().exec(u"UPDATE Plan SET JeZapis = ?"_s, {false});
    db().exec(u"DELETE FROM Udrzby"_s);
    db().exec(u"DELETE FROM UdrzbyMat"_s);
    {
        auto form = entry();
        material();
        prompt.clear();
        prompt.queueAnswer(core::Prompt::Answer::Yes);
        ASSERT_TRUE(form->BitBtn5Click()) << prompt.texts().join(u" | "_s).toStdString();
        EXPECT_TRUE(prompt.texts().contains(RecordIssue::notIssuedText()))
            << prompt.texts().join(u" | "_s).toStdString();
    }
    EXPECT_FALSE(db().scalar(u"SELECT Zapsal FROM Udrzby WHERE ProfPC = 7"_s).isNull());
    EXPECT_EQ(count(u"SklDokH"_s), 0);

    QAction *item = window->menuAction(u"PrUdrzby"_s);
    ASSERT_TRUE(item && item->isEnabled());
    item->trigger();
    auto *r =
        qobject_cast<maintenance::TfrmUdrzby *>(window->windowHost().openRegister(u"TfrmUdrzby"_s));
    ASSERT_TRUE(r);
    ASSERT_TRUE(module<core::modules::TDM>().fftUdrzbyAll.locate(u"ProfPC"_s, {7}));
    r->showTab(u"TabDetail"_s);
    QTabWidget *tabs = r->detailTabs();
    QWidget *sheet = tabs->findChild<QWidget *>(u"TabSheet3"_s);
    ASSERT_TRUE(sheet);
    const int at = tabs->indexOf(sheet);
    EXPECT_TRUE(tabs->isTabEnabled(at));
    tabs->setCurrentIndex(at);
    auto *grid = qobject_cast<ui::forms::DatasetGrid *>(sheet);
    ASSERT_TRUE(grid);
    ASSERT_EQ(grid->model()->rowCount(), 1);
    EXPECT_EQ(grid->model()->index(0, grid->columnOf(u"KodMat"_s)).data().toString(), u"LOZ"_s);
    EXPECT_EQ(grid->model()->headerData(grid->columnOf(u"KodMat"_s), Qt::Horizontal).toString(),
              u"Kód materiálu"_s);
    // Its documents, external invoices and tasks are listed to look at too.
    for (const QString &tab : {u"TabSheet8"_s, u"TabSheet9"_s, u"TabSheet13"_s}) {
        QWidget *list = tabs->findChild<QWidget *>(tab);
        ASSERT_TRUE(qobject_cast<ui::forms::DatasetGrid *>(list)) << tab.toStdString();
        EXPECT_TRUE(tabs->isTabEnabled(tabs->indexOf(list))) << tab.toStdString();
    }
    r->close();
}

// On a database whose stock settings the user made on the parameters'
// "Sklad" page, the save issues the material by the kind chosen there.
TEST_P(EntrySaveTest, TheSaveIssuesByTheKindChosenInTheParameters)
{
    for (const QString &kind : {u"V1"_s, u"V2"_s})
        insertRow(u"DruhyPoh"_s, {{u"Zn"_s, u"V"_s}, {u"DrP"_s, kind}});
    insertRow(u"CisSklad"_s, {{u"Cislo"_s, u"S1"_s}, {u"Nazev"_s, u"Hlavní"_s}});
    insertRow(u"MatCis"_s,
              {{u"KodMat"_s, u"LOZ"_s}, {u"NazevMat"_s, u"Ložisko"_s}, {u"Mnozstvi"_s, 5.0}});
    insertRow(u"SkladStav"_s,
              {{u"KodMat"_s, u"LOZ"_s}, {u"CisSklad"_s, u"S1"_s}, {u"Mnozstvi"_s, 5.0}});
    openFromMenu(u"Parametry2"_s, [&](QWidget &screen) {
        auto *automatic = screen.findChild<ui::forms::FieldEditor *>(u"AutoVydej"_s);
        ASSERT_TRUE(automatic);
        qobject_cast<QCheckBox *>(automatic->editor())->click();
        auto *picker = screen.findChild<QPushButton *>(u"ImplDruhPohybuPicker"_s);
        ASSERT_TRUE(picker && picker->isEnabled());
        whenModalShows([&](QWidget &kinds) {
            ASSERT_TRUE(module<core::modules::TDMsklad>().fftDruhyPoh.locate(u"DrP"_s, {u"V2"_s}));
            static_cast<QDialog &>(kinds).accept();
        });
        picker->click();
        static_cast<QDialog &>(screen).accept();
    });
    auto form = entry();
    material();
    prompt.clear();
    prompt.queueAnswer(core::Prompt::Answer::Yes);
    ASSERT_TRUE(form->BitBtn5Click()) << prompt.texts().join(u" | "_s).toStdString();
    const qint64 number =
        db().scalar(u"SELECT SklDokl FROM Udrzby WHERE ProfPC = 7"_s).toLongLong();
    EXPECT_EQ(db().scalar(u"SELECT DrP FROM SklDokH WHERE CDokl = ?"_s, {number}).toString(),
              u"V2"_s)
        << prompt.texts().join(u" | "_s).toStdString();
    EXPECT_DOUBLE_EQ(
        db().scalar(u"SELECT Mnozstvi FROM SkladStav WHERE CisSklad = 'S1'"_s).toDouble(), 3.0);
}

// Two rows of one material leave as one line of their sum; a failure after
// the issue takes the document and its number back with the record.
TEST_P(EntrySaveTest, TheIssueSumsAMaterialAndGoesWithTheSavesRollback)
{
    using Step = maintenance::entry::EntrySave::Step;
    db().exec(u"UPDATE Param SET AutoVydej = ?, CisSkladDokl = 100, ImplDruhPohybu = 'V1'"_s,
              {true});
    insertRow(u"DruhyPoh"_s, {{u"Zn"_s, u"V"_s}, {u"DrP"_s, u"V1"_s}});
    insertRow(u"CisSklad"_s, {{u"Cislo"_s, u"S1"_s}, {u"Nazev"_s, u"Hlavní"_s}});
    insertRow(u"MatCis"_s,
              {{u"KodMat"_s, u"LOZ"_s}, {u"NazevMat"_s, u"Ložisko"_s}, {u"Mnozstvi"_s, 9.0}});
    insertRow(u"SkladStav"_s,
              {{u"KodMat"_s, u"LOZ"_s}, {u"CisSklad"_s, u"S1"_s}, {u"Mnozstvi"_s, 9.0}});
    for (const bool fail : {true, false}) {
        SCOPED_TRACE(fail);
        auto form = entry();
        material();
        insertRow(u"UdrzbyMat"_s,
                  {{u"IDstroje"_s, u"M1"_s},
                   {u"IDprof"_s, u"K3"_s},
                   {u"ProfPC"_s, 7},
                   {u"KodMat"_s, u"LOZ"_s},
                   {u"Mnozstvi"_s, 3.0},
                   {u"Sklad"_s, u"S1"_s},
                   {u"KodModul"_s, u"MOD2"_s}});
        form->setSaveStepHook([fail](int step) {
            if (fail && step == Step::Header)
                throw std::runtime_error("injected");
        });
        prompt.clear();
        prompt.queueAnswer(core::Prompt::Answer::Yes);
        EXPECT_EQ(form->BitBtn5Click(), !fail) << prompt.texts().join(u" | "_s).toStdString();
        if (fail) {
            expectNothingWritten();
            EXPECT_EQ(count(u"SklDokH"_s), 0);
            EXPECT_EQ(db().scalar(u"SELECT CisSkladDokl FROM Param"_s).toInt(), 100);
            EXPECT_DOUBLE_EQ(db().scalar(u"SELECT Mnozstvi FROM SkladStav"_s).toDouble(), 9.0);
            form.reset();
            db().exec(u"DELETE FROM UdrzbyMat"_s);
            db().exec(u"DELETE FROM Udrzby"_s);
            db().exec(u"UPDATE Plan SET JeZapis = ?"_s, {false});
        }
    }
    EXPECT_EQ(db().scalar(u"SELECT COUNT(*) FROM SklDokR WHERE CDokl = 100"_s).toInt(), 1);
    EXPECT_DOUBLE_EQ(db().scalar(u"SELECT Vydej FROM SklDokR WHERE CDokl = 100"_s).toDouble(), 5.0);
    EXPECT_DOUBLE_EQ(db().scalar(u"SELECT Mnozstvi FROM SkladStav"_s).toDouble(), 4.0);
    EXPECT_EQ(db().scalar(u"SELECT COUNT(*) FROM UdrzbyMat WHERE CisVyd = 100"_s).toInt(), 2);
}

// A downtime over two midnights gives one row a day; saving it again writes
// none; without a type the journal refuses and the record stays.
TEST_P(EntrySaveTest, TheDowntimeGoesIntoTheJournalOneRowADay)
{
    insertRow(u"CisProstoj"_s,
              {{u"Typ"_s, u"P"_s}, {u"Nazev"_s, u"Porucha"_s}, {u"JePorucha"_s, true}});
    auto form = entry();
    setRecord({{u"TypProstoje"_s, u"P"_s},
               {u"Prostoj"_s, 28.0},
               {u"DatZacatekP"_s, at(1)},
               {u"ZacatekP"_s, QTime(22, 0)},
               {u"DatKonecP"_s, at(3)},
               {u"KonecP"_s, QTime(2, 0)}});
    form->mainPage()->mtbfBox()->setChecked(true);
    prompt.clear();
    prompt.queueAnswer(core::Prompt::Answer::Yes);
    ASSERT_TRUE(form->BitBtn5Click()) << prompt.texts().join(u" | "_s).toStdString();
    EXPECT_EQ(db().scalar(u"SELECT COUNT(*) FROM StrSledPro WHERE EvidCisStroje = 'M1'"_s).toInt(),
              3);
    EXPECT_EQ(db().scalar(u"SELECT CasProstDo FROM StrSledPro WHERE VyrDat = ?"_s, {at(3).date()})
                  .toTime(),
              QTime(2, 0));
    auto &modules = *context->modules;
    EXPECT_EQ(maintenance::entry::MtbfDowntime(modules, prompt).ZapisProstojeMTBF(), 0);
    db().exec(u"DELETE FROM StrSledPro"_s);
    setRecord({{u"TypProstoje"_s, QVariant()}});
    prompt.clear();
    EXPECT_EQ(maintenance::entry::MtbfDowntime(modules, prompt).ZapisProstojeMTBF(), 0);
    EXPECT_EQ(prompt.lastText(), u"Chyba zápisu do MTBF! Zápis proveďte ručně"_s);
    // No material: nothing to export.
    QStringList opened;
    OpenerStub files(opened);
    maintenance::entry::ConsumptionExport(modules, prompt, files, [](const QString &) {
        return QString();
    }).ExportSpotrebyXls();
    EXPECT_EQ(prompt.lastText(), u"Žádné položky spotřeby pro export!"_s);
    EXPECT_TRUE(opened.isEmpty());
    EXPECT_FALSE(db().scalar(u"SELECT Zapsal FROM Udrzby WHERE ProfPC = 7"_s).isNull());
}

// "naplnit do MTBF" follows the kind's downtime type, then its first repair
// type's own downtime type; the user cannot change it. A failure's downtime
// reaches the journal with nobody ticking anything.
TEST_P(EntrySaveTest, TheKindsDowntimeTypeDecidesWhetherTheDowntimeGoesToMtbf)
{
    insertRow(u"CisProstoj"_s,
              {{u"Typ"_s, u"P"_s}, {u"Nazev"_s, u"Porucha"_s}, {u"JePorucha"_s, true}});
    insertRow(u"CisProstoj"_s,
              {{u"Typ"_s, u"Q"_s}, {u"Nazev"_s, u"Seřízení"_s}, {u"JePorucha"_s, false}});
    insertRow(u"TypOpr1"_s,
              {{u"Typ1"_s, u"N"_s}, {u"TypProstoje"_s, u"P"_s}, {u"NaplnitMTBF"_s, true}});
    insertRow(u"TypOpr1"_s,
              {{u"Typ1"_s, u"V"_s}, {u"TypProstoje"_s, u"Q"_s}, {u"NaplnitMTBF"_s, false}});
    insertRow(u"TypOpr1"_s, {{u"Typ1"_s, u"E"_s}, {u"NaplnitMTBF"_s, false}});
    insertRow(u"StupneUdrzby"_s, {{u"Nazev"_s, u"K3"_s}, {u"Interval"_s, 30}});
    struct Case
    {
        const char *what;
        QVariant downtimeType;
        QVariant repairType;
        bool mtbf;
    };
    const Case cases[] = {
        {"a failure", u"P"_s, QVariant(), true},
        {"no failure", u"Q"_s, QVariant(), false},
        {"the repair type's failure", u"Q"_s, u"N"_s, true},
        {"the repair type's other type", u"P"_s, u"V"_s, false},
        {"a repair type without a downtime type leaves the kind's", u"P"_s, u"E"_s, true},
        // Last: its record is not saved.
        {"neither", QVariant(), QVariant(), false},
    };
    for (const Case &c : cases) {
        SCOPED_TRACE(c.what);
        db().exec(u"UPDATE StupneUdrzby SET TypProstoje = ?, TypOpr1 = ?, Prostoj = ?"_s,
                  {c.downtimeType, c.repairType, 2.0});
        auto form = entry();
        form->show();
        QCoreApplication::processEvents();
        EXPECT_EQ(form->mainPage()->mtbfBox()->isChecked(), c.mtbf);
        EXPECT_FALSE(form->mainPage()->mtbfBox()->isEnabled());
        // A downtime needs its type to be saved at all.
        if (c.downtimeType.isNull())
            continue;
        setRecord({{u"DatZacatekP"_s, at(3)},
                   {u"ZacatekP"_s, QTime(6, 0)},
                   {u"DatKonecP"_s, at(3)},
                   {u"KonecP"_s, QTime(8, 0)}});
        prompt.clear();
        prompt.queueAnswer(core::Prompt::Answer::Yes);
        ASSERT_TRUE(form->BitBtn5Click()) << prompt.texts().join(u" | "_s).toStdString();
        EXPECT_EQ(
            db().scalar(u"SELECT COUNT(*) FROM StrSledPro WHERE EvidCisStroje = 'M1'"_s).toInt(),
            c.mtbf ? 1 : 0);
        form.reset();
        for (const QString &table : {u"StrSledPro"_s, u"UdrzbyMat"_s, u"UkonyUdrzby"_s})
            db().exec(u"DELETE FROM %1"_s.arg(table));
        db().exec(u"DELETE FROM Udrzby"_s);
        db().exec(u"DELETE FROM Plan WHERE PC = 7"_s);
        planRow(7, u"K3"_s, 3, at(3));
    }
}

// A kind of the group "PODSTROJ" is written for the machines below too.
TEST_P(EntrySaveTest, APodstrojKindIsWrittenForChildrenAndGrandchildren)
{
    insertRow(u"StupneUdrzby"_s,
              {{u"Nazev"_s, u"K3"_s}, {u"Interval"_s, 30}, {u"SkMod"_s, u"Podstroj"_s}});
    const int top = db().scalar(u"SELECT ID FROM Stroje WHERE EvidCislo = 'M1'"_s).toInt();
    insertRow(u"Stroje"_s,
              {{u"EvidCislo"_s, u"C1"_s}, {u"Nazev"_s, u"Dítě"_s}, {u"ParentID"_s, top}});
    const int child = db().scalar(u"SELECT ID FROM Stroje WHERE EvidCislo = 'C1'"_s).toInt();
    insertRow(u"Stroje"_s,
              {{u"EvidCislo"_s, u"G1"_s}, {u"Nazev"_s, u"Vnuk"_s}, {u"ParentID"_s, child}});
    auto form = entry();
    worker(1.0);
    prompt.clear();
    prompt.queueAnswer(core::Prompt::Answer::Yes);
    ASSERT_TRUE(form->BitBtn5Click()) << prompt.texts().join(u" | "_s).toStdString();
    EXPECT_TRUE(prompt.texts().contains(
        u"Údržba úspěšně zapsána i pro podstroje.\n\rCelkem podstrojů : 2"_s))
        << prompt.texts().join(u" | "_s).toStdString();
    for (const QString &machine : {u"C1"_s, u"G1"_s}) {
        SCOPED_TRACE(machine.toStdString());
        EXPECT_EQ(db().scalar(u"SELECT SkMod FROM Udrzby WHERE EvidCisloStroje = ?"_s, {machine})
                      .toString(),
                  u"PODSTROJ"_s);
        EXPECT_EQ(
            db().scalar(u"SELECT COUNT(*) FROM UdrzbyPrac WHERE IDstroje = ?"_s, {machine}).toInt(),
            1);
    }
    EXPECT_EQ(db().scalar(u"SELECT COUNT(*) FROM Udrzby WHERE EvidCisloStroje = 'M1'"_s).toInt(),
              1);
}

VELMARIS_INSTANTIATE_BACKENDS(EntrySaveTest);

// The record's material posted to the ERP system by the SAP issue slip the
// save opens before its transaction (the ERP played by a script).
class EntrySapIssueTest : public EntrySaveTest
{
protected:
    void SetUp() override
    {
        testsupport::declareStockModules(*rfc);
        EntrySaveTest::SetUp();
        if (IsSkipped() || HasFatalFailure())
            return;
        db().exec(u"UPDATE Param SET JeVydejSAP = ?, ImplSkladSAP = '0001', ImplNSSAP = 'NS1'"_s,
                  {true});
        insertRow(
            u"MatCis"_s,
            {{u"KodMat"_s, u"LOZ"_s}, {u"NazevMat"_s, u"Ložisko"_s}, {u"Jednotka"_s, u"ks"_s}});
    }

    app::ProgramServices programServices() override
    {
        app::ProgramServices services = EntrySaveTest::programServices();
        services.stock.sap = rfc;
        return services;
    }

    // The module answers the message type and, for any other, the document.
    void answer(const QString &type)
    {
        rfc->handlers.insert(u"Z_VELMARIS_VYDEJ"_s, [type](auto &call) {
            call.table(u"I_MESSAGE"_s).add({type, u"Zakázka neexistuje"_s});
            call.table(u"I_DOKLAD"_s).add({u"4900000077"_s, u"2025"_s});
            return true;
        });
    }

    // Saves with the slip: the movement typed, "Fixovat" pressed; `more`
    // sees the slip after that.
    bool saveWithSlip(TfrmZapisUdrzby &form, const QString &movement,
                      const std::function<void(stock::TfrmSAPvydejka &)> &more = {})
    {
        bool slipShown = false;
        whenModalShows([&](QWidget &modal) {
            auto *slip = qobject_cast<stock::TfrmSAPvydejka *>(&modal);
            ASSERT_TRUE(slip);
            slipShown = true;
            EXPECT_EQ(slip->store()->text(), u"0001"_s);
            slip->movement()->setCurrentText(movement);
            slip->order()->setText(u"Z-77"_s);
            slip->findChild<QPushButton *>(u"btnFixovat"_s)->click();
            if (more)
                more(*slip);
        });
        prompt.clear();
        prompt.queueAnswer(core::Prompt::Answer::Yes);
        const bool saved = form.BitBtn5Click();
        EXPECT_TRUE(slipShown);
        return saved;
    }

    std::shared_ptr<testsupport::ScriptedSapRfc> rfc =
        std::make_shared<testsupport::ScriptedSapRfc>();
};

TEST_P(EntrySapIssueTest, TheSavedRecordKeepsTheErpDocument)
{
    answer(u"S"_s);
    auto form = entry();
    material();
    ASSERT_TRUE(saveWithSlip(*form, u"261"_s)) << prompt.texts().join(u" | "_s).toStdString();

    ASSERT_EQ(rfc->calls.size(), 1);
    const auto &head = rfc->calls.first().table(u"I_HLAV"_s);
    EXPECT_EQ(head.value(1, 4), u"261"_s);
    EXPECT_EQ(head.value(1, 6), u"Z-77"_s);
    EXPECT_FALSE(head.value(1, 5).isValid()) << "an order movement sends no cost centre";
    const auto &items = rfc->calls.first().table(u"I_POL"_s);
    ASSERT_EQ(items.rowCount(), 1);
    EXPECT_EQ(items.value(1, 1), u"LOZ"_s);
    EXPECT_EQ(items.value(1, 3), u"ks"_s);
    EXPECT_EQ(items.value(1, 4), u"0001"_s);
    EXPECT_TRUE(prompt.texts().contains(u"Výdejka č. 4900000077(2025) byla úspěšně vytvořena."_s));
    EXPECT_EQ(db().scalar(u"SELECT SklDoklSAP FROM Udrzby WHERE ProfPC = 7"_s), u"4900000077"_s);
    EXPECT_FALSE(db().scalar(u"SELECT Zapsal FROM Udrzby WHERE ProfPC = 7"_s).isNull());
}

TEST_P(EntrySapIssueTest, AnErpErrorKeepsTheSlipOpenAndCancellingSavesNothing)
{
    answer(u"E"_s);
    auto form = entry();
    material();
    const bool saved = saveWithSlip(*form, u"201"_s, [this](stock::TfrmSAPvydejka &slip) {
        EXPECT_TRUE(slip.isVisible()) << "the user may correct the head";
        EXPECT_TRUE(prompt.lastText().startsWith(u"Hlášení ze SAPu!!"_s));
        slip.findChild<QPushButton *>(u"btnZrusit"_s)->click();
    });
    EXPECT_FALSE(saved);
    EXPECT_EQ(rfc->calls.first().table(u"I_HLAV"_s).value(1, 5), u"NS1"_s);
    expectNothingWritten();
    EXPECT_TRUE(db().scalar(u"SELECT SklDoklSAP FROM Udrzby WHERE ProfPC = 7"_s).isNull());
}

TEST_P(EntrySapIssueTest, ASaveFailingAfterTheErpDocumentTellsItsNumber)
{
    using Step = maintenance::entry::EntrySave::Step;
    answer(u"S"_s);
    auto form = entry();
    material();
    form->setSaveStepHook([](int step) {
        if (step == Step::Commit)
            throw std::runtime_error("injected");
    });
    EXPECT_FALSE(saveWithSlip(*form, u"201"_s));
    expectNothingWritten();
    EXPECT_EQ(prompt.lastText(),
              u"Výdejka SAP č. 4900000077 byla vytvořena, ale údržba se "
              "nezapsala. Stornujte výdejku v SAPu!"_s);
}

VELMARIS_INSTANTIATE_BACKENDS(EntrySapIssueTest);

} // namespace
