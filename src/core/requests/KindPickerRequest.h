#pragma once

#include <QString>

namespace core::requests {

// What an opener of the kinds picker asks for: the kinds it offers (a range
// of type and control, or a filter text of its own), the kind its slot holds,
// the type of kinds created meanwhile and the buttons it wants. It travels to
// the picker as the screen call's argument.
struct KindPickerRequest
{
    QString type;               // TypUdr of the range; empty: no range
    QString control;            // RidU within the type; empty: every control
    QString filter;             // a fixed filter text instead of a range
    QString current;            // the kind to stand on; the first one when not found
    bool currentPrefix = false; // current is the start of the kind's name
    QString newType;            // TDM::NovyTypUdr while the picker is open
    bool typeReadOnly = false;
    bool hideCopy = false;
    bool defaultRepair = false;     // "Přidat implic. opravu" on the current machine
    bool defaultNonStepped = false; // "Přidat implic. nestupň. údržbu" on the current machine
    QString tab; // the register's tab to open on (component name); empty: the first

    // The repair kinds alone (the type fixed), "Kopie" hidden and the
    // default-repair button shown, standing on current: the one way a
    // screen picks the repair kind of a setting.
    static KindPickerRequest repairKind(const QString &current);

    QString toArgument() const;
    // An empty or unreadable argument asks for nothing (every kind).
    static KindPickerRequest fromArgument(const QString &argument);
};

} // namespace core::requests
