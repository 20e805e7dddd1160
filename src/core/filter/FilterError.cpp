/*
 * Builds the exception for filter text, holding the message as UTF-8 for what() and as a QString
 * for display.
 */
#include "core/filter/FilterError.h"

#include <QCoreApplication>

namespace core::filter {

FilterError::FilterError(const QString &message, int position)
    : std::runtime_error(message.toStdString())
    , m_message(message)
    , m_position(position)
{
}

FilterError FilterError::patternNotAllowed(const QString &fieldName, int position)
{
    return FilterError(
        QCoreApplication::translate("Filter", "Vzor s * nebo % nelze použít pro \"%1\".")
            .arg(fieldName),
        position);
}

QString FilterError::userText() const
{
    if (m_position < 0)
        return m_message;
    // Positions count from 0 but users from 1, so position 4 is shown as "(znak 5)".
    return m_message + u' '
        + QCoreApplication::translate("Filter", "(znak %1)").arg(m_position + 1);
}

} // namespace core::filter
