#pragma once

#include <QDate>
#include <QString>

namespace stock::closing {

// An accounting period of the stores: "YYYYMM", four-digit year and a month
// with its leading zero, so texts compare in time order.
namespace period {

QString of(QDate date);
// Whether the text is a period of this form.
bool isValid(const QString &text);
// The period after and before; the text must be valid.
QString next(const QString &period);
QString previous(const QString &period);

} // namespace period

} // namespace stock::closing
