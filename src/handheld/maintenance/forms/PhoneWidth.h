#pragma once

class QScrollArea;

namespace handheld::maintenance {

// A long entry screen on a phone: it scrolls up and down only, and its rows
// share the width: buttons of a short text and the lists give up their usual
// least width (a finger's width stays), so that nothing is cut off at the right.
void fitPhoneWidth(QScrollArea &area);

} // namespace handheld::maintenance
