#pragma once

#include <QCoreApplication>
#include <QStringList>
#include <QWidget>

#include <functional>

class QPushButton;

namespace core {
class ScreenRegistry;
struct AppContext;
} // namespace core
namespace ui::forms {
class DatasetGrid;
}

namespace machines {

// The "Diag." tab's page "Ostatní DG": the machine's other diagnostics with
// their states (the ellipsis picks a diagnostic) and the readings of the
// current one, their prints; writing, opening and deleting a reading and
// the advanced export run as the tab runs them for its diary.
class OtherDiagnosticsPage : public QWidget
{
    Q_DECLARE_TR_FUNCTIONS(machines::MachineDiagnosticsTab)

public:
    struct Actions
    {
        std::function<void()> newReading;
        std::function<void()> readingDetail;
        std::function<void()> advancedExport;
        std::function<void()> deleteLast;
        // The machines the register's list shows, for the prints.
        std::function<QStringList()> listedMachines;
    };

    OtherDiagnosticsPage(core::AppContext &context, const core::ScreenRegistry &screens,
                         Actions actions, QWidget *parent);

    ui::forms::DatasetGrid *readings() const { return m_readings; }
    QPushButton *newReadingButton() const { return m_newReading; }
    QPushButton *readingDetailButton() const { return m_readingDetail; }

    void pickDiagnosticCode();
    void printOtherReadings(bool withSums);

private:
    void buildPrints(QPushButton *print);
    void buildMenu();

    core::AppContext &m_context;
    const core::ScreenRegistry &m_screens;
    Actions m_actions;
    ui::forms::DatasetGrid *m_states = nullptr;
    ui::forms::DatasetGrid *m_readings = nullptr;
    QPushButton *m_newReading = nullptr;
    QPushButton *m_readingDetail = nullptr;
};

} // namespace machines
