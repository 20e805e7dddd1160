#pragma once

#include "PlanRowSeed.h"
#include "ScreenFixture.h"

#include "core/data/TableDataset.h"
#include "core/modules/TDM.h"
#include "core/services/DesktopOpener.h"
#include "maintenance/entry/EntrySetup.h"
#include "maintenance/entry/EntryState.h"

#include <QStringList>

namespace entrysavetest {

using namespace Qt::StringLiterals;
using maintenance::entry::EntrySetup;
using maintenance::entry::EntryState;

inline QDateTime at(int day, int hour = 0, int minute = 0)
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
// Program: the program's data (apptest::ProgramTest) or with its screens.
template<class Program>
class EntrySaveData : public Program
{
protected:
    void SetUp() override
    {
        Program::SetUp();
        if (this->IsSkipped() || this->HasFatalFailure())
            return;
        if (this->count(u"Param"_s) == 0)
            this->db().exec(u"INSERT INTO Param (FormEditor) VALUES (?)"_s, {false});
        QVariantMap machine{{u"EvidCislo"_s, u"M1"_s}, {u"Nazev"_s, u"Lis"_s}};
        for (int k = 1; k <= 5; ++k) {
            machine.insert(u"NazevUdrzba%1"_s.arg(k), u"K%1"_s.arg(k));
            machine.insert(u"PCUdrzba%1"_s.arg(k), 10 * k);
            machine.insert(u"DatumUdrzba%1"_s.arg(k), QDateTime(QDate(2024, 12, k), QTime(0, 0)));
        }
        this->insertRow(u"Stroje"_s, machine);
        this->insertRow(u"Pracovnici"_s,
                        {{u"OsobniCislo"_s, 11},
                         {u"Prijmeni"_s, u"Novák"_s},
                         {u"Jmeno"_s, u"Jan"_s},
                         {u"KodProfs"_s, u"EL"_s}});
        this->planRow(7, u"K3"_s, 3, at(3));
        this->planRow(8, u"K1"_s, 1, at(20));
    }

    void planRow(int pc, const QString &kind, int level, const QDateTime &date,
                 QVariantMap more = {})
    {
        QVariantMap row{{u"Stupen"_s, level}, {u"DatumP"_s, date}, {u"ImplHodin"_s, 1.95}};
        row.insert(more);
        this->insertRow(u"Plan"_s, apptest::planRowSeed(u"M1"_s, kind, pc, row));
    }

    // The record set up for plan row pc, as the write-off leaves it; its state.
    EntryState setUpEntry(int pc = 7)
    {
        auto &dm = this->template module<core::modules::TDM>();
        for (core::data::TableDataset *rows : {&dm.fftStroje, &dm.fftPlanDetail})
            rows->isActive() ? rows->refresh() : rows->open();
        EXPECT_TRUE(dm.fftStroje.locate(u"EvidCislo"_s, {u"M1"_s}));
        EXPECT_TRUE(dm.fftPlanDetail.locate(u"EvidCisloStroje;PC"_s, {u"M1"_s, pc}));
        auto &modules = *this->context->modules;
        EntrySetup(modules, this->prompt).run(EntryState::fromCurrentPlanRow(modules));
        return EntryState::fromCurrentPlanRow(modules);
    }
    core::data::TableDataset &record()
    {
        return this->template module<core::modules::TDM>().fftUdrzbyAll;
    }
    void setRecord(const QVariantMap &values)
    {
        if (!this->record().isEditing())
            this->record().edit();
        for (auto it = values.cbegin(); it != values.cend(); ++it)
            this->record()[it.key()] = it.value();
        this->record().post();
    }
    void worker(double hours)
    {
        this->insertRow(u"UdrzbyProfs"_s,
                        {{u"IDstroje"_s, u"M1"_s},
                         {u"IDprof"_s, u"K3"_s},
                         {u"ProfPC"_s, 7},
                         {u"KodProfs"_s, u"EL"_s}});
        this->insertRow(u"UdrzbyPrac"_s,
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
        this->insertRow(u"UdrzbyMat"_s,
                        {{u"IDstroje"_s, u"M1"_s},
                         {u"IDprof"_s, u"K3"_s},
                         {u"ProfPC"_s, 7},
                         {u"KodMat"_s, u"LOZ"_s},
                         {u"Mnozstvi"_s, 2.0},
                         {u"Sklad"_s, u"S1"_s}});
    }
    QVariant machineValue(const QString &field)
    {
        return this->db().scalar(u"SELECT %1 FROM Stroje WHERE EvidCislo = 'M1'"_s.arg(field));
    }
    // Record, machine and plan as before the save.
    void expectNothingWritten()
    {
        EXPECT_TRUE(this->db().scalar(u"SELECT Zapsal FROM Udrzby WHERE ProfPC = 7"_s).isNull());
        for (int k = 1; k <= 5; ++k)
            EXPECT_EQ(this->machineValue(u"PCUdrzba%1"_s.arg(k)).toInt(), 10 * k) << k;
        EXPECT_EQ(this->db().scalar(u"SELECT COUNT(*) FROM Plan WHERE PC = 7"_s).toInt(), 1);
    }
};

} // namespace entrysavetest
