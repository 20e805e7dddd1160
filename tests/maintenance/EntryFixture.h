/*
 * Puts machine M1, one worker and, on request, plan rows into the test database and starts
 * maintenance records from them. Rows are inserted first; standOn() then opens or refreshes the
 * two shared datasets of TDM and moves them to the machine and its plan row, and setUp() builds
 * the record from that position. record(), value() and set() work on the record's dataset, so they
 * need a record to stand on. planTabWriteButton() reaches a plan row through the menu and the
 * machine register instead.
 */
#pragma once

#include "PlanRowSeed.h"
#include "ScreenFixture.h"

#include <QAction>
#include <QPushButton>

#include "core/data/TableDataset.h"
#include "core/modules/TDM.h"
#include "core/services/Money.h"
#include "core/services/forms/DesktopServicesOpener.h"
#include "maintenance/plan/forms/PlanTab.h"
#include "machines/forms/TfrmStroje.h"
#include "shell/forms/WindowHost.h"
#include "maintenance/entry/EntrySetup.h"
#include "maintenance/entry/EntryState.h"

namespace entrytest {

using namespace Qt::StringLiterals;
using maintenance::entry::EntrySetup;
using maintenance::entry::EntryState;

// Machine M1 with a plan row; the program's clock says 3 January 2025 08:00.
class EntryFixture : public apptest::ScreenTest
{
protected:
    void SetUp() override
    {
        ScreenTest::SetUp();
        // A skip or a fatal failure in the base ends only the base's own SetUp, so it has to be
        // asked for here before rows are inserted.
        if (IsSkipped() || HasFatalFailure())
            return;
        // Settings changed later by UPDATE need a row to change; on an empty Param such a
        // statement does nothing.
        if (count(u"Param"_s) == 0)
            db().exec(u"INSERT INTO Param (FormEditor) VALUES (?)"_s, {false});
        insertRow(u"Stroje"_s,
                  {{u"EvidCislo"_s, u"M1"_s},
                   {u"Nazev"_s, u"Lis"_s},
                   {u"JeNastroj"_s, false},
                   {u"Utvar"_s, u"U7"_s},
                   {u"PCUdrzba1"_s, 4},
                   {u"DatumUdrzba1"_s, QDateTime(QDate(2024, 12, 1), QTime(0, 0))}});
        insertRow(u"Pracovnici"_s,
                  {{u"OsobniCislo"_s, 11},
                   {u"Prijmeni"_s, u"Novák"_s},
                   {u"Jmeno"_s, u"Jan"_s},
                   {u"KodProfs"_s, u"EL"_s},
                   {u"HodSazba"_s, core::services::Money::fromWhole(200).toSqlValue()}});
    }

    static QDateTime at(int day, int hour = 0, int minute = 0)
    {
        return QDateTime(QDate(2025, 1, day), QTime(hour, minute));
    }

    void planRow(int pc, QVariantMap values)
    {
        insertRow(u"Plan"_s, apptest::planRowSeed(u"M1"_s, u"Revize1"_s, pc, values));
    }

    // The machine and its plan standing on the row, as the write-off leaves them.
    void standOn(int pc)
    {
        auto &dm = module<core::modules::TDM>();
        // A dataset that is already open is refreshed, so that it sees rows inserted since it was
        // opened.
        for (core::data::TableDataset *rows : {&dm.fftStroje, &dm.fftPlanDetail})
            rows->isActive() ? rows->refresh() : rows->open();
        ASSERT_TRUE(dm.fftStroje.locate(u"EvidCislo"_s, {u"M1"_s}));
        // The kind is fixed to the one planRow() writes; a row of another kind is not found, even
        // with the same pc.
        ASSERT_TRUE(dm.fftPlanDetail.locate(u"EvidCisloStroje;DruhUdrzby;PC"_s,
                                            {u"M1"_s, u"Revize1"_s, pc}));
    }

    void setUp(int pc)
    {
        standOn(pc);
        auto &modules = *context->modules;
        // The state is read from the plan row the datasets stand on, hence standOn() first.
        EntrySetup(modules, prompt).run(EntryState::fromCurrentPlanRow(modules));
    }

    // "Kartastroje1", "Plán údržeb" on the plan row of sequence pc: its
    // "Zapsat údržbu".
    QPushButton *planTabWriteButton(int pc)
    {
        QAction *item = window->menuAction(u"Kartastroje1"_s);
        EXPECT_TRUE(item && item->isEnabled());
        if (!item)
            return nullptr;
        item->trigger();
        auto *r = qobject_cast<machines::TfrmStroje *>(
            window->windowHost().openRegister(u"TfrmStroje"_s));
        EXPECT_TRUE(r);
        if (!r)
            return nullptr;
        EXPECT_TRUE(module<core::modules::TDM>().fftStroje.locate(u"EvidCislo"_s, {u"M1"_s}));
        r->tabs()->setCurrentIndex(r->behaviour().indexOfTab(u"TabSheet6"_s));
        EXPECT_TRUE(module<core::modules::TDM>().fftPlanDetail.locate(
            u"EvidCisloStroje;DruhUdrzby;PC"_s, {u"M1"_s, u"Revize1"_s, pc}));
        // Null when the tab has no such button, so a caller must check before clicking.
        return machines::PlanTab::of(*r)->findChild<QPushButton *>(u"btnZapsat"_s);
    }

    core::data::TableDataset &record() { return module<core::modules::TDM>().fftUdrzbyAll; }
    // Nothing in these tests opens a document.
    core::services::DesktopServicesOpener opener;
    int rowsOf(const QString &table, int pc)
    {
        // A table name cannot be a bound parameter, so it goes into the text, while pc is bound.
        return db()
            .scalar(u"SELECT COUNT(*) FROM %1 WHERE IDstroje = 'M1' AND ProfPC = ?"_s.arg(table),
                    {pc})
            .toInt();
    }
    QVariant value(const QString &field) { return record()[field].value(); }
    // Fields of the record typed, the record left in edit as the entry keeps it.
    void set(const QVariantMap &values)
    {
        core::data::TableDataset &r = record();
        // edit() is called only when the entry does not already hold the record in edit.
        if (!r.isEditing())
            r.edit();
        for (auto it = values.cbegin(); it != values.cend(); ++it)
            r[it.key()] = it.value();
        r.post();
        r.edit();
    }
};

} // namespace entrytest
