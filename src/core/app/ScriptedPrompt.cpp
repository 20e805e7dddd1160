/*
 * Answers prompts from queues filled in advance, without showing a window. Each request goes into
 * m_shown before its answer is taken, so the record also holds questions that found the queue
 * empty.
 */
#include "core/app/ScriptedPrompt.h"

namespace core {

void ScriptedPrompt::showMessage(const QString &text, Icon icon, const QString &caption)
{
    m_shown.append({Shown::Kind::Message, text, icon, caption, Buttons::Ok});
}

Prompt::Answer ScriptedPrompt::askQuestion(const QString &text, Buttons buttons, Icon icon,
                                           const QString &caption)
{
    m_shown.append({Shown::Kind::Question, text, icon, caption, buttons});
    return m_answers.isEmpty() ? Answer::Cancel : m_answers.dequeue();
}

// The initial text is ignored: with an empty queue the input counts as cancelled, and a queued
// nullopt plays a cancelled input too.
std::optional<QString> ScriptedPrompt::askInput(const QString &caption, const QString &label,
                                                const QString &)
{
    m_shown.append({Shown::Kind::Input, label, Icon::Question, caption, Buttons::Ok});
    return m_inputs.isEmpty() ? std::nullopt : m_inputs.dequeue();
}

// Takes from the same queue as askInput, so inputs and secrets must be queued in the order they
// will be asked.
std::optional<QString> ScriptedPrompt::askSecret(const QString &caption, const QString &label)
{
    m_shown.append({Shown::Kind::Secret, label, Icon::Question, caption, Buttons::Ok});
    return m_inputs.isEmpty() ? std::nullopt : m_inputs.dequeue();
}

QStringList ScriptedPrompt::texts() const
{
    QStringList result;
    for (const Shown &s : m_shown)
        result.append(s.text);
    return result;
}

} // namespace core
