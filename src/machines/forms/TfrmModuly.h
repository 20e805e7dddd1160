#pragma once

#include <QDialog>

namespace core {
class Prompt;
}
namespace core::modules {
class TDM;
}

namespace machines {

class CodeTreePanel;

// The module tree: from the main menu its editor (add, delete, move and copy
// by drag into a module group, the node's cells below the tree), opened by a
// screen the module picker whose double-click confirms. The caller's group,
// when it has one, restricts the tree with a bound condition.
class TfrmModuly : public QDialog
{
    Q_OBJECT

public:
    TfrmModuly(core::modules::TDM &dm, core::Prompt &prompt, bool fromMenu,
               QWidget *owner = nullptr);
    ~TfrmModuly() override;

    CodeTreePanel *panel() const { return m_panel; }
    // Shows only the group's modules (empty: all of them).
    void restrictToGroup(const QString &group);
    // Copies the nodes with their subtrees under the target into a group
    // asked of the user; false when nothing was copied.
    bool copyNodes(const QList<qint64> &ids, qint64 target);
    // The group last entered for a copy in this program run.
    static QString &copyGroup();

private:
    core::modules::TDM &m_dm;
    core::Prompt &m_prompt;
    bool m_fromMenu;
    CodeTreePanel *m_panel = nullptr;
};

} // namespace machines
