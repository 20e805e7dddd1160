#pragma once

#include <QCoreApplication>
#include <QString>

namespace core::db {
class Connection;
}
namespace reporting {
class ReportingServices;
struct ReportLayout;
} // namespace reporting

namespace failures {

// The prints of a work permit under their report keys: "Povolenka"
// ("HromPovol"), "Pracovní příkaz" ("PovolPP") and the permit with its
// questionnaire pages ("PovolInt"): the permit's number, its failure reports,
// workers and partners and, while it is not fixed, "nefixováno!". The user's
// own layouts are kept under the key, with their designer and reset.
class PermitPrint
{
    Q_DECLARE_TR_FUNCTIONS(failures::TfrmPovolenky)

public:
    enum class Kind { Permit, WorkOrder, WithQuestionnaire };

    PermitPrint(reporting::ReportingServices &services, core::db::Connection &connection,
                Kind kind = Kind::Permit);

    static QString key(Kind kind);
    // The label shown only while the permit is not fixed.
    static QString unfixedLabel(Kind kind);
    // Printed for the user (by code) whose full name the form carries.
    void print(qint64 permit, int user);
    // "Editace vlastní šablony" and "Nastavit zpět původní šablonu".
    void editTemplate();
    void resetTemplate();

private:
    reporting::ReportLayout builtInLayout() const;

    reporting::ReportingServices &m_services;
    core::db::Connection &m_connection;
    Kind m_kind;
};

} // namespace failures
