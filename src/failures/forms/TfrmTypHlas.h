#pragma once

#include "failures/forms/ReportTypeList.h"

namespace core {
class ScreenRegistry;
}

namespace failures {

// The failure-report types with the switches their workflow reads and the
// colours of their new reports; the required fields of a type are edited from
// its "Reguired Fields" cell.
class TfrmTypHlas : public ReportTypeList
{
    Q_OBJECT

public:
    TfrmTypHlas(core::data::Dataset &types, core::AppContext &context,
                const core::ScreenRegistry &screens, bool fromMenu, QWidget *owner = nullptr);

    static const Definition definition;

    void done(int result) override;

private:
    void editRequiredFields();

    const core::ScreenRegistry &m_screens;
};

} // namespace failures
