// Work that should not hold up a window's first appearance: it runs once the
// window has been painted and shown on the screen for the first time.
#pragma once

#include <QWidget>
#include <chrono>
#include <functional>

namespace forms {

// Where the platform never paints the window (it is kept off the screen, or
// starts minimized), `then` runs this long after it was asked for instead.
inline constexpr std::chrono::milliseconds kFirstPaintFallback{1000};

// Runs `then` once: right after the window's first paint (its controls and the
// flush to the screen included), or, if no paint comes first, `fallback` after
// the event loop next runs.
// Nothing runs once the window is gone.
void RunAfterFirstPaint(QWidget& window, std::function<void()> then,
                        std::chrono::milliseconds fallback = kFirstPaintFallback);

}  // namespace forms
