#pragma once

#include <QCoreApplication>
#include <QStringList>
#include <QVariant>

#include <functional>

namespace core {
class Prompt;
}
namespace core::modules {
class TDMzak;
}

namespace jobs {

// "Přepočet norem": norms made and averaged from the actual hours of finished
// jobs, in one transaction (an error leaves every job and norm as it was).
// First each listed finished job takes its drawing number as its norm (a
// norm of that code made from the job's actual figures when there is none);
// repairs and sketches ("oprava", "opravy", "náčrt") and jobs without a
// drawing number take none. Then every norm with finished jobs gets their
// averages: the header's, each sub-assembly's by drawing number, each
// operation's by type and each material's by code; rows without a
// counterpart keep their values. Jobs of no pieces give no per-piece values:
// they make no norm and count for no operation's average (named in one
// warning after the run).
class NormRebuild
{
    Q_DECLARE_TR_FUNCTIONS(jobs::NormRebuild)

public:
    NormRebuild(core::modules::TDMzak &dm, core::Prompt &prompt);

    // After the question; progress gets the percent done of each phase.
    // False when the user said No.
    bool run(const std::function<void(int)> &progress);

private:
    // The listed job's norm: its drawing number, the norm made when missing.
    void takeJob(const QVariant &number);
    void makeNorm(const QString &code, const QVariantMap &job);
    void averageNorm(const QString &norm);

    core::modules::TDMzak &m_dm;
    core::Prompt &m_prompt;
    QStringList m_noPieces;
};

} // namespace jobs
