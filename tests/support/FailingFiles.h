#pragma once
// The file system's answers made to fail one step at a time, for the tests of safe writes.
#include <cerrno>
#include <string>
#include <string_view>

#include "app/SafeWrite.h"

namespace datecalc {

class TFailingFiles : public TFileSteps {
public:
    enum class TStep { None, Folder, Temp, Write, Sync, Rename } Fail = TStep::None;
    int Error = ENOSPC;
    int MakeFolders(const std::string& folder) override { return Fail == TStep::Folder ? Error : TFileSteps::MakeFolders(folder); }
    int CreateTemp(std::string& path, int& fd) override { return Fail == TStep::Temp ? Error : TFileSteps::CreateTemp(path, fd); }
    int Write(int fd, std::string_view bytes) override {
        if (Fail != TStep::Write) return TFileSteps::Write(fd, bytes);
        TFileSteps::Write(fd, bytes.substr(0, bytes.size() / 2));  // the disk fills half way
        return Error;
    }
    int Sync(int fd) override { return Fail == TStep::Sync ? Error : TFileSteps::Sync(fd); }
    int Rename(const std::string& from, const std::string& to) override {
        return Fail == TStep::Rename ? Error : TFileSteps::Rename(from, to);
    }
};

}  // namespace datecalc
