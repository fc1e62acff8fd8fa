#pragma once
// Test support: SQLite reaches its files through a layer that fails on demand as a full disk,
// a failing disk or read-only files would, while an object of this class lives (it is the
// default file layer meanwhile). The files themselves are real; only the failures are made up.
//
//   engine::testing::FaultyFiles files;
//   files.Set(engine::testing::FaultyFiles::Fault::DiskFull);
#include <sqlite3.h>

namespace engine::testing {

class FaultyFiles {
 public:
  enum class Fault {
    None,
    DiskFull,        // every write, growth of the shared-memory file and sync fails: no space left
    IoError,         // every write and sync fails as a failing disk's do
    ReadOnly,        // the store file opens for reading only
    ReadOnlyFolder,  // as ReadOnly, and no file can be made beside it: no journal, no index
    SmallDisk,       // the disk has room for a journal of `SetJournalRoom` bytes, and no more
  };

  FaultyFiles() {
    real_ = sqlite3_vfs_find(nullptr);
    vfs_ = *real_;  // the real layer's own functions work on this copy: it keeps their data
    vfs_.zName = "faulty-files";
    vfs_.szOsFile = static_cast<int>(sizeof(File)) + real_->szOsFile;
    vfs_.xOpen = &Open;
    current = this;
    sqlite3_vfs_register(&vfs_, 1);
  }
  ~FaultyFiles() {
    sqlite3_vfs_unregister(&vfs_);
    sqlite3_vfs_register(real_, 1);
    current = nullptr;
  }
  FaultyFiles(const FaultyFiles&) = delete;
  FaultyFiles& operator=(const FaultyFiles&) = delete;

  void Set(Fault fault) { fault_ = fault; }
  void SetJournalRoom(sqlite3_int64 bytes) { journalRoom_ = bytes; }

 private:
  struct File {
    sqlite3_file base;
    bool journal;
    sqlite3_file* real() { return reinterpret_cast<sqlite3_file*>(this + 1); }
  };
  static File& Of(sqlite3_file* file) { return *reinterpret_cast<File*>(file); }
  static Fault Now() { return current ? current->fault_ : Fault::None; }
  static int WriteFailure() { return Now() == Fault::DiskFull ? SQLITE_FULL : SQLITE_IOERR_WRITE; }
  static bool WritesFail() { return Now() == Fault::DiskFull || Now() == Fault::IoError; }

  static int Open(sqlite3_vfs* vfs, const char* name, sqlite3_file* file, int flags, int* outFlags) {
    File& faulty = Of(file);
    faulty.base.pMethods = nullptr;
    faulty.journal = (flags & SQLITE_OPEN_WAL) != 0;
    if ((Now() == Fault::ReadOnly || Now() == Fault::ReadOnlyFolder) && (flags & SQLITE_OPEN_MAIN_DB) != 0) {
      flags = (flags & ~(SQLITE_OPEN_READWRITE | SQLITE_OPEN_CREATE)) | SQLITE_OPEN_READONLY;
    }
    if (Now() == Fault::ReadOnlyFolder && (flags & SQLITE_OPEN_MAIN_DB) == 0) return SQLITE_CANTOPEN;
    const int opened = current->real_->xOpen(vfs, name, faulty.real(), flags, outFlags);
    if (faulty.real()->pMethods == nullptr) return opened;
    methods_ = *faulty.real()->pMethods;
    methods_.xClose = [](sqlite3_file* f) { return Of(f).real()->pMethods->xClose(Of(f).real()); };
    methods_.xRead = [](sqlite3_file* f, void* data, int amount, sqlite3_int64 offset) {
      return Of(f).real()->pMethods->xRead(Of(f).real(), data, amount, offset);
    };
    methods_.xWrite = [](sqlite3_file* f, const void* data, int amount, sqlite3_int64 offset) {
      if (WritesFail()) return WriteFailure();
      if (Now() == Fault::SmallDisk && Of(f).journal && offset + amount > current->journalRoom_) return SQLITE_FULL;
      return Of(f).real()->pMethods->xWrite(Of(f).real(), data, amount, offset);
    };
    methods_.xTruncate = [](sqlite3_file* f, sqlite3_int64 size) {
      return Of(f).real()->pMethods->xTruncate(Of(f).real(), size);
    };
    methods_.xSync = [](sqlite3_file* f, int flags) {
      if (WritesFail()) return Now() == Fault::DiskFull ? SQLITE_FULL : SQLITE_IOERR_FSYNC;
      return Of(f).real()->pMethods->xSync(Of(f).real(), flags);
    };
    methods_.xFileSize = [](sqlite3_file* f, sqlite3_int64* size) {
      return Of(f).real()->pMethods->xFileSize(Of(f).real(), size);
    };
    methods_.xLock = [](sqlite3_file* f, int lock) { return Of(f).real()->pMethods->xLock(Of(f).real(), lock); };
    methods_.xUnlock = [](sqlite3_file* f, int lock) { return Of(f).real()->pMethods->xUnlock(Of(f).real(), lock); };
    methods_.xCheckReservedLock = [](sqlite3_file* f, int* out) {
      return Of(f).real()->pMethods->xCheckReservedLock(Of(f).real(), out);
    };
    methods_.xFileControl = [](sqlite3_file* f, int op, void* arg) {
      return Of(f).real()->pMethods->xFileControl(Of(f).real(), op, arg);
    };
    methods_.xSectorSize = [](sqlite3_file* f) { return Of(f).real()->pMethods->xSectorSize(Of(f).real()); };
    methods_.xDeviceCharacteristics = [](sqlite3_file* f) {
      return Of(f).real()->pMethods->xDeviceCharacteristics(Of(f).real());
    };
    methods_.xShmMap = [](sqlite3_file* f, int region, int size, int extend, void volatile** out) {
      if (extend && Now() == Fault::DiskFull) return SQLITE_IOERR_SHMSIZE;
      if (Now() == Fault::ReadOnlyFolder) return SQLITE_CANTOPEN;
      return Of(f).real()->pMethods->xShmMap(Of(f).real(), region, size, extend, out);
    };
    methods_.xShmLock = [](sqlite3_file* f, int offset, int n, int flags) {
      return Of(f).real()->pMethods->xShmLock(Of(f).real(), offset, n, flags);
    };
    methods_.xShmBarrier = [](sqlite3_file* f) { Of(f).real()->pMethods->xShmBarrier(Of(f).real()); };
    methods_.xShmUnmap = [](sqlite3_file* f, int deleteFlag) {
      return Of(f).real()->pMethods->xShmUnmap(Of(f).real(), deleteFlag);
    };
    methods_.xFetch = [](sqlite3_file* f, sqlite3_int64 offset, int amount, void** out) {
      return Of(f).real()->pMethods->xFetch(Of(f).real(), offset, amount, out);
    };
    methods_.xUnfetch = [](sqlite3_file* f, sqlite3_int64 offset, void* page) {
      return Of(f).real()->pMethods->xUnfetch(Of(f).real(), offset, page);
    };
    faulty.base.pMethods = &methods_;
    return opened;
  }

  static inline FaultyFiles* current = nullptr;
  static inline sqlite3_io_methods methods_{};
  sqlite3_vfs* real_ = nullptr;
  sqlite3_vfs vfs_{};
  Fault fault_ = Fault::None;
  sqlite3_int64 journalRoom_ = 0;
};

}  // namespace engine::testing
