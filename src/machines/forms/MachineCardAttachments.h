#pragma once

#include <QObject>

#include <memory>

class QTabWidget;

namespace core {
struct AppContext;
}
namespace core::services {
class DesktopOpener;
}
namespace shell {
class Shell;
}
namespace ui::forms {
class RegisterWindow;
}

namespace machines {

namespace card {
class CurrentMachineRows;
}
class MachineDocumentsTab;
class MachineExtDataTab;
class MachinePartnersTab;
class MachinePhotoTab;
class SafetySheetsTab;
class MachineTreeSide;
class SparePartsTab;

// The tabs of the machine register that keep what hangs on a machine
// ("Dokumenty", "Foto", "Díly", "BOZP", "Partneři", "Ext"), put on their pages of the register. The register's
// window takes dropped files: on "Dokumenty" each becomes a document, on
// "Foto" the first becomes the photo; on any other tab they are ignored.
class MachineCardAttachments : public QObject
{
    Q_OBJECT

public:
    MachineCardAttachments(ui::forms::RegisterWindow &card, MachineTreeSide &side,
                           core::AppContext &context, shell::Shell &shell);
    ~MachineCardAttachments() override;

    MachineDocumentsTab *documents() const { return m_documents; }
    MachinePhotoTab *photo() const { return m_photo; }
    SafetySheetsTab *safety() const { return m_safety; }
    SparePartsTab *spareParts() const { return m_parts; }
    MachinePartnersTab *partners() const { return m_partners; }
    MachineExtDataTab *extData() const { return m_ext; }
    // The sub-tabs of "Díly".
    QTabWidget *partsTabs() const { return m_partsTabs; }

protected:
    bool eventFilter(QObject *watched, QEvent *event) override;

private:
    void goToMachine(const QString &number);
    // What the parts' prints are headed by.
    QString heading() const;

    ui::forms::RegisterWindow &m_card;
    MachineTreeSide &m_side;
    core::AppContext &m_context;
    // Files and addresses go to the desktop.
    std::unique_ptr<core::services::DesktopOpener> m_opener;
    MachineDocumentsTab *m_documents = nullptr;
    MachinePhotoTab *m_photo = nullptr;
    SafetySheetsTab *m_safety = nullptr;
    QTabWidget *m_partsTabs = nullptr;
    SparePartsTab *m_parts = nullptr;
    MachinePartnersTab *m_partners = nullptr;
    MachineExtDataTab *m_ext = nullptr;
    std::unique_ptr<card::CurrentMachineRows> m_newRows;
};

} // namespace machines
