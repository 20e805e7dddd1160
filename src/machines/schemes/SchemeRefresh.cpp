/*
 * Paints a scheme by live machine states, hides and shows stopped boxes in a fixed rhythm, and
 * appends boxes for machines not drawn yet. The three classes hold no reference to each other;
 * they meet in the Scheme they change. The pen colour of a node is the state they share: a refresh
 * writes red, lime or grey there, the next refresh reads it back to find nodes painted earlier,
 * and the blink picks its boxes by the same red.
 */
#include "machines/schemes/SchemeRefresh.h"

#include <QImage>
#include <QSet>

namespace machines::schemes {

const QColor SchemeRefresh::red{0xFF, 0x00, 0x00};
const QColor SchemeRefresh::lime{0x00, 0xFF, 0x00};
const QColor SchemeRefresh::grey{0x80, 0x80, 0x80};

namespace {

void stateFont(Font &font, const QColor &color)
{
    font.color = color;
    font.size = 10;
    font.bold = true;
}

// Overrides the width and font set just before it, so it runs last. The pen colour stays, which
// keeps the node recognisable to the blink and to the next refresh.
void transparentVariant(Node &node, const QColor &fontColor)
{
    node.background.clear();
    node.pen.width = 6;
    node.brush = QColor();
    stateFont(node.font, fontColor);
}

} // namespace

QList<int> SchemeRefresh::apply(Scheme &scheme, const MachineLookup &lookup, const Options &options)
{
    QList<int> selected;
    // Links carry no machine, so a view offers none of them.
    for (Link &link : scheme.links)
        link.selectable = !options.readOnly;
    for (int i = 0; i < scheme.nodes.size(); ++i) {
        Node &node = scheme.nodes[i];
        // The hint the node carries now decides: set by the previous refresh
        // or stored in the file.
        node.selectable = !options.readOnly || !node.hint.isEmpty();
        const std::optional<MachineState> machine = lookup(node.text);
        if (machine) {
            // Shows a box the blink has hidden, whatever its phase; a box still red is hidden
            // again at the next last phase.
            node.visible = true;
            node.hint = u'[' + machine->number + u"] " + machine->name;
            node.pen = {machine->stopped ? red : lime, 3};
            stateFont(node.font, machine->stopped ? QColor(Qt::white) : QColor(Qt::black));
            if (options.photos) {
                node.background.clear();
                // No photo also drops the brush. Bytes that do not decode as JPEG leave the
                // background empty and the brush as it was.
                if (machine->photo.isEmpty())
                    node.brush = QColor();
                else if (!QImage::fromData(machine->photo, "JPEG").isNull())
                    node.background = machine->photo;
            }
            if (options.transparent)
                transparentVariant(node, Qt::black);
        } else {
            node.hint.clear();
            // Grey no longer matches this test, so a node is greyed once and later refreshes leave
            // its looks alone.
            if (node.pen.color == red || node.pen.color == lime) {
                node.pen = {grey, 3};
                // A box hidden by the blink would otherwise stay hidden.
                node.visible = true;
                stateFont(node.font, grey);
                if (options.transparent)
                    transparentVariant(node, grey);
            }
        }
        // Without the first test an empty current would select every node that has no text.
        if (!options.current.isEmpty() && node.text == options.current)
            selected.append(i);
    }
    return selected;
}

bool SchemeBlink::tick(Scheme &scheme, bool paused)
{
    if (paused)
        return false;
    bool changed = false;
    // Phase 6 hides the red boxes and phase 0, the very next tick, shows them again; phases 1 to 5
    // change nothing.
    if (m_phase == 0 || m_phase == ticks - 1) {
        const bool show = m_phase == 0;
        for (Node &node : scheme.nodes) {
            if (node.pen.color == SchemeRefresh::red && node.visible != show) {
                node.visible = show;
                changed = true;
            }
        }
    }
    m_phase = (m_phase + 1) % ticks;
    return changed;
}

int NodesPerMachine::add(Scheme &scheme, int model, const QStringList &machines,
                         const QColor &highlight)
{
    if (model < 0 || model >= scheme.nodes.size())
        return 0;
    QSet<QString> drawn;
    for (const Node &node : std::as_const(scheme.nodes))
        if (!node.text.isEmpty())
            drawn.insert(node.text);
    // A copy, not a reference: append() below may move the nodes in memory.
    const Node pattern = scheme.nodes.at(model);
    QPointF position = pattern.rect.topLeft() + QPointF(offset, offset);
    int added = 0;
    for (const QString &machine : machines) {
        if (drawn.contains(machine))
            continue;
        // Recorded at once, so a machine listed twice gets one box.
        drawn.insert(machine);
        Node copy = pattern;
        copy.text = machine;
        copy.background.clear();
        copy.pen.color = highlight;
        copy.font.color = Qt::black;
        copy.brush = QColor();
        copy.rect.moveTopLeft(position);
        scheme.nodes.append(copy);
        // Moves on only after an added box, so skipped machines leave no gap: a model at (100, 40)
        // gives (115, 55), then (130, 70).
        position += QPointF(offset, offset);
        ++added;
    }
    return added;
}

} // namespace machines::schemes
