#pragma once

#include "failures/forms/TfrmHlaseniPanel.h"

#include <QObject>
#include <QPointer>

#include <functional>

class QLabel;
class QWidget;

namespace failures {

class ReportSummary;
class TfrmHlaseni;

// Where the register opens its one "Panel+": the label beside the list's
// buttons and the list's pop-up item. The panel follows the current report
// while it shows and goes with the register's closing.
class ReportPanelPlus : public QObject
{
    Q_OBJECT

public:
    ReportPanelPlus(TfrmHlaseni &form, QWidget *bar);

    QLabel *label() const { return m_label; }
    // The panel, none when closed.
    TfrmHlaseniPanel *panel() const { return m_panel; }
    // "Panel+": made when there is none, filled, shown at the corner.
    void PanelPlusClick();
    // The lists of the current report for a print: the panel's, a hidden one
    // made for it when none shows, closed again afterwards.
    void withSummary(const std::function<void(ReportSummary &)> &use);
    // The current report changed: a showing panel is filled again.
    void follow();
    void closePanel();

private:
    TfrmHlaseniPanel &ensurePanel();
    int currentReport() const;

    TfrmHlaseni &m_form;
    QLabel *m_label = nullptr;
    QPointer<TfrmHlaseniPanel> m_panel;
};

} // namespace failures
