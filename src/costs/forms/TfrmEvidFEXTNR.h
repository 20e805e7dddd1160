#pragma once

#include "ui/forms/RegisterWindow.h"

#include <memory>

class QMenu;
class QPushButton;
class QTextEdit;

namespace core::data {
class TableDataset;
}
namespace core {
class ScreenRegistry;
}

namespace costs {

// "Evidence FEXTNR": the rows of every external-cost invoice (its own cursor
// of FEXTNR), with the jumps to the row's maintenance record and invoice, the
// export, the listing with the user's layout, the period summaries and the
// row's supplier and responsible person filled back from its invoice.
class TfrmEvidFEXTNR : public ui::forms::RegisterWindow
{
    Q_OBJECT

public:
    TfrmEvidFEXTNR(core::AppContext &context, core::ScreenRegistry &screens,
                   QWidget *owner = nullptr);
    ~TfrmEvidFEXTNR() override;

    core::data::TableDataset &rows() const { return m_rows; }
    QMenu *printMenu() const { return m_printMenu; }

    // "Údržby": the row's record in the maintenance register.
    void LMDButton1Click();
    // "Faktury na externí náklady": the row's invoice.
    void LMDButton2Click();
    // "Opis FEXTNR": the list as it stands.
    void isk2Click();
    // The period summaries: by centre and account, supplier, centre, group.
    enum class Summary { CentresAndAccounts, Suppliers, Centres, Groups };
    void summary(Summary kind);
    // "Zpětné naplnění uložených údajů".
    void Zptnnaplnndaj1Click();

private:
    static std::unique_ptr<core::data::TableDataset> makeRows(core::AppContext &context);
    TfrmEvidFEXTNR(core::AppContext &context, core::ScreenRegistry &screens,
                   std::unique_ptr<core::data::TableDataset> rows, QWidget *owner);
    void buildButtons();
    void printGroups(const QString &caption);
    void showDescription();

    core::ScreenRegistry &m_screens;
    core::data::TableDataset &m_rows;
    QMenu *m_printMenu = nullptr;
    QTextEdit *m_description = nullptr;
};

} // namespace costs
