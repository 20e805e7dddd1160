#include "handheld/scanning/ScanDispatcher.h"

#include "core/data/DisplayFormat.h"
#include "handheld/scanning/ScanTarget.h"
#include "handheld/scanning/ScanTargets.h"
#include "handheld/scanning/ScanText.h"

#include "core/app/Clock.h"

#include <QLocale>

namespace handheld::scanning {

ScanDispatcher::ScanDispatcher(const core::Clock &clock)
    : m_clock(clock)
{
}

void ScanDispatcher::registerTarget(const QString &name, ScanTarget *target)
{
    m_targets.insert(name, target);
}

bool ScanDispatcher::isContinuous() const
{
    ScanTarget *target = m_targets.value(m_target);
    return target && target->continuous();
}

void ScanDispatcher::playSound() const
{
    if (m_sound)
        m_sound();
}

bool ScanDispatcher::dispatchCamera(const QString &text)
{
    auto [code, rest] = ScanText::split(text);
    playSound();
    // The password of a login code stays off the screen.
    const QString shown = m_target == ScanTargets::login ? code.section(u'/', 0, 0) : code;
    const QDateTime now = m_clock.now();
    m_log.prepend(core::data::formatDateTime(now) + u' ' + shown);
    code = ScanText::applyLabelRule(code, m_companyName);

    ScanTarget *target = m_targets.value(m_target);
    if (!target)
        return false;
    playSound();
    const bool keep = target->continuous();
    target->receive(code, rest, ScanTarget::Path::Camera);
    if (!keep)
        m_target.clear();
    return true;
}

bool ScanDispatcher::dispatchZbar(const QString &code)
{
    ScanTarget *target = m_targets.value(m_target);
    if (code.isEmpty() || !target || !target->acceptsZbar())
        return false;
    target->receive(code, {}, ScanTarget::Path::Zbar);
    return true;
}

} // namespace handheld::scanning
