#pragma once

#include <QString>

namespace handheld::stock {

// The below-minimum mail an issue collects: the issuing store and its
// recipients, the body (one line per material under its minimum) and the subject.
struct BelowMinimum
{
    QString sklad;
    QString mailSklad;
    QString text;
    QString subject;
};

} // namespace handheld::stock
