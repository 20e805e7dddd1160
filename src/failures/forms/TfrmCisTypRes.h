#pragma once

#include "failures/forms/ReportTypeList.h"

namespace failures {

// The resolution types of failure reports with the colours of postponed
// reports, before and after their check date.
class TfrmCisTypRes : public ReportTypeList
{
    Q_OBJECT

public:
    TfrmCisTypRes(core::data::Dataset &types, core::AppContext &context, bool fromMenu,
                  QWidget *owner = nullptr);

    static const Definition definition;

    // The field the list is ordered by ("Typ" or "Nazev").
    const QString &OrderField() const { return m_orderField; }

private:
    QString m_orderField = QStringLiteral("Typ");
};

} // namespace failures
