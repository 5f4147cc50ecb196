#pragma once

namespace platform {

// A picker that closes on the press of a click (the fill chooser, the
// saved-label browser) calls this as it closes: the rest of that click (its
// release, the second click of a double click) then reaches no window, so it
// cannot land on the canvas below. Every mouse button event is dropped until
// no button is held and the double-click interval has passed since the last
// one.
void SwallowRestOfClick();

}  // namespace platform
