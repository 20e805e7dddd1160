/*
 * Reads a background and a text colour for each of four request states from the settings row, and
 * picks the pair that fits a given request on a given day.
 */
#include "purchasing/requests/RequestStripColours.h"

#include "core/data/Dataset.h"
#include "core/data/Field.h"

using namespace Qt::StringLiterals;

namespace purchasing::requests {

namespace {

constexpr qint32 white = 0xFFFFFF;
constexpr qint32 red = 0x0000FF; // red in the lowest byte

// Two fields per state: "Objednano" reads PozadColObjednano for the background and
// PozadColObjednanoF for the text.
RequestStripColours::Look readLook(const core::data::Dataset &param, const QString &name)
{
    return {qint32(param[u"PozadCol"_s + name].asInt()),
            qint32(param[u"PozadCol"_s + name + u"F"_s].asInt())};
}

} // namespace

RequestStripColours RequestStripColours::read(const core::data::Dataset &param)
{
    RequestStripColours colours;
    // Without a settings row each look keeps its zero defaults.
    if (!param.isActive() || param.isEmpty())
        return colours;
    colours.processed = readLook(param, u"Zpracovano"_s);
    colours.pobjIssued = readLook(param, u"POBJvystaveno"_s);
    colours.ordered = readLook(param, u"Objednano"_s);
    colours.finished = readLook(param, u"Ukonceno"_s);
    return colours;
}

std::optional<RequestStripColours::Look> RequestStripColours::lookOf(const Request &request,
                                                                     const QDate &today) const
{
    // Tested first, so lateness overrides the state colours. The comparison is strict: a request
    // expected on 10 May turns red on 11 May, not on the day itself.
    if (!request.finished && request.expected.isValid() && request.expected < today)
        return Look{red, white};
    if (request.finished)
        return finished;
    if (request.ordered)
        return ordered;
    if (request.pobjIssued)
        return pobjIssued;
    if (request.processed)
        return processed;
    return std::nullopt;
}

} // namespace purchasing::requests
