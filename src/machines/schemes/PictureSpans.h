#pragma once

#include <QByteArray>

#include <vector>

namespace machines::schemes {

// Where the pictures of the nodes lie in a file's text: the string values
// of "background" in the objects of the root's "nodes". Found by one walk of
// the text that builds no values, so the pictures can be decoded straight
// from the file's bytes and cut out of the text before it is parsed.
class PictureSpans
{
public:
    struct Span
    {
        qsizetype node = 0;
        qsizetype begin = 0; // the first character inside the quotes
        qsizetype end = 0;   // the closing quote
    };

    explicit PictureSpans(const QByteArray &text);

    // False when the text is no JSON value the walk can follow (nesting
    // deeper than any scheme's included): the text is then left to the
    // parser whole.
    bool walk();

    const std::vector<Span> &spans() const { return m_spans; }

private:
    enum class Role { Root, Nodes, Node, Picture, Other };
    static constexpr int maxDepth = 64;

    char peek() const { return m_at < m_text.size() ? m_text[m_at] : '\0'; }
    void skipSpace();
    bool string(qsizetype &begin, qsizetype &end, bool &escaped);
    bool value(Role role, int depth, qsizetype node = 0);
    // Past an opening bracket: true, past the closing one too, when the
    // container is empty.
    bool opensEmpty(char close);
    // After a member or an element: past a comma, or past the closing
    // bracket with closed set; false at anything else.
    bool separator(char close, bool &closed);
    bool object(Role role, int depth, qsizetype node);
    bool array(Role role, int depth);

    const QByteArray &m_text;
    qsizetype m_at = 0;
    std::vector<Span> m_spans;
};

} // namespace machines::schemes
