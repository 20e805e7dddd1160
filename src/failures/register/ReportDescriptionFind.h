#pragma once

#include <QString>

namespace core::data {
class Dataset;
}

namespace failures {

// "Find text" over the descriptions (Popis) of the listed reports: each
// search goes on after the last hit, the first from the first report. The
// dataset moves to the report found; the hit's place in the description is
// kept for the memo to select.
class ReportDescriptionFind
{
public:
    enum class Result {
        Found,
        Finished,       // the end after earlier hits: "Vyhledávání ukončeno."
        FinishedAtLast, // the last hit was in the last report: nothing to say
        NotFound,       // no hit at all: "Nenalezeno!"
    };

    Result findNext(core::data::Dataset &reports, const QString &text, bool matchCase);

    qsizetype position() const { return m_position; }
    qsizetype length() const { return m_length; }

private:
    bool m_continuing = false;
    qsizetype m_position = -1;
    qsizetype m_length = 0;
};

} // namespace failures
