/*
 * Declares the server chooser that keeps its detection and dialog alive between detect() and
 * choose().
 */
#pragma once

#include "core/connection/DatabaseServerCatalogue.h"
#include "core/connection/ServerDetection.h"
#include "core/startup/DatabaseConnector.h"

#include <memory>

class QWidget;

namespace core::startup {

// Chooses another database through the server-finding dialog.
class DialogServerChooser final : public ServerChooser
{
public:
    DialogServerChooser(QSettings &store, Prompt &prompt, QWidget *parent = nullptr);
    ~DialogServerChooser() override;

    void detect(const core::connection::ConnectionSettings &current) override;
    std::optional<core::connection::ConnectionSettings> choose() override;

private:
    // Each detection is given this catalogue by reference, so it is declared before them and
    // outlives them.
    core::connection::DatabaseServerCatalogue m_catalogue;
    Prompt &m_prompt;
    QWidget *m_parent;
    std::unique_ptr<core::connection::ServerDetection> m_detection;
    // Held as a plain QWidget, which keeps the dialog's header out of this one. Declared after
    // m_detection so that it is destroyed before it.
    std::unique_ptr<QWidget> m_dialog;
};

} // namespace core::startup
