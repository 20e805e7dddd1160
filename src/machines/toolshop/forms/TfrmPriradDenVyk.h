#pragma once

#include "machines/toolshop/RowLinking.h"

#include <QDialog>

namespace core {
struct AppContext;
}
namespace core::modules {
class TDMdiag;
}
namespace ui::forms {
class DatasetGrid;
}
class QPushButton;

namespace machines::toolshop::forms {

// "Přiřazení řádků výkazu na položky plánu": the rows of the current report,
// the link of the current row and the plan items of its tool, with the link
// and unlink buttons between them.
class TfrmPriradDenVyk : public QDialog
{
    Q_OBJECT

public:
    TfrmPriradDenVyk(core::AppContext &context, RowLinking::Mode mode, QWidget *parent = nullptr);

    ui::forms::DatasetGrid *rowsGrid() const { return m_rowsGrid; }
    ui::forms::DatasetGrid *planGrid() const { return m_planGrid; }
    QPushButton *linkButton() const { return m_link; }
    QPushButton *unlinkButton() const { return m_unlink; }
    QPushButton *okButton() const { return m_ok; }
    QPushButton *backButton() const { return m_back; }

    // Leaving without OK ("Zpět", or the program closing it) drops the links
    // gathered.
    void reject() override;

protected:
    // Without a close button Escape does not close it.
    void keyPressEvent(QKeyEvent *event) override;

private:
    void linkRow();
    void unlinkRow();
    void confirm();
    // The plan item chosen in the list of the tool's items.
    std::optional<PlanItemKey> chosenItem() const;
    // Reads the links and stamps again, staying on the row.
    void reread();

    core::AppContext &m_context;
    core::modules::TDMdiag &m_dm;
    RowLinking m_linking;
    ui::forms::DatasetGrid *m_rowsGrid = nullptr;
    ui::forms::DatasetGrid *m_linkGrid = nullptr;
    ui::forms::DatasetGrid *m_planGrid = nullptr;
    QPushButton *m_link = nullptr;
    QPushButton *m_unlink = nullptr;
    QPushButton *m_ok = nullptr;
    QPushButton *m_back = nullptr;
};

} // namespace machines::toolshop::forms
