#pragma once

#include "machines/schemes/SchemeModel.h"

#include <QStringList>

#include <functional>
#include <optional>

namespace machines::schemes {

// What the scheme shows of one machine.
struct MachineState
{
    QString number;
    QString name;
    bool stopped = false;
    QByteArray photo; // JPEG, empty when none
};

// Looks a node's text up, unchanged, as a machine number.
using MachineLookup = std::function<std::optional<MachineState>(const QString &text)>;
// The look-up of these texts, their machines read at once beforehand.
using MachinesLookup = std::function<MachineLookup(const QStringList &texts)>;

// Paints every node by the live state of its machine: stopped red, running
// lime, a node that names no machine and carried a state colour grey; other
// decorations keep their colours.
class SchemeRefresh
{
public:
    struct Options
    {
        bool readOnly = false;    // only hinted objects stay selectable
        bool photos = false;      // load the machines' photos as backgrounds
        bool transparent = false; // the transparent display variant
        QString current;          // the register's machine, selected
    };

    static const QColor red;
    static const QColor lime;
    static const QColor grey;

    // The positions of the nodes to select.
    static QList<int> apply(Scheme &scheme, const MachineLookup &lookup, const Options &options);
};

// The blink of stopped machines: a red box is hidden one tick in seven.
class SchemeBlink
{
public:
    static constexpr int ticks = 7;
    static constexpr int intervalMs = 500;

    // One tick; a paused blink (a refresh or a property dialog running)
    // neither changes the drawing nor advances. True when a node changed.
    bool tick(Scheme &scheme, bool paused);
    int phase() const { return m_phase; }

private:
    int m_phase = 0;
};

// Copies of a node, one per machine of the register's filter that the
// scheme does not draw yet, each 15 down and 15 right of the one before.
class NodesPerMachine
{
public:
    static constexpr int offset = 15;
    // Appends the copies; answers how many were added.
    static int add(Scheme &scheme, int model, const QStringList &machines, const QColor &highlight);
};

} // namespace machines::schemes
