#pragma once

#include <QString>

namespace core::modules::tdm2 {

// The next material code of an automatic numbering group, plugged into TDM2 by
// the material catalogue screen.
class MaterialCodeSource
{
public:
    virtual ~MaterialCodeSource() = default;
    // The code the group would give next, or "" for none. Reads only.
    virtual QString PriradIntCisMat(const QString &group) = 0;
};

} // namespace core::modules::tdm2
