/*
 * Menu rights of the logged user's role, asked by the name of the right. The public checks go
 * through roleHas; the two require… functions add a warning when the right is missing, while
 * hasMachinesRight just answers. Nothing is remembered here between calls.
 */
#include "people/forms/WorkersRight.h"

#include "core/app/AppContext.h"
#include "core/app/Prompt.h"
#include "core/data/DataModules.h"
#include "core/login/RoleRights.h"
#include "core/modules/TDM.h"

#include <QCoreApplication>

using namespace Qt::StringLiterals;

namespace people {

namespace {

const char *const scope = "people::WorkersRight";

bool roleHas(core::AppContext &context, const QString &right)
{
    // The role comes from the data module of the context, so that module has to know the logged
    // user before a right is asked for.
    const auto &dm = context.modules->get<core::modules::TDM>();
    return core::login::RoleRights::load(context.connection, dm.loggedUserRole()).right(right);
}

// missing: the translated line naming the right.
bool requireRight(core::AppContext &context, const QString &right, const QString &missing)
{
    if (roleHas(context, right))
        return true;
    // The warning is given here, so a caller that gets false can simply stop without a message of
    // its own.
    context.prompt.warning(
        missing + u"\n\r"_s
        + QCoreApplication::translate(scope, "Požádejte správce programu o přidělení práva."));
    return false;
}

} // namespace

bool requireWorkersRight(core::AppContext &context)
{
    return requireRight(context, u"mniPracovnici"_s,
                        QCoreApplication::translate(scope, "Nemáte přiděleno právo : Pracovníci"));
}

bool requireMaintenanceRight(core::AppContext &context)
{
    return requireRight(context, u"mniUdrzba"_s,
                        QCoreApplication::translate(scope, "Nemáte přiděleno právo : Údržba"));
}

bool hasMachinesRight(core::AppContext &context)
{
    return roleHas(context, u"mniStroje"_s);
}

} // namespace people
