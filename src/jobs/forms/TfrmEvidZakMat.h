#pragma once

#include "core/data/MemDataset.h"
#include "jobs/registers/MaterialRegister.h"
#include "ui/forms/RegisterWindow.h"

class QPushButton;
class QStandardItemModel;
class QTableView;

namespace core {
class ScreenRegistry;
}

namespace jobs::forms {

class RecordRegisterCommands;

// "Evidence materiálu podsestav": every material row of every sub-assembly,
// "Součet za KodMat" and "1 KodMat" switching to the totals per code,
// "Zakázka", "export" and the print by code.
class TfrmEvidZakMat : public ui::forms::RegisterWindow
{
    Q_OBJECT

public:
    TfrmEvidZakMat(core::AppContext &context, const core::ScreenRegistry &screens,
                   QWidget *owner = nullptr);
    ~TfrmEvidZakMat() override;

    core::data::TableDataset &material() const { return m_material; }
    QPushButton *totalsButton() const { return m_allTotals; }
    QPushButton *codeTotalButton() const { return m_codeTotal; }
    QTableView *totalsGrid() const { return m_totalsGrid; }
    RecordRegisterCommands &commands() const { return *m_commands; }
    // "Součet za KodMat" / "Zpět na celkový přehled".
    void switchTotals();
    // "1 KodMat" / "Zpět": the current code's total only.
    void switchCodeTotal();

private:
    TfrmEvidZakMat(core::AppContext &context, const core::ScreenRegistry &screens,
                   MaterialRegister::Cursors cursors, QWidget *owner);
    void showTotals(const std::vector<MaterialRegister::Total> &totals);
    void showList();
    // The locate edit searches the totals' codes while they are shown and
    // the list's column it searched before once the list is back.
    void locateInTotals(const std::vector<MaterialRegister::Total> &totals);
    void locateInList();

    core::data::TableDataset &m_material;
    std::unique_ptr<RecordRegisterCommands> m_commands;
    QPushButton *m_allTotals = nullptr;
    QPushButton *m_codeTotal = nullptr;
    QTableView *m_totalsGrid = nullptr;
    QStandardItemModel *m_totals = nullptr;
    // The totals' codes in the totals grid's order, which the locate edit
    // searches.
    core::data::MemDataset m_totalCodes{QStringLiteral("MemSoucty")};
    QString m_listLocateField;
    QString m_listLocateTitle;
};

} // namespace jobs::forms
