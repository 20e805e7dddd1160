#pragma once

#include "failures/panel/ReportWorkPanel.h"
#include "maintenance/workpanel/WorkerIdentity.h"

#include <QFrame>
#include <QPushButton>
#include <QPointer>
#include <QTableWidget>

#include <functional>

#include <vector>

namespace maintenance {
class WorkPanelControls;
}
namespace core::data {
class TableDataset;
}

namespace failures {

class TfrmHlaseni;

// "Zápis opravy": the shop-floor panel on the register's current failure
// report, where a worker identified by his card starts, interrupts and ends
// his work on the report's repair. A child of the register at its top right.
class TfrmHlaseniPanel2 : public QFrame
{
    Q_OBJECT

public:
    TfrmHlaseniPanel2(TfrmHlaseni &form);
    ~TfrmHlaseniPanel2() override;

    void MemoSnimacHlaseniKeyUp();
    void btnRFIDClick();
    void btnZacatekPraceClick();
    void btnPreruseniPraceClick();
    void btnKonecPraceClick();
    void btnEditaceOpravyClick();
    void lPracovniciNaOpraveClick();
    // "Výkaz práce" of the worker signed in at the panel.
    void lVykazPraceClick();
    void GridPracDblClick();
    void btnOKClick();
    void Label3Click();

    // False with its message while the report is being edited.
    bool KontrolaUlozeniHlaseni();
    void placeAtCorner();
    QTableWidget *gridPlan() const { return m_plan; }
    QWidget *PanelVyberOprZplanu() const { return m_choice; }
    QTableWidget *GridPrac() const { return m_workers; }
    maintenance::workpanel::WorkerIdentity &identity() { return m_identity; }
    panel::ReportWorkPanel &logic() { return m_logic; }

protected:
    void showEvent(QShowEvent *event) override;

private:
    core::data::TableDataset &reports() const;
    qint64 currentReport() const;
    // The bracket of start, interrupt and end: the list holds still and the
    // new-report timer waits while it runs.
    void running(const std::function<void()> &action);
    void showWorker();
    void showChoice(const std::vector<panel::PlannedRepair> &planned);
    void NaplnPrac();
    void openRepair(const QString &page);

    TfrmHlaseni &m_form;
    panel::ReportWorkPanel m_logic;
    maintenance::workpanel::WorkerIdentity m_identity;
    std::vector<panel::PlannedRepair> m_planned;
    maintenance::WorkPanelControls *m_controls = nullptr;
    QPushButton *m_edit = nullptr;
    // How the worker was identified: the edit button of the logged user's
    // own worker follows his right to the maintenance register.
    bool m_byCard = false;
    bool m_editWithoutCard = false;
    QPointer<QWidget> m_choice;
    QTableWidget *m_plan = nullptr;
    QPointer<QTableWidget> m_workers;
};

} // namespace failures
