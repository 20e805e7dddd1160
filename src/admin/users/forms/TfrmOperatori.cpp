/*
 * Shows the operators of one user account in a code list dialog that works in two modes. The table
 * view is limited to the account first and then handed to the base dialog, while the password
 * object works on that same view. In administration the rows are edited and typed passwords are
 * handled on posting. Otherwise the grid is read-only and a button starts the password prompts.
 */
#include "admin/users/forms/TfrmOperatori.h"

#include "core/app/AppContext.h"
#include "core/app/Prompt.h"
#include "core/data/DatasetEvents.h"
#include "core/data/ErrorDisplay.h"
#include "core/data/TableDataset.h"
#include "core/db/Connection.h"
#include "core/schema/tables/SchemaTables.h"
#include "ui/forms/DatasetGrid.h"
#include "ui/forms/DatasetNavigator.h"
#include "ui/forms/ScreenServices.h"
#include "ui/grid/GridColumn.h"

#include <QPushButton>
#include <QVBoxLayout>

using namespace Qt::StringLiterals;

namespace admin::users {

namespace {

std::unique_ptr<core::data::TableDataset> operatorsOf(core::AppContext &context, int koduis)
{
    auto view = std::make_unique<core::data::TableDataset>(
        context.connection, *core::schema::findTable(u"Operatori"_s), u"tblOperatori"_s);
    view->setIndexName(u"byDefault"_s);
    // Equal bounds on the index chosen above leave just the rows of this account: for 7 the range
    // runs from 7 to 7.
    view->setRange({koduis}, {koduis});
    // A new row gets the account's code at once, as without it the row would fall outside the
    // range. The code is captured by value because the handler outlives this function.
    view->events.onNewRecord +=
        [koduis](core::data::Dataset &row) { row.field(u"KODUIS"_s).setValue(koduis); };
    return view;
}

// The returned function keeps a reference to the prompt, which must therefore outlive it.
OperatorPasswords::AskSecret maskedInput(core::Prompt &prompt)
{
    return [&prompt](const QString &caption, const QString &label) {
        return prompt.secret(caption, label);
    };
}

} // namespace

const ui::forms::CodeListDialog::Definition TfrmOperatori::definition{
    "admin::users::TfrmOperatori",
    QT_TRANSLATE_NOOP("admin::users::TfrmOperatori", "Operátoři"),
    u"CELEJMENO"_s,
    {{u"CELEJMENO"_s, QT_TRANSLATE_NOOP("admin::users::TfrmOperatori", "Jméno"), 30},
     {u"HESLO"_s, "HESLO", 12}},
};

bool TfrmOperatori::hasOperators(core::AppContext &context, int koduis)
{
    return context.connection.scalar(u"SELECT COUNT(*) FROM Operatori WHERE KODUIS = ?"_s, {koduis})
               .toInt()
        > 0;
}

// Delegates so that the view exists before the base class is constructed with it.
TfrmOperatori::TfrmOperatori(core::AppContext &context, int koduis, Mode mode, QWidget *owner)
    : TfrmOperatori(operatorsOf(context, koduis), context, koduis, mode, owner)
{
}

// The cast holds because dataset() is the table view just moved into the base. m_hasher is
// declared before m_passwords, so it is ready when passed on.
TfrmOperatori::TfrmOperatori(std::unique_ptr<core::data::TableDataset> view,
                             core::AppContext &context, int koduis, Mode mode, QWidget *owner)
    : CodeListDialog(std::move(view), definition, context.prompt, owner)
    , m_view(&static_cast<core::data::TableDataset &>(dataset()))
    , m_context(context)
    , m_passwords(context.prompt, maskedInput(context.prompt), m_hasher)
{
    const QString login =
        context.connection.scalar(u"SELECT JMENOUIS FROM Uis WHERE KODUIS = ?"_s, {koduis})
            .toString();
    // For account 7 with the login abc the title ends in "(7 - abc)".
    setWindowTitle(windowTitle() + u" ("_s + QString::number(koduis) + u" - "_s + login + u')');
    grid()->setContext(ui::forms::gridContext(context));
    grid()->setLayoutName(u"TfrmOperatori"_s, u"SMDBGrid1"_s);
    grid()->setStyleSheet(u"QTableView { background: #FFFFE1; }"_s); // information colour
    // Each character of a password shows as "*"; only its hash is stored.
    if (const int column = grid()->columns().indexOfField(u"HESLO"_s); column >= 0)
        grid()->columns()[column].inplaceEditor = ui::grid::InplaceEditor::Password;

    using Button = ui::forms::DatasetNavigator::Button;
    // Returns early, so no password button is made and passwordButton() gives null in this mode.
    if (mode == Mode::Administration) {
        m_passwords.hashTypedOnPost(*m_view);
        behaviour().setDoubleClickChooses(false);
        return;
    }
    grid()->setDesignReadOnly(true);
    navigator()->setVisibleButtons(
        {Button::First, Button::Prior, Button::Next, Button::Last, Button::Refresh});
    m_passwordButton = new QPushButton(tr("Nastavit/změnit Heslo"), this);
    m_passwordButton->setObjectName(u"btnZmenaHesla"_s);
    body()->addWidget(m_passwordButton);
    connect(m_passwordButton, &QPushButton::clicked, this, &TfrmOperatori::setOrChangePassword);
}

void TfrmOperatori::setSecretInput(OperatorPasswords::AskSecret ask)
{
    m_passwords.setAsk(std::move(ask));
}

void TfrmOperatori::setOrChangePassword()
{
    core::data::runShowingErrors(&m_context.prompt, [this] { m_passwords.setOrChange(*m_view); });
}

} // namespace admin::users
