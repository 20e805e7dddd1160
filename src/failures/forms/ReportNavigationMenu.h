#pragma once

#include <QObject>
#include <QVariantList>

#include <memory>

class QMenu;
class QToolButton;

namespace core::data {
class ReadOnlyLift;
}

namespace failures {

class TfrmHlaseni;

// The register's "Navigace" (LMDButton10, menu PopupMenuNav): the jumps from
// the current report to its machine, plan row, maintenance, order and job,
// and the order or job issued for it; also the double click on
// "Prov.údržby". The rules live in failures::actions; a register that is
// not there leaves its item disabled.
class ReportNavigationMenu : public QObject
{
    Q_OBJECT

public:
    ReportNavigationMenu(TfrmHlaseni &form, QWidget *bar);
    ~ReportNavigationMenu() override;

    QToolButton *button() const { return m_button; }
    QMenu *menu() const { return m_menu; }

    void Odskoknakartustrojehlen1Click();
    // The documents' "Dokumenty": the machine register on the report
    // machine's documents.
    void machineDocuments();
    void doPlnu1Click();
    void doHotovchdreb1Click();
    void doObjednvek1Click();
    void VystavenObjednvkydleHlen1Click();
    void doZakzek1Click();
    void VystavenObjednvkydleHlen2Click();
    // "Vystavení povolenky": the work permits on the report's permit.
    void Vystavenpovolenky1Click();
    // The double click on a maintenance record written from the report.
    void SMDBGrid4DblClick();
    // A maintenance record of the report in the maintenance register; a
    // read-only user's unfinished record opens writable, the register
    // showing that record only, until the report register is active again.
    void openRecord(const QVariantList &record);
    // The report register is active again: a record opened for completion
    // is read-only again (DokonceniReadOnly).
    void finishCompletion();

private:
    void menuShown();
    // The machine register standing on the report's machine, on that tab.
    void toMachine(const QString &tab);
    // The maintenance register on the located record of the report.
    bool openRegister();
    int report() const;

    TfrmHlaseni &m_form;
    QToolButton *m_button;
    QMenu *m_menu;
    std::unique_ptr<core::data::ReadOnlyLift> m_completion;
};

} // namespace failures
