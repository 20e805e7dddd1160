#pragma once

#include "ModuleFixture.h"

#include "core/modules/tdm2/MaintenanceScreens.h"

namespace core::modules {
class TDM;
class TDM2;
class TDMdiag;
} // namespace core::modules

namespace modulestest {

// The maintenance register, active on one of its tabs, counting what it hears.
class ActiveRegister : public core::modules::tdm2::MaintenanceScreens
{
public:
    Tab tab = Tab::Workers;
    int workerRows = 0;
    int costsChanged = 0;
    bool registerActive() const override { return true; }
    Tab registerTab() const override { return tab; }
    bool registerMovingRecord() const override { return false; }
    void workerRowStored() override { ++workerRows; }
    void setCostsChanged() override { ++costsChanged; }
    bool invoiceBreakdownRunning() const override { return false; }
};

// A maintenance record M1 / "Oprava" / 1 of 1 March 2024 with the tables its
// rows, costs and invoices touch, a logged user (code 5, not an
// administrator), and the modules TDM, TDM2, TDMsklad and TDMdiag over them.
class MaintenanceRecordTest : public ModuleTest
{
protected:
    void SetUp() override;

    // Rows of the record M1 / Oprava / 1 with more columns.
    static QVariantMap recordRow(const QVariantMap &more);
    // Sets a column of the settings row and of the user's settings row.
    void setParam(const QString &field, const QVariant &value);
    void setUserParam(const QString &field, const QVariant &value);
    // A money column of the first row matching where (SQL) as text.
    QString money(const QString &table, const QString &field, const QString &where = {},
                  const QVariantList &values = {});

    const QDateTime recordDate{QDate(2024, 3, 1), QTime(0, 0)};
    core::modules::TDM *dm = nullptr;
    core::modules::TDM2 *dm2 = nullptr;
    core::modules::TDMdiag *diag = nullptr;
};

} // namespace modulestest
