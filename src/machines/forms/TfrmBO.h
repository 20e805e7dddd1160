#pragma once

#include "machines/forms/TfrmCodeTree.h"

namespace machines {

// The shutdown points: the tree of Stroje.BodOdstavky codes.
class TfrmBO : public TfrmCodeTree
{
    Q_OBJECT

public:
    TfrmBO(core::data::TableDataset &points, core::Prompt &prompt, Services services,
           QWidget *parent = nullptr);
};

} // namespace machines
