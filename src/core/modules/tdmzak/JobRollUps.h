#pragma once

#include <QDate>
#include <QString>
#include <QVariant>

namespace core::data {
class Field;
}
namespace core::modules {
class TDMzak;
}

namespace core::modules::tdmzak {

// The roll-ups that carry hours, money, scrap and periods upwards: work
// reports into their operation, operations, reports and material into their
// row, rows into the job; and the rescaling of rows and material when the
// job's piece count changes. Money is summed exactly; each product (rate
// times hours, amount times a ratio) is rounded to four decimals, ties to even.
class JobRollUps
{
public:
    explicit JobRollUps(TDMzak &dm);

    void PrepocetDoOperaci();
    void PrepocetDoRadku();
    void PrepocetDoHlavicky();

    // fftZakH.PocetKs: the count before the change, then the rescaling.
    void rememberPieceCount(const data::Field &count);
    void rescale(const data::Field &count);

    // "yyyymm" of a date; empty for none.
    static QString period(const QDate &date);
    // A column of a job header, read from the store.
    QVariant jobValue(const QVariant &job, const QString &field) const;

private:
    QVariant scalar(const QString &sql, const QVariantList &values) const;
    // Operations of the job still open on finished rows (every row of a
    // finished job).
    int unfinishedOperations(const QVariant &job, bool finishedJob) const;
    // Marks every unfinished operation of fftZakR's row finished.
    void finishOperations();
    // Uco and TypOp of the job's reports that lack them.
    void completeReports(const QVariant &job);

    TDMzak &m_dm;
    double m_countBefore = 0;
};

} // namespace core::modules::tdmzak
