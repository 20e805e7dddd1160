#pragma once

#include <QCoreApplication>
#include <QStringList>

#include <vector>

namespace core::db {
class Connection;
}

namespace maintenance::kinds {

// The kind's material offered from the spare parts of the machines that hold
// the kind, and the material rows made of the parts a user chose.
class KindParts
{
    Q_DECLARE_TR_FUNCTIONS(maintenance::forms::TfrmStupneUdrzby)

public:
    struct Part
    {
        QString code; // the material code
        QString name;
        QString module;
        QString group; // the module group
    };

    explicit KindParts(core::db::Connection &connection);

    // The parts of every holding machine, by machine and then as the machine
    // lists them; a code and module pair once.
    std::vector<Part> offer(const QString &kind) const;
    // Adds a material row of each chosen part the kind lacks (the same code
    // and module); the code as the material catalogue writes it. One
    // transaction. Returns the codes left out because the catalogue has
    // no such material.
    QStringList add(const QString &kind, const std::vector<Part> &chosen);

private:
    core::db::Connection &m_connection;
};

} // namespace maintenance::kinds
