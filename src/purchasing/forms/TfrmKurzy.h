#pragma once

#include "ui/forms/CodeListDialog.h"

namespace purchasing {

// "Číselník - Kurzy cizích měn": the exchange rates of foreign currencies
// for date periods; opened on the last rate, and a double click confirms
// like "OK" wherever it was opened from.
class TfrmKurzy : public ui::forms::CodeListDialog
{
    Q_OBJECT

public:
    TfrmKurzy(core::data::Dataset &rates, core::Prompt &prompt, QWidget *owner = nullptr);
    ~TfrmKurzy() override;

    static const Definition definition;
};

} // namespace purchasing
