#include "core/services/AttachmentName.h"

using namespace Qt::StringLiterals;

namespace core::services {

QString attachmentName(const QString &path)
{
    QString name = path.trimmed();
    name.replace(u'\\', u'/');
    name = name.mid(name.lastIndexOf(u'/') + 1);
    return name == u"."_s || name == u".."_s ? QString() : name;
}

QString plainFileName(const QString &text, QChar replacement)
{
    QString name = text;
    for (QChar &c : name)
        if (u"<>:\"/\\|?*"_s.contains(c) || c.category() == QChar::Other_Control)
            c = replacement;
    return name;
}

} // namespace core::services
