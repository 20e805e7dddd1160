#pragma once

#include <QString>

namespace core::requests {

// What a screen hands a code-list picker opened by name (the professions
// "TfrmCisProfs", the partners "TfrmCisPartneri", the store locations
// "TfrmCisSklUmist"): the code to stand on, the group the codes are limited
// to and whether the user's stored input filter is applied first. On OK a
// caller that gave ticked gets the ticked codes in the order ticked, or the
// current row's code when none is ticked. Travels as a small JSON object in
// the call's argument; a plain text is a code to stand on.
struct CodePickerRequest
{
    // Stands on this code (the first row when empty or not listed); without
    // standOn the list keeps its current row.
    bool standOn = false;
    QString position;
    QString within; // the store of the store locations; empty: every one
    bool inputFilter = false;

    QString toArgument() const;
    // An empty or unreadable argument asks for nothing.
    static CodePickerRequest fromArgument(const QString &argument);
};

} // namespace core::requests
