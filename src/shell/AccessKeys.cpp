#include "shell/AccessKeys.h"

#include <QHash>
#include <QSet>

namespace shell {

namespace {

// The position of the caption's own key, -1 when it has none ("&&" is a plain ampersand).
qsizetype ownKey(const QString &caption)
{
    for (qsizetype i = 0; i + 1 < caption.size(); ++i) {
        if (caption.at(i) != u'&')
            continue;
        if (caption.at(i + 1) != u'&')
            return i + 1;
        ++i;
    }
    return -1;
}

// Gives the caption a key of its own, moving the key of another caption to
// another of its letters where that frees one (augmenting path).
class Matching
{
public:
    explicit Matching(const QStringList &captions)
        : m_captions(captions)
        , m_key(captions.size(), -1)
    {
    }

    bool place(qsizetype caption, bool wordStartsOnly)
    {
        QSet<QChar> visited;
        return tryPlace(caption, wordStartsOnly, visited);
    }

    void reserve(QChar letter) { m_owner.insert(letter, -1); }
    qsizetype key(qsizetype caption) const { return m_key.at(caption); }

private:
    bool tryPlace(qsizetype caption, bool wordStartsOnly, QSet<QChar> &visited)
    {
        const QString &text = m_captions.at(caption);
        for (qsizetype i = 0; i < text.size(); ++i) {
            const QChar letter = text.at(i).toCaseFolded();
            const bool wordStart = i == 0 || !text.at(i - 1).isLetterOrNumber();
            if (!text.at(i).isLetterOrNumber() || (wordStartsOnly && !wordStart) || visited.contains(letter))
                continue;
            visited.insert(letter);
            const qsizetype owner = m_owner.value(letter, -2);
            if (owner == -1)
                continue; // a caption's own key
            if (owner == -2 || tryPlace(owner, false, visited)) {
                m_owner.insert(letter, caption);
                m_key[caption] = i;
                return true;
            }
        }
        return false;
    }

    const QStringList &m_captions;
    QList<qsizetype> m_key;
    QHash<QChar, qsizetype> m_owner; // -1: taken by a caption's own key
};

} // namespace

QStringList AccessKeys::assign(const QStringList &captions)
{
    QStringList escaped;
    for (const QString &caption : captions)
        escaped << (ownKey(caption) >= 0 ? caption : QString(caption).replace(u'&', QStringLiteral("&&")));
    Matching matching(escaped);
    for (const QString &caption : captions) {
        if (const qsizetype key = ownKey(caption); key >= 0)
            matching.reserve(caption.at(key).toCaseFolded());
    }
    for (qsizetype i = 0; i < captions.size(); ++i) {
        if (ownKey(captions.at(i)) < 0 && !matching.place(i, true))
            matching.place(i, false);
    }
    QStringList result;
    for (qsizetype i = 0; i < captions.size(); ++i) {
        QString caption = escaped.at(i);
        if (ownKey(captions.at(i)) < 0 && matching.key(i) >= 0)
            caption.insert(matching.key(i), u'&');
        result << caption;
    }
    return result;
}

} // namespace shell
