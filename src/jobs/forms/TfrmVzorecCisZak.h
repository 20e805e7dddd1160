#pragma once

#include "ui/forms/InPlaceEditDialog.h"

namespace core {
struct AppContext;
}
namespace core::data {
class Dataset;
}

namespace jobs::forms {

// "Vzorec pro číslování zakázek": the numbering formula of the current series
// (TDMzak.fftRadyZak), edited in place; "Uložit" saves it by the formula's
// rules, any other way out cancels the series' edit.
class TfrmVzorecCisZak : public ui::forms::InPlaceEditDialog
{
    Q_OBJECT

public:
    TfrmVzorecCisZak(core::AppContext &context, QWidget *owner = nullptr);

protected:
    bool store() override;

private:
    core::AppContext &m_context;
    core::data::Dataset &m_series;
};

} // namespace jobs::forms
