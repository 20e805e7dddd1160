#pragma once

#include <QString>

#include <functional>

class QSettings;

namespace core {
class Clock;
class Prompt;
namespace db {
class Dialect;
}
namespace modules {
class TDMLookUp;
}
} // namespace core

namespace ui::grid {

class FilterBarStates;

// The services a grid reaches: where layouts live and for whom, the prompt,
// and what the filter bar compiles its conditions with. Screens fill it from
// the application context once; a grid without it keeps no layout and shows
// no filter bar values.
struct GridContext
{
    core::Prompt *prompt = nullptr;
    const core::Clock *clock = nullptr;
    const core::db::Dialect *dialect = nullptr;
    QSettings *registry = nullptr; // the column layout of the "Save column layout" entry
    core::modules::TDMLookUp *lookUp = nullptr; // the filter box's value lists
    FilterBarStates *filterBarStates = nullptr; // shared by all grids of the program
    QString baseFolder;                         // layouts under "<baseFolder>Gridy"
    int language = 1;
    QString login;
    // Param.FilterBarCaseInsensitive; case-insensitive when unset.
    std::function<bool()> filterBarCaseInsensitive;
    bool filterBarSubstring = false; // installations that match plain text anywhere
    int currencyDecimals = 2;        // Param.CurrencyDecimals, for the Excel export
};

} // namespace ui::grid
