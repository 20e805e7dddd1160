#pragma once

#include <QObject>
#include <QPointer>

class QPushButton;
class QWidget;

namespace failures {

class TfrmHlaseni;
class TfrmHlaseniPanel2;

// "Zápis opravy" beside the list's buttons: the register's one repair entry
// panel, for a role with the right to write a repair from a report, shown at
// the register's corner; it goes when it closes.
class ReportRepairEntryButton : public QObject
{
public:
    ReportRepairEntryButton(TfrmHlaseni &form, QWidget *bar);

    QPushButton *button() const { return m_button; }
    // The panel, none when closed.
    TfrmHlaseniPanel2 *panel() const;
    void click();

private:
    TfrmHlaseni &m_form;
    QPushButton *m_button = nullptr;
    QPointer<TfrmHlaseniPanel2> m_panel;
};

} // namespace failures
