#pragma once

#include "handheld/maintenance/forms/ListNavigator.h"

#include <QWidget>

class QLineEdit;
class QMenu;
class QPushButton;
class QTableView;
class QTextEdit;

namespace handheld::maintenance {

// TabUdrzbyS: the current machine's performed maintenance, the selected
// record's description and the find row under the grid.
class UdrzbySPage : public QWidget
{
    Q_OBJECT

public:
    explicit UdrzbySPage(QWidget *parent = nullptr);

    QTableView *GridUdrzbyS() const { return m_grid; }
    QTextEdit *MemoTMSPopisUdrzbyS() const { return m_memo; }
    ListNavigator *BindNavigatorUdrzbyS() const { return m_navigator; }
    QLineEdit *eFindPopisUdr() const { return m_find; }
    QPushButton *btnFindPopisUdr() const { return m_findButton; }
    // The four directions of the find.
    QMenu *ComboBoxFindPopisUdr() const { return m_directions; }

Q_SIGNALS:
    // A tap on the find edit: the touch keyboard.
    void keyboardRequested();

protected:
    bool eventFilter(QObject *watched, QEvent *event) override;

private:
    QTableView *m_grid;
    QTextEdit *m_memo;
    ListNavigator *m_navigator;
    QLineEdit *m_find;
    QPushButton *m_findButton;
    QMenu *m_directions;
};

} // namespace handheld::maintenance
