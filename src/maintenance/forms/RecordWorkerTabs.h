#pragma once

#include <QWidget>

#include <memory>

class QPushButton;

namespace core {
struct AppContext;
}
namespace shell {
class Shell;
}
namespace maintenance::entry {
class EntryAllWorkersPage;
class EntryWorkerTools;
class EntryWorkersPage;
} // namespace maintenance::entry

namespace maintenance {

// The register's "Profese/Prac": the record's professions and the workers
// under the current one, made of the entry's page, with "Přepočet" of the
// person-hours and costs and the worker's BRC checklist to look at.
// Leaving it stores a pending worker row and recalculates.
class RecordProfessionsTab : public QWidget
{
    Q_OBJECT

public:
    RecordProfessionsTab(core::AppContext &context, shell::Shell &shell, QWidget *parent);
    ~RecordProfessionsTab() override;

    entry::EntryWorkersPage *page() const { return m_page; }

    void btnPrepocetProfsClick();
    void btnDotaznikBRCClick();

protected:
    void showEvent(QShowEvent *event) override;
    void hideEvent(QHideEvent *event) override;

private:
    core::AppContext &m_context;
    shell::Shell &m_shell;
    std::unique_ptr<entry::EntryWorkerTools> m_tools;
    entry::EntryWorkersPage *m_page = nullptr;
};

// The register's "Pracovníci": every worker row of the record, made of the
// entry's page, with the pattern editor, "Přepočet" and the BRC checklist.
// Showing it stands on the worker current on "Profese/Prac"; leaving it
// stores a pending row, recalculates and puts "Profese/Prac" on the row
// left.
class RecordWorkersTab : public QWidget
{
    Q_OBJECT

public:
    RecordWorkersTab(core::AppContext &context, shell::Shell &shell, QWidget *parent);
    ~RecordWorkersTab() override;

    entry::EntryAllWorkersPage *page() const { return m_page; }

    void LMDButton20Click();
    void JvBitBtn2Click();

protected:
    void showEvent(QShowEvent *event) override;
    void hideEvent(QHideEvent *event) override;

private:
    core::AppContext &m_context;
    shell::Shell &m_shell;
    std::unique_ptr<entry::EntryWorkerTools> m_tools;
    entry::EntryAllWorkersPage *m_page = nullptr;
};

} // namespace maintenance
