#pragma once

#include "ui/forms/RegisterWindow.h"

#include <vector>

class QMenu;

namespace core::data {
class Field;
class TableDataset;
} // namespace core::data

namespace jobs::capacity::forms {

// "Operace/Pracovník/Stroj (ZakOpPracStr)": the combinations of operation
// type, worker and machine the shop-floor terminal logs in with, over the jobs
// module's TDMzak.nxZakOpPracStr. Only "Platný?" and "Poznámka" are edited;
// "Naplnit" makes the missing combinations, "Tisky" prints the login labels
// and the list per worker.
class TfrmZakOpPracStr : public ui::forms::RegisterWindow
{
    Q_OBJECT

public:
    TfrmZakOpPracStr(core::AppContext &context, QWidget *owner = nullptr);
    ~TfrmZakOpPracStr() override;

    // "Naplnit".
    void fill();
    QMenu *printMenu() const { return m_prints; }

private:
    void finish(bool post);

    core::data::TableDataset &m_combinations;
    std::vector<core::data::Field *> m_lockedFields;
    QMenu *m_prints = nullptr;
};

} // namespace jobs::capacity::forms
