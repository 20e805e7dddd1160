#pragma once

#include <QCoreApplication>
#include <QDateTime>
#include <QString>
#include <QVariantMap>

#include <map>
#include <vector>

namespace core {
class Prompt;
}
namespace core::modules {
class TDMzak;
}

namespace jobs {

// Jobs built from norms and norms saved from jobs, each in one transaction
// over the jobs module's cursors (the job's rules run on every row written).
// A job takes its rows from a norm only while it has no sub-assemblies; a job
// with a norm takes only the planned hours of the norm's matching operations.
// Saving a job writes a new norm or, after a question, over the job's norm
// where the rows match; a job of no pieces gives no per-piece counts (those
// rows are skipped and named in a warning).
class JobsAndNorms
{
    Q_DECLARE_TR_FUNCTIONS(jobs::JobsAndNorms)

public:
    JobsAndNorms(core::modules::TDMzak &dm, core::Prompt &prompt);

    // "Norma" before the picker: false (after the warning) when the job has
    // sub-assemblies but no norm.
    bool mayTakeNorm();
    // After the picker: the norm fftTypyZak stands on goes into the current job.
    void takeNorm();

    // The drawing-number cell's copy, once a norm sub-assembly was chosen
    // (fftTypyZakR's row): with newRow the current job row takes the norm
    // row's values, its operations and its material; otherwise only the
    // operations go under a row that has a drawing number. After a question;
    // true when anything was written.
    bool copyNormRow(bool newRow);

    // "Uložit zakázku jako normu": the code of the norm written or
    // overwritten, empty when nothing was written.
    QString saveAsNorm();

private:
    struct NormRow
    {
        QVariantMap row;
        std::vector<QVariantMap> operations;
        std::vector<QVariantMap> material;
    };
    std::vector<NormRow> normRows(const QString &norm) const;
    // The job the norm's rows go into, as its header was saved.
    struct NewJobRows
    {
        QVariant number;
        QString drawingPrefix;
        QVariant series;
        QVariant client;
        QVariant due;
        double normPieces = 0;
        double pieces = 0;
        // The drawing number the job's row of a norm row gets.
        QString drawing(const QVariantMap &normRow) const;
    };
    void buildFromNorm(const QVariantMap &norm, const std::vector<NormRow> &rows);
    void insertRows(const NewJobRows &job, const std::vector<NormRow> &rows);
    std::map<QString, QVariant> operationKinds(const std::vector<NormRow> &rows);
    void refreshPlannedHours(const std::vector<NormRow> &rows);
    void insertOperation(const QVariantMap &source, int position);
    // The norm row's operations into the current job row: one of the same
    // position and type takes the planned hours, the others follow the
    // row's last position.
    void copyOperations(const std::vector<QVariantMap> &operations);
    QString newNorm();
    void overwriteNorm(const QString &norm);
    // The job's per-piece count of a row; false (the row named) for a job of
    // no pieces.
    bool perPiece(const QVariant &rowPieces, QVariant &result, const QString &drawing);

    core::modules::TDMzak &m_dm;
    core::Prompt &m_prompt;
    QStringList m_skipped;
};

} // namespace jobs
