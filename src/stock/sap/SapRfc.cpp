/*
 * Answers for an ERP system that cannot be reached: logOn() warns and returns false, which stops
 * callers before function(), where going on regardless throws.
 */
#include "stock/sap/SapRfc.h"

#include "core/app/Prompt.h"

#include <stdexcept>

namespace stock::sap {

UnavailableSapRfc::UnavailableSapRfc(core::Prompt &prompt)
    : m_prompt(prompt)
{
}

bool UnavailableSapRfc::logOn()
{
    m_prompt.warning(tr("SAP není na této stanici k dispozici."));
    return false;
}

std::unique_ptr<SapFunction> UnavailableSapRfc::function(const QString &name)
{
    throw std::runtime_error("SAP is not available: " + name.toStdString());
}

} // namespace stock::sap
