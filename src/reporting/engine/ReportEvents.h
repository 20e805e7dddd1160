#pragma once

#include "reporting/engine/BandPrint.h"

#include <QHash>

#include <functional>

namespace reporting {

// Code a report runs while it prints, found by the names of the layout's bands
// and elements, so a stored layout keeps the behaviour of the built-in one.
struct ReportEvents
{
    using BandHandler = std::function<void(BandPrint &band)>;
    using ElementHandler = std::function<void(BandPrint &band, ElementPrint &element)>;

    QHash<QString, BandHandler> beforeBand;       // by band name
    QHash<QString, ElementHandler> beforeElement; // by element name
};

} // namespace reporting
