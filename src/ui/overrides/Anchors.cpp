#include "ui/overrides/Anchors.h"

#include <array>
#include <utility>

using namespace Qt::StringLiterals;

namespace ui::overrides {

namespace {

const std::array<std::pair<Anchor, QString>, 4> names{{
    {Anchor::akLeft, u"akLeft"_s},
    {Anchor::akTop, u"akTop"_s},
    {Anchor::akRight, u"akRight"_s},
    {Anchor::akBottom, u"akBottom"_s},
}};

} // namespace

InvalidAnchors::InvalidAnchors(const QString &text)
    : std::runtime_error(Anchors::invalidMessage(text).toStdString())
    , m_text(text)
{
}

QString Anchors::invalidMessage(const QString &text)
{
    return tr("Neplatná hodnota ukotvení: %1").arg(text);
}

AnchorSet Anchors::parse(const QString &text)
{
    QString inner = text.trimmed();
    if (inner.startsWith(u'[') && inner.endsWith(u']'))
        inner = inner.mid(1, inner.size() - 2);
    AnchorSet anchors;
    for (const QString &part : inner.split(u',', Qt::SkipEmptyParts)) {
        const QString word = part.trimmed();
        bool known = false;
        for (const auto &[anchor, name] : names)
            if (word.compare(name, Qt::CaseInsensitive) == 0) {
                anchors |= anchor;
                known = true;
            }
        if (!known)
            throw InvalidAnchors(text);
    }
    return anchors;
}

QString Anchors::format(AnchorSet anchors)
{
    QStringList words;
    for (const auto &[anchor, name] : names)
        if (anchors.testFlag(anchor))
            words << name;
    return words.join(u',');
}

} // namespace ui::overrides
