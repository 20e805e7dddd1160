#pragma once

#include "admin/users/AllUsersParameters.h"
#include "ui/filters/FilterServices.h"
#include "ui/forms/WidgetsFirst.h"

#include <QDialog>

#include <functional>
#include <memory>

class QLabel;
class QPushButton;
class QTabWidget;

namespace core {
struct AppContext;
class Prompt;
class ScreenRegistry;
} // namespace core

namespace core::data {
class DataModules;
}
namespace ui::filters {
struct FilterResult;
}

namespace ui::forms {
class DatasetGrid;
class TDBFinderEdit;
class FilterButtons;
class TnxFilterDialog;
} // namespace ui::forms

namespace admin::users {

class UserParamTabs;

// "Uživatelské parametry" of the administrator: the users on the left, the
// parameters of the user under the cursor on the right; copies and marking.
// Whichever button closes it, a pending edit is posted.
class TfrmUISparamAll : public QDialog
{
    Q_OBJECT

public:
    // The parameters are open. The filter dialog needs the program's filter
    // services (`ui::filters::filterServicesOf(context)`); without them "Filtr" only switches the
    // entry filter off.
    TfrmUISparamAll(std::unique_ptr<AllUsersParameters> parameters,
                    core::data::DataModules &modules, const core::ScreenRegistry &screens,
                    core::AppContext &context, QWidget *parent = nullptr);
    ~TfrmUISparamAll() override;

    AllUsersParameters &parameters() const { return *m_parameters; }
    ui::forms::DatasetGrid *usersGrid() const { return m_grid; }
    UserParamTabs &tabs() const { return *m_tabs; }
    QPushButton *filterButton() const;
    QPushButton *storedFiltersButton() const;
    ui::forms::TnxFilterDialog *filterDialog() const;
    ui::forms::TDBFinderEdit *finder() const { return m_finder; }

    // The users ticked in the grid, by code.
    QList<int> selectedUsers() const;
    // The grid's menu items.
    void copyToSelected();
    void markLikeCurrent(const QString &field);
    // The find dialog over the users, asked again after each row found: the
    // next search goes on from that row in the direction first chosen.
    void findUsers();

protected:
    void done(int result) override;

private:
    void usersMenu(QPoint at);
    // The locate edit works on the clicked column (the title sort orders the
    // list first); after a title click it takes the focus.
    void columnChosen(const QString &field, const QString &title, bool focus);
    void applyEntryFilter();
    void showProgress(const QString &percent);
    void copyToAllMenu(QWidget *source, const QString &field, QPoint at);
    void run(const std::function<void()> &operation);

    std::unique_ptr<AllUsersParameters> m_parameters;
    const core::ScreenRegistry &m_screens;
    core::Prompt &m_prompt;
    QWidget *m_body = nullptr;
    ui::forms::DatasetGrid *m_grid = nullptr;
    UserParamTabs *m_tabs = nullptr;
    ui::forms::FilterButtons *m_filters = nullptr;
    QLabel *m_finderLabel = nullptr;
    ui::forms::TDBFinderEdit *m_finder = nullptr;
    ui::forms::WidgetsFirst m_widgets{*this}; // last: the widgets go before the members above
};

} // namespace admin::users
