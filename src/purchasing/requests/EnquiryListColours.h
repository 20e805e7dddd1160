#pragma once

#include <QtGlobal>

namespace purchasing::requests {

// The enquiry list's rows, stored as the settings store colours (red in the
// lowest byte): a finished enquiry (JeKon) on lime green, every other one on
// yellow, both in plain black text.
struct EnquiryListColours
{
    static constexpr qint64 lime = 0x00FF00;
    static constexpr qint64 yellow = 0x00FFFF;
    static constexpr qint64 text = 0x000000;

    static qint64 background(bool finished) { return finished ? lime : yellow; }
};

} // namespace purchasing::requests
