#pragma once

#include <QCoreApplication>
#include <QString>

namespace core {
class Prompt;
}
namespace core::data {
class Dataset;
}

namespace jobs {

// The numbering formula of a job series as its editor saves it: the pattern
// of the series row ("Zak/RRRR/nnnnn") and the save with its questions. A
// pattern saved again sets the counter back to "číslovat od"; the number a new
// job then gets is checked against the stored jobs when it is saved.
class SeriesFormula
{
    Q_DECLARE_TR_FUNCTIONS(jobs::SeriesFormula)

public:
    static constexpr int maxLength = 20;

    SeriesFormula(core::data::Dataset &series, core::Prompt &prompt);

    // The pattern of the row the series stands on: the text, the date letters
    // and "nnnnn" for the counter, each empty when switched off, in the order
    // of their positions; empty when the positions are not 1, 2 and 3.
    static QString pattern(const core::data::Dataset &series);

    // "Uložit": the counter notice, the question, the checks, then the row
    // posted with its pattern. False when the edit was cancelled or refused.
    bool save();

private:
    core::data::Dataset &m_series;
    core::Prompt &m_prompt;
};

} // namespace jobs
