#pragma once

#include <QCoreApplication>
#include <QStringList>
#include <QVariant>

namespace core::modules {
class TDMsklad;
class TDMzak;
} // namespace core::modules

namespace jobs {

// "Výdejka" of the material grid: the current sub-assembly's open material
// (JeVydejka off) put on the stock issue slip the slip screen has just
// started, and marked issued once that slip is fixed.
class JobMaterialIssue
{
    Q_DECLARE_TR_FUNCTIONS(jobs::JobMaterialIssue)

public:
    // The kind a slip takes when no kind of the sign "V" exists.
    static inline const QString fallbackKind = QStringLiteral("VZ");

    JobMaterialIssue(core::modules::TDMzak &jobs, core::modules::TDMsklad &stock);

    // The item is enabled: an unfinished job with open material.
    bool offered() const;
    // The sub-assembly has material at all.
    bool hasMaterial() const;
    // The new slip (the stock module's current head) gets a movement kind
    // when it has none, and a row of each open material row.
    void fillSlip();
    // The slip was fixed: the material rows put on it are marked issued, by
    // one statement in a transaction of its own.
    void markIssued();

private:
    QStringList openCodes() const;

    core::modules::TDMzak &m_jobs;
    core::modules::TDMsklad &m_stock;
    // The rows on the slip: their sub-assembly (the cursors may be read
    // again meanwhile) and codes.
    QVariant m_job;
    QVariant m_drawing;
    QStringList m_onSlip;
};

} // namespace jobs
