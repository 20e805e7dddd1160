#pragma once

#include "core/app/Prompt.h"

#include <QList>
#include <QQueue>

namespace core {

// A Prompt for tests and unattended runs: answers come from a queue set up in
// advance (a question with no queued answer gets Cancel, an input gets none), and
// every message, question and input request is recorded in order.
class ScriptedPrompt : public Prompt
{
public:
    struct Shown
    {
        enum class Kind { Message, Question, Input, Secret } kind;
        QString text;
        Icon icon;
        QString caption;
        // The buttons a question offered; Ok for what is not a question.
        Buttons buttons = Buttons::Ok;
    };

    void queueAnswer(Answer answer) { m_answers.enqueue(answer); }
    // Inputs and secrets take their answers from one queue.
    void queueInput(std::optional<QString> text) { m_inputs.enqueue(std::move(text)); }

    const QList<Shown> &shown() const { return m_shown; }
    QStringList texts() const;
    QString lastText() const { return m_shown.isEmpty() ? QString() : m_shown.last().text; }
    void clear() { m_shown.clear(); }

protected:
    void showMessage(const QString &text, Icon icon, const QString &caption) override;
    Answer askQuestion(const QString &text, Buttons buttons, Icon icon,
                       const QString &caption) override;
    std::optional<QString> askInput(const QString &caption, const QString &label,
                                    const QString &initial) override;
    std::optional<QString> askSecret(const QString &caption, const QString &label) override;

private:
    QQueue<Answer> m_answers;
    QQueue<std::optional<QString>> m_inputs;
    QList<Shown> m_shown;
};

} // namespace core
