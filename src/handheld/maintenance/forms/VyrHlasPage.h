#pragma once

#include "handheld/maintenance/forms/ListNavigator.h"

#include <QWidget>

class QFrame;
class QLabel;
class QPlainTextEdit;
class QPushButton;
class QTableView;

namespace handheld::maintenance {

// TabVyrHlas: the resolved reports not taken over, the report's text, the
// actions PŘEVZÍT and "vrátit zpět na odsunuto", the navigator and the panel
// both actions share (PanelPrevzeti).
class VyrHlasPage : public QWidget
{
    Q_OBJECT

public:
    explicit VyrHlasPage(QWidget *parent = nullptr);

    QTableView *GridVyrHlas() const { return m_grid; }
    QPlainTextEdit *ePopisVyrHlas() const { return m_popis; }
    QPushButton *btnZpetVyrizeno() const { return m_return; }
    QPushButton *btnPrevzit() const { return m_takeOver; }
    ListNavigator *BindNavigatorVyrHlas() const { return m_navigator; }

    QFrame *PanelPrevzeti() const { return m_panel; }
    QLabel *LabelPrevzeti() const { return m_panelLabel; }
    QPlainTextEdit *eMemoPrevzeti() const { return m_note; }
    QPushButton *btnOKprevzit() const { return m_okTakeOver; }
    QPushButton *btnOKzpetOdsunuto() const { return m_okReturn; }
    QPushButton *Button8() const { return m_close; }

    // The panel for the take-over or the return; the list behind it takes
    // no touches and the other action is off.
    void showPanel(bool shown, bool takeOver = true);
    // eVyrPorHlasHideChange: both actions on in black, or off in grey.
    void enableActions(bool enabled);
    static void greyed(QPushButton *button, bool grey);

private:
    QTableView *m_grid;
    QPlainTextEdit *m_popis;
    QPushButton *m_return;
    QPushButton *m_takeOver;
    ListNavigator *m_navigator;
    QFrame *m_panel;
    QLabel *m_panelLabel;
    QPlainTextEdit *m_note;
    QPushButton *m_okTakeOver;
    QPushButton *m_okReturn;
    QPushButton *m_close;
};

} // namespace handheld::maintenance
