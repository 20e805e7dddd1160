#pragma once

#include "jobs/registers/SubAssemblyRegister.h"
#include "ui/forms/RegisterWindow.h"

namespace core {
class ScreenRegistry;
}

namespace jobs::forms {

class RecordRegisterCommands;

// "Evidence podsestav (řádků zakázek)": every sub-assembly with its job's
// data, "Zakázka", "export", the list's print and, in the list's pop-up,
// "Naplnit Zadavatele z hlavičky zakázky".
class TfrmEvidZakR : public ui::forms::RegisterWindow
{
    Q_OBJECT

public:
    TfrmEvidZakR(core::AppContext &context, const core::ScreenRegistry &screens,
                 QWidget *owner = nullptr);
    ~TfrmEvidZakR() override;

    core::data::TableDataset &rows() const { return m_rows; }
    RecordRegisterCommands &commands() const { return *m_commands; }
    void fillOrderers();

private:
    TfrmEvidZakR(core::AppContext &context, const core::ScreenRegistry &screens,
                 SubAssemblyRegister::Cursors cursors, QWidget *owner);

    core::data::TableDataset &m_rows;
    std::unique_ptr<RecordRegisterCommands> m_commands;
};

} // namespace jobs::forms
