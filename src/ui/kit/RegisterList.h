#pragma once

#include "ui/kit/ListColumn.h"
#include "ui/kit/ListSort.h"
#include "ui/kit/NavigatorActions.h"

#include <QString>
#include <QStringList>

#include <functional>
#include <vector>

namespace core::data {
class Dataset;
}

namespace ui::kit {

// A filter given by code from the list's quick-filter menu.
struct QuickFilter
{
    QString name = {};             // component name of its menu item
    const char *caption = nullptr; // Czech caption, in the register's context
    QString filter = {};           // the filter text, joined to the user's rights
};

// The one user filter of a register as declared: the lamp, the tables it is
// on besides the master, the record filter that joins a text to the user's
// rights and the stored filter whose description the filter's text begins
// with.
struct RegisterFilterPart
{
    QString lamp = {}; // component name of the "Filtr" lamp; empty: no filter
    std::vector<core::data::Dataset *> alsoOn = {};
    // Puts the combined filter on every table (RecordFilters::OnFilterRecStroje);
    // none: the text goes on the master as it is.
    std::function<void(const QString &)> recordFilter = {};
    std::function<QString()> storedName = {};
    // A condition the list always keeps, which the record filter joins every
    // user filter to: dropping a filter goes back to it for every user, an
    // administrator too.
    QString base = {};
    QString excludedFields = {}; // fields the filter builder does not offer, ";"-separated
};

// The master list of a register as declared; the register piece builds the
// grid, its title-click sort, the bar below it (position count, navigator,
// locate edit, "Najít", filter lamp, quick filters) and their rules.
struct RegisterList
{
    QString page = {}; // the tab it is put on; empty: no list
    QString grid = {}; // component name of the grid ("SMDBGrid3")
    std::vector<ListColumn> columns = {};
    bool designReadOnly = false; // the layout editor offers no editing of cells
    std::vector<SortColumn> sort = {};
    // The locate edit: its field at opening and that column's title. A title
    // click (with cellsMoveLocate, a click in a cell too) points it at the
    // column, when the column is a stored field.
    QString locateField = {};
    const char *locateTitle = nullptr;
    bool cellsMoveLocate = false;
    // "Najít" over these text fields in the order of findKey; none: no button.
    QString findButton = {};
    QString findKey = {};
    QStringList findFields = {};
    // A find that lands on the last row goes on backwards (RegisterFind).
    bool findBackFromLast = false;
    QString navigator = {}; // component name; empty: none
    std::vector<NavigatorActions::Button> buttons = {};
    // The position label ("3 / 120"); a double click reads the list again and
    // tells how long it took, naming the list as countName.
    QString count = {};
    QString countName = {};
    bool countsAll = false; // the total the database counts, not the rows read
    // The record counter ("( ? )"): a click counts the listed rows exactly;
    // every new reading of the list (a filter, the filter bar) asks again.
    QString recordCounter = {};
    RegisterFilterPart filter = {};
    QString quickFiltersButton = {};
    std::vector<QuickFilter> quickFilters = {};
    // Shown modally the register is a picker with OK.
    bool okInPicker = true;
};

} // namespace ui::kit
