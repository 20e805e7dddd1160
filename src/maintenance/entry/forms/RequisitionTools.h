#pragma once

#include "maintenance/entry/material/EntryRequisition.h"

#include <QObject>

#include <functional>

class QBoxLayout;
class QGroupBox;
class QMenu;
class QPushButton;
class QWidget;

namespace core {
struct AppContext;
class ScreenRegistry;
} // namespace core

namespace maintenance::entry {

// The requisition group of the entry's "Materiál", shown where material comes
// only through requisitions: "Žádanka" with "Nová" and "Storno", and the box
// "Žádanka č." whose lines "Uložit" makes into the record's material and
// prints, and the print of a line's requisition. The rules are
// EntryRequisition's.
class RequisitionTools : public QObject
{
    Q_OBJECT

public:
    RequisitionTools(core::AppContext &context, core::ScreenRegistry &screens, QBoxLayout &line,
                     QBoxLayout &column, QWidget *page);

    // "Nová": the job, the series, the materials ticked, the requisition.
    void Nov1Click();
    // The entry opened on planned material: the requisition of it.
    void VystavitZadanku();
    // "+", "-", "Zpět" in the box.
    void LMDButton17Click();
    void LMDButton18Click();
    void LMDButton16Click();
    // "Uložit" in the box.
    void LMDButton8Click();
    // The print of the current material line's requisition.
    void btnTiskZadankyClick();
    // "Storno" of the current material line's requisition.
    void Storno1Click();
    QGroupBox *box() const { return m_box; }
    // A screen that refuses to cancel some requisitions answers here, after
    // the question and before anything is written (it tells the user why).
    void setCancelCheck(std::function<bool(qlonglong)> check) { m_cancelCheck = std::move(check); }

private:
    void menuShows();
    // The series of the new requisition: the only one, or the one picked.
    bool chooseSeries();
    // The materials ticked on the material card narrowed to the machine's
    // parts; empty when cancelled or when a card is open already.
    QStringList chooseMaterials();
    // The requisition the rules filed, shown in the box.
    void show(qlonglong number);
    void closeBox();
    // The requisition of the current material line; 0 when it has none.
    qlonglong currentLinesRequisition() const;

    core::AppContext &m_context;
    core::ScreenRegistry &m_screens;
    EntryRequisition m_rules;
    QWidget *m_page;
    QMenu *m_menu = nullptr;
    QGroupBox *m_box = nullptr;
    qlonglong m_number = 0;
    std::function<bool(qlonglong)> m_cancelCheck;
};

} // namespace maintenance::entry
