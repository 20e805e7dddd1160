#pragma once

#include "handheld/maintenance/RemoteList.h"
#include "handheld/maintenance/RemoteListModel.h"

#include "handheld/shell/NavigationState.h"

#include <QObject>

#include <functional>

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
class KartaStrojePage;
class MachineScreen;
class UdrzbySPage;

// KARTA and PROVEDENÉ ÚDRŽBY of the machine screen: the current machine's
// card with its photo, parts and documents, and its performed maintenance.
class MachineCardScreen : public QObject
{
    Q_OBJECT

public:
    MachineCardScreen(shell::PocketaShell &shell, core::Prompt &prompt, QStackedWidget &pages,
                      QLabel &wait, MachineScreen &machines, DocumentOpening &documents,
                      QObject *parent = nullptr);

    KartaStrojePage *card() const { return m_card; }
    UdrzbySPage *done() const { return m_done; }
    QWidget *pageFor(shell::Screen screen) const;

    // btnKartaStrojeClick: also from a pick, which the back key resumes.
    void btnKartaStrojeClick();
    // btnDGClick.
    void btnDGClick();
    QString doneCaption() const;
    // ComboBoxFindPopisUdrClosePopup: the find in the direction (-1 for none).
    void findChosen(int index);

Q_SIGNALS:
    void screenChanged();
    void keyboardRequested();

private:
    void showRecord(int row);
    bool read(const std::function<void()> &call);

    shell::PocketaShell &m_shell;
    core::Prompt &m_prompt;
    QLabel &m_wait;
    MachineScreen &m_machines;
    DocumentOpening &m_documents;
    RemoteList m_parts;
    RemoteList m_files;
    RemoteList m_records;
    RemoteListModel m_partsModel;
    RemoteListModel m_filesModel;
    RemoteListModel m_recordsModel;
    KartaStrojePage *m_card;
    UdrzbySPage *m_done;
};

} // namespace handheld::maintenance
