#pragma once

#include "ui/forms/CodeListDialog.h"

namespace core {
struct AppContext;
}

namespace stock {

// "Číselník skupin materiálu": the material groups (DMsklad.fftCisSkupMat)
// with their numbering; the formula column's button opens the group's
// formula dialog. Callers read the chosen group's Skupina.
class TfrmCisSkupMat : public ui::forms::CodeListDialog
{
    Q_OBJECT

public:
    TfrmCisSkupMat(core::AppContext &context, bool fromMenu, QWidget *owner = nullptr);

    static const Definition definition;

    // The formula dialog of the current group, after its pending edit is posted.
    void editFormula();

private:
    core::AppContext &m_context;
};

// "Vzorec pro číslování kódu materiálu": the current group's formula, edited
// in place; "Uložit" stores it by the formula's rules, "Zpět" drops the edit.
class TfrmVzorecCisMat : public QDialog
{
    Q_OBJECT

public:
    TfrmVzorecCisMat(core::data::Dataset &group, core::Prompt &prompt, QWidget *owner = nullptr);

    void save();
    void reject() override;

private:
    core::data::Dataset &m_group;
    core::Prompt &m_prompt;
};

} // namespace stock
