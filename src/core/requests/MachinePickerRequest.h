#pragma once

#include <QString>

namespace core::requests {

// What a screen hands the machine picker through the registry: its caption,
// its own condition and the machine to stand on. Travels as a small JSON
// object in the call's argument.
struct MachinePickerRequest
{
    QString caption;
    QString condition;
    QString position;
    // "Kopie": the current failure report copied onto the ticked machines.
    bool copyReport = false;

    QString toArgument() const;
    static MachinePickerRequest fromArgument(const QString &argument);
};

} // namespace core::requests
