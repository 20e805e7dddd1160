#pragma once

#include "ui/forms/CodeListDialog.h"

#include <optional>

class QPushButton;

namespace core {
struct AppContext;
}
namespace ui::forms {
class FilterButtons;
}

namespace purchasing {

// "Partneři" as a picker of several active partners at once: the rows are
// ticked, a user filter always keeps inactive partners out, and the shared
// partner list shows every active partner again once the picker goes. The
// caller owns it (pick), so the ticks are read before it goes.
class TfrmCisPartneri : public ui::forms::CodeListDialog
{
    Q_OBJECT

public:
    TfrmCisPartneri(core::AppContext &context, QWidget *owner = nullptr);
    ~TfrmCisPartneri() override;

    // Shows the picker modally; the ticked partners (their Kod) after OK,
    // none after Zpět.
    static std::optional<QStringList> pick(core::AppContext &context, QWidget *owner);

    // The partners ticked (their Kod).
    QStringList chosenPartners() const;
    bool filterLit() const;
    // The user's stored input filter of the partners, joined to the active
    // ones, the lamp lit; false without one.
    bool applyInputFilter();

private:
    core::AppContext &m_context;
    ui::forms::FilterButtons *m_filters = nullptr;
};

} // namespace purchasing
