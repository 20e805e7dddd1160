#pragma once

#include "stock/sap/SapIssueRecord.h"

#include <QDialog>

#include <optional>

class QComboBox;
class QDateEdit;
class QLabel;
class QLineEdit;

namespace core {
struct AppContext;
class ScreenRegistry;
} // namespace core
namespace ui::forms {
class DatasetGrid;
}

namespace stock {

// "Výdejka SAP": the material of the maintenance record being saved posted
// to the ERP system as a goods issue. "Fixovat" closes with OK once the ERP
// created the document (its number kept in ShellValues::SklDoklSAP for the
// record's save); "Zrušit zápis" cancels. No close box.
class TfrmSAPvydejka : public QDialog
{
    Q_OBJECT

public:
    TfrmSAPvydejka(core::AppContext &context, const core::ScreenRegistry &screens, sap::SapRfc &rfc,
                   QWidget *owner = nullptr);

    QComboBox *movement() const { return m_movement; }
    QLineEdit *costCentre() const { return m_costCentre; }
    QLineEdit *order() const { return m_order; }
    QLineEdit *store() const { return m_store; }
    QLineEdit *text() const { return m_text; }
    ui::forms::DatasetGrid *lines() const { return m_lines; }

    // "Fixovat".
    void post();
    // The buttons beside the default store and the cost centre.
    void pickStore();
    void pickCostCentre();

private:
    void movementChanged(const QString &movement);
    sap::SapIssueHeader header() const;

    core::AppContext &m_context;
    const core::ScreenRegistry &m_screens;
    sap::SapRfc &m_rfc;
    sap::SapIssueRecord m_record;
    QDateEdit *m_documentDate = nullptr;
    QDateEdit *m_postingDate = nullptr;
    QLineEdit *m_text = nullptr;
    QComboBox *m_movement = nullptr;
    QLineEdit *m_costCentre = nullptr;
    QLabel *m_costCentreName = nullptr;
    QList<QWidget *> m_costCentreRow;
    QLineEdit *m_order = nullptr;
    QList<QWidget *> m_orderRow;
    QLineEdit *m_store = nullptr;
    ui::forms::DatasetGrid *m_lines = nullptr;
};

} // namespace stock
