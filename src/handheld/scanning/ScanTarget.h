#pragma once

#include <QString>

namespace handheld::scanning {

// A screen step that takes a read code (a value of vSkenTab). Screens of
// later areas implement it and register under their target's name.
class ScanTarget
{
public:
    enum class Path { Camera, Zbar };

    virtual ~ScanTarget() = default;
    // rest: the text from the first line break on (camera only, else empty).
    virtual void receive(const QString &code, const QString &rest, Path path) = 0;
    // Counting targets keep the target for the next piece.
    virtual bool continuous() const { return false; }
    // The tool-connection targets ignore the outside scanner program.
    virtual bool acceptsZbar() const { return true; }
};

} // namespace handheld::scanning
