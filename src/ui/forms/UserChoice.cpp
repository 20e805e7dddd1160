#include "ui/forms/UserChoice.h"

#include "core/app/AppContext.h"
#include "core/app/ScreenRegistry.h"
#include "core/data/Dataset.h"
#include "core/data/ErrorDisplay.h"

using namespace Qt::StringLiterals;

namespace ui::forms {

bool chooseUserInto(const core::ScreenRegistry &screens, core::AppContext &context,
                    core::data::Dataset &rows, const QString &field)
{
    if (!rows.isActive())
        return false;
    const bool onRow = !rows.isEmpty() || rows.isEditing();
    const QString current = onRow ? rows[field].asString() : QString();
    if (!screens.open(u"TfrmVyberUIS"_s, current))
        return false;
    const int chosen = context.shellValues.VybranyKodUIS;
    if (chosen == 0)
        return false;
    return core::data::runShowingErrors(&context.prompt, [&] {
        if (rows.isEmpty() && !rows.isEditing())
            rows.append();
        else if (!rows.isEditing())
            rows.edit();
        rows[field] = QVariant(chosen);
    });
}

} // namespace ui::forms
