#pragma once

#include <QObject>

#include <functional>

class QAction;
class QString;
class QWidget;

namespace core {
struct AppContext;
}
namespace shell {
class Shell;
}
namespace ui::forms {
class DatasetGrid;
}

namespace purchasing {

// The order form's tools over many rows or orders: "Naplnění z DBF" of the
// rows' menu (orders::OrderRowsFromDbf), the list menu's two service fills
// under the service warning with the progress strip and Esc between orders
// (orders::OrderServiceFills), and its "Zakázka" of the job-link
// installation.
class OrderServiceTools : public QObject
{
    Q_OBJECT

public:
    struct Actions
    {
        std::function<void()> storePending; // the form's pending edits stored first
        std::function<bool()> rowsEditable; // the current order takes rows now
        std::function<void()> jumpToJob;    // the current order's job shown
        std::function<void()> changed;      // the form's state display
        bool jobLinkInstallation = false;
    };

    OrderServiceTools(QWidget &owner, core::AppContext &context, shell::Shell &shell,
                      ui::forms::DatasetGrid &list, ui::forms::DatasetGrid &rows, Actions actions);

    QAction *dbfImportAction() const { return m_dbfImport; }
    QAction *rowNamesAction() const { return m_rowNames; }
    QAction *firstFileAction() const { return m_firstFile; }
    QAction *jobAction() const { return m_job; }
    // What "Naplnění z DBF" opens instead of the file dialog (tests).
    void setFileChooser(std::function<QString()> choose) { m_chooseFile = std::move(choose); }

    // "Naplnění z DBF" (NaplnnzDBF1Click, ImportRadkuDBF).
    void NaplnnzDBF1Click();
    // The list's service fills (NaplnnNazevMatdohlaviky1Click and ...2Click).
    void fillListed(bool rowNames);
    // The list menu opening: "Zakázka" offered for the current order.
    void prepareListMenu();

private:
    QWidget &m_owner;
    core::AppContext &m_context;
    shell::Shell &m_shell;
    Actions m_actions;
    std::function<QString()> m_chooseFile;
    QAction *m_dbfImport = nullptr;
    QAction *m_rowNames = nullptr;
    QAction *m_firstFile = nullptr;
    QAction *m_job = nullptr;
};

} // namespace purchasing
