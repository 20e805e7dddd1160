#pragma once

#include "MaintenanceRecordFixture.h"

namespace core::modules {
class TDMsklad;
}

namespace modulestest {

// The maintenance record fixture with the stock tables: two stores "01"
// (Hlavní) and "03" (Dílna) of which the logged user (code 5) has a right to
// "01", an administrator (code 1), and the materials "LOZ" (bearing, price 10,
// 50 in stock: 30 in "01" at 12, 20 in "03") and "SRB" (screw, price 2, no
// stock row).
class StockTest : public MaintenanceRecordTest
{
protected:
    void SetUp() override;

    void addStore(const QString &number, const QString &name);
    void grantStore(const QString &store, int user);
    // A stored document header; its number.
    int addDocument(const QString &zn, const QString &store, const QVariantMap &more = {});
    int count(const QString &table, const QString &where = {}, const QVariantList &values = {});

    core::modules::TDMsklad *sklad = nullptr;
};

} // namespace modulestest
