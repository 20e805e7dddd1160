#pragma once

#include "core/data/EventListeners.h"

#include <QDialog>

#include <memory>

class QPushButton;

namespace core {
class ScreenRegistry;
struct AppContext;
} // namespace core
namespace core::data {
class PostScope;
class TableDataset;
} // namespace core::data
namespace ui::forms {
class DatasetGrid;
}

namespace machines {

namespace tools {
class ToolSets;
}

// "Sestavy nástrojů": the tool sets with their tools; "Přidat" and "Odebrat"
// move a tool into or out of the current set, deleting or renaming a set
// moves its tools, and each move writes the set journal shown by "Žurnál".
// A set whose tools are not as many as defined is drawn white on red.
class TfrmSestavyNastroju : public QDialog
{
    Q_OBJECT

public:
    static inline const QString name = QStringLiteral("TfrmSestavyNastroju");

    TfrmSestavyNastroju(core::AppContext &context, const core::ScreenRegistry &screens,
                        QWidget *owner = nullptr);
    ~TfrmSestavyNastroju() override;

    ui::forms::DatasetGrid *sets() const { return m_setGrid; }
    ui::forms::DatasetGrid *tools() const { return m_toolGrid; }
    ui::forms::DatasetGrid *journal() const { return m_journalGrid; }
    QWidget *journalPanel() const { return m_journalPanel; }
    QPushButton *addButton() const { return m_add; }
    QPushButton *removeButton() const { return m_remove; }
    QPushButton *journalButton() const { return m_journalButton; }

    // "Přidat": a tool from the picker into the current set.
    void addTool();
    // "Odebrat": the current tool out of its set, after the question.
    void removeTool();
    // "Žurnál": the current set's journal shown or hidden.
    void toggleJournal();
    // The print button: every set with its note and its tools.
    void printSets();

protected:
    void done(int result) override;

private:
    tools::ToolSets toolSets() const;
    QString currentSet() const;
    // AktPocetNastr and PoslZmenaDef of the current set after a change.
    void recount(bool touched);
    void showJournal();

    core::AppContext &m_context;
    const core::ScreenRegistry &m_screens;
    core::data::TableDataset &m_sets;
    std::unique_ptr<core::data::TableDataset> m_setTools;
    std::unique_ptr<core::data::TableDataset> m_changes;
    ui::forms::DatasetGrid *m_setGrid = nullptr;
    ui::forms::DatasetGrid *m_toolGrid = nullptr;
    ui::forms::DatasetGrid *m_journalGrid = nullptr;
    QWidget *m_journalPanel = nullptr;
    QPushButton *m_add = nullptr;
    QPushButton *m_remove = nullptr;
    QPushButton *m_journalButton = nullptr;
    core::data::Subscription m_beforeDelete;
    core::data::Subscription m_beforePost;
    std::unique_ptr<core::data::PostScope> m_renames;
};

void registerToolSets(core::ScreenRegistry &screens, core::AppContext &context);

} // namespace machines
