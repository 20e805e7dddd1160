#pragma once

#include "ui/forms/CodeListDialog.h"

namespace core {
class ScreenRegistry;
struct AppContext;
} // namespace core
namespace core::data {
class Dataset;
}

namespace jobs::forms {

// "Číselník Stav zakázky": the job states; the "…" of the report's resolution
// type and of the tool movement kind pick from their code lists
// (TfrmCisTypRes, TfrmCisDrPnastr) and store the chosen code.
class TfrmCisStavZak : public ui::forms::CodeListDialog
{
    Q_OBJECT

public:
    TfrmCisStavZak(core::AppContext &context, const core::ScreenRegistry &screens,
                   QWidget *owner = nullptr);

private:
    // The code list of formName positioned on the state's value (or its
    // first row); on OK the chosen key is stored in field.
    void pick(const QString &field, const QString &formName, core::data::Dataset &list,
              const QString &key);

    const core::ScreenRegistry &m_screens;
    core::AppContext &m_context;
};

} // namespace jobs::forms
