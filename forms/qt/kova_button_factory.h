// The buttons of a stored layout: created from their stored properties, with
// their Click events handed to the window.
#pragma once

#include <QWidget>
#include <functional>

#include "forms/layout.h"

namespace forms {

QWidget* MakeKovaButton(const ControlLayout& control, QWidget* parent);

// Runs `handler` on each Click of a button made by MakeKovaButton.
void OnClick(QWidget* button, std::function<void()> handler);

// Enables or disables a control; a button made by MakeKovaButton through its
// Enabled property, so that it paints its disabled face.
void SetEnabled(QWidget* control, bool enabled);

}  // namespace forms
