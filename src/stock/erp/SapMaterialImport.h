#pragma once

#include <QCoreApplication>
#include <QString>

namespace core {
class Prompt;
}
namespace core::db {
class Connection;
}
namespace stock::sap {
class SapRfc;
class SapFunction;
} // namespace stock::sap

namespace stock::erp {

// "Importovat vše" of the ERP dialog: the material master ("Z_VELMARIS_KMEN")
// into the catalogue, name, kind, group and unit of each code updated or a
// new row inserted; a missing group is added named as its code. Quantities
// and prices stay. One transaction after the whole answer is in.
class SapMaterialImport
{
    Q_DECLARE_TR_FUNCTIONS(stock::TfrmSAP)

public:
    static inline const QString functionName = QStringLiteral("Z_VELMARIS_KMEN");

    SapMaterialImport(core::db::Connection &connection, core::Prompt &prompt, sap::SapRfc &rfc);

    // True when the answer was written.
    bool run();

private:
    // The first message of the module as "text, type, message" lines; empty
    // without one (or, with warningsOnly, without one of type A, E or W).
    static QString firstMessage(sap::SapFunction &function, const QString &title,
                                bool warningsOnly);

    core::db::Connection &m_connection;
    core::Prompt &m_prompt;
    sap::SapRfc &m_rfc;
};

} // namespace stock::erp
