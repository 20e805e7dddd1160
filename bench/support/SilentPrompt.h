#pragma once

#include "core/app/Prompt.h"

namespace bench {

// A prompt that shows nothing and answers every question with the answer
// given, so a benchmark times the work and not its dialogs.
class SilentPrompt final : public core::Prompt
{
public:
    explicit SilentPrompt(Answer answer = Answer::No)
        : m_answer(answer)
    {
    }

protected:
    void showMessage(const QString &, Icon, const QString &) override { }
    Answer askQuestion(const QString &, Buttons, Icon, const QString &) override
    {
        return m_answer;
    }
    std::optional<QString> askInput(const QString &, const QString &, const QString &) override
    {
        return std::nullopt;
    }
    std::optional<QString> askSecret(const QString &, const QString &) override
    {
        return std::nullopt;
    }

private:
    Answer m_answer;
};

} // namespace bench
