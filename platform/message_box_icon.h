// The icon a message box shows. Every window system's box takes one of these,
// so the cores say which without knowing whose box it will be.
#pragma once

namespace platform {

// The numbers are the message-box icon codes the windows are written against.
enum class MessageBoxIcon { kCritical = 16, kWarning = 48, kInformation = 64 };

}  // namespace platform
