#pragma once

#include <QCoreApplication>
#include <QWidget>

namespace core {
class ScreenRegistry;
struct AppContext;
} // namespace core
namespace core::data {
class TableDataset;
}

namespace machines {

// The "Diag." tab's pages "Stroj -> Nástroj" (the tools of the machine, a
// tool out of service in yellow on red, the print) and "Nástroj -> Stroj"
// (the machines of the tool): the links with their note; the ellipsis of the
// link's number picks a tool or a machine.
class ToolLinksPage : public QWidget
{
    Q_DECLARE_TR_FUNCTIONS(machines::MachineDiagnosticsTab)

public:
    ToolLinksPage(core::AppContext &context, const core::ScreenRegistry &screens,
                  core::data::TableDataset &links, bool toolsOfMachine, QWidget *parent);

    // The picker of a tool (tools of the machine) or a machine into the link.
    void pickLink();
    // "Tisk" of the tools of the machine.
    void printLinks();

private:
    core::AppContext &m_context;
    const core::ScreenRegistry &m_screens;
    core::data::TableDataset &m_links;
    bool m_toolsOfMachine;
};

} // namespace machines
