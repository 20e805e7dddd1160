#pragma once

#include <QString>
#include <QStringList>

namespace core::requests {

// What a screen hands the attached-tools picker "TfrmPripojNastroje" opened
// by name: the machine whose tools it lists. The argument is the machine's
// number as it stands. On OK a caller that gave ticked gets the current
// tool's number and name.
struct ToolPickerRequest
{
    QString machine;

    struct Answer
    {
        QString number;
        QString name;

        QStringList toList() const { return {number, name}; }
        static Answer fromList(const QStringList &list) { return {list.value(0), list.value(1)}; }
    };

    QString toArgument() const { return machine; }
    static ToolPickerRequest fromArgument(const QString &argument) { return {argument}; }
};

} // namespace core::requests
