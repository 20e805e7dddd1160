#pragma once

#include <QDialog>

#include <memory>

class QPushButton;
class QTreeWidget;
class QTreeWidgetItem;

namespace core {
struct AppContext;
}
namespace core::data {
class TableDataset;
}

namespace maintenance::repairtypes {
class RepairGroupTree;
}

namespace maintenance {

// The repair-group tree ("TypOpr7"): the groups of SkupinyOprav by their
// parents, sorted by code, with the current node's code and description below.
// With editing the tree is built here; as a picker (a record's group) the
// table is read-only and the editing buttons are hidden. OK (or a double
// click when not opened from the menu) leaves the chosen node current in the
// screen's table and in the look-up copy TDMLookUp.nxSkupinyOprav, which a
// caller opening it through the registry reads.
class TfrmVyberHierTypOpr7 : public QDialog
{
    Q_OBJECT

public:
    struct Request
    {
        bool picker = false;
        QString code; // the group to stand on (the machine's usual one)

        QString toArgument() const;
        static Request fromArgument(const QString &argument);
    };

    TfrmVyberHierTypOpr7(core::AppContext &context, const Request &request, bool fromMenu,
                         QWidget *owner = nullptr);
    ~TfrmVyberHierTypOpr7() override;

    core::data::TableDataset &groups() const { return *m_groups; }
    QTreeWidget *tree() const { return m_tree; }
    QPushButton *button(const QString &name) const;
    // The chosen node's code; empty without one.
    QString chosenCode() const;

    void addItem();
    void addChild();
    void removeSelected();
    void accept() override;

private:
    void fillTree();
    void treeSelected();
    int selectedId() const;
    void selectNode(int id);

    core::AppContext &m_context;
    bool m_fromMenu;
    std::unique_ptr<core::data::TableDataset> m_groups;
    std::unique_ptr<repairtypes::RepairGroupTree> m_rules;
    QTreeWidget *m_tree;
    bool m_filling = false;
};

} // namespace maintenance
