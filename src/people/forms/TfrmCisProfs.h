#pragma once

#include "ui/forms/CodeListDialog.h"

class QPushButton;

namespace core {
struct AppContext;
}
namespace ui::forms {
class FilterButtons;
}

namespace people {

// "Profese" (TDM2.fftProfese): the professions with their description, the
// user's input filter at opening, "Filtr" and the stored filters, and the
// print of the list (the default button, closing with OK). The list is left
// unfiltered when the screen goes.
class TfrmCisProfs : public ui::forms::CodeListDialog
{
    Q_OBJECT

public:
    TfrmCisProfs(core::AppContext &context, bool fromMenu, QWidget *owner = nullptr);
    ~TfrmCisProfs() override;

    ui::forms::FilterButtons *filterLamp() const { return m_filter; }
    QPushButton *printButton() const { return m_print; }

private:
    void print();

    core::AppContext &m_context;
    ui::forms::FilterButtons *m_filter = nullptr;
    QPushButton *m_print = nullptr;
};

} // namespace people
