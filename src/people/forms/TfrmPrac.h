#pragma once

#include "people/WorkerFilter.h"
#include "ui/forms/RegisterWindow.h"

#include <QPointer>

class QAction;
class QCheckBox;
class QLabel;
class QMenu;
class QPushButton;
class QToolButton;

namespace shell {
class Shell;
}
namespace ui::forms {
class DatasetGrid;
class FieldEditor;
class TDBFinderEdit;
} // namespace ui::forms

namespace people {

class WorkerPartsTab;
class WorkerTimeTab;

// "Pracovníci": the workers register on the register piece of the kit over
// the shared worker list (TDM.fftPracovnici), with its list, card and photo,
// the "Filtr" lamp and stored filters (inactive workers always hidden under
// a user filter), find, the worker card's print, the teams through the team
// list, the inactive flag after a question, and the administrators' marking
// of every worker as a maintenance worker or not. One instance, kept while
// the program runs; every opening and every activation returns the list to
// the active workers.
class TfrmPrac : public ui::forms::RegisterWindow
{
    Q_OBJECT

public:
    static inline const QString listTab = QStringLiteral("TabSheet2");
    static inline const QString cardTab = QStringLiteral("TabSheet1");
    static inline const QString photoTab = QStringLiteral("TabSheet5");
    static inline const QString timeTab = QStringLiteral("TabSheet3");
    static inline const QString partsTab = QStringLiteral("TabSheet4");

    TfrmPrac(shell::Shell &shell, core::AppContext &context, QWidget *owner = nullptr);
    ~TfrmPrac() override;

    void opened(const core::ScreenCall &call) override;

    // The list back to active workers, the lamp out, when it was filtered.
    void FormActivate();
    // "Zobrazit i neaktivní" (true) and "Opět skrýt neaktivní" (false).
    void showInactive(bool shown);
    // The team buttons of the card: the main team sets both teams.
    bool chooseMainTeam();
    bool chooseCurrentTeam();
    // The inactive tick: clearing posts at once, setting asks first.
    void inactiveClicked(bool checked);
    // The administrators' service operations over every stored worker.
    void markAllMaintenance(bool maintenanceWorker);
    // The photo tab.
    bool loadPhoto(const QString &file);
    void clearPhoto();
    bool savePhoto(const QString &file);
    void printCard();

    // The entry of the user administration: a new worker on the card with OK.
    void startNewWorkerEntry();

    ui::forms::DatasetGrid *list() const { return m_list; }
    QMenu *listMenu() const { return m_listMenu; }
    QAction *markAction() const { return m_mark; }
    QAction *unmarkAction() const { return m_unmark; }
    QAction *sandrowAction() const { return m_sandrow; }
    QCheckBox *inactiveBox() const { return m_inactive; }
    QLabel *photo() const { return m_photo; }
    ui::forms::FieldEditor *numberEditor() const { return m_number; }
    WorkerTimeTab *workerTime() const { return m_time; }
    WorkerPartsTab *workerParts() const { return m_parts; }

protected:
    void closeEvent(QCloseEvent *event) override;

private:
    void buildTop();
    void buildList();
    void buildCard(QWidget *page);
    void buildPhoto(QWidget *page);
    void buildListMenu();
    void showRecord();
    bool writeTeams(const QString &team, bool alsoMain);
    void resetFilter();

    shell::Shell &m_shell;
    WorkerFilter m_workers;
    ui::forms::DatasetGrid *m_list = nullptr;
    ui::forms::FieldEditor *m_number = nullptr;
    ui::forms::TDBFinderEdit *m_finder = nullptr;
    QCheckBox *m_inactive = nullptr;
    QLabel *m_photo = nullptr;
    QMenu *m_listMenu = nullptr;
    QAction *m_mark = nullptr;
    QAction *m_unmark = nullptr;
    QAction *m_sandrow = nullptr;
    QPushButton *m_fit = nullptr;
    WorkerTimeTab *m_time = nullptr;
    bool m_timeShown = false;
    WorkerPartsTab *m_parts = nullptr;
    bool m_partsShown = false;
    bool m_fitted = true;
};

} // namespace people
