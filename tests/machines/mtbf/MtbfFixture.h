#pragma once

#include "ModuleFixture.h"

#include <QDate>
#include <QTime>

namespace mtbftest {

// The available-time, downtime and maintenance tables with two machines.
class MtbfTest : public modulestest::ModuleTest
{
protected:
    void SetUp() override;

public:
    void day(const QString &machine, QDate date, QTime available);
    void stop(const QString &machine, QDate date, QTime from, QTime to, bool failure,
              const QString &type = QStringLiteral("P"));
    int count(const QString &sql, const QVariantList &values = {});
    // CasPoruch and PocPoruch of a day row.
    QTime failureTime(const QString &machine, QDate date);
    int failureCount(const QString &machine, QDate date);
};

} // namespace mtbftest
