#pragma once

#include <QDialog>

#include <array>

class QTabWidget;

namespace core {
class Prompt;
}
namespace core::data {
class TableDataset;
}
namespace core::modules {
class TDMsklad;
}

namespace stock {

// "Číselník kategorií materiálu": the three category lists on their tabs,
// each opened when its tab first shows and closed when the form goes. OK
// posts a pending change in each; as a picker a double click is OK, and the
// opener reads the current row of the tab's list.
class TfrmKategorie : public QDialog
{
    Q_OBJECT

public:
    TfrmKategorie(core::modules::TDMsklad &stock, core::Prompt &prompt, bool fromMenu,
                  QWidget *owner = nullptr);
    ~TfrmKategorie() override;

    // Shows the tab of list 1, 2 or 3.
    void showList(int list);
    QTabWidget *tabs() const { return m_tabs; }

    void accept() override;
    void reject() override;

private:
    void openList(int index);

    core::Prompt &m_prompt;
    std::array<core::data::TableDataset *, 3> m_lists;
    bool m_fromMenu;
    QTabWidget *m_tabs = nullptr;
};

} // namespace stock
