#pragma once

#include "ui/forms/CodeListDialog.h"

namespace core::modules {
class TDMsklad;
}

namespace stock {

// "Výběr druhu pohybu": the movement kinds of one document kind (a range on
// Zn of DMsklad.fftDruhyPoh, lifted when the picker goes); OK leaves the
// chosen kind current for the caller, also once the picker is gone.
class TfrmVyberDrP : public ui::forms::CodeListDialog
{
    Q_OBJECT

public:
    TfrmVyberDrP(core::modules::TDMsklad &stock, const QString &zn, core::Prompt &prompt,
                 QWidget *owner = nullptr);
    ~TfrmVyberDrP() override;

    static const Definition definition;

private:
    core::modules::TDMsklad &m_stock;
};

} // namespace stock
