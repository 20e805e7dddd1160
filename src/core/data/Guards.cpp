/*
 * Turns a refusal or an unconfirmed question into an Abort exception that unwinds out of the
 * calling handler; the two asking guards return normally only on Yes.
 */
#include "core/data/Guards.h"

#include "core/data/Abort.h"

namespace core::data {

void refuse(Prompt &prompt, const QString &text)
{
    prompt.message(text, Prompt::Icon::Warning);
    throw Abort();
}

void refusePlain(Prompt &prompt, const QString &text)
{
    prompt.message(text, Prompt::Icon::None);
    throw Abort();
}

void requireYes(Prompt &prompt, const QString &question)
{
    if (prompt.ask(question, Prompt::Buttons::YesNo, Prompt::Icon::Question) != Prompt::Answer::Yes)
        throw Abort();
}

void requireDeleteYes(Prompt &prompt, const QString &question)
{
    // No and Cancel end alike here: both throw.
    if (prompt.ask(question, Prompt::Buttons::YesNoCancel, Prompt::Icon::Question)
        != Prompt::Answer::Yes)
        throw Abort();
}

} // namespace core::data
