#pragma once

#include <string_view>

#include "folder_lock/file_system.h"
#include "folder_lock/lock_engine.h"

namespace folder_lock {

// Brings a folder whose lock or unlock was cut short back to a whole state,
// from its journal (lock_journal.h), and removes the temporary files a kill
// left behind. A lock is finished when its lock file was written (the last
// thing it writes before the folder's attributes), else rolled back: the
// folder's own Desktop.ini put back from the kept copy, bytes and attributes,
// selmor's removed, the folder's attributes as they were. An unlock, whose
// password was accepted, is finished. Every step writes only what differs, so
// a recovery that is cut short itself is taken up again by the next one.
// Without a journal, a folder that a lock of an older selmor left with the
// lock's Desktop.ini and a kept copy but no lock file is rolled back too. The
// caller holds the folder exclusively. Nothing to do is success.
LockOutcome RecoverFolder(FileSystem& files, std::string_view folder);

}  // namespace folder_lock
