#pragma once

#include <QDate>

#include <optional>

namespace core::data {
class Dataset;
}

namespace purchasing::requests {

// The colours of a request's header strip by its most advanced state
// (Param.PozadCol…, and the same names with "F" for the text), stored as the
// settings store them (red in the lowest byte).
class RequestStripColours
{
public:
    struct Look
    {
        qint32 background = 0;
        qint32 font = 0;

        bool operator==(const Look &) const = default;
    };
    struct Request
    {
        bool processed = false, pobjIssued = false, ordered = false, finished = false;
        QDate expected; // PredpokladTermin, invalid when empty
    };

    Look processed, pobjIssued, ordered, finished;

    // Reads the settings row (Param).
    static RequestStripColours read(const core::data::Dataset &param);

    // Finished, then ordered, POBJ issued and processed; none (no look) keeps
    // the button face with black text. Past its expected date and not
    // finished, a request shows white on red whatever its other states.
    std::optional<Look> lookOf(const Request &request, const QDate &today) const;
};

} // namespace purchasing::requests
