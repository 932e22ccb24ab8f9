#pragma once
// Rewriting a user's file safely, step by step: the new text goes into a temporary file in the same
// folder, which is flushed (fsync), given the old file's permissions (a new one gets 0666 less the
// umask), renamed over the old file, and the folder flushed. A file that is a symbolic link stays
// one: the file it leads to is written, its temporary file beside it. Writers of one file take an
// exclusive flock of "<file>.lock" around reading and rewriting it.
//
//   TFileSteps& steps = SystemFileSteps();
//   SafeWrite(steps, "/home/u/.config/datecalc/holidays.txt", text)  // nullopt: done
//   RewriteLocked(steps, path, [](std::string& text) { text += "…\n"; return TText(); })
//
// Error policy: nothing throws. Every step's failure is an errno value; a failed write removes the
// temporary file and leaves the old file as it was, and says why in Chinese (ErrnoReason). Tests
// derive from TFileSteps and make one step fail.
#include <cstdint>
#include <functional>
#include <optional>
#include <string>
#include <string_view>

#include "core/Text.h"

namespace datecalc {

// The file operations; each returns 0 or an errno value.
class TFileSteps {
public:
    virtual ~TFileSteps() = default;
    virtual int MakeFolders(const std::string& folder);
    virtual int OpenLock(const std::string& path, int& fd);
    virtual int TryLock(int fd, bool& busy);  // busy: another process holds it
    virtual int Lock(int fd);                 // waits
    virtual void CloseLock(int fd);
    // The whole file, at most `limit` bytes: tooLarge when it holds more; ENOENT when missing.
    virtual int Read(const std::string& path, std::uint64_t limit, std::string& bytes, bool& tooLarge);
    virtual int CreateTemp(std::string& path, int& fd);  // path: "…XXXXXX", replaced by mkstemp
    virtual int Write(int fd, std::string_view bytes);
    virtual int Sync(int fd);
    virtual int Close(int fd);
    virtual int Rename(const std::string& from, const std::string& to);
    virtual int SyncFolder(const std::string& folder);
    virtual void Remove(const std::string& path);
};

TFileSteps& SystemFileSteps();

// A reason in Chinese for an errno value: ENOSPC "磁盘空间不足", EACCES "没有权限", …
std::string ErrnoReason(int error);

// "/a/b" of "/a/b/c.txt", "." of "c.txt".
std::string FolderOf(const std::string& path);

struct TWriteFailure {
    std::string Reason;
    bool Replaced;  // the new file is in place (only the folder's flush failed)
};

// Writes `text` over `link` (or the file it leads to) as above.
std::optional<TWriteFailure> SafeWrite(TFileSteps& files, const std::string& link, const std::string& text);

// Under the lock of `path` (its folder made first): reads the file (empty when missing, refused
// over `limit` bytes), lets `edit` change the text (a non-empty answer refuses the change and is
// returned as it is), and writes it back with SafeWrite when it changed. Gives an empty text when
// done, else why not (u"无法锁定…：没有权限", u"写入失败：…；<path>未改动").
TText RewriteLocked(TFileSteps& files, const std::string& path, std::uint64_t limit,
                    const std::function<TText(std::string& text)>& edit);

}  // namespace datecalc
