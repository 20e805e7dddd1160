#include "people/forms/WorkersRight.h"

#include "core/app/AppContext.h"
#include "core/app/Prompt.h"
#include "core/data/DataModules.h"
#include "core/login/RoleRights.h"
#include "core/modules/TDM.h"

#include <QCoreApplication>

using namespace Qt::StringLiterals;

namespace people {

bool requireWorkersRight(core::AppContext &context)
{
    const auto &dm = context.modules->get<core::modules::TDM>();
    if (core::login::RoleRights::load(context.connection, dm.loggedUserRole())
            .right(u"mniPracovnici"_s))
        return true;
    const char *const scope = "people::WorkersRight";
    context.prompt.warning(
        QCoreApplication::translate(scope, "Nemáte přiděleno právo : Pracovníci") + u"\n\r"_s
        + QCoreApplication::translate(scope, "Požádejte správce programu o přidělení práva."));
    return false;
}

} // namespace people
