#pragma once

#include "admin/users/AccountingStockStart.h"
#include "admin/users/RegistryPicker.h"
#include "admin/users/SystemParameters.h"
#include "ui/forms/WidgetsFirst.h"

#include <QDialog>

#include <memory>
#include <vector>

class QLabel;
class QSettings;
class QPushButton;
class QTabWidget;

namespace core {
class ScreenRegistry;
}
namespace core::data {
class DataModules;
class TableDataset;
} // namespace core::data

namespace admin::users {

class SettingsPage;

// "Parametry": the installation's settings on fourteen tabs. Data-aware
// controls leave the row in edit for OK; pickers, folders, the printer and
// some colours post at once (SystemParameters).
class TfrmParam : public QDialog
{
    Q_OBJECT

public:
    struct Parts
    {
        std::unique_ptr<core::data::TableDataset> eparam; // the mail settings row
        std::unique_ptr<core::data::TableDataset> users;  // `Uis` by full name
        std::unique_ptr<SystemParameters> rules;
        std::unique_ptr<AccountingStockStart> stockStart;
    };

    // language: the interface's language number (1 Czech, 5 Slovak).
    // registry: the workstation's settings, where the window's place is kept.
    TfrmParam(Parts parts, core::data::DataModules &modules, const core::ScreenRegistry &screens,
              core::Prompt &prompt, int language, QSettings &registry, QWidget *parent = nullptr);
    ~TfrmParam() override;

    SystemParameters &rules() const { return *m_parts.rules; }
    QTabWidget *tabs() const { return m_tabs; }
    QPushButton *startButton() const { return m_start; }

protected:
    void done(int result) override;

private:
    SettingsPage *addTab(const QString &caption);
    void addColourRows(SettingsPage &page, ColourGroup group, const QStringList &captions);
    void buildFirma();
    void buildLogo();
    void buildStroje();
    void buildUdrzby(int language);
    void buildPlan();
    void buildSklad(int language);
    void buildDiagnostiky();
    void buildSap();
    void buildObjednavky();
    void buildHlaseni();
    void buildOstatni();
    void buildPartneri();
    void buildDruhyUdrzby();
    void buildZakazky();
    void run(const std::function<void()> &operation);

    Parts m_parts;
    core::data::DataModules &m_modules;
    const core::ScreenRegistry &m_screens;
    core::Prompt &m_prompt;
    QSettings &m_registry;
    QTabWidget *m_tabs = nullptr;
    QPushButton *m_start = nullptr;
    QLabel *m_logo = nullptr;
    ui::forms::WidgetsFirst m_widgets{*this}; // last: the widgets go before the members above
};

} // namespace admin::users
