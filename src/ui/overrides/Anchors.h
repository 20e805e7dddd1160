#pragma once

#include <QCoreApplication>
#include <QFlags>
#include <QString>

#include <stdexcept>

namespace ui::overrides {

// The sides of its parent a control keeps its distance to when the parent is
// resized.
enum class Anchor { akLeft = 1, akTop = 2, akRight = 4, akBottom = 8 };
Q_DECLARE_FLAGS(AnchorSet, Anchor)
Q_DECLARE_OPERATORS_FOR_FLAGS(AnchorSet)

// An anchors text naming something that is no anchor.
class InvalidAnchors : public std::runtime_error
{
public:
    explicit InvalidAnchors(const QString &text);
    const QString &text() const { return m_text; }

private:
    QString m_text;
};

// The text form of an anchor set: "akLeft,akTop,..." in the order Left, Top,
// Right, Bottom, with or without enclosing brackets when read.
class Anchors
{
    Q_DECLARE_TR_FUNCTIONS(Anchors)

public:
    static AnchorSet parse(const QString &text); // throws InvalidAnchors
    static QString format(AnchorSet anchors);
    static QString invalidMessage(const QString &text);
};

} // namespace ui::overrides
