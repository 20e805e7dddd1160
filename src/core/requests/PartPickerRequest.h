#pragma once

#include <QString>
#include <QStringList>
#include <QVariant>

#include <vector>

namespace core::requests {

// What a screen hands the spare-part picker "TfrmVyberDily" opened by name:
// the machine whose parts it lists (every machine's when empty). The
// argument is the machine's number as it stands.
struct PartPickerRequest
{
    QString machine;

    // One selected part as the picker hands it back through the call's
    // ticked, in the list's order: its material and its name on the machine
    // (null when the part has none).
    struct Part
    {
        QString material;
        QVariant name;
    };
    static QStringList toList(const std::vector<Part> &parts);
    static std::vector<Part> fromList(const QStringList &list);

    QString toArgument() const { return machine; }
    static PartPickerRequest fromArgument(const QString &argument) { return {argument}; }
};

} // namespace core::requests
