#pragma once

#include <QCoreApplication>
#include <QString>

namespace core {
class Prompt;
}
namespace core::modules {
class TDMobj;
}
namespace core::modules::tdmobj {
class SeriesCopySource;
}

namespace purchasing::series {

// "Kopie z jiné řady": the users of another order series with their rights
// (all but JeStorno) and its approvers with their levels, appended to the
// series fftRadyObj stands on, in one transaction. A user or approver the
// series already has keeps his row; the others are added, nothing merged.
class OrderSeriesCopy
{
    Q_DECLARE_TR_FUNCTIONS(purchasing::TfrmRadyObj)

public:
    OrderSeriesCopy(core::modules::TDMobj &dm, core::Prompt &prompt);

    // Asks for the series by its ID and runs the copy; true when it ran.
    bool run();
    // The copy from the series typed as `source`, after the question.
    bool copyFrom(const QString &source);

private:
    core::modules::tdmobj::SeriesCopySource sourceSeries() const;

    core::modules::TDMobj &m_dm;
    core::Prompt &m_prompt;
};

} // namespace purchasing::series
