#pragma once

#include "../HandheldServiceFixture.h"

#include "core/app/Clock.h"
#include "core/app/ScriptedPrompt.h"
#include "handheld/maintenance/FailureReportSave.h"
#include "handheld/shell/HandheldInstallations.h"
#include "handheld/shell/HandheldUser.h"

#include <QTemporaryDir>

namespace maintenancetest {

// The report tables on the served database (seedReportTables; machine B1
// lies outside Novak's filter); Novak logged in on a device.
class ReportSaveFixture : public handheldtest::HandheldServiceFixture
{
protected:
    void SetUp() override;
    void TearDown() override;

    // The entries of a report on A1 of type POR.
    handheld::maintenance::NewReport report() const;
    // A readable picture file (about side × side × 3 bytes), and a voice
    // note of the given size.
    QString picture(const QString &name, int side = 40) const;
    QString voiceNote(qint64 bytes) const;
    // A rule of the event with one stored filter and one recipient row.
    int addRule(const QString &filter, const QVariantMap &recipient,
                const QVariantMap &rule = {}, const QString &event = QStringLiteral("NoveHlas"));
    // A trigger that makes every insert into the table fail; and its removal.
    void failInserts(const QString &table);
    void allowInserts(const QString &table);
    int count(const QString &table);
    QVariant value(const QString &sql, const QVariantList &values = {});

    core::FixedClock clock{QDateTime(QDate(2026, 12, 18), QTime(13, 5, 7))};
    core::ScriptedPrompt prompt;
    handheld::shell::HandheldInstallations installations;
    handheld::shell::HandheldUser novak;
    std::unique_ptr<handheld::remote::RemoteDatabase> device;
    std::unique_ptr<handheld::maintenance::FailureReportSave> save;
    QTemporaryDir files;
};

} // namespace maintenancetest
