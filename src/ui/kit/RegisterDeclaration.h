#pragma once

#include "ui/kit/RegisterDetail.h"
#include "ui/kit/RegisterFrame.h"
#include "ui/kit/RegisterList.h"
#include "ui/kit/RegisterTab.h"

#include <QString>

#include <vector>

namespace core::data {
class Dataset;
}

namespace ui::kit {

// A register as it declares itself to the register piece of the kit: its
// form name, the shared master dataset with its key, the tabs in their order,
// the tab it opens on and its master list.
struct RegisterDeclaration
{
    QString formName;
    core::data::Dataset *master = nullptr;
    QString keyField;
    std::vector<RegisterTab> tabs;
    int firstTab = 0;
    // Details whose pending edit is asked about on closing too, after the master.
    std::vector<core::data::Dataset *> askedOnClose;
    RegisterList list = {};
    RegisterDetail detail = {};
    // The translation context of the tab captions and the list's texts (the
    // qualified class name); none: the form name.
    const char *context = nullptr;
    // The browse-and-print frame: quick periods, prints, export and the jump.
    RegisterFrame frame = {};
};

} // namespace ui::kit
