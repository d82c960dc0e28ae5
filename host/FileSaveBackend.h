#pragma once
// Saves in a file, for the native builds (the simulator and tests). A save is
// replaced atomically: the new document goes to `<path>.tmp`, reaches the disk,
// and is then renamed over the save; the previous save stays as `<path>.bak`.
// A path that is not a regular file (`/dev/null`, a pipe) is read and written as
// it is: there is nothing there to replace atomically, back up or keep aside.
#include <string>

#include "host/SaveStore.h"

namespace host {

class FileSaveBackend : public SaveBackend {
public:
    // Removes a `<path>.tmp` that a write cut short (a kill, a power cut) left behind.
    explicit FileSaveBackend(std::string path);

    // Reads at most kMaxSaveBytes + 1 bytes: more is too large to be a save anyway.
    std::optional<std::string> Read() override;
    bool Write(const std::string& document) override;
    // Writes the unusable save to `<path>.broken` (or `.broken-2`, ... when taken),
    // beside a regular file only.
    void KeepAside(const std::string& document) override;
    std::string Describe() const override { return path_; }
    std::optional<std::string> ReadBackup() override;
    void KeepBackupOnNextWrite() override { keepBackup_ = true; }

    const std::string& path() const { return path_; }

private:
    std::string path_;
    bool keepBackup_ = false;
};

}  // namespace host
