#pragma once

#include "ui/forms/FilterButtons.h"

namespace ui::forms {

// FilterButtons with "…" for the stored filters, under the name the repair
// types' and failure types' lists still use.
class ListFilterButtons : public FilterButtons
{
public:
    ListFilterButtons(core::AppContext &context, QWidget *owner)
        : FilterButtons(context, owner,
                        {.stored = QStringLiteral("btnPreddefinovaneFiltry"),
                         .storedCaption = QStringLiteral("…")})
    {
    }
};

} // namespace ui::forms
