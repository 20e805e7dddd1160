#pragma once

#include "failures/forms/PermitPrint.h"
#include "failures/permits/PermitFromPlan.h"
#include "ui/forms/RegisterWindow.h"

#include <QList>
#include <QPointer>

#include <functional>
#include <optional>

class QMenu;
class QPushButton;

namespace core::data {
class TableDataset;
}
namespace shell {
class Shell;
}

namespace failures {

namespace permits {
class PermitAttachments;
}

// "Hromadné povolenky hlášení": the work permits with their failure reports,
// workers and partners. Attaching, adding, removing and unfixing go through
// permits::PermitAttachments; "Nový příkaz" walks the pickers first and then
// writes the permit whole (permits::NewPermit). Shown modally.
class TfrmPovolenky : public ui::forms::RegisterWindow
{
    Q_OBJECT

public:
    // The failure-report register as a picker: the reports chosen, or
    // nothing without OK.
    using ReportPicker = std::function<std::optional<QList<qint64>>()>;
    // The plan view as the new permit from the plan uses it.
    struct PlanRows
    {
        using Row = permits::PermitFromPlan::Row;
        // The rows chosen, standing first on the row named "machine\tkind\tPC";
        // nothing without OK.
        std::function<std::optional<QList<Row>>(const QString &standOn)> pick;
        // The row's maintenance entry through the machine register.
        std::function<void(const Row &row)> writeOff;
    };

    TfrmPovolenky(core::AppContext &context, shell::Shell &shell, ReportPicker pickReports,
                  PlanRows planRows, QWidget *owner = nullptr);
    ~TfrmPovolenky() override;

    // The permit to stand on (an opener's argument); the last without it.
    void standOn(const QString &permit);
    // "Nový příkaz" runs 100 ms after the register shows (TimerFeltrona).
    void startWithNewPermit() { m_startNew = true; }

    // "Nový příkaz": reports, repair type 1, the crew, repair types 2 and 3;
    // false when a picker was left without OK (nothing is written then).
    bool btnNovaPovolenkaClick();
    // "Nový příkaz z plánu prevencí": plan rows (standing first on the one
    // named), repair type 1, the crew, repair type 2; then the permit with a
    // report per row, each row's maintenance entry and the fixing with its
    // print. False when a picker was left without OK (nothing is written).
    bool btnNovaPovolenkaPlanClick(const QString &standOn = {});
    void btnPridatHlasClick();
    void btnOdstranitHlasClick();
    void btnPridatPracClick();
    void btnOdstranitPracClick();
    void btnPridatPartneraClick();
    void btnOdstranitPartneraClick();
    // "Fixace": the permit issued with its placeholder repair records.
    void Fixace1Click();
    void fixPermit(qint64 permit);
    void OdfixaceClick();
    // The ellipsis of TypOpr1-3 on an unfixed permit: the repair-type picker
    // of that level, the choice posted.
    void repairTypeButton(const QString &field);
    // "Tisk": "Povolenka", "Pracovní příkaz" and the permit with its
    // questionnaire pages.
    void printPermit(PermitPrint::Kind kind = PermitPrint::Kind::Permit);
    // "Vyplňování povolenky": the questionnaire of the fixed permit.
    void btnVyplnPovolenkuClick();
    // "k povolence" (the permit) and "vše" (0) of "Žurnál povolenky".
    void showQuestionnaireJournal(qint64 permit);
    // "k příkazu" (ofPermit) and "vše" of "Žurnál příkazu".
    void showJournal(bool ofPermit);

protected:
    void showEvent(QShowEvent *event) override;
    void closeEvent(QCloseEvent *event) override;

private:
    QWidget *buildDetails();
    QWidget *buildJournal();
    QPushButton *addButton(QWidget *parent, const QString &name, const QString &caption);
    qint64 currentPermit() const;
    permits::PermitAttachments attachments() const;
    // Runs a write, then reads the permit and its rows again standing on it.
    void write(const std::function<void()> &change, qint64 standOn = 0);
    void permitMoved();

    // The pickers: the chosen key, or nothing when left without OK.
    // codeLike narrows the level's types to a LIKE pattern.
    std::optional<QString> pickRepairType(int level, const QString &above = {},
                                          const QString &codeLike = {});
    // The workers' code list with the user's input filter: the ticked
    // workers, or the current one.
    std::optional<QList<qint64>> pickWorkers();
    // The partners' code list with the user's input filter: the ticked
    // partners, or the current one.
    std::optional<QList<qint64>> pickPartners();
    // Repair type 1, the crew it asks for (partners for kind "EX", else
    // workers) and repair type 2 into a new permit's choices; false when one
    // was left without OK.
    template<typename Choices>
    bool pickTypesAndCrew(Choices &choices);
    QString login() const;
    // Both new-permit dialogs: pending edits posted, the journal panel
    // closed, the list's filter dropped.
    void openingSteps();

    core::AppContext &m_context;
    shell::Shell &m_shell;
    ReportPicker m_pickReports;
    PlanRows m_planRows;
    core::data::TableDataset &m_permits;
    core::data::TableDataset &m_reports;
    core::data::TableDataset &m_workers;
    core::data::TableDataset &m_partners;
    core::data::TableDataset &m_journal;
    QWidget *m_journalPanel = nullptr;
    bool m_journalOfPermit = false;
    std::vector<QPushButton *> m_changeButtons;
    QPushButton *m_newPermit = nullptr;
    QPushButton *m_questionnaire = nullptr;
    bool m_startNew = false;
    QAction *m_fix = nullptr;
    QAction *m_unfix = nullptr;
};

} // namespace failures
