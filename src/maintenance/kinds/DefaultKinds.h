#pragma once

#include <QString>

namespace core::modules {
class TDM;
}

namespace maintenance::kinds {

// The default repair or non-stepped kind of a machine: its abbreviation, "R"
// or "E" and a two-digit number, the first such name no kind has.
class DefaultKinds
{
public:
    enum class Kind { Repair, NonStepped };

    explicit DefaultKinds(core::modules::TDM &dm);

    // The first of abbreviation + letter + 01 ... 99 that no kind is named
    // (exact comparison); empty when all 99 are taken.
    QString firstFreeName(const QString &abbreviation, Kind kind) const;
    // Inserts and posts the first free kind of the current machine
    // (TDM::fftStroje) through the kinds dataset, which then stands on it.
    // False when all names are taken and nothing was added.
    bool add(Kind kind);

private:
    core::modules::TDM &m_dm;
};

} // namespace maintenance::kinds
