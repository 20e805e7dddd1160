#pragma once

#include "ScreenFixture.h"

#include "core/modules/TDM.h"

#include <QDateTime>

namespace machines {
class MachineDetailTab;
class MachineListTools;
class TfrmStroje;
} // namespace machines

namespace cardtest {

// The machine register opened from its menu item on its "Detail" tab, over
// three machines: M1 and M2 (cost centre 10) and N1 (cost centre 20).
class MachineCardTest : public apptest::ScreenTest
{
protected:
    void SetUp() override;

    machines::TfrmStroje *openRegister();
    machines::MachineDetailTab *detail(machines::TfrmStroje &r);
    machines::MachineListTools *tools(machines::TfrmStroje &r);
    core::data::TableDataset &machines() { return module<core::modules::TDM>().fftStroje; }
    bool locate(const QString &number);
    QVariant value(const QString &sql, const QVariantList &values = {});
    QVariant machineValue(const QString &number, const QString &field);
    int rowsOf(const QString &table, const QString &link, const QString &machine);
    static QDateTime day(int y, int m, int d) { return QDateTime(QDate(y, m, d), QTime(0, 0)); }
    // Requires the machine's VyrCislo, so a machine without one cannot be posted.
    void requireSerialNumber();
};

} // namespace cardtest
