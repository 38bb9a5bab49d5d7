// Small steps the input handlers share: state changes with their repaint, the hand
// cursor, and raising events with arguments the handlers may change.
#pragma once

#include <cstdint>

#include "styled_button/control/host_codes.h"
#include "styled_button/control/kova_button.h"

namespace styled_button {

// Key codes the handlers look at.
inline constexpr std::int16_t kKeyEnter = 13;
inline constexpr std::int16_t kKeyEscape = 27;
inline constexpr std::int16_t kKeySpace = 32;
inline constexpr std::int16_t kKeyLeft = 37;
inline constexpr std::int16_t kKeyUp = 38;
inline constexpr std::int16_t kKeyRight = 39;
inline constexpr std::int16_t kKeyDown = 40;

// state := S: repaints only when the state changes.
void ChangeState(KovaButton& button, std::int32_t state);
// Sets the state and repaints whatever it was.
void ForceState(KovaButton& button, std::int32_t state);
// While HandPointer is on, every mouse event shows the hand cursor.
void ApplyHandCursor(KovaButton& button);

void RaiseClick(KovaButton& button);
void RaiseMouse(const KovaButtonEvents::MouseHandler& handler, std::int16_t button, std::int16_t shift, float x,
                float y);
void RaiseKey(const KovaButtonEvents::KeyHandler& handler, std::int16_t key_code, std::int16_t shift);

}  // namespace styled_button
