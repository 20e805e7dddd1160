#pragma once

#include "ui/forms/CodeListDialog.h"

namespace core {
struct AppContext;
class ScreenRegistry;
} // namespace core

namespace shell {
class Shell;
}

namespace maintenance::entry {

// "Nastavit vzor": the logged user's own pattern of worker times, which
// "Naplnit dle vzoru" stamps onto a record's worker rows. A new row takes
// today's date and is stored at once; the work type and the surcharge are
// chosen from their code lists and stored with the row.
class TfrmUdrzbyPracVzor : public ui::forms::CodeListDialog
{
    Q_OBJECT

public:
    TfrmUdrzbyPracVzor(core::AppContext &context, core::ScreenRegistry &screens,
                       QWidget *owner = nullptr);

    static const Definition definition;
    static void registerScreen(shell::Shell &shell, core::AppContext &context);

    // The "..." of "Typ práce" and "Příplatek".
    void chooseCode(const QString &field);

private:
    core::AppContext &m_context;
    core::ScreenRegistry &m_screens;
};

} // namespace maintenance::entry
