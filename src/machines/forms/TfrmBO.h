#pragma once

#include "machines/forms/TfrmCodeTree.h"

#include <memory>

namespace machines {

// The shutdown points: the tree of Stroje.BodOdstavky codes, with the fixed
// shutdown periods of the current point on a tab of their own.
class TfrmBO : public TfrmCodeTree
{
    Q_OBJECT

public:
    TfrmBO(core::data::TableDataset &points, core::Prompt &prompt, Services services,
           QWidget *parent = nullptr);
    ~TfrmBO() override;

    // The point's fixed shutdown periods (PlanOdstavLin), open while their tab shows.
    core::data::TableDataset &periods() const { return *m_periods; }

private:
    std::unique_ptr<core::data::TableDataset> m_periods;
};

} // namespace machines
