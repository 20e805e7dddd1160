#pragma once

#include <QString>
#include <QStringList>

namespace core::requests {

// The machine picker's registered name.
inline const QString machinePickerName = QStringLiteral("TfrmVyberNastroj");

// What a screen hands the machine picker "TfrmVyberNastroj" through the
// registry: its caption, its own condition and the machine to stand on.
// Travels as a small JSON object in the call's argument.
struct MachinePickerRequest
{
    QString caption;
    QString condition;
    QString position;
    // "Kopie": the current failure report copied onto the ticked machines.
    bool copyReport = false;
    // Rows ticked in the list or nodes selected in the tree, without "Kopie".
    bool several = false;

    QString toArgument() const;
    static MachinePickerRequest fromArgument(const QString &argument);
};

// What the machine picker hands back through the call's ticked, taken at OK:
// the machine it stands on, the machines ticked (none outside several rows)
// and, while a filter is lit, every machine the filter lets through.
struct MachinePickerAnswer
{
    QString current;
    QStringList ticked;
    bool filterLit = false;
    QStringList filtered;

    QStringList toList() const;
    static MachinePickerAnswer fromList(const QStringList &list);
};

} // namespace core::requests
