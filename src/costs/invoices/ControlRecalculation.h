#pragma once

#include <QCoreApplication>
#include <QStringList>

namespace core {
class Prompt;
}
namespace core::db {
class Connection;
}

namespace costs::invoices {

// "Kontrolní přepočet rozepsaných částek": every invoice's RozCastka and
// ZbyvaRoz from its stored rows (with MimoUdrzbuKc), a log line for each
// invoice whose RozCastka was wrong, and ExtNaklady of every record that
// invoice's rows charge; one transaction.
class ControlRecalculation
{
    Q_DECLARE_TR_FUNCTIONS(TfrmExtNakl)

public:
    ControlRecalculation(core::db::Connection &connection, core::Prompt &prompt);
    // The log lines of the corrections; none, and ok false, when the
    // transaction failed (already shown).
    QStringList run(bool *ok = nullptr);

private:
    core::db::Connection &m_connection;
    core::Prompt &m_prompt;
};

} // namespace costs::invoices
