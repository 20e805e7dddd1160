#include "stock/taking/StayAwake.h"

#include <QProcess>
#include <QStandardPaths>

using namespace Qt::StringLiterals;

namespace stock::taking {

StayAwake::StayAwake()
{
    const QString inhibit = QStandardPaths::findExecutable(u"systemd-inhibit"_s);
    if (inhibit.isEmpty())
        return;
    // The lock holds while the child waits; it goes when the child ends.
    m_inhibitor = std::make_unique<QProcess>();
    m_inhibitor->start(inhibit,
                       {u"--what=sleep:idle"_s, u"--who=Velmaris"_s, u"--why=Inventura"_s,
                        u"--mode=block"_s, u"sleep"_s, u"infinity"_s});
}

StayAwake::~StayAwake()
{
    if (m_inhibitor && m_inhibitor->state() != QProcess::NotRunning) {
        m_inhibitor->kill();
        m_inhibitor->waitForFinished(1000);
    }
}

} // namespace stock::taking
