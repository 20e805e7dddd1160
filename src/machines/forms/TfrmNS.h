#pragma once

#include "machines/forms/TfrmCodeTree.h"

namespace core {
struct AppContext;
}

namespace machines {

// "Nákladová střediska": the tree of cost centres (TDM.fftNaklStrediska)
// machines, records, stock rows, invoice rows and order accounts point to,
// with the machines of a centre or of its whole subtree and the centres'
// roll-ups of maintenance costs and times.
class TfrmNS : public TfrmCodeTree
{
    Q_OBJECT

public:
    // The roll-ups' tab, which takes its name from here.
    static inline const QString rollUpsTab = QStringLiteral("TabSheet3");

    // The roll-ups' tab is the costs area's own (core::TabRegistry).
    TfrmNS(core::AppContext &context, core::data::TableDataset &centres, Services services,
           QWidget *parent = nullptr);

    // The roll-ups' tab; null without it.
    QWidget *rollUps() const { return m_rollUps; }

private:
    QWidget *m_rollUps = nullptr;
};

} // namespace machines
