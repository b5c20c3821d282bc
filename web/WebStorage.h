#pragma once

// Lasting storage of the page's data folder. The page mounts the folder on IndexedDB and loads
// what it holds before the game starts; every replaced file and the page being hidden copy the
// folder back. Without IndexedDB (a private window, storage turned off) the folder lives in
// memory only and the page says once that progress will not be kept.
namespace webstorage {

// Copies the data folder to IndexedDB soon (at once unless a copy is under way, then right
// after it).
void flushSoon();
// True while a copy is under way or due.
bool isFlushing();
// Copies after every file the engine replaces.
void flushAfterEveryWrite();

}  // namespace webstorage
