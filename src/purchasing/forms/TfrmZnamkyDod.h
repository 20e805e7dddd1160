#pragma once

#include "ui/forms/CodeListDialog.h"

namespace purchasing {

// "Číselník Známky": the grades with their descriptions and, below, the rules
// that colour partners by their average grade. OK posts both lists.
class TfrmZnamkyDod : public ui::forms::CodeListDialog
{
    Q_OBJECT

public:
    TfrmZnamkyDod(core::data::Dataset &grades, core::data::Dataset &colours, core::Prompt &prompt,
                  QWidget *owner = nullptr);

    ui::forms::DatasetGrid *colourGrid() const { return m_colourGrid; }

    void accept() override;

private:
    core::data::Dataset &m_colours;
    ui::forms::DatasetGrid *m_colourGrid = nullptr;
};

} // namespace purchasing
