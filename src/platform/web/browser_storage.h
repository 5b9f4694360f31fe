#pragma once
// In a browser, the files of the saved-settings store live in the page's memory; this keeps
// them in the browser's persistent storage (localStorage), so that they survive a reload and
// a closed tab. Every commit saves the store's files before it returns to the game: the
// database and its write-ahead log, which then together hold every committed write. The page
// puts the saved files back before the game starts (browser_storage.js).
namespace nestling {

// Call once, before the store opens its file.
void keep_saved_files_in_browser_storage();

}  // namespace nestling
