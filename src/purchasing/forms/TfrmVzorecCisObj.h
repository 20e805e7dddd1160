#pragma once

#include "ui/forms/InPlaceEditDialog.h"

class QWidget;

namespace core {
struct AppContext;
}
namespace core::data {
class TableDataset;
}

namespace purchasing {

// "Vzorec pro číslování objednávek": the numbering formula of the current
// order series (TDMobj.fftRadyObj), edited in place; "Uložit" saves it by
// the formula's rules, any other way out cancels the series' edit.
class TfrmVzorecCisObj : public ui::forms::InPlaceEditDialog
{
    Q_OBJECT

public:
    TfrmVzorecCisObj(core::AppContext &context, QWidget *owner = nullptr);

protected:
    bool store() override;

private:
    void showDigits();

    core::AppContext &m_context;
    core::data::TableDataset &m_series;
    QWidget *m_digits = nullptr;
    QWidget *m_digitsLabel = nullptr;
};

} // namespace purchasing
