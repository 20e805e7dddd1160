#pragma once

#include <QList>
#include <QObject>

#include <functional>
#include <vector>

class QPushButton;
class QWidget;

namespace ui::forms {
class DatasetGrid;
class RegisterWindow;
} // namespace ui::forms

namespace purchasing {

class OrderRowsPane;

// "více řádků" of the order form: the current order's rows laid out large on
// the tab "Řádky" instead of the grid below the tabs, whose place the header
// navigators and the button give up meanwhile. Any other tab shown lays the
// form out as before (VratRadky); the tab is hidden outside that layout.
class OrderMoreRows : public QObject
{
    Q_OBJECT

public:
    // hasPartner: whether the current order has its partner.
    OrderMoreRows(ui::forms::RegisterWindow &form, OrderRowsPane &pane, QPushButton &button,
                  std::function<bool()> hasPartner);

    ui::forms::DatasetGrid *grid() const { return m_grid; }
    bool shown() const { return m_shown; }
    // btnViceRadkuClick: the large layout for an order with a partner.
    void btnViceRadkuClick();
    // The form's own layout again.
    void VratRadky();

private:
    void setTabVisible(bool visible);

    ui::forms::RegisterWindow &m_form;
    OrderRowsPane &m_pane;
    QPushButton &m_button;
    std::function<bool()> m_hasPartner;
    ui::forms::DatasetGrid *m_grid = nullptr;
    std::vector<QWidget *> m_hidden; // what the large layout hid, to show again
    QList<int> m_sizes;              // the tabs' and the rows' heights before it
    bool m_shown = false;
};

} // namespace purchasing
