/*
 * Declares the Prompt that asks through Qt's dialogs, with its overrides protected so that callers
 * go through the Prompt base.
 */
#pragma once

#include "core/app/Prompt.h"

class QWidget;

namespace core {

// The desktop's Prompt: modal message boxes over the active window.
class MessageBoxPrompt final : public Prompt
{
public:
    explicit MessageBoxPrompt(QWidget *parent = nullptr)
        : m_parent(parent)
    {
    }

protected:
    void showMessage(const QString &text, Icon icon, const QString &caption) override;
    Answer askQuestion(const QString &text, Buttons buttons, Icon icon,
                       const QString &caption) override;
    std::optional<QString> askInput(const QString &caption, const QString &label,
                                    const QString &initial) override;
    std::optional<QString> askSecret(const QString &caption, const QString &label) override;

private:
    QWidget *parentWidget() const;
    // Not owned. A widget given here must outlive the prompt, as the pointer is used at each
    // dialog; null means the active window.
    QWidget *m_parent;
};

} // namespace core
