#pragma once

#include <QWidget>

namespace core {
struct AppContext;
}
namespace shell {
class Shell;
}
namespace ui::forms {
class DatasetGrid;
}

namespace machines {

// "Profese/Prac. " of the plan tab: the professions planned for the plan
// row and the workers under the current profession, open only while shown.
// Hours move the minutes (halves to even); the ellipses choose a profession,
// workers (ticked ones each get a row) and a work type.
class PlanResourcesTab : public QWidget
{
    Q_OBJECT

public:
    PlanResourcesTab(core::AppContext &context, shell::Shell &shell, QWidget *parent = nullptr);

    ui::forms::DatasetGrid *RxDBGrid3() const { return m_professions; }
    ui::forms::DatasetGrid *SMDBGrid10() const { return m_workers; }

    void RxDBGrid3EditButtonClick();
    void SMDBGrid10EditButtonClick(const QString &field);
    // "Přiřazený prac.výkaz": the planned worker's daily work reports.
    void LMDButton32Click();

protected:
    void showEvent(QShowEvent *event) override;
    void hideEvent(QHideEvent *event) override;

private:
    core::AppContext &m_context;
    shell::Shell &m_shell;
    ui::forms::DatasetGrid *m_professions = nullptr;
    ui::forms::DatasetGrid *m_workers = nullptr;
    QWidget *m_body = nullptr;
    QWidget *m_reports = nullptr;
};

} // namespace machines
