#pragma once

#include "handheld/maintenance/PlanLists.h"
#include "handheld/maintenance/RemoteListModel.h"
#include "handheld/maintenance/RowColours.h"
#include "handheld/shell/MachinePlan.h"
#include "handheld/shell/NavigationState.h"

#include "core/app/Clock.h"

#include <QObject>

class QLabel;
class QStackedWidget;

namespace core {
class Prompt;
}
namespace handheld::shell {
class PocketaShell;
}

namespace handheld::maintenance {

class DocumentOpening;
class PlanPage;

// The plan screen of the handheld's form: the PLÁN tile opens the plan of
// every machine the user may see, PLÁN of the machine screen the plan of
// one machine; the named plan filters, the date colours, the documents of
// the current item's kind and each list's own refresh.
class PlanScreen : public QObject
{
    Q_OBJECT

public:
    PlanScreen(shell::PocketaShell &shell, core::Prompt &prompt, QStackedWidget &pages,
               QLabel &wait, DocumentOpening &documents, QObject *parent = nullptr);
    ~PlanScreen() override;

    PlanPage *page() const { return m_page; }
    PlanLists &lists() { return m_lists; }

    // After a login: his installation's colours, the filters read anew.
    void loggedIn();
    // TabPlanClick from the PLÁN tile, only while connected.
    void openFromMenu();
    // btnPlanStrojeClick of the machine screen.
    void openForMachine(const QString &evidCislo);
    // The repair entry picks a row of the machine's lists ("VYBRAT").
    void pickForEntry(const shell::MachinePlan::Lists &lists);

Q_SIGNALS:
    void screenChanged();
    // "ZAPSAT ÚDRŽBU" (picking false) or "VYBRAT" (true) on the current plan row.
    void writeRequested(bool picking);
    // "ZAPSAT ÚDRŽBU" or a double tap on the current open multi-day record.
    void continueRequested();

private:
    void fillFilters();
    void filterChosen(int index);
    void tabChosen(int index);
    void showCaptions();
    void showDescription(int row);
    void show();
    void showMachineLists(const shell::MachinePlan::Lists &lists);
    void setPicking(bool picking);
    // The workers of the open multi-day record of that row (none: emptied).
    void showMultiDayWorkers(int row);

    shell::PocketaShell &m_shell;
    core::Prompt &m_prompt;
    QLabel &m_wait;
    DocumentOpening &m_documents;
    PlanLists m_lists;
    RemoteListModel m_planModel;
    RemoteListModel m_personalModel;
    RemoteListModel m_multiDayModel;
    RemoteList m_multiDayWorkers;
    RemoteListModel m_multiDayWorkersModel;
    RemoteListModel m_documentsModel;
    ListColours m_colours;
    core::SystemClock m_clock;
    PlanPage *m_page;
    bool m_fillingFilters = false; // vPlneniFiltruPlanu
};

} // namespace handheld::maintenance
