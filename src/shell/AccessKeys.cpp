/*
 * Chooses one letter per caption in two passes and then writes the marks. The first pass gives out
 * free word starts in caption order, and the second searches for a letter for each caption still
 * without one. Matching keeps two views of the same state, the key position of each caption and
 * the owner of each case-folded letter, and take updates both. plainText reverses the marking.
 */
#include "shell/AccessKeys.h"

#include <QHash>
#include <QSet>

namespace shell {

namespace {

bool wordStart(const QString &text, qsizetype i)
{
    return i == 0 || !text.at(i - 1).isLetterOrNumber();
}

// Gives captions keys of their own: first a free word start, then any free
// letter, and only then a letter another caption gives up for one of its
// other letters (an augmenting path).
class Matching
{
public:
    explicit Matching(const QStringList &captions)
        : m_captions(captions)
        , m_key(captions.size(), -1)
    {
    }

    void placeAtWordStart(qsizetype caption)
    {
        const QString &text = m_captions.at(caption);
        for (qsizetype i = 0; i < text.size(); ++i) {
            if (text.at(i).isLetterOrNumber() && wordStart(text, i)
                && !m_owner.contains(text.at(i).toCaseFolded())) {
                take(caption, i);
                return;
            }
        }
    }

    void placeAnywhere(qsizetype caption)
    {
        // One set serves the whole search, so each letter is asked for at most once and the
        // recursion ends.
        QSet<QChar> visited;
        tryPlace(caption, visited);
    }

    qsizetype key(qsizetype caption) const { return m_key.at(caption); }

private:
    void take(qsizetype caption, qsizetype at)
    {
        m_owner.insert(m_captions.at(caption).at(at).toCaseFolded(), caption);
        m_key[caption] = at;
    }

    // With the captions "Ab" and "A", the first pass gives A to "Ab". For "A" no letter is free,
    // so "Ab" is asked to move, takes b, and "A" gets its letter. A failed search changes nothing.
    bool tryPlace(qsizetype caption, QSet<QChar> &visited)
    {
        const QString &text = m_captions.at(caption);
        for (qsizetype i = 0; i < text.size(); ++i) {
            if (text.at(i).isLetterOrNumber() && !m_owner.contains(text.at(i).toCaseFolded())) {
                take(caption, i);
                return true;
            }
        }
        for (qsizetype i = 0; i < text.size(); ++i) {
            const QChar letter = text.at(i).toCaseFolded();
            if (!text.at(i).isLetterOrNumber() || visited.contains(letter))
                continue;
            visited.insert(letter);
            // Each letter reaching this point has an owner, as the loop above found none free. The
            // letter is taken only after that owner has moved.
            if (tryPlace(m_owner.value(letter), visited)) {
                take(caption, i);
                return true;
            }
        }
        return false;
    }

    // Held by reference, so the list must outlive this object.
    const QStringList &m_captions;
    QList<qsizetype> m_key;
    QHash<QChar, qsizetype> m_owner;
};

} // namespace

QStringList AccessKeys::assign(const QStringList &captions)
{
    Matching matching(captions);
    for (qsizetype i = 0; i < captions.size(); ++i)
        matching.placeAtWordStart(i);
    for (qsizetype i = 0; i < captions.size(); ++i) {
        if (matching.key(i) < 0)
            matching.placeAnywhere(i);
    }
    QStringList result;
    result.reserve(captions.size());
    for (qsizetype i = 0; i < captions.size(); ++i) {
        QString marked;
        const QString &caption = captions.at(i);
        for (qsizetype c = 0; c < caption.size(); ++c) {
            // A caption left without a key has position -1, which no index equals, so it gets no
            // mark.
            if (c == matching.key(i))
                marked += u'&';
            marked += caption.at(c);
            if (caption.at(c) == u'&')
                marked += u'&';
        }
        result << marked;
    }
    return result;
}

QString AccessKeys::plainText(const QString &marked)
{
    QString plain;
    for (qsizetype i = 0; i < marked.size(); ++i) {
        // "&&" becomes "&" and "&A" becomes "A"; a single "&" at the very end is kept.
        if (marked.at(i) == u'&' && i + 1 < marked.size())
            ++i;
        plain += marked.at(i);
    }
    return plain;
}

} // namespace shell
