#include "stock/forms/EntryReadOnly.h"

#include "core/data/ReadOnlyMode.h"
#include "stock/forms/StockServices.h"

#include <QObject>

namespace stock {

bool EntryReadOnly::userReadOnly() const
{
    const core::data::ReadOnlyMode *mode = m_services.readOnly ? m_services.readOnly() : nullptr;
    return mode && mode->userReadOnly();
}

void EntryReadOnly::lift() const
{
    if (core::data::ReadOnlyMode *mode = m_services.readOnly ? m_services.readOnly() : nullptr;
        mode && mode->userReadOnly())
        mode->ZrusReadOnly();
}

void EntryReadOnly::restoreWith(QObject *form) const
{
    QObject::connect(form, &QObject::destroyed, [readOnly = m_services.readOnly] {
        if (core::data::ReadOnlyMode *mode = readOnly ? readOnly() : nullptr;
            mode && mode->userReadOnly())
            mode->NastavReadOnly();
    });
}

} // namespace stock
