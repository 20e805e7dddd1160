#pragma once

#include "ui/forms/RegisterWindow.h"

#include <memory>

class QAction;
class QPushButton;
class QToolButton;

namespace core {
class ScreenRegistry;
}

namespace purchasing {

class OrderRowPrint;

// "Evidence řádků objednávek": every order row with its order's data,
// red while nothing has arrived, yellow while part of it has, lime once all
// of it has; filtered, found, exported, printed, and the jump to its order.
class TfrmEvidObjR : public ui::forms::RegisterWindow
{
    Q_OBJECT

public:
    TfrmEvidObjR(core::AppContext &context, const core::ScreenRegistry &screens,
                 QWidget *owner = nullptr);
    ~TfrmEvidObjR() override;

    QPushButton *orderButton() const { return m_order; }
    QToolButton *printButton() const { return m_print; }
    QAction *repairAction() const { return m_repair; }
    // The filter as the print shows it; empty without one.
    QString printedFilter() const;

    // "Objednávka": the order form on the row's order.
    void jumpToOrder();
    // "Zpětné naplnění uložených údajů".
    void copyHeaderFlags();

protected:
    void closeEvent(QCloseEvent *event) override;

private:
    void exportRows();

    const core::ScreenRegistry &m_screens;
    std::unique_ptr<OrderRowPrint> m_printing;
    QPushButton *m_order = nullptr;
    QToolButton *m_print = nullptr;
    QAction *m_repair = nullptr;
};

} // namespace purchasing
