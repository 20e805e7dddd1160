#pragma once

#include "admin/directory/ServiceCode.h"

#include <QCoreApplication>

namespace core {
class Clock;
class Prompt;
} // namespace core

namespace admin::directory {

// The OK of the service-code prompt: an accepted code lets the service
// action run; an empty text closes silently, anything else is warned about.
class ServiceCodeCheck
{
    Q_DECLARE_TR_FUNCTIONS(TfrmPrgServis)

public:
    ServiceCodeCheck(ServiceCode code, const core::Clock &clock, core::Prompt &prompt);

    bool accept(const QString &typed) const;

private:
    ServiceCode m_code;
    const core::Clock &m_clock;
    core::Prompt &m_prompt;
};

} // namespace admin::directory
