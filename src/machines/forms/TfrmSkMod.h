#pragma once

#include "ui/forms/CodeListDialog.h"

class QTabWidget;
class QTableWidget;

namespace machines {

// The module groups; a saved group gets its node in the module tree (the
// data module's rule). The second tab lists the machines of the group.
class TfrmSkMod : public ui::forms::CodeListDialog
{
    Q_OBJECT

public:
    TfrmSkMod(core::data::Dataset &groups, core::Prompt &prompt, QWidget *owner = nullptr);
    ~TfrmSkMod() override;

    static const Definition definition;

    QTabWidget *tabs() const { return m_tabs; }
    QTableWidget *machines() const { return m_machines; }
    // Lists the machines of the current group.
    void showMachines();

private:
    QTabWidget *m_tabs = nullptr;
    QTableWidget *m_machines = nullptr;
};

} // namespace machines
