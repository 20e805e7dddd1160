#pragma once

#include "ui/forms/WidgetsFirst.h"

#include <QDialog>

#include <memory>

class QPushButton;

namespace core {
struct AppContext;
}
namespace ui::forms {
class DatasetGrid;
}

namespace jobs {
class SeriesChoice;
}

namespace jobs::forms {

// "Výběr řady zakázek": the series the logged user may work in; OK takes the
// chosen one, "Všechny řady pro prohlížení" every listed one for viewing.
class TfrmVyberRadyZak : public QDialog
{
    Q_OBJECT

public:
    TfrmVyberRadyZak(core::AppContext &context, QWidget *owner = nullptr);
    ~TfrmVyberRadyZak() override;

    ui::forms::DatasetGrid *grid() const { return m_grid; }
    QPushButton *okButton() const { return m_ok; }
    QPushButton *allButton() const { return m_all; }

    void takeChosen();
    void takeAll();

private:
    core::AppContext &m_context;
    std::unique_ptr<SeriesChoice> m_choice;
    ui::forms::DatasetGrid *m_grid = nullptr;
    QPushButton *m_ok = nullptr;
    QPushButton *m_all = nullptr;
    // Last: the widgets go before the members they show.
    ui::forms::WidgetsFirst m_widgetsFirst{*this};
};

} // namespace jobs::forms
