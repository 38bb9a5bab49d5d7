/*
 * Shared steps of the input handlers: ChangeState repaints only on a real change while ForceState
 * always does, and the Raise helpers call an event only when a handler is attached.
 */
#include "styled_button/control/interaction_steps.h"

namespace styled_button {

void ChangeState(KovaButton& button, std::int32_t state) {
  // E.g. a button already in StateHot that is given StateHot returns here with no repaint.
  if (button.Record().PaintState == state) return;
  ForceState(button, state);
}

void ForceState(KovaButton& button, std::int32_t state) {
  button.Record().PaintState = state;
  button.Repaint();
}

void ApplyHandCursor(KovaButton& button) {
  const ButtonRecord& r = button.Record();
  if (r.HandPointer) button.Host().SetCursor(r.HandCursor);
}

void RaiseClick(KovaButton& button) {
  if (button.events.Click) button.events.Click();
}

void RaiseMouse(const KovaButtonEvents::MouseHandler& handler, std::int16_t button, std::int16_t shift, float x,
                float y) {
  if (handler) handler(button, shift, x, y);
}

void RaiseKey(const KovaButtonEvents::KeyHandler& handler, std::int16_t key_code, std::int16_t shift) {
  if (handler) handler(key_code, shift);
}

}  // namespace styled_button
