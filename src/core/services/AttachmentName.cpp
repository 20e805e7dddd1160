#include "shell/mail/AttachmentName.h"

using namespace Qt::StringLiterals;

namespace shell::mail {

QString attachmentName(const QString &path)
{
    QString name = path.trimmed();
    name.replace(u'\\', u'/');
    name = name.mid(name.lastIndexOf(u'/') + 1);
    return name == u"."_s || name == u".."_s ? QString() : name;
}

} // namespace shell::mail
