#include "core/app/MaterialPick.h"

#include "core/app/ScreenRegistry.h"
#include "core/app/ShellValues.h"

using namespace Qt::StringLiterals;

namespace core {

MaterialPick pickMaterials(const ScreenRegistry &screens, ShellValues &values,
                           const QString &current, MaterialPick request)
{
    // One card at a time: a card already open leaves the opener without a choice.
    if (values.JeOtevrenCisMat)
        return {};
    request.chosen.clear();
    request.ticked = false;
    values.materialPick = std::move(request);
    MaterialPick answer;
    if (screens.open(u"TfrmCisMat"_s, current))
        answer = values.materialPick;
    values.materialPick = {};
    answer.chosen.removeAll(QString());
    return answer;
}

} // namespace core
