#pragma once

#include <QString>

namespace reporting {

// A layout text translated in the context its source file's helper names, or
// else in the reporting namespace's: lupdate files the texts of free functions
// that build on reporting's layouts under "reporting" and those of member
// functions under their class, so one helper has to look in both.
QString layoutText(const char *context, const char *text);

} // namespace reporting
