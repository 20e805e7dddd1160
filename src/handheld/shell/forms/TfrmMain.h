#pragma once

#include "handheld/shell/AlarmChoice.h"
#include "handheld/shell/MenuLayout.h"
#include "handheld/shell/TAudioManager.h"

#include <QMainWindow>

class QAction;
class QFrame;
class QLabel;
class QMenu;
class QPushButton;
class QStackedWidget;
class QToolButton;

namespace core {
class Prompt;
}

namespace handheld::maintenance {
class DiagnosticScreen;
class MachineScreen;
}

namespace handheld::scanning {
class ScannerPage;
}

namespace handheld::stock {
class StockScreens;
}

namespace handheld::maintenance {
class MachineCardScreen;
class NewReportScreen;
class PlanScreen;
class RepairScreen;
class ReportScreen;
class TrayReportNotice;
} // namespace handheld::maintenance

namespace handheld::shell {

class HarnikPage;
class LoginPage;
class MaterialPhoto;
class MenuPage;
class ParamPage;
class PocketaShell;
class ScanningWiring;
class SoundOutput;
class StockScanning;

// The handheld app's one form: every screen is a page of it, one shown at a
// time, moved between by the tiles, the buttons and the back key.
class TfrmMain : public QMainWindow
{
    Q_OBJECT

public:
    TfrmMain(PocketaShell &shell, core::Prompt &prompt, SoundOutput &output,
             QWidget *parent = nullptr);
    ~TfrmMain() override;

    LoginPage *loginPage() const { return m_login; }
    MenuPage *menuPage() const { return m_menu; }
    ParamPage *paramPage() const { return m_param; }
    scanning::ScannerPage *scannerPage() const { return m_scanner; }
    HarnikPage *harnikPage() const { return m_harnik; }
    ScanningWiring &scanning() { return *m_scanning; }
    QToolButton *btnScan() const { return m_scanButton; }
    QToolButton *btnFoto() const { return m_photoButton; }
    stock::StockScreens *stockScreens() const { return m_stock; }
    // The machine list; its current row is the handheld's current machine.
    maintenance::MachineScreen *machineScreen() const { return m_machines; }
    maintenance::NewReportScreen *newReport() const { return m_newReport; }
    // The pending and resolved report lists, the new-report alarm.
    maintenance::ReportScreen *reports() const { return m_reports; }
    // KARTA and PROVEDENÉ ÚDRŽBY of the machine list.
    maintenance::MachineCardScreen *machineCard() const { return m_card; }
    // The plan lists (PLÁN).
    maintenance::PlanScreen *plan() const { return m_plan; }
    maintenance::DiagnosticScreen *diagnostics() const { return m_diagnostics; }
    // The repair and prevention entry (OPRAVA / PREVENCE).
    maintenance::RepairScreen *repair() const { return m_repair; }
    QLabel *lStatus() const { return m_status; }
    QLabel *lUIS() const { return m_user; }
    QLabel *Wait() const { return m_wait; }
    QFrame *AboutMemoPanel() const { return m_about; }
    QMenu *OverFlowMenu() const { return m_overflow; }
    QToolButton *OverFlowButton() const { return m_overflowButton; }
    TAudioManager &alarms() { return m_alarms; }
    // The page on show.
    QWidget *activePage() const;

    void btnPrihlaseniClick();
    void menuTileClick(MenuLayout::Tile tile);
    void btnTestSpojeniClick();
    void btnUlozitClick();
    void btnColorMenuClick();
    void btnNastavMenuClick();
    void OverFlowMenuItemAboutClick();
    void OverFlowMenuItemEndClick();
    // Before login the overflow menu; after it, the way home to the menu.
    void OverFlowButtonClick();
    void ShowKeyboard();
    void backKey();
    // The header's user label: logout after the question.
    void lUISClick();
    // The language combo of the settings: switched after the wait sign shows.
    void cbLangChange(int index);
    // The app to the background and back (the platform's application state).
    void AppEvent(Qt::ApplicationState state);
    QPushButton *ButtonWinZpet() const { return m_backButton; }
    QLabel *Verze() const { return m_version; }

Q_SIGNALS:
    // GridKarsitCellClick: an operator tapped a machine; the new report of it
    // with the request's type and text is to be opened (and saved at once
    // when the type is given).
    void operatorReportRequested(const QString &evidCislo, const QString &typ,
                                 const QString &popis);

protected:
    void keyReleaseEvent(QKeyEvent *event) override;
    void closeEvent(QCloseEvent *event) override;
    void changeEvent(QEvent *event) override;
    bool eventFilter(QObject *watched, QEvent *event) override;

private:
    // The constructor's steps, in the order the widgets and connections are made.
    void loadSounds();
    void buildHeader();
    void buildAboutPanel();
    void layoutPages();
    void wirePages();
    void wireScanning();
    void wireNewReport();
    // The machine list's picks for the new report, the stock document and the tools.
    void wireMachinePicks();
    // The report lists, the machine card, diagnostics and the plan.
    void wireMachineScreens();
    void wireRepair();
    void wireColourPanel();
    void wireMenuLayout();
    void wireSettings();
    void retranslate();
    void operatorMachineTapped(int row);
    // WaitShow / WaitHide around every remote call a button starts.
    void waitShow();
    void waitHide();
    void showActive();
    void applyMenuLook();
    void showHeader();
    void end();

    PocketaShell &m_shell;
    core::Prompt &m_prompt;
    TAudioManager m_sounds; // FSounds: the confirmation of a read code
    TAudioManager m_alarms; // FAlarms: "ALARM 1" to "ALARM 5"
    AlarmChoice m_alarmChoice;
    QLabel *m_status;
    QLabel *m_user;
    QLabel *m_wait;
    QPushButton *m_backButton;
    QToolButton *m_overflowButton;
    QMenu *m_overflow;
    QAction *m_endAction;
    QAction *m_paramAction;
    QAction *m_aboutAction;
    QStackedWidget *m_pages;
    QFrame *m_about;
    QLabel *m_version;
    QLabel *m_aboutText;
    bool m_inBackground = false;
    LoginPage *m_login;
    MenuPage *m_menu;
    ParamPage *m_param;
    scanning::ScannerPage *m_scanner;
    HarnikPage *m_harnik;
    std::unique_ptr<ScanningWiring> m_scanning;
    QToolButton *m_scanButton; // the scans the screen on show offers
    stock::StockScreens *m_stock;
    std::unique_ptr<StockScanning> m_stockScanning;
    QToolButton *m_photoButton; // the photo of the screen on show
    std::unique_ptr<MaterialPhoto> m_materialPhoto;
    maintenance::MachineScreen *m_machines;
    maintenance::NewReportScreen *m_newReport;
    maintenance::TrayReportNotice *m_notice;
    maintenance::ReportScreen *m_reports;
    maintenance::MachineCardScreen *m_card;
    maintenance::PlanScreen *m_plan;
    maintenance::DiagnosticScreen *m_diagnostics;
    maintenance::RepairScreen *m_repair;
};

} // namespace handheld::shell
