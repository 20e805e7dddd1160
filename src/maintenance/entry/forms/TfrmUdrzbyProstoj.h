#pragma once

#include "maintenance/entry/detail/RecordDowntimeList.h"
#include "ui/forms/CodeListDialog.h"

namespace core {
struct AppContext;
}
namespace machines {
class DowntimeRowPickers;
}
namespace shell {
class Shell;
}

namespace maintenance::entry {

// "Prostoje údržby": the machine's downtime rows of the current record,
// edited in place with the pickers of type, operator and failure report.
// Closing makes the record's downtime hours their sum.
class TfrmUdrzbyProstoj : public ui::forms::CodeListDialog
{
    Q_OBJECT

public:
    TfrmUdrzbyProstoj(core::AppContext &context, shell::Shell &shell, QWidget *owner = nullptr);

    static const Definition definition;
    static void registerScreen(shell::Shell &shell, core::AppContext &context);

    machines::DowntimeRowPickers &pickers() const { return *m_pickers; }
    void done(int result) override;

private:
    TfrmUdrzbyProstoj(core::AppContext &context, shell::Shell &shell,
                      std::unique_ptr<core::data::TableDataset> rows, QWidget *owner);

    core::AppContext &m_context;
    RecordDowntimeList m_list;
    machines::DowntimeRowPickers *m_pickers = nullptr;
};

} // namespace maintenance::entry
