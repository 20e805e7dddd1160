#pragma once

#include "handheld/maintenance/forms/ListNavigator.h"

#include <QWidget>

class QTableView;
class QTextEdit;

namespace handheld::maintenance {

// TabUdrzbyS: the current machine's performed maintenance and the selected
// record's description.
class UdrzbySPage : public QWidget
{
    Q_OBJECT

public:
    explicit UdrzbySPage(QWidget *parent = nullptr);

    QTableView *GridUdrzbyS() const { return m_grid; }
    QTextEdit *MemoTMSPopisUdrzbyS() const { return m_memo; }
    ListNavigator *BindNavigatorUdrzbyS() const { return m_navigator; }

private:
    QTableView *m_grid;
    QTextEdit *m_memo;
    ListNavigator *m_navigator;
};

} // namespace handheld::maintenance
