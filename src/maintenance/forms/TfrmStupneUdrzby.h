#pragma once

#include "maintenance/kinds/KindArchive.h"
#include "core/requests/KindPickerRequest.h"
#include "core/data/EventListeners.h"
#include "ui/forms/RegisterWindow.h"

#include <memory>
#include <optional>
#include <vector>

class QPushButton;

namespace core {
class ScreenRegistry;
}
namespace core::services {
class DesktopOpener;
}
namespace shell {
class Shell;
}
namespace ui::forms {
class DatasetGrid;
class DocumentsTab;
class TDBFinderEdit;
} // namespace ui::forms

namespace maintenance::forms {

class KindCopyPanel;
class KindDescriptionTabs;
class KindGridEditors;
class KindMachinesTab;

// "Druhy údržby": the maintenance kinds (TDM.fftStupneUdrzby) with their
// resources, tasks, users, documents and picture, declared on the register
// piece and always shown modally. Opened from the main menu a double-click
// does not close it; opened by a screen it offers the kinds the caller's
// request asks for, stands on the caller's kind and returns OK with the
// chosen kind current (the caller writes its own record).
class TfrmStupneUdrzby : public ui::forms::RegisterWindow
{
    Q_OBJECT

public:
    TfrmStupneUdrzby(core::AppContext &context, shell::Shell &shell,
                     core::services::DesktopOpener &opener,
                     const core::requests::KindPickerRequest &request, bool fromMenu,
                     QWidget *owner = nullptr);
    ~TfrmStupneUdrzby() override;

    ui::forms::DatasetGrid *kindsGrid() const { return m_grid; }
    ui::forms::TDBFinderEdit *finder() const { return m_finder; }
    KindDescriptionTabs *descriptionTabs() const { return m_description; }
    // The tabs built on first showing, built now when not yet.
    ui::forms::DocumentsTab *documentsTab();
    KindGridEditors *gridEditors() const { return m_editors; }
    KindMachinesTab *machinesTab();
    // The panel of "kopie z existující údržby".
    KindCopyPanel *copyPanel() const { return m_copy; }
    // "Kontrola konzistence DGP druhů údržby" of the kinds grid's popup.
    void checkDiagnosticKinds();
    // "Archivace před změnou", and the offer before the machines take a
    // changed interval: the current kind's archive version with its reason.
    void Archivovat(const std::optional<kinds::KindArchive::IntervalChange> &change = {});
    // "Seznam" (the grid's columns as laid out) and "Soubor" (every field)
    // of "Export": the kinds list through the export wizard.
    void exportKinds(bool shownColumns);
    // "Zobrazit archiv vybrané údržby".
    void showArchive();

    // "Přidat implic. opravu" and "Přidat implic. nestupň. údržbu".
    void addDefaultRepair();
    void addDefaultNonStepped();
    // The pickers behind the ellipsis buttons of the kinds grid.
    void choosePriority();
    void chooseSafetySheet();
    void chooseDowntimeType();
    void chooseModule();
    void chooseModuleGroup();
    void choosePartner();
    // The required-fields settings of the current kind.
    void editRequiredFields();
    // "Naplnění zodpovědné profese" of the kinds grid's popup.
    void fillResponsibleProfessions();

public Q_SLOTS:
    void accept() override;

protected:
    void showEvent(QShowEvent *event) override;

private:
    void buildKinds();
    void buildTabs(core::services::DesktopOpener &opener);
    void buildButtons(const core::requests::KindPickerRequest &request);
    void editButton(int position);
    void navigatorPressed(ui::kit::NavigatorActions::Button button);

    shell::Shell &m_shell;
    const core::ScreenRegistry &m_screens;
    ui::forms::DatasetGrid *m_grid = nullptr;
    KindGridEditors *m_editors = nullptr;
    ui::forms::TDBFinderEdit *m_finder = nullptr;
    int m_fixedBeforeInsert = 0;
    KindDescriptionTabs *m_description = nullptr;
    ui::forms::DocumentsTab *m_documents = nullptr;
    KindMachinesTab *m_machines = nullptr;
    KindCopyPanel *m_copy = nullptr;
    // A saved change of the interval or tolerances aligns the machines.
    std::vector<core::data::Subscription> m_alignment;
    std::optional<kinds::KindArchive::IntervalChange> m_intervalChange;
};

} // namespace maintenance::forms
