#pragma once

#include "ui/forms/CodeListDialog.h"

namespace core {
class ScreenRegistry;
struct AppContext;
} // namespace core

namespace machines {

// "Číselník druhů pohybů nástroje": the kinds of tool movements with the
// state each puts the tool in (one of six, the data module refuses others),
// whether it leaves for a partner and the repair kind it implies; the
// description below the grid. The journal picks a movement's kind from it;
// the main menu opens it as an editor.
class TfrmCisDrPnastr : public ui::forms::CodeListDialog
{
    Q_OBJECT

public:
    static const Definition definition;
    static inline const QString name = QStringLiteral("TfrmCisDrPnastr");

    TfrmCisDrPnastr(core::AppContext &context, const core::ScreenRegistry &screens,
                    QWidget *owner = nullptr);

    // "Druh opravy" …: a maintenance kind of type "Oprava" into ImplOprava.
    void pickRepairKind();
    // Partner …: the partner register's choice, stored at once.
    void pickPartner();
    // The print button: every kind with its description.
    void printKinds();

private:
    core::AppContext &m_context;
    const core::ScreenRegistry &m_screens;
};

// Registers the code list under its form name and main-menu item.
void registerToolMovementKinds(core::ScreenRegistry &screens, core::AppContext &context);

} // namespace machines
