// The record/ layer, the lowest: the button's record and the plain values it is
// made of (color, font, picture, rectangle, effect levels) and the twips unit.
// Nothing here computes or draws; it includes only itself and the standard library.
//
// The property and state record of one kovabutton: every published property, the paint
// state, the interaction flags, the menu fields and the cached face geometry. Drawing,
// interaction and persistence all read and write this one record. A new record is all
// zero, False and empty, except for the two effect tables, which are filled at creation.
#pragma once

#include <cstdint>
#include <optional>
#include <string>

#include "styled_button/record/color.h"
#include "styled_button/record/effect_levels.h"
#include "styled_button/record/font_spec.h"
#include "styled_button/record/geometry.h"
#include "styled_button/record/picture.h"

namespace styled_button {

enum ButtonStyleValue : int {
  StyleRaised = 0,
  StyleThinRaised = 1,
  StyleSchemeFramed = 2,
  StyleSoftPanel = 3,
  StyleFlat = 4,
  StyleHalfGloss = 5,
  StyleGreyLines = 6,
  StyleHoverPanel = 7,
  StyleWarmBands = 8,
  StyleTopFade = 9,
  StyleTopHighlight = 10,
  StyleHoverRaised = 11,
  StyleHoverThin = 12,
  StyleThemed = 13,
};
inline constexpr int kStyleCount = 14;

enum ColorSchemeValue : int { SchemeBlue = 0, SchemeOlive = 1, SchemeSilver = 2, SchemeCustom = 3 };

enum ModeValue : int { ModePush = 0, ModeCheck = 1, ModeOption = 2 };

enum PaintStateValue : int { StateNormal = 0, StateHot = 1, StateDown = 2 };

enum CaptionAlignValue : int { CaptionLeft = 0, CaptionCentre = 1, CaptionRight = 2 };

// PictureAlign 0-8.
enum PictureAlignValue : int {
  PictureLeftEdge = 0,
  PictureLeftOfCaption = 1,
  PictureRightEdge = 2,
  PictureRightOfCaption = 3,
  PictureCentre = 4,
  PictureTopEdge = 5,
  PictureAboveCaption = 6,
  PictureBottomEdge = 7,
  PictureBelowCaption = 8,
};

enum PictureEffectValue : int { EffectNone = 0, EffectLighter = 1, EffectDarker = 2 };

enum DisabledPictureModeValue : int { DisabledFaint = 0, DisabledGrey = 1 };

enum CaptionEffectValue : int {
  CaptionEffectNone = 0,
  CaptionRaised = 1,
  CaptionSunken = 2,
  CaptionShadow = 3,
  CaptionLightOutline = 4,
  CaptionDarkOutline = 5,
};

enum ToolTipIconValue : int { TipIconNone = 0, TipIconInfo = 1, TipIconWarning = 2, TipIconError = 3 };

enum ToolTipTypeValue : int { TooltipStandard = 0, TooltipBalloon = 1 };

// Which system function reports the pointer leaving the surface.
enum class HoverTracking { None, TrackMouseEvent, CommonControlTrack };

// Host objects (windows, menus, cursors, libraries) are opaque handles; 0 means none.
using HostHandle = std::uintptr_t;

// The arguments of the last mouse press, replayed by the double click.
struct LastPress {
  std::int16_t Button = 0;
  std::int16_t Shift = 0;
  float x = 0.0f;
  float Y = 0.0f;
};

// Which picture property the content drawing used last.
enum class PictureSlot { None, Normal, Hot, Down };

// Rectangles the content drawing keeps between redraws.
struct ContentLayout {
  Rect captionRect;
  Rect pictureRect;    // as drawn by the last redraw (pressed offset included)
  Rect placedPicture;  // as last placed, before any pressed offset
  Rect dropDownRect;
  PictureSlot currentPicture = PictureSlot::None;
  int pw = 0;
  int ph = 0;
};

struct ButtonRecord {
  // Published properties.
  Color BackColor = 0;
  std::int32_t ButtonStyle = 0;
  std::string Caption;  // UTF-8
  std::int32_t CaptionAlign = 0;
  std::int32_t DropDownSymbol = 0;
  bool DropDownSeparator = false;
  std::int32_t DisabledPictureMode = 0;
  bool Enabled = false;
  FontSpec Font;
  Color ForeColor = 0;
  Color ForeColorHover = 0;
  bool HandPointer = false;
  std::int32_t hWnd = 0;  // read-only to users: the surface's window handle
  Color MaskColor = 0;
  std::int32_t Mode = 0;
  Picture MouseIcon;
  std::int32_t MousePointer = 0;
  Picture PictureNormal;
  Picture PictureHot;
  Picture PictureDown;
  std::int32_t PictureAlign = 0;
  bool PictureShadow = false;
  std::int32_t PictureEffectOnOver = 0;
  std::int32_t PictureEffectOnDown = 0;
  bool PicturePushOnHover = false;
  std::uint8_t PictureOpacity = 0;
  std::uint8_t PictureOpacityOnOver = 0;
  bool RightToLeft = false;
  std::int32_t CaptionEffects = 0;
  bool ShowFocusRect = false;
  bool UseMaskColor = false;
  bool Value = false;
  std::string TooltipTitle;
  std::string ToolTip;
  Color TooltipBackColor = 0;  // 0 = the system's tooltip color
  std::int32_t ToolTipIcon = 0;
  std::int32_t ToolTipType = 0;
  std::int32_t ColorScheme = 0;

  // Paint state and interaction flags.
  std::int32_t PaintState = StateNormal;
  bool PointerOver = false;
  bool ButtonHeld = false;
  bool SpaceHeld = false;
  bool HasFocus = false;
  bool DefaultButton = false;
  bool ContainerActive = false;

  // Drop-down menu.
  bool MenuAttached = false;
  bool MenuShowing = false;
  bool MenuNoReopen = false;
  HostHandle AttachedMenu = 0;
  HostHandle DefaultMenuItem = 0;
  std::int32_t MenuAlign = 0;
  std::int32_t MenuFlags = 0;

  struct LastPress LastPress;
  HostHandle HandCursor = 0;
  bool IsUnicodeSystem = false;

  // Face geometry, refreshed by every redraw.
  std::int32_t W = 0;
  std::int32_t H = 0;
  Rect FaceRect;

  LevelTable LightLevels = MakeLightLevels();
  LevelTable DimLevels = MakeDimLevels();

  HostHandle ParentWindow = 0;
  HoverTracking hoverTracking = HoverTracking::None;
  HostHandle TooltipWindow = 0;
  HostHandle ShellLibrary = 0;

  // Kept by the drawing between redraws.
  ContentLayout content;
  // The theme probe's answer, asked once per control.
  std::optional<bool> themesAnswer;
};

// The button is checked: a toggle or option button whose Value is True.
inline bool IsChecked(const ButtonRecord& r) { return r.Mode != ModePush && r.Value; }

}  // namespace styled_button
