#pragma once

#include "core/data/EventListeners.h"
#include "ui/forms/CodeListDialog.h"

class QPushButton;

#include <memory>

namespace core {
struct AppContext;
class ScreenRegistry;
} // namespace core
namespace core::data {
class TableDataset;
}
namespace core::modules {
class TDMzak;
}

namespace jobs::forms {

// The copy of a norm sub-assembly as the job register asks for it: it sets
// requested before opening "TfrmTypyZak", which then shows its copy items
// and answers in newRow which one was chosen.
struct NormCopy
{
    bool requested = false;
    bool newRow = false;
};

// "Normy": the norms of TDMzak with the sub-assemblies, operations and
// material of the current one, the copy of a norm and the recount of its
// hours. From the menu it edits; a screen opens it to choose a norm (the one
// it stands on when OK is pressed).
class TfrmTypyZak : public ui::forms::CodeListDialog
{
    Q_OBJECT

public:
    // The page of the jobs made to the norm.
    static inline const QString finishedJobsTab = QStringLiteral("TabSheet2");

    TfrmTypyZak(core::AppContext &context, const core::ScreenRegistry &screens,
                QWidget *owner = nullptr);
    ~TfrmTypyZak() override;

    ui::forms::DatasetGrid *rowsGrid() const { return m_rows; }
    ui::forms::DatasetGrid *operationsGrid() const { return m_operations; }
    ui::forms::DatasetGrid *materialGrid() const { return m_material; }
    // "Zakázky s danou normou": the finished jobs of the current norm.
    core::data::TableDataset &finishedJobs() const { return *m_finished; }
    ui::forms::DatasetGrid *finishedJobsGrid() const { return m_finishedGrid; }

    // "kopie aktuální normy" and "Přepočet operací".
    void copyNorm();
    void recount();
    // "Kontrola konzistence" of the norm list's pop-up.
    void checkConsistency();
    // The finished job the list stands on shown in "Zakázky", its series
    // taken as the user's rights to it say; "Nemáte právo!" without them.
    void openFinishedJob();

    // Copy mode: "OK" offers the two copies of the sub-assembly, each
    // closing with OK and telling the choice in copy.newRow.
    void setCopyMode(NormCopy &copy);

    // Posts the norm, the sub-assembly, the operation and the material.
    void accept() override;

private:
    core::modules::TDMzak &dm() const;
    QWidget *buildFinishedJobs();

    core::AppContext &m_context;
    const core::ScreenRegistry &m_screens;
    std::unique_ptr<core::data::TableDataset> m_finished;
    ui::forms::DatasetGrid *m_finishedGrid = nullptr;
    ui::forms::DatasetGrid *m_rows = nullptr;
    ui::forms::DatasetGrid *m_operations = nullptr;
    ui::forms::DatasetGrid *m_material = nullptr;
    QPushButton *m_copy = nullptr;
    NormCopy *m_copyChoice = nullptr;
    // The operation's time per piece typed as hours and minutes sets its hours.
    core::data::Subscription m_timeRule;
    bool m_writingTime = false;
    ui::forms::WidgetsFirst m_widgets{*this}; // last: the grids go before m_finished
};

} // namespace jobs::forms
