#pragma once

#include "ui/forms/CodeListDialog.h"

#include <memory>

namespace core {
struct AppContext;
}
namespace core::data {
class TableDataset;
}

namespace admin::users {

// "Oddělení uživatele": the departments of one user (the installations whose
// user form shows a department in place of the Windows domain), each an
// order-resolution phase of purchasing, chosen through the column's button.
class TfrmUISoddeleni : public ui::forms::CodeListDialog
{
    Q_OBJECT

public:
    TfrmUISoddeleni(core::AppContext &context, int koduis, QWidget *owner = nullptr);

    static const Definition definition;

    // Adds the department to the user's rows when it is not among them (an
    // empty one or one longer than the column is left out).
    static void include(core::AppContext &context, int koduis, const QString &department);

    // The department of the selected row; empty when the user has none.
    QString department() const;

    // The "Oddělení" column's button: the phases list.
    void chooseDepartment();

private:
    TfrmUISoddeleni(std::unique_ptr<core::data::TableDataset> view, core::AppContext &context,
                    QWidget *owner);

    core::data::TableDataset *m_view; // the dialog's own
    core::AppContext &m_context;
};

} // namespace admin::users
