#pragma once

#include <QString>

#include <optional>

namespace core {

// The one road by which logic talks to the user: messages, questions and input
// boxes. The desktop answers with message boxes captioned "VELMARIS"; tests use
// ScriptedPrompt to answer and to read what was shown.
class Prompt
{
public:
    enum class Icon { None, Information, Warning, Error, Question };
    enum class Answer { Yes, No, Cancel, Ok };
    // YesNoDefaultNo: a question whose Yes cannot be taken back, so that an
    // Enter pressed out of habit answers No.
    enum class Buttons { Ok, OkCancel, YesNo, YesNoCancel, YesNoDefaultNo };

    static inline const QString defaultCaption = QStringLiteral("VELMARIS");

    virtual ~Prompt() = default;

    void message(const QString &text, Icon icon = Icon::Information,
                 const QString &caption = defaultCaption)
    {
        showMessage(text, icon, caption);
    }
    Answer ask(const QString &text, Buttons buttons = Buttons::YesNo, Icon icon = Icon::Question,
               const QString &caption = defaultCaption)
    {
        return askQuestion(text, buttons, icon, caption);
    }
    // Empty optional when the user cancels.
    std::optional<QString> input(const QString &caption, const QString &label,
                                 const QString &initial = {})
    {
        return askInput(caption, label, initial);
    }

    // A secret typed with its characters masked (a password); empty optional
    // when the user cancels.
    std::optional<QString> secret(const QString &caption, const QString &label)
    {
        return askSecret(caption, label);
    }

    void warning(const QString &text) { message(text, Icon::Warning); }
    void error(const QString &text) { message(text, Icon::Error); }
    bool confirm(const QString &text, Icon icon = Icon::Question)
    {
        return ask(text, Buttons::YesNo, icon) == Answer::Yes;
    }

protected:
    virtual void showMessage(const QString &text, Icon icon, const QString &caption) = 0;
    virtual Answer askQuestion(const QString &text, Buttons buttons, Icon icon,
                               const QString &caption) = 0;
    virtual std::optional<QString> askInput(const QString &caption, const QString &label,
                                            const QString &initial) = 0;
    virtual std::optional<QString> askSecret(const QString &caption, const QString &label) = 0;
};

} // namespace core
