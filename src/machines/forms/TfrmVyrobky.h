#pragma once

#include "ui/forms/CodeListDialog.h"

class QLabel;

namespace core {
struct AppContext;
}

namespace ui::forms {
class ListFilterButtons;
class TDBFinderEdit;
} // namespace ui::forms

namespace machines {

// "Číselník Výrobků": the products, with their filter and stored filters, a
// locate edit on the clicked column and the description below. The list is
// used as its caller opened it (read-only from the menu for a role without
// `PlanNasaz`); a filter left on it is dropped when the window goes.
class TfrmVyrobky : public ui::forms::CodeListDialog
{
    Q_OBJECT

public:
    TfrmVyrobky(core::AppContext &context, QWidget *owner = nullptr);
    ~TfrmVyrobky() override;

    static const Definition definition;

    ui::forms::ListFilterButtons *filterButtons() const { return m_filters; }
    ui::forms::TDBFinderEdit *finder() const { return m_finder; }

private:
    // A title click points the locate edit at its column when it is stored.
    ui::forms::ListFilterButtons *m_filters = nullptr;
    ui::forms::TDBFinderEdit *m_finder = nullptr;
    QLabel *m_finderField = nullptr;
};

} // namespace machines
