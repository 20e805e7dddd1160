#pragma once

#include "reporting/forms/TfrmParamTisk.h"

#include <QDate>
#include <QDateEdit>
#include <QPushButton>
#include <QRadioButton>
#include <QWidget>

#include <functional>
#include <optional>
#include <utility>

namespace reportingtest {

// Answers the print dialog when it shows: the period (none: "vše") and its
// button of the action.
inline std::function<void(QWidget &)>
printPeriodAnswer(std::optional<std::pair<QDate, QDate>> period,
                  const QString &action = QStringLiteral("btnObecnyVyber"))
{
    return [period, action](QWidget &shown) {
        auto *dialog = qobject_cast<reporting::TfrmParamTisk *>(&shown);
        if (!dialog)
            return;
        if (period) {
            dialog->odDo()->setChecked(true);
            dialog->datumOD()->setDate(period->first);
            dialog->datumDO()->setDate(period->second);
        } else {
            dialog->vse()->setChecked(true);
        }
        dialog->button(action)->click();
    };
}

} // namespace reportingtest
