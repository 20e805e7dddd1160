#pragma once

#include "machines/forms/TfrmCodeTree.h"

namespace machines {

// "Nákladová střediska": the tree of cost centres (TDM.fftNaklStrediska)
// machines, records, stock rows, invoice rows and order accounts point to,
// with the machines of a centre or of its whole subtree.
class TfrmNS : public TfrmCodeTree
{
    Q_OBJECT

public:
    TfrmNS(core::data::TableDataset &centres, core::Prompt &prompt, Services services,
           QWidget *parent = nullptr);
};

} // namespace machines
