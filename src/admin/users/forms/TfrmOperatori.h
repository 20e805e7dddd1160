#pragma once

#include "admin/users/OperatorPasswords.h"
#include "ui/forms/CodeListDialog.h"

#include <memory>

class QPushButton;

namespace core {
struct AppContext;
}
namespace core::data {
class TableDataset;
}

namespace admin::users {

// "Operátoři": the operators of one user account. The administration (the
// user form's "O") edits them, a password typed into its column stored as a
// hash; the password maintenance (the failure register's "Hesla", the
// logged-in user's operators) only browses them and sets or changes the
// selected operator's password with "Nastavit/změnit Heslo".
class TfrmOperatori : public ui::forms::CodeListDialog
{
    Q_OBJECT

public:
    enum class Mode { Administration, Passwords };

    TfrmOperatori(core::AppContext &context, int koduis, Mode mode, QWidget *owner = nullptr);

    static const Definition definition;
    // Whether the user has any operator (the maintenance shows nothing otherwise).
    static bool hasOperators(core::AppContext &context, int koduis);

    QPushButton *passwordButton() const { return m_passwordButton; }
    // How the password prompts ask; masked input dialogs unless replaced.
    void setSecretInput(OperatorPasswords::AskSecret ask);
    // "Nastavit/změnit Heslo".
    void setOrChangePassword();

private:
    TfrmOperatori(std::unique_ptr<core::data::TableDataset> view, core::AppContext &context,
                  int koduis, Mode mode, QWidget *owner);

    core::data::TableDataset *m_view; // the dialog's own
    core::AppContext &m_context;
    core::login::PasswordHash m_hasher;
    OperatorPasswords m_passwords;
    QPushButton *m_passwordButton = nullptr;
};

} // namespace admin::users
