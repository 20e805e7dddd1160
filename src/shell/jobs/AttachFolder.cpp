#include "shell/jobs/AttachFolder.h"

#include "core/app/Texts.h"

#include <QDir>

using namespace Qt::StringLiterals;

namespace shell::jobs {

QString attachFolder(const QString &base, int language, const QString &login)
{
    if (login.isEmpty() || login == u"."_s || login == u".."_s || login.contains(u'/')
        || login.contains(u'\\'))
        return {};
    const QString user =
        language == core::Texts::Czech ? login : QString::number(language) + u'/' + login;
    return QDir(base).filePath(user + u"/Attach"_s);
}

} // namespace shell::jobs
