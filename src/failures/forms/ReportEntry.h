#pragma once

#include "failures/entry/EntryInstallations.h"
#include "failures/entry/ReportEntryMarks.h"
#include "failures/entry/ResolutionTypeRules.h"

#include <QCoreApplication>
#include <QHash>
#include <QObject>
#include <QPointer>

#include <functional>

class QComboBox;
class QPushButton;
class QWidget;

namespace core::data {
class Dataset;
class TableDataset;
} // namespace core::data
namespace ui::forms {
class FieldEditor;
}

namespace failures {

class TfrmHlaseni;

// The entry of a new failure report on the register's tab "Zápis": "Nové"
// turns the register into entry mode with the machine's data and the guided
// pickers, "Uložit" checks and stores the report and sets off its
// notifications, "Zrušit zápis" cancels it. The rules live in
// failures::entry; this class binds them to the tab's edits and pickers.
class ReportEntry : public QObject
{
    Q_OBJECT

public:
    explicit ReportEntry(TfrmHlaseni &form);
    ~ReportEntry() override;

    // "Nové" (also the tray item and the screens that preset a machine).
    void btnNoveHlaseniClick();
    // "Uložit" on "Zápis".
    void LMDButton1Click();
    // "Zrušit zápis"; the main window's log-out asks nothing.
    void LMDButton2Click(bool fromMainWindow = false);
    bool isEntering() const { return m_entering; }
    // A picker of the entry is showing: the register has not been left.
    bool inPicker() const { return m_inPicker; }

    // The pickers of "Zápis".
    void RxDBComboEdit4ButtonClick();  // machine
    void RxDBComboEdit1ButtonClick();  // machine by its other number
    void RxDBComboEdit4Exit();         // typed machine number
    void RxDBComboEdit1Exit();         // typed other number
    void RxDBComboEdit5ButtonClick();  // report type
    void RxDBComboEdit15ButtonClick(); // resolution type
    void RxDBComboEdit13ButtonClick(); // resolution type on "Vyřízení"
    void analysisTypeClick(int level); // RozbTyp1 .. RozbTyp4
    void JvDBComboEdit11ButtonClick(); // job and activity (Ludrow)
    void JvDBComboEdit9ButtonClick();  // activity of the report's job
    void JvDBComboEdit14ButtonClick(); // responsible person
    void JvDBComboEdit2ButtonClick();  // partner
    void JvDBComboEdit5ButtonClick();  // module
    // The operator chosen as "Kdo (EWO)", asked for a password it has.
    void JvDBLookupCombo6Change();
    // "Hesla": the logged user's operators and their passwords.
    void lHeslaClick();
    // The pickers of "Detail" on a stored report: its type and its machine,
    // and its module, which its analysis and records take at once.
    void JvDBComboEdit7ButtonClick();
    void RxDBComboEdit9ButtonClick();
    void RxDBComboEdit7ButtonClick();
    void RxDBComboEdit14ButtonClick(); // resolution type, stored at once
    // "Zpětně změnit Evid.číslo (omylem zadaný stroj)" of the list's pop-up.
    void Zptnzmnit1Click();
    // Delete in a code edit empties its field.
    void deletePressed(const QString &field);

    entry::ReportEntryMarks &marks() { return m_marks; }
    ui::forms::FieldEditor *editorOf(const QString &field) const;
    // The automatic print on Param.Printer (ReportPrints::printOn unless replaced).
    void setPrinter(std::function<bool(const QString &)> printer)
    {
        m_printer = std::move(printer);
    }

protected:
    bool eventFilter(QObject *watched, QEvent *event) override;

private:
    core::data::TableDataset &report() const;
    core::data::TableDataset &machines() const;
    // The tab's widgets, made when it first shows (or is first asked for).
    void build(QWidget &on);
    QWidget *codeRow(QWidget *parent, const QString &field, const QString &editName,
                     std::function<void()> pick);
    void paint(const QString &field, entry::ReportEntryMarks::Mark mark);
    void listMode();
    void focus(const QString &field);
    bool pickMachine(const QString &keyField);
    // Opens a registered picker standing on the value; true on OK.
    bool pickFrom(const QString &formName, const QString &argument, core::data::Dataset &list,
                  const QString &keyField, const QVariant &current);
    bool typedNumber(const QString &field, const QString &index, const QString &missingText);
    // The module picked into the report (not posted); false when cancelled.
    bool pickModule();
    // The resolution type picked for the page; false when refused or cancelled.
    bool pickResolution(entry::ResolutionTypeRules::Page page);
    QString installation() const;
    bool variant(const QStringList &codes) const;

    TfrmHlaseni &m_form;
    entry::EntryInstallations m_installations;
    entry::ReportEntryMarks m_marks;
    QHash<QString, QPointer<ui::forms::FieldEditor>> m_editors;
    QHash<QString, QPointer<QWidget>> m_rows;
    QComboBox *m_operator = nullptr;
    std::function<bool(const QString &)> m_printer;
    bool m_entering = false;
    bool m_inPicker = false;
};

} // namespace failures
