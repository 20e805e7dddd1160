#pragma once

#include <QList>
#include <QString>

#include <functional>

namespace core::data {
class Dataset;
}

namespace machines::plan {

// The workers chosen in the workers list for a plan row's professions and
// workers: a plan row without professions gets the first worker's
// profession; one worker goes into the current worker row (left in edit for
// the user to post), several get a stored row each; a responsible worker
// becomes the plan row's ZodOsoba.
class PlanWorkerChoice
{
public:
    struct Target
    {
        core::data::Dataset &plan;        // fftPlanDetail
        core::data::Dataset &professions; // fftPlanProfsForm
        core::data::Dataset &workers;     // fftPlanPracForm, detail of the profession
    };

    // professionOf answers a worker's KodProfs.
    static void take(const Target &target, const QList<quint32> &chosen,
                     const std::function<QString(quint32)> &professionOf);
    // A worker row needs a profession above it (the silent refusal of Insert).
    static bool mayInsertWorker(const core::data::Dataset &professions);
};

} // namespace machines::plan
