#pragma once

#include "machines/nonstepped/MachineSupplements.h"

#include <QHash>
#include <QJsonObject>
#include <QWidget>

#include <functional>

class QCheckBox;
class QLabel;

namespace core {
struct AppContext;
class ScreenRegistry;
} // namespace core
namespace core::data {
class TableDataset;
}
namespace ui::forms {
class FieldEditor;
class RegisterWindow;
} // namespace ui::forms

namespace machines::nonstepped {

// "Doplňky" of the machine register: further fields of the current machine,
// the responsible persons, the template mark, the fifteen optional fields
// under the installation's own names and, for the installations that keep
// one, the warranty check record. The rules are MachineSupplements'.
class SupplementsTab : public QWidget
{
    Q_OBJECT

public:
    struct Hooks
    {
        // The detail tab's responsible person picker (ZodOsobaStroj).
        std::function<void()> pickMachinePerson;
        // The detail tab's bulk-edit menu put on an editor.
        std::function<void(ui::forms::FieldEditor *)> addBulkMenu;
        // The optional fields were given new names.
        std::function<void()> namesChanged;
    };

    SupplementsTab(ui::forms::RegisterWindow &owner, core::AppContext &context,
                   const core::ScreenRegistry &screens, Hooks hooks, QWidget *parent = nullptr);
    ~SupplementsTab() override;

    MachineSupplements &supplements() { return m_supplements; }
    // The label of an optional field ("lNum01" …).
    QLabel *label(const QString &field) const { return m_labels.value(field.toLower()); }

    // The labels named by the installation; once per run unless asked again.
    void NactiNazvyVolUdaju();
    // "Definovat vlastní názvy".
    void LMDButton34Click();
    // The pickers: data group, repair group, safety person.
    void JvDBComboEdit1ButtonClick();
    void JvDBComboEdit2ButtonClick();
    void JvDBComboEdit4ButtonClick();
    // "Denní" / "Týdenní": the operator's entry (DenPlanOBSL, TydPlanOBSL)
    // picked from "Denní / týdenní údržby", the machine posted.
    void pickOperatorMaintenance(const QString &field);
    // PopupMenu5: the operator sheet of the machine with or without its
    // non-stepped kinds, the sheet's designer, its built-in layout back.
    void openOperatorSheet(QJsonObject asked);
    // "JeVzor?" clicked.
    void DBCheckBox10MouseUp();

protected:
    void showEvent(QShowEvent *event) override;
    bool eventFilter(QObject *watched, QEvent *event) override;

private:
    QWidget *withButton(ui::forms::FieldEditor *editor, const std::function<void()> &click);
    // A picker opened on its argument; OK writes the list's current value
    // into the machine's field and posts the machine.
    void pickInto(const QString &field, const QString &screen,
                  const std::function<QString()> &argument, core::data::TableDataset &list,
                  const QString &listField);
    void showTemplateMark();
    void run(const std::function<void()> &operation);

    ui::forms::RegisterWindow &m_owner;
    core::AppContext &m_context;
    const core::ScreenRegistry &m_screens;
    Hooks m_hooks;
    MachineSupplements m_supplements;
    QHash<QString, QLabel *> m_labels; // by lower-case field name
    bool m_labelsLoaded = false;
    QCheckBox *m_template = nullptr;   // DBCheckBox10
    QWidget *m_warrantyBox = nullptr;  // the Bool01 editor's check box
    QWidget *m_warrantyText = nullptr; // the Str05 editor's edit
};

} // namespace machines::nonstepped
