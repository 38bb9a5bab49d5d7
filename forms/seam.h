// The seams through which tests answer what would otherwise wait on a person
// (message boxes, the folder chooser, modal runs): of each kind of answerer
// one, set while a test holds it and empty otherwise, when the real dialog
// runs.
#pragma once

namespace forms {

template <typename Answerer>
Answerer& SeamAnswerer() {
  static Answerer answerer;
  return answerer;
}

}  // namespace forms
