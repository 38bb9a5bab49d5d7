// Scripts of surface events for KovaButton tests: a control loaded in run mode on
// the recording host, with every event it raises written to a log.
#pragma once

#include <functional>
#include <memory>
#include <string>
#include <vector>

#include "styled_button/control/kova_button.h"
#include "styled_button/persistence/property_bag.h"
#include "support/fake_host.h"

namespace styled_button_test {

using Log = std::vector<std::string>;

// One surface event of a script. The fake surface is 97 x 25 pixels.
struct Step {
  enum Kind { Move, MoveOut, Press, Release, DoubleClick, KeyDown, KeyUp, AccessKey } kind;
  int code = 1;  // mouse button, key code or character
  int shift = 0;
  float x = 10;
  float y = 10;
};

inline Step Hover() { return {Step::Move}; }
inline Step MoveOut() { return {Step::MoveOut}; }
inline Step Press(int button = 1) { return {Step::Press, button}; }
inline Step Release(int button = 1, float x = 10, float y = 10) { return {Step::Release, button, 0, x, y}; }
inline Step Dbl() { return {Step::DoubleClick}; }
inline Step Key(int code, int shift = 0) { return {Step::KeyDown, code, shift}; }
inline Step Up(int code) { return {Step::KeyUp, code}; }
inline Step Access(int ch) { return {Step::AccessKey, ch}; }

// A control loaded from a stored layout in run mode, its events written to `log`.
struct Control {
  explicit Control(std::int32_t mode = ModePush, WindowHandle surface = 0x1000,
                   const std::function<void(FakeHost&, PropertyBag&)>& prepare = {}, PaintEngines engines = {}) {
    host.surface_handle = surface;
    PropertyBag bag;
    bag.Write("Mode", mode);
    if (prepare) prepare(host, bag);
    button = std::make_unique<KovaButton>(host, engines);
    button->ReadProperties(bag);
    Listen();
    host.ClearCalls();
  }

  void Listen() {
    auto mouse = [this](const char* name) {
      return [this, name](std::int16_t& b, std::int16_t&, float&, float&) {
        log.push_back(std::string(name) + " " + std::to_string(b));
      };
    };
    auto key = [this](const char* name) {
      return [this, name](std::int16_t& code, std::int16_t&) {
        log.push_back(std::string(name) + " " + std::to_string(code));
      };
    };
    button->events.Click = [this] { log.push_back("Click"); };
    button->events.DblClick = [this] { log.push_back("DblClick"); };
    button->events.MouseEnter = [this] { log.push_back("MouseEnter"); };
    button->events.MouseLeave = [this] { log.push_back("MouseLeave"); };
    button->events.MouseDown = mouse("MouseDown");
    button->events.MouseUp = mouse("MouseUp");
    button->events.KeyDown = key("KeyDown");
    button->events.KeyUp = key("KeyUp");
  }

  void Run(const std::vector<Step>& steps) {
    for (const Step& s : steps) Apply(s);
  }

  void Apply(const Step& s) {
    const auto code = static_cast<std::int16_t>(s.code);
    const auto shift = static_cast<std::int16_t>(s.shift);
    switch (s.kind) {
      case Step::Move:
      case Step::MoveOut:
        host.pointer_over_surface = s.kind == Step::Move;
        button->OnMouseMove(0, 0, s.x, s.y);
        break;
      case Step::Press: button->OnMouseDown(code, shift, s.x, s.y); break;
      case Step::Release: button->OnMouseUp(code, shift, s.x, s.y); break;
      case Step::DoubleClick: button->OnDblClick(); break;
      case Step::KeyDown: button->OnKeyDown(code, shift); break;
      case Step::KeyUp: button->OnKeyUp(code, shift); break;
      case Step::AccessKey: button->OnAccessKey(code); break;
    }
  }

  // A message to one of the hooked windows, after the window handled it.
  void Send(WindowHandle window, std::int32_t message, std::intptr_t wparam = 0) {
    WindowProcedures::ForThisThread().Deliver({window, message, wparam, 0});
  }
  void SendLeave() { Send(host.surface_handle, kMessagePointerLeave); }

  const ButtonRecord& R() const { return button->Record(); }

  FakeHost host;
  std::unique_ptr<KovaButton> button;
  std::vector<std::string> log;
};

}  // namespace styled_button_test
