#pragma once

#include "handheld/maintenance/forms/ListNavigator.h"

#include <QWidget>

class QComboBox;
class QPushButton;
class QTabWidget;
class QTableView;
class QTextEdit;
class QWidget;

namespace handheld::maintenance {

// TabPlan: the plan, the personal plan, the open multi-day work and the
// documents of the current item's maintenance kind, as sub-tabs, with the
// named plan filters above them.
class PlanPage : public QWidget
{
    Q_OBJECT

public:
    enum Tab { PlanTab, PersonalTab, MultiDayTab, DocumentsTab };

    explicit PlanPage(QWidget *parent = nullptr);

    QTabWidget *TabControlPlan() const { return m_tabs; }
    QWidget *PanelFiltrPlan() const { return m_filterPanel; }
    QComboBox *ComboBoxFiltrPlan() const { return m_filter; }
    QTableView *GridPlan() const { return m_plan; }
    QTableView *GridOsobniPlan() const { return m_personal; }
    QTableView *GridVicedenni() const { return m_multiDay; }
    QTableView *GridDokPlan() const { return m_documents; }
    QTextEdit *MemoTMSPopisUdrzbyPlan() const { return m_memo; }
    QPushButton *btnZapisUdrzbuPlan() const { return m_write; }
    // VYBRAT while the repair entry picks a plan row.
    QPushButton *btnVyberPlan() const { return m_pick; }
    QPushButton *btnPlanPrac() const { return m_workers; }
    // The open multi-day record's note and its continuation.
    QTextEdit *VicedenniPoznamka() const { return m_multiDayNote; }
    QPushButton *btnZapsatVicedenni() const { return m_multiDayWrite; }
    // The open multi-day record's workers.
    QTableView *GridVicedenniPrac() const { return m_multiDayWorkers; }
    ListNavigator *BindNavigator5() const { return m_planNavigator; }
    ListNavigator *BindNavigator6() const { return m_personalNavigator; }
    ListNavigator *BindNavigator13() const { return m_multiDayNavigator; }
    ListNavigator *BindNavigator14() const { return m_multiDayWorkersNavigator; }

private:
    QTabWidget *m_tabs;
    QWidget *m_filterPanel;
    QComboBox *m_filter;
    QTableView *m_plan;
    QTableView *m_personal;
    QTableView *m_multiDay;
    QTableView *m_documents;
    QTextEdit *m_memo;
    QPushButton *m_write;
    QPushButton *m_pick;
    QPushButton *m_workers;
    QTableView *m_multiDayWorkers;
    QTextEdit *m_multiDayNote;
    QPushButton *m_multiDayWrite;
    ListNavigator *m_planNavigator;
    ListNavigator *m_personalNavigator;
    ListNavigator *m_multiDayNavigator;
    ListNavigator *m_multiDayWorkersNavigator;
};

} // namespace handheld::maintenance
