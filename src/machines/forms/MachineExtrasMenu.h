#pragma once

#include <QToolButton>

namespace core {
struct AppContext;
class ScreenRegistry;
} // namespace core

namespace ui::forms {
class RegisterWindow;
}

namespace machines {

// The machine register's commands that open the smaller screens around it
// (through the registry): the filter by extended data, the warning window of
// extended values, the documents register, the names of the free fields and
// the pickers of the machine's data group and numbering group.
class MachineExtrasMenu : public QToolButton
{
    Q_OBJECT

public:
    MachineExtrasMenu(ui::forms::RegisterWindow &machineRegister, core::ScreenRegistry &screens,
                      core::AppContext &context, QWidget *parent);

    // "Filtr dle rozšiřujících údajů  StrExUd".
    void filterByExtendedData();
    // "Upozorňovací externí údaje": its one window.
    void showWarningValues();
    // "Dokumenty - správce": the overview, on the machine's current document
    // when the register shows its documents.
    void showDocuments();
    // "Definice názvu volných údajů".
    void defineFreeFields();
    // "Skupina údajů" and "Číslovací skupina": the choice written into the
    // machine, not posted.
    void chooseDataGroup();
    void chooseNumberingGroup();

private:
    void writeMachine(const QString &field, const QVariant &value);

    ui::forms::RegisterWindow &m_register;
    core::ScreenRegistry &m_screens;
    core::AppContext &m_context;
};

} // namespace machines
