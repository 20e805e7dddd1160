/*
 * Runs the choice of another database in two steps that share one detection object and one dialog.
 * detect() builds both from the current settings and starts the search; choose() shows the dialog,
 * copies an accepted choice out and drops both, so each choose() needs its own detect() before it.
 */
#include "core/startup/forms/DialogServerChooser.h"

#include "core/connection/forms/TfrmDetectNX.h"

namespace core::startup {

using core::connection::ConnectionSettings;
using core::connection::ServerDetection;
using core::connection::TfrmDetectNX;

DialogServerChooser::DialogServerChooser(QSettings &store, Prompt &prompt, QWidget *parent)
    : m_catalogue(store)
    , m_prompt(prompt)
    , m_parent(parent)
{
}

// Defined here, where QWidget is a complete type; the header only declares it, and unique_ptr
// cannot delete an incomplete type.
DialogServerChooser::~DialogServerChooser() = default;

void DialogServerChooser::detect(const ConnectionSettings &current)
{
    m_detection = std::make_unique<ServerDetection>(m_catalogue, m_prompt);
    m_detection->OldRegProtocol = current.Protocol;
    m_detection->OldRegServerName = current.ServerName;
    m_detection->OldRegAlias = current.AliasName;
    m_detection->OldRegPort = current.Port;
    m_detection->setPort(current.Port);
    auto dialog = std::make_unique<TfrmDetectNX>(*m_detection, m_parent);
    dialog->Detect();
    m_dialog = std::move(dialog);
}

std::optional<ConnectionSettings> DialogServerChooser::choose()
{
    // The cast holds because detect() is the one place that fills m_dialog, always with a
    // TfrmDetectNX. Without a detect() it is null and the answer is empty.
    auto *dialog = static_cast<TfrmDetectNX *>(m_dialog.get());
    const bool accepted = dialog && dialog->exec() == QDialog::Accepted;
    std::optional<ConnectionSettings> choice;
    if (accepted) {
        choice.emplace();
        // Has to come before the resets, as the choice is read from the detection.
        m_detection->applyChoice(*choice);
    }
    // The dialog was built on the detection, so it goes first.
    m_dialog.reset();
    m_detection.reset();
    return choice;
}

} // namespace core::startup
