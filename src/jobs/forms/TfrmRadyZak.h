#pragma once

#include "ui/forms/WidgetsFirst.h"

#include <QDialog>

#include <memory>

namespace core {
struct AppContext;
class ScreenRegistry;
}
namespace core::data {
class TableDataset;
}
namespace ui::forms {
class DatasetGrid;
class LookupDelegate;
}

namespace jobs::forms {

// "Řady zakázek": the job series (TDMzak.fftRadyZak) with their description
// and users (fftUisRadyZak). The formula opens its editor, a user is chosen
// in the user picker, "Kopie z jiné řady" copies another series' users.
class TfrmRadyZak : public QDialog
{
    Q_OBJECT

public:
    TfrmRadyZak(core::AppContext &context, const core::ScreenRegistry &screens,
                QWidget *owner = nullptr);
    ~TfrmRadyZak() override;

    ui::forms::DatasetGrid *seriesGrid() const { return m_series; }
    ui::forms::DatasetGrid *usersGrid() const { return m_users; }

    // The formula's ellipsis: the series posted, then its formula editor.
    void editFormula();
    // The user's ellipsis: the user picker on the row's user.
    void chooseUser();
    // "Kopie z jiné řady".
    void copyUsers();

public Q_SLOTS:
    void accept() override;
    void reject() override;

private:
    core::AppContext &m_context;
    const core::ScreenRegistry &m_screens;
    // The form's own lists behind the cost-centre and linked-series combos.
    std::unique_ptr<core::data::TableDataset> m_centres;
    std::unique_ptr<core::data::TableDataset> m_linkable;
    ui::forms::DatasetGrid *m_series = nullptr;
    ui::forms::DatasetGrid *m_users = nullptr;
    // Last: the widgets go before the members they show.
    ui::forms::WidgetsFirst m_widgetsFirst{*this};
};

} // namespace jobs::forms
