#pragma once

#include "stock/forms/StockServices.h"

namespace core {
struct AppContext;
} // namespace core
namespace shell {
class Shell;
}

namespace stock {

// The stock menu's personal operations: "Osobní převodka" from the reader's
// file or the scanner and "Osobní příjemka" from the reader's file. Each
// checks the user's settings and files first and shows its entry form, modal,
// only when there is one to check.
class PersonalOperations
{
public:
    PersonalOperations(core::AppContext &context, shell::Shell &shell, StockServices services);

    void transfer(bool byScanner) const;
    void receipt() const;

private:
    core::AppContext &m_context;
    shell::Shell &m_shell;
    StockServices m_services;
};

} // namespace stock
