// Text boxes that mask each character with a chosen one ("+") rather than the
// desktop style's own bullet.
#pragma once

#include <QChar>

class QLineEdit;

namespace forms {

// The mask shows while the box's echo mode is Password.
void SetPasswordChar(QLineEdit& edit, QChar mask);

}  // namespace forms
