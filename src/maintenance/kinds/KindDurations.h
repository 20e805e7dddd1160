#pragma once

#include <QString>

namespace core::data {
class Dataset;
}

namespace maintenance::kinds {

// The hours and minutes pairs of a kind (ImplHodin with TrvaniMin, Prostoj
// with ProstojMin) moved together when either editor is left: minutes are
// the hours × 60 rounded to the nearest whole number (halves to even), hours
// the minutes / 60; the kind is then posted.
class KindDurations
{
public:
    // The other field of a pair; empty for a field outside the pairs.
    static QString partner(const QString &field);
    static bool isHours(const QString &field);
    // After `field` of the kind (in edit) was left: its partner follows and
    // the kind is posted. Nothing for a kind in browse or another field.
    static void left(core::data::Dataset &kind, const QString &field);
};

} // namespace maintenance::kinds
