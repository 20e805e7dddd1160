#include "core/startup/PlanRecalculationWait.h"

#include "core/app/Prompt.h"
#include "core/schema/upgrade/ParamRow.h"
#include "core/session/TransPlanOwner.h"

#include <QDateTime>

using namespace Qt::StringLiterals;

namespace core::startup {

PlanRecalculationWait::PlanRecalculationWait(db::Connection &connection, Prompt &prompt,
                                             std::function<bool()> ownerConnected)
    : m_connection(connection)
    , m_prompt(prompt)
    , m_ownerConnected(std::move(ownerConnected))
{
}

PlanRecalculationWait::Result PlanRecalculationWait::run()
{
    schema::ParamRow param(m_connection);
    int passes = 0;
    while (param.value(u"JeTransPlan"_s).toBool()) {
        if (!m_ownerConnected || !m_ownerConnected()) {
            param.setValue(u"JeTransPlan"_s, false);
            return Result::Free;
        }
        if (++passes == questionPass) {
            if (m_prompt.ask(tr("Chcete pokračovat v čekání na dokončení transakce?", "IDS_77")
                             + u'\n' + tr("POZOR!, transakce dosud není ukončena!", "IDS_78"))
                == Prompt::Answer::Yes) {
                passes = 0;
            } else if (m_prompt.ask(tr("Opravdu chcete vstoupit???", "IDS_80"))
                       == Prompt::Answer::Yes) {
                param.setValue(u"JeTransPlan"_s, false);
                return Result::Free;
            }
        }
        const QString text = session::TransPlanOwner::runningMessage(
            param.value(u"KdoTransPlan"_s).toString(), param.value(u"DatTransPlan"_s).toDateTime());
        if (m_prompt.ask(text, Prompt::Buttons::OkCancel, Prompt::Icon::Warning)
            != Prompt::Answer::Ok)
            return Result::Cancelled;
    }
    return Result::Free;
}

} // namespace core::startup
