#pragma once

#include <QCoreApplication>
#include <QString>

namespace core {
class Prompt;
}
namespace core::modules {
class TDMzak;
}
namespace core::modules::tdmobj {
class SeriesCopySource;
}

namespace jobs {

// "Kopie z jiné řady": the users of another series, with their JeVyst, added
// to the series fftRadyZak stands on, in one transaction. The series is asked
// for by its ID; an unknown or non-numeric one is named in the refusal, and a
// user already in the target series ends the copy with nothing copied.
class SeriesUserCopy
{
    Q_DECLARE_TR_FUNCTIONS(jobs::SeriesUserCopy)

public:
    SeriesUserCopy(core::modules::TDMzak &dm, core::Prompt &prompt);

    // Asks for the series and runs the copy; true when rows were copied.
    bool run();
    // The copy from the series typed as `source`, after the question.
    bool copyFrom(const QString &source);

private:
    core::modules::tdmobj::SeriesCopySource sourceSeries() const;

    core::modules::TDMzak &m_dm;
    core::Prompt &m_prompt;
};

} // namespace jobs
