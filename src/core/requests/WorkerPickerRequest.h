#pragma once

#include <QString>

namespace core::requests {

// What a screen hands the worker picker "TfrmCisPrac" opened by name: how the
// shared worker list is filtered while it shows and the worker it stands on.
// On OK a caller that gave ticked gets the ticked workers' personal numbers in
// the order ticked, or the current worker's when none is ticked. Travels as a
// small JSON object in the call's argument.
struct WorkerPickerRequest
{
    enum class Filter {
        AsItStands, // the list as the caller left it
        Rights,     // text through the user's worker rights only, the lamp dark
        User,       // text as a user filter of active workers, the lamp lit when taken
        Input,      // the user's stored input filter of the workers, the lamp lit
    };

    Filter filter = Filter::AsItStands;
    QString text;
    bool caseInsensitive = false;
    bool noPartialCompare = false;
    bool sqlWhere = false;
    // Stands on this personal number (the first worker when empty or not
    // listed); without standOn the list keeps its current row.
    bool standOn = false;
    QString position;
    // The answer starts with the worker stood on, the ticked ones follow: for
    // callers that treat ticked workers apart from the current one.
    bool currentFirst = false;

    QString toArgument() const;
    // An empty or unreadable argument asks for nothing.
    static WorkerPickerRequest fromArgument(const QString &argument);
};

} // namespace core::requests
