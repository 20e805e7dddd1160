#include "machines/schemes/PictureSpans.h"

#include <QByteArrayView>

namespace machines::schemes {

PictureSpans::PictureSpans(const QByteArray &text)
    : m_text(text)
{
}

bool PictureSpans::walk()
{
    skipSpace();
    if (!value(Role::Root, 0))
        return false;
    skipSpace();
    return m_at == m_text.size();
}

void PictureSpans::skipSpace()
{
    while (m_at < m_text.size()
           && (peek() == ' ' || peek() == '\t' || peek() == '\n' || peek() == '\r'))
        ++m_at;
}

bool PictureSpans::string(qsizetype &begin, qsizetype &end, bool &escaped)
{
    if (peek() != '"')
        return false;
    begin = ++m_at;
    escaped = false;
    while (m_at < m_text.size() && m_text[m_at] != '"') {
        if (m_text[m_at] == '\\') {
            escaped = true;
            ++m_at;
        }
        ++m_at;
    }
    if (m_at >= m_text.size())
        return false;
    end = m_at++;
    return true;
}

bool PictureSpans::value(Role role, int depth, qsizetype node)
{
    if (depth > maxDepth)
        return false;
    switch (peek()) {
    case '{': return object(role, depth, node);
    case '[': return array(role, depth);
    case '"': {
        qsizetype begin = 0;
        qsizetype end = 0;
        bool escaped = false;
        if (!string(begin, end, escaped))
            return false;
        // An escaped picture is left to the parser.
        if (role == Role::Picture && !escaped)
            m_spans.push_back({node, begin, end});
        return true;
    }
    default: {
        // A number or a literal; the parser judges it.
        const qsizetype start = m_at;
        while (m_at < m_text.size() && !QByteArrayView(",]} \t\r\n").contains(peek()))
            ++m_at;
        return m_at > start;
    }
    }
}

bool PictureSpans::opensEmpty(char close)
{
    ++m_at;
    skipSpace();
    if (peek() != close)
        return false;
    ++m_at;
    return true;
}

bool PictureSpans::separator(char close, bool &closed)
{
    skipSpace();
    closed = peek() == close;
    if (!closed && peek() != ',')
        return false;
    ++m_at;
    skipSpace();
    return true;
}

bool PictureSpans::object(Role role, int depth, qsizetype node)
{
    if (opensEmpty('}'))
        return true;
    for (;;) {
        qsizetype begin = 0;
        qsizetype end = 0;
        bool escaped = false;
        if (!string(begin, end, escaped))
            return false;
        const QByteArrayView key(m_text.constData() + begin, end - begin);
        Role inner = Role::Other;
        if (role == Role::Root && key == "nodes")
            inner = Role::Nodes;
        else if (role == Role::Node && key == "background")
            inner = Role::Picture;
        skipSpace();
        if (peek() != ':')
            return false;
        ++m_at;
        skipSpace();
        if (!value(inner, depth + 1, node))
            return false;
        bool closed = false;
        if (!separator('}', closed))
            return false;
        if (closed)
            return true;
    }
}

bool PictureSpans::array(Role role, int depth)
{
    if (opensEmpty(']'))
        return true;
    for (qsizetype index = 0;; ++index) {
        if (!value(role == Role::Nodes ? Role::Node : Role::Other, depth + 1, index))
            return false;
        bool closed = false;
        if (!separator(']', closed))
            return false;
        if (closed)
            return true;
    }
}

} // namespace machines::schemes
