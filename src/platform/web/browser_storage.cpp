#include "platform/web/browser_storage.h"

#include <emscripten.h>
#include <sqlite3.h>

namespace nestling {
namespace {

// Our hook takes the place of SQLite's automatic checkpoint: past this many frames in the
// log it folds the log into the database, which keeps each save small.
constexpr int kCheckpointFrames = 8;

// Synchronous, as localStorage is: the file is in the browser's storage when this returns.
EM_JS(void, save_to_browser_storage, (const char* path),
      { Module.nestlingStorage.save(UTF8ToString(path)); });

// Called by SQLite after each commit to a database in WAL mode, with the database's name
// on its connection ("main").
int after_commit(void*, sqlite3* db, const char* name, int frames) {
    if (frames >= kCheckpointFrames)
        sqlite3_wal_checkpoint_v2(db, name, SQLITE_CHECKPOINT_PASSIVE, nullptr, nullptr);
    const char* file = sqlite3_db_filename(db, name);
    if (!file || !*file) return SQLITE_OK;  // an in-memory database
    save_to_browser_storage(file);
    save_to_browser_storage(sqlite3_filename_wal(file));
    return SQLITE_OK;
}

// Before each commit. A new connection sets SQLite's own hook (the automatic checkpoint) after
// its extensions ran, so ours goes in here, where it is in place for the commit that follows.
int before_commit(void* db) {
    sqlite3_wal_hook(static_cast<sqlite3*>(db), after_commit, nullptr);
    return 0;  // go on with the commit
}

int on_connection(sqlite3* db, char**, const sqlite3_api_routines*) {
    sqlite3_commit_hook(db, before_commit, db);
    return SQLITE_OK;
}

}  // namespace

void keep_saved_files_in_browser_storage() {
    // SQLite runs this for every connection opened from now on.
    sqlite3_auto_extension(reinterpret_cast<void (*)()>(on_connection));
}

}  // namespace nestling
