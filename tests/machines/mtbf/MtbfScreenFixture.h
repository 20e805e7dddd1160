#pragma once

#include "ScreenFixture.h"

#include <QDate>
#include <QTime>

namespace machines {
class MtbfTab;
class TfrmStroje;
} // namespace machines

namespace mtbftest {

// The program with two machines, the machine register opened from its menu
// item as a user does.
class MtbfScreenTest : public apptest::ScreenTest
{
protected:
    void SetUp() override;
    void TearDown() override;

    machines::TfrmStroje *openRegister();
    // The register on the machine's "MTBF" tab.
    machines::MtbfTab *openTab(const QString &machine = QStringLiteral("M1"));
    void day(const QString &machine, QDate date, QTime available);
    void stop(const QString &machine, QDate date, QTime from, QTime to, bool failure,
              const QString &type = QStringLiteral("P"));
    int rows(const QString &table, const QString &machine);

    machines::TfrmStroje *stroje = nullptr;
};

} // namespace mtbftest
