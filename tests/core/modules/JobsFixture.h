#pragma once

#include "ModuleFixture.h"

namespace core::modules {
class TDM;
class TDMzak;
} // namespace core::modules

namespace modulestest {

// The job, plan and code-list tables, a logged user (5, "Jan Novák"), two
// workers (11 at 250.00 an hour, 12 at 333.33), the operation types SVA and
// OBR, the machine M1 "Lis", the job-type kind "Zakazka M" with the
// professions EL and ZAM, the material PLECH at 12.50, a series with the
// defaults (ID 1) and the program's modules over them. Closed job period:
// 202401.
class JobsTest : public ModuleTest
{
protected:
    void SetUp() override;

    int addSeries(const QVariantMap &values);
    int counter(int series);
    // A new job of the series stored through fftZakH; its number.
    int newJob(int series = 1, const QVariantMap &fields = {});
    // Through fftZakOp / fftZakVyk / nxZakMat on the current row / operation.
    void addOperation(const QString &type, double plannedPerPiece, const QVariantMap &more = {});
    void addReport(int worker, double hours, const QVariantMap &more = {});
    void addMaterial(const QString &code, double quantity);
    // A column of the first row matching where (SQL with '?').
    QVariant stored(const QString &table, const QString &field, const QString &where,
                    const QVariantList &values);
    QString money(const QString &table, const QString &field, const QString &where,
                  const QVariantList &values);
    int count(const QString &table, const QString &where = {}, const QVariantList &values = {});
    void setParam(const QString &field, const QVariant &value);

    const QDateTime today{QDate(2024, 3, 26), QTime(0, 0)};
    core::modules::TDM *main = nullptr;
    core::modules::TDMzak *zak = nullptr;
};

} // namespace modulestest
