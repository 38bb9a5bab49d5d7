// A control read from and saved to a property bag: the stored-property table
// applied to the control in stored order, with each key's defaults at that moment.
#include <cstdint>
#include <utility>

#include "styled_button/control/kova_button.h"
#include "styled_button/persistence/persisted_properties.h"
#include "styled_button/persistence/property_bag.h"

namespace styled_button {

void KovaButton::ReadProperties(const PropertyBag& bag) {
  const DefaultsContext defaults{host_.AmbientFont(), Colors()};
  for (const PersistedProperty& p : PersistedProperties()) {
    const BagValue* stored = bag.Find(p.key);
    p.store(record_, stored != nullptr && StoredFits(p, *stored) ? *stored : ReadDefault(p, defaults));
  }
  // Stored values go straight to the surface; no setter runs, so stored colors stand.
  host_.SetSurfaceFont(record_.Font);
  surface_.SetFont(record_.Font);
  host_.SetSurfacePointer(static_cast<std::int16_t>(record_.MousePointer));
  host_.SetSurfaceMouseIcon(record_.MouseIcon);
  host_.SetSurfaceForeColor(record_.ForeColor);

  host_.SetSurfaceEnabled(record_.Enabled);
  UpdateAccessKey();
  CacheFaceSize();
  record_.ParentWindow = host_.ParentHandle();
  if (record_.HandPointer) LoadHandCursorFor(record_.HandPointer);
  OnResize();
  if (host_.AmbientUserMode()) SetUpHooks();
}

void KovaButton::WriteProperties(PropertyBag& bag) const {
  const DefaultsContext defaults{host_.AmbientFont(), Colors()};
  for (const PersistedProperty& p : PersistedProperties()) {
    BagValue value = p.get(*this);
    if (OmittedOnWrite(p, value, defaults)) continue;
    bag.Write(p.key, std::move(value));
  }
}

}  // namespace styled_button
