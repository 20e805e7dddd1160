#pragma once

#include "maintenance/entry/material/EntryRequisition.h"

#include <QObject>

class QBoxLayout;
class QGroupBox;
class QMenu;
class QPushButton;
class QWidget;

namespace core {
struct AppContext;
}

namespace maintenance::entry {

// The requisition group of the entry's "Materiál", shown where material comes
// only through requisitions: "Žádanka" with "Nová" and "Storno", and the box
// "Žádanka č." whose lines "Uložit" makes into the record's material. The
// rules are EntryRequisition's.
class RequisitionTools : public QObject
{
    Q_OBJECT

public:
    RequisitionTools(core::AppContext &context, QBoxLayout &line, QBoxLayout &column,
                     QWidget *page);

    // "Nová": the job, the series, the materials ticked, the requisition.
    void Nov1Click();
    // "Uložit" in the box.
    void LMDButton8Click();
    // "Storno" of the current material line's requisition.
    void Storno1Click();
    QGroupBox *box() const { return m_box; }

private:
    void menuShows();
    // The series of the new requisition: the only one, or the one picked.
    bool chooseSeries();

    core::AppContext &m_context;
    EntryRequisition m_rules;
    QWidget *m_page;
    QMenu *m_menu = nullptr;
    QGroupBox *m_box = nullptr;
    qlonglong m_number = 0;
};

} // namespace maintenance::entry
